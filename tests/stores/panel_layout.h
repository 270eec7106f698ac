#pragma once
// A stall's whole in-game panel, opened as the game stage loads it, and the
// boxes its pieces take on the screen, measured from the canvas's centre, for
// tests of how the panel lays out on the screen shapes the game meets.

#include "stores/kitchen_fixture.h"

#include "gamecore/level/stores.h"
#include "gameplay/customers/drawn_box.h"
#include "gameplay/panel/in_use_prop_ui.h"

#include "engine/anim/skeleton.h"
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace test {

struct Area {
    explicit Area(std::string what = {}, glm::vec2 low = glm::vec2(1e9f), glm::vec2 high = glm::vec2(-1e9f))
        : what(std::move(what)), low(low), high(high) {}

    std::string what;
    glm::vec2 low, high;  // corners from the canvas's centre
    // A turned picture's own four corners, when it should be told apart by
    // them rather than by the box around them (an arm flung out on the slant).
    std::vector<glm::vec2> outline;

    bool Apart(const Area& other) const {
        if (high.x <= other.low.x || other.high.x <= low.x || high.y <= other.low.y || other.high.y <= low.y)
            return true;
        if (outline.empty() && other.outline.empty()) return false;
        // Two convex outlines are apart when some edge's normal separates them.
        const std::vector<glm::vec2> mine = Corners(), theirs = other.Corners();
        for (const auto* shape : {&mine, &theirs}) {
            for (size_t i = 0; i < shape->size(); ++i) {
                glm::vec2 edge = (*shape)[(i + 1) % shape->size()] - (*shape)[i];
                glm::vec2 normal(-edge.y, edge.x);
                auto span = [normal](const std::vector<glm::vec2>& points) {
                    glm::vec2 range(1e18f, -1e18f);
                    for (glm::vec2 p : points) {
                        float along = glm::dot(p, normal);
                        range = {std::min(range.x, along), std::max(range.y, along)};
                    }
                    return range;
                };
                glm::vec2 a = span(mine), b = span(theirs);
                if (a.y <= b.x || b.y <= a.x) return true;
            }
        }
        return false;
    }
    std::vector<glm::vec2> Corners() const {
        if (!outline.empty()) return outline;
        return {low, {high.x, low.y}, high, {low.x, high.y}};
    }
    bool Inside(glm::vec2 screen) const {
        return glm::all(glm::greaterThanEqual(low, -screen / 2.0f)) &&
               glm::all(glm::lessThanEqual(high, screen / 2.0f));
    }
    bool Outside(glm::vec2 screen) const { return Apart(Area("", -screen / 2.0f, screen / 2.0f)); }
    // For failure messages: what it is and where.
    std::string Where() const {
        return what + " (" + std::to_string(int(low.x)) + ".." + std::to_string(int(high.x)) + ", " +
               std::to_string(int(low.y)) + ".." + std::to_string(int(high.y)) + ")";
    }
    void Add(const Area& other) {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
        outline.clear();
    }
};

#ifdef LL_SAMPLE_STALLS
constexpr size_t kStallStep = LL_SAMPLE_STALLS;
#else
constexpr size_t kStallStep = 1;
#endif

struct StallPanel {
    std::string store;
    std::string panel;
    int level;  // late in the stall, where every prop may be taken and most dishes are ordered
};

// "game_jian_bing" for "JianBing": the name of a store's in-game panel.
inline std::string PanelName(std::string_view key) {
    std::string name = "game";
    for (char c : key) {
        if (std::isupper(static_cast<unsigned char>(c))) name += '_';
        name += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

// The canvas in units on a 16:9 screen, a 4:3 one (fitted by width), a 21:9
// one, a window as wide as 1600 x 500 and a 16:10 screen (fitted by width).
inline constexpr glm::vec2 kScreenShapes[] = {
    {1334, 750}, {1334, 1000}, {1778, 750}, {2400, 750}, {1334, 834}};

inline std::string ShapeName(glm::vec2 shape) {
    return std::to_string(int(shape.x)) + "x" + std::to_string(int(shape.y));
}

class PanelLayoutFixture : public KitchenFixture {
protected:
    Area AreaOf(const engine::Object& object, std::string what) const {
        Area box{std::move(what)};
        for (const glm::vec3& corner : object.rect()->WorldCorners()) {
            glm::vec2 at(canvasObject->transform().InverseTransformPoint(corner));
            box.low = glm::min(box.low, at);
            box.high = glm::max(box.high, at);
        }
        return box;
    }

    // The boxes of the pictures `object` shows, one by one, as a frame drawn now would show them.
    std::vector<Area> DrawnParts(const engine::Object& object, const std::string& what) const {
        engine::Skeleton::ShowPendingPictures();
        std::vector<Area> parts;
        AddDrawn(object, what, parts);
        return parts;
    }

    // The same, together in one box.
    Area DrawnArea(const engine::Object& object, std::string what) const {
        Area box{std::move(what)};
        for (const Area& part : DrawnParts(object, "")) box.Add(part);
        return box;
    }

    // Runs frames until every customer sent shows its order; false when one
    // has not after 20 s.
    template <class Customers>
    bool AllOrdering(const Customers& sent) {
        for (int frame = 0; frame < 20 * 60; ++frame) {
            bool all = true;
            for (const auto& customer : sent) all = all && customer && customer->isOrderShowing();
            if (all) return true;
            Frame();
        }
        return false;
    }

    // Every store whose kitchen is built, at the level where the gallery
    // photographs it, four short of its endless one. Under the sanitizers a
    // whole street's layouts would outrun the run, so every `kStallStep`th
    // stall stands for its neighbours there.
    std::vector<StallPanel> StallPanels() {
        std::vector<StallPanel> stalls;
        size_t index = 0;
        for (const gamecore::StoreLevels& store : gamecore::AllStores()) {
            if (index++ % kStallStep != 0) continue;
            StallPanel stall{std::string(store.key), PanelName(store.key), store.last.value - 4};
            if (library.Find(engine::Template::kKind, "stores/" + stall.store + "/kitchen/" + stall.panel,
                             {}))
                stalls.push_back(std::move(stall));
        }
        return stalls;
    }

    // The stall's panel for the level at rush time, with the four boosters taken
    // when `withProps`.
    engine::Object& OpenPanel(const StallPanel& stall, glm::vec2 canvasSize, bool withProps = true) {
        canvasObject->rect()->SetSizeDelta(canvasSize);
        store = stall.store;
        playerdata::UserDataMgr::Instance().curChooseLevelIndex = stall.level;
        engine::Object& made = world.Instantiate(
            *library.Load<engine::Template>("stores/" + store + "/kitchen/" + stall.panel), canvasObject);
        game = made.Get<gameplay::GameLogic>();
        kitchen = made.Find("kitchen");
        if (withProps)
            game->isBuHuiKaoHu = game->isInstantMake = game->isDoubleCoin = game->isAutoSend = true;
        game->OnGameStageLoaded();
        Frame();
        Send(gamecore::GameEvent::Rush_Time_Started);
        Wait(1);  // the prop bar has slid in
        return made;
    }

    void ClosePanel(engine::Object& panel) {
        world.DestroyNow(panel);
        game = nullptr;
        Frame();
    }

    // The boosters taken into the level and the cake button, each as it is drawn.
    std::vector<Area> PropButtons(engine::Object& panel) const {
        std::vector<Area> buttons;
        for (engine::Object* button : gameplay::PropButtons(*panel.GetInChildren<gameplay::InUsePropUI>()))
            if (button->activeInHierarchy()) buttons.push_back(DrawnArea(*button, button->name()));
        return buttons;
    }

    // Counter things that show: the sauce jar, say, stays unseen until it swings in.
    std::vector<Area> SeenCounterThings() const {
        std::vector<Area> things;
        SeenThings(*kitchen, things);
        return things;
    }

    // What stands on the counter: every picture of the kitchen but the counter's own.
    void CounterThings(const engine::Object& object, std::vector<Area>& found) const {
        if (!object.activeInHierarchy() || object.name() == "counter") return;
        if (const auto* graphic = object.Get<engine::Graphic>(); graphic && object.rect())
            found.push_back(AreaOf(object, object.name()));
        for (const auto& child : object.children()) CounterThings(*child, found);
    }

private:
    void SeenThings(const engine::Object& object, std::vector<Area>& found) const {
        if (!object.activeInHierarchy() || object.name() == "counter") return;
        if (const auto* graphic = object.Get<engine::Graphic>();
            graphic && graphic->enabled() && graphic->color.a > 0 && object.rect())
            found.push_back(AreaOf(object, object.name()));
        for (const auto& child : object.children()) SeenThings(*child, found);
    }
    void AddDrawn(const engine::Object& object, const std::string& what, std::vector<Area>& parts) const {
        if (!object.activeInHierarchy()) return;
        if (const auto* graphic = object.Get<engine::Graphic>();
            graphic && graphic->enabled() && object.rect())
            parts.push_back(AreaOf(object, what + "'s " + object.name()));
        for (const auto& child : object.children()) AddDrawn(*child, what, parts);
    }
};

}  // namespace test
