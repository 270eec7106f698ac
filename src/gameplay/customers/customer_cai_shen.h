#pragma once
// The god of wealth, last customer of a festival store's customer limit. He
// orders and pays like anyone; leaving fully served while the goal stands at
// three stars and nobody else waits, he throws a rain of red envelopes, and
// the win screen waits for it. A level that is lost gets no rain and no win
// screen: its lose screen is the only result.

#include "gameplay/customers/customer.h"

#include "engine/scene/routine.h"
#include "framework/audio/audio_play_manager.h"

namespace gameplay {

// What drives the envelopes of the rain; the festival stores provide it.
class RedEnvelopeRain : public engine::Component {
    COMPONENT(RedEnvelopeRain, engine::Component)

public:
    bool stopedUpProcess = false;
    bool stopedDownProcess = false;
    // Envelopes fly up, then fall and can be tapped.
    virtual engine::Routine UpProcess() = 0;
    virtual engine::Routine DownProcess() = 0;
};

class CustomerCaiShen : public NormalCustomer {
    COMPONENT(CustomerCaiShen, NormalCustomer)

public:
    engine::Ref<RedEnvelopeRain> hongBaoLogic;
    FIELDS(hongBaoLogic)

    static constexpr std::string_view kBalanceBundle = "prefab/game/new_year";
    static constexpr std::string_view kBalanceName = "hong_bao_balance_panel";

    void Exit() override;
    engine::Routine HongBaoProcess();
    void ShowHongBaoBalance();

protected:
    void OnStart() override;

private:
    bool AllCustomersLeaving() const;
    void StopRain();

    engine::RoutineHandle rain_;
    framework::ZuvAudioPlayManager::PlayId timerSound_ = 0;
};

}  // namespace gameplay
