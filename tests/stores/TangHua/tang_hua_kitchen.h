#pragma once
// The sugar-art stall's kitchen on the shared kitchen fixture, with the
// stations found by their place on the counter.

#include "stores/kitchen_fixture.h"

#include "stores/TangHua/stations/mian_hua_tang.h"
#include "stores/TangHua/stations/tang_hu_lu.h"
#include "stores/TangHua/stations/tang_hua.h"

namespace test {

class TangHuaKitchen : public KitchenFixture {
protected:
    TangHuaKitchen() { store = "TangHua"; }
    tanghua::MakeTangHua& Painting() { return *Find("painting").Get<tanghua::MakeTangHua>(); }
    tanghua::MakeTangHuLu& Haws() { return *Find("haws").Get<tanghua::MakeTangHuLu>(); }
    tanghua::MakeMianHuaTang& Floss() { return *Find("floss").Get<tanghua::MakeMianHuaTang>(); }

    // Draws the slab's own pattern of a shape as one drag over the slab.
    void Draw(std::string_view pattern) {
        auto& pad = *Painting().drawDetector;
        for (auto& known : pad.patterns) {
            if (known.id != pattern) continue;
            std::vector<glm::vec2> line = known.points;
            if (known.closed) line.push_back(line.front());
            std::vector<glm::vec2> screen;
            for (glm::vec2 p : framework::ui::ResampleStroke(line, 16))
                screen.push_back(ScreenOf(pad.object(), p));
            Down(screen.front());
            Frame();
            for (glm::vec2 at : screen) {
                MoveTo(at);
                Frame();
            }
            Up(screen.back());
            Frame();
            return;
        }
        ADD_FAILURE() << "the slab knows no pattern " << pattern;
    }
};

}  // namespace test
