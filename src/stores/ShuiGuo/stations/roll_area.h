#pragma once
// Rolling a rice ball: the player drags the ball about its patch of the
// board, and every unit it really moves counts; 260 units finish the roll.
// The ball rolls left or right with the finger, the phone ticks every
// quarter of the way, and a finger held still freezes the roll. Lifting the
// finger in the middle of a roll lays the ball to rest and may call up a
// hand that shows the gesture.
//
// Pointer movement is measured in the board's own units, so a roll takes
// the same stroke at every window size. While a roll is on, a drag starts
// after one pixel; the area gives back the threshold it found whenever it is
// switched off or goes away, so the menus keep theirs.

#include "gamecore/bus/game_event_behaviour.h"

#include "actions/node.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/enum_names.h"

#include <functional>
#include <memory>
#include <optional>

namespace shuiguo {

class NuoMiZiGuide : public engine::Component {
    COMPONENT(NuoMiZiGuide, engine::Component)

public:
    engine::Ref<engine::Object> handSkeletonAnim;
    engine::Ref<engine::Object> dragItemRect;  // the ball the hand rolls
    FIELDS(handSkeletonAnim, dragItemRect)

    // The hand taps the ball and sweeps right, left and back, until stopped.
    void StartGuide();
    void StopGuide();
    bool IsShowing() const;

protected:
    void OnDestroy() override;

private:
    // Made with the guide: its object stays hidden, and so never created, until a hand is wanted.
    std::unique_ptr<actions::CCNode> animNode = std::make_unique<actions::CCNode>();
};

NAMED_ENUM(DragState, int, None = 0, Left = 1, Right = 2)

class NuoMiZiDragArea : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::BeginDragHandler,
                        public engine::DragHandler {
    COMPONENT(NuoMiZiDragArea, engine::Component)

public:
    engine::Ref<engine::Object> rollAnim;            // the rolling ball's look
    engine::Ref<engine::Object> targetImg;           // takes the touches while a roll is on
    engine::Ref<engine::Object> dragItemRect;        // the ball, moved by the finger
    engine::Ref<engine::Object> dragItemParentRect;  // the patch it stays inside
    engine::Ref<engine::Object> tempFruit;           // the fruit shown while the ball rests
    engine::Ref<engine::Object> tempBottom;          // under it
    engine::Ref<NuoMiZiGuide> nuoMiZiGuide;
    FIELDS(rollAnim, targetImg, dragItemRect, dragItemParentRect, tempFruit, tempBottom, nuoMiZiGuide)

    static constexpr float kMaxMoveDistance = 260;  // units of movement that finish a roll
    static constexpr float kRestSeconds = 0.2f;     // real time without a drag that counts as a pause
    static constexpr float kRollClipSpeed = 3;
    static constexpr float kRollingThreshold = 1;  // pixels, while a roll is on

    std::function<void(float progress)> dragCallBack;

    float curMoveDistance = 0;
    float vibrationDt = 0;
    bool isDragEnable = false;
    bool isPointerDown = false;
    DragState oldDragState = DragState::None;

    void EnnableDrag();
    void DisableDrag();

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override { OnDrag(event); }
    void OnDrag(engine::PointerEvent& event) override;
    // Where the ball may stand: its rectangle inside its patch's.
    glm::vec2 ClampToParentBounds(glm::vec2 position) const;

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TakeThreshold();
    void GiveThresholdBack();
    void Roll(DragState direction);
    // The pointer in the patch's units.
    glm::vec2 LocalPoint(glm::vec2 screen) const;

    glm::vec2 oldTouchPos{0};
    double oldDragTime = 0;
    std::optional<float> usualThreshold;  // the pointer system's, while a roll holds it at one pixel
};

}  // namespace shuiguo
