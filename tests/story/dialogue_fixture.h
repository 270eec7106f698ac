#pragma once
// The story's dialogue templates from the packed bundles, made in a world
// with a canvas, and a visitor's model that records what the lines ask of it.

#include "story_fixture.h"

#include "gamecore/bus/game_event.h"
#include "shell/app/game_system.h"

#include "engine/anim/animator.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

namespace test {

class Dialogue : public StoryData {
protected:
    Dialogue() {
        world.SetAssets(&library());
        canvas = &world.CreateObject("canvas", nullptr, true);
        canvas->Add<engine::Canvas>();
        canvas->rect()->SetSizeDelta({1334, 750});
        Listen(gamecore::GameEvent::NPC_Dui_Hua_Finished, finished);
    }

    engine::Object& Make(std::string_view name) {
        auto made = std::static_pointer_cast<const engine::Template>(
            library().LoadFrom("prefab/game/story_dialogue", name, engine::Template::kKind));
        engine::Object& o = world.Instantiate(*made, canvas);
        Frame();
        return o;
    }

    // Counts the firings of an event on the bus.
    void Listen(std::string_view event, int& count) {
        auto record = std::make_shared<gamecore::GameEventHandler>();
        record->eventID = std::string(event);
        record->handler = [&count](const gamecore::EventPayload&) {
            ++count;
            return false;
        };
        gamecore::GameDriver::Instance().AddHandler(record);
    }

    static story::DuiHuaItem Line(std::string content, bool isNpc = true) {
        return story::DuiHuaItem(std::move(content), isNpc, isNpc ? "Bun" : "Me");
    }

    void Frame(double seconds = 1.0 / 60) { world.Step(seconds); }
    void Wait(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) Frame();
    }
    static std::string Shown(const engine::Text* text) { return text ? text->text : "<none>"; }

    // The game system on a held-back object: it answers for the frame rate but never starts the game.
    shell::LumoGameSystem& IdleSystem() {
        engine::Object& holder = world.CreateObject("system");
        holder.SetActive(false);
        return holder.Add<shell::LumoGameSystem>();
    }

    engine::World world;
    engine::Object* canvas = nullptr;
    int finished = 0;
};

}  // namespace test
