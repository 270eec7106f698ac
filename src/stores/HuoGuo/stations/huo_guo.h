#pragma once
// Hotpot: the pot is its own plate. A tap on the soup base fills the first
// empty pot, a tap on the vegetables starts it cooking; a cooked pot waits
// for its stove and burns if it waits too long. On its stove the pot is done,
// takes tofu skin and noodles, and is served by a tap on the pot or its
// board, or thrown away, done or burnt, by a double tap. A fresh pot stands
// in the place of one that left.

#include "stores/HuoGuo/stations/huo_guo_config.h"

#include "gameplay/kit/busy_sign.h"
#include "gameplay/kit/dao_ji_shi.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station.h"

#include "engine/scene/enum_names.h"

namespace huoguo {

class DoneHuoGuo;

NAMED_ENUM(DoneHuoGuoStep, int, Wait_Guo_Di = 0, Wait_Cai = 1, Zhu = 2, Wait_Deng = 3, Add_Deng = 4, Done = 5,
           Hu = 6)

// The row of pots. It has no cookers of its own: every ingredient goes to
// the first pot that takes it.
class MakeHuoGuo : public kit::Station {
    COMPONENT(MakeHuoGuo, kit::Station)

public:
    kit::PlateHolders doneItemsRoot;
    engine::Ref<engine::Object> srcGuoDi, srcCai, srcDeng, srcYouDie, srcMian;
    FIELDS(doneItemsRoot, srcGuoDi, srcCai, srcDeng, srcYouDie, srcMian)

    kit::StationPlan Describe() const override;
    // The pots waiting in the shown places, in place order.
    std::vector<DoneHuoGuo*> Pots() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnGameEnd() override;
    // The pots' places stand in for cooker slots, so that locks cover those a later grade opens.
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return places; }

private:
    std::vector<engine::Ref<engine::Object>> places;
};

class DoneHuoGuo : public kit::HeldPlate, public HuoGuoInterface {
    COMPONENT(DoneHuoGuo, kit::HeldPlate)

public:
    engine::Ref<kit::TapItem> guoTapItem;  // the pot itself, a second tap area over the board
    engine::Ref<engine::Object> guoStatic, guoDi, guoAnim, dengAnim, dengCover, pan, youDie, mian;
    engine::Ref<engine::Object> smokeMake, smokeDone, smokeHu;
    std::shared_ptr<const engine::Template> instantEffect;
    engine::Ref<kit::DaoJiShi> daoJiShi;
    engine::Ref<kit::JiQiScaleAnim> guoStaticScaleAnim, guoScaleAnim;
    FIELDS(guoTapItem, guoStatic, guoDi, guoAnim, dengAnim, dengCover, pan, youDie, mian, smokeMake,
           smokeDone, smokeHu, instantEffect, daoJiShi, guoStaticScaleAnim, guoScaleAnim)

    HuoGuoConfig curConfig;
    DoneHuoGuoStep curStep = DoneHuoGuoStep::Wait_Guo_Di;
    DoneHuoGuoStep preKaoHuStep = DoneHuoGuoStep::Wait_Guo_Di;
    glm::vec3 guoOriPos{0};
    std::string cookStartAnim, cookDoneAnim, huAnim, shangCaiAnim;
    kit::SoundId makeWorkingAudioIdx = 0, makeBurntAudioIdx = 0;
    float cookTime = 0;
    float skeletonTimeScale = 1;
    engine::Ref<MakeHuoGuo> makeHuoGuo;
    bool isStartCalled = false;

    std::string GetSendFoodNotifyID() const override;
    HuoGuoConfig GetConfig() const override { return curConfig; }
    bool IsWhole() const override { return curStep == DoneHuoGuoStep::Done; }
    bool HasFood() const override { return curStep == DoneHuoGuoStep::Done || curStep == DoneHuoGuoStep::Hu; }
    void OnTap() override;
    void OnDoubleTap() override;
    // Empties the pot without a trip to the bin.
    void Reset() override;

    bool AddGuoDi();
    bool AddCai();
    bool AddDeng();
    bool AddYouDie() { return AddOption(youDie, curConfig.haveYouDie); }
    bool AddMian() { return AddOption(mian, curConfig.haveMian); }
    // A revive: a burnt pot is cooked again, and a pot waiting for its stove waits afresh.
    bool CheckRestoreState();
    void OnGameEnd();
    void InitSkeletonAnimName();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // What the pot needs before it cooks; a pot made this frame sets itself up on its first use.
    void SetUp();
    engine::Routine Cooking();
    engine::Routine OnStove();
    void KaoHuLe();
    void StartCountdown();
    bool AddOption(const engine::Ref<engine::Object>& part, bool& option);
    void Hook(std::string_view hook, engine::Object* about = nullptr);
    void StopSounds();

    std::unique_ptr<actions::CCNode> animNode, coverNode;
    kit::BusySign busySign_;  // a tap while the soup boils or the pot goes onto its stove
};

class NeedHuoGuo : public kit::PricedMarkedNeed<DoneHuoGuo> {
    COMPONENT(NeedHuoGuo, kit::PricedMarkedNeed<DoneHuoGuo>)

public:
    engine::Ref<engine::Object> youDie, mian;
    FIELDS(youDie, mian)

    kit::OrderPlan Describe() const override;

protected:
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcHuoGuoDi);
KIT_TAP_SOURCE(SrcHuoGuoCai);
KIT_TAP_SOURCE(SrcHuoGuoDeng);
KIT_TAP_SOURCE(SrcHuoGuoYouDie);
KIT_TAP_SOURCE(SrcHuoGuoMian);

}  // namespace huoguo
