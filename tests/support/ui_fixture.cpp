/*
 * Holds the DEFINE_COMPONENT lines for the component types that the fixture header declares.
 */
#include "ui_fixture.h"

namespace test {

DEFINE_COMPONENT(PlainGraphic);
DEFINE_COMPONENT(PlainLabel);

}  // namespace test
