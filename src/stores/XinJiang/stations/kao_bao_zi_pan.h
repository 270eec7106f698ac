#pragma once
// The serving side of the pit-baked buns. A tray waits beside the pit; when
// the first baked group is claimed for it, it slides over the pit, catches
// six buns and slides back. Only then does it take vegetables and meat, and a
// tap serves the whole tray to a customer who ordered the same toppings; a
// double tap throws it away. Trays still over the pit when it burns burn too.

#include "stores/XinJiang/stations/xin_jiang_config.h"

#include "gameplay/kit/cooker.h"
#include "gameplay/kit/done_base.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/src_base.h"

#include "framework/assets/external_prefab.h"

#include "engine/anim/tweens.h"
#include "engine/scene/enum_names.h"
#include "engine/ui/graphic.h"

#include <glm/vec2.hpp>

#include <functional>

namespace xinjiang {

class MakeKaoBaoZiGroup;
class MakeKaoBaoZi;

NAMED_ENUM(DoneKaoBaoZiState, int, Reset = 0, Moving_In = 1, Filling = 2, Moving_Out = 3, Wait_Pei_Cai = 4,
           Hu = 5)

// One bun slot of a tray.
class DoneKaoBaoZiItem : public engine::Component {
    COMPONENT(DoneKaoBaoZiItem, engine::Component)

public:
    engine::Ref<engine::Object> shu, hu;
    FIELDS(shu, hu)

    bool isCanFill = true;  // not yet claimed by a flying bun

    void ShowShu();
    void ShowHu();
    void ResetState();
};

// On a tray place: how far the tray's body slides to stand over the pit.
class DoneKaoBaoZiRoot : public engine::Component {
    COMPONENT(DoneKaoBaoZiRoot, engine::Component)

public:
    glm::vec2 addBaoZiPos{0};
    FIELDS(addBaoZiPos)
};

class DoneKaoBaoZi : public kit::DoneBase, public KaoBaoZiInterFace {
    COMPONENT(DoneKaoBaoZi, kit::DoneBase)

public:
    static constexpr float kSlideInSeconds = 0.05f;
    static constexpr float kSlideBackSeconds = 0.1f;

    engine::Ref<engine::Object> kaoBaoZiRoot, posTool;
    std::vector<engine::Ref<DoneKaoBaoZiItem>> kaoBaoZiList;
    engine::Ref<engine::Object> cai, rou, smokeDone, smokeHu;
    engine::Ref<engine::TweenAlpha> kuangHu;
    engine::Ref<engine::Graphic> tapImage;
    engine::Ref<kit::JiQiScaleAnim> addBaoZiAnim;
    FIELDS(kaoBaoZiRoot, posTool, kaoBaoZiList, cai, rou, smokeDone, smokeHu, kuangHu, tapImage, addBaoZiAnim)

    glm::vec2 addBaoZiPos{0};
    int canFillBaoZiCount = 6;  // slots no group has claimed yet
    DoneKaoBaoZiState curState = DoneKaoBaoZiState::Reset;

    std::string GetSendFoodNotifyID() const override;
    KaoBaoZiConfig GetConfig() const override { return {kit::Shown(cai), kit::Shown(rou)}; }
    void Reset() override;
    void OnTap() override;
    void OnDoubleTap() override;

    // Where the next free slot stands once the tray is over the pit, in world space.
    glm::vec2 GetEmptyWordPos();
    bool AddOneKaoBaoZi();
    bool AddRou() { return AddTopping(rou); }
    bool AddCai() { return AddTopping(cai); }
    void StopAllActions();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    bool OnRequestOut(MakeKaoBaoZiGroup& group);
    void MoveToNangKeng();
    void MoveBack();
    // The tray's body slides to `to`, then `then` runs.
    void Slide(float seconds, glm::vec2 to, std::function<void()> then);
    void DiuQi();
    void OnNangKengHu();
    void CheckRestoreState();
    bool AddTopping(const engine::Ref<engine::Object>& topping);
    framework::ExternalPrefab* Root();

    engine::Ref<framework::ExternalPrefab> root;
};

class NeedKaoBaoZi : public kit::MarkedOptionsNeed<DoneKaoBaoZi> {
    COMPONENT(NeedKaoBaoZi, kit::MarkedOptionsNeed<DoneKaoBaoZi>)

public:
    engine::Ref<engine::Object> rou, cai;
    FIELDS(rou, cai)

    std::string GetSendFoodNotifyID() const override;
    std::string Counter() const override { return "Make_Many_KaoBaoZi"; }

protected:
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcKaoBaoZi);
KIT_TAP_SOURCE(SrcKaoBaoZiCai);
KIT_TAP_SOURCE(SrcKaoBaoZiRou);

}  // namespace xinjiang
