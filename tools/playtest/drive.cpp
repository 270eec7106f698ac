// drive: launches the game and answers commands read from standard input, one
// JSON line with "ok" per command. Positions are pixels from the top left.
//
//   wait SECONDS | tap X Y | tap NAME | doubletap X Y | drag X Y X Y ... |
//   type TEXT | back | shot FILE | tappable | tree | pref KEY [VALUE] |
//   level N | bot SECONDS

#include "bot.h"
#include "command.h"
#include "level_entry.h"
#include "scene_tree.h"
#include "session.h"
#include "tappable.h"

#include "gamecore/level/stores.h"
#include "gameplay/running/game_logic.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

namespace playtest {
namespace {

constexpr int kDoubleTapGapFrames = 6;  // 0.1 s between the two taps
// The longest stretch, 86400 seconds, that "wait" and "bot" accept; both check it before they
// start to run, so a mistyped huge number is refused at once instead of keeping the session busy.
constexpr double kLongestWait = 24 * 3600;

// A command that cannot be carried out; its text becomes the answer's error.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One input line cut up in two ways, for handlers that want words and for "type", which wants the
// raw text. For `type "a b"  c` the command is `type`, words are `a b` and `c`, quoted is true and
// false, and rest is `"a b"  c` with its quotes and both spaces kept.
struct Line {
    std::string command;
    std::vector<std::string> words;  // after the command
    std::vector<bool> quoted;        // for each word, whether it was written in quotes
    std::string rest;                // everything after the command, as typed
};

// Needs a line with at least one character that is not a space or a tab, since substr throws when
// the first search finds nothing; Run skips blank lines for that reason. Quotes have no meaning
// inside the command itself, which ends at the first blank.
Line Split(const std::string& text) {
    Line line;
    size_t at = text.find_first_not_of(" \t");
    size_t end = text.find_first_of(" \t", at);
    line.command = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (end == std::string::npos) return line;
    // Blanks after the command may be all that is left, as in `back  `. Starting at text.size()
    // then gives an empty rest, where substr with npos would throw.
    line.rest = text.substr(text.find_first_not_of(" \t", end) == std::string::npos
                                ? text.size()
                                : text.find_first_not_of(" \t", end));
    std::string word;
    // `any` says that a word has begun, which an empty `word` cannot tell: `""` is a word of no
    // characters and must still be pushed, while two blanks in a row must push nothing.
    bool quoted = false, any = false, wasQuoted = false;
    // Both lists grow together, so quoted[i] always belongs to words[i]; "pref" indexes them that
    // way. The exchanges also clear the state for the next word.
    auto push = [&] {
        line.words.push_back(std::exchange(word, {}));
        line.quoted.push_back(std::exchange(wasQuoted, false));
    };
    for (char c : line.rest) {
        // Quotes switch the mode without ending the word, so `a"b c"d` is the single word `ab cd`,
        // and it counts as quoted.
        if (c == '"') {
            quoted = !quoted;
            any = wasQuoted = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (any) push();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (quoted) throw Refusal("a quote is not closed");
    // The last word has no blank after it to end it, so it is pushed here.
    if (any) push();
    return line;
}

// Reads a finite decimal or refuses the command.
double Number(const std::string& word) {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: in `12px` parsing stops at the p and the word is refused.
    // from_chars also reads `inf` and `nan`, which isfinite turns away, so range checks in the
    // handlers never meet a NaN.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw Refusal(fmt::format("'{}' is not a number", word));
    return value;
}

// Tells only whether the word has the form of a number, so that a handler can choose between
// meanings without a refusal. It lets `inf` and `nan` through; Number refuses them when the value
// is read.
bool IsNumber(const std::string& word) {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

// Handlers call this before they index line.words. It counts words after quoting, so a quoted name
// with blanks in it is one.
void Expect(const Line& line, size_t count, const char* usage) {
    if (line.words.size() != count) throw Refusal(fmt::format("usage: {}", usage));
}

// Points from a list of numbers x y x y ...
std::vector<glm::vec2> Points(const std::vector<std::string>& words) {
    std::vector<glm::vec2> points;
    // Takes whole pairs only and would drop an odd number at the end, so each caller checks the
    // count first.
    for (size_t i = 0; i + 1 < words.size(); i += 2)
        points.emplace_back(Number(words[i]), Number(words[i + 1]));
    return points;
}

// Takes off one outer pair of quotes and leaves what is inside as it was typed. It is meant for
// Line::rest; the entries of Line::words have lost their quotes already.
std::string Unquoted(std::string text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

// The one thing a finger can reach under that name (or path), or a refusal listing what it can reach.
Tappable FindByName(Session& session, const std::string& name) {
    auto all = FindTappables(session.world());
    std::vector<Tappable> matches;
    for (auto& t : all) {
        // Only exact matches count. Names may repeat in a scene, so the path is accepted too, as
        // the way to single one out.
        if (t.object->name() == name || t.object->Path() == name) matches.push_back(t);
    }
    if (matches.size() == 1) return matches.front();
    std::string known;
    // With no match the list holds everything tappable; with several it holds just the matches.
    // Either way it gives paths, which can be passed back to "tap" as they stand.
    for (auto& t : (matches.empty() ? all : matches)) known += (known.empty() ? "" : ", ") + t.object->Path();
    if (matches.empty())
        throw Refusal(fmt::format("tap: nothing named '{}' can be tapped; tappable: {}", name,
                                  known.empty() ? "nothing" : known));
    throw Refusal(
        fmt::format("tap: '{}' names {} things; give the path of one: {}", name, matches.size(), known));
}

// Gives nothing unless the entire word is an integer that fits a long long. `7.5` stops at the
// point and gives nothing, and so does `+7`, because from_chars accepts no leading plus.
std::optional<long long> WholeNumber(const std::string& word) {
    long long value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// A quoted value is always text; otherwise a whole number or a decimal is stored as one.
engine::PrefStatus StorePref(engine::PrefStore& store, const std::string& key, const std::string& value,
                             bool quoted) {
    // The whole number is tried before the decimal because IsNumber accepts `5` as well. So `5` is
    // stored as an int, `5.5` as a float, and both `abc` and a quoted `"5"` as strings.
    if (!quoted) {
        if (auto whole = WholeNumber(value)) {
            // A value such as 3000000000 fits a long long but not an int; without this check the
            // cast below would store a different number.
            if (*whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max())
                return {fmt::format("{} does not fit a whole-number preference", value)};
            return store.SetInt(key, int(*whole));
        }
        if (IsNumber(value)) return store.SetFloat(key, float(Number(value)));
    }
    return store.SetString(key, value);
}

// The stored value in its own type; null when the key is absent. A read of
// another type gives the fallback, so two fallbacks that differ tell the type.
Json ReadPref(const engine::PrefStore& store, const std::string& key) {
    if (!store.HasKey(key)) return nullptr;
    // A stored int of 7 reads as 7 with either fallback, so the two are equal and the type is
    // known. A stored string reads as 0 and then 1, fails here and in the float test, and is read
    // as text.
    if (store.GetInt(key, 0) == store.GetInt(key, 1)) return store.GetInt(key);
    if (store.GetFloat(key, 0) == store.GetFloat(key, 1)) return store.GetFloat(key);
    return store.GetString(key);
}

using Handler = std::function<Json(Session&, const Line&)>;

// Each handler checks its own words, acts on the session and returns the fields it adds to the
// answer; an empty object adds none. The table is built on the first call and then shared, and as
// a std::map it lists the command names in alphabetical order.
const std::map<std::string, Handler>& Handlers() {
    using Kind = engine::InputEvent::Kind;
    static const std::map<std::string, Handler> handlers{
        {"wait",
         [](Session& session, const Line& line) {
             Expect(line, 1, "wait SECONDS");
             double seconds = Number(line.words[0]);
             if (seconds < 0 || seconds > kLongestWait)
                 throw Refusal(fmt::format("wait: {} seconds is outside 0 to {}", seconds, kLongestWait));
             session.RunFor(seconds);
             return Json::object();
         }},
        {"tap",
         [](Session& session, const Line& line) {
             // Two numbers are a position; anything else must be a single name. A name with blanks
             // therefore needs quotes, since `tap Big door` is two words and gets the usage text.
             if (line.words.size() == 2 && IsNumber(line.words[0]) && IsNumber(line.words[1])) {
                 // What the press lands on, named before the tap may close it; none for a bare spot.
                 glm::vec2 at = Points(line.words)[0];
                 Json took = nullptr;
                 if (engine::Object* taker = TakerAt(session.world(), at))
                     took = {{"name", taker->name()}, {"path", taker->Path()}};
                 session.Tap(at);
                 return Json{{"took", took}};
             }
             Expect(line, 1, "tap X Y, or tap NAME");
             Tappable target = FindByName(session, line.words[0]);
             // Described first: the tap may close what it names (a pop-up's button).
             Json tapped = Describe(target);
             session.Tap(target.point);
             return Json{{"tapped", tapped}};
         }},
        {"doubletap",
         [](Session& session, const Line& line) {
             Expect(line, 2, "doubletap X Y");
             glm::vec2 at = Points(line.words)[0];
             session.Tap(at);
             session.Frames(kDoubleTapGapFrames);
             session.Tap(at);
             return Json::object();
         }},
        {"drag",
         [](Session& session, const Line& line) {
             // Four numbers make the two points that a drag needs at least, and an odd count would
             // leave an x without its y.
             if (line.words.size() < 4 || line.words.size() % 2 != 0)
                 throw Refusal("usage: drag X Y X Y ... (at least two points)");
             session.Drag(Points(line.words));
             return Json::object();
         }},
        {"type",
         [](Session& session, const Line& line) {
             if (line.rest.empty()) throw Refusal("usage: type TEXT");
             engine::InputEvent event;
             event.kind = Kind::Text;
             // Taken from rest, not from words, so that runs of blanks inside the text survive.
             event.text = Unquoted(line.rest);
             session.Push(std::move(event));
             // One frame runs after the push and before the answer, so the next command starts
             // from a scene that has had a frame with this event.
             session.Frames(1);
             return Json::object();
         }},
        {"back",
         [](Session& session, const Line& line) {
             Expect(line, 0, "back");
             engine::InputEvent event;
             event.kind = Kind::Back;
             session.Push(std::move(event));
             session.Frames(1);
             return Json::object();
         }},
        {"tree",
         [](Session& session, const Line& line) {
             Expect(line, 0, "tree");
             return Json{{"tree", SceneTree(session.world())}};
         }},
        {"shot",
         [](Session& session, const Line& line) -> Json {
             Expect(line, 1, "shot FILE");
             if (!session.Screenshot(line.words[0]))
                 throw Refusal(fmt::format("shot: {} could not be drawn or written", line.words[0]));
             return {{"file", line.words[0]}};
         }},
        {"tappable",
         [](Session& session, const Line& line) -> Json {
             Expect(line, 0, "tappable");
             Json list = Json::array();
             for (const auto& tappable : FindTappables(session.world())) list.push_back(Describe(tappable));
             return {{"tappable", std::move(list)}};
         }},
        {"pref",
         [](Session& session, const Line& line) -> Json {
             if (line.words.empty() || line.words.size() > 2) throw Refusal("usage: pref KEY [VALUE]");
             engine::PrefStore& store = session.prefs();
             if (!store.usable())
                 throw Refusal("pref: the preference store cannot be opened: " + store.openError());
             const std::string& key = line.words[0];
             if (line.words.size() == 2) {
                 // Index 1 is the value's own quote flag; quotes around the key make no
                 // difference.
                 auto status = StorePref(store, key, line.words[1], line.quoted[1]);
                 if (!status) throw Refusal("pref: " + status.error);
             }
             // The value is read back from the store even after a write, so the answer shows the
             // type it was kept as: `pref k 5` answers 5 and `pref k "5"` answers "5".
             return {{"key", key}, {"value", ReadPref(store, key)}};
         }},
        {"level",
         [](Session& session, const Line& line) -> Json {
             Expect(line, 1, "level N");
             int number = 0;
             const std::string& word = line.words[0];
             if (std::from_chars(word.data(), word.data() + word.size(), number).ec != std::errc{})
                 throw Refusal("level: " + word + " is no number");
             try {
                 return EnterLevel(session, number);
             } catch (const std::runtime_error& e) {
                 // Run catches Refusal alone. Without this change of type, a failure to enter the
                 // level would end the whole session instead of being answered.
                 throw Refusal(e.what());
             }
         }},
        {"bot",
         [](Session& session, const Line& line) -> Json {
             Expect(line, 1, "bot SECONDS");
             double seconds = Number(line.words[0]);
             if (seconds < 0 || seconds > kLongestWait)
                 throw Refusal(fmt::format("bot: {} seconds is outside 0 to {}", seconds, kLongestWait));
             auto* game = gameplay::GameLogic::current();
             if (!game) throw Refusal("bot: no level is running; enter one with level N");
             // The running level decides the recipe: its store is looked up and the store's key
             // names the recipe. A level without a store and a store without a recipe both end in
             // the refusal below.
             const auto* store = gamecore::StoreOfLevel(game->levelIndex());
             auto recipe = store ? MakeRecipe(store->key) : nullptr;
             if (!recipe)
                 throw Refusal(fmt::format("bot: no recipe plays level {}", game->levelIndex().value));
             Finger finger(session);
             PlayResult result = PlayLevel(session, finger, *recipe, seconds, AtResult::Stay);
             // The time played is rounded to hundredths: 12.3456 becomes 1234.56, then 1235, then
             // 12.35.
             return {{"ended", result.ended},
                     {"passed", result.passed},
                     {"stars", result.stars},
                     {"presses", result.presses},
                     {"game_seconds", std::round(result.gameSeconds * 100) / 100}};
         }},
    };
    return handlers;
}

// Carries out one line and builds its answer, or throws Refusal for Run to report.
Json Answer(Session& session, const std::string& text) {
    Line line = Split(text);
    auto found = Handlers().find(line.command);
    if (found == Handlers().end()) {
        std::string known;
        for (const auto& [name, handler] : Handlers()) known += (known.empty() ? "" : ", ") + name;
        throw Refusal(fmt::format("unknown command '{}'; known: {}", line.command, known));
    }
    Json answer{{"command", line.command}, {"ok", true}};
    // The handler's fields are laid over "command" and "ok", so a handler that returned either key
    // would replace it.
    answer.update(found->second(session, line));
    // Read after the handler, so it includes the frames that the command ran.
    answer["frame"] = session.world().clock().frame;
    return answer;
}

// Keeps one launched session for all the input, so each command finds the game as the one before
// left it. Reading stops at the end of the input.
class Drive : public Command {
public:
    void Run(Session& session) override {
        session.Launch();
        std::string text;
        while (std::getline(std::cin, text)) {
            // Blank lines and lines whose first character is # get no answer. The blank test comes
            // first, so front() and the back() below never see an empty string.
            if (text.find_first_not_of(" \t\r") == std::string::npos || text.front() == '#') continue;
            // Input with CRLF line ends leaves a carriage return on the text, which would
            // otherwise become part of the last word.
            if (text.back() == '\r') text.pop_back();
            try {
                session.Print(Answer(session, text));
            } catch (const Refusal& refusal) {
                session.Print({{"command", Split(text).command}, {"ok", false}, {"error", refusal.what()}});
                session.Fail();
            }
        }
    }
};

PLAYTEST_COMMAND(Drive, "drive", "Launches the game and answers commands read from standard input");

}  // namespace
}  // namespace playtest
