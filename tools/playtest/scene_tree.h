#pragma once
// The world's scenes and objects as JSON: names, activity, component classes
// and children, in drawing order.

#include "session.h"

namespace playtest {

Json SceneTree(engine::World& world);

}  // namespace playtest
