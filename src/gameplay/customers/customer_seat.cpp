/*
 * Turns customer kinds and visitor numbers into template names, and works out the x at which a
 * walker enters or leaves. That x comes in two steps: a side is picked first, as minus or plus
 * 1000, and OffScreen then pushes it outward where the screen reaches further. The sign alone
 * tells OffScreen which side is meant.
 */
#include "gameplay/customers/customer_seat.h"

#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <array>

namespace gameplay {

namespace {

constexpr float kOffScreenX = 1000;

// Indexed by the number of the NpcType, so the order here must follow that enum. Slot 0 only keeps
// the numbers aligned and is never handed out.
constexpr std::array<const char*, 22> kVisitorNames = {
    "",           "dog",    "girl",      "boss",       "it",         "woman",   "boy",      "cat",
    "little_boy", "rapper", "grandpa",   "cartoonist", "aunty",      "college", "little_c", "rock_girl",
    "twins",      "fisher", "astronaut", "driver",     "naturalist", "reporter"};

}  // namespace

std::string CustomerTemplateName(NormalCustomerType type) {
    switch (type) {
        case NormalCustomerType::Boy: return "boy";
        case NormalCustomerType::Lao_Nai_Nai: return "lao_nai_nai";
        case NormalCustomerType::Lao_Ye_Ye: return "lao_ye_ye";
        case NormalCustomerType::Woman: return "woman";
        case NormalCustomerType::Man: return "man";
        case NormalCustomerType::Little_Girl: return "little_girl";
        case NormalCustomerType::Winter_Boy: return "winter_boy";
        case NormalCustomerType::More_Anim_Girl_Cut: return "more_anim_girl_cut";
        case NormalCustomerType::More_Anim_Grandma: return "more_anim_grandma";
        case NormalCustomerType::More_Anim_Magician: return "more_anim_magician";
        case NormalCustomerType::More_Anim_Panda_Boy: return "more_anim_panda_boy";
        case NormalCustomerType::Cai_Shen: return "cai_shen";
        // Girl has no case of its own and lands here together with None.
        default: return "girl";
    }
}

VisitorTemplate StoryVisitorTemplate(gamecore::NpcType type) {
    int n = int(type);
    // Checked while still a signed int: a negative number cast to size_t would become a huge
    // index.
    if (n < 1 || n >= int(kVisitorNames.size())) return {};
    std::string name = kVisitorNames[size_t(n)];
    return {"prefab/game/npc/" + name, "npc_" + name};
}

float CustomerSeat::GetEntryOrExitPosX(engine::Random& random) {
    return random.Range(0, 100) % 2 == 1 ? -kOffScreenX : kOffScreenX;
}

float CustomerSeat::GetEntryOrExitPosXForNpc(engine::Random& random, gamecore::NpcType type, bool isEntry) {
    if (type == gamecore::NpcType::Naturalist) return isEntry ? kOffScreenX : -kOffScreenX;
    return GetEntryOrExitPosX(random);
}

// Needs the walker to be parented already, because the result is in its parent's coordinates.
// Without a parent or a root canvas rectangle the side's x comes back unchanged.
float CustomerSeat::OffScreen(float sideX, const engine::Object& walker) {
    const engine::Transform* row = walker.transform().parent();
    const auto* canvas = walker.GetInParent<engine::Canvas>(true);
    const engine::RectTransform* screen = canvas ? canvas->rootCanvas().object().rect() : nullptr;
    if (!row || !screen) return sideX;
    // Start values beyond any real corner, so the first corner replaces both.
    float left = 1e9f, right = -1e9f;
    for (const glm::vec3& corner : screen->WorldCorners()) {
        float x = row->InverseTransformPoint(corner).x;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    float width = walker.rect() ? walker.rect()->rect().z : 0;
    // Only ever moves outward. With the right edge at 1200 and a walker 200 wide, 1000 becomes
    // 1400; with the edge at 700 the sum is 900 and 1000 stays.
    return sideX < 0 ? std::min(sideX, left - width) : std::max(sideX, right + width);
}

}  // namespace gameplay
