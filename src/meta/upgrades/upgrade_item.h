#pragma once
// One item of a store's upgrade pop-up: its picture at the grade bought, its
// grade stars, and either the price of the next step or the top-grade mark;
// a padlock while no level has opened it. A tap on an open item below its top
// grade, or on its price, asks for confirmation before anything is paid.

#include "meta/upgrades/upgrade_table.h"

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <memory>
#include <string>
#include <vector>

namespace framework::ui {
class PopLayout;
}

namespace meta::upgrades {

// How an item draws its grade: by swapping the target's picture, or by
// showing one of its objects.
NAMED_ENUM(UpgradeTargetType, int, Sprite = 0, GameObjects = 1)

class UpgradeItem : public engine::Component {
    COMPONENT(UpgradeItem, engine::Component)

public:
    engine::Ref<engine::Object> lockRoot;
    engine::Ref<engine::Text> lockTxt;  // on the padlock: when the item opens
    engine::Ref<engine::Image> target;
    engine::Ref<engine::Text> nameTxt, needCoinTxt;
    engine::Ref<engine::Button> tapBtn, upgradeBtn;
    engine::Ref<engine::Object> maxLevel, recommendTag;
    std::vector<engine::Ref<engine::Object>> starList;
    UpgradeTargetType targetType = UpgradeTargetType::Sprite;
    std::vector<engine::Ref<engine::Object>> targetGameObjects;  // entry g-1 shows at grade g
    FIELDS(lockRoot, lockTxt, target, nameTxt, needCoinTxt, tapBtn, upgradeBtn, maxLevel, recommendTag,
           starList, targetType, targetGameObjects)

    // Filled from the store's table when the panel makes the item.
    std::string typeStr;
    gamecore::UpgradeItem type{};
    std::vector<std::shared_ptr<const engine::Sprite>> targetSprites;
    std::vector<int> needCoinList;  // entry g: the step from grade g; entry 0 unused
    ItemValues values;
    int maxGrade = UpgradeTable::kTopGrade;
    std::string unlockLevelIndex;

    // Takes the row and its prices, binds the buttons and draws the item.
    void SetUp(const UpgradeRow& row, const UpgradeTable& table);
    void UpdateUI();
    void OnClick();
    void OnUpgradeBtn();
    int Grade() const;
    bool IsOpen() const;
    // "Win level 1-4 to open it.": on the padlock and in the tip of a tap.
    std::string OpensAt() const;
    // The next step's price, -1 at the top grade.
    int GetCurNeedCoin() const;
    bool IsMaxLevel() const { return Grade() >= maxGrade; }
    void ShowRecommendTag(bool shown);
    bool RecommendTagShown() const;

private:
    std::vector<engine::Connection> connections_;
};

}  // namespace meta::upgrades
