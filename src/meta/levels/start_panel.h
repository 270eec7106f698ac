#pragma once
// What the two start panels share: the goal badge, the rule badges, the
// booster slots, the tip bubble over whatever was tapped, and closing.

#include "meta/levels/prop_choose_ui.h"

#include "gamecore/level/game_level.h"

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/term_label.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace meta::levels {

class StartPanel : public engine::Component {
    COMPONENT(StartPanel, engine::Component)

public:
    engine::Ref<engine::Text> countConditionTxt, tipsTxt;
    engine::Ref<engine::Image> countConditionImage;
    std::shared_ptr<const engine::Sprite> zanIcon, foodIcon;
    engine::Ref<engine::Button> countCondition, noKaoHuCD, noTimeOutCD, noAbandonCD, timeLimitCD;
    engine::Ref<engine::Button> closeBtn, tipsUI;
    // The words over the goal, which say what its number counts.
    engine::Ref<framework::ui::TermLabel> countConditionHeading;
    // The heading over the boosters: a booster's tip that covers it takes its
    // place while it shows, rather than let it peep out around the bubble;
    // any other tip leaves it in sight. The panel's other headings and
    // pictures (the stars won, the stall), which a tip leaves in sight.
    engine::Ref<engine::Object> boostersHeading;
    std::vector<engine::Ref<engine::Object>> asides;
    // The ribbon with the panel's title, which a tip leaves in sight.
    engine::Ref<engine::Object> titleRibbon;
    // The tip's tail as it points down, up, right and left, each with its shade
    // under it as the bubble's falls.
    std::vector<std::shared_ptr<const engine::Sprite>> tipTails;
    FIELDS(countConditionTxt, tipsTxt, countConditionImage, zanIcon, foodIcon, countCondition, noKaoHuCD,
           noTimeOutCD, noAbandonCD, timeLimitCD, closeBtn, tipsUI, countConditionHeading, boostersHeading,
           asides, titleRibbon, tipTails)

    int levelIndex = 0;

    void ShowTips(engine::Object& target, const std::string& text);
    void HideTips();
    void Dispose();

protected:
    // Binds the close button and the bubble; the panels call it first.
    void OnCreate() override;
    // The goal badge: its picture, the tip its tap shows and the count.
    // The goal's picture, its heading (what the number counts), its tip and its number.
    void ShowGoal(const std::shared_ptr<const engine::Sprite>& icon, const std::string& headingTerm,
                  const std::string& tipTerm, int count);
    // A badge per rule the level has; `timed` for a level against the clock.
    void ShowRules(const gamecore::GameLevel& level, bool timed);
    // Fills a slot for a booster as the level allows it.
    void InitSlot(const engine::Ref<PropChooseUI>& slot, gamecore::PropType type, gamecore::PropState state);
    // A badge whose tap shows the term's text over it.
    void BindTip(const engine::Ref<engine::Button>& badge, const std::string& term);

    bool started_ = false, disposed_ = false;
    std::vector<engine::Connection> connections_;

private:
    // Sizes the bubble for its text, at most `most` (but never under its own
    // size); answers the size.
    glm::vec2 FitTipToText(engine::RectTransform& box, glm::vec2 most);
    // Brings back the headings and pictures that a tip put aside.
    void ShowLabels();
    std::optional<glm::vec2> tipsSize_;  // the bubble's own size
};

}  // namespace meta::levels
