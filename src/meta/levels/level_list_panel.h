#pragma once
// A store's level list: a grid of its ordinary levels with the stars won on
// each, its endless level last, a star bar for the whole store and the
// store's signboard, whose tap names the store. The list opens on the first
// level still to win, or on the endless level once every level is won.

#include "meta/map/npc_icon.h"
#include "meta/map/store_icons.h"

#include "gamecore/level/level_numbers.h"
#include "gameplay/guide/guide_in_normal_ui.h"

#include "framework/ui/list.h"

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <memory>
#include <vector>

namespace meta::levels {

// One ordinary level of the list.
class LevelListItem : public engine::Component {
    COMPONENT(LevelListItem, engine::Component)

public:
    engine::Ref<engine::Image> board;
    std::shared_ptr<const engine::Sprite> openSprite;
    engine::Ref<engine::Object> star1, star2, star3, lockIcon;
    engine::Ref<map::NpcIcon> npcIcon;
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Button> button;
    FIELDS(board, openSprite, star1, star2, star3, npcIcon, lockIcon, nameTxt, button)

    gamecore::LevelNumber levelIndex;
    void Init(gamecore::LevelNumber level);
    void OnClick();

private:
    engine::Connection tap_;
};

// The store's endless level, last in the list.
class LevelListEndlessItem : public engine::Component {
    COMPONENT(LevelListEndlessItem, engine::Component)

public:
    engine::Ref<engine::Image> board;
    std::shared_ptr<const engine::Sprite> openSprite;
    engine::Ref<engine::Object> rewardIcon, lockIcon;
    engine::Ref<engine::Button> button;
    FIELDS(board, openSprite, rewardIcon, lockIcon, button)

    gamecore::LevelNumber levelIndex;
    void Init(gamecore::LevelNumber level);
    void OnClick();
    bool IsOpen() const;

private:
    engine::Connection tap_;
};

class LevelListPanel : public engine::Component {
    COMPONENT(LevelListPanel, engine::Component)

public:
    static constexpr int kPerRow = 5;

    engine::Ref<framework::ui::List> levelsList;
    std::shared_ptr<const engine::Template> listItem, listEndlessItem;
    engine::Ref<engine::Button> closeBtn, storeBtn, shareBtn, changeNameTips;
    engine::Ref<map::StoreIcons> storeIcons;
    engine::Ref<engine::Text> storeNameTxt;
    engine::Ref<engine::Image> starsProcess;
    engine::Ref<engine::Text> processTxt;
    engine::Ref<engine::Object> shopIconRootAnim;
    engine::Ref<gameplay::GuideInNormalUI> guideUI;
    FIELDS(levelsList, listItem, listEndlessItem, closeBtn, storeBtn, shareBtn, changeNameTips, storeIcons,
           storeNameTxt, starsProcess, processTxt, shopIconRootAnim, guideUI)

    gamecore::StoreNumber gameType;
    std::vector<engine::Ref<LevelListItem>> items;
    engine::Ref<LevelListEndlessItem> endlessItem;
    int focus = -1;  // the entry the list opened on

    void CheckResetNewYearEndlessLevle();
    void CheckGuideEndlessLevel(engine::Object& endless);
    void OnShareBtn();
    void OnCloseBtn();
    void OnStoreBtn();

    // The star count at which a store's bar is full.
    static int FullStars(gamecore::StoreNumber store);

protected:
    void OnCreate() override;

private:
    bool closing_ = false;
    std::vector<engine::Connection> connections_;

    void ShowCopied();
};

// The pop-ups of a level: its start panel, or the endless one.
void OpenLevelDetail(gamecore::LevelNumber level);

}  // namespace meta::levels
