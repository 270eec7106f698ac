#include "stores/N2/panel/game_n2.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace n2 {
namespace GameEvent = gamecore::GameEvent;
namespace {

constexpr std::string_view kFireworkSound = "audio|n1_firework";
constexpr int kFirstLevel = 851;
constexpr float kSpawnY = 450;

}  // namespace

int GameN2::RateOfLevel(int baseRate, int level) { return std::clamp(baseRate + 2 * level - 1700, 38, 100); }

void GameN2::OnStart() {
    GamePanelBase::OnStart();
    kit::AnswerWith(*this, GameEvent::Add_Cai_Shen_Hong_Bao_Down_Item, &GameN2::AddHongBaoDownItem);
    kit::AnswerWith(*this, GameEvent::Rush_Time_Started, &GameN2::OnRushTimeStarted);
    auto* game = gameplay::GameLogic::current();
    if (!game || !game->gameLevel) return;
    int level = game->levelIndex().value;
    hongBaoRate = RateOfLevel(hongBaoRate, level);
    // The first level keeps its sky dark while the story visitor talks.
    if (level != kFirstLevel) StartFireworks();
}

bool GameN2::OnRushTimeStarted() {
    auto* game = gameplay::GameLogic::current();
    if (game && game->levelIndex().value == kFirstLevel) {
        kit::StopSound(kFireworkSound);
        StartFireworks();
    }
    if (dengLongRoot) dengLongRoot->SetActive(true);
    return false;
}

void GameN2::StartFireworks() {
    if (fireworkRoot) fireworkRoot->SetActive(true);
    kit::PlayLooped(kFireworkSound);
}

bool GameN2::AddHongBaoDownItem() {
    engine::Random& random = world().random();
    bool envelope = random.Range(0, 101) < hongBaoRate;
    const auto& prefab = envelope ? hongBaoDownPrefab : hongBaoStarPrefab;
    int x = envelope ? random.Range(-600, 600) : random.Range(-682, 682);
    if (!prefab || !hongBaoDownRoot) return true;
    engine::Object& item = world().Instantiate(*prefab, hongBaoDownRoot.get());
    item.transform().SetLocalPosition({float(x), kSpawnY, 0});
    return true;
}

// ---- Rising lanterns ----

glm::vec2 N2DengLongRoot::StartOf(int draw, int x) {
    return draw % 2 == 1 ? glm::vec2(x, 269) : glm::vec2(x, 169);
}

void N2DengLongRoot::OnEnable() {
    if (going_) return;
    going_ = true;
    StartRoutine(Go());
}

engine::Routine N2DengLongRoot::Go() {
    engine::Random& random = world().random();
    while (true) {
        if (dengLong) {
            int draw = random.Range(0, 100);
            int x = draw % 2 == 1 ? random.Range(-500, -160) : random.Range(-40, 160);
            glm::vec2 at = StartOf(draw, x);
            world().Instantiate(*dengLong, &object()).transform().SetLocalPosition({at, 0});
        }
        co_await engine::Wait(random.Range(0.0f, 6.0f));
    }
}

void N2DengLong::OnStart() {
    if (!spriteList.empty())
        if (auto* image = object().Get<engine::Image>()) {
            image->SetSprite(spriteList[size_t(world().random().Range(0, int(spriteList.size())))]);
            image->SetNativeSize();
        }
    startX_ = transform().localPosition().x;
}

void N2DengLong::Update() {
    float dt = float(world().clock().deltaTime);
    age_ += dt;
    glm::vec3 at = transform().localPosition();
    at.y += riseSpeed * dt;
    at.x = startX_ + sway * std::sin(age_ * 1.3f);
    transform().SetLocalPosition(at);
    if (at.y > kGoneY) world().Destroy(object());
}

DEFINE_COMPONENT(GameN2);
DEFINE_COMPONENT(N2DengLongRoot);
DEFINE_COMPONENT(N2DengLong);

}  // namespace n2
