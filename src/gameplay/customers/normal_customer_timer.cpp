/*
 * Counts a customer's patience down in a routine and keeps the bar's fill, colour and icon in step
 * with it. OnCreate takes the total from the level; OnStart listens for the cake and starts Go,
 * which lowers leftTime frame by frame. Served dishes and the cake raise leftTime between frames.
 * They share willTimeOut with Go, which uses it to send the low-patience warning once each time
 * the bar sinks into the red.
 */
#include "gameplay/customers/normal_customer_timer.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/game_level.h"
#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_order.h"
#include "gameplay/running/game_logic.h"

#include "actions/composite_actions.h"
#include "actions/motion_actions.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

#include <algorithm>

namespace gameplay {

namespace {

float LevelPatience() {
    gamecore::GameLevel* level = GameLogic::CurrentLevel();
    return level ? level->customerTimerTotal : 30;
}

bool CountsLikes() {
    gamecore::GameLevel* level = GameLogic::CurrentLevel();
    return level && (level->countConditionType == gamecore::LevelConditionType::Zan_Count ||
                     level->countConditionType == gamecore::LevelConditionType::Endless_Zan_Count);
}

}  // namespace

void NormalCustomerTimer::OnCreate() {
    lifeTime = LevelPatience();
    leftTime = lifeTime;
}

void NormalCustomerTimer::OnStart() {
    isGetZanLevel = CountsLikes();
    zanShown_ = isGetZanLevel;
    if (zanIcon) zanIcon->SetActive(isGetZanLevel);
    // Held by Ref, so an event arriving after the bar is gone returns false instead of touching
    // it.
    engine::Ref<NormalCustomerTimer> self(this);
    AddHandler(gamecore::GameEvent::Use_Dao_Ju_Dan_Gao, [self](const gamecore::EventPayload& payload) {
        return self && self->OnUseDaoJuDanGao(payload);
    });
    StartTimer();
}

NormalCustomer* NormalCustomerTimer::customer() const { return object().GetInParent<NormalCustomer>(true); }

void NormalCustomerTimer::StartTimer() {
    leftTime = lifeTime;
    running_ = StartRoutine(Go());
    // Told after leftTime is refilled, so a shorter value set by the level is not overwritten
    // here.
    if (gamecore::GameLevel* level = GameLogic::CurrentLevel()) level->OnNormalCustomerTimerStart(this);
}

engine::Routine NormalCustomerTimer::Go() {
    while (true) {
        // During a pause the routine still wakes each frame but changes nothing, so the count
        // resumes where it stood.
        if (!GameLogic::Is(&GameLogic::isCustomerTimerPaused)) {
            leftTime -= float(world().clock().deltaTime);
            if (leftTime <= 0) {
                // The bar is shown empty before the customer is told, and the routine ends right
                // after, so each run reports the timeout once.
                leftTime = 0;
                ShowFill();
                if (NormalCustomer* who = customer()) who->OnTimeOut();
                co_return;
            }
            // With a lifeTime of 30 and the default ratios, the bar turns yellow at 18 seconds
            // left and red at 9.
            if (leftTime <= lifeTime * willTimeOutRatio) {
                if (!willTimeOut) {
                    // Set before the calls below, so anything they ask of IsWillTimeOut already
                    // gets true.
                    willTimeOut = true;
                    if (auto* bubble = object().GetInParent<CustomerOrder>(true)) bubble->OnWillTimeOut();
                    if (NormalCustomer* who = customer()) who->OnWillTimeOut();
                    Show(Look::Red);
                }
            } else {
                ShowByShare();
            }
            ShowFill();
            // The icon is switched only when the answer changes, not every frame.
            if (isGetZanLevel && zanIcon && IsCanGetZan() != zanShown_) {
                zanShown_ = IsCanGetZan();
                zanIcon->SetActive(zanShown_);
            }
        }
        co_await engine::NextFrame();
    }
}

void NormalCustomerTimer::Show(Look look) {
    if (!process) return;
    const auto& sprite = look == Look::Red ? redSprite : look == Look::Yellow ? yellowSprite : greenSprite;
    // A missing sprite leaves the present picture in place.
    if (sprite && process->sprite != sprite) process->sprite = sprite;
}

void NormalCustomerTimer::ShowByShare() {
    bool yellow = leftTime <= lifeTime * huoZanRatio;
    Show(yellow ? Look::Yellow : Look::Green);
    // A customer on its way out keeps its face.
    if (NormalCustomer* who = customer(); who && !who->isInExit) who->ShowMood(yellow ? "impatient" : "");
}

void NormalCustomerTimer::ShowFill() {
    if (process) process->fillAmount = share();
}

void NormalCustomerTimer::OneFoodReceived() {
    willTimeOut = false;
    // With 5 of 30 seconds left, a dish adds 10 and makes 15, which is yellow; with 25 left the
    // sum is capped at 30.
    leftTime = std::min(lifeTime, leftTime + lifeTime * getFoodRestoreRate);
    if (leftTime <= lifeTime * willTimeOutRatio) {
        Show(Look::Red);
        // Still in the red, so the flag goes back up and Go does not repeat the warning. At the
        // default rates a dish lifts even an empty bar to 10 of 30, above the limit of 9.
        willTimeOut = true;
    } else {
        Show(leftTime <= lifeTime * huoZanRatio ? Look::Yellow : Look::Green);
    }
    ShowFill();
}

bool NormalCustomerTimer::OnUseDaoJuDanGao(const gamecore::EventPayload& payload) {
    if (!object().activeInHierarchy()) return false;
    // The prop panel learns that its cake found someone.
    if (auto* flag = std::any_cast<bool*>(&payload); flag && *flag) **flag = true;
    willTimeOut = false;
    lifeTime = LevelPatience();
    // Three seconds beyond the full time: with a lifeTime of 30, share() starts at 1.1 and falls
    // below 1 only after those seconds.
    leftTime = lifeTime + 3;
    Show(Look::Green);
    ShowFill();
    if (NormalCustomer* who = customer()) who->OnUseDaoJuDanGao();
    if (auto* pulse = object().Get<TimerScaleAnim>()) pulse->Play();
    // The old countdown must end before a new one starts, as two running together would drain the
    // bar twice as fast. A bar halted by Stop gets going again here too.
    StopAllRoutines();
    running_ = StartRoutine(Go());
    return false;
}

// Ends the countdown only; leftTime, the colour and the warning flag stay as they are.
void NormalCustomerTimer::Stop() {
    StopRoutine(running_);
    running_ = {};
}

void TimerScaleAnim::Play() {
    actionNode->StopAllActions();
    // A pulse cut short may leave the bar enlarged, so each one starts from normal size.
    object().transform().SetLocalScale(1);
    actionNode->CombineGameObject(&object());
    // Builds new actions on each call, so the two pulses in the sequence share none. Each takes
    // 0.2 seconds, 0.4 in all.
    auto pulse = [] {
        return actions::CCSequence::Create(std::make_shared<actions::CCScaleTo>(0.1f, 1.1f, 1.24f),
                                           std::make_shared<actions::CCScaleTo>(0.1f, 1.0f));
    };
    actionNode->RunAction(actions::CCSequence::Create(pulse(), pulse()));
}

// Stops a pulse still under way, so it does not go on scaling an object that is being destroyed.
void TimerScaleAnim::OnDestroy() { actionNode->StopAllActions(); }

DEFINE_COMPONENT(NormalCustomerTimer);
DEFINE_COMPONENT(TimerScaleAnim);

}  // namespace gameplay
