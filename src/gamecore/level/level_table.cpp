/*
 * Builds a store's level table from a Json tree, checking it on the way in, and answers lookups on
 * the finished table. The asset kind registered here calls FromJson, which hands a new table to
 * TableReader; its Read takes the store's declarations first and then tests each row against them.
 * Order strings are checked strictly at that point, while ParseItem reads them leniently during
 * play. The registries of step conditions and step lights are shared by the whole program: a
 * condition must be registered before a table naming it is read, a light only before it is looked
 * up.
 */
#include "gamecore/level/level_table.h"

#include "gamecore/level/table_node.h"

#include "engine/assets/asset_kinds.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace gamecore {
namespace {

using engine::Json;
using table::Node;

// These names match the virtual hooks of GameLevel that a guide step can wait for. OnLevelPass is
// not among them, so a table cannot hang a step on it unless the store declares a hook of that
// name. A hook added to GameLevel for steps has to be added here too.
constexpr std::string_view kLevelHooks[] = {"OnNpcDianCan", "OnRushTimeStarted", "OnCustomerDianCan",
                                            "OnNormalCustomerTimerStart"};

bool Contains(const auto& list, const auto& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Accepts the text only if the whole of it is one number: "11" gives 11, while an empty text,
// "11a", " 11", "+11" and a number too large for int give nothing. A minus sign does parse, so
// callers that need a positive number test for it themselves.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Reading a table: the store's part first, then each row, which may only use
// what the store declares.
class TableReader {
public:
    TableReader(LevelTable& table, const Node& top) : table_(table), top_(top) {}

    // The order of the calls matters. Codes and options name dishes, flagDishes names both dishes
    // and flags, and the rows use everything above them, so each part must be in the table before
    // the part that is checked against it. The code after a Fail counts on it not to return: the
    // store pointer, for one, is used without another test.
    void Read() {
        top_.Keys({"kind", "store", "dishes", "codes", "flagDishes", "options", "flags", "hooks", "levels"});
        Node store = top_.Key("store");
        table_.store = StoreByKey(store.Text());
        if (!table_.store) store.Fail("no store of this name");
        // Dish sees the list as it was before this push, so the first dish is compared with itself
        // and sets the bundle that the later ones must share.
        for (auto& dish : top_.Key("dishes").Items()) table_.dishes.push_back(Dish(dish, table_.dishes));
        if (table_.dishes.empty()) top_.Key("dishes").Fail("a store has dishes");
        if (top_.Has("codes")) ReadCodes(top_.Key("codes"));
        if (top_.Has("options")) ReadOptions(top_.Key("options"));
        if (top_.Has("flags")) table_.flags = Unique(top_.Key("flags"));
        if (top_.Has("flagDishes")) ReadFlagDishes(top_.Key("flagDishes"));
        if (top_.Has("hooks")) {
            table_.hooks = Unique(top_.Key("hooks"));
            // A store hook with the name of a level hook would make it unclear which of the two a
            // step's "on" means, so the two sets are kept apart.
            for (size_t i = 0; i < table_.hooks.size(); ++i) {
                if (IsLevelHook(table_.hooks[i])) top_.Key("hooks").At(i).Fail("every level has this hook");
            }
        }
        std::vector<Node> levels = top_.Key("levels").Items();
        table_.rows.reserve(levels.size());  // every store's table stays loaded: no slack in it
        for (auto& row : levels) ReadRow(row);
        // The rows end up in level order whatever order the file has. Find does not depend on
        // this; it scans, and is already used while the rows are still unsorted.
        std::sort(table_.rows.begin(), table_.rows.end(),
                  [](auto& a, auto& b) { return a.fields.levelIndex < b.fields.levelIndex; });
    }

private:
    FoodType Dish(const Node& node, const std::vector<FoodType>& among) const {
        int number = node.Int();
        auto type = static_cast<FoodType>(number);
        // The cast accepts any integer, so the name lookup is what tells a real dish from a stray
        // number. None has to be excluded by itself because it is a value of the enumeration too.
        if (engine::EnumName(type).empty() || type == FoodType::None) node.Fail("no dish has this number");
        if (FoodTypeHelper::GetBundleName(type) !=
            FoodTypeHelper::GetBundleName(among.empty() ? type : among[0]))
            node.Fail("a dish of another store");
        return type;
    }

    FoodType StoreDish(const Node& node) const {
        int number = node.Int();
        auto type = static_cast<FoodType>(number);
        // Tests against the dishes the store has declared, which is narrower than Dish: a number
        // may be a real dish and still be refused here.
        if (!Contains(table_.dishes, type)) node.Fail("not a dish of this store");
        return type;
    }

    void ReadCodes(const Node& node) {
        // Keeps two codes from leading to the same dish. The dish under "other" is not entered, so
        // it may have a code of its own as well.
        std::set<FoodType> named;
        for (auto& key : node.Keys()) {
            Node dish = node.Child(key);
            // "other" is the one key that is not a number, so it has to be caught before ParseInt.
            // It names the dish for codes that are not listed: with codes 1 and 2 given, an order
            // for 7 gets this dish.
            if (key == "other") {
                table_.otherCode = StoreDish(dish);
                continue;
            }
            auto code = ParseInt(key);
            if (!code || *code <= 0) dish.Fail("an order code is a positive number");
            FoodType type = StoreDish(dish);
            if (!named.insert(type).second) dish.Fail("this dish has a code already");
            table_.codes[*code] = type;
        }
    }

    void ReadOptions(const Node& node) {
        for (auto& key : node.Keys()) {
            Node names = node.Child(key);
            auto number = ParseInt(key);
            if (!number || !Contains(table_.dishes, static_cast<FoodType>(*number)))
                names.Fail("not a dish of this store");
            auto dish = static_cast<FoodType>(*number);
            // The shape of the value decides how the dish's orders are written: an object means
            // one option chosen by a word, a list means one digit per option name.
            if (names.json().is_object()) {
                // One option named by a word: {shape: [O, U, Z]}.
                auto option = names.Keys();
                if (option.size() != 1) names.Fail("a dish named by a word has one option");
                auto words = Unique(names.Child(option[0]));
                if (words.empty()) names.Child(option[0]).Fail("the option needs its words");
                // The words go to one map and the option's name to another. For {shape: [O, U, Z]}
                // the options are just "shape", and the words O, U and Z later become its values
                // 1, 2 and 3. A dish found in the words map therefore has exactly one option.
                table_.words[dish] = std::move(words);
                table_.options[dish] = std::make_shared<const std::vector<std::string>>(option);
                continue;
            }
            auto list = Unique(names);
            if (list.empty()) names.Fail("a dish with options names at least one");
            // The names are held by a shared pointer because ParseItem puts the same list into
            // each order item it reads: the items share one copy, and the names stay alive for as
            // long as an item needs them.
            table_.options[static_cast<FoodType>(*number)] =
                std::make_shared<const std::vector<std::string>>(std::move(list));
        }
    }

    // Dishes that no level lists: a flag of the level opens each.
    void ReadFlagDishes(const Node& node) {
        for (auto& key : node.Keys()) {
            Node flag = node.Child(key);
            auto number = ParseInt(key);
            if (!number || !Contains(table_.dishes, static_cast<FoodType>(*number)))
                flag.Fail("not a dish of this store");
            // Needs the flags to be in the table already. An unknown flag would leave the dish
            // closed in every level, since no row could switch it on.
            if (!Contains(table_.flags, flag.Text())) flag.Fail("not a flag of this store");
            table_.flagDishes[static_cast<FoodType>(*number)] = flag.Text();
        }
    }

    // Whether the level serves `type`: its dishes list it, or the flag that opens it is on.
    bool Serves(const LevelRow& row, FoodType type) const {
        // Reads the row's dishes and flags, so both must be filled in before anything that names a
        // dish to be served is checked: the visitor's order, the regular orders and the endless
        // bag.
        if (Contains(row.fields.openFoodTypes, type)) return true;
        auto flag = table_.flagDishes.find(type);
        return flag != table_.flagDishes.end() && Contains(row.flags, flag->second);
    }

    static std::vector<std::string> Unique(const Node& node) {
        auto texts = node.Texts();
        for (size_t i = 0; i < texts.size(); ++i) {
            // Fails at the first of the equal entries: for [a, b, a] the message points at index
            // 0. Counting afresh for each entry is quadratic, which is fine for lists as short as
            // these.
            if (std::count(texts.begin(), texts.end(), texts[i]) > 1) node.At(i).Fail("named twice");
        }
        return texts;
    }

    // Fills a local row and adds it to the table as the last step, so Find never meets a half-read
    // one. Dishes and flags come before the visitor, orders and endless part, which are checked
    // against them.
    void ReadRow(const Node& row) {
        row.Keys({"level", "next", "visitor", "dishes", "flags", "limit", "interval", "patience", "goal",
                  "props", "rules", "doubleCoinOffer", "timerStart", "orders", "guides", "endless",
                  "on_pass"});
        LevelRow out;
        LevelFields& f = out.fields;
        Node level = row.Key("level");
        // The number must lie in the store's own range, both ends included, so one store's table
        // cannot define a level of another.
        f.levelIndex = LevelNumber{level.Int(table_.store->first.value, table_.store->last.value)};
        if (table_.Find(f.levelIndex)) level.Fail("listed twice");
        // A store's last number is its endless level, and the table has to agree in both
        // directions: "endless" is required there and refused on any other row. The flag then
        // decides what the rest of the row must or may contain.
        bool endless = f.levelIndex == table_.store->last;
        if (endless != row.Has("endless"))
            row.Fail(endless ? "the store's last level is its endless level and needs 'endless'"
                             : "only the store's last level is endless");

        if (row.Has("next")) {
            if (endless) row.Key("next").Fail("an endless level opens no next level");
            Node next = row.Key("next");
            // The next level may belong to another store; it need only be a number that some store
            // has, and its own table is not consulted.
            f.nextLevelIndex = LevelNumber{next.Int()};
            // -1: a store's last ordinary level that opens nothing (the festival stores).
            if (f.nextLevelIndex != kNoLevel && !StoreOfLevel(f.nextLevelIndex))
                next.Fail("no level has this number");
        } else if (!endless) {
            // The key is known to be absent. Asking for it is what reports it as missing, as
            // ReadLimit does for "limit".
            row.Key("next");
        }
        for (auto& dish : row.Key("dishes").Items()) {
            FoodType type = StoreDish(dish);
            if (Contains(f.openFoodTypes, type)) dish.Fail("listed twice");
            f.openFoodTypes.push_back(type);
        }
        if (f.openFoodTypes.empty()) row.Key("dishes").Fail("a level opens at least one dish");
        if (row.Has("flags")) {
            Node flags = row.Key("flags");
            out.flags = Unique(flags);
            for (size_t i = 0; i < out.flags.size(); ++i) {
                if (!Contains(table_.flags, out.flags[i])) flags.At(i).Fail("not a flag of this store");
            }
        }
        if (row.Has("visitor")) ReadVisitor(row.Key("visitor"), out);
        ReadLimit(row, f, endless);
        f.customerInterval = row.Key("interval").Seconds();
        // A zero interval would leave no time between two customers, so it is refused rather than
        // taken as "no interval". Unlike patience, which has a default of 30 seconds, this one
        // must be given in every row.
        if (f.customerInterval <= 0) row.Key("interval").Fail("customers need time between them");
        if (row.Has("patience")) {
            f.customerTimerTotal = row.Key("patience").Seconds();
            if (f.customerTimerTotal <= 0) row.Key("patience").Fail("customers need some patience");
        }
        ReadGoal(row.Key("goal"), f, endless);
        if (row.Has("props")) ReadProps(row.Key("props"), f);
        if (row.Has("rules")) ReadRules(row.Key("rules"), f);
        if (row.Has("doubleCoinOffer")) f.balanceDoubleCoinEnabled = row.Key("doubleCoinOffer").Bool();
        if (row.Has("timerStart")) out.timerStart = ReadTimerStart(row.Key("timerStart"));

        if (row.Has("orders")) {
            for (auto& order : row.Key("orders").Items()) {
                // The check comes first, so that the text stored next is known to be a string that
                // ParseItem can read in full.
                CheckOrder(order, out);
                out.orders.push_back(order.json().get<std::string>());
            }
        }
        // An endless level may go without orders, since it has a bag of dishes to draw from. An
        // ordinary one needs at least one, because GetNormalCustomerOrder wraps round the list.
        if (!endless && out.orders.empty()) row.Key("orders").Fail("a level lists at least one order");
        if (row.Has("guides")) ReadGuides(row.Key("guides"), out);
        if (row.Has("on_pass")) {
            Node pass = row.Key("on_pass");
            pass.Keys({"guidesDone", "open", "recommend", "set", "threeStars"});
            out.onPass = ReadPass(pass);
            if (pass.Has("threeStars")) {
                // The keys are checked here and not in ReadPass because the two blocks differ: the
                // inner one has no "threeStars", so the blocks cannot nest further.
                pass.Key("threeStars").Keys({"guidesDone", "open", "recommend", "set"});
                out.onThreeStars = ReadPass(pass.Key("threeStars"));
            }
        }
        if (endless) {
            f.levelType = LevelType::Endless;
            // Besides returning the orders, ReadEndless writes rewards and clock into the fields
            // of the same row, which is why it gets `out` as well.
            out.endless = ReadEndless(row.Key("endless"), out);
        }
        table_.rows.push_back(std::move(out));
    }

    void ReadVisitor(const Node& node, LevelRow& out) {
        node.Keys({"npc", "chapter", "order"});
        out.fields.npcType = node.Key("npc").Enum<NpcType>();
        if (out.fields.npcType == NpcType::None) node.Key("npc").Fail("a visitor is someone");
        // Chapters count from 1, and chapter 1 has an effect of its own: saving it is what unlocks
        // the visitor in GameLevel::SaveNpcStoryProcess.
        out.fields.npcDuiHuaChapter = node.Key("chapter").Int(1);
        CheckOrder(node.Key("order"), out);
        out.npcOrder = node.Key("order").json().get<std::string>();
    }

    void ReadLimit(const Node& row, LevelFields& f, bool endless) {
        if (!row.Has("limit")) {
            if (!endless) row.Key("limit");
            return;
        }
        Node limit = row.Key("limit");
        auto keys = limit.Keys({"customers", "seconds"});
        // Exactly one of the two is given, and the other field keeps its 0. For {seconds: 90},
        // timeLimit is 90 and customerLimit stays 0. An endless level may leave the whole block
        // out but follows the same rule when it has one.
        if (keys.size() != 1) limit.Fail("a level has one limit: customers or seconds");
        if (limit.Has("customers")) f.customerLimit = limit.Key("customers").Int(1);
        if (limit.Has("seconds")) f.timeLimit = limit.Key("seconds").Int(1);
    }

    void ReadGoal(const Node& node, LevelFields& f, bool endless) {
        auto keys = node.Keys();
        if (keys.size() != 1) node.Fail("a level has one goal");
        Node goal = node.Child(keys[0]);
        // An unknown name gives an empty optional, which differs from every goal it is compared
        // with below. It thus ends in one of the two Fails, and `type` holds a value by the time
        // it is dereferenced.
        auto type = engine::ParseEnum<LevelConditionType>(keys[0]);
        using C = LevelConditionType;
        if (!endless && type != C::Money && type != C::Zan_Count && type != C::Food_Count)
            goal.Fail("the goal of a level is Money, Zan_Count or Food_Count");
        if (endless && type != C::Endless_Zan_Count && type != C::Endless_Food_Count)
            goal.Fail("the goal of an endless level is Endless_Zan_Count or Endless_Food_Count");
        f.countConditionType = *type;
        // An endless goal is a single count, such as {Endless_Food_Count: 40}, and leaves the star
        // counts at 0. An ordinary one is a list of three, such as {Money: [100, 150, 200]}.
        if (endless) {
            f.endlessTargetCount = goal.Int(1);
            return;
        }
        auto stars = goal.Ints(1, std::numeric_limits<int>::max());
        if (stars.size() != 3) goal.Fail("expected the counts for one, two and three stars");
        // Equal neighbours are allowed: [5, 5, 8] passes, [5, 4, 8] does not.
        if (!(stars[0] <= stars[1] && stars[1] <= stars[2])) goal.Fail("the counts must not fall");
        f.star1Count = stars[0];
        f.star2Count = stars[1];
        f.star3Count = stars[2];
    }

    static void ReadProps(const Node& node, LevelFields& f) {
        // Shared by the three states, so a prop listed under both Lock and Recommend is caught as
        // well as one listed twice under the same state. Props that are not named keep the Open
        // they start with.
        std::set<PropType> named;
        for (auto& key : node.Keys({"Lock", "Recommend", "Open"})) {
            std::optional<PropState> parsed = engine::ParseEnum<PropState>(key);
            if (!parsed) node.Fail("unknown prop state " + key);
            PropState state = *parsed;
            for (auto& prop : node.Child(key).Items()) {
                PropType type = prop.Enum<PropType>();
                if (!named.insert(type).second) prop.Fail("this prop is named twice");
                PropState* field = nullptr;
                // Each PropType needs a case here, because the state is written through `field`
                // without a test for null. A new prop therefore needs both a field in LevelFields
                // and a line in this switch.
                switch (type) {
                    case PropType::No_Kao_Hu: field = &f.propNoKaoHuState; break;
                    case PropType::Double_Coin: field = &f.propDoubleCoinState; break;
                    case PropType::Li_Ke_Shu: field = &f.propLiKeShuState; break;
                    case PropType::Dan_Gao: field = &f.propDanGaoState; break;
                    case PropType::Auto_Send: field = &f.propAutoSendState; break;
                }
                *field = state;
            }
        }
    }

    static void ReadRules(const Node& node, LevelFields& f) {
        for (auto& rule : node.Items()) {
            auto name = rule.Text();
            bool* field = name == "noTimeOut"   ? &f.noTimeOut
                          : name == "noKaoHu"   ? &f.noKaoHu
                          : name == "noAbandon" ? &f.noAbandon
                                                : nullptr;
            if (!field) rule.Fail("the rules are noTimeOut, noKaoHu and noAbandon");
            // The rules all start as false, so a field that is already true can only mean that the
            // same rule came earlier in this list.
            if (*field) rule.Fail("named twice");
            *field = true;
        }
    }

    // One key is special and any other is taken as the name of a timer field, whose value is kept
    // as raw Json because its type is not known here. In {untilGuideDone: 101003, x: 5} the field
    // is "x" and its value 5. An empty `field` doubles as the sign that none has been seen yet.
    static TimerStart ReadTimerStart(const Node& node) {
        TimerStart out;
        for (auto& key : node.Keys()) {
            if (key == "untilGuideDone") {
                out.untilGuideDone = node.Child(key).Int(1);
            } else if (out.field.empty()) {
                out.field = key;
                out.value = node.Child(key).json();
            } else {
                node.Child(key).Fail("a timer start sets one field");
            }
        }
        if (out.field.empty()) node.Fail("names the timer's field to set");
        return out;
    }

    // An order string: items joined by ";", each a dish of the level with a
    // digit for each of its options (more digits are allowed and not read).
    void CheckOrder(const Node& node, const LevelRow& row) const {
        auto text = node.Text();
        std::string_view rest = text;
        while (true) {
            // Without a semicolon the position is npos, and substr then takes all that is left, so
            // the last item needs no case of its own. A trailing ";" leaves an empty item, which
            // fails as having no dish number.
            auto semicolon = rest.find(';');
            std::string_view item = rest.substr(0, semicolon);
            auto star = item.find('*');
            auto code = ParseInt(item.substr(0, star));
            if (!code) node.Fail(fmt::format("'{}' does not start with a dish number", item));
            // The order's number goes through the store's codes first, just as in ParseItem, so
            // the check judges the dish that play will serve and not the number as written.
            auto type = table_.DishOfCode(*code);
            if (!Serves(row, type))
                node.Fail(fmt::format("'{}' orders a dish this level does not open", item));
            auto options = table_.options.find(type);
            // In "11*100" with three options, `wanted` is 3 and the digits are "100". "11*10" is
            // refused as too short, and so is "11" alone, while "11*1000" passes and its last
            // digit is ignored.
            size_t wanted = options == table_.options.end() ? 0 : options->second->size();
            std::string_view digits =
                star == std::string_view::npos ? std::string_view() : item.substr(star + 1);
            // For these dishes the whole text after "*" is one word, so the digit tests below
            // would wrongly refuse it. This branch has to move on to the next item by itself
            // because it skips the end of the loop.
            if (auto words = table_.words.find(type); words != table_.words.end()) {
                if (!Contains(words->second, digits))
                    node.Fail(fmt::format("'{}' names none of the dish's words after '*'", item));
                if (semicolon == std::string_view::npos) break;
                rest.remove_prefix(semicolon + 1);
                continue;
            }
            if (digits.size() < wanted)
                node.Fail(fmt::format("'{}' needs {} option digits after '*'", item, wanted));
            if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
                node.Fail(fmt::format("'{}' has options that are not digits", item));
            if (semicolon == std::string_view::npos) break;
            rest.remove_prefix(semicolon + 1);
        }
    }

    void ReadGuides(const Node& node, LevelRow& out) {
        // Collects the "then" names of all steps in a pass of its own, so that a step may wait for
        // a name raised by one listed further down.
        std::set<std::string> raised;
        for (auto& item : node.Items()) {
            if (item.Has("then")) raised.insert(item.Key("then").Text());
        }
        for (auto& item : node.Items()) {
            item.Keys({"id",
                       "name",
                       "on",
                       "station",
                       "target",
                       "reveal",
                       "touch",
                       "tip",
                       "tipPos",
                       "tipPlace",
                       "pointer",
                       "save",
                       "forced",
                       "immediate",
                       "once",
                       "armed",
                       "otherwise",
                       "showsOnce",
                       "stopCountdown",
                       "stopAllCountdowns",
                       "then",
                       "finish",
                       "pausePatience",
                       "when",
                       "after",
                       "alsoLit"});
            GuideStep step;
            step.id = item.Key("id").Int(1);
            if (item.Has("name")) step.name = item.Key("name").Text();
            step.on = item.Key("on").Text();
            // A step may wait for a level hook, a hook the store declares, or a name raised by
            // another step. Anything else would never occur and the step would never show, so a
            // misspelt name is refused here.
            if (!IsLevelHook(step.on) && !table_.HasHook(step.on) && !raised.contains(step.on))
                item.Key("on").Fail("no hook of this name, and no step raises it");
            if (item.Has("station")) step.station = item.Key("station").Text();
            Node target = item.Key("target");
            // The target takes one of three forms: a string naming a field, {from: hook} for the
            // object that the hook brings, or {find: ..., in: ...} to search by class, where "in"
            // may be left out. Testing for "from" before restricting the keys lets each object
            // form have its own list of allowed keys.
            if (target.json().is_string()) {
                step.targetField = target.Text();
            } else if (target.Has("from")) {
                target.Keys({"from"});
                if (target.Key("from").Text() != "hook") target.Key("from").Fail("the one choice is hook");
                step.targetHookObject = true;
            } else {
                target.Keys({"find", "in"});
                step.findClass = target.Key("find").Text();
                if (target.Has("in")) step.findIn = target.Key("in").Text();
            }
            if (item.Has("reveal")) step.reveal = item.Key("reveal").Bool();
            if (item.Has("touch")) step.touch = item.Key("touch").Enum<GuideEventType>();
            if (item.Has("tip")) step.tip = item.Key("tip").Text();
            if (item.Has("tipPos")) {
                Node pos = item.Key("tipPos");
                // With two numbers, such as [10, 20], only x and y are written and z keeps its
                // default.
                if (pos.Size() < 2 || pos.Size() > 3) pos.Fail("expected x, y and maybe z");
                for (size_t i = 0; i < pos.Size(); ++i) {
                    if (!pos.At(i).json().is_number()) pos.At(i).Fail("expected a number");
                    step.tipPos[static_cast<int>(i)] = pos.At(i).json().get<float>();
                }
            }
            if (item.Has("tipPlace")) {
                static const std::map<std::string, TipsPlace, std::less<>> kPlaces = {
                    {"above", TipsPlace::AboveTarget},
                    {"below", TipsPlace::BelowTarget},
                    {"right", TipsPlace::RightOfTarget}};
                auto place = kPlaces.find(item.Key("tipPlace").Text());
                if (place == kPlaces.end()) item.Key("tipPlace").Fail("expected above, below or right");
                step.tipPlace = place->second;
            }
            if (item.Has("pointer")) {
                auto side = item.Key("pointer").Text();
                if (side != "left" && side != "right") item.Key("pointer").Fail("expected left or right");
                step.pointToLeft = side == "left";
            }
            if (item.Has("save")) step.save = item.Key("save").Bool();
            if (item.Has("forced")) step.forced = item.Key("forced").Bool();
            if (item.Has("immediate")) step.immediate = item.Key("immediate").Bool();
            if (item.Has("once")) step.once = item.Key("once").Bool();
            if (item.Has("armed")) step.armed = item.Key("armed").Bool();
            // Works together with "armed": a step with "otherwise: arm" arms another step that has
            // the same id. Ids may therefore repeat within a level, and a repeat is not reported
            // as an error.
            if (item.Has("otherwise")) {
                if (item.Key("otherwise").Text() != "arm")
                    item.Key("otherwise").Fail("the one choice is arm");
                step.armOtherwise = true;
            }
            if (item.Has("showsOnce"))
                step.showsOnce = item.Key("showsOnce").Ints(1, std::numeric_limits<int>::max());
            if (item.Has("after")) step.after = item.Key("after").Int(1);
            if (item.Has("stopCountdown")) step.stopCountdown = item.Key("stopCountdown").Text();
            if (item.Has("stopAllCountdowns")) step.stopAllCountdowns = item.Key("stopAllCountdowns").Bool();
            if (item.Has("then")) step.then = item.Key("then").Text();
            if (item.Has("finish")) {
                Node finish = item.Key("finish");
                finish.Keys({"guidesDone"});
                step.guidesDone = finish.Key("guidesDone").Ints(1, std::numeric_limits<int>::max());
            }
            if (item.Has("pausePatience")) {
                Node pause = item.Key("pausePatience");
                // true stands for the step's own id, a number names the step that ends the pause,
                // and false is the same as leaving the key out. For step 101002, true gives 101002
                // and 101004 holds patience until that later step.
                if (pause.json().is_boolean()) {
                    if (pause.Bool()) step.pausePatienceUntil = step.id;
                } else {
                    step.pausePatienceUntil = pause.Int(1);
                }
            }
            if (item.Has("when")) {
                for (auto& condition : item.Key("when").Items()) {
                    step.when.push_back(condition.Text());
                    // Looks in the registry as it is at this moment, so a condition registered
                    // after the table has been read comes too late.
                    if (!FindStepCondition(step.when.back())) condition.Fail("no condition of this name");
                }
            }
            if (item.Has("alsoLit")) {
                step.alsoLit = item.Key("alsoLit").Text();
                // Compared with a fixed name and not with the registry, so a table can be read
                // before any light has been registered.
                if (!IsStepLight(step.alsoLit)) item.Key("alsoLit").Fail("no light of this name");
            }
            out.guides.push_back(std::move(step));
        }
        // These checks wait until all steps are in, because a step may refer to one listed after
        // it. They look only within this level: an id from another level counts as absent. Without
        // this one, patience could be held for a step that never comes.
        for (auto& step : out.guides) {
            if (step.pausePatienceUntil &&
                std::none_of(out.guides.begin(), out.guides.end(),
                             [&](auto& other) { return other.id == step.pausePatienceUntil; }))
                node.Fail(fmt::format("step {} holds patience until step {}, which the level does not have",
                                      step.id, step.pausePatienceUntil));
        }
        for (auto& step : out.guides) {
            // A zero in `after` means that the step follows no other; ids start at 1, so it cannot
            // be mistaken for one.
            if (step.after && std::none_of(out.guides.begin(), out.guides.end(),
                                           [&](auto& other) { return other.id == step.after; }))
                node.Fail(fmt::format("step {} comes after step {}, which the level does not have", step.id,
                                      step.after));
        }
        for (auto& step : out.guides) {
            // A step that starts out waiting to be armed needs a partner with its own id and
            // "otherwise: arm". Nothing else in the table can arm it, so without the partner it
            // would never show.
            if (step.armed && std::none_of(out.guides.begin(), out.guides.end(), [&](const GuideStep& other) {
                    return other.id == step.id && other.armOtherwise;
                }))
                node.Fail(fmt::format("step {} waits to be armed, but no step of its id arms it", step.id));
        }
    }

    PassEffects ReadPass(const Node& node) const {
        PassEffects out;
        if (node.Has("guidesDone"))
            out.guidesDone = node.Key("guidesDone").Ints(1, std::numeric_limits<int>::max());
        if (node.Has("open")) {
            for (auto& item : node.Key("open").Items()) out.open.push_back(Item(item));
        }
        if (node.Has("recommend")) {
            Node recommend = node.Key("recommend");
            recommend.Keys({"item", "coins"});
            // Item and coins are independent: a table may recommend an item, name an amount of
            // coins, or do both. Zero coins is a valid amount.
            if (recommend.Has("item")) out.recommendItem = Item(recommend.Key("item"));
            if (recommend.Has("coins")) out.recommendCoins = recommend.Key("coins").Int(0);
        }
        if (node.Has("set")) out.flags = node.Key("set").Texts();
        return out;
    }

    // An upgrade item of this store: its number starts with the store's level block.
    UpgradeItem Item(const Node& node) const {
        int number = node.Int(1);
        // Integer division leaves the block number. With 101 as the store's first level, item 111
        // gives 1 on both sides and passes, while 211 gives 2 and is refused.
        if (number / 100 != table_.store->first.value / 100) node.Fail("not an upgrade item of this store");
        return UpgradeItem{number};
    }

    // Takes the row as non-const because its results go to two places: rewards and clock into the
    // row's fields, the rest into the returned orders. The caller must have read the row's dishes
    // and flags by then, since the bag is checked against them.
    EndlessOrders ReadEndless(const Node& node, LevelRow& row) const {
        LevelFields& f = row.fields;
        node.Keys({"rewards", "clock", "bag", "orderSize", "toppingChance", "draws", "ramp"});
        EndlessOrders out;
        Node rewards = node.Key("rewards");
        if (rewards.Size() != 2) rewards.Fail("expected the reward before three stars and the one after");
        f.endlessReward1 = rewards.At(0).Enum<EndlessRewardType>();
        f.endlessReward2 = rewards.At(1).Enum<EndlessRewardType>();
        Node clock = node.Key("clock");
        if (clock.Size() != 2) clock.Fail("expected the starting seconds and the seconds added per dish");
        f.endlessInitTime = clock.At(0).Seconds();
        f.endlessFoodAddTime = clock.At(1).Seconds();
        for (auto& dish : node.Key("bag").Items()) {
            FoodType type = StoreDish(dish);
            if (!Serves(row, type)) dish.Fail("a dish this level does not open");
            // Repeats are kept on purpose, unlike in the row's "dishes": in a shuffle bag, [11,
            // 11, 12] makes dish 11 two of every three draws.
            out.bag.push_back(type);
        }
        if (out.bag.empty()) node.Key("bag").Fail("the bag needs dishes to draw");
        if (node.Has("orderSize")) out.orderSize = node.Key("orderSize").Int(1, 3);
        if (node.Has("toppingChance")) out.toppingChance = node.Key("toppingChance").Int(0, 100);
        if (node.Has("draws")) ReadDraws(node.Key("draws"), out);
        if (node.Has("ramp")) {
            for (auto& step : node.Key("ramp").Items()) {
                auto keys = step.Keys({"customer", "patience", "interval", "foodAddTime", "toppingChance"});
                // "customer" is required and says only when the step applies, so a step with a
                // single key would change nothing.
                if (keys.size() < 2) step.Fail("a step changes something");
                EndlessStep s;
                s.customer = step.Key("customer").Int(0);
                // Steps must not go backwards, but two may name the same customer. Comparing with
                // the last one added is enough, since those before it are in order already.
                if (!out.ramp.empty() && s.customer < out.ramp.back().customer)
                    step.Fail("steps go in the order of customers");
                if (step.Has("patience")) s.patience = step.Key("patience").Seconds();
                if (step.Has("interval")) s.interval = step.Key("interval").Seconds();
                if (step.Has("foodAddTime")) s.foodAddTime = step.Key("foodAddTime").Seconds();
                if (step.Has("toppingChance")) s.toppingChance = step.Key("toppingChance").Int(0, 100);
                // Only values that are present are tested, as a step may leave either out. The
                // limits are those that ReadRow sets for the row's own patience and interval.
                if ((s.patience && *s.patience <= 0) || (s.interval && *s.interval <= 0))
                    step.Fail("customers need patience and time between them");
                out.ramp.push_back(s);
            }
        }
        return out;
    }

    // Per dish, per option: a chance in percent, or the list of values drawn
    // from; or `oneOf` options that exclude each other, with the chance of one.
    void ReadDraws(const Node& node, EndlessOrders& out) const {
        for (auto& key : node.Keys()) {
            Node dish = node.Child(key);
            auto number = ParseInt(key);
            // A key that is not a number is sent to the same end iterator as a dish without
            // options, so one test covers both.
            auto options =
                number ? table_.options.find(static_cast<FoodType>(*number)) : table_.options.end();
            if (options == table_.options.end()) dish.Fail("not a dish of this store with options");
            for (auto& name : dish.Keys()) {
                Node value = dish.Child(name);
                // "oneOf" is taken before the option names are looked at, so an option with that
                // name could not be given a draw of its own.
                if (name == "oneOf") {
                    value.Keys({"options", "chance"});
                    OneOfDraw draw{value.Key("chance").Int(0, 100), Unique(value.Key("options"))};
                    if (draw.options.size() < 2) value.Key("options").Fail("one of at least two options");
                    for (size_t i = 0; i < draw.options.size(); ++i) {
                        // The names must match the store's option list exactly; an unknown one
                        // would refer to no digit of the dish.
                        if (!Contains(*options->second, draw.options[i]))
                            value.Key("options").At(i).Fail("the dish has no option of this name");
                    }
                    out.oneOf[options->first] = std::move(draw);
                    continue;
                }
                if (!Contains(*options->second, name)) value.Fail("the dish has no option of this name");
                OptionDraw draw;
                // A list gives the values to draw from, a plain number the chance in percent: 30
                // means 30 percent, while [0, 1, 2] means one of those three values. The values
                // stop at 9 because an order has one digit for each option.
                if (value.json().is_array()) {
                    draw.values = value.Ints(0, 9);
                    if (draw.values.empty()) value.Fail("a list to draw from needs values");
                } else {
                    draw.chance = value.Int(0, 100);
                }
                out.draws[options->first][name] = std::move(draw);
            }
        }
        // Runs after the main loop because "oneOf" may stand before or after the single options in
        // the file. An option found in both places would have two draws deciding its one value.
        for (auto& [dish, oneOf] : out.oneOf) {
            auto drawn = out.draws.find(dish);
            for (auto& name : oneOf.options) {
                if (drawn != out.draws.end() && drawn->second.contains(name))
                    node.Fail(fmt::format("{} of dish {} is drawn alone and in oneOf", name, int(dish)));
            }
        }
    }

    // Both are references, so the table and the top node must outlive the reader. FromJson sees to
    // this by keeping them in scope round its single call of Read.
    LevelTable& table_;
    const Node& top_;
};

}  // namespace

bool IsLevelHook(std::string_view name) { return Contains(kLevelHooks, name); }

namespace {
// The map is created on first use, so code in another source file can register a condition during
// static initialisation, whichever file is initialised first. The transparent comparison lets a
// string_view be looked up without building a string.
std::map<std::string, StepCondition, std::less<>>& StepConditions() {
    static std::map<std::string, StepCondition, std::less<>> conditions;
    return conditions;
}
}  // namespace

void RegisterStepCondition(std::string name, StepCondition test) {
    // Registering a name again replaces the earlier test.
    StepConditions()[std::move(name)] = std::move(test);
}

// Null for an unknown name. The pointer stays valid while other conditions are added, as a map
// does not move its entries, but registering the same name again changes what it points to.
const StepCondition* FindStepCondition(std::string_view name) {
    auto found = StepConditions().find(name);
    return found == StepConditions().end() ? nullptr : &found->second;
}

// The names a table may use for "alsoLit". A new light needs its name here as well as a call of
// RegisterStepLight, or the reader refuses it.
bool IsStepLight(std::string_view name) { return name == "recipient"; }

namespace {
std::map<std::string, StepLight, std::less<>>& StepLights() {
    static std::map<std::string, StepLight, std::less<>> lights;
    return lights;
}
}  // namespace

void RegisterStepLight(std::string name, StepLight find) { StepLights()[std::move(name)] = std::move(find); }

// Null when nothing is registered under the name. That can happen even for a name the reader has
// accepted, since IsStepLight does not look in this map, so callers have to test the result.
const StepLight* FindStepLight(std::string_view name) {
    auto found = StepLights().find(name);
    return found == StepLights().end() ? nullptr : &found->second;
}

// The lambda runs during static initialisation and makes the kind known without a call from
// elsewhere. The variable exists only to trigger it and is never read.
[[maybe_unused]] static const bool registered = [] {
    engine::RegisterAssetKind(std::string(LevelTable::kKind),
                              [](const Json& tree, const engine::AssetSource& source) {
                                  auto table = LevelTable::FromJson(tree, std::string(source.file));
                                  table->name = std::string(source.name);
                                  return std::shared_ptr<engine::Asset>(table);
                              });
    return true;
}();

// The table is returned only once Read has gone through the whole tree, so callers do not get a
// partly filled one. The file name goes to the top node as well as into the table.
std::shared_ptr<LevelTable> LevelTable::FromJson(const Json& tree, const std::string& file) {
    auto table = std::make_shared<LevelTable>();
    table->file = file;
    Node top(tree, "", file);
    TableReader(*table, top).Read();
    return table;
}

// Null when the table has no such level. The pointer leads into `rows`, so it is good only while
// the table lives and the rows stay as they are; that is why LevelFactory passes the shared table
// along with the row.
const LevelRow* LevelTable::Find(LevelNumber level) const {
    for (auto& row : rows) {
        if (row.fields.levelIndex == level) return &row;
    }
    return nullptr;
}

bool LevelTable::HasHook(std::string_view name) const { return Contains(hooks, name); }

FoodType LevelTable::DishOfCode(int code) const {
    // Without codes the number in an order is the dish's own number, and the cast accepts any
    // integer. It is CheckOrder, through Serves, that refuses numbers the level does not open.
    // Once codes exist, an unlisted number gives `otherCode` instead.
    if (codes.empty()) return static_cast<FoodType>(code);
    auto found = codes.find(code);
    return found == codes.end() ? otherCode : found->second;
}

// Follows the same steps as CheckOrder but reports nothing: a text without a leading number gives
// a default FoodConfig, and missing options count as 0. For a dish with three options, "11*100"
// gives the values 1, 0, 0. Both methods must split an item in the same way, or the check would
// approve something else than what is read.
FoodConfig LevelTable::ParseItem(std::string_view item) const {
    auto star = item.find('*');
    FoodConfig out;
    auto code = ParseInt(item.substr(0, star));
    if (!code) return out;
    out.type = DishOfCode(*code);
    auto options = this->options.find(out.type);
    // A dish without options gets no record at all, so its `config` keeps its default even if the
    // item has digits after "*".
    if (options == this->options.end()) return out;
    auto record = std::make_shared<FoodOptions>();
    record->names = options->second;
    std::string_view digits = star == std::string_view::npos ? std::string_view() : item.substr(star + 1);
    if (auto words = this->words.find(out.type); words != this->words.end()) {
        // A word's place in the list, from 1; an unknown word leaves the option at 0.
        auto found = std::find(words->second.begin(), words->second.end(), digits);
        // With the words O, U, Z, the item "11*U" finds index 1 and stores 2. Counting from 1
        // leaves 0 free to mean that no word matched. One value is enough, as such a dish has a
        // single option.
        record->values.push_back(found == words->second.end() ? 0 : int(found - words->second.begin()) + 1);
        out.config = std::move(record);
        return out;
    }
    for (size_t i = 0; i < options->second->size(); ++i) {
        // A missing or non-digit character leaves its option off.
        char c = i < digits.size() ? digits[i] : '0';
        // The digit is kept as a number, so "2" is stored as 2 and not merely as on. The loop runs
        // over the option names, which gives one value for each name and leaves surplus digits
        // unread.
        record->values.push_back(c >= '0' && c <= '9' ? c - '0' : 0);
    }
    out.config = std::move(record);
    return out;
}

}  // namespace gamecore
