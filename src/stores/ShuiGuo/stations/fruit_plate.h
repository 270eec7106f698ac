#pragma once
// What the stall's dishes show their fruit with: a picture per fruit, of
// which the chosen one shows, and a plate of such slots that fill in order
// (a fountain plate, a fruit bowl).

#include "stores/ShuiGuo/stations/shui_guo_config.h"

#include "gameplay/kit/held_plate.h"

#include <glm/vec3.hpp>

#include <vector>

namespace shuiguo {

// One picture per fruit, fruit 1 first; none hides the slot.
class FruitPicture : public engine::Component {
    COMPONENT(FruitPicture, engine::Component)

public:
    std::vector<engine::Ref<engine::Object>> types;
    FIELDS(types)

    int type = 0;

    void SetType(int fruit);
};

// The fruit pictures of each dish: a rice ball's coating, a fruit bowl's
// cut fruit, a fountain plate's glazed fruit.
class NuoMiZiTypesRoot : public FruitPicture {
    COMPONENT(NuoMiZiTypesRoot, FruitPicture)
};

class ShuiGuoLaoTypesRoot : public FruitPicture {
    COMPONENT(ShuiGuoLaoTypesRoot, FruitPicture)
};

class PenQuanTypesRoot : public FruitPicture {
    COMPONENT(PenQuanTypesRoot, FruitPicture)
};

// A plate whose fruits fill its slots in order; the whole row shows once it holds one.
class FruitPlate : public kit::HeldPlate {
    COMPONENT(FruitPlate, kit::HeldPlate)

public:
    std::vector<engine::Ref<FruitPicture>> posList;
    engine::Ref<engine::Object> posRoot;
    FIELDS(posList, posRoot)

    static constexpr float kFlySeconds = 0.1f;

    // The fruit flies into the first empty slot from `from` (world space);
    // false when every slot holds one.
    bool AddFruit(int fruit, const glm::vec3* from = nullptr);
    // The fruits in slot order.
    std::vector<int> Types() const;
    bool HasFruit() const { return !Types().empty(); }
    bool HasFood() const override { return HasFruit(); }
    void Reset() override;

protected:
    void OnCreate() override;
};

// Shows the slots of an ordered dish, one fruit each.
void ShowFruits(const std::vector<engine::Ref<FruitPicture>>& slots, const std::vector<int>& fruits);

}  // namespace shuiguo
