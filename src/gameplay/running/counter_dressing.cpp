#include "gameplay/running/counter_dressing.h"

#include "gameplay/panel/in_use_prop_ui.h"

#include "framework/assets/external_prefab.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace gameplay {
namespace {

// In the kitchen's units: a plate's width on the counter, and a cooker's.
constexpr float kPlateSize = 80;
constexpr float kCookerWidth = 130;
// As tall as a thing gets where a flat tray or a low source stood.
constexpr float kLeastHeight = 70;
// How far things stay from the screen's sides.
constexpr float kClearOfSide = 16;
// How much of a thing may stand over something shown.
constexpr float kMostCovered = 0.35f;
// How long a place stands bare before things are set in it: a third of a second.
constexpr int kBareFrames = 20;

// A picture that draws something: a see-through one is a touch area.
bool Draws(const engine::Object& object) {
    const auto* graphic = object.Get<engine::Graphic>();
    return graphic && graphic->enabled() && graphic->color.a > 0 && object.rect();
}

// The pictures under `object` that show when its station is there: those
// it shows at rest, leaving out what a part keeps hidden for later (a
// boiling pot, a burnt pancake); with `hiddenToo`, every one, for a part
// whose looks wait for the station to choose one.
void Pictures(const engine::Object& object, bool hiddenToo, bool top,
              std::vector<const engine::Object*>& found) {
    if (!top && !hiddenToo && !object.activeSelf()) return;
    if (Draws(object)) found.push_back(&object);
    for (const auto& child : object.children()) Pictures(*child, hiddenToo, false, found);
}

float Area(const CounterDressing::Room& a) {
    return std::max(0.0f, a.high.x - a.low.x) * std::max(0.0f, a.high.y - a.low.y);
}

float SharedArea(const CounterDressing::Room& a, const CounterDressing::Room& b) {
    return Area({glm::max(a.low, b.low), glm::min(a.high, b.high)});
}

bool Overlap(const CounterDressing::Room& a, const CounterDressing::Room& b) {
    return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
}

// Two rooms that overlap by more than half of the smaller are one.
bool SameRoom(const CounterDressing::Room& a, const CounterDressing::Room& b) {
    glm::vec2 low = glm::max(a.low, b.low), high = glm::min(a.high, b.high);
    if (high.x <= low.x || high.y <= low.y) return false;
    float shared = (high.x - low.x) * (high.y - low.y);
    float smaller =
        std::min((a.high.x - a.low.x) * (a.high.y - a.low.y), (b.high.x - b.low.x) * (b.high.y - b.low.y));
    return shared > smaller / 2;
}

}  // namespace

bool CounterDressing::ShowsAnything(const engine::Object& object) {
    if (!object.activeInHierarchy()) return false;
    if (Draws(object)) return true;
    for (const auto& child : object.children())
        if (ShowsAnything(*child)) return true;
    return false;
}

std::vector<engine::Object*> CounterDressing::ShownDressings() const {
    std::vector<engine::Object*> shown;
    for (const Spot& spot : spots_)
        if (spot.dressing && spot.dressing->activeSelf()) shown.push_back(spot.dressing.get());
    return shown;
}

bool CounterDressing::IsDressing(const engine::Object& object) const {
    return std::any_of(spots_.begin(), spots_.end(),
                       [&object](const Spot& spot) { return spot.dressing.get() == &object; });
}

CounterDressing::Room CounterDressing::RoomOf(const engine::Object& part) const {
    std::vector<const engine::Object*> pictures;
    Pictures(part, false, true, pictures);
    if (pictures.empty()) Pictures(part, true, true, pictures);
    Room room{glm::vec2(1e9f), glm::vec2(-1e9f)};
    auto take = [&](glm::vec3 corner) {
        glm::vec2 at(transform().InverseTransformPoint(corner));
        room.low = glm::min(room.low, at);
        room.high = glm::max(room.high, at);
    };
    for (const engine::Object* picture : pictures)
        for (const glm::vec3& corner : picture->rect()->WorldCorners()) take(corner);
    // A plate that is made only when its station opens stands in its holder,
    // about as large as the holder says, or as a plate is.
    if (pictures.empty() && part.Get<framework::ExternalPrefab>()) {
        glm::vec2 half(kPlateSize / 2);
        if (const auto* rect = part.rect(); rect && rect->size().x > 1 && rect->size().y > 1)
            half = rect->size() / 2.0f;
        for (glm::vec2 corner : {-half, half}) take(part.transform().TransformPoint(glm::vec3(corner, 0)));
    }
    return room;
}

CounterDressing::Room CounterDressing::WholeRoomOf(const engine::Object& place) const {
    Room whole = RoomOf(place);
    if (Draws(place)) return whole;
    for (const auto& part : place.children()) {
        Room room = RoomOf(*part);
        if (room.high.x <= room.low.x || room.high.y <= room.low.y) continue;
        whole.low = glm::min(whole.low, room.low);
        whole.high = glm::max(whole.high, room.high);
    }
    return whole;
}

CounterDressing::Room CounterDressing::BoxOf(const engine::Object& picture) const {
    Room box{glm::vec2(1e9f), glm::vec2(-1e9f)};
    if (const auto* rect = picture.rect()) {
        for (const glm::vec3& corner : rect->WorldCorners()) {
            glm::vec2 at(transform().InverseTransformPoint(corner));
            box.low = glm::min(box.low, at);
            box.high = glm::max(box.high, at);
        }
    }
    return box;
}

std::vector<CounterDressing::Room> CounterDressing::ShownProps() {
    if (!barLooked_) {
        // The panel's bar stands beside the kitchen; it is looked for once.
        barLooked_ = true;
        if (const engine::Object* panel = object().parent())
            bar_ = engine::Ref<InUsePropUI>(panel->GetInChildren<InUsePropUI>(true));
    }
    std::vector<Room> props;
    if (!bar_) return props;
    std::vector<const engine::Object*> buttons{bar_->buKaoHu.get(), bar_->liKeShu.get(),
                                               bar_->doubleCoin.get(), bar_->autoSend.get()};
    if (bar_->danGaoBtn) buttons.push_back(&bar_->danGaoBtn->object());
    for (const engine::Object* button : buttons)
        if (button && button->activeInHierarchy()) props.push_back(BoxOf(*button));
    return props;
}

void CounterDressing::ShownBoxes(const engine::Object& object, std::vector<Room>& found) const {
    if (!object.activeInHierarchy() || object.name() == "counter") return;
    if (Draws(object)) found.push_back(BoxOf(object));
    for (const auto& child : object.children()) ShownBoxes(*child, found);
}

bool CounterDressing::CoveredBySibling(const engine::Object& part) const {
    const engine::Object* station = part.parent();
    if (!station) return false;
    Room room = RoomOf(part);
    for (const auto& other : station->children())
        if (other.get() != &part && ShowsAnything(*other) && SameRoom(room, RoomOf(*other))) return true;
    return false;
}

// A row of things across the room, one for about every cooker's width, each
// as large as its share of the room allows, standing in its lower part as a
// station's cookers stand on the counter.
engine::Object& CounterDressing::Dress(engine::Object& place, const Room& room,
                                       const std::vector<Room>& taken) {
    engine::World& world = object().world();
    engine::Object& dressing = world.CreateObject(place.name() + "_dressing", &object(), true);
    // Drawn where the kitchen draws the place, among the things around it.
    const engine::Object* standing = &place;
    while (standing->parent() && standing->parent() != &object()) standing = standing->parent();
    if (standing->parent() == &object()) dressing.SetSiblingIndex(standing->siblingIndex());
    glm::vec2 size = room.high - room.low;
    const engine::RectTransform* own = object().rect();
    float kitchenWidth = own ? own->size().x : 1e9f;
    float reach = std::max(size.y * 0.85f, kLeastHeight);
    // One thing for about every cooker's width, fewer where the room is tall and they stand large.
    int count = std::clamp(int(std::lround(size.x / std::max(reach * 0.9f, kCookerWidth * 0.7f))), 1, 4);
    float share = size.x / float(count);
    for (int i = 0; i < count; ++i) {
        const auto& sprite = NextThing({share, reach});
        if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0) continue;
        float largestFit = std::min({largest, share * 0.9f / sprite->size.x, reach / sprite->size.y});
        // Nothing else that shows (a lock badge, a neighbour's cooker, the
        // store's own things) is covered by much of a thing: it shrinks until
        // it stands clear, or is left out.
        float scale = 0, x = 0, foot = 0;
        Room box{};
        for (float shrink : {1.0f, 0.8f, 0.65f, 0.5f}) {
            float tried = largestFit * shrink;
            float half = sprite->size.x * tried / 2, side = kitchenWidth / 2 - kClearOfSide - half;
            x = std::clamp(room.low.x + share * (float(i) + 0.5f), -std::max(side, 0.0f),
                           std::max(side, 0.0f));
            foot = room.low.y + std::max(0.0f, size.y * 0.45f - sprite->size.y * tried / 2);
            box = {{x - half, foot}, {x + half, foot + sprite->size.y * tried}};
            if (std::none_of(taken.begin(), taken.end(), [&box](const Room& other) {
                    return SharedArea(box, other) > Area(box) * kMostCovered;
                })) {
                scale = tried;
                break;
            }
        }
        if (scale <= 0) continue;
        engine::Object& thing =
            world.CreateObject(place.name() + "_thing_" + std::to_string(i), &dressing, true);
        engine::RectTransform* rect = thing.rect();
        rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        rect->SetPivot({0.5f, 0});
        rect->SetSizeDelta(sprite->size);
        rect->SetAnchoredPosition({x, foot});
        thing.transform().SetLocalScale(scale);
        auto& image = thing.Add<engine::Image>();
        image.SetSprite(sprite);
        image.raycastTarget = false;  // the things are the counter's, not the player's
    }
    return dressing;
}

const std::shared_ptr<const engine::Sprite>& CounterDressing::NextThing(glm::vec2 room) {
    const size_t n = order_.size();
    auto misfit = [&](size_t turn) {
        const auto& sprite = things[order_[turn % n]];
        if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0) return 1e9f;
        return std::abs(std::log((sprite->size.x / sprite->size.y) / (room.x / room.y)));
    };
    size_t best = nextThing_;
    for (size_t turn = nextThing_ + 1; turn < nextThing_ + 3; ++turn)
        if (misfit(turn) < misfit(best)) best = turn;
    // The one passed over comes next, so that every thing is used in turn.
    std::swap(order_[nextThing_ % n], order_[best % n]);
    return things[order_[nextThing_++ % n]];
}

// Before the stations hide what a level leaves out, the kitchen's parts
// still stand as the store drew it: those it draws hidden (a lock badge,
// steam, a burn ring, a cooker that a grade brings) are dressed only with
// their whole station.
void CounterDressing::OnCreate() {
    if (things.empty()) engine::log::Error("{}: no things to dress the counter with", object().Path());
    for (size_t i = 0; i < things.size(); ++i) order_.push_back(i);
    for (const auto& place : places) {
        if (!place) continue;
        size_t whole = spots_.size();
        Spot& row = spots_.emplace_back();
        row.place = place;
        // A row that is no station of its own (the sources) is dressed piece by piece.
        row.left = place->components().empty();
        for (const auto& part : place->children()) {
            if (!part->activeSelf()) continue;
            Spot& spot = spots_.emplace_back();
            spot.place = engine::Ref<engine::Object>(part.get());
            spot.whole = int(whole);
        }
        if (Room room = WholeRoomOf(*place); room.high.x <= room.low.x)
            engine::log::Error("{}: {} has no pictures to make room for things", object().Path(),
                               place->Path());
    }
}

// A place is looked at every frame: a station that a lesson brings in takes
// its place back at once, and one that the level's flags leave out gets its
// things once it has stood bare for a moment, which a plate being replaced
// or a cooker changing its looks never does.
void CounterDressing::LateUpdate() {
    if (things.empty()) return;
    for (Spot& spot : spots_) {
        bool bare = spot.place && !spot.left && !ShowsAnything(*spot.place);
        spot.bareFrames = bare ? spot.bareFrames + 1 : 0;
    }
    std::vector<Room> taken;  // what else shows, looked at once a place is to be dressed
    bool looked = false;
    for (Spot& spot : spots_) {
        // A part of a station left out goes with the station's own things.
        bool dressed = spot.bareFrames >= kBareFrames &&
                       (spot.whole < 0 || spots_[size_t(spot.whole)].bareFrames < kBareFrames);
        if (dressed && !spot.dressing) {
            Room room = spot.whole < 0 ? WholeRoomOf(*spot.place) : RoomOf(*spot.place);
            if (room.high.x <= room.low.x || room.high.y <= room.low.y ||
                (spot.whole >= 0 && CoveredBySibling(*spot.place))) {
                spot.left = true;  // nothing to make room for, or its lock badge stands there
                continue;
            }
            if (!looked) {
                for (const auto& part : object().children())
                    if (!IsDressing(*part)) ShownBoxes(*part, taken);
                looked = true;
            }
            spot.dressing = engine::Ref<engine::Object>(&Dress(*spot.place, room, taken));
        }
        if (spot.dressing && spot.dressing->activeSelf() != dressed) spot.dressing->SetActive(dressed);
    }
    // The boosters taken into the level stand over the counter's side: a
    // thing under one of them stands aside while it shows.
    bool anyShown = std::any_of(spots_.begin(), spots_.end(), [](const Spot& spot) {
        return spot.dressing && spot.dressing->activeSelf();
    });
    if (!anyShown) return;
    std::vector<Room> props = ShownProps();
    for (const Spot& spot : spots_) {
        if (!spot.dressing || !spot.dressing->activeSelf()) continue;
        for (const auto& thing : spot.dressing->children()) {
            Room box = BoxOf(*thing);
            bool clear = std::none_of(props.begin(), props.end(),
                                      [&box](const Room& prop) { return Overlap(box, prop); });
            if (thing->activeSelf() != clear) thing->SetActive(clear);
        }
    }
}

DEFINE_COMPONENT(CounterDressing);

}  // namespace gameplay
