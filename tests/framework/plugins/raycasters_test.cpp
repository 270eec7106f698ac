#include "framework/plugins/raycasters.h"

#include "engine/ui/button.h"
#include "support/ui_fixture.h"

namespace framework::plugins {
namespace {

class Raycasters : public test::UiFixture {};

TEST_F(Raycasters, ADisabledRaycasterTurnsItsCanvasInputOff) {
    auto& raycaster = canvasObject->Add<ZuvGraphicRaycaster>();
    engine::Object& button = Box("button", {0, 0}, {100, 100});
    int clicks = 0;
    auto connection = button.Add<engine::Button>().onClick.Connect([&] { ++clicks; });
    Tap(button);
    raycaster.SetEnabled(false);
    Tap(button);
    EXPECT_EQ(clicks, 1);
    canvasObject->SetActive(false);
    raycaster.SetEnabled(true);  // switched while hidden
    canvasObject->SetActive(true);
    Tap(button);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(canvasObject->GetAll<RaycasterGate>().size(), 1u);
}

}  // namespace
}  // namespace framework::plugins
