#pragma once
// What brings the street to life and into place: the content node scrolls
// to the store in progress when the map is built, and the walkers stroll
// from starting points that follow the player's progress.

#include "gamecore/level/level_numbers.h"

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <vector>

namespace meta::map {

class MapInitPosAdapter : public engine::Component {
    COMPONENT(MapInitPosAdapter, engine::Component)

public:
    // The content position for a store; the zero point, with a warning, for one not on the map.
    static glm::vec3 GetLocationShopPos(gamecore::StoreNumber store, bool tallScreen = false);
    // The store the map opens at: the one in progress, or a festival store on offer at the end of the line.
    static gamecore::StoreNumber OpeningStore();

    // Moves the street so that the store's stall stands whole in view, as far as the street reaches.
    void KeepInView(gamecore::StoreNumber store);

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    bool fitted_ = false;
};

// A walker: seven starting points with a walking distance each, weighted by
// how far the player has come; it walks in a straight line and starts again
// from a newly drawn point once it has gone its distance.
class MapNpc : public engine::Component {
    COMPONENT(MapNpc, engine::Component)

public:
    std::vector<glm::vec2> bornPos;  // seven of each, set in the map's template
    std::vector<float> maxMoveDistance;
    glm::vec2 speed{40, 0};  // units a second, also the walking direction
    engine::Ref<engine::Object> figure;
    FIELDS(bornPos, maxMoveDistance, speed, figure)

    std::array<float, 7> posRate{};
    glm::vec2 curBornPos{};
    float curMaxMoveDistance = 0;

    void Init();
    void RandCurBornData();
    // The point for a draw k in [0, 99]: the first whose running weight reaches k, else the seventh.
    static int PointFor(const std::array<float, 7>& rates, int k);

protected:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    void ResetAndStart();
    engine::Routine Go();
    bool walking_ = false;
};

// The arrow over the store in progress bobs up and down to catch the eye.
class MapArrowBob : public engine::Component {
    COMPONENT(MapArrowBob, engine::Component)

public:
    float height = 12;    // units
    float period = 1.2f;  // seconds
    FIELDS(height, period)

    float lift() const { return lift_; }  // units above its rest, now

protected:
    void OnEnable() override;
    void Update() override;

private:
    glm::vec3 rest_{0};
    double t_ = 0;
    float lift_ = 0;
};

}  // namespace meta::map
