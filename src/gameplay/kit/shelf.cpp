/*
 * Takes finished dishes into slots, slides them there and clears them when the story visitor's
 * meal is complete. A dish usually arrives through SendToShelf, which asks the check event and
 * then sends the add event; AnswerOn ties these to FreeSlot and Take. A slot's children are the
 * only record of what it holds, so changing a dish's parent is what takes or frees a slot.
 */
#include "gameplay/kit/shelf.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/grades.h"

#include "actions/composite_actions.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "actions/node.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace kit {

// Defined here because the header only forward-declares CCNode, and destroying the vector of
// unique_ptr needs the full type.
Shelf::Shelf() = default;
Shelf::~Shelf() = default;

void Shelf::OnStart() {
    AddHandler(gamecore::GameEvent::NPC_All_Food_Received, [self = engine::Ref<Shelf>(this)](const auto&) {
        if (self) self->OnNpcAllFoodReceived();
        return false;
    });
}

size_t Shelf::OpenSlots() const {
    if (slotsItem.empty()) return Slots().size();
    auto item = UpgradeItemNamed(slotsItem);
    if (!item) {
        engine::log::Error("{}: unknown upgrade item '{}' for its slots", object().Path(), slotsItem);
        return Slots().size();
    }
    // The count is raised to 0 before the cast, since a negative one would turn into a huge
    // size_t. With five slots, a count of 3 opens 3, -1 opens none and 7 opens 5.
    return std::min(size_t(std::max(SlotCount(*item), 0)), Slots().size());
}

std::optional<size_t> Shelf::FreeSlot() const {
    for (size_t i = 0; i < OpenSlots(); ++i) {
        engine::Object* slot = Slots()[i].get();
        // A null entry in the slot list is passed over and never offered.
        if (!slot) continue;
        // A dish that left was handed to the flying layer, or is going.
        bool taken = std::any_of(slot->children().begin(), slot->children().end(),
                                 [](const auto& child) { return !child->destroying(); });
        if (!taken) return i;
    }
    return std::nullopt;
}

bool Shelf::OnNotifyCheckPos() const { return FreeSlot().has_value(); }

void Shelf::AnswerOn(std::string_view checkEvent, std::string_view addEvent) {
    AnswerWith(*this, checkEvent, &Shelf::OnNotifyCheckPos);
    HearWithPayload<engine::Object*>(*this, addEvent, [](Shelf& shelf, engine::Object* dish) {
        if (dish) shelf.OnNotifyAddOne(*dish);
    });
}

void Shelf::OnNotifyAddOne(engine::Object& dish) {
    if (auto* done = dish.Get<DoneBase>()) Take(*done);
}

// Looks through all the slots, not just the open ones, and is true from the moment Take changes
// the parent, before the dish lands.
bool Shelf::Holds(const DoneBase& dish) const {
    const engine::Object* parent = dish.object().parent();
    return parent && std::any_of(Slots().begin(), Slots().end(),
                                 [&](const auto& slot) { return slot.get() == parent; });
}

bool Shelf::Take(DoneBase& dish) {
    std::optional<size_t> free = FreeSlot();
    if (!free) return false;
    dish.SetCanTap(false);
    dish.StopNormalAddAnim();
    // The new parent is set before the slide, so FreeSlot counts the slot as taken while the dish
    // is still on its way. The dish stays where it stands, and its local position becomes the
    // distance left to cover.
    dish.object().SetParent(Slots()[*free].get(), true);
    auto& placed = dish.transform();
    // The time follows the distance, so the speed is the same from anywhere: 500 units away takes
    // 0.25 seconds.
    float seconds = glm::length(glm::vec2(placed.localPosition())) / kShelfSlideSpeed;

    // One slide a slot, bound to the dish that goes there. The dish kept its
    // size as it changed parents and comes to the slot's own as it slides, so
    // that it lands as large as it stays rather than snapping at the bounce.
    actionNodes.resize(Slots().size());
    auto& slide = actionNodes[*free];
    if (!slide) slide = std::make_unique<actions::CCNode>();
    // The slot's last slide may still be running if its dish left early; it has to stop before the
    // node is bound to another dish.
    slide->StopAllActions();
    slide->CombineGameObject(&dish.object());
    engine::Ref<DoneBase> landed(&dish);
    engine::Ref<Shelf> self(this);
    slide->RunAction(actions::CCSequence::Create(
        actions::CCSpawn::Create(std::make_shared<actions::CCMoveTo>(seconds, actions::CCPoint{0, 0}),
                                 std::make_shared<actions::CCRotateTo>(seconds, 0.0f),
                                 std::make_shared<actions::CCScaleTo>(seconds, 1.0f)),
        std::make_shared<actions::CCDelayTime>(0.1f), std::make_shared<actions::CCCallFunc>([landed, self] {
            // The callback comes after the slide and a 0.1 second pause, by which time the dish or
            // the shelf may be gone.
            if (landed && self) self->foodMoveFinished(*landed);
        })));
    return true;
}

void Shelf::foodMoveFinished(DoneBase& dish) {
    dish.transform().SetLocalPosition({0, 0, 0});
    dish.transform().SetLocalEulerAngles({0, 0, 0});
    dish.SetCanTap(true);
    // A dish that already carries the bounce plays that one again instead of gaining a second.
    auto* bounce = dish.object().Get<FoodAddAnim>();
    (bounce ? *bounce : dish.object().Add<FoodAddAnim>()).Play();
}

void Shelf::OnNpcAllFoodReceived() {
    // Slides stop first, so no landing callback makes a dish tappable while it is being cleared
    // away.
    for (auto& slide : actionNodes)
        if (slide) slide->StopAllActions();
    for (const auto& slot : Slots())
        if (slot)
            for (auto& child : slot->children()) world().Destroy(*child);
}

void Shelf::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    for (auto& slide : actionNodes)
        if (slide) slide->StopAllActions();
}

bool SendToShelf(DoneBase& dish, std::string_view checkEvent, std::string_view addEvent) {
    // The check comes before anything on the dish changes, so a refused dish keeps its taps and
    // its place.
    if (!dish.ExecHandlers(checkEvent)) {
        engine::log::Info("{}: the shelf is full; the dish stays where it stands", dish.object().Path());
        return false;
    }
    // Taps stay off during the slide; foodMoveFinished turns them on again once the dish has
    // landed.
    dish.SetCanTap(false);
    dish.ExecHandlers(addEvent, &dish.object());
    return true;
}

DEFINE_COMPONENT(Shelf);

}  // namespace kit
