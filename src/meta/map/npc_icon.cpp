#include "meta/map/npc_icon.h"

#include "playerdata/data/user_defaults.h"

#include "engine/scene/enum_names.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

#include <fmt/format.h>

namespace meta::map {

namespace {
// A visitor still to come: the head faded and greyed, still recognisable
// on a locked tile rather than a dark blot.
constexpr engine::Color kLockedTint{0.80f, 0.76f, 0.72f, 0.55f};
}  // namespace

bool NpcIcon::IsUnlocked(gamecore::NpcType type) {
    return playerdata::UserDefaults::GetBool(
        fmt::format("{}_{}", playerdata::UserDefaults::Is_Npc_Unlock, engine::EnumName(type)));
}

void NpcIcon::Init(gamecore::NpcType type) {
    int number = static_cast<int>(type);
    if (number < 2 || number > static_cast<int>(icons.size())) {
        number = 1;
        type = gamecore::NpcType::Dog;
    }
    auto* image = object().Get<engine::Image>();
    if (!image || icons.empty()) return;
    image->SetSprite(icons[static_cast<size_t>(number - 1)]);
    image->SetColor(IsUnlocked(type) ? engine::Color::White() : kLockedTint);
}

DEFINE_COMPONENT(NpcIcon);

}  // namespace meta::map
