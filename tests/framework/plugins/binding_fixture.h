#pragma once
// Models, providers and labels that the binder tests share.

#include "framework/plugins/command.h"
#include "framework/plugins/observable.h"

#include "support/ui_fixture.h"

namespace framework::plugins::testing {

// A font stand-in: the text binders only need the label's font field.
struct Face : engine::Asset {
    static constexpr std::string_view kKind = "face";
};

class FacedLabel : public engine::Graphic {
    COMPONENT(FacedLabel, engine::Graphic)

public:
    std::string text;
    std::shared_ptr<const Face> font;
    FIELDS(text, font)
    void PopulateMesh(engine::MeshBuilder& mesh) override { mesh.Clear(); }
};

class Menu : public ObservableObject {
    REFLECTED(Menu, ObservableObject)

public:
    Menu() : ObservableObject(StaticReflection()) {}
    std::string dish = "noodles";
    int price = 12;
    engine::Color tint = engine::Color::Black();
    std::shared_ptr<const Face> face;
    FIELDS(dish, price, tint, face)
};

class Kitchen : public Reflected, public ICammandProvider {
    REFLECTED(Kitchen, Reflected)

public:
    std::vector<std::string> ran;
    void Cook() { ran.push_back("cook"); }
    void Clean() { ran.push_back("clean"); }
    MEMBERS(m) {
        m.Method<&Self::Cook>("Cook", CmdAttribute("cook"));
        m.Method<&Self::Clean>("Clean", CmdAttribute("clean"));
    }
};

// Counts the animation requests that event binders send.
class Animated : public engine::Component {
    COMPONENT(Animated, engine::Component)

public:
    int plays = 0;
    void PlayAnim() { ++plays; }
    MEMBERS(m) { m.Method<&Self::PlayAnim>("PlayAnim"); }
};

inline std::string TextOfLabel(engine::Object& o) { return o.Get<FacedLabel>()->text; }

}  // namespace framework::plugins::testing
