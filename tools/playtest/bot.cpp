#include "bot.h"

#include "tappable.h"

#include "gameplay/guide/event_permeate.h"
#include "gameplay/guide/guide.h"
#include "gameplay/results/balance_base.h"
#include "gameplay/results/endless_balance.h"
#include "gameplay/revive/revive_panel.h"
#include "gameplay/running/game_logic.h"
#include "story/cg/npc_cg_dui_hua.h"
#include "story/cg/scripted_scenes.h"
#include "story/dialogue/npc_dui_hua.h"

#include "engine/scene/scene.h"

#include <algorithm>

namespace playtest {
namespace {

constexpr int kThinkFrames = 3;  // the bot looks at the game 20 times a second
constexpr double kStepGuard = gameplay::EventPermeate::kTouchGuard + 0.05;

// The first enabled component of type T that `keep`s, wherever it was opened:
// the level's panel, the pop-up stack or the story's layers.
template <class T, class Keep>
T* Shown(engine::World& world, Keep keep) {
    for (const auto& scene : world.scenes())
        for (const auto& root : scene->roots())
            for (auto* found : root->GetAllInChildren<T>())
                if (found->isActiveAndEnabled() && keep(*found)) return found;
    return nullptr;
}

template <class T>
T* Shown(engine::World& world) {
    return Shown<T>(world, [](const T&) { return true; });
}

// The tutorial step on show, if any: the overlay passes presses on to its target.
gameplay::Guide* ShownGuide(engine::World& world) {
    return Shown<gameplay::Guide>(
        world, [](const gameplay::Guide& guide) { return guide.guideData() && guide.guideData()->target; });
}

// Where a visitor's talk takes its tap, while one is on show: the picture
// scene's tap area over the speech boxes, else the box itself.
engine::Object* TalkTapArea(engine::World& world) {
    if (auto* scene = Shown<story::CatHuiYiDuiHua>(world); scene && scene->tapItem)
        return scene->tapItem.get();
    if (auto* picture = Shown<story::NpcCgDuiHua>(world); picture && picture->tapArea)
        return picture->tapArea.get();
    if (auto* talk = Shown<story::NpcDuiHua>(world); talk && talk->isStarted) return &talk->object();
    return nullptr;
}

// Presses the button if it can be reached; otherwise lets the game run a moment.
bool PressButton(Session& session, Finger& finger, const engine::Ref<engine::Button>& button) {
    if (button && finger.Press(button->object())) return true;
    session.Frames(kThinkFrames);
    return false;
}

// Closes the result screens as a player does, back to the map, where the level's panel goes.
template <class InTime>
void LeaveResult(Session& session, Finger& finger, const engine::Ref<gameplay::GameLogic>& running,
                 InTime inTime) {
    engine::World& world = session.world();
    while (running && inTime()) {
        if (auto* show = Shown<gameplay::EndlessRewardAnimPanel>(world))
            PressButton(session, finger, show->closeBtn);
        else if (auto* win = Shown<gameplay::BalanceBase>(world))
            PressButton(session, finger, win->CloseBtn);
        else if (auto* endless = Shown<gameplay::EndlessBalance>(world))
            PressButton(session, finger, endless->closeBtn);
        else
            session.Frames(kThinkFrames);
    }
}

}  // namespace

void Finger::WaitForRoom(int gapFrames) {
    auto now = [this] { return uint64_t(session_.world().clock().frame); };
    if (!recent_.empty() && now() < recent_.back() + uint64_t(gapFrames))
        session_.Frames(int(recent_.back() + uint64_t(gapFrames) - now()));
    std::erase_if(recent_, [&](uint64_t f) { return f + Session::kFramesPerSecond <= now(); });
    if (recent_.size() >= size_t(kPressesPerSecond)) {
        session_.Frames(int(recent_.front() + Session::kFramesPerSecond - now()));
        recent_.erase(recent_.begin());
    }
}

void Finger::PressAt(glm::vec2 point) {
    recent_.push_back(uint64_t(session_.world().clock().frame));
    ++presses_;
    session_.Tap(point);
}

bool Finger::Press(engine::Object& target, bool twice, bool anywhere) {
    WaitForRoom(kSingleGapFrames);
    // Waiting moved the game on: the target may have gone.
    auto point = PointReaching(session_.world(), target, anywhere);
    if (!point) return false;
    PressAt(*point);
    if (twice) {
        WaitForRoom(kDoubleTapGapFrames);
        PressAt(*point);
    }
    return true;
}

PlayResult PlayLevel(Session& session, Recipe& recipe, double maxRealSeconds, AtResult atResult) {
    PlayResult result;
    gameplay::GameLogic* game = gameplay::GameLogic::current();
    if (!game) return result;
    engine::Ref<gameplay::GameLogic> running(game);
    result.level = game->levelIndex().value;
    result.endless = game->IsEndless();
    engine::World& world = session.world();
    Finger finger(session);
    double start = world.clock().time;
    const gameplay::GuideData* seenStep = nullptr;
    double stepShownAt = 0;

    // Real time bounds the play: a paused level's game time stands still.
    double realStart = world.clock().realTime;
    auto inTime = [&] { return world.clock().realTime - realStart < maxRealSeconds; };
    while (running && inTime()) {
        if (running->isGameEnded &&
            (Shown<gameplay::BalanceBase>(world) || Shown<gameplay::EndlessBalance>(world))) {
            result.ended = true;
            break;
        }
        if (auto* offer = Shown<gameplay::RevivePanel>(world)) {
            if (offer->closeBtn && finger.Press(offer->closeBtn->object())) continue;
        } else if (auto* show = Shown<gameplay::EndlessRewardAnimPanel>(world)) {
            if (show->closeBtn && finger.Press(show->closeBtn->object())) continue;
        } else if (gameplay::Guide* guide = ShownGuide(world)) {
            const auto& step = *guide->guideData();
            if (&step != seenStep) {
                seenStep = &step;
                stepShownAt = world.clock().realTime;
            }
            // The overlay lets nothing through for a moment after a step starts.
            if (world.clock().realTime - stepShownAt >= kStepGuard) {
                bool twice = step.eventType == gameplay::GuideEventType::DoubleTap;
                if (finger.Press(*step.target, twice, true)) continue;
                // A step that takes any touch ends on one anywhere on its overlay.
                if (!step.isForceGuide && finger.Press(guide->object())) continue;
            }
        } else if (engine::Object* talk = TalkTapArea(world)) {
            if (finger.Press(*talk)) continue;
        } else if (!running->isGameEnded) {
            if (auto move = recipe.Next(running->object()); move && move->target) {
                if (finger.Press(*move->target, move->twice)) continue;
            }
        }
        session.Frames(kThinkFrames);
    }
    if (running) {
        result.stars = std::max(0, int(running->levelState));
        result.passed = result.ended && (result.endless ? running->levelState == gameplay::LevelState::Star3
                                                        : running->isGamePassed);
    }
    result.presses = finger.presses();
    result.gameSeconds = world.clock().time - start;
    if (result.ended && atResult == AtResult::Leave) LeaveResult(session, finger, running, inTime);
    return result;
}

}  // namespace playtest
