#pragma once
// The small red badges on the map's buttons that say something waits: an
// achievement or task reward, a free spin of the wheel, an unread chapter of
// the story. Each tests when it starts and again on its two events; it keeps
// no state of its own.

#include "gamecore/bus/game_event_behaviour.h"

#include <functional>
#include <string_view>

namespace meta {

class RedDotBase : public gamecore::GameEventBehaviour {
    COMPONENT(RedDotBase, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Object> icon;
    FIELDS(icon)

    virtual void CheckRedDot() {}
    bool OnCheckRedDot();

protected:
    void OnStart() override;
    // The event that says this badge's data changed; "Game_Data_Reset" comes too.
    virtual std::string_view CheckEvent() const { return {}; }
    void Show(bool shown);
};

class AchievementRedDot : public RedDotBase {
    COMPONENT(AchievementRedDot, RedDotBase)

public:
    void CheckRedDot() override;

protected:
    std::string_view CheckEvent() const override;
};

class TaskRedDot : public RedDotBase {
    COMPONENT(TaskRedDot, RedDotBase)

public:
    void CheckRedDot() override;

protected:
    std::string_view CheckEvent() const override;
};

class ZhuanPanRedDot : public RedDotBase {
    COMPONENT(ZhuanPanRedDot, RedDotBase)

public:
    void CheckRedDot() override;

protected:
    std::string_view CheckEvent() const override;
};

// The story lives above the map's layer: it installs the test for a chapter
// met in a level and not yet read in the book.
class StoryBookRedDot : public RedDotBase {
    COMPONENT(StoryBookRedDot, RedDotBase)

public:
    static inline std::function<bool()> hasUnreadChapter;
    void CheckRedDot() override;

protected:
    std::string_view CheckEvent() const override;
};

}  // namespace meta
