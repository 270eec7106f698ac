#include "bot.h"

#include "tappable.h"

#include "gameplay/guide/event_permeate.h"
#include "gameplay/guide/guide.h"
#include "gameplay/results/balance_base.h"
#include "gameplay/results/endless_balance.h"
#include "gameplay/revive/revive_panel.h"
#include "gameplay/running/game_logic.h"

#include <algorithm>

namespace playtest {
namespace {

constexpr int kThinkFrames = 3;  // the bot looks at the game 20 times a second
constexpr double kStepGuard = gameplay::EventPermeate::kTouchGuard + 0.05;

// The tutorial step on show, if any: the overlay passes presses on to its target.
gameplay::Guide* ShownGuide(engine::Object& root) {
    for (auto* guide : root.GetAllInChildren<gameplay::Guide>())
        if (guide->isActiveAndEnabled() && guide->guideData() && guide->guideData()->target) return guide;
    return nullptr;
}

template <class Screen>
Screen* Shown(engine::Object& root) {
    for (auto* screen : root.GetAllInChildren<Screen>())
        if (screen->isActiveAndEnabled()) return screen;
    return nullptr;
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

PlayResult PlayLevel(Session& session, Recipe& recipe, double maxGameSeconds) {
    PlayResult result;
    gameplay::GameLogic* game = gameplay::GameLogic::current();
    if (!game) return result;
    engine::Ref<gameplay::GameLogic> running(game);
    result.level = game->levelIndex().value;
    result.endless = game->IsEndless();
    engine::Object* stage = game->object().parent();  // the panel and the pop-ups over it
    engine::Object& root = stage ? *stage : game->object();
    Finger finger(session);
    double start = session.world().clock().time;
    const gameplay::GuideData* seenStep = nullptr;
    double stepShownAt = 0;

    // Real time bounds the play: a paused level's game time stands still.
    double realStart = session.world().clock().realTime;
    while (running && session.world().clock().realTime - realStart < maxGameSeconds) {
        if (running->isGameEnded &&
            (Shown<gameplay::BalanceBase>(root) || Shown<gameplay::EndlessBalance>(root))) {
            result.ended = true;
            break;
        }
        if (auto* offer = Shown<gameplay::RevivePanel>(root)) {
            if (offer->closeBtn && finger.Press(offer->closeBtn->object())) continue;
        } else if (gameplay::Guide* guide = ShownGuide(root)) {
            const auto& step = *guide->guideData();
            if (&step != seenStep) {
                seenStep = &step;
                stepShownAt = session.world().clock().realTime;
            }
            // The overlay lets nothing through for a moment after a step starts.
            if (session.world().clock().realTime - stepShownAt >= kStepGuard) {
                bool twice = step.eventType == gameplay::GuideEventType::DoubleTap;
                if (finger.Press(*step.target, twice, true)) continue;
                // A step that takes any touch ends on one anywhere on its overlay.
                if (!step.isForceGuide && finger.Press(guide->object())) continue;
            }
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
    result.gameSeconds = session.world().clock().time - start;
    return result;
}

}  // namespace playtest
