#pragma once
// The first stall teaches the game one thing at a time, each on a level of its
// own: these are the levels where a screen outside the kitchen shows a lesson
// or first makes an offer. They are rules of the game, not read from the
// stall's level table, so a level added to the stall leaves them where they are.

#include "gamecore/level/level_enums.h"
#include "gamecore/level/level_numbers.h"

#include <string_view>

namespace playerdata::lessons {

using gamecore::LevelNumber;

// The start panel points at the kitchen upgrade while the griddle is at its first grade.
inline constexpr LevelNumber kUpgradeGriddle{103};
// From here on the start panel wobbles the upgrade button for the store's recommended upgrade.
inline constexpr LevelNumber kFirstUpgradeHint{104};
// Three stars here bring the request to rate the game.
inline constexpr LevelNumber kRateTheGame{104};
// Once this is passed, the mystery box may come to the map.
inline constexpr LevelNumber kMysteryBox{105};
// While this is open but not yet passed, the map points at the story book.
inline constexpr LevelNumber kStoryBook{114};

// The start panel points at each booster on the level that first offers it,
// and says what the booster does.
struct BoosterLesson {
    LevelNumber level;
    int guide;  // the tutorial step shown once
    gamecore::PropType booster;
    std::string_view tip;  // the term of the step's words
};
inline constexpr BoosterLesson kBoosterLessons[] = {
    {LevelNumber{105}, 1022, gamecore::PropType::Li_Ke_Shu, "guide_pick_li_ke_shu"},
    {LevelNumber{108}, 1024, gamecore::PropType::No_Kao_Hu, "guide_pick_no_kao_hu"},
    {LevelNumber{112}, 1023, gamecore::PropType::Double_Coin, "guide_pick_double_coin"},
    {LevelNumber{115}, 1025, gamecore::PropType::Auto_Send, "guide_pick_auto_send"},
};

}  // namespace playerdata::lessons
