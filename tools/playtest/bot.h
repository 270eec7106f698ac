#pragma once
// The bot: plays the level on screen to its result as a player's finger
// would. It may read any of the game's state, but it acts only by pressing
// at screen positions, through the engine's hit test, and never more than
// five presses in any second. Tutorial steps come first; otherwise the
// store's recipe chooses; a revive offer is declined.

#include "last_seen.h"
#include "recipe.h"
#include "session.h"

#include "gamecore/level/level_enums.h"

#include <functional>
#include <optional>

namespace gamecore {
struct GuideData;
}  // namespace gamecore

namespace gameplay {
class Guide;
}  // namespace gameplay

namespace playtest {

// Presses at a finger's pace: a press waits, stepping the game, until it
// keeps within the limit.
class Finger {
public:
    static constexpr int kPressesPerSecond = 5;
    static constexpr int kDoubleTapGapFrames = 6;  // 0.1 s between the presses of a double tap
    // Two single presses on one spot further apart than a double tap is read.
    static constexpr int kSingleGapFrames = 14;

    explicit Finger(Session& session) : session_(session) {}
    // False, pressing nothing, when no point of the target is reached by the hit test.
    bool Press(engine::Object& target, bool twice = false, bool anywhere = false);
    // Draws through points of the target, in its own units, as one press; false when it is not shown.
    bool Stroke(engine::Object& target, const std::vector<glm::vec2>& points);
    int presses() const { return presses_; }

private:
    void PressAt(glm::vec2 point);
    void WaitForRoom(int gapFrames);

    Session& session_;
    std::vector<uint64_t> recent_;  // frames of the presses of the last second
    int presses_ = 0;
};

// Follows a tutorial step by step: presses what the step on show points at,
// once its overlay lets touches through.
class TutorialSteps {
public:
    // True when it pressed.
    bool Press(Session& session, Finger& finger, gameplay::Guide& guide);

private:
    // A step whose spotlight or hand runs past the screen's edge prints where, and fails the run.
    static void CheckOnScreen(Session& session, const gameplay::Guide& guide);

    LastSeen<const gamecore::GuideData> seen_;
    double shownAt_ = 0;
};

struct PlayResult {
    int level = 0;
    bool endless = false;
    bool ended = false;  // a result screen came up
    bool passed = false;
    int stars = 0;
    int presses = 0;
    double gameSeconds = 0;
};

enum class AtResult { Stay, Leave };

// Opens the level's start panel over the map, as tapping the level there
// does, chooses the booster `prop` if one is named (the player is given one)
// and presses start; then waits for the kitchen. Throws std::runtime_error,
// naming the level, when it gets nowhere.
void StartFromPanel(Session& session, Finger& finger, int level, std::optional<gamecore::PropType> prop);
// The same from the level's start panel, open on screen.
void PressStart(Session& session, Finger& finger, int level, std::optional<gamecore::PropType> prop);

// Plays the level that is on screen until its result shows and, with Leave,
// closes the result back to the map; for at most `maxRealSeconds` of the
// clock that runs on while the game is paused. A play given `enough` stops
// as soon as that answers true.
PlayResult PlayLevel(Session& session, Finger& finger, Recipe& recipe, double maxRealSeconds,
                     AtResult atResult, const std::function<bool()>& enough = {});

// Plays the level on screen until it has run `seconds` of game time, and its
// rush at least `rushSeconds`: a story visitor's visit holds the rush back,
// as long as the kitchen takes to serve it. False when the level ended
// first, or when `maxRealSeconds` went by.
bool PlayIntoRush(Session& session, Finger& finger, Recipe& recipe, double seconds, double rushSeconds,
                  double maxRealSeconds);

}  // namespace playtest
