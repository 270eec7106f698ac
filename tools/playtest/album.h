#pragma once
// The gallery's camera and its hands: pictures named by what they show,
// written into one folder, each checked not to be blank; and the moves that
// reach a screen as a player does: pressing buttons, waiting for a pop-up to
// settle, closing it with its own close button.

#include "bot.h"
#include "session.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace framework::ui {
class PopLayoutHolder;
}

namespace playtest {

// A step of a tour that cannot be taken; the tour stops there.
struct Lost : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Album {
public:
    Album(Session& session, std::filesystem::path folder) : session_(session), folder_(std::move(folder)) {}

    Session& session() { return session_; }
    Finger& finger() { return finger_; }
    engine::World& world() { return session_.world(); }

    // Draws the screen as it stands into NAME.png and prints its `file`;
    // a picture that cannot be drawn, or of one flat colour, fails the run.
    void Shot(std::string_view name);
    // Takes `frames` pictures `apart` seconds apart of what the object and
    // its shown descendants cover, and writes them side by side into NAME.png:
    // a strip that shows how it moves.
    void Strip(std::string_view name, const engine::Object& object, int frames = 4, double apart = 0.15);

    // Presses what a finger reaches of `target`; throws Lost naming `what` when nothing is reached.
    void Press(engine::Object* target, std::string_view what);
    // Presses the topmost thing on screen that a finger reaches under that
    // object name, or whose path ends in `name` ("coins/set").
    void PressNamed(std::string_view name);
    // Presses the input of that name or path, so that it takes the keys, clears it and types `text`.
    void TypeInto(std::string_view name, std::string_view text);
    // Lets the game run, as a player waits.
    void Wait(double seconds) { session_.RunFor(seconds); }

    // The pop-ups on screen, bottom first.
    std::vector<framework::ui::PopLayoutHolder*> Pops();
    // Presses `target` and waits until a pop-up more than before has opened
    // and settled; returns it.
    framework::ui::PopLayoutHolder& Open(engine::Object* target, std::string_view what);
    // Opens with `target`, takes the picture and closes the pop-up again.
    void OpenShotClose(engine::Object* target, std::string_view name);
    // Presses the pop-up's close (back, cancel) button and waits until it has gone.
    void Close(framework::ui::PopLayoutHolder& pop);

private:
    Session& session_;
    std::filesystem::path folder_;
    Finger finger_{session_};
};

}  // namespace playtest
