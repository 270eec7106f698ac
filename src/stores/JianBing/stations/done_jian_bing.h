#pragma once
// A finished pancake, the basket of pancakes nobody has ordered yet, and the
// pancake as a customer orders it. A finished pancake is served to a
// matching order on a tap; with no match it is parked in the basket when a
// slot is free; a double tap throws it away. An ordered pancake takes only a
// pancake with exactly its toppings.

#include "stores/JianBing/stations/jian_bing_config.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/done_base.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/shelf.h"

namespace jianbing {
namespace GameEvent = gamecore::GameEvent;

class DoneJianBing : public kit::DoneBase, public JianBingInterFace {
    COMPONENT(DoneJianBing, kit::DoneBase)

public:
    engine::Ref<engine::Object> youTiao, shengCai, xiaoCong;
    FIELDS(youTiao, shengCai, xiaoCong)

    bool isInContainer = false;

    void InitUI(const JianBingConfig& options);
    JianBingConfig GetConfig() const override { return config; }
    std::string GetSendFoodNotifyID() const override { return std::string(GameEvent::Request_Send_JianBing); }
    void OnTap() override;
    void OnDoubleTap() override;

private:
    JianBingConfig config;
};

// The basket of finished pancakes that no order took yet, one a slot.
class ContainerDoneJianBing : public kit::Shelf {
    COMPONENT(ContainerDoneJianBing, kit::Shelf)
    KIT_SHELF_SLOTS(doneJianBingRoots)

protected:
    void OnStart() override;
};

class NeedJianBing : public kit::MarkedOptionsNeed<DoneJianBing> {
    COMPONENT(NeedJianBing, kit::MarkedOptionsNeed<DoneJianBing>)

public:
    engine::Ref<engine::Object> youTiao, shengCai, xiaoCong;
    FIELDS(youTiao, shengCai, xiaoCong)

    std::string GetSendFoodNotifyID() const override { return std::string(GameEvent::Request_Send_JianBing); }
    std::string Counter() const override { return "Make_Many_JianBing"; }

protected:
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

}  // namespace jianbing
