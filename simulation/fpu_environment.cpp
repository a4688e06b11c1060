/*
 * Loads and reads the x87 control word, which governs x87 rounding, precision and exception masks
 * but not SSE.
 */
#include "fpu_environment.h"

#if !defined(__x86_64__) && !defined(__i386__)
#error "the simulation needs the x87 extended format"
#endif

namespace buoyancy {

void SetProgramFloatingPointEnvironment() {
  // fldcw takes a memory operand.
  const unsigned short word = ProgramControlWord;
  __asm__ volatile("fldcw %0" : : "m"(word));
}

unsigned short CurrentControlWord() {
  unsigned short word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
}

}  // namespace buoyancy
