/*
 * Plays one chapter as a growing list of boxes: StartDuiHua stores the lines, and each StartNext
 * runs GoToNextDuiHua, which handles one entry and moves curDuiHuaIndex on. Taps on the list, taps
 * on the picture scene and the end events of the scripted scenes all arrive at StartNext. The
 * list's own taps are held back by isDraged, isInMoveAnim and isCanTap. StartDuiHua leaves the
 * index, the old boxes and isChoosedBackFromCg as they are, so ResetState has to run before
 * another chapter is started.
 */
#include "story/book/story_dui_hua_list.h"

#include "story/book/story_book_npc.h"
#include "story/cg/npc_cg_dui_hua.h"
#include "story/data/npc_data_mgr.h"
#include "story/dialogue/npc_dui_hua.h"
#include "story/dialogue/typewriter.h"

#include "gamecore/bus/game_event.h"

#include "actions/composite_actions.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace story {

namespace GameEvent = gamecore::GameEvent;

// ---- one box ----

void StoryBookDuiHuaItem::InitUI(const DuiHuaItem& line) {
    data = line;
    if (nameTxt) nameTxt->SetText(line.name);
    typing_ = StartRoutine(DuiHuaAnim(line));
}

// Takes the line by value because the routine goes on after InitUI has returned, when a reference
// might no longer be valid.
engine::Routine StoryBookDuiHuaItem::DuiHuaAnim(DuiHuaItem line) {
    if (contentTxt) contentTxt->SetText(HiddenText(line.content));
    co_await TypeLine(contentTxt, line.content, line.isAutoPlayNext, {});
    isDone = true;
}

void StoryBookDuiHuaItem::CheckDone() {
    if (isDone) return;
    StopRoutine(typing_);
    if (contentTxt) contentTxt->SetText(data.content);
}

// ---- the list ----

void StoryDuiHuaList::OnStart() {
    engine::Ref<StoryDuiHuaList> self(this);
    AddHandler(GameEvent::Choosed_Back_From_Cg,
               [self](const auto&) { return self && self->OnChoosedBackFromCg(); });
    AddHandler(GameEvent::Cat_Hui_Yi_Cg_End, [self](const auto&) { return self && self->OnCatHuiYiCgEnd(); });
    AddHandler(GameEvent::Aunty_Cg_Anim_End,
               [self](const auto&) { return self && self->OnAuntyCgAnimEnd(); });
}

void StoryDuiHuaList::OnDestroy() {
    if (contentActionNode) contentActionNode->StopAllActions();
    GameEventBehaviour::OnDestroy();
}

void StoryDuiHuaList::ResetState() {
    // Routines stop first, so none resumes on cleared lines and destroyed boxes. One stopped in
    // mid-scroll never reaches the line that clears isInMoveAnim, so the flag is cleared below, or
    // taps would stay blocked.
    StopAllRoutines();
    duiHuaData.clear();
    lastDuiHuaItem.Reset();
    curDuiHuaIndex = 0;
    isDraged = isInMoveAnim = isChoosedBackFromCg = false;
    if (contentRoot)
        for (const auto& child : contentRoot->children()) world().Destroy(*child);
}

void StoryDuiHuaList::StartDuiHua(const ChapterItemData&, std::vector<DuiHuaItem> data, NpcType npcType) {
    // A chapter left during a scripted scene must not keep the next reading from advancing.
    isCanTap = true;
    for (auto* holder : {catHuiYiRoot.get(), auntyCgAnimRoot.get()})
        if (holder) holder->object().SetActive(false);
    duiHuaData = std::move(data);
    curNpcType = npcType;
    contentActionNode = std::make_unique<actions::CCNode>();
    StartNext();
}

void StoryDuiHuaList::StartNext() { StartRoutine(GoToNextDuiHua()); }

void StoryDuiHuaList::OnPointerUp(engine::PointerEvent&) {
    // The release that ends a drag still finds isDraged set and so does not advance; the flag is
    // cleared afterwards, and the next plain tap counts.
    if (!isDraged && !isInMoveAnim && isCanTap) {
        StartNext();
        if (clickTips) {
            world().Destroy(*clickTips);
            clickTips.Reset();
        }
    }
    isDraged = false;
}

StoryBookNpc* StoryDuiHuaList::Model() const {
    return npcRoot ? npcRoot->GetInChildren<StoryBookNpc>(true) : nullptr;
}

void StoryDuiHuaList::ShowModel(bool shown) const {
    // Hiding by scale leaves the object active, so ShowLine can still give a hidden model its pose
    // and clip.
    if (StoryBookNpc* model = Model()) model->transform().SetLocalScale(glm::vec3(shown ? 1.f : 0.f));
}

engine::Object& StoryDuiHuaList::AddBox(const std::shared_ptr<const engine::Template>& box) {
    engine::Object& made = box ? world().Instantiate(*box, contentRoot.get())
                               : world().CreateObject("box", contentRoot.get(), true);
    made.SetActive(true);
    made.SetAsLastSibling();
    return made;
}

void StoryDuiHuaList::OpenPicture(const DuiHuaItem& line) {
    ShowModel(false);
    if (!cgRoot) return;
    // Only the first line of a run of pictures finds the root inactive and sets the scene up. For
    // "cg1", "cg2", then a plain line, the background is told "cg1", the second line only changes
    // the text, and ShowLine closes the root at the third.
    if (!cgRoot->object().activeSelf()) {
        cgRoot->object().SetActive(true);
        if (auto* fade = cgRoot->object().Get<engine::TweenAlpha>()) fade->Restart();
        cgRoot->CheckInstance();
        if (auto* cg = cgRoot->instance() ? cgRoot->instance()->Get<NpcCgDuiHua>() : nullptr) {
            engine::Ref<StoryDuiHuaList> self(this);
            cg->InitCgRoot(
                curNpcType,
                [self] {
                    if (self) self->OnTapCgDuiHua();
                },
                true, line.cgName);
        }
    }
    if (auto* cg = cgRoot->instance() ? cgRoot->instance()->Get<NpcCgDuiHua>() : nullptr)
        cg->CGDuiHuaAnim(line);
    if (curNpcType == NpcType::Cartoonist) ExecHandlers(GameEvent::Cartoonist_Cg_Go_Next);
}

void StoryDuiHuaList::ShowLine(const DuiHuaItem& line) {
    const auto& box = line.isNpc ? npcItem : line.isDogCutIn ? dogCutInItem : bossItem;
    engine::Object& made = AddBox(box);
    if (auto* item = made.Get<StoryBookDuiHuaItem>()) {
        item->InitUI(line);
        lastDuiHuaItem.Reset(item);
    }
    // A picture line gets its box too, so the list is complete once the picture closes. After the
    // reader has gone back from a picture, the flag holds until ResetState and later picture lines
    // show as boxes only.
    if (line.cgName.empty() || isChoosedBackFromCg) {
        if (cgRoot) cgRoot->object().SetActive(false);
        ShowModel(true);
    } else {
        OpenPicture(line);
    }
    // The model's steps wait for the model: a reading may start before it has arrived.
    if (StoryBookNpc* model = Model()) {
        model->SetLookEnable(false);
        // Index 0 means no change of pose. With index 2 and no clip the pose is set and
        // "reset_state" is played; with a clip named, that clip is played instead.
        if (line.nextStandbyIndex != 0) model->SetStandbyIndex(line.nextStandbyIndex);
        if (!line.animName.empty())
            model->PlayAnim(line.animName);
        else if (line.nextStandbyIndex != 0)
            model->PlayAnim("reset_state");
    }
    PlayLineSounds(line);
}

engine::Routine StoryDuiHuaList::GoToNextDuiHua() {
    if (lastDuiHuaItem) lastDuiHuaItem->CheckDone();
    int count = int(duiHuaData.size());
    // With 3 lines, indexes 0 to 2 add lines, index 3 adds the end box, and index 4 ends here, so
    // further taps add nothing. An empty chapter gets its end box on the first call.
    if (curDuiHuaIndex > count) co_return;
    engine::Ref<engine::Object> added;
    if (curDuiHuaIndex < count) {
        DuiHuaItem line = duiHuaData[size_t(curDuiHuaIndex)];
        if (IsScriptedScene(line.cgName)) {
            framework::ExternalPrefab* holder =
                line.cgName == kCatMemory ? catHuiYiRoot.get() : auntyCgAnimRoot.get();
            if (holder) {
                holder->object().SetActive(true);
                holder->CheckInstance();
            }
            ShowModel(false);
            isCanTap = false;
            // The scene stands in for its line without a box. The index moves on now because
            // OnSceneEnd simply calls StartNext, which would otherwise open the same scene again.
            ++curDuiHuaIndex;
            co_return;
        }
        ShowLine(line);
        if (lastDuiHuaItem) added.Reset(&lastDuiHuaItem->object());
    } else {
        ShowModel(true);
        if (cgRoot) cgRoot->object().SetActive(false);
        engine::Object& end = AddBox(endItem);
        engine::Ref<StoryDuiHuaList> self(this);
        if (auto* button = end.GetInChildren<engine::Button>(true))
            button->onClick
                .Connect([self] {
                    if (self && self->onClose) self->onClose();
                })
                .Release();
        added.Reset(&end);
    }
    ++curDuiHuaIndex;

    co_await engine::WaitFrames(3);
    isInMoveAnim = true;
    engine::RectTransform* content = contentRoot ? contentRoot->rect() : nullptr;
    engine::RectTransform* view = rect();
    if (content && view && content->sizeDelta().y > view->sizeDelta().y) {
        contentActionNode->StopAllActions();
        contentActionNode->CombineGameObject(contentRoot.get());
        // The move is in local coordinates; the scroll is counted from the content's anchor, where its
        // top meets the list's top: the content rises by all that lies below the list's bottom.
        glm::vec3 at = contentRoot->transform().localPosition();
        // For example, with a local y of 350 and an anchored y of 50 the anchor is at 300; content
        // 1000 high in a list 700 high then moves to 600.
        float anchorY = at.y - content->anchoredPosition().y;
        contentActionNode->RunAction(std::make_shared<actions::CCMoveTo>(
            0.1f, actions::CCPoint(at.x, anchorY + content->sizeDelta().y - view->sizeDelta().y)));
        // Must match the duration of the move above, so that isInMoveAnim holds off taps until the
        // scroll has ended.
        co_await engine::Wait(0.1);
    }
    if (added)
        if (auto* group = added->Get<engine::CanvasGroup>()) group->alpha = 1;
    isInMoveAnim = false;
}

bool StoryDuiHuaList::OnChoosedBackFromCg() {
    if (cgRoot) cgRoot->object().SetActive(false);
    isChoosedBackFromCg = true;
    ShowModel(true);
    return false;
}

bool StoryDuiHuaList::OnSceneEnd() {
    // The end events are broadcast, so a list that is not on show must ignore them, or its chapter
    // would advance unseen.
    if (!object().activeInHierarchy()) return false;
    ShowModel(true);
    StartNext();
    isCanTap = true;
    return false;
}

DEFINE_COMPONENT(StoryBookDuiHuaItem);
DEFINE_COMPONENT(StoryDuiHuaList);

}  // namespace story
