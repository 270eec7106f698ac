#pragma once
// A level as its store's table describes it. It answers the level hooks from
// its row: the visitor's and the customers' orders, the store's order items,
// the tutorial steps its stations' hooks call up, what a pass unlocks, and
// for the endless level the drawn orders and the rising pace. A level whose
// script needs code derives from this class and registers with the factory.

#include "gamecore/level/endless_order_creator.h"
#include "gamecore/level/game_level.h"
#include "gamecore/level/level_table.h"

#include "engine/scene/random.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string_view>

namespace engine {
class Object;
}

namespace gamecore {

class StoreLevel : public GameLevel {
public:
    StoreLevel(std::shared_ptr<const LevelTable> table, const LevelRow& row);
    ~StoreLevel() override;

    const LevelTable& table() const { return *table_; }
    const LevelRow& row() const { return row_; }
    // A store flag of this level, such as whether a topping source stands.
    bool Flag(std::string_view name) const;
    // The endless level's chance, in percent, that a drawn dish has each option.
    int toppingChance() const { return toppingChance_; }

    // Random draws of the endless orders; the running level gives the world's generator.
    void SetRandom(engine::Random& random) { random_ = &random; }

    std::string NpcOrder() const override { return row_.npcOrder; }
    std::vector<std::string> NormalCustomerOrders() const override { return row_.orders; }
    std::vector<FoodConfig> GetNormalCustomerOrder(int entryIndex) override;
    FoodConfig ParseFoodConfig(std::string_view item) const override { return table_->ParseItem(item); }

    void OnLevelPass(LevelState result) override;
    void OnNpcDianCan(engine::Component* station) override { OnStationHook("OnNpcDianCan", station); }
    void OnRushTimeStarted(engine::Component* sender) override { OnStationHook("OnRushTimeStarted", sender); }
    void OnCustomerDianCan(engine::Component* station) override {
        OnStationHook("OnCustomerDianCan", station);
    }
    void OnNormalCustomerTimerStart(engine::Component* timer) override;

    // A station's hook ("OnTanJiDan1Finished"), called with the station itself
    // and the object the moment is about, if any: shows the tutorial steps
    // waiting on it that are not done yet.
    virtual void OnStationHook(std::string_view hook, engine::Component* station,
                               engine::Object* object = nullptr);

    // How a station's countdown is stopped, installed by the countdown itself.
    static void InstallCountdownStop(std::function<void(engine::Object&)> stop);
    // How a tip's term becomes text in the player's language, installed by the text table.
    static void InstallTexts(std::function<std::string(std::string_view term)> texts);
    // How a step holds the customers' patience and lets it go, installed by the running game.
    static void InstallPatiencePause(std::function<void(bool paused)> pause);

protected:
    // True while the player has yet to finish the lesson's step `step`; a
    // level played without a record of the lessons has none ahead.
    bool StepAhead(int step) const;
    // `object`: what the hook brought, for the step's second light.
    void ShowStep(const GuideStep& step, engine::Component* station, engine::Object* target,
                  engine::Object* object = nullptr);
    // A step has ended: its marks, the patience it held, the name it raises.
    void StepEnded(const GuideStep& step, engine::Component* station);
    void ApplyPass(const PassEffects& effects);
    // The generator of the endless draws, for a level that draws more itself.
    engine::Random& random() const { return *random_; }

private:
    engine::Object* FindTarget(const GuideStep& step, engine::Component& station,
                               engine::Object* object) const;

    std::shared_ptr<const LevelTable> table_;
    const LevelRow& row_;
    std::set<const GuideStep*> shownThisPlay_;
    std::set<int> armed_;              // step ids waiting for their target
    std::set<int> patienceHeldUntil_;  // step ids whose end lets the customers' patience go
    EndlessOrderCreator orderCreator;
    std::map<int, std::vector<FoodConfig>> drawnOrders_;  // the endless orders by customer
    int toppingChance_ = 100;
    engine::Random ownRandom_;
    engine::Random* random_ = &ownRandom_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for step callbacks
};

}  // namespace gamecore
