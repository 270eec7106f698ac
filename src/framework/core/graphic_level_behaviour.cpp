/*
 * Settles once, at creation, whether an object stays active; with no performer registered it is
 * left as it was.
 */
#include "framework/core/graphic_level_behaviour.h"

#include "engine/scene/object.h"

namespace framework {

GraphicSettingPerformerBase::~GraphicSettingPerformerBase() {
    // Another performer may have registered since, and its registration must survive this one's
    // destruction.
    if (instance_ == this) instance_ = nullptr;
}

void GraphicLevelBehaviour::OnCreate() {
    auto* performer = GraphicSettingPerformerBase::Instance();
    if (performer && !performer->QueryActivityByGraphicLevel(*this)) object().SetActive(false);
}

DEFINE_COMPONENT(GraphicLevelBehaviour);

}  // namespace framework
