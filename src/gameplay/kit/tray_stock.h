#pragma once
// A tray of finished pieces that wait to go onto plates (fried eggs, bacon,
// a filling): a done cooker's piece moves into the first empty slot, and a
// tap on the tray offers the first piece to its station, whose plates may
// take it. A slot empties only when a plate took its piece; the whole tray
// empties when the story visitor's order is complete. A slot is a picture
// shown while it holds a piece. A store's tray names its events and hook.

#include "gameplay/kit/src_base.h"

#include <string>
#include <vector>

namespace kit {

struct TrayPlan {
    std::string fillEvent{};   // a done cooker offers its piece: "Request_Out_Jian_Dan"
    std::string takeEvent{};   // the tray offers a piece to the plates: "Tap_Src_Mian_Bao_Dan"
    std::string filledHook{};  // the level's hook after a piece came in, with the tray
};

class TrayStock : public SrcBase {
    COMPONENT(TrayStock, SrcBase)

public:
    std::vector<engine::Ref<engine::Object>> items;  // the slots, in the order they fill
    FIELDS(items)

    virtual TrayPlan Describe() const = 0;

    // A piece into the first empty slot; false when every slot is full.
    bool Fill();
    // Every slot empty.
    void Empty();
    size_t Count() const;
    size_t Capacity() const { return items.size(); }

    void OnTap() override;

protected:
    void OnStart() override;
    // A piece has just come into `slot`; the egg tray plays its landing.
    virtual void OnFilled(engine::Object& /*slot*/) {}
};

}  // namespace kit
