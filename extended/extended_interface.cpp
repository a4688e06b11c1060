// Both extended types against the shared surface, in every build: the one the build does not
// select is checked too, so a member missing from it fails here rather than in another build.
#include "extended_interface.h"

#include "soft_extended.h"
#if defined(__x86_64__) || defined(__i386__)
#include "hard_extended.h"
#endif

namespace buoyancy::internals {

// The checks for one type; T is named in the compiler's message.
template <class T>
constexpr bool CheckSurface() {
  static_assert(kHasValueMembers<T>, "lacks a value member of the shared surface");
  static_assert(kHasArithmetic<T>, "lacks an arithmetic operator of the shared surface");
  static_assert(kHasComparisons<T>, "lacks a comparison of the shared surface");
  static_assert(kConvertsOnlyExactly<T>, "converts from or to something it cannot hold exactly");
  static_assert(kMakesConstants<T>, "cannot make constants at compile time");
  return true;
}

static_assert(CheckSurface<SoftExtended>());
#if defined(__x86_64__) || defined(__i386__)
static_assert(CheckSurface<HardExtended>());
#endif

}  // namespace buoyancy::internals
