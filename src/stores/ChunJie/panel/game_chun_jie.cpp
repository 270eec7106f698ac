#include "stores/ChunJie/panel/game_chun_jie.h"

#include "stores/ChunJie/panel/hong_bao.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/customers/customer_cai_shen.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/world.h"

#include <algorithm>

namespace chunjie {
namespace GameEvent = gamecore::GameEvent;

namespace {

constexpr std::string_view kFireworkSound = "audio|n1_firework";
constexpr int kFirstLevel = 351;
constexpr float kSpawnY = 450;

}  // namespace

int GameChunJie::RateOfLevel(int baseRate, int level) {
    return std::clamp(baseRate + 2 * level - 700, 38, 100);
}

void GameChunJie::OnStart() {
    GamePanelBase::OnStart();
    engine::Ref<GameChunJie> self(this);
    kit::AnswerWith(*this, GameEvent::Add_Cai_Shen_Hong_Bao_Down_Item, &GameChunJie::AddHongBaoDownItem);
    kit::HearWith(*this, GameEvent::Customer_Entry_Start, &GameChunJie::GiveRainToGods);
    AddHandler(GameEvent::Rush_Time_Started, [self](const gamecore::EventPayload&) {
        auto* game = gameplay::GameLogic::current();
        if (self && game && game->levelIndex().value == kFirstLevel) {
            kit::StopSound(kFireworkSound);
            self->StartFireworks();
        }
        return false;
    });
    auto* game = gameplay::GameLogic::current();
    if (!game || !game->gameLevel) return;
    int level = game->levelIndex().value;
    hongBaoRate = RateOfLevel(hongBaoRate, level);
    // The first level keeps its sky dark while the story visitor talks.
    if (level != kFirstLevel) StartFireworks();
}

void GameChunJie::StartFireworks() {
    if (fireworkRoot) fireworkRoot->SetActive(true);
    kit::PlayLooped(kFireworkSound);
}

bool GameChunJie::AddHongBaoDownItem() {
    engine::Random& random = world().random();
    bool envelope = random.Range(0, 101) < hongBaoRate;
    const auto& prefab = envelope ? hongBaoDownTemplate : hongBaoStarTemplate;
    int x = envelope ? random.Range(-600, 600) : random.Range(-682, 682);
    if (!prefab || !hongBaoDownRoot) return true;
    engine::Object& item = world().Instantiate(*prefab, hongBaoDownRoot.get());
    item.transform().SetLocalPosition({float(x), kSpawnY, 0});
    return true;
}

void GameChunJie::GiveRainToGods() {
    auto* customers = gameplay::CustomerMgr::current();
    if (!customers) return;
    for (gameplay::NormalCustomer* customer : customers->Customers()) {
        auto* god = dynamic_cast<gameplay::CustomerCaiShen*>(customer);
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
        co_await engine::Wait(random.Range(rangeInterval.x, rangeInterval.y));
        transform().SetLocalPosition({random.Range(rangeX.x, rangeX.y), random.Range(rangeY.x, rangeY.y), 0});
        if (animList.empty()) continue;
        if (auto& item = animList[size_t(random.Range(0, int(animList.size())))]) item->PlayForward();
    }
}

void N1FireworkItem::PlayForward() {
    curFrame = 0;
    fDelta = 0;
    object().SetActive(true);
}

void N1FireworkItem::Update() {
    fDelta += float(world().clock().deltaTime);
    if (fDelta <= stepInterval) return;
    fDelta = 0;
    OnNext(++curFrame);
}

void N1FireworkItem::OnNext(int frame) {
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
