#pragma once
// Brings people to the counter: first the level's story visitor when its
// chapter is still unread, then, once the goals are on screen, an ordinary
// customer in a free seat every `customerInterval` seconds until the level
// ends. Customers of a kind already at the counter are avoided, and over a
// level the kinds come about equally often. While it runs, the tips shown
// over the kitchen keep its customers' faces and bubbles in sight, and the
// bubbles and buttons over a walker's face fade to let it show.

#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/level/level_numbers.h"
#include "gameplay/customers/customer_seat.h"

#include "engine/scene/routine.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace gameplay {

class InUsePropUI;
class NormalCustomer;

// What the story and the goals bring to the opening of a level. Until the
// story is in, no chapter counts as unread; until the goals are, the manager
// announces them loaded itself so that rush time starts.
struct LevelOpening {
    std::function<bool(gamecore::NpcType, int chapter)> isChapterUnread;
    std::function<std::string(gamecore::NpcType, int chapter)> chapterMusic;  // "" plays "audio|bgm_story"
    std::function<void()> loadConditions;
    std::function<bool(std::string_view key)> isUnlocked;   // "Is_More_Anim_Magician_Unlock"
    std::function<std::string(std::string_view term)> tip;  // the text of a term, shown for 2.6 s
    // The secret stores open their rush time at night, to music of their own.
    std::function<bool(gamecore::StoreNumber store)> isHiddenStore;
};

class CustomerMgr : public gamecore::GameEventBehaviour {
    COMPONENT(CustomerMgr, GameEventBehaviour)

public:
    std::vector<CustomerSeat> customerSeats;
    FIELDS(customerSeats)

    static constexpr float kTestInterval = 0.5f;

    int entryIndex = 0;
    std::vector<NormalCustomerType> customerTypes;
    std::map<NormalCustomerType, int> customerUseCountDic;

    static CustomerMgr* current();
    static LevelOpening& opening();

    void Init();
    void LoadNpc(gamecore::NpcType type);
    void OnNpcLoaded(const engine::Template& visitor);
    bool OnNpcExitFinished(const gamecore::EventPayload& payload);
    bool OnLevelConditonsLoaded(const gamecore::EventPayload& payload);
    engine::Routine StartRushTime();
    static CustomerSeat GetBestValidSeat(const std::vector<CustomerSeat>& seats, engine::Random& random);
    NormalCustomerType GetBestCustomerType();
    void LoadOneNormalCustomer(const CustomerSeat& seat);
    void OnNormalCustomerLoaded(const engine::Template& customer, const CustomerSeat& seat);
    void ResortCustomers();

    // The ordinary customers below the manager, in child order.
    std::vector<NormalCustomer*> Customers() const;
    // The prop bar of the panel the row stands in; null without one.
    InUsePropUI* PropBar();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void LoadConditions();
    std::vector<CustomerSeat> FreeSeats() const;

    engine::Ref<InUsePropUI> propBar_;  // the panel's, looked for once
    bool propBarLooked_ = false;
};

}  // namespace gameplay
