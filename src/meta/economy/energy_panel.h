#pragma once
// The energy pop-up: the count as a bar and as "n/5", the time to the next
// point, a refill to five for 100 diamonds and one point for a reward video.
// It closes itself as soon as the energy is full.

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <vector>

namespace meta {

class EnergyPanel : public gamecore::GameEventBehaviour {
    COMPONENT(EnergyPanel, gamecore::GameEventBehaviour)

public:
    static constexpr int kRefillPrice = 100;  // diamonds
    static constexpr int kFillFrames = 30;

    engine::Ref<engine::Button> freeBtn, freeLoaingBtn, buyBtn, closeBtn;
    engine::Ref<engine::Text> energyRestoreTime, countTxt;
    engine::Ref<engine::Object> energyIcon;
    engine::Ref<engine::Image> countProcess;
    FIELDS(freeBtn, freeLoaingBtn, buyBtn, closeBtn, energyRestoreTime, countTxt, energyIcon, countProcess)

    int curAdIndex = -1;
    float curProcessValue = 0;
    bool isDisposed = false;

    void OnBuyBtn();
    void OnFreeBtn();
    void OnFreeLoadingBtn();
    void Dispose();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void DrawCount(int count);
    void ShowRestoreTime(int progress);
    void ShowAdButton(bool loaded);
    void OnEnergyUpdate();
    void OnFull();
    engine::Routine Pulse();
    engine::Routine Fill(float target);

    std::vector<engine::Connection> connections_;
    engine::RoutineHandle pulse_, processRoutine;
};

}  // namespace meta
