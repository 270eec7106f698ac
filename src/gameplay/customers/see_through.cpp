#include "gameplay/customers/see_through.h"

#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/drawn_box.h"
#include "gameplay/panel/in_use_prop_ui.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <optional>
#include <vector>

namespace gameplay {
namespace {

using framework::ui::PixelBox;

// A fade begins this far, in the canvas's units, ahead of a face, so that a
// walker at full speed never meets a bubble still on its way down; above and
// below, the walking bob's reach.
constexpr glm::vec2 kLead{48, 12};
// Seconds to fade down, and to come back once the face has passed.
constexpr float kFadeSeconds = 0.12f;
constexpr float kReturnSeconds = 0.3f;

bool Overlap(const PixelBox& a, const PixelBox& b, glm::vec2 margin) {
    return a.low.x - margin.x < b.high.x && b.low.x < a.high.x + margin.x && a.low.y - margin.y < b.high.y &&
           b.low.y < a.high.y + margin.y;
}

struct Fading {
    const engine::Canvas& canvas;
    const std::vector<PixelBox>& faces;
    glm::vec2 lead;
    float seconds;

    void Over(engine::Object& shown) const {
        auto* group = shown.Get<engine::CanvasGroup>();
        if (faces.empty() && (!group || group->alpha >= 1)) return;
        std::optional<PixelBox> box;
        AddDrawn(shown, canvas, box);
        bool covering = false, near = false;
        for (const PixelBox& face : faces) {
            if (!box) break;
            covering = covering || Overlap(*box, face, glm::vec2(0));
            near = near || Overlap(*box, face, lead);
        }
        if (!group) {
            if (!near) return;
            group = &shown.Add<engine::CanvasGroup>();
        }
        float alpha = group->alpha;
        if (covering) {
            // A bubble that shows, or a walker that turns up, right over a face.
            alpha = std::min(alpha, kSeeThroughAlpha);
        } else if (near) {
            alpha = std::max(kSeeThroughAlpha, alpha - (1 - kSeeThroughAlpha) * seconds / kFadeSeconds);
        } else {
            alpha = std::min(1.0f, alpha + (1 - kSeeThroughAlpha) * seconds / kReturnSeconds);
        }
        if (alpha == group->alpha) return;
        group->alpha = alpha;
        // A window slowed for a calm screen shows the fade at the game's own rate.
        shown.world().clock().motionStarted = true;
    }
};

}  // namespace

void FadeOverWalkers(const CustomerMgr& row, const InUsePropUI* bar, float seconds) {
    const auto* canvas = row.object().GetInParent<engine::Canvas>();
    if (!canvas) return;
    std::vector<const CustomerBase*> people;
    for (const auto& child : row.object().children())
        if (const auto* person = child->Get<CustomerBase>(); person && person->object().activeInHierarchy())
            people.push_back(person);
    std::vector<engine::Object*> faded;
    for (const CustomerBase* person : people)
        if (!person->passing() && person->isOrderShowing()) faded.push_back(&person->orderRoot->object());
    if (bar)
        for (engine::Object* button : PropButtons(*bar))
            if (button->activeInHierarchy()) faded.push_back(button);
    std::vector<const CustomerBase*> walkers;
    for (const CustomerBase* person : people)
        if (person->passing() && FaceOf(*person)) walkers.push_back(person);
    std::vector<PixelBox> faces;
    if (!walkers.empty()) {
        // The faces and what may cover them as they will be drawn; the kitchen's pictures wait.
        std::vector<const engine::Object*> shown(faded.begin(), faded.end());
        for (const CustomerBase* walker : walkers) shown.push_back(&walker->walkAnim->object());
        engine::Skeleton::ShowPendingPicturesUnder(shown);
        for (const CustomerBase* walker : walkers) {
            std::optional<PixelBox> box;
            AddDrawn(*FaceOf(*walker), *canvas, box);
            if (box) faces.push_back(*box);
        }
    }
    Fading fading{*canvas, faces, kLead * canvas->scaleFactor(), seconds};
    for (engine::Object* shown : faded) fading.Over(*shown);
}

}  // namespace gameplay
