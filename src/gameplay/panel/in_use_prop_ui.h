#pragma once
// The prop bar of a level: the props chosen for it slide in at rush time, and
// the cake button refills the patience of every waiting customer. An endless
// level's props run out after a minute of play.

#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/level/guide_data.h"
#include "gamecore/level/level_enums.h"

#include "engine/anim/tweens.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <memory>

namespace gameplay {

class Guide;

class InUsePropItem : public engine::Component {
    COMPONENT(InUsePropItem, engine::Component)

public:
    gamecore::PropType propType = gamecore::PropType::No_Kao_Hu;
    engine::Ref<engine::Text> timeTxt;
    engine::Ref<engine::TweenScale> tweenScale;  // pulses while the prop runs out
    FIELDS(propType, timeTxt, tweenScale)

    static constexpr float endlessPropLifeTime = 62.0f;
    static constexpr float kPulseBelow = 4.0f;
    float propLifeTimeLeft = -1;  // below 0: lasts the whole level

protected:
    void OnStart() override;
    void Update() override;

private:
    void RunOut();
};

class InUsePropUI : public gamecore::GameEventBehaviour {
    COMPONENT(InUsePropUI, GameEventBehaviour)

public:
    engine::Ref<engine::Button> danGaoBtn;
    engine::Ref<engine::Object> buKaoHu, liKeShu, doubleCoin, autoSend;
    engine::Ref<engine::Text> curDanGaoCount;
    engine::Ref<engine::Tween> entryAnim1;  // slides the bar in
    engine::Ref<engine::Tween> entryAnim2;  // fades the cake button in
    // The four props' group stands clear of the customers leaving past the bar
    // where the screen leaves room. On a squarer screen, whose room is above the
    // customers, it rises to stand `underTop` under the screen's top edge where
    // its row's bottom still stands `headroom` above the bar: the room the top
    // bar leaves the customers' order bubbles on the design screen and their
    // gap under the props, so that a bubble kept under the risen props stands
    // no lower over its customer than there. Short of that, on a screen
    // squarer than 16:9, the column's seconds grow on their plates by as much
    // as the screen is taller, so that they read as large as at 16:9.
    // On a screen at least `wideFrom` wide, the bar's corner lies beside the
    // kitchen, and the group steps down in front of the counter there, to
    // `besideKitchenY` in the bar. Risen, the props stand in one row
    // `risenPitch` apart in the group and ending at `risenRight` in the bar,
    // drawn `risenScale` times larger on a 4:3 screen, as that shows the whole
    // level smaller, and as large on the screen on any other.
    engine::Ref<engine::Object> items;
    float headroom = 0, underTop = 0, wideFrom = 0, besideKitchenY = 0, risenScale = 1;
    float risenPitch = 0, risenRight = 0;
    FIELDS(danGaoBtn, buKaoHu, liKeShu, doubleCoin, autoSend, curDanGaoCount, entryAnim1, entryAnim2, items,
           headroom, underTop, wideFrom, besideKitchenY, risenScale, risenPitch, risenRight)

    bool isUseDanGaoSuccess = false;  // set by every patience bar that took the cake

    static constexpr int kCakeGuideLevel = 104;
    static constexpr int kCakeGuideId = 1021;
    static constexpr float kCakeGuideTipLeft = 240;
    static constexpr float kCakeGuidePauseDelay = 0.7f;

    virtual void PauseGameOnGuide();
    virtual void OnDanGaoBtn();

    // How far under the screen's top edge the shown props reach where they
    // have risen into their row, in the screen's units, for the order bubbles
    // to keep under them; 0 where they stand lower or none is shown.
    float RisenDepth() const;

protected:
    void OnStart() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Placing {
        bool risen = false;
        float scale = 1;
        glm::vec2 at{0};    // the group's place in the bar
        float seconds = 1;  // the seconds' size on their plates, for the size laid out
    };
    Placing PlaceFor(glm::vec2 screen) const;
    float PropHalf() const;  // half a prop's height in the group
    std::array<engine::Object*, 4> Props() const;

    glm::vec2 fittedSize_{0};                // the screen size the props' group was placed for
    glm::vec3 itemsLow_{0};                  // the group's place beside the last seat, as laid out
    float itemsLowScale_ = 1;                // and its size there
    std::array<glm::vec3, 4> propPlaces_{};  // the group's four places, as laid out, in order
    std::array<float, 4> secondsSizes_{};    // each prop's seconds' font size, as laid out
    std::array<bool, 4> fittedShown_{};      // which props were shown when they were placed
    bool OnRushTimeStarted();
    bool OnCustomerWillTimeOut();
    engine::Routine HoldWhileCakeStepShows(std::shared_ptr<gamecore::GuideData> step,
                                           std::shared_ptr<bool> ended);
    void ShowCakeCount();
    glm::vec3 CakeOnGuide() const;  // the cake button's place in the tip board's parent
    Guide* LevelGuide() const;      // the level screen's tutorial overlay
    engine::RoutineHandle cakeHold_;
};

}  // namespace gameplay
