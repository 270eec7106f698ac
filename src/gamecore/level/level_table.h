#pragma once
// A store's levels as written in assets/stores/<Key>/levels.yaml (kind
// "levels"): the store's dishes and their options, its topping flags and
// station hooks, and one row per level with its fields, orders, tutorial
// steps, what passing it unlocks and, for the endless level, how orders are
// drawn and how the pace rises. The table is checked whole when it is loaded;
// a fault names the file, the line and the key.

#include "gamecore/food/food_config.h"
#include "gamecore/level/game_level.h"
#include "gamecore/level/guide_data.h"
#include "gamecore/level/stores.h"

#include "engine/scene/fields.h"

#include <glm/vec3.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gamecore {

// A test a tutorial step may need besides its hook, such as "a cooker of the
// station is free"; the game registers each by name before tables are read.
using StepCondition = std::function<bool(engine::Component* station, engine::Object* object)>;
void RegisterStepCondition(std::string name, StepCondition test);
const StepCondition* FindStepCondition(std::string_view name);

// Finds what a step lights besides its target; it answers none when there is
// nothing to light. The tables may name the lights below, whose finders the
// running game registers: "recipient", the customer the station's finished
// dish goes to at a tap.
using StepLight = std::function<engine::Object*(engine::Component* station, engine::Object* object)>;
bool IsStepLight(std::string_view name);
void RegisterStepLight(std::string name, StepLight find);
const StepLight* FindStepLight(std::string_view name);

// A tutorial step of a level, shown when the hook named by `on` runs. A hook
// comes from a station at a moment of its work, and may bring the object it
// is about (the cooker, plate, cup or tray).
struct GuideStep {
    int id = 0;
    std::string name;
    std::string on;       // a hook of the level or the store, or a name another step raises
    std::string station;  // the component class the hook's argument must have; empty: any
    // The target: a field of the station, or the first object under the
    // station (or under its field `findIn`) that carries the component `findClass`.
    std::string targetField;
    std::string findClass;
    std::string findIn;
    bool targetHookObject = false;  // the object the hook brought
    bool reveal = false;            // the target is shown for the step and hidden when it ends
    GuideEventType touch = GuideEventType::Tap;
    std::string tip;  // a text term; empty shows no tip board
    glm::vec3 tipPos{0};
    // Where the board stands: at `tipPos`, or beside the target, wherever it
    // lies, and moved from there by `tipPos`.
    TipsPlace tipPlace = TipsPlace::AtTipsPos;
    bool pointToLeft = true;
    bool save = true;  // marked done when it ends
    bool forced = false;
    bool immediate = false;      // shown at once, not a frame later
    bool once = false;           // shown at most once in a play
    bool armed = false;          // shown only after a step of the same id was armed
    bool armOtherwise = false;   // with no target, arms the step instead of showing it
    std::vector<int> showsOnce;  // once-only steps that count as shown when this one shows
    int after = 0;               // shown only once the step of this id was shown in this play
    std::string stopCountdown;   // a field of the station holding a countdown to stop
    bool stopAllCountdowns = false;
    std::string then;               // raised on the level when the step ends
    std::vector<int> guidesDone;    // marked done when the step ends
    int pausePatienceUntil = 0;     // customers' patience holds from showing until this step ends
    std::vector<std::string> when;  // conditions, all of which must hold
    std::string alsoLit;            // a registered light: shown beside the target, never touched
};

// What passing a level writes into the player's data.
struct PassEffects {
    std::vector<int> guidesDone;
    std::vector<UpgradeItem> open;  // items opened for upgrading
    std::optional<UpgradeItem> recommendItem;
    std::optional<int> recommendCoins;
    std::vector<std::string> flags;  // yes/no preferences set to yes
};

// From customer `customer` (counted from 0) on, the endless pace changes.
struct EndlessStep {
    int customer = 0;
    std::optional<float> patience;
    std::optional<float> interval;
    std::optional<float> foodAddTime;
    std::optional<int> toppingChance;
};

// How one option of a drawn dish is chosen, where the endless level says so:
// one of `values` at even odds, or else 1 with `chance` percent.
struct OptionDraw {
    int chance = 100;
    std::vector<int> values;
};

// Options of a drawn dish that exclude each other: with `chance` percent the
// dish takes one of them at even odds, else none.
struct OneOfDraw {
    int chance = 100;
    std::vector<std::string> options;
};

struct EndlessOrders {
    std::vector<FoodType> bag;  // a dish listed n times is drawn n times a round
    int orderSize = 3;
    int toppingChance = 100;  // percent, for each option of a drawn dish without a draw of its own
    std::map<FoodType, std::map<std::string, OptionDraw, std::less<>>> draws;
    std::map<FoodType, OneOfDraw> oneOf;
    std::vector<EndlessStep> ramp;
};

// A field of a customer's patience timer set when the timer starts, until a step is done.
struct TimerStart {
    std::string field;
    engine::JsonBox value;
    int untilGuideDone = 0;
};

struct LevelRow {
    LevelFields fields;
    std::string npcOrder;
    std::vector<std::string> orders;
    std::vector<std::string> flags;  // the store's flags that are on in this level
    std::vector<GuideStep> guides;
    PassEffects onPass;
    PassEffects onThreeStars;  // only when passed with three stars
    std::optional<EndlessOrders> endless;
    std::optional<TimerStart> timerStart;
};

class LevelTable : public engine::Asset {
public:
    static constexpr std::string_view kKind = "levels";

    // Checks and reads a table; throws DataError naming `file`, the line and the key.
    static std::shared_ptr<LevelTable> FromJson(const engine::Json& tree, const std::string& file);

    std::string file;
    const StoreLevels* store = nullptr;
    std::vector<FoodType> dishes;
    std::map<FoodType, std::shared_ptr<const std::vector<std::string>>> options;
    // A dish whose one option is named by a word ("45*U"): its words, the
    // option's value being a word's place in the list, from 1.
    std::map<FoodType, std::vector<std::string>> words;
    // A store whose order items name its dishes by numbers of its own ("1*2"
    // for the dish 86 with option 2): each number's dish. Empty: items name
    // the dish's own number.
    std::map<int, FoodType> codes;
    FoodType otherCode = FoodType::None;  // the dish of every number the codes lack ("other")
    std::vector<std::string> flags;
    // Dishes that no level lists among its dishes, each opened by a flag.
    std::map<FoodType, std::string> flagDishes;
    std::vector<std::string> hooks;  // the store's station hooks
    std::vector<LevelRow> rows;      // ascending by level

    const LevelRow* Find(LevelNumber level) const;
    bool HasHook(std::string_view name) const;
    // The dish an order item's number names; for a number the store's codes
    // lack, their "other" dish or None.
    FoodType DishOfCode(int code) const;
    // "11*101" as the store reads it: the dish number, and for a dish with
    // options one digit per option, a digit other than 0 asking for it, or
    // for a dish named by a word the word ("45*U").
    FoodConfig ParseItem(std::string_view item) const;
};

// The level hooks every level has, which tutorial steps may wait on.
bool IsLevelHook(std::string_view name);

}  // namespace gamecore
