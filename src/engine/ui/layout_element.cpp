/*
 * Defines the LayoutElement component, whose accessors are all inline in its header.
 */
#include "engine/ui/layout_element.h"

namespace engine {

DEFINE_COMPONENT(LayoutElement);

}  // namespace engine
