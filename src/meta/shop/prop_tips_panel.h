#pragma once
// The small pop-up that tells what a booster does: its picture, its name and
// one line of description, for the booster the prop page was asked about.

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <memory>
#include <vector>

namespace meta {

class PropTipsPanel : public engine::Component {
    COMPONENT(PropTipsPanel, engine::Component)

public:
    static constexpr const char* kBundle = "prefab/main/prop";
    static constexpr const char* kName = "prop_tips_panel";

    engine::Ref<engine::Text> title, tips;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> closeBtn;
    std::shared_ptr<const engine::Sprite> noKaoHu, zhaoCaiMao, liKeShu, autoSend, danGao;
    FIELDS(title, tips, icon, closeBtn, noKaoHu, zhaoCaiMao, liKeShu, autoSend, danGao)

    void Dispose();

protected:
    void OnStart() override;

private:
    std::vector<engine::Connection> connections_;
    bool disposed_ = false;
};

}  // namespace meta
