#pragma once
// A world with a screen-sized canvas and a pointer system, and helpers to
// press, move and release fingers over UI objects the way the platform would.

#include "engine/input/input_events.h"
#include "engine/input/pointer_system.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

#include <gtest/gtest.h>

namespace test {

// A graphic that draws nothing: enough to be hit.
class PlainGraphic : public engine::Graphic {
    COMPONENT(PlainGraphic, engine::Graphic)

public:
    void PopulateMesh(engine::MeshBuilder& mesh) override { mesh.Clear(); }
};

// A label that keeps its text, as the text graphic does.
class PlainLabel : public engine::Graphic {
    COMPONENT(PlainLabel, engine::Graphic)

public:
    std::string text;
    FIELDS(text)
    void PopulateMesh(engine::MeshBuilder& mesh) override { mesh.Clear(); }
};

class UiFixture : public ::testing::Test {
protected:
    UiFixture() : pointers(world) {
        engine::Input().Take();
        engine::Input().screenSize = {1334, 750};
        canvasObject = &world.CreateObject("canvas", nullptr, true);
        canvas = &canvasObject->Add<engine::Canvas>();
        canvasObject->rect()->SetSizeDelta({1334, 750});
    }
    ~UiFixture() override { engine::Input().Take(); }

    // A rectangle under `parent` (the canvas by default) at `position` from the parent's centre.
    engine::Object& Box(std::string name, glm::vec2 position, glm::vec2 size,
                        engine::Object* parent = nullptr, bool hittable = true) {
        engine::Object& o = world.CreateObject(std::move(name), parent ? parent : canvasObject, true);
        o.rect()->SetAnchoredPosition(position);
        o.rect()->SetSizeDelta(size);
        if (hittable) o.Add<PlainGraphic>();
        return o;
    }

    // The screen pixel over a point of an object's rectangle (its centre by default).
    glm::vec2 ScreenOf(const engine::Object& o, glm::vec2 local = {0, 0}) const {
        auto* r = o.rect();
        glm::vec4 box = r->rect();
        glm::vec2 centre(box.x + box.z / 2, box.y + box.w / 2);
        return canvas->WorldToScreen(glm::vec2(r->TransformPoint(glm::vec3(centre + local, 0))));
    }

    void Push(engine::InputEvent::Kind kind, glm::vec2 position, int finger = 1, glm::vec2 delta = {0, 0}) {
        engine::InputEvent event{};
        event.kind = kind;
        event.pointer = finger;
        event.position = position;
        event.delta = delta;
        engine::Input().Push(event);
    }
    void Push(engine::InputEvent::Kind kind, std::string text = {}) {
        engine::InputEvent event{};
        event.kind = kind;
        event.text = std::move(text);
        engine::Input().Push(event);
    }
    void Down(glm::vec2 p, int finger = 1) { Push(engine::InputEvent::Kind::PointerDown, p, finger); }
    void MoveTo(glm::vec2 p, int finger = 1) { Push(engine::InputEvent::Kind::PointerMove, p, finger); }
    void Up(glm::vec2 p, int finger = 1) { Push(engine::InputEvent::Kind::PointerUp, p, finger); }
    void Frame(double seconds = 1.0 / 60) { world.Step(seconds); }
    // Typed text and editing keys for the selected object, each in a frame of its own.
    void Type(const std::string& text) {
        Push(engine::InputEvent::Kind::Text, text);
        Frame();
    }
    void Key(const std::string& key) {
        Push(engine::InputEvent::Kind::KeyDown, key);
        Frame();
    }
    // A finger on the middle of what takes the object's touch: its rectangle
    // less the hit area's padding, so a tap kept off a part that another
    // thing covers lands where the player would put it.
    glm::vec2 TapPointOf(const engine::Object& o) const {
        const auto* graphic = o.Get<engine::Graphic>();
        glm::vec4 pad = graphic ? graphic->raycastPadding : glm::vec4(0);
        return ScreenOf(o, {(pad.x - pad.z) / 2, (pad.y - pad.w) / 2});
    }
    void Tap(const engine::Object& o) {
        Down(TapPointOf(o));
        Up(TapPointOf(o));
        Frame();
    }

    engine::World world;
    engine::PointerSystem pointers;
    engine::Object* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace test
