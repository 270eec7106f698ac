/*
 * Queues a task on start that, once run, builds a hit-only child stretched over this element and
 * widened by the margins.
 */
#include "framework/plugins/click_area.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "framework/core/system_manager.h"
#include "framework/plugins/extensions.h"

namespace framework::plugins {

void NonDrawingGraphic::PopulateMesh(engine::MeshBuilder& mesh) { mesh.Clear(); }

void ClickArea::OnStart() {
    Super::OnStart();
    auto* system = SystemManager::getInstance();
    if (!system) {
        engine::log::Warning("click area on {} is not widened: there is no system manager", object().name());
        return;
    }
    // The task may run after this component is gone, so the lambda holds a Ref and tests it before
    // the call.
    engine::Ref<ClickArea> self(this);
    system->PostExpensiveTask(
        &object(), "ClickArea.CreateNonDrawingGraphic",
        [self] {
            if (self) self->CreateNonDrawingGraphic();
        },
        100);
}

const std::vector<const engine::ComponentClass*>& ClickArea::typeArr() {
    static const std::vector<const engine::ComponentClass*> types{&NonDrawingGraphic::StaticClass()};
    return types;
}

void ClickArea::CreateNonDrawingGraphic() {
    engine::Object& area = world().CreateObject("ClickArea", nullptr, true);
    for (const engine::ComponentClass* type : typeArr()) area.Add(*type);
    // The parent must be set before AnchorToCorners, which leaves a rectangle without a parent
    // unchanged.
    area.SetParent(&object(), true);
    area.SetAsFirstSibling();
    auto* rect = area.transform().AsRect();
    TransformExtension::AnchorToCorners(rect);
    // These come after AnchorToCorners, which zeroes the offsets. With margins 20 and 10 and
    // yOffset 5 they are (-20, -5) and (20, 15), so a 40 by 40 element takes hits over 80 by 60.
    rect->SetOffsetMin({-float(EdgeWith), yOffset - float(EdgeHeight)});
    rect->SetOffsetMax({float(EdgeWith), yOffset + float(EdgeHeight)});
}

DEFINE_COMPONENT(NonDrawingGraphic);
DEFINE_COMPONENT(ClickArea);

}  // namespace framework::plugins
