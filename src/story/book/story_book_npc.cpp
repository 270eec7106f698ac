/*
 * Places a visitor's model on its page and steps through its gestures, passing the animation calls
 * on to the shared visitor model.
 */
#include "story/book/story_book_npc.h"

#include "story/data/npc_data_mgr.h"

#include "gameplay/kit/sound.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace story {

// The gestures are read once at creation, so type must be set by then.
void StoryBookNpc::OnCreate() { animConfigList = NpcDataMgr::Instance().GetAnimConfigList(type); }

void StoryBookNpc::InitWithRoot(engine::Object& root) {
    object().SetParent(&root, false);
    transform().SetLocalPosition({normalPos.x, normalPos.y, 0});
}

engine::Animator* StoryBookNpc::CheckAnimator() { return model_.CheckAnimator(object()); }
void StoryBookNpc::SetStandbyIndex(int index) { model_.SetStandbyIndex(object(), index); }
void StoryBookNpc::PlayAnim(std::string_view trigger) { model_.PlayAnim(object(), trigger); }
void StoryBookNpc::SetLookEnable(bool enable) { model_.SetLookEnable(object(), enable); }

void StoryBookNpc::PlayDefaultStandbyAnim() {
    SetStandbyIndex(defaultStandbyIndex);
    PlayAnim("reset_state");
}

void StoryBookNpc::PlayLoopRollAnim() {
    if (animConfigList.empty()) return;
    // The index is wrapped on the next tap: with three gestures it runs 0, 1, 2, and the 3 left
    // behind becomes 0.
    if (loopAnimIndex < 0 || loopAnimIndex >= int(animConfigList.size())) loopAnimIndex = 0;
    std::string_view entry = animConfigList[size_t(loopAnimIndex)];
    // An entry "a|b" fires trigger "a" and plays "audio|b"; without a bar the whole entry is the
    // trigger and no sound plays.
    size_t bar = entry.find('|');
    PlayAnim(entry.substr(0, bar));
    if (bar != std::string_view::npos) kit::PlayOnce("audio|" + std::string(entry.substr(bar + 1)));
    ++loopAnimIndex;
}

DEFINE_COMPONENT(StoryBookNpc);

}  // namespace story
