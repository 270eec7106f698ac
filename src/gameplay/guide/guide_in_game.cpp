/*
 * Turns the level's events into steps on a single overlay. A step asked for reaches Show, at once
 * or from a routine a frame later, and Show starts it on the overlay or, while visitorTalks_ is
 * set, keeps it in waiting_. NPC_Go_Front sets that flag and puts a step on show into the same
 * slot; Is_Can_Cooking_Change carrying true clears it and shows what waits.
 */
#include "gameplay/guide/guide_in_game.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/game_level.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/log.h"

#include <utility>

namespace gameplay {

void GuideInGame::OnEnable() {
    if (handlersAdded_) return;
    handlersAdded_ = true;
    engine::Ref<GuideInGame> self(this);
    AddHandler(gamecore::GameEvent::Notify_Guide_In_Game, [self](const gamecore::EventPayload& payload) {
        if (!self) return false;
        auto* data = std::any_cast<std::shared_ptr<gamecore::GuideData>>(&payload);
        if (!data || !*data) {
            engine::log::Error("Notify_Guide_In_Game came without a tutorial step");
            return false;
        }
        if ((*data)->isExecuteImmediately) {
            self->Show(*data);
        } else {
            // Show tests visitorTalks_ after the frame has passed, so a visitor who steps forward
            // in between still makes this step wait.
            self->StartRoutine(self->ShowNextFrame(*data));
        }
        return true;
    });
    auto playing = [](bool on) {
        return [on](const gamecore::EventPayload&) {
            if (GameLogic* game = GameLogic::current()) game->isGuidePlaying = on;
            return false;
        };
    };
    AddHandler(gamecore::GameEvent::On_Guide_Enabled, playing(true));
    AddHandler(gamecore::GameEvent::On_Guide_Disabled, playing(false));
    AddHandler(gamecore::GameEvent::NPC_Go_Front, [self](const gamecore::EventPayload&) {
        if (self) self->PutAside();
        return false;
    });
    AddHandler(gamecore::GameEvent::Is_Can_Cooking_Change, [self](const gamecore::EventPayload& payload) {
        const bool* canCook = std::any_cast<bool>(&payload);
        if (self && canCook && *canCook) self->Resume();
        return false;
    });
}

void GuideInGame::PutAside() {
    // Set before the checks below, so that a step asked for later waits even when none is on show
    // now.
    visitorTalks_ = true;
    Guide* shown = guide.get();
    if (!shown || !shown->object().activeSelf() || !shown->guideData()) return;
    waiting_ = shown->guideData();
    shown->object().SetActive(false);
}

void GuideInGame::Resume() {
    if (!visitorTalks_) return;
    // Cleared before Show, which would otherwise put the step straight back into waiting_.
    visitorTalks_ = false;
    if (auto step = std::exchange(waiting_, nullptr)) Show(std::move(step));
}

engine::Routine GuideInGame::ShowNextFrame(std::shared_ptr<gamecore::GuideData> data) {
    co_await engine::NextFrame();
    Show(std::move(data));
}

void GuideInGame::Show(std::shared_ptr<gamecore::GuideData> data) {
    if (visitorTalks_) {
        waiting_ = std::move(data);  // a later step stands for the moment better than an earlier one
        return;
    }
    Guide* shown = guide.get();
    if (!shown) {
        engine::log::Error("the level's tutorial host has no overlay");
        return;
    }
    gamecore::GameLevel* level = GameLogic::CurrentLevel();
    // The host's own progress wins, then the running level's; with neither it is null.
    shown->progress = progress ? progress : level ? level->progress() : nullptr;
    shown->object().SetActive(true);
    shown->StartRoutine(shown->Go(std::move(data)));
}

DEFINE_COMPONENT(GuideInGame);

}  // namespace gameplay
