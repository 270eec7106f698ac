/*
 * Runs a level's row of customers as a chain of events and delayed loads. OnStart either loads a
 * story visitor, whose NPC_Exit_Finished leads on, or goes straight to LoadConditions;
 * Level_Conditons_Loaded then starts the StartRushTime routine. That loop picks a free seat and a
 * kind, asks for the template and lets OnNormalCustomerLoaded make the customer as a child of this
 * object. The children are the record of who is at the counter, read anew at each call. The
 * LevelOpening hooks are static and so outlast any one manager.
 */
#include "gameplay/customers/customer_mgr.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/game_level.h"
#include "gamecore/level/stores.h"
#include "gameplay/customers/customer.h"
#include "gameplay/customers/kitchen_in_sight.h"
#include "gameplay/customers/see_through.h"
#include "gameplay/customers/template_loading.h"
#include "gameplay/kit/sound.h"
#include "gameplay/panel/in_use_prop_ui.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_data_mgr.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/ui/ui_overlay.h"

#include <algorithm>

namespace gameplay {

namespace {

// A static inside a function is built at first use, so it does not depend on the order in which
// other globals are set up.
engine::Ref<CustomerMgr>& Live() {
    static engine::Ref<CustomerMgr> live;
    return live;
}

constexpr int kShaoKao = 702;
bool FestivalStore(int gameType) { return IsFestivalStore(gamecore::StoreNumber{gameType}); }

// The store of the running level; without one, the store the player chose.
int PlayedStore() {
    // Both steps can come up empty, when no level runs or its index belongs to no store, and both
    // end in the player's chosen store.
    const gamecore::GameLevel* level = GameLogic::CurrentLevel();
    const gamecore::StoreLevels* store = level ? StoreOfLevel(level->levelIndex) : nullptr;
    return store ? store->number.value : playerdata::UserDataMgr::Instance().curChooseGameType.value;
}

void PlayMusic(std::string_view name) {
    if (auto* audio = framework::ZuvAudioPlayManager::instance()) audio->PlayBackMusic(name);
}

}  // namespace

CustomerMgr* CustomerMgr::current() { return Live().get(); }

LevelOpening& CustomerMgr::opening() {
    static LevelOpening hooks;
    return hooks;
}

void CustomerMgr::OnCreate() {
    // A second manager destroys its own object and leaves before Init, so the first stays the
    // current one. OnStart makes the same test, which keeps the second from adding handlers.
    if (CustomerMgr* other = current(); other && other != this) {
        world().Destroy(object());
        return;
    }
    Init();
    Live() = engine::Ref<CustomerMgr>(this);
}

// Builds the pool of kinds from scratch, so calling it again adds no duplicates. An extra kind
// joins only when the isUnlocked hook is set and says yes to its key.
void CustomerMgr::Init() {
    using T = NormalCustomerType;
    customerTypes = {T::Lao_Nai_Nai, T::Lao_Ye_Ye, T::Girl,        T::Boy,
                     T::Woman,       T::Man,       T::Little_Girl, T::Winter_Boy};
    const std::pair<T, const char*> extras[] = {{T::More_Anim_Girl_Cut, "Is_More_Anim_Girl_Cut_Unlock"},
                                                {T::More_Anim_Grandma, "Is_More_Anim_Grandma_Unlock"},
                                                {T::More_Anim_Panda_Boy, "Is_More_Anim_Panda_Boy_Unlock"},
                                                {T::More_Anim_Magician, "Is_More_Anim_Magician_Unlock"}};
    for (const auto& [type, key] : extras)
        if (opening().isUnlocked && opening().isUnlocked(key)) customerTypes.push_back(type);
    if (PlayedStore() == kShaoKao) std::erase(customerTypes, T::Little_Girl);
    customerUseCountDic.clear();
    // Each kind starts at zero, so GetBestCustomerType compares them on equal terms.
    for (T type : customerTypes) customerUseCountDic[type] = 0;
}

void CustomerMgr::OnStart() {
    if (current() != this) return;
    engine::Ref<CustomerMgr> self(this);
    framework::ui::UIOverlay::Instance().KeepInSight(
        this, [self] { return self ? KitchenInSight(*self) : framework::ui::InSight{}; });
    // Both handlers must be in place before LoadConditions below: without a loadConditions hook it
    // raises Level_Conditons_Loaded at once, and rush time would miss its only start.
    AddHandler(gamecore::GameEvent::NPC_Exit_Finished, [self](const gamecore::EventPayload& payload) {
        return self && self->OnNpcExitFinished(payload);
    });
    AddHandler(gamecore::GameEvent::Level_Conditons_Loaded, [self](const gamecore::EventPayload& payload) {
        return self && self->OnLevelConditonsLoaded(payload);
    });

    gamecore::GameLevel* level = GameLogic::CurrentLevel();
    // Each test guards the next: a level must exist, name a visitor and have the hook set before
    // the hook is asked. If one fails, the story is skipped.
    bool unread = level && level->npcType != gamecore::NpcType::None && opening().isChapterUnread &&
                  opening().isChapterUnread(level->npcType, level->npcDuiHuaChapter);
    if (!unread) {
        LoadConditions();
        return;
    }
    LoadNpc(level->npcType);
    // Cooking is held back while the visitor is there; the ordinary path above returns before this
    // line.
    if (GameLogic* running = GameLogic::current()) running->SetIsCanCooking(false);
    std::string music =
        opening().chapterMusic ? opening().chapterMusic(level->npcType, level->npcDuiHuaChapter) : "";
    PlayMusic(music.empty() ? "audio|bgm_story" : music);
}

void CustomerMgr::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    CancelInvokes();
    // The registration made in OnStart is keyed by this pointer, so a second manager being
    // destroyed leaves the first one's in place.
    framework::ui::UIOverlay::Instance().StopKeepingInSight(this);
}

// After the walks have moved for this frame, and the prop bar has taken its place.
void CustomerMgr::LateUpdate() { FadeOverWalkers(*this, PropBar(), float(world().clock().deltaTime)); }

// propBarLooked_ ends the search, not propBar_, so a panel without a bar is also searched just
// once. A bar added after the first call is not found.
InUsePropUI* CustomerMgr::PropBar() {
    if (!propBarLooked_) {
        // The bar stands in the panel beside the kitchen, whose search is long for every frame.
        propBarLooked_ = true;
        if (const engine::Object* panel = object().parent())
            propBar_ = engine::Ref<InUsePropUI>(panel->GetInChildren<InUsePropUI>(true));
    }
    return propBar_.get();
}

// With a hook set, this only calls it, and rush time waits until Level_Conditons_Loaded is raised.
void CustomerMgr::LoadConditions() {
    if (opening().loadConditions) {
        opening().loadConditions();
        return;
    }
    ExecHandlers(gamecore::GameEvent::Level_Conditons_Loaded);
}

void CustomerMgr::LoadNpc(gamecore::NpcType type) {
    VisitorTemplate visitor = StoryVisitorTemplate(type);
    // The template may arrive after this manager is gone, so the callback holds a Ref and tests it
    // before use.
    engine::Ref<CustomerMgr> self(this);
    LoadTemplateLater(*this, visitor.bundle, visitor.asset, [self](const engine::Template& made) {
        if (self) self->OnNpcLoaded(made);
    });
}

void CustomerMgr::OnNpcLoaded(const engine::Template& visitor) {
    engine::Object& made = world().Instantiate(visitor, &object());
    auto* seating = made.Get<StoryVisitorSeating>();
    if (!seating || customerSeats.size() < 2) {
        engine::log::Error("{}: story visitor cannot take seat 2 of {}", made.name(), customerSeats.size());
        return;
    }
    // Index 1 is the second seat, hence the demand for at least two seats above.
    seating->InitWithSeat(customerSeats[1], object().transform());
    seating->StartEntryStandbyAnim();
}

bool CustomerMgr::OnNpcExitFinished(const gamecore::EventPayload&) {
    LoadConditions();
    return false;
}

// Each event starts a loop of its own, so it should be raised once per level.
bool CustomerMgr::OnLevelConditonsLoaded(const gamecore::EventPayload&) {
    StartRoutine(StartRushTime());
    return false;
}

// Opens rush time and then feeds customers in until the level ends. Hidden and festival stores
// share the night tip, but in the music the hidden store wins when both are true.
engine::Routine CustomerMgr::StartRushTime() {
    int gameType = PlayedStore();
    bool hidden = opening().isHiddenStore && opening().isHiddenStore(gamecore::StoreNumber{gameType});
    bool festival = FestivalStore(gameType);
    if (opening().tip) {
        std::string text =
            opening().tip(hidden || festival ? "tips_start_rush_time_night" : "tips_start_rush_time");
        if (!text.empty()) framework::ui::UIOverlay::Instance().ShowTip(text);
    }
    co_await engine::Wait(0.25);

    PlayMusic(hidden ? "audio|bgm_game_s" : festival ? "audio|bgm_game_n" : "audio|bgm_game");
    if (GameLogic* running = GameLogic::current()) running->OnRushTimeStarted();
    gamecore::GameLevel* level = GameLogic::CurrentLevel();
    if (level) level->OnRushTimeStarted(this);
    ExecHandlers(gamecore::GameEvent::Rush_Time_Started);
    // Read at every test: an endless level quickens its pace as its customers come.
    auto interval = [level] { return level ? level->customerInterval : 0; };
    // Set back by one full interval so that the first test already passes. With an interval of 4
    // s, the first customer is asked for at once and the next about 4 s later, at the first
    // half-second test that finds the time up.
    double lastEntryTime = world().clock().time - interval();
    while (!GameLogic::Is(&GameLogic::isGameEnded)) {
        if (!GameLogic::Is(&GameLogic::isPauseCustomerEntry) &&
            world().clock().time - lastEntryTime >= interval()) {
            std::vector<CustomerSeat> free = FreeSeats();
            if (!free.empty()) {
                LoadOneNormalCustomer(GetBestValidSeat(free, world().random()));
                // Moved on only when a customer was asked for. With every seat taken the time
                // stays due, so a seat that comes free is filled at the next test instead of after
                // another interval.
                lastEntryTime = world().clock().time;
            }
        }
        co_await engine::Wait(kTestInterval);
    }
}

// Looks at direct children only and passes over those without a NormalCustomer, such as a story
// visitor that carries none.
std::vector<NormalCustomer*> CustomerMgr::Customers() const {
    std::vector<NormalCustomer*> found;
    for (const auto& child : object().children())
        if (auto* customer = child->Get<NormalCustomer>()) found.push_back(customer);
    return found;
}

std::vector<CustomerSeat> CustomerMgr::FreeSeats() const {
    std::vector<CustomerSeat> free = customerSeats;
    for (NormalCustomer* customer : Customers()) {
        // Someone on the way out gives up the seat at once, so a new customer can be sent to it
        // while the old one is still walking.
        if (customer->isInExit) continue;
        std::erase_if(free, [customer](const CustomerSeat& s) { return s.index == customer->seat.index; });
    }
    return free;
}

// Seats with index 2 or 3 go first, and chance decides among them. With 1, 2 and 3 free it draws
// from 2 and 3; with only 1 and 4 free it draws from both. An empty list gives a default seat, so
// the caller checks for free seats beforehand.
CustomerSeat CustomerMgr::GetBestValidSeat(const std::vector<CustomerSeat>& seats, engine::Random& random) {
    if (seats.empty()) return {};
    if (seats.size() == 1) return seats.front();
    std::vector<CustomerSeat> preferred;
    std::copy_if(seats.begin(), seats.end(), std::back_inserter(preferred),
                 [](const CustomerSeat& s) { return s.index == 2 || s.index == 3; });
    const auto& from = preferred.empty() ? seats : preferred;
    return from[size_t(random.Range(0, int(from.size())))];
}

// Chooses in two steps: narrow the kinds to those absent from the counter, then draw among the
// ones used least. The choice is counted here, so a call has a lasting effect even if its result
// goes unused.
NormalCustomerType CustomerMgr::GetBestCustomerType() {
    std::vector<NormalCustomer*> collected;
    // The handlers fill this list through the pointer in the payload, so it must be read only
    // after the call.
    ExecHandlers(gamecore::GameEvent::Collect_Normal_Customer_Types, &collected);
    std::vector<NormalCustomerType> present, leaving;
    auto addOnce = [](std::vector<NormalCustomerType>& list, NormalCustomerType t) {
        if (std::find(list.begin(), list.end(), t) == list.end()) list.push_back(t);
    };
    for (NormalCustomer* customer : collected) {
        addOnce(present, customer->type);
        if (customer->isInExit) addOnce(leaving, customer->type);
    }
    std::vector<NormalCustomerType> candidates;
    if (present.size() < customerTypes.size()) {
        for (NormalCustomerType t : customerTypes)
            if (std::find(present.begin(), present.end(), t) == present.end()) candidates.push_back(t);
    }
    // With no kind absent, one whose customer is already leaving is the next best, since the two
    // overlap only briefly. Failing that, the whole pool is open.
    if (candidates.empty()) candidates = leaving.empty() ? customerTypes : leaving;
    if (candidates.empty()) return NormalCustomerType::Girl;

    std::vector<NormalCustomerType> best;
    int bestCount = 0;
    for (NormalCustomerType t : candidates) {
        int count = customerUseCountDic[t];
        // A lower count starts the list afresh and an equal one joins it. Counts of 2, 1 and 1
        // leave the last two kinds, one of which is drawn. A kind Init did not list is entered
        // with a count of 0.
        if (best.empty() || count < bestCount) {
            best = {t};
            bestCount = count;
        } else if (count == bestCount) {
            best.push_back(t);
        }
    }
    // Range leaves out its upper end, so the size itself can serve as the bound.
    NormalCustomerType chosen = best[size_t(world().random().Range(0, int(best.size())))];
    ++customerUseCountDic[chosen];
    return chosen;
}

void CustomerMgr::LoadOneNormalCustomer(const CustomerSeat& seat) {
    std::string name = CustomerTemplateName(GetBestCustomerType());
    if (FestivalStore(PlayedStore())) {
        int r = world().random().Range(0, 100);
        gamecore::GameLevel* level = GameLogic::CurrentLevel();
        // Range gives 0 to 99, so r <= 79 holds for 80 draws in 100. entryIndex counts the
        // customers already made: with a limit of 10, the test fits when it is 9 and the tenth is
        // being asked for. A limit below 1 rules this out.
        if (level && level->customerLimit >= 1 && r <= 79 && entryIndex + 1 == level->customerLimit)
            name = CustomerTemplateName(NormalCustomerType::Cai_Shen);
    }
    engine::Ref<CustomerMgr> self(this);
    LoadTemplateLater(*this, kCustomerBundle, name, [self, seat](const engine::Template& made) {
        if (self) self->OnNormalCustomerLoaded(made, seat);
    });
}

void CustomerMgr::OnNormalCustomerLoaded(const engine::Template& source, const CustomerSeat& seat) {
    // The load was asked for just before the level ended: the customers have
    // already left, so this one would walk in to an empty, finished stall.
    if (GameLogic::Is(&GameLogic::isGameEnded)) return;
    engine::Object& made = world().Instantiate(source, &object());
    auto* customer = made.Get<NormalCustomer>();
    if (!customer) {
        engine::log::Error("{}: the customer template carries no customer", made.name());
        // Taken away before entryIndex moves on, so a faulty template uses up no place in the
        // count and leaves the seat free.
        world().Destroy(made);
        return;
    }
    // The number is taken when the customer is made, not when the load is asked for, so a load
    // dropped at the level's end does not count.
    customer->entryIndex = entryIndex++;
    customer->InitWithSeat(seat, object().transform());
}

// Puts the children in seat order by moving each seat's customer to the end in turn. If seats 1, 2
// and 3 all show orders, their customers end up last, in that order, after everyone else.
// Customers without a visible order are not moved. The list is a copy, so moving children does not
// disturb the loop.
void CustomerMgr::ResortCustomers() {
    std::vector<NormalCustomer*> customers = Customers();
    for (const CustomerSeat& seat : customerSeats) {
        for (NormalCustomer* customer : customers) {
            if (!customer->object().activeInHierarchy() || customer->seat.index != seat.index ||
                !customer->isOrderShowing())
                continue;
            customer->object().SetAsLastSibling();
            // One customer per seat is enough; a second one with the same seat index keeps its
            // place.
            break;
        }
    }
}

DEFINE_COMPONENT(CustomerMgr);

}  // namespace gameplay
