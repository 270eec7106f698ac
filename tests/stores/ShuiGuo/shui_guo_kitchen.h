#pragma once
// The fruit stall's kitchen on the shared kitchen fixture, with its stations
// found by their place on the counter, and a finger that rolls a rice ball.

#include "stores/kitchen_fixture.h"

#include "stores/ShuiGuo/stations/items.h"
#include "stores/ShuiGuo/stations/nuo_mi_zi.h"
#include "stores/ShuiGuo/stations/pen_quan.h"
#include "stores/ShuiGuo/stations/shui_guo_lao.h"
#include "stores/ShuiGuo/stations/yin_liao.h"

#include "engine/scene/transform.h"

namespace test {

// A level where every dish, fruit and topping of the stall stands.
inline constexpr int kWholeStall = 1690;

class ShuiGuoKitchen : public KitchenFixture {
protected:
    ShuiGuoKitchen() { store = "ShuiGuo"; }
    shuiguo::MakeNuoMiZi& Board() { return *Find("rice").Get<shuiguo::MakeNuoMiZi>(); }
    shuiguo::NuoMiZiDragArea& Roll() { return *Board().dragArea; }
    shuiguo::SrcNuoMiZiMianBing& Stock() { return *Find("rice/stock").Get<shuiguo::SrcNuoMiZiMianBing>(); }
    shuiguo::ContainerNuoMiZi& Box() { return *Find("rice/box").Get<shuiguo::ContainerNuoMiZi>(); }
    shuiguo::PenQuanMachine& Fountain() { return *Find("fountain").Get<shuiguo::PenQuanMachine>(); }
    shuiguo::MakeShuiGuoLao& Bowls() { return *Find("bowls").Get<shuiguo::MakeShuiGuoLao>(); }
    shuiguo::MakeYinLiaoS5& Drinks() { return *Find("drinks").Get<shuiguo::MakeYinLiaoS5>(); }
    float DragThreshold() const { return pointers.dragThreshold; }

    // Dough from the pot into the stock: a tap, the batch, a tap on the done batch.
    void CookDough() {
        Tap(Board().mianGuo->object());
        Wait(Board().mianGuo->cookTime + 0.3);
        Tap(Board().mianGuo->object());
        Frame();
    }
    // A sheet on the board and `fruit` on it: the ball is ready to roll.
    void LayBall(int fruit) {
        Tap(Stock().object());
        Tap(Find("sources/ball_" + std::to_string(fruit)));
    }
    // The finger presses on the ball and moves by `pixels` in `steps` moves,
    // then lifts unless told to stay down.
    void Drag(glm::vec2 pixels, int steps = 8, bool lift = true) {
        glm::vec2 at = ScreenOf(*Roll().dragItemRect);
        Down(at);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            MoveTo(at + pixels * (float(i) / float(steps)));
            Frame();
        }
        if (lift) {
            Up(at + pixels);
            Frame();
        }
    }
    // Back and forth across the board until the ball is done, at most `strokes` times.
    void RollBall(int strokes = 12) {
        for (int i = 0; i < strokes && Board().curState == shuiguo::NuoMiZiMakeState::Rolling; ++i)
            Drag({i % 2 ? -60.0f : 60.0f, 0});
    }
    // The balls standing in the box.
    std::vector<shuiguo::DoneNuoMiZi*> BallsInBox() {
        std::vector<shuiguo::DoneNuoMiZi*> balls;
        for (auto& slot : Box().Slots())
            if (auto* ball = slot->GetInChildren<shuiguo::DoneNuoMiZi>();
                ball && !ball->object().destroying())
                balls.push_back(ball);
        return balls;
    }
};

}  // namespace test
