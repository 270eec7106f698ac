#include "meta/map/map_layout.h"

#include "meta/map/map_store_btn.h"
#include "meta/map/map_tables.h"
#include "meta/map/street_places.h"

#include "framework/core/system_manager.h"
#include "framework/ui/base_stage.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/pop_manager.h"
#include "framework/ui/screen_adapter.h"
#include "playerdata/data/store_keys.h"
#include "playerdata/data/user_data_mgr.h"
#include "shell/app/server_config.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "gamecore/level/stores.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

namespace meta::map {

using gamecore::LevelNumber;
using gamecore::StoreNumber;
using playerdata::UserDataMgr;

glm::vec3 MapInitPosAdapter::GetLocationShopPos(StoreNumber store, bool tallScreen) {
    const MapPosition* at = FindMapPosition(store);
    if (!at) {
        engine::log::Warning("the map has no place for store {}", playerdata::StoreName(store));
        return glm::vec3(0);
    }
    return {static_cast<float>(tallScreen ? at->xTall : at->x), static_cast<float>(at->y), 0};
}

StoreNumber MapInitPosAdapter::OpeningStore() {
    UserDataMgr& data = UserDataMgr::Instance();
    StoreNumber store = data.GetCurInProcessStore();
    // Once the main line is played through (its last store stands last in play
    // order), the map opens at a festival still to unlock: the spring one
    // first, the other once the spring one's ordinary levels are passed.
    constexpr StoreNumber kSpringFestival(302), kSecondFestival(802);
    if (data.GetLevelState(gamecore::AllStores().back().lastOrdinary()) >= 1) {
        if (!data.GetStoreUnlocked(kSpringFestival) && shell::ServerConfig.newYearOpen)
            return kSpringFestival;
        const gamecore::StoreLevels* spring = playerdata::StoreLevelsOf(kSpringFestival);
        if (spring && data.GetLevelState(spring->lastOrdinary()) >= 1 &&
            !data.GetStoreUnlocked(kSecondFestival) && shell::ServerConfig.n2Open)
            return kSecondFestival;
    }
    return store;
}

void MapInitPosAdapter::OnCreate() {
    using framework::ui::SpecialScreenAdapter;
    bool tall = SpecialScreenAdapter::GetScreenType() == framework::ui::SpecialScreenType::iPhone_X;
    transform().SetLocalPosition(GetLocationShopPos(OpeningStore(), tall));
}

// The table places a store for a screen 1334 units wide; on a narrower one
// (4:3 is 1000 wide) the first store would stand half off its edge. Once the
// screen has its size, the store is brought just into view.
void MapInitPosAdapter::LateUpdate() {
    if (fitted_) return;
    fitted_ = true;
    KeepInView(OpeningStore());
}

namespace {

// The stalls on the street and their planks, nearest the store's place first.
std::vector<StreetThing> StreetThingsNearestFirst(const engine::Object& content, float storeX) {
    struct Near {
        float distance;
        StreetThing thing;
    };
    std::vector<Near> things;
    auto add = [&](const engine::Object* thing, StreetThing::Kind kind) {
        if (!thing || !thing->activeInHierarchy() || !thing->rect()) return;
        glm::vec2 span(1e9f, -1e9f);
        for (const glm::vec3& corner : thing->rect()->WorldCorners()) {
            float x = content.transform().InverseTransformPoint(corner).x;
            span = {std::min(span.x, x), std::max(span.y, x)};
        }
        things.push_back({std::abs((span.x + span.y) / 2 - storeX), {span, kind}});
    };
    auto addStalls = [&](const auto& buttons) {
        for (auto* button : buttons) {
            bool opened = UserDataMgr::Instance().GetStoreUnlocked(button->gameType);
            add(&button->object(), opened ? StreetThing::Kind::OpenedStall : StreetThing::Kind::Stall);
            add(button->comingSoon.get(), StreetThing::Kind::Plank);
        }
    };
    addStalls(content.GetAllInChildren<MapStoreBtn>());
    addStalls(content.GetAllInChildren<MapHideStoreBtn>());
    std::sort(things.begin(), things.end(), [](const Near& a, const Near& b) {
        return std::tie(a.distance, a.thing.span.x) < std::tie(b.distance, b.thing.span.x);
    });
    std::vector<StreetThing> nearestFirst;
    nearestFirst.reserve(things.size());
    for (const Near& near : things) nearestFirst.push_back(near.thing);
    return nearestFirst;
}

}  // namespace

void MapInitPosAdapter::KeepInView(StoreNumber store) {
    constexpr float kStallHalfWidth = 150;  // half a stall and a little street
    engine::Object* viewport = object().parent();
    engine::RectTransform* content = object().rect();
    if (!viewport || !viewport->rect() || !content) return;
    std::optional<float> stallX;
    for (auto* stall : object().GetAllInChildren<MapStoreBtn>(true))
        if (stall->gameType == store) stallX = stall->transform().localPosition().x;
    for (auto* stall : object().GetAllInChildren<MapHideStoreBtn>(true))
        if (stall->gameType == store) stallX = stall->transform().localPosition().x;
    float halfView = viewport->rect()->rect().z / 2;
    float limit = halfView - kStallHalfWidth;
    if (!stallX || limit <= 0) return;
    glm::vec3 at = transform().localPosition();
    float onScreen = at.x + *stallX;
    at.x += std::clamp(onScreen, -limit, limit) - onScreen;
    float reach = std::max(content->rect().z / 2 - halfView, 0.0f);
    at.x = std::clamp(at.x, -reach, reach);

    // What the screen's edges meet looks meant (see StreetOpening), while the
    // store stays near the middle of the screen, or no farther out than its
    // usual place.
    float band = std::min(limit, std::max(halfView / 2, std::abs(at.x + *stallX)));
    at.x = StreetOpening(std::max(-*stallX - band, -reach), std::min(-*stallX + band, reach), halfView,
                         StreetThingsNearestFirst(object(), *stallX), at.x);
    transform().SetLocalPosition(at);
}

// ---- Walkers ----

int MapNpc::PointFor(const std::array<float, 7>& rates, int k) {
    float sum = 0;
    for (int i = 0; i < 6; ++i) {
        sum += rates[i];
        if (sum >= static_cast<float>(k)) return i;
    }
    return 6;
}

void MapNpc::OnCreate() { Init(); }

void MapNpc::Init() {
    const WalkerRow& row = WalkerWeights(UserDataMgr::Instance().GetCurInProcessStore());
    for (size_t i = 0; i < posRate.size(); ++i) posRate[i] = static_cast<float>(row.weights[i]);
    RandCurBornData();
    float r = world().random().Range(0.0f, curMaxMoveDistance);
    glm::vec2 direction = glm::length(speed) > 0 ? glm::normalize(speed) : glm::vec2(1, 0);
    glm::vec2 at = curBornPos + r * direction;
    transform().SetLocalPosition({at.x, at.y, 0});
    if (figure) figure->SetActive(true);
    walking_ = true;
}

void MapNpc::RandCurBornData() {
    int point = PointFor(posRate, world().random().Range(0, 100));
    curBornPos = point < static_cast<int>(bornPos.size()) ? bornPos[point] : glm::vec2(0);
    curMaxMoveDistance = point < static_cast<int>(maxMoveDistance.size()) ? maxMoveDistance[point] : 0;
}

void MapNpc::OnStart() { StartRoutine(Go()); }

namespace {

// A pop-up that dims the street this much leaves its walkers and its arrow resting where they are:
// through the dim the street reads the same still, and the screen needs no frames for them.
constexpr float kDimThatStills = 0.5f;

bool StreetDimmed() {
    auto dims = [](const framework::ui::PopManager* pops) {
        if (!pops) return false;
        return std::ranges::any_of(pops->getPanelList(), [](const auto& pop) {
            return pop && !pop->IsDisposed() && pop->isAlphaMask && pop->AlphaMask >= kDimThatStills;
        });
    };
    auto* stage = dynamic_cast<framework::ui::BaseStage*>(framework::SystemManager::GetStage());
    auto* system = framework::SystemManager::getInstance();
    return dims(stage ? stage->PopMgr.get() : nullptr) || dims(system ? &system->PopManager() : nullptr);
}

}  // namespace

void MapNpc::Update() {
    if (!walking_ || !world().clock().ambientFrame || StreetDimmed()) return;
    glm::vec3 at = transform().localPosition();
    auto step = static_cast<float>(world().clock().ambientDeltaTime);
    transform().SetLocalPosition({at.x + speed.x * step, at.y + speed.y * step, 0});
}

// Checked once a second; the straight walk itself runs every frame.
engine::Routine MapNpc::Go() {
    while (true) {
        co_await engine::Wait(1.0);
        glm::vec3 at = transform().localPosition();
        if (glm::length(glm::vec2(at.x, at.y) - curBornPos) >= curMaxMoveDistance) {
            if (figure) figure->SetActive(false);
            walking_ = false;
            ResetAndStart();
        }
    }
}

void MapNpc::ResetAndStart() {
    RandCurBornData();
    transform().SetLocalPosition({curBornPos.x, curBornPos.y, 0});
    if (figure) figure->SetActive(true);
    walking_ = true;
}

// ---- The arrow ----

void MapArrowBob::OnEnable() {
    if (t_ == 0) rest_ = transform().localPosition();
}

void MapArrowBob::Update() {
    if (!world().clock().ambientFrame || StreetDimmed()) return;
    t_ += world().clock().ambientDeltaTime;
    lift_ = height * 0.5f * (1 - std::cos(static_cast<float>(t_) * 6.2831853f / period));
    transform().SetLocalPosition(rest_ + glm::vec3(0, lift_, 0));
}

DEFINE_COMPONENT(MapInitPosAdapter);
DEFINE_COMPONENT(MapNpc);
DEFINE_COMPONENT(MapArrowBob);

}  // namespace meta::map
