#pragma once
// The names of the tutorial step ids. A step's done flag is stored under
// "Guide_ID_" and its name, so the names are kept exactly as players' stores
// hold them, misspellings included.

#include <string>
#include <string_view>

namespace playerdata {

// The steps of the map and its panels that more than one screen checks or sets.
inline constexpr int kGuideFirstGame = 1000;  // the first tap on the first stall
inline constexpr int kGuideUpgradeGriddle = 1011;
inline constexpr int kGuideStoryBook = 1012;
inline constexpr int kGuideTaskReward = 1031;
inline constexpr int kGuideAchievementReward = 1032;
inline constexpr int kGuideTapEndlessLevel = 1041;

// The name of a step id; empty for an id that names no step.
std::string_view GuideIdName(int id);
// "Guide_ID_Add_Jian_Bing_Mian" for 101001; an id without a name gives its digits.
std::string GuideIdKey(int id);

}  // namespace playerdata
