#pragma once
// Cured meat: a tap on the board chops for a few seconds, then every empty
// plate takes a portion at once. Two sauces go on, in any order, onto the
// first plate of meat that lacks them. The meat never burns; a plate is
// served by a tap and thrown away by a double tap, and a fresh one takes its
// place.

#include "stores/ChunJie/stations/chun_jie_config.h"

#include "gameplay/kit/busy_sign.h"
#include "gameplay/kit/chop_sound.h"
#include "gameplay/kit/graded_plates.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/instant_flash.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/tap_item.h"

namespace chunjie {

class DoneLaRou;

// The board's look and its chopping sound, by the grades of the meat and the board.
class LaRouCaiBan : public engine::Component {
    COMPONENT(LaRouCaiBan, engine::Component)

public:
    engine::Ref<engine::Object> skeletonAnim;  // posed rou<a>_standby_<b> or rou<a>_cooking_<b>
    FIELDS(skeletonAnim)

    std::string standbyAnimName, makeAnimName;
    float animSpeedScale = 2;
    float audioInterval = 0.833f;

    void InitLevel();
    void DoMake();
    void MakeDone();
    void ResetState();

protected:
    void OnStart() override;

private:
    void StartAudioProcess();
    void StopAudioProcess();

    // A stop cuts every chop still heard.
    kit::ChopSound audioProcess{kit::ChopSound::Cuts::EveryChop};
};

class MakeLaRou : public gamecore::GameEventBehaviour, public kit::GradedPlates {
    COMPONENT(MakeLaRou, gamecore::GameEventBehaviour)

public:
    engine::Ref<LaRouCaiBan> caiBan;
    kit::PlateHolders doneItemsRoot;
    engine::Ref<engine::Object> srcJiang1, srcJiang2;
    std::shared_ptr<const engine::Template> instantCookEffect;
    engine::Ref<kit::TapItem> tapArea;
    FIELDS(caiBan, doneItemsRoot, srcJiang1, srcJiang2, instantCookEffect, tapArea)

    float makeTime = 7;
    bool isInMake = false;

    std::vector<DoneLaRou*> Plates() const;
    void OnTapCaiBan();
    // The board may be pointed at: cooking is allowed and it is not chopping.
    bool IsCanGuide() const;
    // The story visitor has had its meal: chopping dropped, every plate empty.
    void Reset();
    bool isOpen() const { return open_; }
    // The plates the grade of the plate item opens, from the first.
    const kit::PlateHolders* PlatesByGrade() const override { return open_ ? &doneItemsRoot : nullptr; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine DoMake();
    void DoFill();

    bool open_ = false;
    kit::InstantFlash instantFlash_;
    kit::BusySign busySign_;  // a tap while the meat is still being sliced
};

class DoneLaRou : public kit::FoodPlate, public LaRouInterFace {
    COMPONENT(DoneLaRou, kit::FoodPlate)

public:
    engine::Ref<engine::Object> pan, laRou, jiang1, jiang2;
    FIELDS(pan, laRou, jiang1, jiang2)

    std::string GetSendFoodNotifyID() const override;
    void Reset() override;
    LaRouConfig GetConfig() const override;
    bool AddLaRou();
    bool AddJiang1() { return PutTopping(jiang1); }
    bool AddJiang2() { return PutTopping(jiang2); }

protected:
    std::string_view RefillEvent() const override;
    const engine::Ref<engine::Object>& Food() const override { return laRou; }
};

class NeedLaRou : public kit::MarkedOptionsNeed<DoneLaRou> {
    COMPONENT(NeedLaRou, kit::MarkedOptionsNeed<DoneLaRou>)

public:
    engine::Ref<engine::Object> jiang1, jiang2;
    FIELDS(jiang1, jiang2)

    std::string GetSendFoodNotifyID() const override;

protected:
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcLaRouJiang1);
KIT_TAP_SOURCE(SrcLaRouJiang2);

}  // namespace chunjie
