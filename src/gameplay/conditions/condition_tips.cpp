/*
 * Maps a level condition's type to its localized text, in a full wording and in a short one for
 * goals.
 */
#include "gameplay/conditions/condition_tips.h"

#include "playerdata/localization/script_localization.h"

namespace gameplay {

std::string ConditionTip(gamecore::LevelConditionType type) {
    using T = gamecore::LevelConditionType;
    using S = playerdata::ScriptLocalization;
    switch (type) {
        case T::Food_Count: return S::level_target_food_count_tips();
        case T::Zan_Count: return S::level_target_zan_tips();
        case T::Money: return S::level_target_coin_tips();
        case T::No_Time_Out: return S::level_conditon_no_timeout_tips();
        case T::No_Abandon: return S::level_conditon_no_abandon_tips();
        case T::No_Kao_Hu: return S::level_conditon_no_kao_hu_tips();
        // A type without a text gives an empty string. Because of this default, a newly added type
        // ends up here without a compiler warning.
        default: return {};
    }
}

// Covers just the three counted goals; the No_ conditions have a full tip but give an empty string
// here.
std::string GoalShortTip(gamecore::LevelConditionType type) {
    using T = gamecore::LevelConditionType;
    using S = playerdata::ScriptLocalization;
    switch (type) {
        case T::Food_Count: return S::result_goal_short_food();
        case T::Zan_Count: return S::result_goal_short_zan();
        case T::Money: return S::result_goal_short_coin();
        default: return {};
    }
}

}  // namespace gameplay
