#pragma once
// The places at the counter and the kinds of people who sit there.

#include "gamecore/level/level_enums.h"

#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"

#include <string>

namespace engine {
class Object;
class Random;
class Transform;
}  // namespace engine

namespace gameplay {

NAMED_ENUM(NormalCustomerType, int, None = 0, Girl = 1, Boy = 2, Lao_Nai_Nai = 3, Lao_Ye_Ye = 4, Woman = 5,
           Man = 6, Little_Girl = 7, Winter_Boy = 8, More_Anim_Girl_Cut = 9, More_Anim_Grandma = 10,
           More_Anim_Magician = 11, More_Anim_Panda_Boy = 12, Cai_Shen = 13)

// The bundle of every customer's template, and the template of a kind ("girl" for any unknown kind).
inline constexpr const char* kCustomerBundle = "prefab/game/util";
std::string CustomerTemplateName(NormalCustomerType type);

// A story visitor's template: bundle "prefab/game/npc/<name>", asset "npc_<name>"; empty outside 1..21.
struct VisitorTemplate {
    std::string bundle;
    std::string asset;
};
VisitorTemplate StoryVisitorTemplate(gamecore::NpcType type);

struct CustomerSeat {
    int index = 0;
    float targetPosX = 0;  // where a customer stands, on the counter's row
    STRUCT_FIELDS(CustomerSeat, index, targetPosX)

    // Where a walker enters or leaves: left or right off screen, at random.
    static float GetEntryOrExitPosX(engine::Random& random);
    // The naturalist always comes from the right and leaves to the left.
    static float GetEntryOrExitPosXForNpc(engine::Random& random, gamecore::NpcType type, bool isEntry);
    // That side's x for `walker`, already on its row: the row's reach of 1000
    // clears a screen as wide as the design's, but a wider one shows its ends,
    // so there the walker starts and stops its own width past the edge.
    static float OffScreen(float sideX, const engine::Object& walker);
};

// What the manager needs of a story visitor's component once its template is made.
class StoryVisitorSeating {
public:
    virtual ~StoryVisitorSeating() = default;
    virtual void InitWithSeat(const CustomerSeat& seat, engine::Transform& parent) = 0;
    virtual void StartEntryStandbyAnim() = 0;
};

}  // namespace gameplay
