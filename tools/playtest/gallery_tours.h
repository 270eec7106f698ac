#pragma once
// The gallery's tours. Each launches the game once, on a save of its own,
// and photographs what it reaches by touch.

#include "album.h"

#include <functional>
#include <string>
#include <vector>

namespace playtest {

struct Tour {
    std::string name;
    bool developer = false;  // a game started with the developer tools
    std::function<void(Album&)> take;
};

// Every tour: the screens, one a kitchen and grade for each store that the
// bot can play (a store added with its recipe is toured with no change
// here), the developer tools and the characters.
std::vector<Tour> Tours();

// What greets a player at launch.
enum class Greeting {
    None,       // the day was already greeted and the game already rated
    NewDay,     // the first launch of a day: the login reward, then the wheel
    RateAsked,  // the game asks for a rating
};

// Whether a tour photographs a pop-up it meets on its way. Several tours
// pass the same ones (a login's, a greeting); one of them takes each picture.
enum class Shots { Pass, Take };

// Launches the game on a save that has played the first stores up to
// `level` (each level below it with three stars, the opening story and the
// map's first guide seen) and waits for the map; throws Lost when it does
// not come. On the way, `login` says whether the login's pop-up is
// photographed: its warning to a guest, or past the guest's last level its
// choice of platforms (and in simplified Chinese the notice before it). What
// follows the map is the same in every language. `level` 0 launches a new
// player's game and waits for nothing.
void LaunchWithSave(Album& album, int level, Greeting greeting = Greeting::None, Shots login = Shots::Pass);

// The character sheets: customers, and each story visitor in its poses and gestures.
void CustomerSheet(Album& album);
void VisitorSheets(Album& album);

// The developer tools during a level, each opened by touch.
void DeveloperToolsTour(Album& album);

}  // namespace playtest
