/*
 * Builds the condition row and lends it to the rest of the level. OnCreate claims the single live
 * slot and installs the hooks; the customer manager's hook then leads through LoadConditions to
 * OnBundleLoaded, which picks templates from the level's definition. The result hooks later read
 * the finished widgets by searching the manager's children. OnDestroy takes the hooks back.
 */
#include "gameplay/conditions/level_condition_mgr.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/game_level.h"
#include "gameplay/conditions/count_condition.h"
#include "gameplay/conditions/endless_conditions.h"
#include "gameplay/conditions/endless_count_condition.h"
#include "gameplay/conditions/level_flow.h"
#include "gameplay/conditions/limit_conditions.h"
#include "gameplay/conditions/rule_conditions.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/template_loading.h"
#include "gameplay/results/result_hooks.h"

#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace gameplay {

namespace {

// The slot for the live manager. As a function static it is constructed on first use, whatever the
// order of static initialisation.
engine::Ref<LevelConditionMgr>& Live() {
    static engine::Ref<LevelConditionMgr> live;
    return live;
}

std::string_view GoalTemplate(gamecore::LevelConditionType type) {
    switch (type) {
        case gamecore::LevelConditionType::Money: return "money_condition";
        case gamecore::LevelConditionType::Zan_Count: return "zan_condition";
        case gamecore::LevelConditionType::Food_Count: return "food_count_condition";
        case gamecore::LevelConditionType::Endless_Zan_Count: return "endless_zan_condition";
        case gamecore::LevelConditionType::Endless_Food_Count: return "endless_food_count_condition";
        // Empty means that the type has no goal widget; OnBundleLoaded tests for this before it
        // loads an ordinary goal.
        default: return {};
    }
}

bool IsEndlessGoal(gamecore::LevelConditionType type) {
    return type == gamecore::LevelConditionType::Endless_Zan_Count ||
           type == gamecore::LevelConditionType::Endless_Food_Count;
}

// The component of a widget just built, or null when it was not built.
template <class T>
T* Widget(engine::Object* built) {
    return built ? built->Get<T>() : nullptr;
}

// The lose screen's lines: the goal against its third star, then each rule, kept or broken.
std::vector<ConditionLine> ConditionLines() {
    std::vector<ConditionLine> lines;
    LevelConditionMgr* mgr = LevelConditionMgr::current();
    if (!mgr) return lines;
    // The numbers run against the third star but the mark goes by the first: with thresholds 10,
    // 20 and 30, a count of 12 reads 12 of 30 and is marked as reached.
    for (CountConditionBase* goal : mgr->object().GetAllInChildren<CountConditionBase>(true))
        lines.push_back({goal->type, true, goal->curValue, goal->star3Count, goal->CheckIsReachStar1Count()});
    // Rules have nothing to count, so both numbers are 0 and only the mark matters.
    for (NoConditionBase* rule : mgr->object().GetAllInChildren<NoConditionBase>(true))
        lines.push_back({rule->type, false, 0, 0, !rule->isFiredForbidden});
    return lines;
}

int EndlessScore() {
    LevelConditionMgr* mgr = LevelConditionMgr::current();
    auto* goal = mgr ? mgr->object().GetInChildren<EndlessCountConditionBase>(true) : nullptr;
    // Zero also stands for no manager or no endless goal.
    return goal ? goal->curValue : 0;
}

}  // namespace

LevelConditionMgr* LevelConditionMgr::current() { return Live().get(); }

void LevelConditionMgr::OnCreate() {
    // A duplicate leaves before it touches the slot or the hooks, so the first manager keeps
    // working undisturbed.
    if (LevelConditionMgr* other = current(); other && other != this) {
        world().Destroy(object());
        return;
    }
    Live() = engine::Ref<LevelConditionMgr>(this);
    // The customer manager asks for the row once the story visitor, if any, has gone.
    CustomerMgr::opening().loadConditions = [] {
        // Looks the manager up when called instead of holding on to this one.
        if (LevelConditionMgr* mgr = current()) mgr->LoadConditions();
    };
    InstalledResultHooks().conditionLines = ConditionLines;
    InstalledResultHooks().endlessScore = EndlessScore;
}

void LevelConditionMgr::OnDestroy() {
    // Only the holder of the slot clears the hooks. Without this test, a rejected duplicate would
    // strip them from the live manager as it goes away.
    if (current() == this) {
        Live() = nullptr;
        CustomerMgr::opening().loadConditions = nullptr;
        InstalledResultHooks().conditionLines = nullptr;
        InstalledResultHooks().endlessScore = nullptr;
    }
    GameEventBehaviour::OnDestroy();
}

void LevelConditionMgr::OnStart() {
    // A rejected duplicate that still gets started registers nothing, so the row's events are not
    // handled twice.
    if (current() != this) return;
    engine::Ref<LevelConditionMgr> self(this);
    AddHandler(gamecore::GameEvent::Notify_Lv_Condition_UI_Entry,
               [self](const gamecore::EventPayload& payload) { return self && self->OnUiEntry(payload); });
    AddHandler(gamecore::GameEvent::Notify_Lv_Condition_UI_Exit,
               [self](const gamecore::EventPayload& payload) { return self && self->OnUiExit(payload); });
}

bool LevelConditionMgr::OnUiEntry(const gamecore::EventPayload&) {
    if (entryAnim) entryAnim->Restart();
    return false;
}

bool LevelConditionMgr::OnUiExit(const gamecore::EventPayload&) {
    // The same tween run backwards takes the row out, so entry and exit share one path.
    if (entryAnim) entryAnim->PlayReverse();
    return false;
}

void LevelConditionMgr::LoadConditions() {
    // The manager may be gone by the time the delayed call runs, hence the Ref.
    engine::Ref<LevelConditionMgr> self(this);
    Invoke(0, [self] {
        if (self) self->OnBundleLoaded();
    });
}

void LevelConditionMgr::OnBundleLoaded() {
    if (gamecore::GameLevel* level = level_flow::Level()) {
        gamecore::LevelConditionType goal = level->countConditionType;
        // Builds ordinary goals only; an endless goal follows after the limits. A type without a
        // template is skipped, so no empty name is ever loaded.
        if (!IsEndlessGoal(goal) && !GoalTemplate(goal).empty())
            LoadOneCondition(GoalTemplate(goal), rootCount.get());
        if (level->noTimeOut) LoadOneCondition("no_time_out_condition", rootForbidden.get());
        if (level->noKaoHu) LoadOneCondition("no_kao_hu_condition", rootForbidden.get());
        if (level->noAbandon) LoadOneCondition("no_abandon_condition", rootForbidden.get());
        // Zero or less means that the level has no such limit, and then no widget is built. The
        // same holds for the customer limit and the endless clock below.
        if (level->timeLimit > 0) {
            auto* clock =
                Widget<TimeLimitCondition>(LoadOneCondition("time_limit_condition", rootLimit.get()));
            if (clock) clock->timeLimit = float(level->timeLimit);
        }
        if (level->customerLimit > 0) {
            auto* limit =
                Widget<CustomerLimitCondition>(LoadOneCondition("customer_limit_condition", rootLimit.get()));
            if (limit) limit->customerLimit = level->customerLimit;
        }
        if (IsEndlessGoal(goal)) LoadOneCondition(GoalTemplate(goal), rootCount.get());
        if (level->endlessInitTime > 0) {
            auto* clock =
                Widget<EndlessTimeCondition>(LoadOneCondition("endless_time_condition", rootLimit.get()));
            // Must be written here, right after building: EndlessTimeCondition copies timeLimit
            // into timeLeft when it starts, and would otherwise begin at zero.
            if (clock) clock->timeLimit = level->endlessInitTime;
        }
        if (level->endlessCustomer) LoadOneCondition("endless_customer_condition", rootLimit.get());
    }
    if (entryAnim) entryAnim->SetEnabled(true);
    // Sent even when there was no level or a template was missing, so listeners hear of the row in
    // every case.
    ExecHandlers(gamecore::GameEvent::Level_Conditons_Loaded);
}

engine::Object* LevelConditionMgr::LoadOneCondition(std::string_view templateName, engine::Object* parent) {
    auto source = LoadTemplateNow(*this, bundlePath, templateName);
    if (!source) return nullptr;
    // An unset container falls back to the manager's own object. Widgets have to end up somewhere
    // below that object, because the result hooks and the limits' check for first stars find them
    // by searching its children.
    return &world().Instantiate(*source, parent ? parent : &object());
}

DEFINE_COMPONENT(LevelConditionMgr);

}  // namespace gameplay
