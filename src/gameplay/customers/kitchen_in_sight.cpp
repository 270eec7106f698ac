#include "gameplay/customers/kitchen_in_sight.h"

#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/drawn_box.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station_pictures.h"
#include "gameplay/kit/tap_item.h"
#include "gameplay/panel/in_use_prop_ui.h"
#include "gameplay/running/game_logic.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

#include <glm/common.hpp>

#include <limits>
#include <optional>
#include <vector>

namespace gameplay {
namespace {

using framework::ui::PixelBox;

// How far, in the canvas's units, a waiting customer's face and bubble move as it breathes and fidgets.
constexpr float kStir = 10;
// How far a station's pictures move as it works: a pot bobs, a machine shakes.
constexpr float kWorking = 4;

// A plate with a dish on it, which the player is about to serve.
bool HoldsFood(const engine::Object& object) {
    const auto* plate = object.Get<kit::HeldPlate>();
    return plate && plate->HasFood();
}

// What the player taps: the sources, which a tip leaves in sight as it does
// the faces, for every dish begins there and the front row is tapped all the
// time, and the plates with a dish waiting on them; and the tap areas of the
// cookers and the other plates, which it covers only where it must.
void AddTapped(const engine::Object& object, const engine::Canvas& canvas, framework::ui::InSight& seen) {
    if (!object.activeInHierarchy()) return;
    const bool source = object.Get<kit::SrcBase>() != nullptr;
    if (source || object.Get<kit::TapItem>()) {
        std::optional<PixelBox> box;
        AddRect(object, canvas, box);
        if (box) (source || HoldsFood(object) ? seen.must : seen.rather).push_back(*box);
    }
    for (const auto& child : object.children()) AddTapped(*child, canvas, seen);
}

}  // namespace

framework::ui::InSight KitchenInSight(const CustomerMgr& counter) {
    framework::ui::InSight seen;
    const GameLogic* game = GameLogic::current();
    const auto* canvas = counter.object().GetInParent<engine::Canvas>();
    if (!game || game->isGameEnded || game->IsPaused() || !canvas) return seen;
    // The pictures as the next frame shows them, with room for a face's stir while the tip stays.
    engine::Skeleton::ShowPendingPictures();
    const float stir = kStir * canvas->scaleFactor();
    auto keep = [&](const engine::Object* head, const CustomerBase& customer) {
        std::optional<PixelBox> face, bubble;
        if (head) AddDrawn(*head, *canvas, face);
        if (customer.orderRoot) AddDrawn(customer.orderRoot->object(), *canvas, bubble);
        for (const auto& box : {face, bubble})
            if (box) seen.must.push_back({box->low - stir, box->high + stir});
    };
    for (const NormalCustomer* customer : counter.Customers()) {
        if (customer->isInExit || !customer->isOrderShowing()) continue;
        keep(customer->skeletonAnim ? customer->skeletonAnim->object().Find("slots/head") : nullptr,
             *customer);
    }
    // A story visitor waiting for its meal, whose rig is its walking body.
    for (const auto& child : counter.object().children()) {
        const auto* visitor = child->Get<CustomerBase>();
        if (!visitor || child->Get<NormalCustomer>() || !visitor->isOrderShowing()) continue;
        keep(visitor->walkAnim ? visitor->walkAnim->object().Find("slots/head") : nullptr, *visitor);
    }
    const engine::Object* panel = counter.object().parent();
    if (!panel) return seen;
    if (const engine::Object* kitchen = panel->Find("kitchen")) {
        AddTapped(*kitchen, *canvas, seen);
        const float working = kWorking * canvas->scaleFactor();
        kit::ForEachStationPicture(*kitchen, [&](const engine::Object& picture) {
            std::optional<PixelBox> box;
            AddRect(picture, *canvas, box);
            if (box) seen.rather.push_back({box->low - working, box->high + working});
        });
    }
    // The cake and the props down the screen's edge, which are tapped in a hurry too.
    if (const auto* bar = panel->GetInChildren<InUsePropUI>()) {
        for (const engine::Object* button : PropButtons(*bar)) {
            std::optional<PixelBox> box;
            AddDrawn(*button, *canvas, box);
            if (box) seen.must.push_back(*box);
        }
    }
    return seen;
}

}  // namespace gameplay
