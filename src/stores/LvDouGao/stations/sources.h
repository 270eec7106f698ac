#pragma once
// The stall's ingredient sources. Each fires its event when tapped (the teas
// carry their kind), and shows when the level opens its dish and, for the
// later options, turns on its flag.

#include "gameplay/kit/src_base.h"

#include <string>

namespace lvdougao {

class LvDouGaoSource : public kit::SrcBase {
    COMPONENT(LvDouGaoSource, kit::SrcBase)

public:
    std::string tapEvent;  // "Tap_Src_LvDouGao_T1"
    int dish = 0;          // the dish that must be open; 0: shown in every level
    std::string openFlag;  // the level's flag that shows it; empty: none needed
    int kind = 0;          // the tea's kind sent with the tap; 0: the tap carries nothing
    FIELDS(tapEvent, dish, openFlag, kind)

    bool CheckIsUnlock() const override {
        return (dish == 0 || kit::IsDishOpen(dish)) && (openFlag.empty() || kit::IsFlagOn(openFlag));
    }
    void OnTap() override;
};

}  // namespace lvdougao
