#include "meta/map/map_layout.h"

#include "meta/map/map_store_btn.h"
#include "meta/map/map_tables.h"

#include "shell/app/server_config.h"
#include "shell/data/store_keys.h"
#include "shell/data/user_data_mgr.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "gameplay/level/stores.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

namespace meta::map {

using gameplay::LevelNumber;
using gameplay::StoreNumber;
using shell::UserDataMgr;

glm::vec3 MapInitPosAdapter::GetLocationShopPos(StoreNumber store, bool tallScreen) {
    const MapPosition* at = FindMapPosition(store);
    if (!at) {
        engine::log::Warning("the map has no place for store {}", shell::StoreName(store));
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
    if (data.GetLevelState(gameplay::AllStores().back().lastOrdinary()) >= 1) {
        if (!data.GetStoreUnlocked(kSpringFestival) && shell::ServerConfig.newYearOpen)
            return kSpringFestival;
        const gameplay::StoreLevels* spring = shell::StoreLevelsOf(kSpringFestival);
        if (spring && data.GetLevelState(spring->lastOrdinary()) >= 1 &&
            !data.GetStoreUnlocked(kSecondFestival) && shell::ServerConfig.n2Open)
            return kSecondFestival;
    }
    return store;
}

void MapInitPosAdapter::OnCreate() { transform().SetLocalPosition(GetLocationShopPos(OpeningStore())); }

// The table places a store for a screen 1334 units wide; on a narrower one
// (4:3 is 1000 wide) the first store would stand half off its edge. Once the
// screen has its size, the store is brought just into view.
void MapInitPosAdapter::LateUpdate() {
    if (fitted_) return;
    fitted_ = true;
    KeepInView(OpeningStore());
}

namespace {

// The street's positions at which nothing along it is cut by the screen's
// edge: each thing stands whole in view or wholly out of it.
class UncutPlaces {
public:
    UncutPlaces(float lowest, float highest, float halfView) : halfView_(halfView) {
        if (lowest <= highest) places_.push_back({lowest, highest});
    }

    // Keeps only the places where the span [left, right] of the street stands
    // whole in view; when there are none, those where it stands wholly out of
    // view; when neither is left, the span is cut, and the places stay.
    void KeepWhole(glm::vec2 span) {
        if (!Keep({InView(span)})) KeepUncut(span);
    }
    // Keeps only the places where the span stands whole in view or wholly out
    // of it, neither preferred; when none is left, the span is cut.
    void KeepUncut(glm::vec2 span) {
        constexpr float kFar = 1e9f;
        Keep({{-kFar, -halfView_ - span.y}, InView(span), {halfView_ - span.x, kFar}});
    }

    // The place nearest to x, or x when there is none.
    float Nearest(float x) const {
        std::optional<float> best;
        for (glm::vec2 place : places_) {
            float at = std::clamp(x, place.x, place.y);
            if (!best || std::abs(at - x) < std::abs(*best - x)) best = at;
        }
        return best.value_or(x);
    }

private:
    glm::vec2 InView(glm::vec2 span) const { return {-halfView_ - span.x, halfView_ - span.y}; }

    bool Keep(std::initializer_list<glm::vec2> ranges) {
        std::vector<glm::vec2> kept;
        for (glm::vec2 place : places_)
            for (glm::vec2 range : ranges) {
                glm::vec2 both(std::max(place.x, range.x), std::min(place.y, range.y));
                if (both.x <= both.y) kept.push_back(both);
            }
        if (kept.empty()) return false;
        places_ = std::move(kept);
        return true;
    }

    float halfView_;
    std::vector<glm::vec2> places_;
};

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

    // Neither a stall the player has opened nor a plank of a kitchen to come
    // stands cut by the screen's edge, as far as the store stays in view. Where
    // not all can be, those nearer the store come first. An opened stall is
    // kept whole where it can be, as the player's own; a plank only needs not
    // to be cut, since bringing one in may cut the one behind it where leaving
    // both out cuts none.
    struct Thing {
        glm::vec2 span;  // left and right along the street
        float distance;  // from the store
        bool opened;
    };
    std::vector<Thing> things;
    auto add = [&](const engine::Object* thing, bool opened) {
        if (!thing || !thing->activeInHierarchy() || !thing->rect()) return;
        glm::vec2 span(1e9f, -1e9f);
        for (const glm::vec3& corner : thing->rect()->WorldCorners()) {
            float x = transform().InverseTransformPoint(corner).x;
            span = {std::min(span.x, x), std::max(span.y, x)};
        }
        things.push_back({span, std::abs((span.x + span.y) / 2 - *stallX), opened});
    };
    auto addStalls = [&](const auto& stalls) {
        for (auto* stall : stalls) {
            add(stall->comingSoon.get(), false);
            if (UserDataMgr::Instance().GetStoreUnlocked(stall->gameType)) add(&stall->object(), true);
        }
    };
    addStalls(object().GetAllInChildren<MapStoreBtn>());
    addStalls(object().GetAllInChildren<MapHideStoreBtn>());
    std::sort(things.begin(), things.end(), [](const Thing& a, const Thing& b) {
        return std::tie(a.distance, a.span.x) < std::tie(b.distance, b.span.x);
    });
    UncutPlaces places(std::max(-*stallX - limit, -reach), std::min(-*stallX + limit, reach), halfView);
    for (const Thing& thing : things) {
        if (thing.opened)
            places.KeepWhole(thing.span);
        else
            places.KeepUncut(thing.span);
    }
    at.x = places.Nearest(at.x);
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

void MapNpc::Update() {
    if (!walking_) return;
    glm::vec3 at = transform().localPosition();
    auto step = static_cast<float>(world().clock().deltaTime);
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
    t_ += world().clock().deltaTime;
    float lift = height * 0.5f * (1 - std::cos(static_cast<float>(t_) * 6.2831853f / period));
    transform().SetLocalPosition(rest_ + glm::vec3(0, lift, 0));
}

DEFINE_COMPONENT(MapInitPosAdapter);
DEFINE_COMPONENT(MapNpc);
DEFINE_COMPONENT(MapArrowBob);

}  // namespace meta::map
