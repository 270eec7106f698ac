#pragma once
// The way back to the map from wherever the game stands, as a player finds
// it: leave a running level through its pause pop-up, close pop-ups and
// dialogs with whatever reads as close, back or OK, read stories on, and on
// the login screen play as a guest or, once that button has gone, log in.

#include "bot.h"

#include <string>

namespace playtest {

// Whether the map is up and a finger reaches its buttons: nothing covers it.
bool MapShows(Session& session);
// Whether a pop-up of the layer above every stage is open: a loading cover, a
// dialog of the whole game.
bool SystemPopUpOpen();

struct WayToMap {
    bool reached = false;
    int presses = 0;
    std::string stuckOn;  // what was on screen when no way was found
};

// Tries for at most `maxSeconds` of the game's real-time clock.
WayToMap FindWayToMap(Session& session, Finger& finger, double maxSeconds);

// The names of what a finger can reach, to say where a run stands.
std::string ReachableNames(Session& session);

}  // namespace playtest
