#pragma once
// The lantern stall's kitchen on the shared kitchen fixture, with its
// stations found by their place on the counter, and a finger that rubs the
// lantern's cover as a player would.

#include "stores/kitchen_fixture.h"

#include "stores/N2/stations/dumplings.h"
#include "stores/N2/stations/he_deng.h"
#include "stores/N2/stations/hua_deng.h"

namespace test {

class N2Kitchen : public KitchenFixture {
protected:
    N2Kitchen() { store = "N2"; }
    n2::MakeHuaDeng& Painting() { return *Find("painting").Get<n2::MakeHuaDeng>(); }
    n2::HuaDengDrawDetector& Detector() { return *Painting().drawDetector; }
    kit::Shelf& LanternBasket() { return *Painting().container; }
    n2::MakeHeDeng& River() { return *Find("river").Get<n2::MakeHeDeng>(); }
    n2::DoneHeDeng& RiverPlate() { return *River().Plates().at(0); }
    kit::Shelf& RiverBasket() { return *River().container; }
    n2::MakeTangYuan& Pots() { return *Find("dumplings").Get<n2::MakeTangYuan>(); }
    n2::MakeZhaTangYuan& Pans() { return *Find("fried").Get<n2::MakeZhaTangYuan>(); }

    // A finger pressed at `from` and drawn to `to` in `moves` steps, all
    // within one frame, as a quick rub sends them, then lifted.
    void Drag(glm::vec2 from, glm::vec2 to, int moves) {
        Down(from);
        for (int i = 1; i <= moves; ++i) MoveTo(from + (to - from) * (float(i) / float(moves)));
        Up(to);
        Frame();
    }
    // Rows of drags across the cover, from its top to its bottom, through the
    // pointer system; five of them cover it all at the stall's brush.
    void Rub(int rows = 5) {
        engine::Object& cover = Detector().maskImage->object();
        const glm::vec2 half = glm::vec2(Detector().mWidth, Detector().mHeight) / 2.0f;
        for (int row = 0; row < rows; ++row) {
            float y = half.y - (float(row) + 0.5f) * 2 * half.y / float(rows);
            Drag(ScreenOf(cover, {-half.x, y}), ScreenOf(cover, {half.x, y}), 12);
        }
    }
    // A lantern of `type` painted, lit and sent into the basket.
    void PaintAndSend(int type) {
        Tap(Find("sources/paper_" + std::to_string(type)));
        Rub();
        Tap(Find("sources/core"));
        Tap(Painting().tapArea->object());
        Wait(0.6);
    }
};

}  // namespace test
