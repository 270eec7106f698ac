#pragma once
// Sliced cakes, made by two machines in a row: a tap on the batter source
// steams a batch of one to three portions in the batter pot; a tap on the
// done pot hands the portions one by one to the cart, which slices each and
// lays the slices on the first empty plate. A tap on a full plate serves it;
// the dish has no options. Only the batter in the pot burns; plates are never
// thrown away.

#include "stores/LvDouGao/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"

#include <deque>

namespace lvdougao {
namespace GameEvent = gamecore::GameEvent;

class DoneTaoPian;

class MakeTaoPian : public kit::StationWithPlates<DoneTaoPian> {
    COMPONENT(MakeTaoPian, kit::StationWithPlates<DoneTaoPian>)

public:
    engine::Ref<engine::Object> guoLock, srcTaoPian;
    FIELDS(guoLock, srcTaoPian)

    kit::StationPlan Describe() const override;
    // The cart's slices onto the first free plate; false while none is free.
    bool OnRequestOutTaoPian();

protected:
    void OnCreate() override;
    void OnStart() override;
};

// The batter pot. Done, a tap starts handing out its portions; while it
// hands them out it neither burns nor takes a new batch.
class TaoPianMiHuGuo : public kit::Cooker {
    COMPONENT(TaoPianMiHuGuo, kit::Cooker)

public:
    engine::Ref<engine::Object> skeletonAnim;  // the pot, with its batter and steamed portions
    engine::Ref<engine::Object> batter;
    std::vector<engine::Ref<engine::Object>> portions;  // shown while they wait in the pot
    bool isAccelerateForGuide = false;
    FIELDS(skeletonAnim, batter, portions, isAccelerateForGuide)

    std::string standbyName, cookingPreName, cookingName, doneName, huName;
    std::vector<std::string> fullDoneNameList;
    std::deque<std::string> curDoneNameList;  // the waiting clips of the portions still in the pot
    bool isOuting = false;

    kit::Recipe Describe() const override;
    void RestoreMake() override;
    void Revive() override;

protected:
    void OnCreate() override;
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;
    void OnKaoHu() override;
    void OnTapDone() override;
    void OnRevived() override;

private:
    void BatchDone();
    void ShowPortions();
    engine::Routine OutingProcess();
};

NAMED_ENUM(TaoPianCheState, int, Reset = 0, Making = 1, Outing = 2)

// The cart: it slices one portion at a time and holds the slices until a
// plate is free.
class TaoPianChe : public gamecore::GameEventBehaviour {
    COMPONENT(TaoPianChe, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Object> skeletonAnim;
    std::shared_ptr<const engine::Template> instantCookEffect;
    bool isAccelerateForGuide = false;
    FIELDS(skeletonAnim, instantCookEffect, isAccelerateForGuide)

    TaoPianCheState curState = TaoPianCheState::Reset;
    float cookTime = 0, speedScale = 1, audioInterval = 1;
    std::string standbyName, cookingName, doneName;

    // Takes a portion when idle.
    bool OnRequestChe();
    void ResetState();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine DoMake();
    engine::Routine AudioProcess();
    void StartAudioProcess();
    void StopAudioProcess();
    engine::Routine OutingProcess();

    engine::RoutineHandle audioRoutine_;
    kit::SoundId makeWorkingAudioIdx_ = 0;
    engine::Ref<engine::Object> instantEffect_;
};

class DoneTaoPian : public kit::FoodPlate {
    COMPONENT(DoneTaoPian, kit::FoodPlate)

public:
    engine::Ref<engine::Object> tapImage, taoPian;
    FIELDS(tapImage, taoPian)

    std::string GetSendFoodNotifyID() const override { return std::string(GameEvent::Request_Send_Tao_Pian); }
    bool CanThrow() const override { return false; }
    bool AddTaoPian();
    void Reset() override;

protected:
    void OnStart() override;
    const engine::Ref<engine::Object>& Food() const override { return taoPian; }
};

class NeedTaoPian : public kit::PricedNeed {
    COMPONENT(NeedTaoPian, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override {
        return {.sendEvent = std::string(GameEvent::Request_Send_Tao_Pian), .price = kSlicedPrice};
    }
};

KIT_TAP_SOURCE(SrcTaoPian);

}  // namespace lvdougao
