/*
 * Plays one level from its table row: it draws orders for an endless level, writes what a pass
 * unlocks into the player's progress, and shows tutorial steps as stations report their moments.
 * OnStationHook picks the first step that fits and ShowStep sends it out as a guide; when the
 * guide ends, its callback reaches StepEnded, which may raise another hook and so start the next
 * step. The sets of shown steps, armed ids and patience holds carry state between those calls. The
 * installed functions are shared by all levels, and each is tested for being set before it is
 * called.
 */
#include "gamecore/level/store_level.h"

#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"
#include "gamecore/level/level_progress.h"

#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace gamecore {
namespace {

// Built on first use and empty until the Install function fills it; the two slots below work
// alike.
std::function<void(engine::Object&)>& CountdownStop() {
    static std::function<void(engine::Object&)> stop;
    return stop;
}

std::function<std::string(std::string_view)>& Texts() {
    static std::function<std::string(std::string_view)> texts;
    return texts;
}

std::function<void(bool)>& PatiencePause() {
    static std::function<void(bool)> pause;
    return pause;
}

// Field values read back through the field list know no objects or assets.
class NoContext : public engine::LoadContext {
public:
    engine::Object* FindObject(std::string_view) override { return nullptr; }
    std::shared_ptr<const engine::Asset> FindAsset(std::string_view, std::string_view) override {
        return nullptr;
    }
};

// Walks up the base classes, so a step naming a base class also accepts a component derived from
// it.
bool IsOfClass(const engine::Component& component, std::string_view className) {
    for (auto* cls = &component.GetClass(); cls; cls = cls->base) {
        if (cls->name == className) return true;
    }
    return false;
}

// Learns what a handle field refers to by letting the field map itself onto
// the same object: handles to objects and to components both report here.
class Referent : public engine::RemapContext {
public:
    // Returns the original so the field keeps its value; only the first non-null object is noted.
    // Map is const, hence the mutable result.
    engine::Object* Map(engine::Object* original) const override {
        if (!found && original) found = original;
        return original;
    }
    engine::Component* Map(engine::Component* original) const override {
        if (!found && original) found = &original->object();
        return original;
    }
    mutable engine::Object* found = nullptr;
};

// The object a component's field refers to, or null.
engine::Object* ObjectOfField(engine::Component& owner, std::string_view field) {
    // An unknown field name gives null, just as an empty handle does, so callers can't tell the
    // two apart.
    const engine::FieldInfo* info = owner.GetClass().FindField(field);
    if (!info) return nullptr;
    Referent referent;
    owner.GetClass().ForEachField(owner, [&](const engine::FieldInfo& each, void* address) {
        // Fields are matched by the address of their description, which picks out just the one
        // that FindField returned.
        if (&each == info) each.ops->remap(address, referent);
    });
    return referent.found;
}

// Searches depth first: a match deep under the first child wins over the second child itself. The
// root's own components are not tested, and an object being destroyed is skipped with all below
// it.
engine::Object* FindWithComponent(const engine::Object& root, std::string_view className) {
    for (auto& child : root.children()) {
        if (child->destroying()) continue;
        for (auto& component : child->components()) {
            if (IsOfClass(*component, className)) return child.get();
        }
        if (auto* deeper = FindWithComponent(*child, className)) return deeper;
    }
    return nullptr;
}

}  // namespace

StoreLevel::StoreLevel(std::shared_ptr<const LevelTable> table, const LevelRow& row)
    : table_(std::move(table)), row_(row) {
    static_cast<LevelFields&>(*this) = row.fields;
    if (row.endless) {
        orderCreator.Init(row.endless->bag);
        // Kept as a copy because the ramp changes it during play, while the row is const.
        toppingChance_ = row.endless->toppingChance;
    }
}

// Guide callbacks hold a copy of this flag's handle; clearing it keeps a guide that ends later
// from calling into a destroyed level.
StoreLevel::~StoreLevel() { *alive_ = false; }

void StoreLevel::InstallCountdownStop(std::function<void(engine::Object&)> stop) {
    CountdownStop() = std::move(stop);
}

void StoreLevel::InstallTexts(std::function<std::string(std::string_view term)> texts) {
    Texts() = std::move(texts);
}

void StoreLevel::InstallPatiencePause(std::function<void(bool paused)> pause) {
    PatiencePause() = std::move(pause);
}

bool StoreLevel::Flag(std::string_view name) const {
    return std::find(row_.flags.begin(), row_.flags.end(), name) != row_.flags.end();
}

std::vector<FoodConfig> StoreLevel::GetNormalCustomerOrder(int entryIndex) {
    if (!row_.endless) return GameLevel::GetNormalCustomerOrder(entryIndex);
    // A customer asked about twice (a station looking ahead, then the customer
    // itself) keeps the dishes of the first draw, and the pace moves once.
    if (auto kept = drawnOrders_.find(entryIndex); kept != drawnOrders_.end()) return kept->second;
    const EndlessOrders& endless = *row_.endless;
    std::vector<FoodConfig> order;
    for (int i = 0; i < endless.orderSize; ++i) {
        FoodConfig dish;
        dish.type = orderCreator.GetRandFoodType(*random_);
        auto options = table_->options.find(dish.type);
        if (options != table_->options.end()) {
            auto record = std::make_shared<FoodOptions>();
            // Names and values run in parallel: the value at a place belongs to the name at that
            // place, so each pass of the loop must push exactly one value.
            record->names = options->second;
            auto draws = endless.draws.find(dish.type);
            auto oneOf = endless.oneOf.find(dish.type);
            for (const std::string& name : *options->second) {
                if (oneOf != endless.oneOf.end() &&
                    std::find(oneOf->second.options.begin(), oneOf->second.options.end(), name) !=
                        oneOf->second.options.end()) {
                    record->values.push_back(0);  // drawn below, with the others it excludes
                    continue;
                }
                const OptionDraw* draw = nullptr;
                if (draws != endless.draws.end()) {
                    auto found = draws->second.find(name);
                    if (found != draws->second.end()) draw = &found->second;
                }
                // A listed set of values goes before the chance. Otherwise a roll of 0 to 99 is
                // compared with the percentage: at 30, rolls 0 to 29 give 1 and the rest 0. The
                // upper bound of Range must stay exclusive, since the result is also used as an
                // index.
                if (draw && !draw->values.empty())
                    record->values.push_back(
                        draw->values[size_t(random_->Range(0, int(draw->values.size())))]);
                else
                    record->values.push_back(
                        random_->Range(0, 100) < (draw ? draw->chance : toppingChance_) ? 1 : 0);
            }
            // One roll decides for the whole group. With the dish's options a, b, c and the group
            // b, c, choosing c finds place 2 and sets values[2] to 1, while b keeps its 0.
            if (oneOf != endless.oneOf.end() && random_->Range(0, 100) < oneOf->second.chance) {
                auto& choices = oneOf->second.options;
                auto& chosen = choices[size_t(random_->Range(0, int(choices.size())))];
                auto at = std::find(options->second->begin(), options->second->end(), chosen);
                record->values[size_t(at - options->second->begin())] = 1;
            }
            dish.config = std::move(record);
        }
        order.push_back(std::move(dish));
    }
    // The pace changes from the next customer on.
    for (const EndlessStep& step : endless.ramp) {
        // Matched by equality, so a step takes effect once, when that customer's order is first
        // drawn. With a step at customer 10 setting the topping chance to 50, customer 10 still
        // got the old chance and the next order drawn uses 50.
        if (step.customer != entryIndex) continue;
        // A value the step leaves out stays as an earlier step or the row set it.
        if (step.patience) customerTimerTotal = *step.patience;
        if (step.interval) customerInterval = *step.interval;
        if (step.foodAddTime) endlessFoodAddTime = *step.foodAddTime;
        if (step.toppingChance) toppingChance_ = *step.toppingChance;
    }
    drawnOrders_[entryIndex] = order;
    return order;
}

// Three stars get both sets of effects; the three-star set comes second, so its recommendations
// are the last ones set.
void StoreLevel::OnLevelPass(LevelState result) {
    GameLevel::OnLevelPass(result);
    if (!progress()) return;
    ApplyPass(row_.onPass);
    if (result == LevelState::Star3) ApplyPass(row_.onThreeStars);
}

// Needs progress to be present; the caller has tested for it. Recommendations the row leaves out
// are not touched.
void StoreLevel::ApplyPass(const PassEffects& effects) {
    LevelProgress& data = *progress();
    for (int guide : effects.guidesDone) data.UpdateGuideIdDone(guide);
    for (UpgradeItem item : effects.open) data.SetItemOpenUpgrade(item);
    if (effects.recommendItem) data.SetUpgradeRecommendItem(table_->store->number, *effects.recommendItem);
    if (effects.recommendCoins) data.SetUpgradeRecommendCoin(table_->store->number, *effects.recommendCoins);
    for (auto& flag : effects.flags) data.SetFlag(flag, true);
}

// False when there is no progress, as well as when the step is done.
bool StoreLevel::StepAhead(int step) const { return progress() && !progress()->GetGuideIdIsDone(step); }

// The field is written before the hook runs, so steps waiting on the hook meet the timer already
// changed. A null timer skips the write, and the hook then shows no step, since every step needs a
// station.
void StoreLevel::OnNormalCustomerTimerStart(engine::Component* timer) {
    if (row_.timerStart && timer && StepAhead(row_.timerStart->untilGuideDone)) {
        const engine::FieldInfo* field = timer->GetClass().FindField(row_.timerStart->field);
        if (!field) {
            engine::log::Error("level {}: a patience timer has no field '{}'", levelIndex.value,
                               row_.timerStart->field);
        } else {
            timer->GetClass().ForEachField(*timer, [&](const engine::FieldInfo& each, void* address) {
                NoContext none;
                if (&each == field) each.ops->load(address, row_.timerStart->value, none);
            });
        }
    }
    OnStationHook("OnNormalCustomerTimerStart", timer);
}

// The hook's object comes first, then the named field, then the search by class. A findIn field
// that refers to nothing ends the search instead of falling back to the whole station.
engine::Object* StoreLevel::FindTarget(const GuideStep& step, engine::Component& station,
                                       engine::Object* object) const {
    if (step.targetHookObject) return object && !object->destroying() ? object : nullptr;
    if (!step.targetField.empty()) return ObjectOfField(station, step.targetField);
    const engine::Object* root = &station.object();
    if (!step.findIn.empty()) root = ObjectOfField(station, step.findIn);
    return root ? FindWithComponent(*root, step.findClass) : nullptr;
}

void StoreLevel::OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) {
    bool known =
        IsLevelHook(hook) || table_->HasHook(hook) ||
        std::any_of(row_.guides.begin(), row_.guides.end(), [&](auto& step) { return step.then == hook; });
    // Tested before progress, so a misspelt hook is logged even when no step could be shown.
    if (!known) {
        engine::log::Error("level {}: the store has no hook named '{}'", levelIndex.value, hook);
        return;
    }
    if (!progress()) return;
    for (const GuideStep& step : row_.guides) {
        if (step.on != hook) continue;
        if (!station || (!step.station.empty() && !IsOfClass(*station, step.station))) continue;
        if (progress()->GetGuideIdIsDone(step.id)) continue;
        // Looks for this very row entry, not its id: two steps sharing an id are each shown once.
        // The `after` test below goes by id instead.
        if (step.once && shownThisPlay_.contains(&step)) continue;
        if (step.armed && !armed_.contains(step.id)) continue;
        if (step.after && std::none_of(shownThisPlay_.begin(), shownThisPlay_.end(),
                                       [&](const GuideStep* shown) { return shown->id == step.after; }))
            continue;
        if (!std::all_of(step.when.begin(), step.when.end(), [&](const std::string& name) {
                const StepCondition* test = FindStepCondition(name);
                // A condition nobody registered counts as not met; a step without conditions
                // passes.
                return test && (*test)(station, object);
            }))
            continue;
        engine::Object* target = FindTarget(step, *station, object);
        if (!target) {
            // Arming goes by id and the loop goes on, so a later step on the same hook can use it
            // at once. If step 7 finds no target and arms 7, another entry with id 7 and `armed`
            // set may show, now or at a later hook.
            if (step.armOtherwise) armed_.insert(step.id);
            continue;  // a station without the object shows nothing
        }
        // One arming serves one showing; the step must be armed again before it can show again.
        if (step.armed) armed_.erase(step.id);
        // One moment teaches one thing: a later step on the same hook waits for the hook's next call.
        ShowStep(step, station, target, object);
        return;
    }
}

void StoreLevel::ShowStep(const GuideStep& step, engine::Component* station, engine::Object* target,
                          engine::Object* object) {
    // Recorded before the guide goes out, so a step raised when this one ends already finds it for
    // its `after` test.
    shownThisPlay_.insert(&step);
    // Steps marked here also satisfy another step's `after`, though they never appeared
    // themselves.
    for (const GuideStep& other : row_.guides)
        if (std::find(step.showsOnce.begin(), step.showsOnce.end(), other.id) != step.showsOnce.end())
            shownThisPlay_.insert(&other);
    if (!step.stopCountdown.empty() && CountdownStop()) {
        if (auto* countdown = ObjectOfField(*station, step.stopCountdown)) CountdownStop()(*countdown);
    }
    if (step.stopAllCountdowns) GameDriver::Instance().ExecHandlers(GameEvent::Stop_All_Kao_Hu_Dao_Ji_Shi);
    if (step.pausePatienceUntil) {
        // Holds the id of the step whose end lets go, which may be this step or a later one.
        patienceHeldUntil_.insert(step.pausePatienceUntil);
        if (PatiencePause()) PatiencePause()(true);
    }

    // A target that stands only for its step (a larger tap area for the
    // lesson) is hidden again when the step ends, so it never takes a tap
    // outside it.
    engine::Ref<engine::Object> revealed;
    if (step.reveal && target) {
        target->SetActive(true);
        revealed = engine::Ref<engine::Object>(target);
    }

    auto guide = std::make_shared<GuideData>();
    guide->id = step.id;
    guide->target = target;
    guide->eventType = step.touch;
    // With no text source installed, the board shows the term itself.
    if (!step.tip.empty()) guide->tips = Texts() ? Texts()(step.tip) : step.tip;
    guide->tipsPos = step.tipPos;
    guide->tipsPlace = step.tipPlace;
    guide->isPointToLeft = step.pointToLeft;
    guide->isAutoSaveData = step.save;
    guide->isForceGuide = step.forced;
    guide->isExecuteImmediately = step.immediate;
    if (const StepLight* light = step.alsoLit.empty() ? nullptr : FindStepLight(step.alsoLit))
        guide->alsoLit = (*light)(station, object);
    engine::Ref<engine::Component> from = station;
    // Hiding the revealed target needs nothing from the level, so it happens even after the level
    // is gone; `alive` is tested before `this` or the step is used.
    guide->callBack = [this, alive = alive_, &step, from, revealed] {
        if (revealed) revealed->SetActive(false);
        if (*alive) StepEnded(step, from.get());
    };
    GameDriver::Instance().ExecHandlers(GameEvent::Notify_Guide_In_Game, guide);
}

// Guides are marked done and patience is let go before `then` is raised: the steps it starts see
// the new progress and can hold patience afresh.
void StoreLevel::StepEnded(const GuideStep& step, engine::Component* station) {
    if (progress()) {
        for (int id : step.guidesDone) progress()->UpdateGuideIdDone(id);
    }
    // Patience resumes only when this step was being waited for and no other hold is left. With
    // holds 5 and 8, the end of step 5 changes nothing for customers; the end of step 8 resumes
    // them.
    if (patienceHeldUntil_.erase(step.id) && patienceHeldUntil_.empty() && PatiencePause())
        PatiencePause()(false);
    if (!step.then.empty() && station) OnStationHook(step.then, station);
}

}  // namespace gamecore
