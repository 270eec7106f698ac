#include "gameplay/kit/station_pictures.h"

#include "gameplay/kit/tap_item.h"

#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

#include <string_view>

namespace kit {
namespace {

// The kitchen's parts that are never a station.
constexpr const char* kNotStations[] = {"counter", "sources"};

// The badge over a place that a later grade opens, which takes no tap.
constexpr std::string_view kLockBadge = "kit/slot_lock";

// A picture or a see-through touch area, but a lock badge.
bool Shows(const engine::Object& object) {
    const auto* graphic = object.Get<engine::Graphic>();
    if (!graphic || !graphic->enabled() || !object.rect()) return false;
    const auto* image = object.Get<engine::Image>();
    return !image || !image->sprite || image->sprite->name != kLockBadge;
}

void ShownPictures(const engine::Object& object, const std::function<void(const engine::Object&)>& each) {
    if (!object.activeInHierarchy()) return;
    if (Shows(object)) each(object);
    for (const auto& child : object.children()) ShownPictures(*child, each);
}

}  // namespace

void ForEachStationPicture(const engine::Object& kitchen,
                           const std::function<void(const engine::Object&)>& each) {
    for (const auto& part : kitchen.children()) {
        bool station = part->GetInChildren<TapItem>(true) != nullptr;
        for (const char* name : kNotStations) station = station && part->name() != name;
        if (station) ShownPictures(*part, each);
    }
}

}  // namespace kit
