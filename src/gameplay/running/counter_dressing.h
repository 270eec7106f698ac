#pragma once
// The store's own things set on the counter where a station, or a part of
// one (a source, a tray, a second cooker), stands that the level has not
// opened, so that a stall's first levels are played at a furnished counter
// rather than between bare boards. It sits on the kitchen, which names its
// stations and rows of sources and the things that may stand in for them.
//
// A place or part that shows nothing gets one or two of those things, the
// store's own first, fitted into the room its pictures take when they are
// there. The counter shows each thing once, what the kitchen shows of its
// own included (a kit kettle is never set by the stall's own kettle, nor a
// kit crate by its crate of oranges). A wide place takes a second thing only
// where the things left over outnumber the places still to dress, the
// widest places first, and else one where its station's cookers stand; only
// a counter with more places than the store has things shows one again,
// well to the side of itself, and a place where none fits so stays bare.
// As soon as the place shows something (a station that a lesson brings
// in) the things go. Of the bare sources side by side along a line of the
// counter every other one is dressed (a board and the source over it count
// as one), its thing taking a share of the quiet ones' room beside it, so
// that a long row reads as set down by hand rather than lined with one
// thing a source. A part that a shown lock badge covers keeps its badge; a
// plate place of an open station that a later grade opens, and that has no
// badge of its own, shows the lock badge, and so does a place of a batch
// machine (a pot, a steamer that cooks a few portions side by side) that
// its grade does not open yet; a badge counts as no thing, and no thing
// stands on any part of a lock mat, whoever set it. The things
// catch no touch and stand where the station would, so they cover no
// customer or bubble that it leaves clear. One that a booster button slides
// over moves a little aside, or else goes while the button shows; one in a
// lesson's spotlight, over what it points at or under its tip board goes
// while the step shows.
//
// On a screen wider than the kitchen the counter runs on past it; each end,
// from the screen's side to what stands outermost on a line of the counter,
// is furnished the same way, the store's own things first, where the end is
// wide enough to take one whole. They keep clear of every place, whether it
// shows or not, of what a finger touches, and of the booster buttons and the
// cake button where those come to rest, and are set again when the screen's
// width changes.

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Object;
}

namespace gameplay {

class Guide;
class InUsePropUI;

class CounterDressing : public engine::Component {
    COMPONENT(CounterDressing, engine::Component)

public:
    // Stations and rows of sources under the kitchen; each of their parts is a place too.
    std::vector<engine::Ref<engine::Object>> places;
    // What the store sets in their stead: its own things, set first where
    // they fit, and the kit's, handed out in turn so that neighbouring places
    // show different things.
    std::vector<std::shared_ptr<const engine::Sprite>> own;
    std::vector<std::shared_ptr<const engine::Sprite>> kit;
    // What a plate or batch place that a later grade opens shows.
    std::shared_ptr<const engine::Sprite> lockBadge;
    // The largest a thing is drawn, as a share of its picture's own size.
    float largest = 1.1f;
    FIELDS(places, own, kit, lockBadge, largest)

    // Whether the object shows a picture: it is shown, and so is some
    // picture under it that is not see-through.
    static bool ShowsAnything(const engine::Object& object);
    // The things and lock badges standing in for places now, one object a
    // place, and those on the counter's ends, one object a line of an end.
    std::vector<engine::Object*> ShownDressings() const;
    // Whether the object holds a lock badge this kitchen set, rather than things.
    bool IsLockBadge(const engine::Object& object) const;
    // Whether the object holds things this kitchen set, rather than a place of its own (an end's too).
    bool IsDressing(const engine::Object& object) const;
    // Whether a thing set as `thing` would show what `other` shows: it is the
    // same picture, or `thing` is one of the kit's and the other picture's
    // name holds what the kit's is named for (its "kettle" in "kettle_1").
    bool ShowsLike(const engine::Sprite& thing, const engine::Sprite& other) const;

    // A box in the kitchen's units.
    struct Room {
        glm::vec2 low, high;
    };

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    struct Spot {
        engine::Ref<engine::Object> place;
        int whole = -1;            // the spot of the station a part belongs to
        int bareFrames = 0;        // how many frames in a row it has shown nothing
        bool left = false;         // it has no room of its own, or a lock badge stands in it
        bool locked = false;       // its dressing is the lock badge
        bool hiddenFirst = false;  // the kitchen drew it hidden
        bool quiet = false;        // a source left bare beside a dressed neighbour on its row
        bool holds = false;        // its dressing holds things
        std::vector<size_t> lent;  // the quiet neighbours whose room its thing takes a share of
        Room room{};               // that room, its own and theirs
        engine::Ref<engine::Object> dressing;
    };
    // A thing set on the counter, or a picture of the kitchen's: what it shows and where its middle stands.
    struct Set {
        const engine::Sprite* sprite;
        float x;
        bool end = false;  // on one of the counter's ends, set again with them
    };
    // The box that a part's pictures take when its station is there,
    // whether it is shown now or not.
    Room RoomOf(const engine::Object& part) const;
    // The room of a place and all its parts.
    Room WholeRoomOf(const engine::Object& place) const;
    // A picture's box in the kitchen's units.
    Room BoxOf(const engine::Object& picture) const;
    // The boxes of the booster buttons that show over the counter.
    std::vector<Room> ShownProps();
    // Whether a shown part beside it (its lock badge) stands in its room.
    bool CoveredBySibling(const engine::Object& part) const;
    // Whether the part is a plate place of an open station, or a place of an
    // open batch machine, that its grade leaves shut.
    static bool ShutByGrade(const engine::Object& part);
    // Where a shut place's lock badge stands: the room its pictures take, or
    // for an empty place, a plate's round the board it stands on or itself.
    Room ShutRoomOf(const engine::Object& part) const;
    // Marks which of the neighbouring sources that are to be dressed now
    // along each row stay quiet, and which take their room.
    void QuietenRows();
    // Sets the things for the place in the room under `dressing`, clear of
    // the pictures `taken` that show and wholly off the lock mats `mats`,
    // and adds theirs; at most one with `one`, or without `pair`. Whether any thing fits.
    bool Dress(engine::Object& dressing, const engine::Object& place, const Room& room,
               std::vector<Room>& taken, const std::vector<Room>& mats, bool one, bool pair);
    // Whether a place of this size takes two things side by side, where there are enough.
    static bool TakesTwo(glm::vec2 room);
    // How many of the store's and the kit's things the counter shows nothing like yet, those alike as one.
    size_t UnshownThings() const;
    // Furnishes the counter's ends past the kitchen's sides for the screen's width now.
    void FurnishEnds();
    // What the things on the ends keep clear of, besides the places: what the
    // kitchen shows, what a finger touches there, and the booster buttons and
    // the cake button where they come to rest, shown or not.
    std::vector<Room> KeptClearOfEnds();
    // Sets the lock badge in the middle of the room.
    engine::Object& Lock(engine::Object& place, const Room& room);
    // The dressing's object, drawn where the kitchen draws the place.
    engine::Object& DressingFor(engine::Object& place, const std::string& suffix);
    // The pictures of the kitchen's own that show what one of the things does, where they stand.
    void FindSetPictures(const engine::Object& object);
    // The lesson's spotlights and the boxes of what it points at and of its
    // tip board, in the kitchen's units; none without a step.
    struct Circle {
        glm::vec2 centre;
        float radius;
    };
    bool LessonOnShow(std::vector<Circle>& lit, std::vector<Room>& kept);
    // The boxes of the pictures that show under `object`, but the counter's own.
    void ShownBoxes(const engine::Object& object, std::vector<Room>& found) const;
    // The boxes of the lock mats that show under `object`, the station's own or the badges set here.
    void ShownMats(const engine::Object& object, std::vector<Room>& found) const;
    // Where and how large a thing stands.
    struct Placing {
        float scale = 0, x = 0, foot = 0;
    };
    // Shows the thing standing with its foot's middle at the placing, in `dressing`.
    void SetThing(engine::Object& dressing, const std::string& name,
                  const std::shared_ptr<const engine::Sprite>& sprite, const Placing& at);
    // The store's first own thing that `fit` places where the counter does
    // not show it yet, else the next of the kit's in turn that it places so,
    // or one of the two after it whose shape suits the room better; none
    // when no thing fits or every one stands near.
    std::pair<std::shared_ptr<const engine::Sprite>, Placing> NextThing(
        glm::vec2 room, const std::function<std::optional<Placing>(const engine::Sprite&)>& fit);
    // Whether the counter shows what the picture does less than `apart` to the side of `at`, on any row.
    bool ShownNear(const engine::Sprite& sprite, const Placing& at, float apart) const;

    // In the kitchen's units: as tall as a thing gets where a flat tray or a
    // low source stood, so that it reads at a glance; how wide a place is
    // that gets two things, where it is wider than tall; how close the feet
    // of things on one row of the counter stand; how far things stay from
    // the screen's sides.
    static constexpr float kLeastHeight = 90;
    static constexpr float kTwoThingsWidth = 170;
    static constexpr float kRowSpan = 65;
    static constexpr float kClearOfSide = 16;

    std::vector<Spot> spots_;
    std::vector<size_t> order_;     // the kit things' turns
    std::vector<Set> set_;          // what stands on the counter, the kitchen's own pictures too
    engine::Ref<InUsePropUI> bar_;  // the level's booster buttons
    bool barLooked_ = false;
    bool setLooked_ = false;                  // the kitchen's own pictures are in `set_`
    std::vector<engine::Ref<Guide>> guides_;  // the lesson layers, looked for now and then until found
    int guideLook_ = 0;
    size_t nextThing_ = 0;
    std::vector<engine::Ref<engine::Object>> ends_;  // the things on the counter's ends
    float endsWidth_ = 0;                            // the screen's width they were set for
    int frames_ = 0;                                 // frames run, until the kitchen is laid out
};

}  // namespace gameplay
