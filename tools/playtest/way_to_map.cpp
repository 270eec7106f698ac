#include "way_to_map.h"

#include "screens.h"
#include "tappable.h"

#include "gameplay/conditions/no_condition_hint.h"
#include "gameplay/guide/guide.h"
#include "gameplay/results/balance_base.h"
#include "gameplay/results/endless_balance.h"
#include "gameplay/revive/revive_panel.h"
#include "meta/map/main_panel.h"
#include "shell/app/game_system.h"
#include "shell/screens/gd_privacy_panel.h"
#include "shell/screens/login_panel.h"
#include "shell/screens/setting_login_panel.h"
#include "shell/stages/pause_panel.h"

#include "framework/ui/base_stage.h"
#include "framework/ui/pop_manager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

namespace playtest {
namespace {

constexpr int kLookFrames = 3;

// Words in a button's name that say it leaves what is on screen, the surest
// first: a cancel before an OK, so that a question such as "quit the game?"
// is answered no.
constexpr std::array<std::string_view, 15> kLeaveWords{"close",   "cancel", "back",     "exit",   "later",
                                                       "skip",    "next",   "continue", "resume", "ok",
                                                       "confirm", "sure",   "return",   "home",   "pause"};

// The rank of the first leave word among the name's words, or none.
std::optional<size_t> LeaveRank(std::string_view name) {
    std::vector<std::string> words(1);
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        bool upper = std::isupper(static_cast<unsigned char>(c));
        if (!std::isalnum(static_cast<unsigned char>(c)) || (upper && !words.back().empty()))
            words.emplace_back();
        if (std::isalnum(static_cast<unsigned char>(c)))
            words.back() += char(std::tolower(static_cast<unsigned char>(c)));
    }
    std::optional<size_t> best;
    for (const auto& word : words) {
        auto at = std::find(kLeaveWords.begin(), kLeaveWords.end(), word);
        if (at != kLeaveWords.end())
            best = std::min(best.value_or(kLeaveWords.size()), size_t(at - kLeaveWords.begin()));
    }
    return best;
}

bool Reachable(Session& session, const engine::Ref<engine::Button>& button) {
    return button && button->isActiveAndEnabled() && button->interactable &&
           PointReaching(session.world(), button->object());
}

// The tutorial step that the topmost system pop-up holds, if any: such a
// pop-up (an upgrade's confirmation, say) may lead through a step of its own
// whose overlay covers its close button.
gameplay::Guide* SystemPopUpStep() {
    auto* system = shell::LumoGameSystem::Instance();
    auto* top = system ? system->PopManager().GetTopPopLayout() : nullptr;
    if (!top || !top->layout_GameObject) return nullptr;
    for (auto* guide : top->layout_GameObject->GetAllInChildren<gameplay::Guide>())
        if (guide->isActiveAndEnabled() && guide->guideData() && guide->guideData()->target) return guide;
    return nullptr;
}

}  // namespace

bool MapShows(Session& session) {
    engine::World& world = session.world();
    auto* map = Shown<meta::map::MainPanel>(world);
    if (!map || !map->entryDone()) return false;
    if (Reachable(session, map->settingBtn)) return true;
    // A tutorial step of the map's own may cover it; the map is up all the same.
    auto* stage = Shown<framework::ui::BaseStage>(world);
    bool popUp = (stage && stage->PopMgr->getPopCount() > 0) || SystemPopUpOpen();
    return !popUp && ShownGuide(world);
}

bool SystemPopUpOpen() {
    auto* system = shell::LumoGameSystem::Instance();
    return system && system->PopManager().getPopCount() > 0;
}

std::string ReachableNames(Session& session) {
    std::string names;
    for (const auto& t : FindTappables(session.world()))
        names += (names.empty() ? "" : ", ") + t.object->Path();
    return names.empty() ? "nothing" : names;
}

WayToMap FindWayToMap(Session& session, Finger& finger, double maxSeconds) {
    engine::World& world = session.world();
    WayToMap way;
    int pressesBefore = finger.presses();
    // How often each thing was pressed on the way, so that the bot tries another
    // when one leads nowhere. Counted by path: a question that comes back after
    // its cancel (skipping the opening story, say) is a new object each time,
    // and is then answered with its other button.
    std::map<std::string, int> pressed;
    auto press = [&](engine::Object& target) {
        std::string path = target.Path();  // the press may close what holds the target
        if (!finger.Press(target)) return false;
        ++pressed[path];
        return true;
    };
    auto pressButton = [&](const engine::Ref<engine::Button>& button) {
        return Reachable(session, button) && press(button->object());
    };
    // A tutorial step lets nothing else through: the player does what it asks.
    auto followStep = [&](gameplay::Guide& guide) {
        const auto& step = *guide.guideData();
        bool twice = step.eventType == gamecore::GuideEventType::DoubleTap, forced = step.isForceGuide;
        // A step that points at nothing, a tip, is passed by a press on its overlay.
        if (!step.target) return finger.Press(guide.object());
        engine::Ref<gameplay::Guide> held(&guide);
        return finger.Press(*step.target, twice, true) || (held && !forced && finger.Press(held->object()));
    };
    double start = world.clock().realTime;
    while (world.clock().realTime - start < maxSeconds) {
        if (MapShows(session)) {
            way.reached = true;
            break;
        }
        bool acted = false;
        if (auto* consent = Shown<shell::GdPrivacyPanel>(world)) {
            acted = pressButton(consent->comfirmBtn);
        } else if (engine::Ref<shell::SettingLoginPanel> platforms{Shown<shell::SettingLoginPanel>(world)}) {
            // A press that finds nothing has still waited its turn: the panel may be gone since.
            acted = pressButton(platforms->lumoBtn) || (platforms && pressButton(platforms->kelvraBtn));
        } else if (engine::Ref<shell::LoginPanel> login{Shown<shell::LoginPanel>(world)};
                   login && login->ready()) {
            // A guest plays on until the guest's last level; from there on the game offers only a login.
            acted = pressButton(login->startBtn) || (login && pressButton(login->loginBtn));
        } else if (auto* offer = Shown<gameplay::RevivePanel>(world)) {
            acted = pressButton(offer->closeBtn);
        } else if (auto* broken = Shown<gameplay::NoConditionHint>(world)) {
            // A broken rule's hint holds the level until it is tapped; the revive offer follows.
            acted = broken->hintTapItem && press(broken->hintTapItem->object());
        } else if (auto* show = Shown<gameplay::EndlessRewardAnimPanel>(world)) {
            acted = pressButton(show->closeBtn);
        } else if (auto* result = Shown<gameplay::BalanceBase>(world)) {
            acted = pressButton(result->CloseBtn);
        } else if (auto* endless = Shown<gameplay::EndlessBalance>(world)) {
            acted = pressButton(endless->closeBtn);
        } else if (auto* pause = Shown<shell::PausePanel>(world)) {
            acted = pressButton(pause->exitBtn);
        } else if (SystemPopUpOpen()) {
            // A system pop-up (the quit question, say) stands above any talk or
            // tutorial step under it: it is left first, through the leave words
            // below, unless a step of its own asks for something.
            if (gameplay::Guide* guide = SystemPopUpStep()) acted = followStep(*guide);
        } else if (engine::Object* talk = TalkTapArea(world)) {
            acted = press(*talk);
        } else if (gameplay::Guide* guide = ShownGuide(world);
                   guide && (!guide->guideData()->target ||
                             OnTop(world, *guide->guideData()->target, guide->object()))) {
            // One on a screen under a pop-up waits until the pop-up has been left.
            acted = followStep(*guide);
        }
        if (!acted) {
            // Whatever reads as leaving, the surest word first and the least tried first.
            engine::Object* best = nullptr;
            std::pair<int, size_t> bestKey{};  // presses so far, then the word's rank
            for (const auto& t : FindTappables(world)) {
                auto rank = LeaveRank(t.object->name());
                if (!rank) continue;
                std::pair<int, size_t> key{pressed[t.object->Path()], *rank};
                if (!best || key < bestKey) {
                    best = t.object;
                    bestKey = key;
                }
            }
            acted = best && press(*best);
        }
        if (!acted) session.Frames(kLookFrames);
    }
    way.presses = finger.presses() - pressesBefore;
    if (!way.reached) way.stuckOn = ReachableNames(session);
    return way;
}

}  // namespace playtest
