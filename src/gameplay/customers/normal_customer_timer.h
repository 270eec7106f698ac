#pragma once
// A customer's patience bar: it empties over the level's customer patience,
// turning yellow and then red, warns the customer when little is left and
// tells it when none is. Each dish served gives back a third; the cake prop
// refills every bar on the counter.

#include "gamecore/bus/game_event_behaviour.h"
#include "gameplay/kit/customer_side.h"

#include "actions/node.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"

#include <memory>

namespace gameplay {

class NormalCustomer;

class NormalCustomerTimer : public gamecore::GameEventBehaviour, public kit::PatienceSource {
    COMPONENT(NormalCustomerTimer, GameEventBehaviour)

public:
    engine::Ref<engine::Image> process;
    std::shared_ptr<const engine::Sprite> greenSprite, yellowSprite, redSprite;
    engine::Ref<engine::Object> zanIcon;
    float huoZanRatio = 0.6f;
    float willTimeOutRatio = 0.3f;
    float getFoodRestoreRate = 1.0f / 3;
    // Patience left; a field so that a level's data can shorten it as the bar starts.
    float leftTime = 30;
    FIELDS(process, greenSprite, yellowSprite, redSprite, zanIcon, huoZanRatio, willTimeOutRatio,
           getFoodRestoreRate, leftTime)

    bool isGetZanLevel = false;
    bool willTimeOut = false;
    float lifeTime = 30;

    void StartTimer();
    engine::Routine Go();
    void OneFoodReceived();
    bool OnUseDaoJuDanGao(const gamecore::EventPayload& payload);
    void Stop();

    float share() const { return lifeTime > 0 ? leftTime / lifeTime : 0; }
    bool IsCanGetZan() const { return share() > huoZanRatio; }
    bool IsWillTimeOut() const { return willTimeOut; }
    float getLifeTime() const { return lifeTime; }
    float getLeftTime() const { return leftTime; }
    void setLeftTime(float seconds) { leftTime = seconds; }
    float PatienceLeft() const override { return leftTime; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    enum class Look { Green, Yellow, Red };
    void Show(Look look);
    void ShowByShare();
    void ShowFill();
    NormalCustomer* customer() const;

    engine::RoutineHandle running_;
    bool zanShown_ = false;
};

// Pulses the bar when the cake prop refills it.
class TimerScaleAnim : public engine::Component {
    COMPONENT(TimerScaleAnim, engine::Component)

public:
    void Play();

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<actions::CCNode> actionNode = std::make_unique<actions::CCNode>();
};

}  // namespace gameplay
