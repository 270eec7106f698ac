#pragma once
// Merchandise cups: a cup (T1 or T2), then exactly one topping (P1 or P2);
// nothing cooks and nothing burns. A finished cup that no waiting customer
// ordered slides into the container, three places beside the plate, and the
// station sets out a fresh plate; a cup in the container is served by a
// tap later, or by the auto-serve prop.

#include "stores/KaFei/stations/ka_fei_config.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/parts_plate.h"
#include "gameplay/kit/shelf.h"
#include "gameplay/kit/station.h"

namespace kafei {
namespace GameEvent = gamecore::GameEvent;

class DoneZhouBian;

class MakeZhouBian : public kit::Station {
    COMPONENT(MakeZhouBian, kit::Station)

public:
    engine::Ref<engine::Object> srcT1, srcT2, srcP1, srcP2, stationLock;
    engine::Ref<kit::ScaleHintAnim> srcT1HintAnim, srcT2HintAnim;
    kit::PlateHolders doneRoot;
    FIELDS(srcT1, srcT2, srcP1, srcP2, stationLock, srcT1HintAnim, srcT2HintAnim, doneRoot)

    kit::StationPlan Describe() const override;

protected:
    void OnCreate() override;
    void OnStart() override;
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return noCookers_; }

private:
    // A topping tapped onto an empty plate makes the cup sources pulse.
    bool OnTapTopping(std::string_view part);
    std::vector<engine::Ref<engine::Object>> noCookers_;
};

class DoneZhouBian : public kit::PartsPlate, public ZhouBianInterFace {
    COMPONENT(DoneZhouBian, kit::PartsPlate)

public:
    engine::Ref<engine::Object> t1, t2, p1, p2, p1t1, p1t2, p2t1, p2t2;
    FIELDS(t1, t2, p1, p2, p1t1, p1t2, p2t1, p2t2)

    bool isInContainer = false;

    std::string GetSendFoodNotifyID() const override {
        return std::string(GameEvent::Request_Send_Zhou_Bian);
    }
    ZhouBianConfig GetConfig() const override {
        return {kit::Shown(p1t1) || kit::Shown(p2t1), kit::Shown(p1)};
    }
    // Served, or else into the container; a cup in the container stays there.
    void OnTap() override;
    void OnDoubleTap() override;
    void Reset() override;

protected:
    kit::PartsPlan Plan() const override;
    void OnAdded(std::string_view part, int count) override;
};

// The container of finished cups nobody ordered yet.
class ContainerDoneZhouBian : public kit::Shelf {
    COMPONENT(ContainerDoneZhouBian, kit::Shelf)
    KIT_SHELF_SLOTS(doneRoots)

protected:
    void OnStart() override;
};

class NeedZhouBian : public kit::OptionsNeed<DoneZhouBian> {
    COMPONENT(NeedZhouBian, kit::OptionsNeed<DoneZhouBian>)

public:
    engine::Ref<engine::Object> p1, p1t1, p1t2, p2, p2t1, p2t2;
    FIELDS(p1, p1t1, p1t2, p2, p2t1, p2t2)

    std::string GetSendFoodNotifyID() const override {
        return std::string(GameEvent::Request_Send_Zhou_Bian);
    }
    int GetFoodPrice() const override;

protected:
    void ShowOptions() override;
};

}  // namespace kafei
