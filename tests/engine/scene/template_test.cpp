/*
 * Builds object trees from JSON templates and checks the fields, references, error messages and
 * clones that come out. The fixture holds an in-memory table of templates and a world that finds
 * its assets there. A test's JSON is stored under the name test/node and then instantiated, so a
 * template that it refers to by name has to be added to the table first. One component with a
 * field of each kind serves for reading, saving, overriding and cloning.
 */
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "recorder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <utility>

namespace {

using engine::DataError;
using engine::Json;
using engine::Object;
using engine::Ref;
using engine::Template;
using engine::World;

// Values count on from the last one given, so Raw is -1 + 1 = 0 and Burnt is 5 + 1 = 6. The
// numbers 1 to 4 have no name, and the tests use 3 as a number that a template may not give.
NAMED_ENUM(Doneness, int, Unknown = -1, Raw, Cooked = 5, Burnt)

// A station-like component with one field of each kind the engine reads.
class Pot : public engine::Component {
    COMPONENT(Pot, engine::Component)

public:
    float cookSeconds = 7;
    int servings = 1;
    unsigned stock = 0;
    std::string label;
    Doneness doneness = Doneness::Raw;
    glm::vec2 offset{0};
    engine::Color tint;
    Ref<Object> content;
    // A template gives a component reference as the path of the object that holds the component,
    // not as the component's own name.
    Ref<test::Recorder> recorder;
    std::vector<Ref<Object>> spots;
    std::shared_ptr<const Template> plate;
    // These names are the keys that a template may set and that SaveFields writes. A key outside
    // the list, such as cookTime, is reported as no such field.
    FIELDS(cookSeconds, servings, stock, label, doneness, offset, tint, content, recorder, spots, plate)
};
DEFINE_COMPONENT(Pot);

// Templates by name, as the asset library would give them.
class AssetTable : public engine::AssetResolver {
public:
    // A name added again replaces the template it had, which lets a test build test/node many
    // times over. The last argument is the file path that the error tests look for in messages.
    void Add(const std::string& name, const char* json) {
        templates[name] = Template::FromJson(name, Json::parse(json), "assets/" + name + ".yaml");
    }
    std::shared_ptr<const engine::Asset> Find(std::string_view kind, std::string_view name,
                                              std::string_view) override {
        // Null stands both for another kind of asset and for an unknown name. The error cases
        // expect the engine to turn it into a message such as "no template named 'kit/none'".
        if (kind != Template::kKind) return nullptr;
        auto it = templates.find(std::string(name));
        return it == templates.end() ? nullptr : it->second;
    }
    std::map<std::string, std::shared_ptr<Template>> templates;
};

class Templates : public testing::Test {
protected:
    Templates() { world.SetAssets(&library); }
    Object& Build(const char* json) {
        library.Add("test/node", json);
        return world.Instantiate(*library.templates["test/node"]);
    }
    // Catches DataError alone, so an exception of another type leaves the helper and fails the
    // test. The text "no error" matches none of the expected messages, so a build that wrongly
    // succeeds shows up as a mismatch.
    std::string ErrorOf(const char* json) {
        try {
            Build(json);
        } catch (const DataError& e) {
            return e.what();
        }
        return "no error";
    }
    // Declared before the world, which is given its address: members are destroyed in reverse
    // order, so the table outlives the world.
    AssetTable library;
    World world;
};

TEST_F(Templates, FieldsOfEveryKindAndReferencesAnywhereInTheTree) {
    library.Add("kit/plate", R"({"name": "plate"})");
    Object& pot = Build(R"({
        "name": "corn_pot", "size": [120, 110],
        "Pot": {"cookSeconds": 5.5, "servings": 3, "stock": 4294967295, "label": "corn", "doneness": "Burnt",
                "offset": [1, 2], "tint": "#ffa53d", "content": "content", "recorder": "content/steam", "spots": [".", "content"],
                "plate": "kit/plate"},
        "children": [
            {"name": "content", "at": [0, 20], "children": [{"name": "steam", "active": false, "Recorder": {}}]}
        ]})");
    auto* p = pot.Get<Pot>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->cookSeconds, 5.5f);
    EXPECT_EQ(p->servings, 3);
    // 4294967295 is 2^32 - 1 and does not fit a signed 32-bit integer, so reading it through an
    // int would lose it.
    EXPECT_EQ(p->stock, 4294967295u) << "the top of an unsigned field's range is kept";
    EXPECT_EQ(p->doneness, Doneness::Burnt);
    EXPECT_EQ(p->offset, glm::vec2(1, 2));
    // The green byte of #ffa53d is a5, so the channel is 165 / 255, about 0.647.
    EXPECT_NEAR(p->tint.g, 0xa5 / 255.0f, 1e-6);
    EXPECT_EQ(p->content.get(), pot.Find("content"));
    EXPECT_EQ(&p->recorder->object(), pot.Find("content/steam"));
    ASSERT_EQ(p->spots.size(), 2u);
    // The path "." names the node that carries the component.
    EXPECT_EQ(p->spots[0].get(), &pot);
    EXPECT_EQ(p->plate, library.templates["kit/plate"]);
    // The lookup has to reach an inactive object too, or this would dereference null.
    EXPECT_FALSE(pot.Find("content/steam")->activeSelf());
    EXPECT_EQ(pot.rect()->size(), glm::vec2(120, 110));
    EXPECT_EQ(pot.Find("content")->rect()->anchoredPosition(), glm::vec2(0, 20))
        << "children of a rectangle are rectangles";
}

TEST_F(Templates, FieldsSaveToTheValuesTheyWereReadFrom) {
    library.Add("kit/plate", R"({"name": "plate"})");
    Object& pot = Build(R"({"name": "pot",
        "Pot": {"cookSeconds": 5.5, "servings": 3, "label": "corn", "doneness": "Burnt", "offset": [1, 2],
                "tint": [1, 0.5, 0.25], "content": "content", "recorder": "content", "spots": [".", "content"],
                "plate": "kit/plate"},
        "children": [{"name": "content", "Recorder": {}}]})");
    auto* p = pot.Get<Pot>();
    ASSERT_TRUE(p);
    Json saved = engine::SaveFields(Pot::DeclaredFields(), p);
    // References are read relative to the node but saved from the root of the tree, so "content"
    // becomes "pot/content" and "." becomes "pot". The stock that the template leaves out saves as
    // its default 0, and a tint of three numbers gains an alpha of 1. The fractions used are exact
    // in binary, so a float and the parsed JSON number compare equal.
    EXPECT_EQ(
        saved,
        Json::parse(R"({"cookSeconds": 5.5, "servings": 3, "stock": 0, "label": "corn", "doneness": "Burnt",
        "offset": [1.0, 2.0], "tint": [1.0, 0.5, 0.25, 1.0], "content": "pot/content", "recorder": "pot/content",
        "spots": ["pot", "pot/content"], "plate": "kit/plate"})"));

    // A nameless value on purpose.
    p->doneness = static_cast<Doneness>(3);
    p->content.Reset();
    p->recorder.Reset();
    p->spots.clear();
    p->plate.reset();
    saved = engine::SaveFields(Pot::DeclaredFields(), p);
    EXPECT_EQ(saved["doneness"], 3) << "a value without a name saves as its number";
    for (const char* empty : {"content", "recorder", "plate"}) EXPECT_TRUE(saved[empty].is_null()) << empty;
    EXPECT_EQ(saved["spots"], Json::array());
}

TEST_F(Templates, EnumerationFieldsTakeTheirNamesAndTheNumbersTheyDeclare) {
    // The first member is pasted into the JSON as it stands, so a name brings its own quotes and a
    // number has none.
    const std::pair<const char*, Doneness> cases[] = {{R"("Cooked")", Doneness::Cooked},
                                                      {"5", Doneness::Cooked},
                                                      {"-1", Doneness::Unknown},
                                                      {"0", Doneness::Raw}};
    for (auto& [value, expected] : cases) {
        std::string json = std::string(R"({"Pot": {"doneness": )") + value + "}}";
        auto* p = Build(json.c_str()).Get<Pot>();
        ASSERT_TRUE(p) << value;
        EXPECT_EQ(p->doneness, expected) << value;
    }
}

TEST_F(Templates, UseIncludesATemplateAndTheNodeOverridesIt) {
    library.Add("kit/steam", R"({"name": "steam", "Pot": {"servings": 2, "label": "kit"},
        "children": [{"name": "puff", "at": [1, 1]}, {"name": "wisp"}]})");
    Object& o = Build(R"({"name": "wrapper", "children": [
        {"use": "kit/steam", "name": "big_steam", "Pot": {"label": "mine"},
         "children": [{"name": "puff", "at": [9, 9]}, {"name": "extra"}]}]})");
    Object* steam = o.Find("big_steam");
    ASSERT_TRUE(steam);
    // The override works field by field: the node sets label alone, so servings keeps the 2 of the
    // included template.
    EXPECT_EQ(steam->Get<Pot>()->servings, 2);
    EXPECT_EQ(steam->Get<Pot>()->label, "mine");
    // The node's Pot is merged into the included one. Adding a second component would also leave a
    // Pot labelled "mine", but the count would be 2.
    EXPECT_EQ(steam->GetAll<Pot>().size(), 1u);
    // Children are matched by name: puff is in both lists and is merged, wisp comes from the kit
    // and extra from the node, which makes 3.
    ASSERT_EQ(steam->childCount(), 3u);
    EXPECT_EQ(steam->Find("puff")->transform().localPosition(), glm::vec3(9, 9, 0));
    EXPECT_TRUE(steam->Find("wisp"));
    EXPECT_TRUE(steam->Find("extra"));
}

TEST_F(Templates, MistakesNameTheFileAndTheKey) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // The numbers sit at the edges of the reader's checks. JSON parses 3e9 as floating point and
    // 3000000000 as an integer, so the two reach the range check as different types, and the
    // message shows the first as 3000000000.0. 4294967296 is one past the unsigned range.
    // 18446744073709551615 is 2^64 - 1, which would turn into -1, the value of Unknown, if it were
    // converted to a signed number before the comparison.
    const Case cases[] = {
        {R"({"Pan": {}})", "Pan: no such component"},
        {R"({"Pot": {"cookTime": 3}})", "Pot: cookTime: no such field"},
        {R"({"Pot": {"servings": "many"}})", "Pot: servings: expected a whole number"},
        {R"({"Pot": {"servings": 2.5}})", "Pot: servings: expected a whole number, found 2.5"},
        {R"({"Pot": {"servings": 1e30}})",
         "Pot: servings: expected a whole number from -2147483648 to 2147483647, found 1e+30"},
        {R"({"Pot": {"servings": 3e9}})",
         "Pot: servings: expected a whole number from -2147483648 to 2147483647, found 3000000000.0"},
        {R"({"Pot": {"servings": 3000000000}})",
         "Pot: servings: expected a whole number from -2147483648 to 2147483647, found 3000000000"},
        {R"({"Pot": {"servings": -3000000000}})",
         "Pot: servings: expected a whole number from -2147483648 to 2147483647, found -3000000000"},
        {R"({"Pot": {"stock": -1}})", "Pot: stock: expected a whole number from 0 to 4294967295, found -1"},
        {R"({"Pot": {"stock": -1.0}})",
         "Pot: stock: expected a whole number from 0 to 4294967295, found -1.0"},
        {R"({"Pot": {"stock": 4294967296}})",
         "Pot: stock: expected a whole number from 0 to 4294967295, found 4294967296"},
        {R"({"Pot": {"doneness": "Crispy"}})", "Pot: doneness: not a value of this enumeration"},
        {R"({"Pot": {"doneness": 97}})",
         "Pot: doneness: not a value of this enumeration (Unknown = -1, Raw = 0, Cooked = 5, Burnt = 6): 97"},
        {R"({"Pot": {"doneness": 3}})", "Burnt = 6): 3"},
        {R"({"Pot": {"doneness": 18446744073709551615}})", "Burnt = 6): 18446744073709551615"},
        {R"({"Pot": {"doneness": 5.0}})", "Burnt = 6): 5.0"},
        {R"({"Pot": {"content": "nowhere"}})", "Pot: content: no object at 'nowhere'"},
        {R"({"Pot": {"plate": "kit/none"}})", "Pot: plate: no template named 'kit/none'"},
        {R"({"colour": "#ffffff"})", "colour: no such key"},
        {R"({"use": "kit/missing"})", "use: no template named 'kit/missing'"},
        {R"({"#src": "assets/test/node.yaml:7", "children": [{"#src": "assets/test/node.yaml:9", "bogus": 1}]})",
         "assets/test/node.yaml:9: bogus: no such key"},
    };
    for (auto& c : cases) {
        std::string error = ErrorOf(c.json);
        // The expected text is looked for anywhere in the message, since the file and its position
        // come along with it.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.json << "\n gave: " << error;
        EXPECT_NE(error.find("assets/test/node.yaml"), std::string::npos) << error;
    }
    EXPECT_TRUE(world.activeScene().roots().empty()) << "a failed build leaves nothing behind";
}

TEST_F(Templates, TemplatesThatIncludeThemselvesAreRefused) {
    // Expanding this template asks for the same template again, so the build has to stop with an
    // error instead of recursing until the stack runs out.
    library.Add("kit/loop", R"({"use": "kit/loop"})");
    EXPECT_NE(ErrorOf(R"({"use": "kit/loop"})").find("without end"), std::string::npos);
}

TEST_F(Templates, CloningRemapsInnerReferencesAndKeepsOuterOnes) {
    Object& outside = world.CreateObject("outside");
    Object& pot = Build(R"({"name": "pot", "Pot": {"content": "content", "recorder": "content"},
        "children": [{"name": "content", "Recorder": {"label": "r"}}]})");
    // One reference leaves the cloned tree and the other points at its root, so after cloning the
    // first must still be the outside object and the second must be the copy.
    pot.Get<Pot>()->spots = {Ref<Object>(outside), Ref<Object>(pot)};
    // The template does not set servings, whose default is 1, so a 4 in the copy shows that
    // cloning takes the live values and does not build the template again.
    pot.Get<Pot>()->servings = 4;

    Object& copy = world.Clone(pot);
    auto* p = copy.Get<Pot>();
    EXPECT_EQ(p->servings, 4);
    EXPECT_EQ(p->content.get(), copy.Find("content"));
    EXPECT_EQ(&p->recorder->object(), copy.Find("content"));
    EXPECT_EQ(p->recorder->label, "r");
    EXPECT_EQ(p->spots[0].get(), &outside);
    EXPECT_EQ(p->spots[1].get(), &copy);
}

TEST(NamedEnums, ConvertToAndFromTheirNames) {
    EXPECT_EQ(engine::EnumName(Doneness::Cooked), "Cooked");
    EXPECT_EQ(static_cast<int>(Doneness::Burnt), 6);
    EXPECT_EQ(engine::ParseEnum<Doneness>("Raw"), Doneness::Raw);
    // Names are matched with their case, and an unknown one gives an empty result.
    EXPECT_FALSE(engine::ParseEnum<Doneness>("raw"));
    // A nameless value on purpose.
    EXPECT_EQ(engine::EnumName(static_cast<Doneness>(99)), "");
}

}  // namespace
