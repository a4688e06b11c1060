#include "fpu_environment.h"

namespace buoyancy {

// Only the x87 unit has a control word; the software type always computes as 133F asks.
#if defined(__x86_64__) || defined(__i386__)

void SetProgramFloatingPointEnvironment() {
  const unsigned short word = ProgramControlWord;
  __asm__ volatile("fldcw %0" : : "m"(word));
}

unsigned short CurrentControlWord() {
  unsigned short word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
}

#else

void SetProgramFloatingPointEnvironment() {}

unsigned short CurrentControlWord() { return ProgramControlWord; }

#endif

}  // namespace buoyancy
