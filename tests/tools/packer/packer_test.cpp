// The packer on its fixture: pictures, trees, sounds, the manifest and the
// platform bundle, read back with the engine's own readers.
#include "engine/assets/bundle_file.h"
#include "engine/assets/manifest.h"
#include "packer_support.h"
#include "run.h"
#include "sound.h"
#include "support/assert_value.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstring>

namespace {

using engine::BundleFile;
using packer::Json;

// The fixture is packed once for the whole suite. The tests share that output and only read it, so
// their order does not matter.
class PackedFixture : public testing::Test {
protected:
    // The folder lives on the heap so that TearDownTestSuite can delete it while GoogleTest still
    // runs, not during static destruction at exit.
    static void SetUpTestSuite() {
        folder = new test::TemporaryFolder;
        test::PackAll(test::FixtureAssets(), *folder / "out", *folder / "work");
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    // Passes 0 in place of the CRC, so tests need not know it; the manifest test opens each bundle
    // with its real one.
    static std::shared_ptr<const BundleFile> Open(const std::string& bundle) {
        return BundleFile::Open(*folder / "out" / bundle, 0, bundle);
    }
    // Decodes an entry stored as CBOR. The name must be in the bundle, as Find gives a null
    // pointer for a missing one and the result is dereferenced at once.
    static Json Tree(const std::string& bundle, const std::string& name) {
        auto file = Open(bundle);
        auto bytes = file->Bytes(*file->Find(name));
        return Json::from_cbor(bytes.begin(), bytes.end());
    }
    static test::TemporaryFolder* folder;
};
test::TemporaryFolder* PackedFixture::folder = nullptr;

// A decoded atlas page: rows from top to bottom without gaps, four bytes a pixel. At checks no
// bounds, so callers keep x and y inside the page.
struct Page {
    int width, height;
    std::vector<uint8_t> rgba;
    const uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};

// Reads an eight-byte header and the zlib stream behind it. Width is in bytes 0 and 1 and height
// in bytes 4 and 5, low byte first: 0 and 4 make 0 + 4 * 256 = 1024.
Page ReadPage(const BundleFile& file, const std::string& name) {
    auto bytes = file.Bytes(*file.Find(name));
    Page page{int(bytes[0] | bytes[1] << 8), int(bytes[4] | bytes[5] << 8), {}};
    page.rgba.resize(size_t(page.width) * page.height * 4);
    // Goes in as the room available and comes out as the length written. A stream that unpacks to
    // more than the header promises makes uncompress return an error rather than overrun the
    // buffer.
    uLongf size = page.rgba.size();
    EXPECT_EQ(uncompress(page.rgba.data(), &size, bytes.data() + 8, bytes.size() - 8), Z_OK);
    return page;
}

TEST_F(PackedFixture, EachTopLevelGroupIsAPictureWithItsSizePivotAndBorder) {
    struct Expected {
        const char* name;
        std::vector<float> size, pivot, border;
    };
    const Expected cases[] = {
        {"pot", {40, 20}, {0.5f, 0}, {0, 0, 0, 0}},
        {"panel", {30, 30}, {0.5f, 0.5f}, {5, 6, 7, 8}},
        {"lid", {50, 40}, {0.5f, 0.5f}, {0, 0, 0, 0}},  // its data-box, not the circle's extent
    };
    auto kit = Open("kit");
    int sprites = 0;
    // The comparison counts as 1 or 0, so this adds up the sprites.
    for (auto& e : kit->entries()) sprites += e.kind == "sprite";
    EXPECT_EQ(sprites, 3) << "the group without an id is shared drawing";
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json record = Tree("kit", c.name);
        EXPECT_EQ(record["size"].get<std::vector<float>>(), c.size);
        EXPECT_EQ(record["pivot"].get<std::vector<float>>(), c.pivot);
        EXPECT_EQ(record["border"].get<std::vector<float>>(), c.border);
        // 1.5 pixels per unit on the page
        Page page = ReadPage(*kit, record["page"]);
        // uv holds left, top, right and bottom as fractions of the page, so a difference times the
        // page's size is a length in pixels. The pot, 40 by 20 units, must cover 60 by 30.
        auto uv = record["uv"].get<std::vector<float>>();
        EXPECT_NEAR((uv[2] - uv[0]) * page.width, c.size[0] * 1.5, 1e-3);
        EXPECT_NEAR((uv[3] - uv[1]) * page.height, c.size[1] * 1.5, 1e-3);
    }
}

TEST_F(PackedFixture, PicturesArePremultipliedWithTheirEdgesRepeatedIntoThePadding) {
    auto kit = Open("kit");
    Json pot = Tree("kit", "pot");
    Page page = ReadPage(*kit, pot["page"]);
    auto uv = pot["uv"].get<std::vector<float>>();
    // Rounding matters because a fraction times the size can fall just under the whole pixel:
    // 2.9999 would be cut to 2 instead of 3.
    int left = int(std::lround(uv[0] * page.width)), top = int(std::lround(uv[1] * page.height));
    const uint8_t red[] = {255, 0, 0, 255};
    // The pot is 60 by 30 pixels, so +59 and +29 reach its last one. The points at -1 and -2 lie
    // in the padding, one of them diagonally off the corner, and must repeat the edge's red.
    for (auto [x, y] : {std::pair{left, top}, {left - 1, top}, {left - 2, top - 2}, {left + 59, top + 29}}) {
        SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
        EXPECT_TRUE(std::equal(red, red + 4, page.At(x, y)));
    }
    EXPECT_EQ(page.At(left - 3, top)[3], 0) << "beyond the padding the page is clear";

    Page lidPage = ReadPage(*kit, Tree("kit", "lid")["page"]);
    for (int y = 0; y < lidPage.height; ++y) {
        for (int x = 0; x < lidPage.width; ++x) {
            const uint8_t* p = lidPage.At(x, y);
            // With premultiplied alpha no colour channel can exceed alpha. Red at half cover must
            // be stored as 128, 0, 0, 128; left as 255, 0, 0, 128 it would fail here.
            ASSERT_LE(std::max({p[0], p[1], p[2]}), p[3]) << "colour above alpha at " << x << "," << y;
        }
    }
}

// Checks that "#src" gives file and line for the root, a component and a child, and that numbers
// and strings come through the YAML with their types intact.
TEST_F(PackedFixture, TreesKeepTypesAndNameTheirSourceLineInEveryMap) {
    Json pot = Tree("kit", "corn_pot");
    EXPECT_EQ(pot["#src"], "assets/kit/corn_pot.yaml:2");
    EXPECT_EQ(pot["TestPot"]["#src"], "assets/kit/corn_pot.yaml:4");
    EXPECT_EQ(pot["children"][1]["#src"], "assets/kit/corn_pot.yaml:7");
    EXPECT_EQ(pot["at"], Json::parse("[5, 6]"));

    Json levels = Tree("data", "levels");
    EXPECT_FALSE(levels.contains("kind")) << "the kind is the entry's, not the tree's";
    const Json& level = levels["levels"][0];
    // Asked by type because an equality check would also accept 1.0 for 1.
    EXPECT_TRUE(level["level"].is_number_integer());
    // "13;12" must stay a string while the bare 11 beside it stays a number.
    EXPECT_EQ(level["orders"], Json::parse(R"(["13;12", 11])"));
    EXPECT_EQ(Open("data")->Find("levels")->kind, "data");
    EXPECT_EQ(Open("data")->Find("recipe")->kind, "recipe");
    EXPECT_EQ(Open("scene/main")->Find("main")->kind, "scene");
}

// Compares the manifest with the bundles it describes, and shows that parsing and writing it again
// gives the same text.
TEST_F(PackedFixture, ManifestListsEveryBundleWithItsCrcHashAndAssets) {
    std::string text = test::Read(*folder / "out/AssetDatabase.manifest");
    auto manifest = engine::Manifest::Parse(text);
    ASSERT_HAS_VALUE(manifest);
    EXPECT_EQ(manifest->version, 100005);
    // The nested finds cut out the manifest's second line, which Write needs handed back to it. In
    // "a\nb\nc" the newlines are at 1 and 3, so the cut starts at 2 and is 3 - 1 - 1 = 1 long:
    // "b".
    EXPECT_EQ(manifest->Write(text.substr(text.find('\n') + 1,
                                          text.find('\n', text.find('\n') + 1) - text.find('\n') - 1)),
              text);
    std::vector<std::string> names;
    for (auto& b : manifest->bundles) {
        names.push_back(b.name);
        auto file = Open(b.name);
        EXPECT_EQ(b.crc, file->crc()) << b.name;
        // Opened again with the CRC that the manifest lists, which the reader must accept.
        EXPECT_NO_THROW(BundleFile::Open(*folder / "out" / b.name, b.crc, b.name));
        EXPECT_EQ(b.hash.size(), 32u);
    }
    // Comparing whole vectors checks the order as well: bundles are listed sorted by name.
    EXPECT_EQ(names, (std::vector<std::string>{"audio", "data", "kit", "menu", "scene/main", "ui"}))
        << "the platform bundle is not listed";
    auto* kit = manifest->Find("kit");
    ASSERT_TRUE(kit);
    std::vector<std::pair<std::string, int>> assets;
    assets.reserve(kit->assets.size());
    for (auto& a : kit->assets) assets.emplace_back(a.name, a.memorySize);
    EXPECT_EQ(assets.size(), 5u) << "atlas pages are not assets of their own";
    // The memory size counts the picture's own pixels at 1.5 per unit, without padding: 60 * 30 *
    // 4 = 7200 bytes.
    EXPECT_NE(std::find(assets.begin(), assets.end(), std::pair<std::string, int>{"pot", 60 * 30 * 4}),
              assets.end());
}

TEST_F(PackedFixture, PlatformBundleHoldsDependencyListsAndTheCatalog) {
    Json needs = Tree("Linux", "AssetBundleManifest");
    EXPECT_EQ(needs["menu"], Json::parse(R"(["kit", "ui"])")) << "indirect needs are listed too";
    EXPECT_EQ(needs["ui"], Json::parse(R"(["kit"])"));
    EXPECT_EQ(needs["scene/main"], Json::parse(R"(["kit"])"));
    EXPECT_EQ(needs["kit"], Json::array()) << "names inside its own bundle are no dependency";
    Json catalog = Tree("Linux", "catalog");
    // The catalog leads from a kind and a full name to the bundle and the asset's own name there.
    // The two need not look alike: ui/menu/menu_panel lies in the bundle menu, not ui.
    EXPECT_EQ(catalog["sprite"]["kit/pot"], Json::parse(R"(["kit", "pot"])"));
    EXPECT_EQ(catalog["template"]["ui/menu/menu_panel"], Json::parse(R"(["menu", "menu_panel"])"));
    EXPECT_EQ(catalog["clip"]["audio/ditty"], Json::parse(R"(["audio", "ditty"])"));
}

// Decodes an Ogg Vorbis clip back to float samples with sox.
std::vector<float> Decode(const Json& clip, int channels) {
    // sox works on files, so the clip passes through a scratch folder. The raw f32 output has no
    // header, and with two channels its samples alternate left and right.
    packer::ScratchFolder scratch;
    auto ogg = clip["ogg"].get_binary();
    packer::WriteFile(scratch / "in.ogg", ogg.data(), ogg.size());
    packer::Run({"sox", (scratch / "in.ogg").string(), "-t", "f32", "-c", std::to_string(channels),
                 (scratch / "out.raw").string()},
                "decoding");
    auto bytes = packer::ReadFile(scratch / "out.raw");
    // Four bytes make one float. They are copied with memcpy because reading a byte buffer through
    // a float pointer would break aliasing rules.
    std::vector<float> samples(bytes.size() / 4);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 4);
    return samples;
}

TEST_F(PackedFixture, SoundsAreMixedLayersAndTunesLoopWithoutAJump) {
    Json blip = Tree("ui", "blip");
    EXPECT_NEAR(blip["seconds"].get<double>(), 0.09, 1e-3)
        << "the second layer starts at 0.04 s and lasts 0.05 s";
    auto blipSamples = Decode(blip, 1);
    // The same limit at which the packer refuses a sound as too loud.
    EXPECT_LT(packer::PeakDb(blipSamples), -3);

    Json ditty = Tree("audio", "ditty");
    EXPECT_NEAR(ditty["seconds"].get<double>(), 2.0, 0.01) << "four beats at 120 a minute";
    auto samples = Decode(ditty, 2);
    // The wrap check below indexes back from the end, which would underflow on an empty decode, so
    // the test stops here.
    ASSERT_GT(samples.size(), 1000u);
    // The step from the last frame to the first is no bigger than steps inside the tune.
    double largestStep = 0;
    // Left and right alternate, so the previous sample of the same channel is two places back.
    for (size_t i = 2; i < samples.size(); ++i)
        largestStep = std::max(largestStep, double(std::fabs(samples[i] - samples[i - 2])));
    for (int channel = 0; channel < 2; ++channel) {
        // Sets each channel's first sample against its last: of 1002 samples, the left one ends at
        // 1000 and the right one at 1001.
        double wrap = std::fabs(samples[channel] - samples[samples.size() - 2 + channel]);
        // Stricter than the largest step itself: the seam may reach only half of it.
        EXPECT_LT(wrap, largestStep * 0.5) << "channel " << channel;
    }
}

}  // namespace

namespace {

TEST(ShaderParts, AreWrittenIntoTheShadersThatIncludeThemAndNotPackedAlone) {
    test::TemporaryFolder folder;
    test::Write(folder / "assets/b/bundle.yaml", "bundle: b\n");
    test::Write(folder / "assets/b/_stage.glsl", "void stage() {}\n");
    // The include line is indented and has trailing spaces, to show that the whole line gives way
    // to the part's text.
    test::Write(folder / "assets/b/glow.glsl", "// glow\n  #include \"_stage.glsl\"  \nvoid main() {}\n");
    test::PackAll(folder / "assets", folder / "out", folder / "work");
    auto file = BundleFile::Open(folder / "out" / "b", 0, "b");
    ASSERT_TRUE(file);
    // A part is no entry of the bundle, so it cannot be found by name.
    EXPECT_EQ(file->Find("_stage"), nullptr);
    auto bytes = file->Bytes(*file->Find("glow"));
    // The part's own newline must not add to that of the include line, or a blank line would
    // appear here.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "// glow\nvoid stage() {}\nvoid main() {}\n");
}

// A part that no file beside the shader gives comes from the shared shaders;
// one beside it wins over a shared part of the same name.
TEST(ShaderParts, AreFoundAmongTheSharedShadersWhenNoneStandsBesideTheShader) {
    test::TemporaryFolder folder;
    test::Write(folder / "assets/shaders/bundle.yaml", "bundle: shaders\n");
    test::Write(folder / "assets/shaders/_stage.glsl", "void shared() {}\n");
    test::Write(folder / "assets/shaders/_light.glsl", "void light() {}\n");
    test::Write(folder / "assets/b/bundle.yaml", "bundle: b\n");
    test::Write(folder / "assets/b/_stage.glsl", "void own() {}\n");
    // One part exists both beside the shader and among the shared ones, the other only among the
    // shared ones, so a single shader shows both outcomes: each part is looked up by itself.
    test::Write(folder / "assets/b/glow.glsl", "#include \"_stage.glsl\"\n#include \"_light.glsl\"\n");
    test::PackAll(folder / "assets", folder / "out", folder / "work");
    auto file = BundleFile::Open(folder / "out" / "b", 0, "b");
    ASSERT_TRUE(file);
    auto bytes = file->Bytes(*file->Find("glow"));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "void own() {}\nvoid light() {}\n");
}

}  // namespace

namespace {

// The page each picture of the bundle lies on, by own name.
std::map<std::string, std::string> PagesOf(const BundleFile& file) {
    // The values are entry names that ReadPage accepts. Entries other than sprites are passed
    // over, as only sprite records are read for a page.
    std::map<std::string, std::string> pages;
    for (auto& entry : file.entries()) {
        if (entry.kind != "sprite") continue;
        auto bytes = file.Bytes(entry);
        pages[entry.name] = Json::from_cbor(bytes.begin(), bytes.end())["page"];
    }
    return pages;
}

// Builds a sheet of two opaque pictures, a red one of 20 by 20 and a blue one of 10 by 10. The ids
// become the pictures' names, so they must differ.
std::string Sheet(const std::string& first, const std::string& second) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">\n"
           "  <g id=\"" +
           first +
           "\"><rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#f00\"/></g>\n"
           "  <g id=\"" +
           second +
           "\"><rect x=\"40\" y=\"0\" width=\"10\" height=\"10\" fill=\"#00f\"/></g>\n"
           "</svg>\n";
}

// Packs the same two sheets under each set of options and compares which pictures share a page.
TEST(PageLayout, PerSheetKeepsEachSheetApartButSharedPicturesTogether) {
    struct Case {
        const char* options;
        // Pictures that must share a page, and pictures that must not.
        std::vector<std::pair<std::string, std::string>> together, apart;
    };
    // With no option the listed pairs share a page. per_sheet parts the girl's sheet from the
    // boy's. Adding shared_pages moves both icons to a page of their own, so the pairs in the last
    // case amount to three different pages.
    const Case cases[] = {
        {"", {{"girl_body", "boy_body"}, {"girl_body", "girl_icon"}}, {}},
        {"pages: per_sheet\n",
         {{"girl_body", "girl_icon"}},
         {{"girl_body", "boy_body"}, {"girl_icon", "boy_icon"}}},
        {"pages: per_sheet\nshared_pages: [\"*_icon\"]\n",
         {{"girl_icon", "boy_icon"}},
         {{"girl_body", "boy_body"}, {"girl_body", "girl_icon"}, {"boy_body", "boy_icon"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        test::TemporaryFolder folder;
        test::Write(folder / "assets/v/bundle.yaml", std::string("bundle: v\n") + c.options);
        test::Write(folder / "assets/v/girl.svg", Sheet("girl_body", "girl_icon"));
        test::Write(folder / "assets/v/boy.svg", Sheet("boy_body", "boy_icon"));
        test::PackAll(folder / "assets", folder / "out", folder / "work");
        auto file = BundleFile::Open(folder / "out/v", 0, "v");
        auto pages = PagesOf(*file);
        // Must come before the lookups by name: operator[] would quietly add an empty page for a
        // missing picture, and two empty pages would compare equal.
        ASSERT_EQ(pages.size(), 4u);
        for (auto& [a, b] : c.together) EXPECT_EQ(pages[a], pages[b]) << a << " and " << b;
        for (auto& [a, b] : c.apart) EXPECT_NE(pages[a], pages[b]) << a << " and " << b;
        // Every page is a real one, and each picture still finds its pixels there.
        for (auto& [name, page] : pages) {
            Page pixels = ReadPage(*file, page);
            auto bytes = file->Bytes(*file->Find(name));
            auto uv = Json::from_cbor(bytes.begin(), bytes.end())["uv"].get<std::vector<float>>();
            // One pixel in from the top left corner, so a product cut down to the pixel before,
            // 2.9999 to 2, still lands on the picture at 3. Both pictures are opaque, hence the
            // alpha of 255.
            int x = int(uv[0] * float(pixels.width)) + 1, y = int(uv[1] * float(pixels.height)) + 1;
            EXPECT_EQ(pixels.At(x, y)[3], 255) << name << " on " << page;
        }
    }
}

// A screen's bundle lists the pages that hold a picture it or a bundle it needs names; a page
// of a needed bundle with none of them (another store's street) is left out.
TEST(PagesDrawn, AreThoseWithAPictureTheScreenOrWhatItNeedsNames) {
    // Sets up one art bundle with a page for each sheet and two screens that each name a picture
    // from a different sheet.
    test::TemporaryFolder folder;
    test::Write(folder / "assets/art/bundle.yaml", "bundle: art\npages: per_sheet\n");
    test::Write(folder / "assets/art/street.svg", Sheet("street_left", "street_right"));
    test::Write(folder / "assets/art/food.svg", Sheet("pot", "bowl"));
    test::Write(folder / "assets/own/bundle.yaml", "bundle: own\n");
    test::Write(folder / "assets/own/panel.yaml",
                "name: panel\nchildren:\n  - {name: s, image: art/street_left}\n");
    test::Write(folder / "assets/guest/bundle.yaml", "bundle: guest\n");
    test::Write(folder / "assets/guest/panel.yaml",
                "name: panel\nchildren:\n  - {name: p, image: art/pot}\n");
    test::PackAll(folder / "assets", folder / "out", folder / "work");
    auto art = BundleFile::Open(folder / "out/art", 0, "art");
    auto pages = PagesOf(*art);
    // If both sheets shared a page, the lists below could not show that a page was left out.
    ASSERT_NE(pages["street_left"], pages["pot"]);

    auto platform = BundleFile::Open(folder / "out/Linux", 0, "Linux");
    // This entry maps each bundle's name to a list of pages, written as the owning bundle, a bar
    // and the page's name.
    auto bytes = platform->Bytes(*platform->Find("PagesDrawn"));
    Json drawn = Json::from_cbor(bytes.begin(), bytes.end());
    EXPECT_EQ(drawn["own"], Json::array({"art|" + pages["street_left"]}));
    EXPECT_EQ(drawn["guest"], Json::array({"art|" + pages["pot"]}));
    // An empty list differs from a missing key, which would read as null, so this also shows that
    // art is listed.
    EXPECT_EQ(drawn["art"], Json::array()) << "no picture of it is named anywhere it reaches";
}

}  // namespace
