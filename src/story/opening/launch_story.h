#pragma once
// The opening story, told once at the first launch: six pages, each moving
// in, typing its text and waiting for a tap. The last tap, or a confirmed
// skip, stores that the story was seen, turns to the map's music and opens
// the naming of the first store.

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/anim/tweens.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <functional>

namespace story {

class LaunchStoryPage : public gamecore::GameEventBehaviour {
    COMPONENT(LaunchStoryPage, gamecore::GameEventBehaviour)

public:
    int index = 1;
    engine::Ref<engine::Tween> entryAnim, exitAnim;
    engine::Ref<engine::Object> storyTxtRoot;
    engine::Ref<engine::Text> storyTxt;
    engine::Ref<engine::Object> tapArea;
    bool isLastPage = false;
    engine::Ref<LaunchStoryPage> nextPage;
    engine::Ref<engine::Tween> npcNextArrow;
    FIELDS(index, entryAnim, exitAnim, storyTxtRoot, storyTxt, tapArea, isLastPage, nextPage, npcNextArrow)

    bool isExited = false;

    void Entry();
    void OnTap();
    void Exit();
    // The page's text: terms lauch_story_1 to lauch_story_6.
    std::string getStoryTxt() const;

private:
    engine::Routine EntryProcess();
    engine::Routine ExitProcess();
};

class LaunchStoryUI : public gamecore::GameEventBehaviour {
    COMPONENT(LaunchStoryUI, gamecore::GameEventBehaviour)

public:
    engine::Ref<LaunchStoryPage> firtPage;
    engine::Ref<engine::Button> skipBtn;
    FIELDS(firtPage, skipBtn)

    bool isFinished = false;
    // What the end opens: the naming of the first store. The map installs it.
    inline static std::function<void()> openStoreNaming;

    void Go();
    void OnSkipBtn();
    void OnSkipConfirm();
    bool OnFinished();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Connection skipClick_;
};

}  // namespace story
