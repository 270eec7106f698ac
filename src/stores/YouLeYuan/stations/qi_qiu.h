#pragma once
// Balloons: a balloon source chooses the kind, and the other source, where
// the level allows, ties the second kind on into the mixed balloon. Four
// taps on the stand blow it up and the fifth sets it in the first free slot,
// from which a tap serves it. Nothing cooks and nothing burns.

#include "stores/YouLeYuan/stations/you_le_yuan_config.h"

#include "gamecore/bus/game_event_behaviour.h"
#include "gameplay/kit/done_base.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/tap_item.h"

#include "actions/effects/entry_anims.h"

#include "engine/render/sprite.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"

namespace youleyuan {

NAMED_ENUM(MakeQiQiuState, int, Pre_Roll = 0, Roll_1 = 1, Roll_2 = 2, Roll_3 = 3, Roll_Finished = 4)

using SpriteList = std::vector<std::shared_ptr<const engine::Sprite>>;

// The balloon's picture for its kind and the grades of the two balloon
// items: the mixed balloon goes by the lower of them.
int BalloonGrade(QiQiuType type);
// The picture of a finished balloon among the nine (three grades of each kind).
std::shared_ptr<const engine::Sprite> BalloonSprite(const SpriteList& sprites, QiQiuType type);

class MakeQiQiu : public gamecore::GameEventBehaviour {
    COMPONENT(MakeQiQiu, gamecore::GameEventBehaviour)

public:
    std::vector<engine::Ref<engine::Object>> doneItemsRoot;
    engine::Ref<engine::Object> srcQiQiu1, srcQiQiu2;  // the tutorials point at them
    std::shared_ptr<const engine::Template> doneItemTemplate;
    engine::Ref<engine::Image> rollTarget;
    engine::Ref<effects::UIEntryAnim> rollAnim;
    SpriteList rollImageList;  // 45: for each kind, each grade, the five states
    std::shared_ptr<const engine::Template> makeEffect;
    engine::Ref<kit::TapItem> tapArea;
    engine::Ref<engine::Object> standClosed;  // covers the stand in levels without balloons
    FIELDS(doneItemsRoot, srcQiQiu1, srcQiQiu2, doneItemTemplate, rollTarget, rollAnim, rollImageList,
           makeEffect, tapArea, standClosed)

    QiQiuType curType = QiQiuType::None;
    MakeQiQiuState curState = MakeQiQiuState::Pre_Roll;

    void OnTap();
    // Clears the stand: no balloon chosen, nothing blown up.
    void ResetMakeArea();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Choose(QiQiuType tapped);
    bool PlaceBalloon();
    void UpdateRollTarget(QiQiuType type, MakeQiQiuState state);

    engine::Ref<engine::Object> effect_;
};

class DoneQiQiu : public kit::DoneBase, public QiQiuInterFace {
    COMPONENT(DoneQiQiu, kit::DoneBase)

public:
    engine::Ref<engine::Image> img;
    SpriteList sprites;
    FIELDS(img, sprites)

    QiQiuType type = QiQiuType::None;

    void InitType(QiQiuType aType);
    QiQiuConfig GetConfig() const override { return {type}; }
    std::string GetSendFoodNotifyID() const override;
    void OnTap() override;
    void OnDoubleTap() override;
};

class NeedQiQiu : public kit::PricedOptionsNeed<DoneQiQiu> {
    COMPONENT(NeedQiQiu, kit::PricedOptionsNeed<DoneQiQiu>)

public:
    engine::Ref<engine::Image> img;
    SpriteList sprites;
    FIELDS(img, sprites)

    kit::OrderPlan Describe() const override;
    // The mixed balloon is worth both balloons.
    int GetFoodPrice() const override;

protected:
    void ShowOptions() override;
};

KIT_TAP_SOURCE(SrcQiQiu1);
KIT_TAP_SOURCE(SrcQiQiu2);

}  // namespace youleyuan
