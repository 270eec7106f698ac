/*
 * Drives the stall's help button and bird song from bus events and clicks. OnStart subscribes to
 * the talk and rush events, and InitUI finds the button and connects its click. Handlers and the
 * click hold a Ref to the panel and test it before use, since they may be called after the panel
 * is gone.
 */
#include "stores/TangHua/panel/game_tang_hua.h"

#include "stores/TangHua/stations/tang_hua.h"

#include "framework/ui/pop_layout.h"
#include "gamecore/bus/game_event.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"
#include "engine/ui/button.h"

namespace tanghua {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;

void GameTangHua::OnStart() {
    GamePanelBase::OnStart();
    engine::Ref<GameTangHua> self(this);
    // Builds one handler for each wanted state, so the start and the end of a talk share the same
    // code.
    auto showHelp = [self](bool shown) {
        return [self, shown](const gamecore::EventPayload&) {
            if (self) SetShown(self->helpBtn, shown);
            return false;
        };
    };
    AddHandler(GameEvent::NPC_Dui_Hua_Start, showHelp(false));
    AddHandler(GameEvent::NPC_Dui_Hua_Finished, showHelp(true));
    AddHandler(GameEvent::Rush_Time_Started, [self](const gamecore::EventPayload&) {
        if (self) self->StartRoutine(self->PlayBirdAudio());
        return false;
    });
}

void GameTangHua::InitUI() {
    // The button stands on the slab, where the tutorial points at it too.
    if (!helpBtn)
        if (auto* slab = object().GetInChildren<MakeTangHua>()) helpBtn = slab->helpBtn;
    engine::Ref<GameTangHua> self(this);
    if (auto* button = helpBtn ? helpBtn->Get<engine::Button>() : nullptr)
        helpClick_ = button->onClick.Connect([self] {
            if (self) self->OnHelpBtn();
        });
}

void GameTangHua::OnHelpBtn() {
    auto* game = GameLogic::current();
    if (!game) return;
    // The level is paused before the help list is built and shown; without a current game nothing
    // opens.
    game->OnPause();
    auto pop = std::make_shared<framework::ui::PopLayout>(std::string(kHelpBundle), std::string(kHelpName),
                                                          "", true, false);
    pop->isBlurBackGround = false;
    if (GameLogic::hooks().popManager)
        pop->show(GameLogic::hooks().popManager());
    else
        pop->show();
}

// The waits run in game time, so a pause holds the birds too.
engine::Routine GameTangHua::PlayBirdAudio() {
    // The first song plays at once and the next ones every 26 s. The game is looked up again after
    // each wait, so a level that ended meanwhile gets no further song and the routine finishes.
    while (true) {
        auto* game = GameLogic::current();
        if (!game || game->isGameEnded) co_return;
        kit::PlayOnce("audio|bird_audio");
        co_await engine::Wait(kBirdSeconds);
    }
}

DEFINE_COMPONENT(GameTangHua);

}  // namespace tanghua
