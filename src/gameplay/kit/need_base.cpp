#include "gameplay/kit/need_base.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/customers/template_loading.h"
#include "gameplay/kit/customer_side.h"
#include "gameplay/running/game_logic.h"

#include "actions/composite_actions.h"
#include "actions/eases.h"
#include "actions/effects/skeleton_anim_util.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"

#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

#include <glm/geometric.hpp>

#include <array>

namespace kit {

namespace GameEvent = gamecore::GameEvent;

namespace {

// The middle of what `object` shows, in world space; its place when it has no rectangle.
glm::vec3 CentreOf(const engine::Object& object) {
    const auto* r = object.rect();
    if (!r) return object.transform().position();
    std::array<glm::vec3, 4> corners = r->WorldCorners();
    return (corners[0] + corners[2]) / 2.0f;
}

}  // namespace

void FlyFood(actions::CCNode& node, engine::Object& food, const engine::Object& to, bool ease,
             std::function<void()> arrived) {
    engine::Transform* parent = food.transform().parent();
    glm::vec3 world = to.transform().position();
    glm::vec3 target = parent ? parent->InverseTransformPoint(world) : world;
    // A food standing on its bottom edge lands centred on the target.
    if (auto* r = food.rect(); r && r->pivot().y == 0) target.y -= r->size().y / 2;
    glm::vec3 from = food.transform().localPosition();
    float seconds = glm::length(glm::vec2(target - from)) / NeedBase::kFlightSpeed;

    node.CombineGameObject(&food);
    std::shared_ptr<actions::CCActionInterval> move =
        std::make_shared<actions::CCMoveTo>(seconds, actions::CCPoint(target.x, target.y));
    std::shared_ptr<actions::CCActionInterval> shrink = std::make_shared<actions::CCScaleTo>(seconds, 0.5f);
    if (ease) {
        move = std::make_shared<actions::CCEaseIn>(move, 2.0f);
        shrink = std::make_shared<actions::CCEaseIn>(shrink, 2.0f);
    }
    node.RunAction(actions::CCSequence::Create(actions::CCSpawn::Create(move, shrink),
                                               std::make_shared<actions::CCCallFunc>(std::move(arrived))));
}

void LiftFood(gamecore::GameEventBehaviour& asker, engine::Object& food) {
    if (asker.ExecHandlers(GameEvent::Food_Request_Change_Show_Order, &food)) return;
    // No flight root on this screen: the food sorts itself above the kitchen.
    auto* canvas = food.Get<engine::Canvas>();
    if (!canvas) canvas = &food.Add<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kFlyingFoodSortingOrder;
}

void NeedBase::OnStart() {
    engine::Ref<NeedBase> self(this);
    sendFoodhandler = AddHandler(GetSendFoodNotifyID(), [self](const gamecore::EventPayload& payload) {
        auto* offered = std::any_cast<engine::Object*>(&payload);
        return self && offered && *offered && self->OnCheckIsCanExec(**offered);
    });
}

bool NeedBase::OnCheckIsCanExec(engine::Object& offered) {
    return Matches(offered) && object().activeInHierarchy();
}

void NeedBase::DoReceive(engine::Object& food) {
    if (isInDestroy) return;  // a second delivery while it leaves takes and counts nothing
    RemoveHandler(sendFoodhandler);
    ChangeShowOrder(food);
    if (!foodMoveNode) foodMoveNode = std::make_unique<actions::CCNode>();
    flying_ = engine::Ref<engine::Object>(food);
    engine::Ref<NeedBase> self(this);
    engine::Ref<engine::Object> flying(food);
    FlyFood(*foodMoveNode, food, object(), true, [self, flying] {
        if (self && flying) self->foodMoveFinished(*flying);
    });
    if (std::string counter = Counter(); !counter.empty()) gameplay::GameLogic::Count(counter);
}

void NeedBase::ChangeShowOrder(engine::Object& food) { LiftFood(*this, food); }

void NeedBase::foodMoveFinished(engine::Object& food) {
    if (isInDestroy) return;
    isReceived = true;
    flying_ = {};
    // Where the food came down, not where the dish stands now: a dish that
    // landed in the same frame may have shrunk the bubble and moved this one.
    glm::vec3 landed = CentreOf(food);
    auto* customer = object().GetInParent<FoodReceiver>(true);
    std::string_view clip = customer && !customer->PaysForFood() ? "heart" : "coin";
    if (customer) customer->OneFoodReceived(*this);
    ExecHandlers(GameEvent::Food_Receive_Finished, &food);
    world().Destroy(food);
    gameplay::GameLogic::Count("Make_Some_Food");
    gameplay::GameLogic::Count("Make_Many_Food");
    // The burst arrives later, as a template load delivers; a dish gone by then shows none.
    Invoke(0, [this, clip, landed] {
        OnAnimLoaded(gameplay::LoadTemplateNow(*this, kBurstBundle, kBurstName).get(), clip, landed);
    });
}

void NeedBase::OnAnimLoaded(const engine::Template* burst, std::string_view clip, glm::vec3 landed) {
    if (isInDestroy) return;
    if (burst) PlayBurst(*burst, clip, landed);
    // Without its burst the dish still leaves the bubble, rather than stand there served.
    auto* group = object().Get<engine::CanvasGroup>();
    if (!group) group = &object().Add<engine::CanvasGroup>();
    group->alpha = 0;
    Invoke(0.5, [this] { Close(); });
}

void NeedBase::PlayBurst(const engine::Template& burst, std::string_view clip, glm::vec3 landed) {
    engine::Transform* parent = transform().parent();
    // The bubble goes as soon as its last dish lands; that burst shows on what held the bubble.
    engine::Transform* shown = parent;
    while (shown && !shown->object().activeInHierarchy()) shown = shown->parent();
    if (!shown) return;
    float scale = kBurstScale;
    if (float held = shown->lossyScale().x; shown != parent && held != 0)
        scale *= parent->lossyScale().x / held;
    engine::Object& made = world().Instantiate(burst, &shown->object());
    made.transform().SetLocalScale(scale);
    made.transform().SetPosition(landed);
    effects::SkeletonAnimUtil::PlaySkeletonAnim(engine::Ref<engine::Skeleton>(made.Get<engine::Skeleton>()),
                                                clip);
}

void NeedBase::Close() { object().SetActive(false); }

void NeedBase::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    if (foodMoveNode) foodMoveNode->StopAllActions();
    if (engine::Object* food = flying_.get(); food && !isReceived) world().Destroy(*food);
    CancelInvokes();
    isInDestroy = true;
}

DEFINE_COMPONENT(NeedBase);

}  // namespace kit
