/*
 * Advances a sprite animation by timer: Update gathers frame time and, past stepInterval, asks
 * Play for the next index, which sets the sprite or closes a pass. Enabling restarts the timer,
 * the pass count and the starting index.
 */
#include "framework/plugins/sequence_frame_anim.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace framework::plugins {

void SequenceFrameAnim::OnCreate() {
    if (spritesList.empty())
        engine::log::Error("{}: no frames added to the frame animation", object().Path());
}

void SequenceFrameAnim::OnEnable() {
    if (!target) target.Reset(object().Get<engine::SpriteRenderer>());
    int frames = int(spritesList.size());
    // No sprite is set here; the renderer keeps its own until the first Play.
    curFrame = isRandomStartFrame && frames > 0 ? world().random().Range(0, frames) : 0;
    fDelta = 0;
    curRepeatCount = 0;
}

void SequenceFrameAnim::Update() {
    if (spritesList.empty()) return;  // nothing to show; creation said so
    fDelta += float(world().clock().deltaTime);
    if (fDelta <= stepInterval) return;
    fDelta = 0;
    Play(curFrame + 1);
}

void SequenceFrameAnim::Play(int iFrame) {
    if (iFrame >= int(spritesList.size())) {
        // With repeatCount 2 the second run past the end finishes. Zero behaves like 1, as the
        // count is already 1 when compared.
        ++curRepeatCount;
        if (repeatCount != -1 && curRepeatCount >= repeatCount) {
            if (autoDestory) world().Destroy(object());
            return;
        }
        iFrame = 0;
    }
    if (iFrame < 0 || iFrame >= int(spritesList.size())) return;
    if (auto* renderer = target.get()) renderer->sprite = spritesList[size_t(iFrame)];
    curFrame = iFrame;
}

DEFINE_COMPONENT(SequenceFrameAnim);

}  // namespace framework::plugins
