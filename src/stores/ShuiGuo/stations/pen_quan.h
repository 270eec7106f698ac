#pragma once
// The syrup fountain: a tap on the syrup melts a potful, which gives three to
// five servings by grade. Each fruit tapped then rolls through the syrup,
// uses a serving and goes onto the plate, one or two fruits a plate; a fruit
// tapped while the syrup melts waits and rolls as soon as it is ready. A pot
// left empty burns unless the syrup is topped up in time, which is instant
// while a fruit is still rolling. A tap on the plate serves it.

#include "stores/ShuiGuo/stations/fruit_plate.h"

#include "gameplay/kit/busy_sign.h"
#include "gameplay/kit/dao_ji_shi.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/instant_flash.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/tap_item.h"

#include "actions/node.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/template.h"

namespace shuiguo {

NAMED_ENUM(PenQuanMakeState, int, Wait_Tang = 0, Melting = 1, Wait_Fruit = 2, Rolling = 3, Outing = 4, Hu = 5)

class DonePenQuan;

class PenQuanMachine : public gamecore::GameEventBehaviour {
    COMPONENT(PenQuanMachine, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Object> guoAnim;      // the pot and its syrup
    engine::Ref<engine::Object> rollingAnim;  // the fruit on the roller
    engine::Ref<framework::ExternalPrefab> doneItemRoot;
    std::shared_ptr<const engine::Template> instantCookEffect;
    engine::Ref<kit::DaoJiShi> daoJiShi;
    std::shared_ptr<const engine::Template> burntFood;
    engine::Ref<engine::Object> srcT1, srcT2, srcT3, srcTang;
    engine::Ref<engine::Object> smokeHu;
    engine::Ref<kit::TapItem> tapItem;
    engine::Ref<kit::ScaleHintAnim> srcTangHintAnim;
    FIELDS(guoAnim, rollingAnim, doneItemRoot, instantCookEffect, daoJiShi, burntFood, srcT1, srcT2, srcT3,
           srcTang, smokeHu, tapItem, srcTangHintAnim)

    PenQuanMakeState curState = PenQuanMakeState::Wait_Tang;
    int curType = 0;
    int curTangCanUseCount = 0;
    int maxTangCanUseCount = 0;
    float meltingTime = 0, rollingTime = 0;
    bool isMachineStarted = false;
    bool rollingAnimIsOuting = false;
    kit::SoundId meltingAudioIdx = 0, rollingAudioIdx = 0, makeBurntAudioIdx = 0;

    bool OnNotifyTapSrcTang();
    bool OnNotifyTapSrcFruit(int fruit);
    bool OnRequestOutPenQuan(int fruit);
    void OnTap();
    void OnDoubleTap();
    // Emptied: no syrup, no fruit, nothing burnt, no ring.
    void RestoreMake();
    void CheckRestoreDoneState();
    // The burnt pot, while it shows.
    engine::Object* Burnt() const { return hu.get(); }

    // The clip of the pot for the servings left of a full pot.
    static std::string_view SyrupClip(int left, int full);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine MeltingProcess();
    engine::Routine RollingProcess();
    engine::Routine OutingProcess();
    void UpdateTangState();
    void KaoHuLe();
    void HintSyrup();
    bool RingShown() const;
    void ShowInstantEffect();
    void StopSounds();

    std::unique_ptr<actions::CCNode> rollAnimNode;
    engine::Ref<engine::Object> hu;
    kit::InstantFlash instantFlash;
    kit::BusySign busySign;  // over the tap area when a tap comes while the syrup melts or a fruit rolls
};

class DonePenQuan : public FruitPlate, public PenQuanInterFace {
    COMPONENT(DonePenQuan, FruitPlate)

public:
    std::string GetSendFoodNotifyID() const override;
    PenQuanConfig GetConfig() const override { return {{Types()}}; }

protected:
    std::string_view RefillEvent() const override;
};

class NeedPenQuan : public kit::OptionsNeed<DonePenQuan> {
    COMPONENT(NeedPenQuan, kit::OptionsNeed<DonePenQuan>)

public:
    std::vector<engine::Ref<FruitPicture>> posList;
    FIELDS(posList)

    std::string GetSendFoodNotifyID() const override;
    int GetFoodPrice() const override;

protected:
    void ShowOptions() override { ShowFruits(posList, config.types); }
};

KIT_TAP_SOURCE(SrcPenQuanTang);

// A fruit for the fountain; fruits 2 and 3 open with the store's flags.
KIT_TAP_SOURCE(SrcPenQuanT1);
KIT_TAP_SOURCE(SrcPenQuanT2);
KIT_TAP_SOURCE(SrcPenQuanT3);

}  // namespace shuiguo
