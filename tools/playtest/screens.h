#pragma once
// What the bot and the gallery look for on the screen: the first shown
// component of a kind, wherever it was opened (a stage's panel, the pop-up
// stack or the story's layers), and the way from a launch to the map.

#include "bot.h"
#include "session.h"
#include "shown_components.h"

#include "engine/scene/scene.h"

namespace gameplay {
class Guide;
}
namespace meta::map {
class MainPanel;
}

namespace playtest {

inline constexpr int kThinkFrames = 3;    // the bot looks at the game 20 times a second
inline constexpr int kLongestStart = 30;  // seconds for a screen or a kitchen to load

// The first enabled component of type T that `keep`s.
template <class T, class Keep>
T* Shown(engine::World& world, Keep keep) {
    T* shown = nullptr;
    ForEachShown<T>(world, nullptr, [&](T& found) {
        if (keep(found)) shown = &found;
        return !shown;
    });
    return shown;
}

template <class T>
T* Shown(engine::World& world) {
    return Shown<T>(world, [](const T&) { return true; });
}

// Runs the game until `ready` answers true, for at most the time a screen takes to load.
template <class Ready>
bool RunUntil(Session& session, Ready ready, double seconds = kLongestStart) {
    for (int frame = 0; frame < int(seconds * Session::kFramesPerSecond); frame += kThinkFrames) {
        if (ready()) return true;
        session.Frames(kThinkFrames);
    }
    return ready();
}

// Runs the game until a T shows.
template <class T>
T* RunUntilShown(Session& session, double seconds = kLongestStart) {
    T* shown = nullptr;
    RunUntil(session, [&] { return (shown = Shown<T>(session.world())) != nullptr; }, seconds);
    return shown;
}

// Runs the game on to the map as a launch asks a player: consent, then play
// as a guest, or log in where the guest button has gone. Null when the map
// does not come up.
meta::map::MainPanel* ReachMap(Session& session, Finger& finger);

// The tutorial step on show, if any: the overlay passes presses on to its target.
gameplay::Guide* ShownGuide(engine::World& world);

// Where a visitor's talk takes its tap, while one is on show: the picture
// scene's tap area over the speech boxes, else the box itself.
engine::Object* TalkTapArea(engine::World& world);

}  // namespace playtest
