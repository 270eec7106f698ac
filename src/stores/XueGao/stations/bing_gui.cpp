/*
 * Keeps finished lollies and bowls of shaved ice in the freezer's open slots, and plays the snow
 * on it. A dish arrives as an event payload, is taken by the shared shelf, and only then has its
 * slot scaled and its touch area fitted to the compartment. MakeBaoBing also walks the opened
 * slots to find bowls for toppings.
 */
#include "stores/XueGao/stations/bing_gui.h"

#include "stores/XueGao/stations/bao_bing.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"

#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "engine/scene/shown.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

#include <cmath>

namespace xuegao {
namespace GameEvent = gamecore::GameEvent;

void S3BingGui::OnStart() {
    Shelf::OnStart();
    size_t open = OpenSlots();
    // With two slots open, lock2 is hidden and lock3 still shows.
    SetShown(lock2, open < 2);
    SetShown(lock3, open < 3);
    engine::Ref<S3BingGui> self(this);
    kit::AnswerWith(*this, GameEvent::Check_Bing_Gui_Pos, &S3BingGui::OnNotifyCheckPos);
    AddHandler(GameEvent::Add_One_Done_Xue_Gao, [self](const gamecore::EventPayload& payload) {
        // The handler returns false whether or not the dish was taken, so its result tells the
        // sender nothing.
        if (self) self->TakeInto(payload, kLollyScale, false);
        return false;
    });
    AddHandler(GameEvent::Add_One_Done_Bao_Bing, [self](const gamecore::EventPayload& payload) {
        if (self) self->TakeInto(payload, kBowlScale, true);
        return false;
    });
}

std::vector<engine::Object*> S3BingGui::OpenedSlots() const {
    std::vector<engine::Object*> open;
    // OpenSlots must not exceed the number of itemsRoots. Null slots are skipped, so the list can
    // be shorter than that count.
    for (size_t i = 0; i < OpenSlots(); ++i)
        if (itemsRoots[i]) open.push_back(itemsRoots[i].get());
    return open;
}

void S3BingGui::TakeInto(const gamecore::EventPayload& payload, float scale, bool hideBoard) {
    // The payload has to hold exactly an engine::Object*; for any other type this form of any_cast
    // gives null and the event is ignored.
    auto* dish = std::any_cast<engine::Object*>(&payload);
    kit::DoneBase* done = dish && *dish ? (*dish)->Get<kit::DoneBase>() : nullptr;
    if (!done) return;
    if (hideBoard)
        if (auto* bowl = (*dish)->Get<DoneBaoBing>()) SetShown(bowl->board, false);
    if (!Take(*done)) return;
    // The slot shrinks what it holds; the dish keeps its size until it has settled.
    engine::Object* slot = (*dish)->parent();
    if (!slot) return;
    slot->transform().SetLocalScale({scale, scale, 1});
    TouchAcrossCompartment(**dish, scale);
}

void S3BingGui::TouchAcrossCompartment(engine::Object& dish, float scale) const {
    auto* graphic = dish.Get<engine::Graphic>();
    // The width is measured between the first two slots, so without both of them the padding stays
    // as it was.
    if (!graphic || !dish.rect() || itemsRoots.size() < 2 || !itemsRoots[0] || !itemsRoots[1]) return;
    // A compartment is as wide as the step from one slot to the next; the
    // dish settles there at its own scale of 1 inside the shrunk slot.
    float pitch =
        std::abs(itemsRoots[1]->transform().localPosition().x - itemsRoots[0]->transform().localPosition().x);
    // Dividing by scale turns the pitch into the dish's own units. For a dish 200 wide, a pitch of
    // 90 and a scale of 0.5, the compartment is 180 wide and each side gives up 10. A narrower
    // dish gets a negative padding, which widens its touch area.
    float spare = (dish.rect()->rect().z - pitch / scale) / 2;
    graphic->raycastPadding.x = graphic->raycastPadding.z = spare;
}

void S3BingGuiSnowAnim::OnStart() { StartRoutine(Snow()); }

engine::Routine S3BingGuiSnowAnim::Snow() {
    // The random first wait keeps several of these from snowing in step.
    co_await engine::Wait(world().random().Range(2.0f, 6.0f));
    while (true) {
        kit::PlayClip(anim, world().random().Range(0, 2) == 1 ? "xuehua2" : "xuehua1",
                      {.speed = world().random().Range(0.8f, 1.2f)});
        // This wait counts from the start of the clip, not from its end, and the loop has no exit
        // of its own.
        co_await engine::Wait(world().random().Range(5.0f, 9.0f));
    }
}

DEFINE_COMPONENT(S3BingGui);
DEFINE_COMPONENT(S3BingGuiSnowAnim);

}  // namespace xuegao
