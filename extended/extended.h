#pragma once

// Extended: the one real type of the simulation, the number text and the trace - the x87
// 80-bit format (64-bit mantissa) under control word 133F: round to nearest even, every
// exception masked. On x86 it is the hardware long double unless BUOYANCY_SOFT_EXTENDED is set;
// elsewhere a software type that gives the same bits for every operation.
//
// Both types offer the same interface, listed and checked in extended_interface.h. Nothing
// converts implicitly from or to a built-in floating type, so a stray double literal or a printf
// of the value does not compile.

#include "extended_bits.h"

#ifndef BUOYANCY_SOFT_EXTENDED
#error "BUOYANCY_SOFT_EXTENDED must be defined (0 or 1) by the build"
#endif

#if BUOYANCY_SOFT_EXTENDED
#include "soft_extended.h"
namespace buoyancy {
using Extended = SoftExtended;
}  // namespace buoyancy
#else
#include "hard_extended.h"
namespace buoyancy {
using Extended = HardExtended;
}  // namespace buoyancy
#endif
