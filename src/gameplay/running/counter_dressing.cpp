#include "gameplay/running/counter_dressing.h"

#include "gameplay/guide/guide.h"
#include "gameplay/kit/batch_station.h"
#include "gameplay/kit/graded_plates.h"
#include "gameplay/kit/station.h"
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
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gameplay {
namespace {

// In the kitchen's units: a plate's width on the counter.
constexpr float kPlateSize = 80;
// A counter with more places than things shows one again only this far to the side of itself.
constexpr float kRepeatApart = 420;
// How far the shape of the store's own thing may be from the room's, as
// the log of the ratio of their sides' ratios: half as wide again.
constexpr float kOwnMisfit = 0.45f;
// Of the things that fit a place, none drawn less than this share of the largest one's area is chosen.
constexpr float kLeastShareOfLargest = 0.5f;
// How far things keep out of a lesson's spotlight.
constexpr float kClearOfSpotlight = 12;
// The lock badge as the stores' own plate places show theirs: a small mat,
// dimmed, that reads as a place still to buy rather than a hole in the counter.
constexpr float kLockScale = 0.5f;
constexpr float kLockAlpha = 160.0f / 255.0f;
// How much wider than a narrow place a thing may stand.
constexpr float kPastNarrow = 1.3f;
// How far, as a share of its width, a thing moves aside from a booster button.
constexpr float kMostAside = 0.3f;
// How much of a thing may stand over something shown, and how much of that it may hide.
constexpr float kMostCovered = 0.35f;
constexpr float kMostHidden = 0.25f;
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

bool Reaches(const CounterDressing::Room& box, glm::vec2 centre, float radius) {
    glm::vec2 nearest = glm::clamp(centre, box.low, box.high);
    return glm::length(nearest - centre) < radius;
}

bool Usable(const std::shared_ptr<const engine::Sprite>& sprite) {
    return sprite && sprite->size.x > 0 && sprite->size.y > 0;
}

// The words of a picture's name that say what it shows: those of its last
// part, split at underscores, without numbers (a grade) or a plural s.
std::vector<std::string> NameWords(const std::string& name) {
    std::vector<std::string> words;
    std::string_view last(name);
    last.remove_prefix(std::min(last.size(), last.rfind('/') + 1));
    for (size_t at = 0; at <= last.size();) {
        size_t end = std::min(last.find('_', at), last.size());
        std::string word(last.substr(at, end - at));
        if (word.size() > 2 && word.back() == 's') word.pop_back();
        if (!word.empty() &&
            !std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c); }))
            words.push_back(word);
        at = end + 1;
    }
    return words;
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
    for (const auto& end : ends_)
        if (end) shown.push_back(end.get());
    return shown;
}

bool CounterDressing::IsDressing(const engine::Object& object) const {
    return std::any_of(spots_.begin(), spots_.end(),
                       [&object](const Spot& spot) { return spot.dressing.get() == &object; }) ||
           std::any_of(ends_.begin(), ends_.end(),
                       [&object](const auto& end) { return end.get() == &object; });
}

bool CounterDressing::IsLockBadge(const engine::Object& object) const {
    return std::any_of(spots_.begin(), spots_.end(),
                       [&object](const Spot& spot) { return spot.locked && spot.dressing.get() == &object; });
}

bool CounterDressing::ShowsLike(const engine::Sprite& thing, const engine::Sprite& other) const {
    if (&thing == &other) return true;
    if (std::none_of(kit.begin(), kit.end(), [&thing](const auto& s) { return s.get() == &thing; }))
        return false;
    // The kit's pictures are named for what they show, after the word that
    // marks them as the counter's ("dress_kettle").
    std::vector<std::string> named = NameWords(thing.name), words = NameWords(other.name);
    if (!named.empty()) named.erase(named.begin());
    return std::any_of(named.begin(), named.end(), [&words](const std::string& word) {
        return std::find(words.begin(), words.end(), word) != words.end();
    });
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
    // about as large as the holder says, or as a plate is; so do those of a
    // row of holders.
    auto holder = [&](const engine::Object& at) {
        glm::vec2 half(kPlateSize / 2);
        if (const auto* rect = at.rect(); rect && rect->size().x > 1 && rect->size().y > 1)
            half = rect->size() / 2.0f;
        for (glm::vec2 corner : {-half, half}) take(at.transform().TransformPoint(glm::vec3(corner, 0)));
    };
    if (pictures.empty() && part.Get<framework::ExternalPrefab>()) holder(part);
    if (pictures.empty() && !part.Get<framework::ExternalPrefab>())
        for (const auto& child : part.children())
            if (child->Get<framework::ExternalPrefab>()) holder(*child);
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
        if (button && button->activeInHierarchy()) {
            // The button with what it draws round itself (a count, a glow).
            Room box = BoxOf(*button);
            std::vector<Room> drawn;
            ShownBoxes(*button, drawn);
            for (const Room& part : drawn) box = {glm::min(box.low, part.low), glm::max(box.high, part.high)};
            props.push_back(box);
        }
    return props;
}

void CounterDressing::ShownBoxes(const engine::Object& object, std::vector<Room>& found) const {
    if (!object.activeInHierarchy() || object.name() == "counter") return;
    if (Draws(object)) found.push_back(BoxOf(object));
    for (const auto& child : object.children()) ShownBoxes(*child, found);
}

void CounterDressing::ShownMats(const engine::Object& object, std::vector<Room>& found) const {
    if (!object.activeInHierarchy()) return;
    if (const auto* image = object.Get<engine::Image>();
        image && lockBadge && image->sprite == lockBadge && Draws(object))
        found.push_back(BoxOf(object));
    for (const auto& child : object.children()) ShownMats(*child, found);
}

bool CounterDressing::CoveredBySibling(const engine::Object& part) const {
    const engine::Object* station = part.parent();
    if (!station) return false;
    Room room = RoomOf(part);
    for (const auto& other : station->children())
        if (other.get() != &part && ShowsAnything(*other) && SameRoom(room, RoomOf(*other))) return true;
    return false;
}

bool CounterDressing::ShutByGrade(const engine::Object& part) {
    const engine::Object* station = part.parent();
    if (const auto* batch = station ? station->Get<kit::BatchStation>() : nullptr) {
        const auto& places = batch->itemRoots;
        auto at =
            std::find_if(places.begin(), places.end(),
                         [&part](const engine::Ref<engine::Object>& place) { return place.get() == &part; });
        if (!batch->isOpen() || at == places.end()) return false;
        kit::BatchPlan plan = batch->Describe();
        std::vector<size_t> open = kit::ShownSlots(plan.order, int(plan.places.Now()), places.size());
        return std::find(open.begin(), open.end(), size_t(at - places.begin())) == open.end();
    }
    // The plate holders an item's grade opens, as a kit station's plan or a
    // store's own station names them.
    const kit::PlateHolders* holders = nullptr;
    if (const auto* kitStation = station ? station->Get<kit::Station>() : nullptr) {
        kit::StationPlan plan = kitStation->Describe();
        if (kitStation->isOpen() && plan.platesItem.value != 0) holders = plan.plates;
    } else if (const auto* graded = station ? station->Get<kit::GradedPlates>() : nullptr) {
        holders = graded->PlatesByGrade();
    }
    if (!holders) return false;
    for (const auto& holder : *holders) {
        if (!holder) continue;
        for (const engine::Object* at = &holder->object(); at && at != station; at = at->parent())
            if (at == &part) return !holder->object().activeInHierarchy();
    }
    return false;
}

CounterDressing::Room CounterDressing::ShutRoomOf(const engine::Object& part) const {
    if (Room room = RoomOf(part); room.high.x > room.low.x && room.high.y > room.low.y) return room;
    // A batch machine's place is an empty point that its portion fills: the
    // badge stands on the board or saucer that comes with the place, the
    // nearest hidden picture of the station a little under it, else on the point.
    glm::vec2 at(transform().InverseTransformPoint(part.transform().position()));
    glm::vec2 standing = at;
    float nearest = kPlateSize / 2;
    if (const engine::Object* station = part.parent())
        for (const auto& other : station->children()) {
            if (other.get() == &part || !Draws(*other)) continue;
            Room box = BoxOf(*other);
            if (other->activeSelf() && Area(box) > 1) continue;  // it shows already
            glm::vec2 middle = (box.low + box.high) / 2.0f;
            float below = at.y - middle.y;
            if (std::abs(middle.x - at.x) < kPlateSize / 4 && below >= 0 && below < nearest)
                nearest = below, standing = middle;
        }
    return {standing - kPlateSize / 2, standing + kPlateSize / 2};
}

engine::Object& CounterDressing::DressingFor(engine::Object& place, const std::string& suffix) {
    engine::Object& dressing = object().world().CreateObject(place.name() + suffix, &object(), true);
    // Drawn where the kitchen draws the place, among the things around it.
    const engine::Object* standing = &place;
    while (standing->parent() && standing->parent() != &object()) standing = standing->parent();
    if (standing->parent() == &object()) dressing.SetSiblingIndex(standing->siblingIndex());
    return dressing;
}

engine::Object& CounterDressing::Lock(engine::Object& place, const Room& room) {
    engine::Object& dressing = DressingFor(place, "_lock");
    glm::vec2 size = room.high - room.low, middle = (room.low + room.high) / 2.0f;
    engine::Object& badge = object().world().CreateObject(place.name() + "_badge", &dressing, true);
    engine::RectTransform* rect = badge.rect();
    rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rect->SetSizeDelta(lockBadge->size);
    rect->SetAnchoredPosition(middle);
    badge.transform().SetLocalScale(std::min(
        {kLockScale, size.x * 0.85f / lockBadge->size.x, std::max(size.y, kPlateSize) / lockBadge->size.y}));
    auto& image = badge.Add<engine::Image>();
    image.SetSprite(lockBadge);
    image.color.a = kLockAlpha;
    image.raycastTarget = false;
    return dressing;
}

bool CounterDressing::TakesTwo(glm::vec2 room) {
    // A room as tall as it is wide takes one large thing.
    return room.x >= kTwoThingsWidth && room.x > room.y * 1.2f;
}

// One thing where the place is narrow, two where it is as wide as a few
// cookers, each as large as its share of the room allows, standing in its
// lower part as a station's cookers stand on the counter.
bool CounterDressing::Dress(engine::Object& dressing, const engine::Object& place, const Room& room,
                            std::vector<Room>& taken, const std::vector<Room>& mats, bool one, bool pair) {
    const size_t before = set_.size();
    glm::vec2 size = room.high - room.low;
    const engine::RectTransform* ownRect = object().rect();
    float kitchenWidth = ownRect ? ownRect->size().x : 1e9f;
    float reach = std::max(size.y * 0.85f, kLeastHeight);
    int count = !one && TakesTwo(size) ? 2 : 1;
    float share = size.x / float(count);
    // Without things to spare, it takes one thing of that size where the
    // cookers its grade shows stand, or in its middle.
    float first = 0;
    if (count == 2 && !pair) {
        count = 1;
        float middle = (room.low.x + room.high.x) / 2;
        if (const auto* station = place.Get<kit::Station>()) {
            const kit::StationPlan plan = station->Describe();
            const auto& slots = station->AllSlots();
            Room cookers{glm::vec2(1e9f), glm::vec2(-1e9f)};
            for (size_t slot : kit::ShownSlots(plan.order, kit::SlotCount(plan.slotsItem), slots.size())) {
                if (!slots[slot]) continue;
                Room box = RoomOf(*slots[slot]);
                cookers = {glm::min(cookers.low, box.low), glm::max(cookers.high, box.high)};
            }
            if (cookers.high.x > cookers.low.x) middle = (cookers.low.x + cookers.high.x) / 2;
        }
        first = std::clamp((middle - room.low.x) / share - 0.5f, 0.0f, 1.0f);
    }
    // A thing may stand a little past a narrow place (a source, a plate), as
    // a thing set down by hand does, so that it reads at a glance.
    float widest = share * (share < kPlateSize * 1.5f ? kPastNarrow : 0.9f);
    for (int i = 0; i < count; ++i) {
        // Nothing else that shows (a lock badge, a neighbour's cooker, the
        // store's own things) is covered by much of a thing: it shrinks a
        // little until it stands clear, or is left out, for a thing too
        // small to read is worse than none.
        auto fit = [&](const engine::Sprite& sprite) -> std::optional<Placing> {
            float largestFit = std::min({largest, widest / sprite.size.x, reach / sprite.size.y});
            for (float shrink : {1.0f, 0.85f, 0.7f, 0.55f}) {
                float tried = largestFit * shrink;
                float half = sprite.size.x * tried / 2, side = kitchenWidth / 2 - kClearOfSide - half;
                // Set by hand, a thing stands a little off its share's middle
                // where that is taken; one in the room of quiet neighbours keeps
                // nearer the middle, away from the things beyond them.
                for (float off : {0.0f, -0.25f, 0.25f}) {
                    if (one) off *= 0.5f;
                    float middle = room.low.x + share * (first + float(i) + 0.5f + off);
                    float x = std::clamp(middle, -std::max(side, 0.0f), std::max(side, 0.0f));
                    float foot = room.low.y + std::max(0.0f, size.y * 0.45f - sprite.size.y * tried / 2);
                    Room box{{x - half, foot}, {x + half, foot + sprite.size.y * tried}};
                    auto onMat = [&box](const Room& mat) { return Overlap(box, mat); };
                    if (std::none_of(taken.begin(), taken.end(),
                                     [&box](const Room& other) {
                                         float shared = SharedArea(box, other);
                                         return shared > Area(box) * kMostCovered ||
                                                shared > Area(other) * kMostHidden;
                                     }) &&
                        std::none_of(mats.begin(), mats.end(), onMat))
                        return Placing{tried, x, foot};
                }
            }
            return std::nullopt;
        };
        auto [sprite, placing] = NextThing({share, reach}, fit);
        if (!sprite) continue;
        set_.push_back({sprite.get(), placing.x});
        float half = sprite->size.x * placing.scale / 2;
        taken.push_back({{placing.x - half, placing.foot},
                         {placing.x + half, placing.foot + sprite->size.y * placing.scale}});
        SetThing(dressing, place.name() + "_thing_" + std::to_string(i), sprite, placing);
    }
    return set_.size() > before;
}

void CounterDressing::SetThing(engine::Object& dressing, const std::string& name,
                               const std::shared_ptr<const engine::Sprite>& sprite, const Placing& at) {
    engine::Object& thing = object().world().CreateObject(name, &dressing, true);
    engine::RectTransform* rect = thing.rect();
    rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta(sprite->size);
    rect->SetAnchoredPosition({at.x, at.foot});
    thing.transform().SetLocalScale(at.scale);
    auto& image = thing.Add<engine::Image>();
    image.SetSprite(sprite);
    image.raycastTarget = false;  // the things are the counter's, not the player's
}

size_t CounterDressing::UnshownThings() const {
    // Things that look alike (the kit's bowls, the stall's rice bowl) count once.
    std::vector<const engine::Sprite*> unshown;
    auto alike = [this](const engine::Sprite& a, const engine::Sprite& b) {
        return ShowsLike(a, b) || ShowsLike(b, a);
    };
    for (const auto* things : {&own, &kit})
        for (const auto& thing : *things)
            if (Usable(thing) &&
                std::none_of(set_.begin(), set_.end(),
                             [&](const Set& set) { return alike(*thing, *set.sprite); }) &&
                std::none_of(unshown.begin(), unshown.end(),
                             [&](const auto* other) { return alike(*thing, *other); }))
                unshown.push_back(thing.get());
    return unshown.size();
}

bool CounterDressing::ShownNear(const engine::Sprite& sprite, const Placing& at, float apart) const {
    return std::any_of(set_.begin(), set_.end(), [&](const Set& set) {
        return std::abs(set.x - at.x) < apart &&
               (ShowsLike(sprite, *set.sprite) || ShowsLike(*set.sprite, sprite));
    });
}

std::pair<std::shared_ptr<const engine::Sprite>, CounterDressing::Placing> CounterDressing::NextThing(
    glm::vec2 room, const std::function<std::optional<Placing>(const engine::Sprite&)>& fit) {
    auto misfitOf = [&room](const engine::Sprite& sprite) {
        return std::abs(std::log((sprite.size.x / sprite.size.y) / (room.x / room.y)));
    };
    // What the counter shows anywhere is not set again; only where it has
    // more places than there are things may one come back, far to the side
    // of itself: a thing on the row behind or before its like reads as a copy.
    const size_t n = order_.size();
    std::vector<std::pair<size_t, Placing>> free;  // the next turns whose things fit there
    for (float apart : {1e9f, kRepeatApart}) {
        // The store's own, where its shape does not leave most of the room bare.
        for (const auto& sprite : own) {
            if (!Usable(sprite) || misfitOf(*sprite) > kOwnMisfit) continue;
            // The store's own things stand once each among the things, but where places outnumber them.
            bool set = std::any_of(spots_.begin(), spots_.end(), [&sprite](const Spot& spot) {
                return spot.dressing && !spot.locked &&
                       std::any_of(spot.dressing->children().begin(), spot.dressing->children().end(),
                                   [&sprite](const auto& thing) {
                                       const auto* image = thing->template Get<engine::Image>();
                                       return image && image->sprite == sprite;
                                   });
            });
            if (set && apart > kRepeatApart) continue;
            if (auto placing = fit(*sprite); placing && !ShownNear(*sprite, *placing, apart))
                return {sprite, *placing};
        }
        for (size_t turn = nextThing_; turn < nextThing_ + n && free.size() < 3; ++turn) {
            const auto& sprite = kit[order_[turn % n]];
            if (!Usable(sprite)) continue;
            if (auto placing = fit(*sprite); placing && !ShownNear(*sprite, *placing, apart))
                free.emplace_back(turn, *placing);
        }
        if (!free.empty()) break;
    }
    if (free.empty()) return {nullptr, {}};
    auto misfit = [&](size_t turn) { return misfitOf(*kit[order_[turn % n]]); };
    // One much smaller than another as it stands there leaves its place looking bare.
    auto area = [&](const std::pair<size_t, Placing>& at) {
        glm::vec2 size = kit[order_[at.first % n]]->size * at.second.scale;
        return size.x * size.y;
    };
    float largestArea = 0;
    for (const auto& at : free) largestArea = std::max(largestArea, area(at));
    std::erase_if(free, [&](const auto& at) { return area(at) < largestArea * kLeastShareOfLargest; });
    auto best = *std::min_element(free.begin(), free.end(), [&](const auto& a, const auto& b) {
        return misfit(a.first) < misfit(b.first);
    });
    // The one passed over comes next, so that every thing is used in turn.
    std::swap(order_[nextThing_ % n], order_[best.first % n]);
    return {kit[order_[nextThing_++ % n]], best.second};
}

void CounterDressing::FindSetPictures(const engine::Object& object) {
    if (object.name() == "counter" || !object.activeInHierarchy()) return;
    if (const auto* image = object.Get<engine::Image>(); image && image->sprite && Draws(object)) {
        const engine::Sprite& shown = *image->sprite;
        auto like = [&](const std::shared_ptr<const engine::Sprite>& thing) {
            return thing && (ShowsLike(*thing, shown) || ShowsLike(shown, *thing));
        };
        if (std::any_of(own.begin(), own.end(), like) || std::any_of(kit.begin(), kit.end(), like)) {
            Room box = BoxOf(object);
            set_.push_back({&shown, (box.low.x + box.high.x) / 2});
        }
    }
    for (const auto& child : object.children()) FindSetPictures(*child);
}

bool CounterDressing::LessonOnShow(std::vector<Circle>& lit, std::vector<Room>& kept) {
    if (guides_.empty()) {
        // The lesson layer is made beside the level, maybe after the kitchen.
        if (guideLook_-- > 0) return false;
        guideLook_ = kBareFrames;
        const engine::Object* top = &object();
        while (top->parent()) top = top->parent();
        for (Guide* found : top->GetAllInChildren<Guide>(true)) guides_.emplace_back(found);
    }
    auto showing = std::find_if(guides_.begin(), guides_.end(), [](const engine::Ref<Guide>& guide) {
        return guide && guide->object().activeInHierarchy() && guide->guideData();
    });
    if (showing == guides_.end()) return false;
    const Guide& guide = **showing;
    const engine::Object& dark = guide.bgImage ? guide.bgImage->object() : guide.object();
    auto here = [&](glm::vec2 at) {
        return glm::vec2(
            transform().InverseTransformPoint(dark.transform().TransformPoint(glm::vec3(at, 0))));
    };
    auto add = [&](glm::vec2 centre, float radius) {
        glm::vec2 middle = here(centre);
        lit.push_back(
            {middle, glm::length(here(centre + glm::vec2(radius, 0)) - middle) + kClearOfSpotlight});
    };
    add(guide.center(), guide.radius());
    if (guide.secondRadius() > 0) add(guide.secondCenter(), guide.secondRadius());
    if (const engine::Object* pointed = guide.guideData()->target.get(); pointed && pointed->rect())
        kept.push_back(BoxOf(*pointed));
    // A thing half under the tip board reads as clutter beside what it says.
    if (guide.tipsBoard && guide.tipsBoard->object().activeInHierarchy())
        kept.push_back(BoxOf(guide.tipsBoard->object()));
    return true;
}

// Sources that stand bare together along a line of the counter, those of
// every row on it (a board under its source is one column with it), are
// dressed a column every other one from the left: a quiet column between
// two dressed ones gives each half its room, one at the run's end gives its
// neighbour all of it. A column alone between shown ones is dressed alone.
void CounterDressing::QuietenRows() {
    auto due = [](const Spot& spot) {
        return spot.place && spot.bareFrames >= kBareFrames && !spot.dressing && !spot.quiet && !spot.left;
    };
    auto sourceRow = [this](const Spot& spot) {
        return spot.whole >= 0 && spots_[size_t(spot.whole)].place &&
               spots_[size_t(spot.whole)].place->components().empty();
    };
    // Looked at only in the frame its sources are to be dressed.
    if (std::none_of(spots_.begin(), spots_.end(),
                     [&](const Spot& spot) { return sourceRow(spot) && due(spot); }))
        return;
    struct Member {
        size_t spot;
        Room room;
        bool due;
    };
    std::vector<Member> members;
    for (size_t i = 0; i < spots_.size(); ++i) {
        const Spot& spot = spots_[i];
        if (!sourceRow(spot) || !spot.place) continue;
        // One drawn hidden that waits for its station (a board under its
        // source) stands in no run, nor apart; one that holds things already
        // stands apart, so that a source bared after it is not dressed beside it.
        bool holding = spot.holds && spot.dressing && spot.dressing->activeSelf();
        if (!due(spot) && !ShowsAnything(*spot.place) && !holding) continue;
        Room room = RoomOf(*spot.place);
        if (room.high.x <= room.low.x || room.high.y <= room.low.y) continue;
        members.push_back({i, room, due(spot) && !CoveredBySibling(*spot.place)});
    }
    auto middle = [](const Room& room) { return (room.low.x + room.high.x) / 2; };
    std::sort(members.begin(), members.end(),
              [](const Member& a, const Member& b) { return a.room.low.y < b.room.low.y; });
    for (size_t first = 0; first < members.size();) {
        size_t end = first + 1;
        while (end < members.size() && members[end].room.low.y - members[first].room.low.y < kRowSpan) ++end;
        std::sort(members.begin() + long(first), members.begin() + long(end),
                  [&](const Member& a, const Member& b) { return middle(a.room) < middle(b.room); });
        // The line's columns, left to right: the bare sources that stand over
        // one another make one, and each that shows (or is left) stands apart.
        struct Column {
            std::vector<size_t> members;
            Room room;
            bool due, holds;
        };
        std::vector<Column> columns;
        for (size_t m = first; m < end; ++m) {
            const Member& member = members[m];
            if (columns.empty() || !member.due || !columns.back().due ||
                middle(member.room) >= columns.back().room.high.x)
                columns.push_back({{}, member.room, member.due, false});
            Column& column = columns.back();
            column.members.push_back(m);
            const Spot& spot = spots_[member.spot];
            column.holds = column.holds || (spot.holds && spot.dressing && spot.dressing->activeSelf());
            column.room = {glm::min(column.room.low, member.room.low),
                           glm::max(column.room.high, member.room.high)};
        }
        // Sources side by side: one as far from the last as it is wide stands apart.
        auto beside = [](const Column& a, const Column& b) {
            float narrower = std::min(a.room.high.x - a.room.low.x, b.room.high.x - b.room.low.x);
            return b.room.low.x - a.room.high.x < narrower;
        };
        for (size_t at = 0; at < columns.size();) {
            if (!columns[at].due) {
                ++at;
                continue;
            }
            size_t last = at;
            while (last + 1 < columns.size() && columns[last + 1].due &&
                   beside(columns[last], columns[last + 1]))
                ++last;
            for (size_t k = at; k <= last; ++k)
                for (size_t m : columns[k].members) spots_[members[m].spot].quiet = true;
            // Beside a column that holds things already, the run begins and ends quiet.
            const bool heldBefore = at > 0 && columns[at - 1].holds && beside(columns[at - 1], columns[at]);
            const bool heldAfter = last + 1 < columns.size() && columns[last + 1].holds &&
                                   beside(columns[last], columns[last + 1]);
            for (size_t k = at + (heldBefore ? 1 : 0); k <= last; k += 2) {
                if (k == last && heldAfter) break;
                // The column's widest source holds the thing.
                const Column& column = columns[k];
                size_t holder =
                    *std::max_element(column.members.begin(), column.members.end(), [&](size_t a, size_t b) {
                        return members[a].room.high.x - members[a].room.low.x <
                               members[b].room.high.x - members[b].room.low.x;
                    });
                Spot& dressed = spots_[members[holder].spot];
                dressed.quiet = false;
                Room room = column.room;
                auto lend = [&](const Column& quiet, bool whole) {
                    float half = middle(quiet.room);
                    room.low =
                        glm::min(room.low, glm::vec2(whole ? quiet.room.low.x : half, quiet.room.low.y));
                    room.high =
                        glm::max(room.high, glm::vec2(whole ? quiet.room.high.x : half, quiet.room.high.y));
                    for (size_t m : quiet.members) dressed.lent.push_back(members[m].spot);
                };
                for (size_t m : column.members)
                    if (m != holder) dressed.lent.push_back(members[m].spot);
                if (k > at) lend(columns[k - 1], false);
                if (k + 1 <= last) lend(columns[k + 1], k + 1 == last && !heldAfter);
                if (!dressed.lent.empty()) dressed.room = room;
            }
            at = last + 1;
        }
        first = end;
    }
}

// Before the stations hide what a level leaves out, the kitchen's parts
// still stand as the store drew it: those it draws hidden (a lock badge,
// steam, a burn ring, a cooker that a grade brings) are dressed only with
// their whole station.
void CounterDressing::OnCreate() {
    if (own.empty() && kit.empty())
        engine::log::Error("{}: no things to dress the counter with", object().Path());
    if (!Usable(lockBadge))
        engine::log::Error("{}: no lock badge for the shut plate places", object().Path());
    for (size_t i = 0; i < kit.size(); ++i) order_.push_back(i);
    for (const auto& place : places) {
        if (!place) continue;
        size_t whole = spots_.size();
        Spot& row = spots_.emplace_back();
        row.place = place;
        // A row that is no station of its own (the sources) is dressed piece by piece.
        row.left = place->components().empty();
        for (const auto& part : place->children()) {
            Spot& spot = spots_.emplace_back();
            // Drawn hidden, it may be a plate place that a later grade opens; else it waits for its station.
            spot.hiddenFirst = !part->activeSelf();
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
    if (own.empty() && kit.empty()) return;
    for (Spot& spot : spots_) {
        // A badge stays only while the grade leaves its place shut.
        bool bare = spot.place && !spot.left && !ShowsAnything(*spot.place) &&
                    ((!spot.hiddenFirst && !spot.locked) || ShutByGrade(*spot.place));
        spot.bareFrames = bare ? spot.bareFrames + 1 : 0;
    }
    QuietenRows();
    std::vector<size_t> released;  // quiet sources that are to be laid out again next frame
    std::vector<Room> taken;       // what else shows, looked at once a place is to be dressed
    std::vector<Room> mats;        // the lock mats among it, which no thing stands on at all
    bool looked = false;
    // A part of a station left out goes with the station's own things;
    // a thing on a quiet neighbour's room goes when the neighbour shows.
    auto dressedNow = [this](const Spot& spot) {
        return spot.bareFrames >= kBareFrames && !spot.quiet &&
               (spot.whole < 0 || spots_[size_t(spot.whole)].bareFrames < kBareFrames) &&
               std::all_of(spot.lent.begin(), spot.lent.end(),
                           [this](size_t quiet) { return spots_[quiet].bareFrames >= kBareFrames; });
    };
    // The places to be dressed with things now (not those with no room nor
    // the shut ones), each of which is to have a thing no other shows; the
    // widest of them take a second thing, as far as the things to spare go.
    std::vector<std::pair<float, const Spot*>> due;  // their widths, where they take two
    for (const Spot& spot : spots_) {
        if (spot.dressing || !dressedNow(spot) || (spot.whole >= 0 && ShutByGrade(*spot.place))) continue;
        Room room = spot.whole < 0 ? WholeRoomOf(*spot.place) : RoomOf(*spot.place);
        glm::vec2 size = room.high - room.low;
        if (size.x <= 0 || size.y <= 0) continue;
        due.emplace_back(spot.lent.empty() && TakesTwo(size) ? size.x : 0, &spot);
    }
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<const Spot*> paired;  // looked at once the kitchen's own pictures are known
    for (Spot& spot : spots_) {
        const bool dressed = dressedNow(spot);
        if (dressed && !spot.dressing) {
            bool lent = !spot.lent.empty();
            // A plate or batch place that a later grade opens shows so, as the slots' own badges do.
            const bool shut = spot.whole >= 0 && Usable(lockBadge) && ShutByGrade(*spot.place);
            Room room = shut             ? ShutRoomOf(*spot.place)
                        : lent           ? spot.room
                        : spot.whole < 0 ? WholeRoomOf(*spot.place)
                                         : RoomOf(*spot.place);
            if (room.high.x <= room.low.x || room.high.y <= room.low.y ||
                (spot.whole >= 0 && CoveredBySibling(*spot.place))) {
                spot.left = true;  // nothing to make room for, or its lock badge stands there
                continue;
            }
            if (shut) {
                spot.locked = true;
                spot.dressing = engine::Ref<engine::Object>(&Lock(*spot.place, room));
                if (looked) ShownMats(*spot.dressing, mats);
                continue;
            }
            if (!looked) {
                // The things set before are kept clear of too.
                for (const auto& part : object().children()) ShownBoxes(*part, taken);
                for (const auto& part : object().children()) ShownMats(*part, mats);
                // A thing under a booster button would stand aside all the level.
                for (const Room& prop : ShownProps()) taken.push_back(prop);
                // Laid out by now: where the kitchen's own pictures stand.
                if (!setLooked_)
                    for (const auto& part : object().children()) FindSetPictures(*part);
                setLooked_ = looked = true;
            }
            engine::Object& dressing = DressingFor(*spot.place, "_dressing");
            if (paired.empty() && !due.empty()) {
                const size_t unshown = UnshownThings();
                for (size_t i = 0; i < due.size() && due[i].first > 0 && due.size() + i < unshown; ++i)
                    paired.push_back(due[i].second);
                if (paired.empty()) paired.push_back(nullptr);  // looked, and none
            }
            // One thing may take the looks of two (the kit's bowls, the
            // stall's rice bowl): the second thing waits until it is still spare.
            size_t after = size_t(std::count_if(due.begin(), due.end(), [&](const auto& place) {
                return place.second != &spot && !place.second->dressing && !place.second->left;
            }));
            const bool pair = std::find(paired.begin(), paired.end(), &spot) != paired.end() &&
                              UnshownThings() >= after + 2;
            spot.holds = Dress(dressing, *spot.place, room, taken, mats, lent, pair);
            // Where no thing fits the room shared with the quiet neighbours, it
            // is dressed alone and they on their own.
            if (lent && !spot.holds) {
                released.insert(released.end(), spot.lent.begin(), spot.lent.end());
                spot.lent.clear();
                spot.holds = Dress(dressing, *spot.place,
                                   spot.whole < 0 ? WholeRoomOf(*spot.place) : RoomOf(*spot.place), taken,
                                   mats, false, pair);
            }
            spot.dressing = engine::Ref<engine::Object>(&dressing);
        }
        if (spot.dressing && spot.dressing->activeSelf() != dressed) spot.dressing->SetActive(dressed);
    }
    for (size_t quiet : released) spots_[quiet].quiet = false;
    // The ends are furnished once the kitchen is laid out, after the places
    // have had the store's own things, and again for a new screen width.
    if (frames_ < kBareFrames)
        ++frames_;
    else
        FurnishEnds();
    // The boosters taken into the level stand over the counter's side, and
    // a lesson's spotlight shows what it teaches alone: a thing under one of
    // them, or over what the lesson points at, stands aside while it shows.
    std::vector<engine::Object*> standing;  // what holds things, not lock badges
    for (const Spot& spot : spots_)
        if (!spot.locked && spot.dressing && spot.dressing->activeSelf())
            standing.push_back(spot.dressing.get());
    for (const auto& end : ends_)
        if (end) standing.push_back(end.get());
    if (standing.empty()) return;
    const std::vector<Room> props = ShownProps();
    std::vector<Room> pointed;
    std::vector<Circle> lit;
    LessonOnShow(lit, pointed);
    bool matsFound = looked;  // else looked for only when a thing is to move aside
    for (engine::Object* dressing : standing) {
        for (const auto& thing : dressing->children()) {
            Room box = BoxOf(*thing);
            // A button that slid in over a thing's edge moves it a little aside
            // instead, unless that would set it on a lock mat.
            for (const Room& prop : props) {
                if (!Overlap(box, prop)) continue;
                float width = box.high.x - box.low.x;
                float aside = (prop.low.x + prop.high.x) / 2 > (box.low.x + box.high.x) / 2
                                  ? prop.low.x - box.high.x - 1
                                  : prop.high.x - box.low.x + 1;
                if (std::abs(aside) > width * kMostAside) continue;
                if (!matsFound)
                    for (const auto& part : object().children()) ShownMats(*part, mats);
                matsFound = true;
                const Room moved{box.low + glm::vec2(aside, 0), box.high + glm::vec2(aside, 0)};
                if (std::any_of(mats.begin(), mats.end(),
                                [&moved](const Room& mat) { return Overlap(moved, mat); }))
                    continue;
                engine::RectTransform* rect = thing->rect();
                rect->SetAnchoredPosition(rect->anchoredPosition() + glm::vec2(aside, 0));
                box.low.x += aside;
                box.high.x += aside;
            }
            auto over = [&box](const Room& other) { return Overlap(box, other); };
            bool clear = std::none_of(props.begin(), props.end(), over) &&
                         std::none_of(pointed.begin(), pointed.end(), over) &&
                         std::none_of(lit.begin(), lit.end(),
                                      [&box](const Circle& c) { return Reaches(box, c.centre, c.radius); });
            if (thing->activeSelf() != clear) thing->SetActive(clear);
        }
    }
}

DEFINE_COMPONENT(CounterDressing);

}  // namespace gameplay
