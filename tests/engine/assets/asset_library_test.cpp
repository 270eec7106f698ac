// The asset library on bundles packed from the packer's fixture.
#include "engine/assets/asset_library.h"
#include "engine/assets/asset_kinds.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/page_upload.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/draw_fixture.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/assert_value.h"
#include "support/expect_errors.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

namespace {

using engine::AssetError;
using engine::AssetLibrary;
using engine::Object;
using engine::Sprite;
using engine::Template;

namespace fs = std::filesystem;

// A nested record rather than a component, so the template test can see a tree read into a plain
// struct held by a field.
struct Spot {
    glm::vec2 at{0};
    STRUCT_FIELDS(Spot, at)
};

// The fixture's pot: its picture, its steam and a record are set from the template.
class TestPot : public engine::Component {
    COMPONENT(TestPot, engine::Component)

public:
    std::shared_ptr<const Sprite> picture;
    // Must end up pointing at the child built with this instance; the template test compares it
    // with the object found under the name "steam".
    engine::Ref<Object> steam;
    Spot spot;
    FIELDS(picture, steam, spot)
};
DEFINE_COMPONENT(TestPot);

// A kind of tree another module would own.
class Recipe : public engine::Asset {
public:
    static constexpr std::string_view kKind = "recipe";
    std::string dish;
    std::vector<int> cookSeconds;
    std::string file;
};

// The bool exists so that the lambda runs during static initialisation, which puts the kind in
// place before a test asks for a recipe.
const bool recipeRegistered = [] {
    // The loader does not set the asset's name, yet the test of every kind expects "data/recipe"
    // there, so the name is filled in by the code that calls the loader.
    engine::RegisterAssetKind("recipe", [](const engine::Json& tree, const engine::AssetSource& source) {
        auto recipe = std::make_shared<Recipe>();
        // at() throws when the key is missing; operator[] on a const tree would be undefined
        // behaviour there.
        recipe->dish = tree.at("dish");
        recipe->cookSeconds = tree.at("cookSeconds").get<std::vector<int>>();
        recipe->file = source.file;
        return recipe;
    });
    return true;
}();

// The packed bundles are shared by the tests and read in place. A test that has to change a file
// on disk works on a copied folder, and one that needs spoilt bytes makes them in memory.
fs::path Bundles() { return fs::path(LL_TEST_SHARE_DIR) / "AssetBundles/Linux"; }

class Library : public testing::Test {
protected:
    // The world keeps the library's address. Members are destroyed in reverse order, so the world,
    // declared after the library, goes first and its pointer stays good for as long as it lives.
    Library() { world.SetAssets(&library); }
    AssetLibrary library{Bundles()};
    engine::World world;
};

TEST_F(Library, TemplateFromABundleInstantiatesWithItsPicturesAndUsedTemplates) {
    auto pot = library.Load<Template>("kit/corn_pot");
    EXPECT_EQ(pot->file, "assets/kit/corn_pot.yaml");
    Object& object = world.Instantiate(*pot);
    EXPECT_EQ(object.name(), "corn_pot");
    EXPECT_EQ(glm::vec2(object.transform().localPosition()), glm::vec2(5, 6));
    auto* component = object.Get<TestPot>();
    ASSERT_NE(component, nullptr);
    ASSERT_NE(component->picture, nullptr);
    EXPECT_EQ(component->picture->name, "kit/pot") << "found in the template's own folder";
    EXPECT_EQ(component->picture->size, glm::vec2(40, 20));
    Object* steam = object.Find("steam");
    ASSERT_NE(steam, nullptr) << "built from the used template";
    // The reference must lead to this instance's own child, so identity is compared and not just
    // the name.
    EXPECT_EQ(component->steam.get(), steam);
    EXPECT_EQ(component->spot.at, glm::vec2(1, 2)) << "the packer's \"#src\" is no field of a record";
    EXPECT_FALSE(steam->activeSelf());
    EXPECT_EQ(glm::vec2(steam->transform().localPosition()), glm::vec2(0, 30));
}

TEST_F(Library, SceneLoadsFromItsOwnBundle) {
    auto scene = library.LoadScene("main");
    world.LoadScene(*scene);
    std::vector<std::string> roots;
    for (auto& root : world.activeScene().roots()) roots.push_back(root->name());
    // Comparing whole vectors pins the order of the roots as well as their names.
    EXPECT_EQ(roots, (std::vector<std::string>{"corn_pot", "floor"}));
}

TEST_F(Library, SpritesOfAPageShareOneTextureThatOutlivesTheCache) {
    auto pot = library.Load<Sprite>("kit/pot");
    // The bar form names the bundle and the entry within it, while the slash form is a name the
    // library looks up. Both have to lead to the same page.
    auto panel = library.Load<Sprite>("kit|panel");
    EXPECT_EQ(pot->texture, panel->texture);
    EXPECT_EQ(panel->border, glm::vec4(5, 6, 7, 8));
    EXPECT_EQ(pot->pivot, glm::vec2(0.5f, 0));
    const auto& pixels = pot->texture->pixels();
    // uv holds the picture's edges as fractions of the page, so their mean times the page's width
    // is the middle column: edges 0.25 and 0.75 on a page 128 wide give x = 64. The middle keeps
    // clear of the edges, where neighbours could show.
    int x = int((pot->uv.x + pot->uv.z) / 2 * pot->texture->width());
    int y = int((pot->uv.y + pot->uv.w) / 2 * pot->texture->height());
    // Four bytes a pixel, row after row: x = 3, y = 2 on a page 128 wide starts at byte (2 * 128 +
    // 3) * 4 = 1036. The cast comes first so that the product is worked out in size_t.
    const uint8_t* middle = &pixels[(size_t(y) * pot->texture->width() + x) * 4];
    EXPECT_EQ(std::vector<uint8_t>(middle, middle + 4), (std::vector<uint8_t>{255, 0, 0, 255}));

    // From here the pot, and the page it points to, live through this test's own pointers and no
    // longer through the cache.
    library.DropCache();
    library.CloseBundle("kit");
    EXPECT_EQ(pot->size, glm::vec2(40, 20)) << "held assets survive the cache";
    auto lid = library.Load<Sprite>("kit/lid");
    EXPECT_EQ(lid->texture, pot->texture) << "a page still in use is not loaded twice";
    EXPECT_NE(library.Load<Sprite>("kit/pot"), pot) << "a dropped asset is made afresh";
    // The three are the pot, the panel and the lid; the bundle's entries of other kinds are left
    // out.
    EXPECT_EQ(library.LoadAll("kit", "sprite").size(), 3u);
    AssetLibrary other{Bundles()};
    EXPECT_EQ(other.OpenBundle("kit"), library.OpenBundle("kit"))
        << "a bundle open in another library of the same folder is not read a second time";
    library.CloseBundle("kit");
    other.CloseBundle("kit");
    // Red and alpha are both 255, so this value reads the same in either byte order and says
    // nothing about the order of channels.
    EXPECT_EQ(lid->texture->PixelAt(x, y), 0xff0000ffu)
        << "a page keeps its pixels once its bundle has closed";
}

// A page holds no packed copy of its own: each unpacking reads it from its bundle's file,
// still held to the checks it was opened with, so a file cut since is named and shows clear.
TEST(LibraryPage, IsReadAgainFromItsFileAndAFileCutSinceShowsClear) {
    test::TemporaryFolder folder("pages");
    fs::copy(Bundles(), folder.path(), fs::copy_options::recursive);
    AssetLibrary library{folder.path()};
    auto pot = library.Load<Sprite>("kit/pot");
    auto page = pot->texture;
    // With the cache dropped and the bundle closed, the page alone must keep a way back to its
    // bytes.
    library.DropCache();
    library.CloseBundle("kit");
    std::vector<uint8_t> first = page->CopyArea(0, 0, page->width(), page->height());
    ASSERT_EQ(first.size(), size_t(page->width()) * page->height() * 4);
    EXPECT_EQ(page->CopyArea(0, 0, page->width(), page->height()), first)
        << "read again from the file, which the page holds open";

    // The file is cut in place, so the handle the page holds sees the cut. The header stays; the
    // index and the entries after it are gone.
    fs::resize_file(folder.path() / "kit", engine::bundle::kHeaderSize);
    // Made just before the failing read, so the one message expected below belongs to that read.
    test::ExpectErrors errors;
    // A failed read still gives a buffer of full size, filled with zeros, so callers can index it
    // as usual.
    EXPECT_EQ(page->CopyArea(0, 0, page->width(), page->height()), std::vector<uint8_t>(first.size(), 0));
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("bundle kit: atlas page '#atlas0' cannot be read again"),
              std::string::npos)
        << errors.messages[0];
}

// Makes the library's kit bundle one whose page has the byte at `at` (from the start of its
// entry, or in its middle when none) changed: a fault of the packer that the bundle's
// CRC cannot see. `checked` opens it against a CRC written over the changed bytes, as the
// manifest's would be.
void SpoilKitPage(AssetLibrary& library, std::optional<size_t> at = {}, bool checked = false) {
    std::ifstream in(Bundles() / "kit", std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // A CRC of 0 opens the bytes unchecked. This bundle serves to find the page's entry; it gets
    // its own copy of the bytes, so the change below does not reach `page`.
    auto intact = engine::BundleFile::FromBytes(bytes, 0, "kit");
    auto page = intact->Bytes(*intact->Find("#atlas0"));
    // The entry's place in the file is found by its contents. When they are not found, search
    // returns the end and start equals bytes.size(), which the assertion catches before the write.
    size_t start = size_t(std::search(bytes.begin(), bytes.end(), page.begin(), page.end()) - bytes.begin());
    ASSERT_LT(start, bytes.size());
    // XOR with a mask that is not zero is sure to change the byte, whatever it was: 0x00 becomes
    // 0x5a.
    bytes[start + at.value_or(page.size() / 2)] ^= 0x5a;
    uint32_t crc = 0;
    if (checked) {
        // The checksum covers what follows the header, so writing it into the header does not
        // alter the value it has to match.
        crc = engine::BundleFile::Checksum(std::span(bytes).subspan(engine::bundle::kHeaderSize));
        // The CRC sits after 8 bytes of magic and 4 of version, lowest byte first: 0x11223344 is
        // stored as 44 33 22 11.
        for (int i = 0; i < 4; ++i) bytes[12 + size_t(i)] = uint8_t(crc >> (8 * i));
    }
    auto spoilt = engine::BundleFile::FromBytes(std::move(bytes), crc, "kit");
    ASSERT_EQ(spoilt->checked(), checked);
    // Later loads from "kit" in this library use the spoilt bundle in place of the file in the
    // folder.
    library.AdoptBundle("kit", spoilt);
}

const std::vector<std::string> kSpoiltPage{"bundle kit: atlas page '#atlas0' is corrupt; it shows clear"};

// A page that does not unpack loads, is named when it is first wanted, and shows clear.
TEST_F(Library, APageThatDoesNotUnpackIsNamedWhenFirstWantedAndShowsClear) {
    SpoilKitPage(library);
    auto pot = library.Load<Sprite>("kit/pot");
    test::ExpectErrors errors;
    int x = int((pot->uv.x + pot->uv.z) / 2 * pot->texture->width());
    int y = int((pot->uv.y + pot->uv.w) / 2 * pot->texture->height());
    EXPECT_EQ(pot->texture->PixelAt(x, y), 0u);
    // The second read must give the same clear pixel without adding a second message.
    EXPECT_EQ(pot->texture->PixelAt(x, y), 0u);
    EXPECT_EQ(errors.messages, kSpoiltPage) << "said once";
}

// A bundle checked against its CRC unpacks its pages without the zlib stream's own
// checksum, which the CRC has covered, to the same pixels; the stream's header is still
// checked, so a page spoilt there shows clear, as in a bundle that was not checked.
TEST_F(Library, APageOfACheckedBundleUnpacksAsOneThatWasNot) {
    auto kit = library.OpenBundle("kit");
    ASSERT_TRUE(kit->checked()) << "opened against the manifest's CRC";
    // auto makes a copy, so the pixels remain for comparison after the temporary sprite pointer is
    // gone.
    auto intact = library.Load<Sprite>("kit/pot")->texture->pixels();
    AssetLibrary unchecked{Bundles()};
    std::ifstream in(Bundles() / "kit", std::ios::binary);
    unchecked.AdoptBundle("kit",
                          engine::BundleFile::FromBytes({std::istreambuf_iterator<char>(in), {}}, 0, "kit"));
    ASSERT_FALSE(unchecked.OpenBundle("kit")->checked());
    EXPECT_EQ(unchecked.Load<Sprite>("kit/pot")->texture->pixels(), intact);

    // Both offsets count from the start of the page's entry. The second is its last byte, part of
    // the Adler-32 that ends a zlib stream: 999 for an entry of 1000 bytes.
    const size_t header = 8, checksum = kit->Find("#atlas0")->length - 1;
    struct Case {
        const char* what;
        size_t at;
        bool checked, clear;
    };
    // One row of the four keeps its pixels: with the bundle's CRC already matched, a wrong stream
    // checksum is not looked at. Unchecked, the same byte makes the page clear, and a spoilt
    // header does so either way.
    for (const Case& c :
         {Case{"header, checked", header, true, true}, Case{"header", header, false, true},
          Case{"checksum, checked", checksum, true, false}, Case{"checksum", checksum, false, true}}) {
        // A new library for each case, so no sprite cached from the case before can answer the
        // load.
        AssetLibrary spoilt{Bundles()};
        SpoilKitPage(spoilt, c.at, c.checked);
        auto page = spoilt.Load<Sprite>("kit/pot")->texture;
        test::ExpectErrors errors;
        if (c.clear) {
            EXPECT_EQ(page->pixels(), std::vector<uint8_t>(intact.size(), 0)) << c.what;
            EXPECT_EQ(errors.messages, kSpoiltPage) << c.what;
        } else {
            EXPECT_EQ(page->pixels(), intact) << c.what;
            EXPECT_TRUE(errors.messages.empty()) << c.what;
        }
    }
}

// Drawn before it is read, a page goes to the card a band of rows at a time:
// the card holds the same pixels as the whole unpack, or clear ones for a
// page that does not unpack, named once.
class DrawnPage : public test::DrawTest {
protected:
    // The page as the card has it, drawn onto a target of its size.
    std::vector<uint8_t> OnTheCard(engine::Texture& page) {
        // With a target of the page's own size and nearest filtering, each pixel is copied
        // unblended, so the bytes can be compared exactly.
        auto target =
            engine::RenderTexture::Create(page.width(), page.height(), engine::Texture::Filter::Nearest);
        engine::Blit(page, target.get());
        return target->ReadPixels();
    }
    AssetLibrary library{Bundles()};
};

TEST_F(DrawnPage, ReachesTheCardAsItUnpacksWhole) {
    auto page = library.Load<Sprite>("kit/pot")->texture;
    ASSERT_GT(page->height(), 64) << "the fixture's page spans more than one band";
    // Drawn in a statement of its own because the page must reach the card before pixels() unpacks
    // it whole; inside EXPECT_EQ the order of the two would be unspecified.
    auto drawn = OnTheCard(*page);
    EXPECT_EQ(drawn, page->pixels());
}

TEST_F(DrawnPage, ThatDoesNotUnpackShowsClearOnTheCard) {
    SpoilKitPage(library);
    auto page = library.Load<Sprite>("kit/pot")->texture;
    test::ExpectErrors errors;
    EXPECT_EQ(OnTheCard(*page), std::vector<uint8_t>(size_t(page->width()) * page->height() * 4, 0));
    // The drawing has already met the fault, so this read from memory must show clear too without
    // naming it again.
    EXPECT_EQ(page->PixelAt(0, 0), 0u);
    EXPECT_EQ(errors.messages, kSpoiltPage) << "said once";
}

// A screen's pages: those of its bundle and of the bundles it needs, shared with their pictures.
TEST_F(DrawnPage, OfAScreenAreThoseItsPicturesAreDrawnFrom) {
    auto pages = library.Pages("menu");
    // The menu needs "kit" and "ui", and between the three bundles there is one page, the one the
    // pot is drawn from.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(library.Load<Sprite>("kit/pot")->texture, pages[0]);
    EXPECT_THROW(library.Pages("no/such/bundle"), AssetError);
}

// Sent over frames, the pages reach the card as the workers finish them, each step sending at
// least one even with no time to spare, and none is unpacked twice for it.
TEST_F(DrawnPage, SentOverFramesReachTheCardWithTheirPixels) {
    // A screen as detailed as the pages, which go whole.
    engine::Texture::SetScreenPixelsPerUnit(4.0f);
    std::vector<uint8_t> expected = library.Load<Sprite>("kit/pot")->texture->pixels();
    // A second library, so that reading the expected pixels above has not already unpacked the
    // page being sent.
    AssetLibrary fresh{Bundles()};
    engine::PageUpload upload(fresh.Pages("menu"));
    int steps = 1;
    // No time to spare means the allowance is used up at once, so the loop ends only if a step
    // sends a finished page regardless.
    while (!upload.Step(std::chrono::steady_clock::duration::zero())) {
        // How many steps are needed depends on the worker threads; the bound turns a loop that
        // would never end into a failure.
        ASSERT_LT(++steps, 10000) << "a step that sends nothing while the workers are idle never ends";
        std::this_thread::yield();
    }
    auto pages = upload.TakePages();
    ASSERT_EQ(pages.size(), 1u);
    // Asked before OnTheCard, since drawing a page also sends it to the card and would hide an
    // upload that did nothing.
    EXPECT_TRUE(pages[0]->OnCard());
    EXPECT_EQ(OnTheCard(*pages[0]), expected);
    EXPECT_EQ(fresh.Load<Sprite>("kit/pot")->texture, pages[0]) << "the pictures share the sent page";
    EXPECT_THROW(fresh.Pages("no/such/bundle"), AssetError);
    // The setting is static and would outlast this test, so it is set to 0 to keep the 4 from
    // later ones.
    engine::Texture::SetScreenPixelsPerUnit(0);
}

TEST_F(Library, ClipsTextsShadersAndTreesOfEveryKind) {
    auto blip = library.Load<engine::AudioClip>("ui/blip");
    EXPECT_NEAR(blip->seconds, 0.09, 1e-3);
    // Guards the four-byte range below. "OggS" opens every Ogg page, so finding it shows the clip
    // is kept encoded and not as samples.
    ASSERT_GE(blip->ogg.size(), 4u);
    EXPECT_EQ(std::string(blip->ogg.begin(), blip->ogg.begin() + 4), "OggS");
    EXPECT_EQ(library.Load<engine::TextAsset>("ui/hello")->text, "Hello from the lane.\n");
    EXPECT_NE(library.Load<engine::ShaderSource>("ui/tint")->source.find("gl_FragColor"), std::string::npos);

    auto levels = library.Load<engine::DataAsset>("data/levels");
    EXPECT_EQ(levels->file, "assets/data/levels.yaml");
    EXPECT_EQ((*levels->root)["levels"][0]["level"], 107);
    auto recipe = library.Load<Recipe>("data/recipe");
    EXPECT_EQ(recipe->dish, "ChaoFan");
    EXPECT_EQ(recipe->cookSeconds, (std::vector<int>{7, 5, 3}));
    EXPECT_EQ(recipe->name, "data/recipe");
}

// A bundle whose one entry holds `bytes`, with no checksum to match.
std::shared_ptr<const engine::BundleFile> OneEntryBundle(std::string_view kind, std::string_view name,
                                                         const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> out;
    // Appends the lowest bytes first: put(1, 4) writes 01 00 00 00.
    auto put = [&](uint64_t value, size_t size) {
        for (size_t i = 0; i < size; ++i) out.push_back(uint8_t(value >> (8 * i)));
    };
    out.insert(out.end(), engine::bundle::kMagic.begin(), engine::bundle::kMagic.end());
    put(engine::bundle::kFormatVersion, 4);
    // The CRC field stays 0 and the bundle is opened with 0, so nothing is compared. The count of
    // entries, here 1, comes next.
    put(0, 4);
    put(1, 4);
    // The kind's length takes one byte and the name's two, so a kind longer than 255 characters
    // would be written with a wrong length.
    put(kind.size(), 1);
    out.insert(out.end(), kind.begin(), kind.end());
    put(name.size(), 2);
    out.insert(out.end(), name.begin(), name.end());
    put(bytes.size(), 4);
    // The entry's offset counts from the end of the index, not from the start of the file, so the
    // first entry is at 0.
    put(0, 8);
    put(bytes.size(), 8);
    out.insert(out.end(), bytes.begin(), bytes.end());
    return engine::BundleFile::FromBytes(std::move(out), 0, "deep");
}

TEST_F(Library, ATreeNestedPastAnyThePackerWritesIsCorruptNotACrash) {
    // nested(2) gives 81 81 80, which is [[[]]]. Each level costs one byte, so a small entry can
    // describe a very deep tree.
    auto nested = [](size_t depth) {
        std::vector<uint8_t> cbor(depth, 0x81);  // an array of one, over and over
        cbor.push_back(0x80);                    // and an empty one at the bottom
        return cbor;
    };
    // A hundred levels must still load, which shows that the limit does not refuse trees of
    // moderate depth.
    library.AdoptBundle("deep", OneEntryBundle("data", "tree", nested(100)));
    auto tree = std::static_pointer_cast<const engine::DataAsset>(library.ReadFrom("deep", "tree", "data"));
    EXPECT_TRUE(tree->root->is_array());

    // Adopting under the same name replaces the earlier bundle. Plain recursion a million levels
    // deep could exhaust the stack, which no catch can handle, so the depth has to be refused
    // while reading.
    library.AdoptBundle("deep", OneEntryBundle("data", "tree", nested(1'000'000)));
    try {
        library.ReadFrom("deep", "tree", "data");
        FAIL() << "a tree a million arrays deep was read";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("asset 'tree' is corrupt"), std::string::npos) << e.what();
    }
}

TEST_F(Library, AMaterialTreeGivesItsShaderBlendQueueAndFloatsAndAWrongKeyIsNamed) {
    const engine::AssetLoader* load = engine::FindAssetKind(engine::Material::kKind);
    ASSERT_NE(load, nullptr);
    // The loader is called directly with a source made by hand, so no packed material is needed
    // and its errors arrive without the library's handling.
    engine::AssetSource source{engine::Material::kKind, "ui/glow", "ui", "assets/ui/glow.yaml", library};
    // Both the tree and its "floats" carry the packer's "#src". It must be passed over in each:
    // the floats end up with "_Strength" alone, and no unknown key is reported.
    auto tree = engine::Json::parse(
        R"({"#src": "assets/ui/glow.yaml:1", "shader": "shaders/glow", "blend": "Additive",
            "renderQueue": 2000, "floats": {"#src": "assets/ui/glow.yaml:5", "_Strength": 0.5}})");
    // The cast gives null if the loader made an asset of another type, which the assertion below
    // catches.
    auto material = std::dynamic_pointer_cast<engine::Material>((*load)(tree, source));
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name, "ui/glow");
    EXPECT_EQ(material->shader, "shaders/glow");
    EXPECT_EQ(material->blend, engine::BlendMode::Additive);
    EXPECT_EQ(material->renderQueue, 2000);
    EXPECT_EQ(material->floats, (std::map<std::string, float, std::less<>>{{"_Strength", 0.5f}}));
    std::string error = "no error";
    try {
        (*load)(engine::Json::parse(R"({"shadr": "shaders/glow"})"), source);
    } catch (const engine::DataError& e) {
        error = e.what();
    }
    EXPECT_EQ(error, "material: unknown key 'shadr'");
}

// A loader lent for a while serves its kind while it lasts; then the kind
// loads as it did before, and one that had no loader has none again.
TEST(ScopedAssetKind, ServesWhileItLastsThenGivesTheKindBackAsItWas) {
    // Each call makes a new library, so a recipe cached under one loader cannot answer for
    // another.
    auto dishOf = [] { return AssetLibrary(Bundles()).Load<Recipe>("data/recipe")->dish; };
    {
        engine::ScopedAssetKind lent("recipe", [](const engine::Json&, const engine::AssetSource&) {
            auto recipe = std::make_shared<Recipe>();
            recipe->dish = "lent";
            return recipe;
        });
        // This kind had no loader before, so it covers the other way of giving back: the lookup
        // must find none afterwards, while "recipe" gets its first loader again.
        engine::ScopedAssetKind fresh("no module's kind",
                                      [](const engine::Json&, const engine::AssetSource&) {
                                          return std::make_shared<engine::DataAsset>();
                                      });
        EXPECT_EQ(dishOf(), "lent");
        EXPECT_NE(engine::FindAssetKind("no module's kind"), nullptr);
    }
    EXPECT_EQ(dishOf(), "ChaoFan");
    EXPECT_EQ(engine::FindAssetKind("no module's kind"), nullptr);
}

TEST_F(Library, KnowsWhereEachAssetLivesAndWhatEachBundleNeeds) {
    EXPECT_EQ(library.Dependencies("menu"), (std::vector<std::string>{"kit", "ui"}));
    EXPECT_TRUE(library.Dependencies("kit").empty());
    auto where = library.Locate("template", "ui/menu/menu_panel");
    ASSERT_HAS_VALUE(where);
    // The name begins with "ui", and there is a bundle of that name, yet the template lives in
    // "menu": a bundle cannot be told from the first part of a name.
    EXPECT_EQ(where->bundle, "menu");
    EXPECT_EQ(where->name, "menu_panel");
    EXPECT_EQ(library.manifest().Find("kit")->crc, library.OpenBundle("kit")->crc());
}

TEST_F(Library, WrongNamesAndKindsAreErrorsThatSayWhat) {
    // The return type is spelled out because what() points into the exception, which is gone once
    // the handler ends; the string is copied before that.
    auto errorOf = [&](std::string_view kind, std::string_view name) -> std::string {
        try {
            library.Load(kind, name);
        } catch (const AssetError& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_EQ(errorOf("sprite", "kit/nothing"), "no sprite named 'kit/nothing'");
    EXPECT_EQ(errorOf("template", "kit|pot"), "bundle kit: 'pot' is of kind sprite, not template");
    EXPECT_EQ(errorOf("sprite", "kit|#atlas0"), "bundle kit: '#atlas0' is of kind atlas, not sprite");
    EXPECT_EQ(errorOf("sprite", "nowhere|pot"), "bundle nowhere is not in the manifest");
    // Find answers a missing name with null where Load throws. The last argument is the asset that
    // the name is looked up from.
    EXPECT_EQ(library.Find("sprite", "nothing", "kit/corn_pot"), nullptr) << "a name of nothing logs nothing";
}

// A copy of the packed bundles that a test may damage.
class DamagedLibrary : public testing::Test {
protected:
    DamagedLibrary() {
        // The process id keeps test processes running side by side out of each other's folder.
        // Removing the folder first clears what an earlier process with the same id may have left.
        folder = fs::temp_directory_path() / ("ll-assets-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::copy(Bundles(), folder, fs::copy_options::recursive);
    }
    ~DamagedLibrary() override { fs::remove_all(folder); }
    void Damage(const std::string& bundle, size_t keep) { fs::resize_file(folder / bundle, keep); }
    // fromEnd counts from 1, the file's last byte. The length stays as it was, so the damage shows
    // in the contents alone.
    void Flip(const std::string& bundle, size_t fromEnd) {
        std::fstream file(folder / bundle, std::ios::in | std::ios::out | std::ios::binary);
        file.seekg(-std::streamoff(fromEnd), std::ios::end);
        char c = char(file.get() ^ 0x5a);
        // Reading moved the position on by one, and a file stream needs a seek between reading and
        // writing, so this does both: it goes back to the same byte and allows the write.
        file.seekp(-std::streamoff(fromEnd), std::ios::end);
        file.put(c);
    }
    fs::path folder;
};

TEST_F(DamagedLibrary, ACorruptBundleIsReportedByNameAndBuildsNothing) {
    Flip("kit", 10);
    AssetLibrary library(folder);
    EXPECT_THROW(library.Load<Sprite>("kit/pot"), AssetError);
    engine::World world;
    world.SetAssets(&library);
    // The scene's own bundle is whole, so reading it succeeds; the fault comes out when the world
    // builds what the scene takes from "kit".
    auto scene = library.LoadScene("main");
    test::ExpectErrors errors;
    EXPECT_THROW(world.LoadScene(*scene), engine::DataError);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("bundle kit is corrupt"), std::string::npos) << errors.messages[0];
}

TEST_F(DamagedLibrary, MissingOrTruncatedFilesAreNamed) {
    // 30 bytes keep the 16 of the header and 14 more, so the file is still known as a bundle but
    // is cut short.
    Damage("ui", 30);
    fs::remove(folder / "data");
    // Opening the library succeeds with one bundle cut and another gone, because a bundle's file
    // is first read when something is loaded from it.
    AssetLibrary library(folder);
    auto errorOf = [&](const char* name) -> std::string {
        try {
            library.Load("text", name);
        } catch (const AssetError& e) {
            return e.what();
        }
        return "no error";
    };
    // rfind with position 0 tries that place alone, so a result of 0 means the message starts with
    // these words.
    EXPECT_EQ(errorOf("ui/hello").rfind("bundle ui is truncated", 0), 0u) << errorOf("ui/hello");
    EXPECT_EQ(errorOf("data|levels").rfind("bundle data is missing", 0), 0u) << errorOf("data|levels");

    fs::remove(folder / "Linux");
    // Without the "Linux" file the constructor itself throws, unlike a missing bundle, which is
    // reported on loading.
    EXPECT_THROW(AssetLibrary{folder}, AssetError);
    fs::remove(folder / "AssetDatabase.manifest");
    try {
        AssetLibrary broken(folder);
        FAIL();
    } catch (const AssetError& e) {
        EXPECT_EQ(std::string(e.what()).find("the asset manifest"), 0u) << e.what();
    }
}

TEST(LibraryFolder, FollowsTheShareDirectoryOfTheEnvironment) {
    const char* old = std::getenv("LL_SHARE_DIR");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    setenv("LL_SHARE_DIR", "/somewhere/share", 1);
    EXPECT_EQ(AssetLibrary::DefaultFolder(), fs::path("/somewhere/share/AssetBundles/Linux"));
    unsetenv("LL_SHARE_DIR");
    EXPECT_EQ(AssetLibrary::DefaultFolder().filename(), "Linux");
    // Without the variable one more folder lies between "share" and "AssetBundles": from
    // /usr/share/x/AssetBundles/Linux, three steps up is /usr/share.
    EXPECT_EQ(AssetLibrary::DefaultFolder().parent_path().parent_path().parent_path().filename(), "share");
    // When the variable was not set to begin with, the unsetenv above has already left things as
    // they were.
    if (old) setenv("LL_SHARE_DIR", saved.c_str(), 1);
}

}  // namespace
