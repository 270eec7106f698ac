/*
 * Adds blinking and looking on top of whatever the Skeleton has posed. OnStart seeds the
 * generator, sets the first blink and connects Modify to the skeleton's `posing` signal. Update
 * then only moves time, the blink window and the look weight on; Modify reads them when the signal
 * fires and writes into the pose. Without a Skeleton nothing is connected and Update does nothing.
 */
#include "engine/anim/character_model.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

#include <glm/geometric.hpp>
#include <glm/gtx/matrix_transform_2d.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Signed angle in degrees that turns `from` onto `to`.
float AngleBetween(glm::vec2 from, glm::vec2 to) {
    // The cross product over the dot product, so neither vector needs unit length. From (1, 0) to
    // (0, 1) gives atan2(1, 0), which is 90; the result lies within -180 to 180.
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

}  // namespace

void CharacterModel::OnStart() {
    skeleton_.Reset(object().Get<Skeleton>());
    if (!skeleton_) {
        log::Error("{}: CharacterModel: no Skeleton on the object", object().Path());
        return;
    }
    // Must come before ScheduleBlink, which draws from this generator.
    random_.Seed(seed != 0 ? uint64_t(seed) : world().random().Next());
    ScheduleBlink();
    posing_ = skeleton_->posing.Connect([this](Pose& pose) { Modify(pose); });
}

void CharacterModel::ScheduleBlink() {
    // The inner max keeps the range in order: a blinkMin of 5 with a blinkMax of 2 draws from 5 to
    // 5.
    nextBlink_ = time_ + random_.Range(blinkMin, std::max(blinkMin, blinkMax));
}

void CharacterModel::Gesture(std::string_view name) {
    if (auto* animator = object().Get<Animator>()) {
        animator->SetTrigger(name);
        return;
    }
    // A gesture may come before OnStart has set `skeleton_`, so the object is asked then.
    Skeleton* skeleton = skeleton_ ? skeleton_.get() : object().Get<Skeleton>();
    if (!skeleton || !skeleton->Play(name)) return;
    if (!skeleton->startClip.empty()) skeleton->Queue(skeleton->startClip, true);
}

void CharacterModel::Update() {
    if (!skeleton_) return;
    const Clock& clock = world().clock();
    // Blinks and glances keep to the skeleton's frames: one that moves on ambient frames alone
    // blinks on them too, or a blink between two would bring every frame back.
    bool ambient = skeleton_->movesOnAmbientFrames();
    if (ambient && !clock.ambientFrame) return;
    double dt = ambient ? (skeleton_->scaledTime ? clock.ambientDeltaTime : clock.ambientRealDeltaTime)
                        : (skeleton_->scaledTime ? clock.deltaTime : clock.realDeltaTime);
    time_ += dt;
    if (!eyeSlots.empty() && time_ >= nextBlink_) {
        blinkUntil_ = time_ + blinkLength;
        ScheduleBlink();
    }
    float goal = lookEnabled && lookTarget ? 1.0f : 0.0f;
    // Held to 1 so that a long frame lands on the goal instead of passing it: 0.2 s at speed 8
    // would be 1.6.
    float step = std::clamp(float(dt) * lookSpeed, 0.0f, 1.0f);
    lookWeight_ += (goal - lookWeight_) * step;
    // Easing by a share of the gap only creeps closer; the snap to 0 lets Modify stop early.
    if (std::abs(goal - lookWeight_) < 1e-3f) lookWeight_ = goal;
}

void CharacterModel::Modify(Pose& pose) {
    const Rig& rig = *skeleton_->rig;
    if (blinking()) {
        for (auto& slot : eyeSlots) {
            int index = rig.FindSlot(slot);
            // placeholder
            if (index >= 0 && !pose.pictures[size_t(index)].empty())
                pose.pictures[size_t(index)] = closedPicture;
        }
    }
    Object* target = lookTarget.get();
    // Turning `lookEnabled` off fades the look, but a target that is gone ends it at once.
    if (!target || lookWeight_ <= 0) return;
    // The target in the rig's space: the skeleton object's local space.
    glm::vec2 goal(skeleton_->transform().InverseTransformPoint(target->transform().position()));
    auto matrices = pose.BoneMatrices(rig);
    if (int head = rig.FindBone(headBone); head >= 0) {
        glm::vec2 toTarget = goal - glm::vec2(matrices[size_t(head)][2]);
        if (glm::length(toTarget) > 1e-4f && glm::length(forward) > 1e-4f) {
            // A target 40 degrees off with a limit of 12 and a weight of 0.5 adds 6 degrees.
            float turn = std::clamp(AngleBetween(forward, toTarget), -headLimit, headLimit);
            pose.bones[size_t(head)].rotation += turn * lookWeight_;
        }
    }
    for (auto& name : eyeBones) {
        int eye = rig.FindBone(name);
        if (eye < 0) continue;
        glm::vec2 toTarget = goal - glm::vec2(matrices[size_t(eye)][2]);
        float distance = glm::length(toTarget);
        if (distance < 1e-4f) continue;
        glm::vec2 shift = toTarget / distance * std::min(distance, eyeLimit) * lookWeight_;
        // Into the parent's space, where the eye's position is written.
        int parent = rig.bones[size_t(eye)].parent;
        // The third component is 0 because this is a direction: the parent's translation must not
        // count.
        if (parent >= 0) shift = glm::vec2(glm::inverse(matrices[size_t(parent)]) * glm::vec3(shift, 0));
        pose.bones[size_t(eye)].position += shift;
    }
}

DEFINE_COMPONENT(CharacterModel);

}  // namespace engine
