/*
 * Fills, reads and clears the fruit slots of a dish. A slot's type of 0 means empty, and that one
 * number is what AddFruit searches for, Types skips and Reset restores, so no separate count has
 * to be kept in step. A fruit counts as on the plate as soon as AddFruit takes it, before its
 * short flight has ended.
 */
#include "stores/ShuiGuo/stations/fruit_plate.h"

#include "gameplay/kit/effects.h"
#include "gameplay/kit/kinds.h"
#include "gameplay/kit/sound.h"

#include "actions/composite_actions.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "engine/scene/shown.h"
#include "engine/scene/transform.h"

namespace shuiguo {

void FruitPicture::SetType(int fruit) {
    // A number without a picture becomes 0: with three pictures, fruit 4 leaves the slot empty.
    type = fruit >= 1 && fruit <= int(types.size()) ? fruit : 0;
    kit::ShowKindIn(object(), type, types);
}

void ShowFruits(const std::vector<engine::Ref<FruitPicture>>& slots, const std::vector<int>& fruits) {
    // Slots past the end of the order get 0, which clears what an earlier order showed: fruits {2}
    // on two slots gives 2 and empty.
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i]) slots[i]->SetType(i < fruits.size() ? fruits[i] : 0);
}

void FruitPlate::OnCreate() {
    actionNode = std::make_unique<actions::CCNode>();
    for (auto& slot : posList)
        if (slot) slot->SetType(0);
    SetShown(posRoot, false);
}

bool FruitPlate::AddFruit(int fruit, const glm::vec3* from) {
    for (auto& slot : posList) {
        if (!slot || slot->type != 0) continue;
        slot->SetType(fruit);
        SetShown(posRoot, true);
        kit::PlayOnce("audio|add_pei_liao");
        engine::Object& picture = slot->object();
        // Home is read before the picture is moved to the start point, because the flight has to
        // end there.
        glm::vec3 home = picture.transform().localPosition();
        engine::Ref<FruitPlate> self(this);
        engine::Ref<engine::Object> landed(&picture);
        auto bounce = [self, landed] {
            if (!self) return;
            self->PlayNormalAddAnim();
            if (landed)
                if (auto* squash = landed->Get<kit::FoodAddAnim>()) squash->Play();
        };
        if (!from) {
            bounce();
            return true;
        }
        picture.transform().SetPosition(*from);
        actionNode->StopAllActions();
        actionNode->CombineGameObject(&picture);
        actionNode->RunAction(actions::CCSequence::Create(
            std::make_shared<actions::CCMoveTo>(kFlySeconds, actions::CCPoint(home.x, home.y)),
            std::make_shared<actions::CCCallFunc>(bounce)));
        return true;
    }
    return false;
}

std::vector<int> FruitPlate::Types() const {
    std::vector<int> fruits;
    for (auto& slot : posList)
        if (slot && slot->type != 0) fruits.push_back(slot->type);
    return fruits;
}

void FruitPlate::Reset() {
    HeldPlate::Reset();
    // A fruit still in flight must not land and bounce on a cleared plate.
    if (actionNode) actionNode->StopAllActions();
    for (auto& slot : posList)
        if (slot) slot->SetType(0);
    SetShown(posRoot, false);
}

DEFINE_COMPONENT(FruitPicture);
DEFINE_COMPONENT(NuoMiZiTypesRoot);
DEFINE_COMPONENT(ShuiGuoLaoTypesRoot);
DEFINE_COMPONENT(PenQuanTypesRoot);
DEFINE_COMPONENT(FruitPlate);

}  // namespace shuiguo
