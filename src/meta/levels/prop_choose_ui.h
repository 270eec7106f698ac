#pragma once
// One booster slot of a start panel: locked until a level of the store opens
// it, grey with a plus while the player has none, highlighted with the count
// otherwise, and marked once chosen. Choosing takes nothing; the booster is
// taken when the level starts.

#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/level/level_enums.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <functional>
#include <string>

namespace meta::levels {

class PropChooseUI : public gamecore::GameEventBehaviour {
    COMPONENT(PropChooseUI, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Button> eventBtn;
    engine::Ref<engine::Object> iconHighlight, iconGray, recommendTips, iconAdd;
    engine::Ref<engine::Text> curCount;
    engine::Ref<engine::Object> iconChosen, iconLock;
    bool isEndlessMode = false;
    FIELDS(eventBtn, iconHighlight, iconGray, recommendTips, iconAdd, curCount, iconChosen, iconLock,
           isEndlessMode)

    gamecore::PropType type = gamecore::PropType::No_Kao_Hu;
    bool isOpen = false;
    bool isChosen = false;
    std::function<void()> hideTipsCb;
    std::function<void(engine::Object&, const std::string&)> showTipsCb;

    void InitUI(gamecore::PropType propType, bool open, bool isRecommend, std::function<void()> hideTips,
                std::function<void(engine::Object&, const std::string&)> showTips);
    void OnClick();
    bool UpdatePropCount();
    bool GetIsChosen() const { return isChosen; }

    // What the booster table says of a kind: the level that opens its slot, its description term.
    static std::string LockedLabel(gamecore::PropType propType);
    static std::string DetailTerm(gamecore::PropType propType);

protected:
    void OnStart() override;

private:
    int Owned() const;
    engine::Connection tap_;
};

}  // namespace meta::levels
