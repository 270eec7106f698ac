/*
 * Builds nodes from short JSON snippets and checks what the image and color keys do to them. A
 * small resolver stands in for the asset store: it hands out one sprite and one template, and the
 * world asks it whenever a node names an asset. Good input is checked on the finished objects, bad
 * input by the text of the DataError thrown while building.
 */
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace engine;

class OneSprite : public AssetResolver {
public:
    OneSprite() {
        pot->name = "kit/pot";
        pot->size = {120, 110};
    }
    std::shared_ptr<const Asset> Find(std::string_view kind, std::string_view name,
                                      std::string_view) override {
        // Both kind and name must match. Other requests end in nullptr, which the test for bad
        // values relies on with 'kit/pan'.
        if (kind == Sprite::kKind && name == "kit/pot") return pot;
        if (kind == Template::kKind && name == "kit/button") {
            return Template::FromJson("kit/button",
                                      Json::parse(R"({"size": [200, 80], "image": "kit/pot"})"));
        }
        return nullptr;
    }
    std::shared_ptr<Sprite> pot = std::make_shared<Sprite>();
};

class GraphicTemplateKeysTest : public testing::Test {
protected:
    GraphicTemplateKeysTest() { world.SetAssets(&assets); }
    Object& Build(const char* json) {
        return world.Instantiate(*Template::FromJson("t", Json::parse(json), "t.yaml"));
    }
    // Declared before the world, which holds a pointer to it: members are destroyed in reverse
    // order, so the resolver outlives its user.
    OneSprite assets;
    World world;
};

TEST_F(GraphicTemplateKeysTest, ImageTakesTheSpritesSizeUnlessTheNodeHasOne) {
    Object& root = Build(R"({"name": "pot", "image": "kit/pot", "color": "#d9483b", "children": [
        {"name": "sized", "image": "kit/pot", "size": [30, 20]},
        {"name": "stretched", "image": "kit/pot", "anchor": "fill"},
        {"name": "button", "use": "kit/button"},
        {"name": "plain"}]})");
    auto* image = root.Get<Image>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->sprite, assets.pot);
    EXPECT_EQ(root.rect()->size(), glm::vec2(120, 110));
    Color expected;
    Color::FromHex("#d9483b", expected);
    EXPECT_EQ(image->color, expected);
    // Sizes are chosen to tell the sources apart: 120 x 110 comes from the sprite, 30 x 20 from
    // the node and 200 x 80 from the used template.
    EXPECT_EQ(root.Find("sized")->rect()->size(), glm::vec2(30, 20));
    EXPECT_EQ(root.Find("stretched")->rect()->size(), glm::vec2(120, 110)) << "fills its parent";
    EXPECT_EQ(root.Find("button")->rect()->size(), glm::vec2(200, 80)) << "the used template's size stands";
    EXPECT_TRUE(root.Find("plain")->rect()) << "children of a picture are laid out in it";
}

TEST_F(GraphicTemplateKeysTest, BadValuesNameTheFileAndKey) {
    struct Case {
        const char* json;
        const char* words;
    };
    // The last case needs a valid image, or it would stop at the missing picture like the case
    // before it and not reach the colour's own check.
    const Case cases[] = {
        {R"({"image": "kit/pan"})", "t.yaml: image: no sprite named 'kit/pan'"},
        {R"({"image": 3})", "t.yaml: image: expected the name of a sprite"},
        {R"({"color": "#d9483b"})", "t.yaml: color: the node has no picture or text"},
        {R"({"image": "kit/pot", "color": "red"})", "t.yaml: color: expected a colour"},
    };
    for (const Case& c : cases) {
        try {
            Build(c.json);
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
        }
    }
}

}  // namespace
