// A sheet's classes (`.line`, `.hair`, `.shine`) give its shapes their outline,
// and a class's style outweighs a shape's own presentation attributes: a shape
// that says `stroke-width="1.5"` and takes `.hair` (`stroke-width: 2`) draws at
// 2, one that says `fill="#ffc233"` and takes a class with `fill: none` draws
// hollow. So a shape's own attribute that differs from what its classes set is
// a fault; the shape's own `style=` outweighs the classes and says it plainly.
// Every sheet under assets/ is read for it.
#include <glib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A shape's own attribute that a class's style overrides.
struct Overridden {
    int line = 0;
    // `own` is the attribute's text as written, while `className` holds the whole winning
    // selector, such as `.bust .hair`.
    std::string element, property, own, className, classValue;
};

// One selector of a rule: compounds of classes, each an ancestor of the next
// (`.bust .line`), the last one the shape's own.
struct Rule {
    // Outer order runs from the outermost ancestor to the shape; inner lists are the classes one
    // element must all have. `.bust .line.gold` becomes {{bust}, {line, gold}}.
    std::vector<std::vector<std::string>> compounds;
    int specificity = 0;  // the number of classes
    // Counts blocks of the sheet, so selectors sharing one block share its number.
    int order = 0;        // later rules win ties
    std::map<std::string, std::string> declarations;
    // Names from `declarations` whose value ended in `!important`; the value itself is stored
    // without that mark.
    std::set<std::string> important;
};

// An element as read, kept after it closes because rules are matched only once the whole sheet is
// known.
struct Element {
    // `parent` is an index into `Scan::elements`, -1 for the root. Indices stay good while that
    // vector grows, where pointers would not.
    int line = 0, parent = -1;
    std::string name;
    std::set<std::string> classes;
    std::map<std::string, std::string> attributes;
    std::set<std::string> styled;  // properties its own style= sets
};

// State shared by the three parser callbacks through their `data` pointer. `open` holds indices
// into `elements`, and its last entry is the parent of whatever starts next.
struct Scan {
    std::vector<Element> elements;
    std::vector<int> open;  // the elements being read, outermost first
    std::string css;        // the text of every <style>
    bool inStyle = false;
};

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has no first character to count from, so it returns empty before the length is
    // worked out.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// `a: b; c: d` as a map of trimmed, lower-case names to trimmed values.
std::map<std::string, std::string> Declarations(std::string_view text) {
    std::map<std::string, std::string> out;
    std::stringstream in{std::string(text)};
    for (std::string each; std::getline(in, each, ';');) {
        // Splitting at the first colon leaves later colons in the value. A piece without one, such
        // as the blank after a last `;`, is skipped.
        const auto colon = each.find(':');
        if (colon == std::string::npos) continue;
        std::string name = Trim(std::string_view(each).substr(0, colon));
        // The cast to unsigned char matters: `std::tolower` is undefined for negative values,
        // which a plain char may hold.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        // A property given twice keeps its later value, as in CSS.
        out[name] = Trim(std::string_view(each).substr(colon + 1));
    }
    return out;
}

// The rules of `css`; a selector other than classes and descendants is named in `unread`.
std::vector<Rule> ReadRules(std::string css, std::vector<std::string>& unread) {
    static const std::regex comment(R"(/\*[\s\S]*?\*/)"), rule(R"(([^{}]+)\{([^}]*)\})"),
        compound(R"((\.[A-Za-z0-9_-]+)+)"), important(R"(\s*!\s*important\s*$)");
    // Comments go first, or their text would be taken as part of the next rule's selector and
    // their commas would split it. The space left behind keeps the neighbouring words apart.
    css = std::regex_replace(css, comment, " ");
    std::vector<Rule> rules;
    int order = 0;
    for (std::sregex_iterator it(css.begin(), css.end(), rule), end; it != end; ++it, ++order) {
        Rule base;
        base.order = order;
        for (auto [name, value] : Declarations((*it)[2].str())) {
            if (std::regex_search(value, important)) {
                // The mark is cut off so that `#fff !important` can be compared with an
                // attribute's plain `#fff`.
                value = std::regex_replace(value, important, "");
                base.important.insert(name);
            }
            base.declarations[name] = value;
        }
        std::stringstream selectors((*it)[1].str());
        for (std::string selector; std::getline(selectors, selector, ',');) {
            // Each selector of a comma list gets its own copy of the block's declarations and
            // order, so `.hair, .pale { ... }` yields two rules that match independently.
            Rule each = base;
            std::stringstream parts(selector);
            bool readable = true;
            for (std::string part; parts >> part;) {
                readable = readable && std::regex_match(part, compound);
                std::vector<std::string> classes;
                // The leading dot is dropped before splitting, or the first class name would be
                // empty: `.line.gold` becomes `line` and `gold`.
                std::stringstream names(part.substr(std::min<size_t>(1, part.size())));
                for (std::string name; std::getline(names, name, '.');) classes.push_back(name);
                // Classes add up over all compounds, so `.bust .hair` and `.line.gold` both weigh
                // 2.
                each.specificity += int(classes.size());
                each.compounds.push_back(std::move(classes));
            }
            // One part that is not purely classes, such as `g` or `>`, rejects the whole selector,
            // since matching the rest alone would hit the wrong shapes. Its neighbours in the
            // comma list are still kept.
            if (readable && !each.compounds.empty())
                rules.push_back(std::move(each));
            else
                unread.push_back(Trim(selector));
        }
    }
    return rules;
}

bool HasAll(const Element& element, const std::vector<std::string>& classes) {
    return std::ranges::all_of(classes, [&](const std::string& c) { return element.classes.contains(c); });
}

// Tests the shape itself first, then walks up its parents. Needs at least one compound, which
// ReadRules ensures.
bool Matches(const Rule& rule, const std::vector<Element>& elements, int index) {
    if (!HasAll(elements[index], rule.compounds.back())) return false;
    int at = elements[index].parent;
    // Taking the nearest fitting ancestor is enough: it leaves the most ancestors for the
    // compounds still to place, so no backtracking is needed.
    for (auto compound = rule.compounds.rbegin() + 1; compound != rule.compounds.rend(); ++compound) {
        while (at >= 0 && !HasAll(elements[at], *compound)) at = elements[at].parent;
        if (at < 0) return false;
        // Moves on before the next compound, so one element cannot stand for two levels: `.a .a`
        // needs two nested elements.
        at = elements[at].parent;
    }
    return true;
}

// Values compared as the renderer reads them: `#FFF` is `#ffffff`, `.5` is `0.5`, `4px` is `4`.
std::string Normal(std::string value) {
    std::ranges::transform(value, value.begin(), [](unsigned char c) { return std::tolower(c); });
    if (value.size() == 4 && value[0] == '#')
        value = {'#', value[1], value[1], value[2], value[2], value[3], value[3]};
    // A view, so `value` stays whole for the return below when the text is not a number.
    std::string_view number = value;
    if (number.ends_with("px")) number.remove_suffix(2);
    // `std::from_chars` does not accept a leading plus sign.
    if (number.starts_with('+')) number.remove_prefix(1);
    double parsed = 0;
    // The whole text must be consumed, so `4 2` or `50%` stays text. `.5` and `0.50` both come out
    // as `0.500000`.
    if (auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
        error == std::errc() && end == number.data() + number.size())
        return std::to_string(parsed);
    return value;
}

// Records every element, with or without classes, since any may be an ancestor that a selector
// needs.
void OnStart(GMarkupParseContext* context, const gchar* name, const gchar** names, const gchar** values,
             gpointer data, GError**) {
    auto& scan = *static_cast<Scan*>(data);
    if (std::string_view(name) == "style") scan.inStyle = true;
    Element element;
    element.name = name;
    // Must be read before this element is pushed onto `open`; otherwise it would be its own parent
    // and the upward walk in Matches could loop forever.
    element.parent = scan.open.empty() ? -1 : scan.open.back();
    g_markup_parse_context_get_position(context, &element.line, nullptr);
    for (int i = 0; names[i]; ++i) {
        const std::string_view attribute = names[i];
        if (attribute == "class") {
            std::stringstream classes(values[i]);
            for (std::string each; classes >> each;) element.classes.insert(each);
        } else if (attribute == "style") {
            for (const auto& [property, value] : Declarations(values[i])) element.styled.insert(property);
        } else {
            element.attributes[std::string(attribute)] = values[i];
        }
    }
    // The size before the append is the index the element is about to get, so this line must come
    // before the next.
    scan.open.push_back(int(scan.elements.size()));
    scan.elements.push_back(std::move(element));
}

void OnEnd(GMarkupParseContext*, const gchar* name, gpointer data, GError**) {
    auto& scan = *static_cast<Scan*>(data);
    if (std::string_view(name) == "style") scan.inStyle = false;
    // GMarkup reports an end only for a matching start, so there is an entry to remove.
    scan.open.pop_back();
}

void OnText(GMarkupParseContext*, const gchar* text, gsize length, gpointer data, GError**) {
    auto& scan = *static_cast<Scan*>(data);
    // Text is appended, as it may come in pieces; several `<style>` elements join in document
    // order, so rule order runs on across them.
    if (scan.inStyle) scan.css.append(text, length);
}

struct Findings {
    std::vector<Overridden> overridden;
    std::vector<std::string> unread;  // selectors this check cannot match
};

// The overridden attributes of one sheet's markup; a sheet that cannot be read fails the test.
Findings Find(const std::string& markup, const std::string& shown) {
    Scan scan;
    GMarkupParser parser{OnStart, OnEnd, OnText, nullptr, nullptr};
    GMarkupParseContext* context =
        g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &scan, nullptr);
    GError* error = nullptr;
    // `&&` skips the closing call after a failed parse, so `error` is set at most once.
    bool ok = g_markup_parse_context_parse(context, markup.data(), gssize(markup.size()), &error) &&
              g_markup_parse_context_end_parse(context, &error);
    g_markup_parse_context_free(context);
    // A non-fatal check, because gtest's fatal ones cannot be used in a function that returns a
    // value. Whatever was read before the error is still judged.
    EXPECT_TRUE(ok) << shown << ": " << (error ? error->message : "unreadable");
    if (error) g_error_free(error);
    Findings found;
    // The style may stand after the shapes it styles, so the shapes are judged once all is read.
    const std::vector<Rule> rules = ReadRules(scan.css, found.unread);
    for (int index = 0; index < int(scan.elements.size()); ++index) {
        const Element& element = scan.elements[index];
        if (element.classes.empty()) continue;
        struct Winner {
            // Points into `rules`, which must not change while the cascade is in use.
            const Rule* rule = nullptr;
            std::tuple<bool, int, int> weight;
        };
        std::map<std::string, Winner> cascade;  // property -> the rule that sets it
        for (const Rule& rule : rules) {
            if (!Matches(rule, scan.elements, index)) continue;
            for (const auto& [property, value] : rule.declarations) {
                // Compared left to right: importance, then specificity, then order. In the first
                // test `.hair` gives stroke-width (false, 1, 1) and `.bust .hair` gives (false, 2,
                // 3), so 6 beats 2.
                const std::tuple weight{rule.important.contains(property), rule.specificity, rule.order};
                if (Winner& winner = cascade[property]; !winner.rule || weight > winner.weight)
                    winner = {&rule, weight};
            }
        }
        // The map is sorted, so one shape's findings come out in order of property name.
        for (const auto& [property, winner] : cascade) {
            const auto own = element.attributes.find(property);
            if (own == element.attributes.end()) continue;
            // The shape's own style outweighs a class, unless the class insists.
            if (element.styled.contains(property) && !std::get<0>(winner.weight)) continue;
            const std::string& classValue = winner.rule->declarations.at(property);
            if (Normal(own->second) == Normal(classValue)) continue;
            std::string className;
            // Rebuilds the selector as the sheet has it, so a shape with `class="gold line"` is
            // reported under `.line.gold`.
            for (const auto& compound : winner.rule->compounds) {
                if (!className.empty()) className += ' ';
                for (const std::string& c : compound) className += '.' + c;
            }
            found.overridden.push_back(
                {element.line, element.name, property, own->second, className, classValue});
        }
    }
    return found;
}

// A file that cannot be opened gives an empty string, which Find then fails as an empty document.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SheetClassStyles, AnAttributeThatItsClassOverridesIsFoundAndNothingElse) {
    const std::string sheet = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <style>
    .line { stroke: #4a2a1a; stroke-width: 4; }
    .hair, .pale { stroke: #4A2A1A; stroke-width: 2; fill: none; opacity: .5 }
    /* a later rule wins a tie, a more specific one wins over an earlier */
    .pale { stroke-width: 3 }
    .bust .hair { stroke-width: 6 }
    .tip { stroke: #fff !important } .line.gold { stroke-width: 5 }
  </style>
  <g id="cup">
    <ellipse rx="9" ry="9" fill="#fffaf0" class="hair"/>
    <path d="M0 0H9" class="line" stroke-width="2.5" stroke="#b0742a"/>
    <path d="M0 0H9" class="pale" stroke-width="2"/>
    <g class="bust"><g><path d="M0 0H9" class="hair" stroke-width="2"/></g></g>
    <path d="M0 0H9" class="line tip" stroke="#4a2a1a" style="stroke: #4a2a1a"/>
    <path d="M0 0H9" class="hair" stroke="#4a2a1a" stroke-width="2px" fill="none" opacity="0.50"/>
    <path d="M0 0H9" class="line" stroke="#4A2A1A" stroke-width="4"/>
    <path d="M0 0H9" class="hair" stroke-width="1.5" style="stroke-width: 1.5"/>
    <path d="M0 0H9" class="bust" stroke-width="1.5" fill="#ffc233"/>
    <path d="M0 0H9" stroke-width="1.5" fill="#ffc233"/>
    <path d="M0 0H9" class="gold line" stroke-width="4"/>
  </g>
</svg>)";
    const Findings found = Find(sheet, "a sheet");
    EXPECT_TRUE(found.unread.empty());
    struct Case {
        int line;
        std::string element, property, own, className, classValue;
    };
    const std::vector<Case> expected{
        {11, "ellipse", "fill", "#fffaf0", ".hair", "none"},
        {12, "path", "stroke", "#b0742a", ".line", "#4a2a1a"},
        {12, "path", "stroke-width", "2.5", ".line", "4"},
        {13, "path", "stroke-width", "2", ".pale", "3"},
        {14, "path", "stroke-width", "2", ".bust .hair", "6"},
        {15, "path", "stroke", "#4a2a1a", ".tip", "#fff"},
        {21, "path", "stroke-width", "4", ".line.gold", "5"},
    };
    // Fatal, because the loop below indexes `found.overridden` by the expected count.
    ASSERT_EQ(found.overridden.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const Overridden& got = found.overridden[i];
        const Case& want = expected[i];
        EXPECT_EQ(std::tie(got.line, got.element, got.property, got.own, got.className, got.classValue),
                  std::tie(want.line, want.element, want.property, want.own, want.className, want.classValue))
            << "finding " << i;
    }
}

TEST(SheetClassStyles, ASelectorTheCheckCannotMatchIsNamed) {
    const std::string sheet = R"(<svg xmlns="http://www.w3.org/2000/svg"><style>
    .line, rect.hair { stroke-width: 4 } g > .pale { stroke-width: 2 }
  </style></svg>)";
    // Comparing the whole list also proves that `.line`, which shares a block with `rect.hair`,
    // was read.
    EXPECT_EQ(Find(sheet, "a sheet").unread, (std::vector<std::string>{"rect.hair", "g > .pale"}));
}

TEST(SheetClassStyles, NoSheetHasAnAttributeThatItsClassOverrides) {
    const fs::path assets = fs::path(LL_SOURCE_DIR) / "assets";
    int sheets = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
        ++sheets;
        const std::string shown = fs::relative(entry.path(), LL_SOURCE_DIR).string();
        const Findings found = Find(Read(entry.path()), shown);
        for (const std::string& selector : found.unread)
            ADD_FAILURE() << shown << ": the selector '" << selector
                          << "' is more than classes and descendants, which this check cannot match";
        for (const Overridden& shape : found.overridden)
            ADD_FAILURE() << shown << ":" << shape.line << ": <" << shape.element << " " << shape.property
                          << "=\"" << shape.own << "\"> draws with " << shape.property << ": "
                          << shape.classValue << " from its class '" << shape.className
                          << "' (put the shape's own value in its style=, or drop the attribute)";
    }
    // Keeps the test from passing merely because the walk found few or no sheets.
    EXPECT_GT(sheets, 100);
}

}  // namespace
