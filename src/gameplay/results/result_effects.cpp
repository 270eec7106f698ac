/*
 * Runs the two moving parts of the win screen, the stars and the confetti. A star is set to its
 * starting pose in OnStart, and an action sequence then carries it to the pose the scene gave it
 * and ends in OnFinish, which starts a white flash that Update fades out frame by frame.
 * CaiDaiEffect waits for its delay and then makes copies of random templates, and each CaiDaiItem
 * picks its own speed on creation and moves, slows and fades by itself in Update.
 */
#include "gameplay/results/result_effects.h"

#include "gameplay/kit/sound.h"

#include "actions/composite_actions.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/audio/audio_play_manager.h"

namespace gameplay {

void BalanceStarAnim::OnStart() {
    // Each star flashes on its own, so each has its own material.
    if (auto* image = object().Get<engine::Image>()) {
        useMaterial = engine::Material::Make(std::string(engine::ShaderLibrary::kDefault));
        useMaterial->keywords.emplace(engine::ShaderLibrary::kWhiteFill);
        SetFill(0);
        image->material = useMaterial;
    }
    // The scene holds the landing pose, so it must be saved before the start pose overwrites it. A
    // scale of 1 starts at 6.
    engine::Transform& t = transform();
    endPos = t.localPosition();
    endScale = t.localScale();
    t.SetLocalPosition(fromPos);
    t.SetLocalScale(endScale * kStartScale);
    if (group) group->alpha = 0;

    actionNode_ = std::make_unique<actions::CCNode>();
    actionNode_->CombineGameObject(&object());
    // The callbacks hold a Ref and test it, since they run later, when the star may be gone.
    engine::Ref<BalanceStarAnim> self(this);
    auto show = std::make_shared<actions::CCCallFunc>([self] {
        if (self && self->group) self->group->alpha = 1;
    });
    auto fly = actions::CCSpawn::Create(
        std::make_shared<actions::CCMoveTo>(kFlightSeconds, actions::CCPoint(endPos.x, endPos.y)),
        std::make_shared<actions::CCScaleTo>(kFlightSeconds, endScale.x, endScale.y),
        std::make_shared<actions::CCRotateBy>(kFlightSeconds, 0.0f, 0.0f, 360.0f));
    auto finish = std::make_shared<actions::CCCallFunc>([self] {
        if (self) self->OnFinish();
    });
    // The delay comes first, so a star stays at alpha 0 until its turn and only then becomes
    // visible and flies.
    actionNode_->RunAction(
        actions::CCSequence::Create(std::make_shared<actions::CCDelayTime>(delayTime), show, fly, finish));
}

void BalanceStarAnim::OnFinish() {
    if (!object().activeInHierarchy()) return;
    if (bombEffect) bombEffect->SetActive(true);
    if (auto* audio = framework::ZuvAudioPlayManager::instance()) audio->Play("audio|star_effect");
    kit::Vibrate(kit::Impact::Medium);
    PlayWhiteAnim();
}

void BalanceStarAnim::PlayWhiteAnim() {
    SetFill(1);
    engine::Ref<BalanceStarAnim> self(this);
    Invoke(kFlashDelay, [self] {
        if (self) self->DelayPlay();
    });
}

void BalanceStarAnim::DelayPlay() { whiteAnimPlay = true; }

// Counts whiteAnimIndex down by one a frame: 10 gives a fill of 1.0, 9 gives 0.9, and 0 gives 0.
// It then becomes -1, which ends the flash after 11 frames, whatever the frame rate.
void BalanceStarAnim::Update() {
    if (!whiteAnimPlay || whiteAnimIndex < 0) return;
    SetFill(float(whiteAnimIndex) * 0.1f);
    --whiteAnimIndex;
}

void BalanceStarAnim::SetFill(float alpha) {
    if (useMaterial) useMaterial->floats["_FillAlpha"] = alpha;
}

void BalanceStarAnim::OnDestroy() {
    if (actionNode_) actionNode_->StopAllActions();
    CancelInvokes();
}

void CaiDaiItem::OnCreate() {
    engine::Random& random = world().random();
    slowdownTimeLeft = slowdownTime;
    yMoveOri = random.Range(min.y, max.y);
    float spread = random.Value();
    xMoveOri = random.Range(min.x, max.x);
    if (spread < 0.8f) xMoveOri *= float(random.Range(1, 5));  // a whole factor from 1 to 4
    xMove = xMoveOri;
    yMove = yMoveOri;
    // The change from first to final speed: at a rate of 0.1, a speed of 100 gives -90, so halfway
    // through the slowdown it is 100 - 45 = 55.
    xMoveOffset = (slowdownRate - 1) * xMoveOri;
    yMoveOffset = (slowdownRate - 1) * yMoveOri;
    if (auto* image = object().Get<engine::Image>()) alpha_ = image->color.a;
}

void CaiDaiItem::Update() {
    float dt = float(world().clock().deltaTime);
    slowdownTimeLeft -= dt;
    if (slowdownTimeLeft >= 0) {
        float a = 1 - slowdownTimeLeft / slowdownTime;
        xMove = xMoveOri + a * xMoveOffset;
        yMove = yMoveOri + a * yMoveOffset;
    } else {
        xMove = slowdownRate * xMoveOri;
        yMove = slowdownRate * yMoveOri;
        driftLeft_ -= dt;
        if (driftLeft_ <= 0) {
            object().SetActive(false);
            return;
        }
        if (driftLeft_ < kFadeSeconds) Fade(driftLeft_);
    }
    glm::vec3 at = transform().localPosition();
    transform().SetLocalPosition({at.x + xMove * dt, at.y + yMove * dt, 0});
}

// Scales the picture's own alpha by the time left: with 0.3 of the 0.6 seconds left, half of it
// remains.
void CaiDaiItem::Fade(float driftLeft) {
    if (auto* image = object().Get<engine::Image>())
        image->SetColor(image->color.WithAlpha(alpha_ * driftLeft / kFadeSeconds));
}

void CaiDaiEffect::OnStart() {
    engine::Ref<CaiDaiEffect> self(this);
    Invoke(delay, [self] {
        if (self) self->Play();
    });
}

void CaiDaiEffect::Play() {
    if (items.empty()) return;
    engine::Random& random = world().random();
    for (int i = 0; i < kPieces; ++i) {
        const auto& piece = items[size_t(random.Range(0, int(items.size())))];
        // An empty entry uses up its turn, so fewer than kPieces may appear.
        if (!piece) continue;
        engine::Object& made = world().Instantiate(*piece, &object());
        made.transform().SetLocalScale(random.Range(0.5f, 1.0f));
        made.SetActive(true);
    }
}

DEFINE_COMPONENT(BalanceStarAnim);
DEFINE_COMPONENT(CaiDaiItem);
DEFINE_COMPONENT(CaiDaiEffect);

}  // namespace gameplay
