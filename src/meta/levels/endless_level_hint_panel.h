#pragma once
// The one-time invitation on the map to the first store's endless level: its
// start button opens that store's level list, which then points at the
// endless level; the other two only close it.

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/ui/button.h"

#include <vector>

namespace meta {

class EndlessLevelHintPanel : public engine::Component {
    COMPONENT(EndlessLevelHintPanel, engine::Component)

public:
    static constexpr const char* kBundle = "prefab/main/endless_level_hint";
    static constexpr const char* kName = "endless_level_hint_panel";

    engine::Ref<engine::Button> startBtn, noBtn, closeBtn;
    FIELDS(startBtn, noBtn, closeBtn)

    void OnStartBtn();
    void OnCloseBtn() { Dispose(); }
    void Dispose();

protected:
    void OnCreate() override;

private:
    std::vector<engine::Connection> connections_;
    bool disposed_ = false;
};

}  // namespace meta
