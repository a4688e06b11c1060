#pragma once

namespace buoyancy {

// x87 control word the program runs with: all six exceptions masked, 64-bit mantissa,
// round to nearest. Masked exceptions turn degenerate input into infinities and NaNs instead
// of traps.
inline constexpr unsigned short ProgramControlWord = 0x133F;

// Loads ProgramControlWord into the x87 unit. Call first thing in main, before anything else.
void SetProgramFloatingPointEnvironment();

// The x87 control word currently loaded.
unsigned short CurrentControlWord();

}  // namespace buoyancy
