/*
 * Works out a rig's pose from clips and turns it into matrices. SetToSetup comes first, since it
 * sizes the vectors that Apply indexes; each Apply then overwrites the channels its clip keys, so
 * the last clip applied wins. BoneMatrices chains the local bones into the rig's space, and
 * Decompose takes such a matrix apart again.
 */
#include "engine/anim/pose.h"

#include <glm/gtx/matrix_transform_2d.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

ClipBinding ClipBinding::Bind(const Rig& rig, const AnimationClip& clip) {
    ClipBinding binding;
    // A missing bone still gets its -1 entry, because Apply matches tracks to bindings by index.
    for (auto& track : clip.bones) binding.bones.push_back(rig.FindBone(track.bone));
    for (auto& track : clip.slots) binding.slots.push_back(rig.FindSlot(track.slot));
    return binding;
}

void Pose::SetToSetup(const Rig& rig) {
    bones.resize(rig.bones.size());
    for (size_t i = 0; i < rig.bones.size(); ++i) {
        auto& setup = rig.bones[i];
        bones[i] = {setup.position, setup.rotation, setup.scale};
    }
    pictures.resize(rig.slots.size());
    colors.resize(rig.slots.size());
    drawOrder.resize(rig.slots.size());
    for (size_t i = 0; i < rig.slots.size(); ++i) {
        pictures[i] = rig.slots[i].picture;
        colors[i] = rig.slots[i].color;
        drawOrder[i] = int(i);
    }
    skin.clear();
}

void Pose::Apply(const Rig& rig, const AnimationClip& clip, const ClipBinding& binding, float time) {
    for (size_t t = 0; t < clip.bones.size(); ++t) {
        int bone = binding.bones[t];
        if (bone < 0) continue;
        auto& track = clip.bones[t];
        auto& setup = rig.bones[size_t(bone)];
        BonePose& pose = bones[size_t(bone)];
        // Keys are relative to the setup pose, not to what an earlier clip left: a setup rotation
        // of 10 and a key of 5 give 15, whatever the pose held.
        if (!track.translate.empty()) pose.position = setup.position + Sample(track.translate, time);
        if (!track.rotate.empty()) pose.rotation = setup.rotation + Sample(track.rotate, time);
        if (!track.scale.empty()) pose.scale = setup.scale * Sample(track.scale, time);
    }
    for (size_t t = 0; t < clip.slots.size(); ++t) {
        int slot = binding.slots[t];
        if (slot < 0) continue;
        auto& track = clip.slots[t];
        if (!track.picture.empty()) pictures[size_t(slot)] = Sample(track.picture, time).value_or("");
        if (!track.color.empty()) colors[size_t(slot)] = Sample(track.color, time);
    }
    if (const DrawOrderKey* key = clip.OrderAt(time)) {
        std::vector<int> front;
        for (auto& name : key->front) {
            int slot = rig.FindSlot(name);
            if (slot >= 0) front.push_back(slot);
        }
        // A list whose names the rig all lacks counts as empty too, and brings back the rig's own
        // order.
        if (front.empty()) {
            for (size_t i = 0; i < drawOrder.size(); ++i) drawOrder[i] = int(i);
        } else {
            // The named slots leave their places and go last, so they draw on top: 0 1 2 3 with
            // slot 1 in front becomes 0 2 3 1.
            std::erase_if(drawOrder,
                          [&](int s) { return std::find(front.begin(), front.end(), s) != front.end(); });
            drawOrder.insert(drawOrder.end(), front.begin(), front.end());
        }
    }
}

std::vector<glm::mat3> Pose::BoneMatrices(const Rig& rig) const {
    std::vector<glm::mat3> out(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const BonePose& b = bones[i];
        // Each call multiplies on the right, so a point is scaled first, then rotated, then moved.
        glm::mat3 local = glm::translate(glm::mat3(1), b.position);
        local = glm::rotate(local, glm::radians(b.rotation));
        local = glm::scale(local, b.scale);
        int parent = rig.bones[i].parent;  // parents come first, so theirs is ready
        out[i] = parent >= 0 ? out[size_t(parent)] * local : local;
    }
    return out;
}

Placement2D Decompose(const glm::mat3& m) {
    glm::vec2 x(m[0]), y(m[1]);
    float sx = glm::length(x);
    float det = x.x * y.y - x.y * y.x;
    Placement2D p;
    p.position = glm::vec2(m[2]);
    p.rotation = sx > 0 ? glm::degrees(std::atan2(x.y, x.x)) : 0;
    // The determinant carries the sign of a mirror: x = (2, 0) and y = (0, -3) give -6 / 2 = -3.
    // An x axis of no length has no direction, so y's plain length is used.
    p.scale = {sx, sx > 0 ? det / sx : glm::length(y)};
    return p;
}

}  // namespace engine
