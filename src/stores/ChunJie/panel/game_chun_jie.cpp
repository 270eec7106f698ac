/*
 * Hooks the fair's envelope rain onto the god of wealth and plays the street fireworks. When a
 * customer starts to enter, GiveRainToGods gives a driver to a god who has none. Apart from that,
 * N1FireworkAnim waits, moves itself and starts one N1FireworkItem, which then steps through its
 * own frames.
 */
#include "stores/ChunJie/panel/game_chun_jie.h"

#include "stores/ChunJie/panel/hong_bao.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/customers/customer_cai_shen.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/kit/answer.h"

#include "engine/scene/world.h"

namespace chunjie {
namespace GameEvent = gamecore::GameEvent;

void GameChunJie::OnStart() {
    FestivalPanel::OnStart();
    kit::HearWith(*this, GameEvent::Customer_Entry_Start, &GameChunJie::GiveRainToGods);
}

void GameChunJie::GiveRainToGods() {
    auto* customers = gameplay::CustomerMgr::current();
    if (!customers) return;
    for (gameplay::NormalCustomer* customer : customers->Customers()) {
        auto* god = dynamic_cast<gameplay::CustomerCaiShen*>(customer);
        // A god who already has a driver is skipped, so the event may come for other customers
        // without giving him a second one.
        if (!god || god->hongBaoLogic) continue;
        auto& rain = god->object().Add<N1HongBaoLogic>();
        rain.upItemTemplate = hongBaoUpTemplate;
        rain.upStartPos = engine::Ref<engine::Object>(god->object().Find("hands"));
        god->hongBaoLogic = engine::Ref<gameplay::RedEnvelopeRain>(&rain);
    }
}

// ---- Fireworks ----

void N1FireworkAnim::OnStart() { StartRoutine(Burst()); }

engine::Routine N1FireworkAnim::Burst() {
    engine::Random& random = world().random();
    while (true) {
        // The wait stands at the top of the loop so that the continue below still pauses before
        // the next try.
        co_await engine::Wait(random.Range(rangeInterval.x, rangeInterval.y));
        transform().SetLocalPosition({random.Range(rangeX.x, rangeX.y), random.Range(rangeY.x, rangeY.y), 0});
        if (animList.empty()) continue;
        // The upper bound is left out of the draw, so the index stays inside the list.
        if (auto& item = animList[size_t(random.Range(0, int(animList.size())))]) item->PlayForward();
    }
}

// A burst opens on its first frame at once, not on the last frame that the
// image kept from the burst before.
void N1FireworkItem::PlayForward() {
    curFrame = 0;
    fDelta = 0;
    object().SetActive(true);
    OnNext(0);
}

void N1FireworkItem::Update() {
    fDelta += float(world().clock().deltaTime);
    if (fDelta <= stepInterval) return;
    // Reset to zero, not reduced by the interval, so one update moves on by one frame at most. At
    // 60 updates a second and 0.04, a frame changes on the third update, at 0.05 seconds.
    fDelta = 0;
    OnNext(++curFrame);
}

void N1FireworkItem::OnNext(int frame) {
    // Running past the last frame ends the burst; an empty list hides it at once.
    if (frame >= int(spritesList.size())) {
        object().SetActive(false);
        return;
    }
    if (target) target->SetSprite(spritesList[size_t(frame)]);
}

DEFINE_COMPONENT(GameChunJie);
DEFINE_COMPONENT(N1FireworkAnim);
DEFINE_COMPONENT(N1FireworkItem);

}  // namespace chunjie
