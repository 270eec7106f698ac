#pragma once
// The board laid over a paused level when a rule breaks: a dark screen with
// two spotlights, one on the rule's widget and one on what broke it. Its
// material's "_Center1"/"_Silder1" and "_Center2"/"_Silder2" place the lights
// in the canvas's local space; two rings mark them on screen. A card names the
// broken rule and says that a tap goes on, placed where it covers neither
// light. The level is paused, so the one-second guard against a hasty tap
// counts real time.

#include "gameplay/kit/tap_item.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <glm/vec4.hpp>

#include <string_view>

namespace gameplay {

class NoConditionBase;

class NoConditionHint : public engine::Component {
    COMPONENT(NoConditionHint, engine::Component)

public:
    static constexpr std::string_view kSpotlightShader = "gameplay/conditions/spotlight";
    static constexpr double kTapGuard = 1;
    static constexpr float kMinRadius = 50;

    engine::Ref<engine::Image> guideBoard;
    engine::Ref<kit::TapItem> hintTapItem;
    engine::Ref<engine::Object> light1, light2;  // rings around the two spotlights
    engine::Ref<engine::Object> card;            // the words
    engine::Ref<engine::Text> ruleTxt;           // the broken rule's own words, on the card
    FIELDS(guideBoard, hintTapItem, light1, light2, card, ruleTxt)

    engine::Ref<NoConditionBase> condition;
    std::shared_ptr<engine::Material> material;
    double startTime = 0;

    // Lights the rule's widget and the object that broke it (none: the second light stays off).
    void Init(NoConditionBase& rule, engine::Object* culprit);
    // The centre of a rectangle, unrotated, in the local space of the hint's canvas.
    glm::vec4 GetGuideCenter(engine::RectTransform& target) const;
    void OnTapFullScreenHint();
    // Where the card's centre may stand, in the canvas's local space, the first one preferred.
    static constexpr float kCardPlaces[] = {-150, 10, 170};

protected:
    void OnStart() override;

private:
    // Sets one spotlight's parameters and rings it; none switches it off.
    void Light(int index, engine::RectTransform* target, engine::Object* ring);
    // The card at its first height clear of both lights, else where it covers them least.
    void PlaceCard(engine::RectTransform* rule, engine::RectTransform* culprit);
};

}  // namespace gameplay
