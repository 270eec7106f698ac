#pragma once
// The stall's ingredient sources. Each fires its own event when tapped; a
// topping source stands only in levels that turn its flag on, and a dish's
// source only in levels that open the dish. A source may answer a hint
// event with a pulse, to draw the eye when a plate waits for it.

#include "gameplay/kit/scale_anims.h"
#include "gameplay/kit/src_base.h"

namespace luosifen {

class SrcLuoSiFenStall : public kit::SrcBase {
    COMPONENT(SrcLuoSiFenStall, kit::SrcBase)

public:
    std::string tapEvent;
    std::string flag;       // the level's flag that shows it; empty: always shown
    int dish = 0;           // the dish the level must open for it to show; 0: any level
    std::string hintEvent;  // answered with a pulse; empty: none
    engine::Ref<kit::ScaleHintAnim> hintTapAnim;
    FIELDS(tapEvent, flag, dish, hintEvent, hintTapAnim)

    bool CheckIsUnlock() const override;
    void OnTap() override;

protected:
    void OnStart() override;
};

}  // namespace luosifen
