#include "stores/KaFei/stations/milk_squash.h"

#include "actions/composite_actions.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "actions/node.h"
#include "engine/scene/transform.h"

namespace kafei {

KaFei12T2NaiGaiAnim::KaFei12T2NaiGaiAnim() : actionNode(std::make_unique<actions::CCNode>()) {}
KaFei12T2NaiGaiAnim::~KaFei12T2NaiGaiAnim() = default;

void KaFei12T2NaiGaiAnim::OnEnable() {
    engine::Ref<KaFei12T2NaiGaiAnim> self(this);
    Invoke(delayTime, [self] {
        if (self) self->Play();
    });
}

void KaFei12T2NaiGaiAnim::OnDestroy() {
    actionNode->StopAllActions();
    CancelInvokes();
}

// The pivot moves to the foot for the squash, with the position lowered by
// half the height so that the picture does not jump, and comes back after.
void KaFei12T2NaiGaiAnim::Play() {
    engine::RectTransform* box = rect ? rect->rect() : nullptr;
    if (!box) return;
    // A squash started again midway keeps the place the picture stood at
    // before the first; taken again, the lowered place would stick.
    if (!squashing_) restPos_ = box->localPosition();
    squashing_ = true;
    box->SetPivot({0.5f, 0});
    box->SetLocalPosition(restPos_ - glm::vec3{0, box->size().y / 2, 0});
    actionNode->StopAllActions();
    box->SetLocalScale({1, scale1, 1});
    actionNode->CombineGameObject(rect.get());
    engine::Ref<KaFei12T2NaiGaiAnim> self(this);
    actionNode->RunAction(
        actions::CCSequence::Create(std::make_shared<actions::CCScaleTo>(scaleTime, 1.0f, scale2),
                                    std::make_shared<actions::CCScaleTo>(scaleTime, 1.0f, scale3),
                                    std::make_shared<actions::CCScaleTo>(scaleTime, 1.0f, scale4),
                                    std::make_shared<actions::CCScaleTo>(scaleTime, 1.0f, 1.0f),
                                    std::make_shared<actions::CCCallFunc>([self] {
                                        if (!self || !self->rect || !self->rect->rect()) return;
                                        self->squashing_ = false;
                                        self->rect->rect()->SetPivot({0.5f, 0.5f});
                                        self->rect->rect()->SetLocalPosition(self->restPos_);
                                    })));
}

DEFINE_COMPONENT(KaFei12T2NaiGaiAnim);

}  // namespace kafei
