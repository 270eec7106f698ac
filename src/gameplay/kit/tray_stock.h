#pragma once
// A tray of finished pieces that wait to go onto plates (fried eggs, bacon):
// a done cooker's piece moves into the first empty slot (or its batch fills
// every empty one), a full tray refuses it, and a tap on the tray
// offers the first piece to its station, whose plates may take it. The whole
// tray empties when the story visitor's order is complete. A store's tray
// names its events and hook.

#include "gameplay/kit/slot_stock.h"

#include <string>

namespace kit {

struct TrayPlan {
    std::string fillEvent{};   // a done cooker offers its piece: "Request_Out_Jian_Dan"
    std::string takeEvent{};   // the tray offers a piece to the plates: "Tap_Src_Mian_Bao_Dan"
    std::string filledHook{};  // the level's hook after a piece came in, with the tray
    bool fillsUp = false;      // a fill tops every empty slot up (a wok's batch), not one piece
};

class TrayStock : public SlotStock {
    COMPONENT(TrayStock, SlotStock)

public:
    virtual TrayPlan Describe() const = 0;

    // A piece into the first empty slot, or every one for a tray that fills
    // up; false when every slot is full.
    bool Fill();

protected:
    void OnStart() override;
    std::string OfferEvent() const override { return Describe().takeEvent; }
    // A piece has just come into `slot`; the egg tray plays its landing.
    virtual void OnFilled(engine::Object& /*slot*/) {}
};

}  // namespace kit
