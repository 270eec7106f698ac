#pragma once
// The tutorial overlay. It darkens the screen but for a round spotlight on the
// step's target, shows the tip board and the pointing hand, and closes the
// spotlight in from wide open to the target's size; by the screen's edge the
// spotlight moves in a little, so that the edge does not cut it. The board
// stands where the step puts it; its tail leaves by the edge that faces the
// target and slides along that edge to point at it. Which touches get through to the
// target is the business of the EventPermeate beside it.
//
// The darkening image draws with a material whose "_Center" (the spotlight's
// centre in the image's local units) and "_Silder" (its radius) this
// component keeps up to date, and "_Center2" and "_Silder2" for the step's
// second spotlight (radius 0 without one), which closes in with the first.

#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/level/guide_data.h"
#include "gamecore/level/level_progress.h"

#include "engine/assets/text_asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <memory>
#include <optional>
#include <vector>

namespace gameplay {

class Guide : public gamecore::GameEventBehaviour {
    COMPONENT(Guide, GameEventBehaviour)

public:
    static constexpr float kWideOpen = 1000;     // the radius a step starts with
    static constexpr float kClosingTime = 0.2f;  // smoothing time of the closing spotlight
    static constexpr float kWidestBoard = 560;   // design units: a tip board widens no further
    static constexpr float kLineSlack = 1.15f;   // how much longer than half the tip two lines may need
    static constexpr float kWidenStep = 20;
    static constexpr float kFaceRadius = 75;    // a second spotlight on a point: a face
    static constexpr float kBesideTarget = 36;  // room for the tail between a board and its target
    static constexpr float kBoardOffEdge = 10;  // design units a board keeps from the screen's sides
    // While a step takes no touch yet, its board comes in from this opacity,
    // at which its words already read, and its hand settles from this much
    // larger onto the target.
    static constexpr float kBoardFirstAlpha = 0.45f;
    static constexpr float kHandArrivalGrowth = 0.35f;

    engine::Ref<engine::Image> tipsBoard;
    std::shared_ptr<const engine::Sprite> leftSprite, rightSprite;
    // The board's tail, a child of it, and its pictures as it points down, up,
    // right and left, each with its shade falling as the board's does.
    engine::Ref<engine::Image> tipTail;
    std::vector<std::shared_ptr<const engine::Sprite>> tipTails;
    engine::Ref<engine::Text> tipsTxt;
    engine::Ref<engine::Object> handAnim;
    engine::Ref<engine::Image> bgImage;  // the darkening; this object's own image when unset
    std::shared_ptr<const engine::ShaderSource>
        spotlight;  // cuts the hole; without it the darkening is whole
    FIELDS(tipsBoard, leftSprite, rightSprite, tipTail, tipTails, tipsTxt, handAnim, bgImage, spotlight)

    // Where the tail's point lies from its pivot, which sits on the board's
    // outline, in the tail's own units as it points down.
    static constexpr glm::vec2 kTailPoint{-4, -24};

    // Where a finished step is marked done; the hosts set it.
    gamecore::LevelProgress* progress = nullptr;

    // Sets the step up in its first run; the host activates this object first.
    engine::Routine Go(std::shared_ptr<gamecore::GuideData> data);
    // The step on show, or none.
    const std::shared_ptr<gamecore::GuideData>& guideData() const { return guideData_; }
    float radius() const { return radius_; }
    float current() const { return current_; }
    glm::vec2 center() const { return center_; }
    // The second spotlight's centre and the radius it closes in to; 0 without one.
    glm::vec2 secondCenter() const { return secondCenter_; }
    float secondRadius() const { return secondRadius_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Image* Darkening() const;
    // The spotlight's centre and radius in the darkening's local units: the
    // step's lit box, corners and all, or else the target's width.
    bool Measure(glm::vec2& centre, float& radius) const;
    // The same for the step's second spotlight; false without one.
    bool MeasureSecond(glm::vec2& centre, float& radius) const;
    // The target's corners in the local units of `onto`; false without a target.
    bool TargetCorners(const engine::Object& onto, glm::vec2 (&corners)[4]) const;
    // Where the board's middle stands just above, below or right of the
    // target, in the board's parent's units.
    glm::vec3 BesideTarget(gamecore::TipsPlace place) const;
    void PlaceTail();
    // Returns how much wider than the template's the board became.
    float FitBoardToTip();
    void PlaceBoard(float widened);
    // `at` moved so that the board leaves the target's corners (in the
    // board's parent's units) in sight, within the screen's box.
    glm::vec3 OffTarget(glm::vec3 at, const glm::vec2 (&target)[4], glm::vec2 screenLow,
                        glm::vec2 screenHigh) const;
    void SetShaderValues();
    // The board and the hand as far in as the step is ready for a touch (0 to 1).
    void ShowArrival(float ready);

    std::shared_ptr<gamecore::GuideData> guideData_;
    float radius_ = kWideOpen;
    float current_ = kWideOpen;
    float yVelocity = 0;
    glm::vec2 center_{0};
    glm::vec2 secondCenter_{0};
    float secondRadius_ = 0;
    std::optional<glm::vec2> boardSize_;          // the template's, the least the board keeps
    std::shared_ptr<engine::Material> material_;  // the darkening's own copy
};

}  // namespace gameplay
