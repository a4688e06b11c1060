// Both extended types against the shared surface, in every build: the one the build does not
// select is checked too, so a member missing from it fails here rather than in another build.
#include "extended_interface.h"

#include "soft_extended.h"
#if defined(__x86_64__) || defined(__i386__)
#include "hard_extended.h"
#endif

namespace buoyancy::internals {

static_assert(kOffersExtendedInterface<SoftExtended>,
              "SoftExtended lacks part of the shared surface");
static_assert(kMakesConstants<SoftExtended>);

#if defined(__x86_64__) || defined(__i386__)
static_assert(kOffersExtendedInterface<HardExtended>,
              "HardExtended lacks part of the shared surface");
static_assert(kMakesConstants<HardExtended>);
#endif

}  // namespace buoyancy::internals
