/*
 * Expands DEFINE_COMPONENT for the fixture's two component classes in one source file.
 */
#include "binding_fixture.h"

namespace framework::plugins::testing {

DEFINE_COMPONENT(FacedLabel);
DEFINE_COMPONENT(Animated);

}  // namespace framework::plugins::testing
