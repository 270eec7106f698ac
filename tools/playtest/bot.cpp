#include "bot.h"

#include "screens.h"
#include "tappable.h"
#include "way_to_map.h"

#include "gameplay/conditions/no_condition_hint.h"
#include "gameplay/guide/event_permeate.h"
#include "gameplay/guide/guide.h"
#include "gameplay/guide/guide_in_normal_ui.h"
#include "gameplay/results/balance_base.h"
#include "gameplay/results/endless_balance.h"
#include "gameplay/revive/revive_panel.h"
#include "gameplay/running/game_logic.h"
#include "meta/levels/endless_level_detail_panel.h"
#include "meta/levels/level_detail_panel.h"
#include "meta/map/main_panel.h"
#include "meta/upgrades/upgrade_confirm_panel.h"
#include "meta/upgrades/upgrade_panel.h"
#include "playerdata/data/user_data_mgr.h"
#include "shell/screens/gd_privacy_panel.h"
#include "shell/screens/login_panel.h"
#include "shell/screens/setting_login_panel.h"
#include "story/cg/npc_cg_dui_hua.h"
#include "story/cg/scripted_scenes.h"
#include "story/dialogue/npc_dui_hua.h"

#include "framework/plugins/command_binders.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace playtest {
namespace {

constexpr double kStepGuard = gameplay::EventPermeate::kTouchGuard + 0.05;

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

// The start panel's lesson masks the panel while it comes up and then lets
// through only taps on its target: the player follows it before anything else.
// The upgrade lesson goes on in the panels it opens (the kitchen's upgrades,
// the step's confirmation) and ends once the step is paid; the player then
// closes the upgrades, back to the start panel.
void FollowPanelLesson(Session& session, Finger& finger, const engine::Ref<gameplay::GuideInNormalUI>& host,
                       int level) {
    engine::World& world = session.world();
    TutorialSteps lesson;
    std::optional<int> lessonId;  // once its first step has shown
    engine::Ref<meta::upgrades::UpgradePanel> closing;
    // Its first step shows on the panel's own host, the later ones wherever it leads; other
    // lessons (the map's, below the panel) are not followed.
    auto step = [&]() -> gameplay::Guide* {
        if (!lessonId) {
            gameplay::Guide* guide = host ? host->guide.get() : nullptr;
            bool shown = guide && guide->object().activeInHierarchy() && guide->guideData() &&
                         guide->guideData()->target;
            return shown ? guide : nullptr;
        }
        return Shown<gameplay::Guide>(world, [&](const gameplay::Guide& guide) {
            return guide.guideData() && guide.guideData()->target && guide.guideData()->id == *lessonId;
        });
    };
    for (int frame = 0; frame < kLongestStart * Session::kFramesPerSecond; frame += kThinkFrames) {
        if (gameplay::Guide* guide = step()) {
            lessonId = guide->guideData()->id;
            if (lesson.Press(session, finger, *guide)) continue;
        } else if (!lessonId) {
            if (!host || !host->eventMask || !host->eventMask->activeSelf()) return;  // the panel has none
        } else if (playerdata::UserDataMgr::Instance().GetGuideIdIsDone(*lessonId)) {
            if (Shown<meta::upgrades::UpgradeConfirmPanel>(world)) {
                // It closes by itself once paid.
            } else if (auto* upgrades = Shown<meta::upgrades::UpgradePanel>(world)) {
                if (!closing && upgrades->closeBtn && finger.Press(upgrades->closeBtn->object()))
                    closing = engine::Ref<meta::upgrades::UpgradePanel>(upgrades);
            } else {
                return;
            }
        }
        session.Frames(kThinkFrames);
    }
    throw std::runtime_error(
        fmt::format("level {}: the start panel's lesson did not come to its end", level));
}

}  // namespace

gameplay::Guide* ShownGuide(engine::World& world) {
    return Shown<gameplay::Guide>(world,
                                  [](const gameplay::Guide& guide) { return guide.guideData() != nullptr; });
}

namespace {

// A point of `object`, in its own units, in screen pixels from the top left.
glm::vec2 OnScreen(const engine::Object& object, glm::vec2 local) {
    glm::vec3 world = object.transform().TransformPoint(glm::vec3(local, 0));
    if (auto* canvas = object.GetInParent<engine::Canvas>()) return canvas->WorldToScreen(glm::vec2(world));
    return glm::vec2(world);
}

// How far a box runs past each edge of the screen, in pixels; nothing when it stays inside.
Json PastEdges(glm::vec2 low, glm::vec2 high, glm::ivec2 screen) {
    Json past = Json::object();
    const std::pair<const char*, float> edges[] = {{"left", -low.x},
                                                   {"top", -low.y},
                                                   {"right", high.x - float(screen.x)},
                                                   {"bottom", high.y - float(screen.y)}};
    for (const auto& [edge, by] : edges)
        if (by >= 1) past[edge] = std::round(by);
    return past;
}

}  // namespace

void TutorialSteps::CheckOnScreen(Session& session, const gameplay::Guide& guide) {
    const engine::Object& dark = guide.bgImage ? guide.bgImage->object() : guide.object();
    glm::vec2 centre = OnScreen(dark, guide.center());
    float radius = glm::length(OnScreen(dark, guide.center() + glm::vec2(guide.radius(), 0)) - centre);
    Json past = PastEdges(centre - radius, centre + radius, session.screenSize());
    Json line = {{"lesson_step", guide.guideData()->id},
                 {"spotlight", {std::round(centre.x), std::round(centre.y), std::round(radius)}}};
    if (!past.empty()) line["spotlight_past"] = past;
    if (guide.handAnim && guide.handAnim->activeInHierarchy() && guide.handAnim->rect()) {
        glm::vec4 r = guide.handAnim->rect()->rect();
        glm::vec2 a = OnScreen(*guide.handAnim, {r.x, r.y}),
                  b = OnScreen(*guide.handAnim, {r.x + r.z, r.y + r.w});
        if (Json hand = PastEdges(glm::min(a, b), glm::max(a, b), session.screenSize()); !hand.empty())
            line["hand_past"] = hand;
    }
    if (line.contains("spotlight_past") || line.contains("hand_past")) {
        session.Print(line);
        session.Fail();
    }
}

bool TutorialSteps::Press(Session& session, Finger& finger, gameplay::Guide& guide) {
    engine::World& world = session.world();
    const auto& step = *guide.guideData();
    if (seen_.Changed(guide.guideData())) {
        shownAt_ = world.clock().realTime;
        CheckOnScreen(session, guide);
    }
    // The overlay lets nothing through for a moment after a step starts.
    if (world.clock().realTime - shownAt_ < kStepGuard) return false;
    bool twice = step.eventType == gamecore::GuideEventType::DoubleTap;
    // A target served or gone while its step shows leaves a step that any touch ends.
    if (!step.target) return finger.Press(guide.object());
    if (finger.Press(*step.target, twice, true)) return true;
    // A step that takes any touch ends on one anywhere on its overlay.
    return !step.isForceGuide && finger.Press(guide.object());
}

namespace {

// A new stage is made ready to be drawn while a canvas group still hides it (in a window, where
// frames are drawn): a finger finds nothing on it until it shows.
bool StillHidden(const engine::Object& object) {
    for (const engine::Object* at = &object; at; at = at->parent())
        if (const auto* group = at->Get<engine::CanvasGroup>(); group && group->alpha <= 0) return true;
    return false;
}

}  // namespace

meta::map::MainPanel* ReachMap(Session& session, Finger& finger) {
    engine::World& world = session.world();
    auto press = [&finger](const engine::Ref<engine::Button>& button) {
        return button && finger.Press(button->object());
    };
    for (int frame = 0; frame < kLongestStart * Session::kFramesPerSecond; frame += kThinkFrames) {
        // After a login the map shows once under the restore's cover, and once more when it is done.
        if (auto* map = Shown<meta::map::MainPanel>(world);
            map && !SystemPopUpOpen() && !StillHidden(map->object()))
            return map;
        if (auto* consent = Shown<shell::GdPrivacyPanel>(world)) {
            if (press(consent->comfirmBtn)) continue;
        } else if (engine::Ref<shell::SettingLoginPanel> platforms{Shown<shell::SettingLoginPanel>(world)}) {
            // A press that finds nothing has still waited its turn: the panel may be gone since.
            if (press(platforms->lumoBtn) || (platforms && press(platforms->kelvraBtn))) continue;
        } else if (engine::Ref<shell::LoginPanel> login{Shown<shell::LoginPanel>(world)}) {
            // Past the guest's last level the guest button is gone: the player logs in instead.
            if (press(login->startBtn) || (login && login->ready() && press(login->loginBtn))) continue;
        }
        session.Frames(kThinkFrames);
    }
    return nullptr;
}

engine::Object* TalkTapArea(engine::World& world) {
    if (auto* scene = Shown<story::CatHuiYiDuiHua>(world); scene && scene->tapItem)
        return scene->tapItem.get();
    if (auto* picture = Shown<story::NpcCgDuiHua>(world); picture && picture->tapArea)
        return picture->tapArea.get();
    if (auto* talk = Shown<story::NpcDuiHua>(world); talk && talk->isStarted) return &talk->object();
    return nullptr;
}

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
    engine::Ref<engine::Object> held(&target);
    WaitForRoom(kSingleGapFrames);
    // Waiting moved the game on: the target may have gone.
    if (!held) return false;
    auto point = PointReaching(session_.world(), *held, anywhere);
    if (!point) return false;
    PressAt(*point);
    if (twice) {
        WaitForRoom(kDoubleTapGapFrames);
        PressAt(*point);
    }
    return true;
}

bool Finger::Stroke(engine::Object& target, const std::vector<glm::vec2>& points) {
    engine::Ref<engine::Object> held(&target);
    WaitForRoom(kSingleGapFrames);
    auto* canvas = held ? held->GetInParent<engine::Canvas>() : nullptr;
    if (!held || !held->activeInHierarchy() || !canvas || points.empty()) return false;
    std::vector<glm::vec2> path;
    path.reserve(points.size());
    for (glm::vec2 point : points)
        path.push_back(canvas->WorldToScreen(glm::vec2(held->transform().TransformPoint({point, 0}))));
    recent_.push_back(uint64_t(session_.world().clock().frame));
    ++presses_;
    session_.Drag(path);
    return true;
}

void StartFromPanel(Session& session, Finger& finger, int level, std::optional<gamecore::PropType> prop) {
    auto* map = ReachMap(session, finger);
    if (!map) throw std::runtime_error(fmt::format("level {}: the map did not come up", level));
    map->ShowLevelDetailPanle(level);
    if (!RunUntilShown<meta::levels::LevelDetailPanel>(session) &&
        !Shown<meta::levels::EndlessLevelDetailPanel>(session.world()))
        throw std::runtime_error(fmt::format("level {}: its start panel did not open", level));
    PressStart(session, finger, level, prop);
}

void PressStart(Session& session, Finger& finger, int level, std::optional<gamecore::PropType> prop) {
    engine::World& world = session.world();
    auto fail = [level](std::string_view why) {
        throw std::runtime_error(fmt::format("level {}: {}", level, why));
    };
    auto* panel = Shown<meta::levels::LevelDetailPanel>(world);
    auto* endless = panel ? nullptr : Shown<meta::levels::EndlessLevelDetailPanel>(world);
    if (!panel && !endless) fail("no start panel is open");
    if (panel) {
        // The panel puts its lesson up as it starts.
        engine::Ref<meta::levels::LevelDetailPanel> shown(panel);
        RunUntil(session, [&shown] { return !shown || shown->started(); }, 1);
        if (shown) FollowPanelLesson(session, finger, shown->guideUI, level);
    }

    if (prop) {
        using gamecore::PropType;
        playerdata::UserDataMgr::Instance().SetGamePropCount(playerdata::UserDataMgr::PropKey(*prop), 1);
        engine::Ref<meta::levels::PropChooseUI> slot;
        switch (*prop) {
            case PropType::No_Kao_Hu: slot = panel ? panel->noKaoHuProp : endless->noKaoHuProp; break;
            case PropType::Li_Ke_Shu: slot = panel ? panel->liKeShuProp : endless->liKeShuProp; break;
            case PropType::Auto_Send: slot = panel ? panel->autoSendProp : endless->autoSendProp; break;
            case PropType::Double_Coin: slot = panel ? panel->doubleCoinProp : nullptr; break;
            default: break;
        }
        if (!slot) fail(fmt::format("its start panel offers no prop {}", engine::EnumName(*prop)));
        if (!slot->isOpen) fail(fmt::format("its start panel locks the prop {}", engine::EnumName(*prop)));
        slot->UpdatePropCount();
        // A booster lesson may have chosen it already.
        if (!slot->isChosen &&
            (!slot->eventBtn || !finger.Press(slot->eventBtn->object()) || !slot->isChosen))
            fail(fmt::format("the start panel took no {}", engine::EnumName(*prop)));
    }
    engine::Ref<engine::Button> start = panel ? panel->startBtn : endless->startBtn;
    if (panel && !(start && start->object().activeInHierarchy())) start = panel->restartBtn;
    // Held as a handle: the new level may be made where the old one lay.
    engine::Ref<gameplay::GameLogic> before(gameplay::GameLogic::current());
    if (!start || !finger.Press(start->object())) fail("start cannot be pressed");
    auto started = [before, level] {
        auto* game = gameplay::GameLogic::current();
        return game && game != before.get() && game->levelIndex().value == level;
    };
    // A booster taken into an endless level is warned of once; the player agrees.
    auto agree = [&world] {
        return Shown<framework::plugins::ZuvClickEvtBinder>(
            world, [](const framework::plugins::ZuvClickEvtBinder& b) { return b.Cammand() == "confirm"; });
    };
    for (int frame = 0; frame < kLongestStart * Session::kFramesPerSecond && !started();
         frame += kThinkFrames) {
        if (auto* yes = endless ? agree() : nullptr; yes && finger.Press(yes->object())) continue;
        session.Frames(kThinkFrames);
    }
    if (!started()) fail("start did not open the kitchen");
}

PlayResult PlayLevel(Session& session, Finger& finger, Recipe& recipe, double maxRealSeconds,
                     AtResult atResult, const std::function<bool()>& enough) {
    PlayResult result;
    gameplay::GameLogic* game = gameplay::GameLogic::current();
    if (!game) return result;
    engine::Ref<gameplay::GameLogic> running(game);
    result.level = game->levelIndex().value;
    result.endless = game->IsEndless();
    engine::World& world = session.world();
    int pressesBefore = finger.presses();
    double start = world.clock().time;
    TutorialSteps tutorial;

    // Real time bounds the play: a paused level's game time stands still.
    double realStart = world.clock().realTime;
    auto inTime = [&] { return world.clock().realTime - realStart < maxRealSeconds; };
    while (running && inTime() && !(enough && enough())) {
        if (running->isGameEnded &&
            (Shown<gameplay::BalanceBase>(world) || Shown<gameplay::EndlessBalance>(world))) {
            result.ended = true;
            break;
        }
        if (auto* offer = Shown<gameplay::RevivePanel>(world)) {
            if (offer->closeBtn && finger.Press(offer->closeBtn->object())) continue;
        } else if (auto* broken = Shown<gameplay::NoConditionHint>(world)) {
            // A broken rule holds the level until its hint is tapped, which leads to the revive offer.
            if (broken->hintTapItem && finger.Press(broken->hintTapItem->object())) continue;
        } else if (auto* show = Shown<gameplay::EndlessRewardAnimPanel>(world)) {
            if (show->closeBtn && finger.Press(show->closeBtn->object())) continue;
        } else if (gameplay::Guide* guide = ShownGuide(world)) {
            if (tutorial.Press(session, finger, *guide)) continue;
        } else if (engine::Object* talk = TalkTapArea(world)) {
            if (finger.Press(*talk)) continue;
        } else if (!running->isGameEnded) {
            if (auto move = recipe.Next(running->object()); move && move->target) {
                if (move->stroke.empty() ? finger.Press(*move->target, move->twice)
                                         : finger.Stroke(*move->target, move->stroke))
                    continue;
            }
        }
        session.Frames(kThinkFrames);
    }
    if (running) {
        result.passed = result.ended && (result.endless ? running->levelState == gamecore::LevelState::Star3
                                                        : running->isGamePassed);
        // A lost level keeps none of the stars it had on the way (a broken rule loses it at any
        // count); an endless one keeps them all.
        result.stars = result.passed || result.endless ? std::max(0, int(running->levelState)) : 0;
    }
    result.presses = finger.presses() - pressesBefore;
    result.gameSeconds = world.clock().time - start;
    if (result.ended && atResult == AtResult::Leave) LeaveResult(session, finger, running, inTime);
    return result;
}

bool PlayIntoRush(Session& session, Finger& finger, Recipe& recipe, double seconds, double rushSeconds,
                  double maxRealSeconds) {
    const engine::Clock& clock = session.world().clock();
    const double start = clock.time;
    std::optional<double> rushSince;
    auto farEnough = [&] {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isRushTimeStarted) return false;
        if (!rushSince) rushSince = clock.time;
        return clock.time - start >= seconds && clock.time - *rushSince >= rushSeconds;
    };
    PlayLevel(session, finger, recipe, maxRealSeconds, AtResult::Stay, farEnough);
    const auto* game = gameplay::GameLogic::current();
    return game && !game->isGameEnded && farEnough();
}

}  // namespace playtest
