// A sheet's line classes (`.hair`, `.shine`) say `fill: none`, and a class's
// style outweighs a shape's own fill attribute: a shape that names a fill and
// such a class draws hollow. Every sheet under assets/ is read for it.
#include <glib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A shape that names a fill its class takes away again.
struct Hollow {
    int line = 0;
    std::string element, fill, className;
};

struct Scan {
    std::set<std::string> noFill;  // classes whose style says fill: none
    std::string style;             // the text of the <style> being read
    bool inStyle = false;
    struct Shape {
        int line;
        std::string element, fill, classes;
    };
    std::vector<Shape> filled;  // shapes with a fill of their own and a class
};

// The classes of every rule in `css` whose declarations say `fill: none`.
void ReadRules(const std::string& css, std::set<std::string>& noFill) {
    static const std::regex rule(R"(([^{}]+)\{([^}]*)\})"), none(R"((^|[;\s])fill\s*:\s*none\s*(;|$))"),
        name(R"(^\s*\.([A-Za-z0-9_-]+)\s*$)");
    for (std::sregex_iterator it(css.begin(), css.end(), rule), end; it != end; ++it) {
        std::string declarations = (*it)[2];
        if (!std::regex_search(declarations, none)) continue;
        std::stringstream selectors((*it)[1].str());
        for (std::string selector; std::getline(selectors, selector, ',');)
            if (std::smatch m; std::regex_match(selector, m, name)) noFill.insert(m[1]);
    }
}

void OnStart(GMarkupParseContext* context, const gchar* element, const gchar** names, const gchar** values,
             gpointer data, GError**) {
    auto& scan = *static_cast<Scan*>(data);
    if (std::string_view(element) == "style") {
        scan.inStyle = true;
        scan.style.clear();
        return;
    }
    Scan::Shape shape{0, element, {}, {}};
    bool styledFill = false;
    for (int i = 0; names[i]; ++i) {
        std::string_view name = names[i];
        if (name == "fill") shape.fill = values[i];
        if (name == "class") shape.classes = values[i];
        // An inline style outweighs the class again.
        if (name == "style" && std::string_view(values[i]).find("fill") != std::string_view::npos)
            styledFill = true;
    }
    if (shape.fill.empty() || shape.fill == "none" || shape.classes.empty() || styledFill) return;
    g_markup_parse_context_get_position(context, &shape.line, nullptr);
    scan.filled.push_back(std::move(shape));
}

void OnEnd(GMarkupParseContext*, const gchar* element, gpointer data, GError**) {
    auto& scan = *static_cast<Scan*>(data);
    if (std::string_view(element) != "style") return;
    scan.inStyle = false;
    ReadRules(scan.style, scan.noFill);
}

void OnText(GMarkupParseContext*, const gchar* text, gsize length, gpointer data, GError**) {
    auto& scan = *static_cast<Scan*>(data);
    if (scan.inStyle) scan.style.append(text, length);
}

// The hollow shapes of one sheet's markup; a sheet that cannot be read fails the test.
std::vector<Hollow> HollowShapes(const std::string& markup, const std::string& shown) {
    Scan scan;
    GMarkupParser parser{OnStart, OnEnd, OnText, nullptr, nullptr};
    GMarkupParseContext* context =
        g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &scan, nullptr);
    GError* error = nullptr;
    bool ok = g_markup_parse_context_parse(context, markup.data(), gssize(markup.size()), &error) &&
              g_markup_parse_context_end_parse(context, &error);
    g_markup_parse_context_free(context);
    EXPECT_TRUE(ok) << shown << ": " << (error ? error->message : "unreadable");
    if (error) g_error_free(error);
    std::vector<Hollow> hollow;
    // The style may stand after the shapes it styles, so the shapes are judged once all is read.
    for (const Scan::Shape& shape : scan.filled) {
        std::stringstream classes(shape.classes);
        for (std::string each; classes >> each;)
            if (scan.noFill.contains(each)) hollow.push_back({shape.line, shape.element, shape.fill, each});
    }
    return hollow;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SheetFills, AShapeWithAFillAndANoFillClassIsFoundAndNothingElse) {
    const std::string sheet = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <style>
    .line { stroke: #4a2a1a; stroke-width: 4; }
    .hair, .pale { stroke: #4a2a1a; stroke-width: 2; fill: none; }
    .thin { stroke-width: 2; fill:none }
  </style>
  <g id="cup">
    <ellipse cx="0" cy="0" rx="9" ry="9" fill="#fffaf0" class="hair"/>
    <path d="M0 0H9" class="hair"/>
    <path d="M0 0H9" fill="none" class="hair"/>
    <rect width="9" height="9" fill="#ffc233" class="line"/>
    <rect width="9" height="9" fill="#ffc233" class="hair" style="fill: #ffc233"/>
    <circle r="4" fill="#d9483b" class="glow pale"/>
    <circle r="4" fill="#d9483b" class="thin"/>
  </g>
</svg>)";
    const std::vector<Hollow> hollow = HollowShapes(sheet, "a sheet");
    ASSERT_EQ(hollow.size(), 3u);
    EXPECT_EQ(hollow[0].line, 8);
    EXPECT_EQ(hollow[0].element, "ellipse");
    EXPECT_EQ(hollow[0].className, "hair");
    EXPECT_EQ(hollow[1].className, "pale");
    EXPECT_EQ(hollow[2].className, "thin");
}

TEST(SheetFills, NoSheetDrawsAFilledShapeHollow) {
    const fs::path assets = fs::path(LL_SOURCE_DIR) / "assets";
    int sheets = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
        ++sheets;
        const std::string shown = fs::relative(entry.path(), LL_SOURCE_DIR).string();
        for (const Hollow& shape : HollowShapes(Read(entry.path()), shown))
            ADD_FAILURE() << shown << ":" << shape.line << ": <" << shape.element << " fill=\"" << shape.fill
                          << "\"> draws hollow: its class '" << shape.className
                          << "' says fill: none (give it a class that leaves the fill, or no fill)";
    }
    EXPECT_GT(sheets, 100);
}

}  // namespace
