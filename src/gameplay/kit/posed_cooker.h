#pragma once
// A cooker whose food is one posed picture: an optional lead-in pose held for
// a moment (the food going in), the cooking pose, the done pose and the burnt
// pose. Each pose plays its clip (see PlayPose): the lead-in once, the others
// looped. A tap on done food sends the store's out event, and the cooker
// empties when a plate took it. A store's cooker names its poses (they may
// follow a grade or what it cooks) and its recipe, with the out event.

#include "gameplay/kit/cooker.h"

#include <string>
#include <string_view>

namespace kit {

struct CookPoses {
    std::string lead{};  // shown first for `leadSeconds`; empty: straight to cooking
    float leadSeconds = 0;
    std::string cooking{}, done{};
    float cookingSpeed = 1;  // how fast the cooking pose's clip plays; the others play at 1
    std::string burnt{};     // empty: the picture hides and the burnt food stands alone
    bool burntLoops = true;
    bool resetEachClip = false;  // each clip starts from the setup pose, with no other track playing
};

// Food put into a pot: "put" for `putSeconds`, then "cooking" at
// `cookingSpeed`, "done" and, looped, "hu" (dumplings, wontons).
CookPoses PutInPotPoses(float putSeconds, float cookingSpeed);

class PosedCooker : public Cooker {
    COMPONENT(PosedCooker, Cooker)

public:
    engine::Ref<engine::Object> skeletonAnim;  // the food, posed by its step
    FIELDS(skeletonAnim)

    void RestoreMake() override;

protected:
    // Asked each time the cooker starts.
    virtual CookPoses NamePoses() const = 0;
    // Sent by a tap on done food; true when a plate took it. By default the
    // recipe's `outEvent`; a cooker whose event follows what it cooks says it here.
    virtual std::string_view OutEvent() const { return recipe.outEvent; }

    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;
    void OnKaoHu() override;
    void OnTapDone() override;
    void OnRevived() override;

    CookPoses poses;
};

}  // namespace kit
