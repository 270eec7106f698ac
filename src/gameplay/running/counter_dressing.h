#pragma once
// The store's own things set on the counter where a station, or a part of
// one (a source, a tray, a second cooker), stands that the level has not
// opened, so that a stall's first levels are played at a furnished counter
// rather than between bare boards. It sits on the kitchen, which names its
// stations and rows of sources and the things that may stand in for them.
//
// A place or part that shows nothing gets a row of those things, fitted into
// the room its pictures take when they are there; as soon as it shows
// something (a station that a lesson brings in) the things go. A part that
// a shown lock badge covers keeps its badge. The things catch no touch and
// stand where the station would, so they cover no customer or bubble that
// it leaves clear; one under a booster button stands aside while it shows.

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace engine {
class Object;
}

namespace gameplay {

class InUsePropUI;

class CounterDressing : public engine::Component {
    COMPONENT(CounterDressing, engine::Component)

public:
    // Stations and rows of sources under the kitchen; each of their parts is a place too.
    std::vector<engine::Ref<engine::Object>> places;
    // What the store sets in their stead, handed out in turn, so that
    // neighbouring places show different things.
    std::vector<std::shared_ptr<const engine::Sprite>> things;
    // The largest a thing is drawn, as a share of its picture's own size.
    float largest = 1;
    FIELDS(places, things, largest)

    // Whether the object shows a picture: it is shown, and so is some
    // picture under it that is not see-through.
    static bool ShowsAnything(const engine::Object& object);
    // The things standing in for places now, one object a place.
    std::vector<engine::Object*> ShownDressings() const;
    // Whether the object holds things this kitchen set, rather than a place of its own.
    bool IsDressing(const engine::Object& object) const;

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
        int whole = -1;      // the spot of the station a part belongs to
        int bareFrames = 0;  // how many frames in a row it has shown nothing
        bool left = false;   // it has no room of its own, or a lock badge stands in it
        engine::Ref<engine::Object> dressing;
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
    // Sets the things in the room, clear of the pictures `taken` that show.
    engine::Object& Dress(engine::Object& place, const Room& room, const std::vector<Room>& taken);
    // The boxes of the pictures that show under `object`, but the counter's own.
    void ShownBoxes(const engine::Object& object, std::vector<Room>& found) const;
    // The next of the things in turn, or one of the two after it whose shape suits the room better.
    const std::shared_ptr<const engine::Sprite>& NextThing(glm::vec2 room);

    std::vector<Spot> spots_;
    std::vector<size_t> order_;     // the things' turns
    engine::Ref<InUsePropUI> bar_;  // the level's booster buttons
    bool barLooked_ = false;
    size_t nextThing_ = 0;
};

}  // namespace gameplay
