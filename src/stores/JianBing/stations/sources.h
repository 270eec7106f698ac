#pragma once
// The griddle's five sources: batter and eggs always stand; the three
// toppings only in levels that open them, and each tells the griddle the
// grade of its own topping.

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/src_base.h"

#include <string>

namespace jianbing {
namespace GameEvent = gamecore::GameEvent;

KIT_TAP_SOURCE(SrcMianTuan);
KIT_TAP_SOURCE(SrcJiDan);

// A topping source: shown by a flag of the level, fires its event with its grade.
class SrcTopping : public kit::SrcBase {
    COMPONENT(SrcTopping, kit::SrcBase)

public:
    bool CheckIsUnlock() const override { return kit::IsFlagOn(Flag()); }
    void OnTap() override;

protected:
    virtual std::string_view Flag() const = 0;
    virtual std::string_view Event() const = 0;
};

class SrcYouTiao : public SrcTopping {
    COMPONENT(SrcYouTiao, SrcTopping)

protected:
    std::string_view Flag() const override { return "youTiaoIsOpen"; }
    std::string_view Event() const override { return GameEvent::Tap_YouTiao; }
};

class SrcShengCai : public SrcTopping {
    COMPONENT(SrcShengCai, SrcTopping)

protected:
    std::string_view Flag() const override { return "shengCaiIsOpen"; }
    std::string_view Event() const override { return GameEvent::Tap_ShengCai; }
};

class SrcXiaoCong : public SrcTopping {
    COMPONENT(SrcXiaoCong, SrcTopping)

protected:
    std::string_view Flag() const override { return "congIsOpen"; }
    std::string_view Event() const override { return GameEvent::Tap_XiaoCong; }
};

}  // namespace jianbing
