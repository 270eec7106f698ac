/*
 * Runs the story book as a small state machine: the spreads of heads, a visitor's chapter list,
 * and a chapter being read. curState changes at the start of a transition or when the next page is
 * shown, and decides what the back button does. Pages open and fold by scaling their width on
 * action nodes, and the follow-up step runs as the last action of the sequence. Delayed steps hold
 * a reference to the panel and test it before use.
 */
#include "story/book/story_book_panel.h"

#include "story/book/story_book_npc.h"
#include "story/book/story_dui_hua_list.h"
#include "story/data/npc_data_mgr.h"
#include "story/start/story_frame_rate.h"

#include "actions/composite_actions.h"
#include "actions/effects/skeleton_anim_util.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/ui/panel_steps.h"
#include "framework/ui/pop_layout.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/tap_item.h"

#include "engine/scene/shown.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace story {
namespace {

using Action = std::shared_ptr<actions::CCFiniteTimeAction>;

// Wraps a plain step as an action, so that it can close a sequence.
Action Then(std::function<void()> step) { return std::make_shared<actions::CCCallFunc>(std::move(step)); }

// The book's own clip ("open", "fan1", "fan2"), when the book has one.
void PlayBook(const engine::Ref<engine::Skeleton>& book, std::string_view clip, bool reset = false) {
    if (!book) return;
    if (reset) effects::SkeletonAnimUtil::ResetSkeletonAnim(book, true);
    effects::SkeletonAnimUtil::PlaySkeletonAnim(book, clip);
}

void PlayMusic(std::string_view music) {
    if (auto* audio = framework::ZuvAudioPlayManager::instance()) audio->PlayBackMusic(music);
}

constexpr std::string_view kPageSound = "audio|fan_ye";
constexpr std::string_view kMainMusic = "audio|bgm_main";

}  // namespace

void StoryBookPanel::OnCreate() {
    // The root and the two pages have a node each, so stopping the actions of one leaves the
    // others running.
    rootNode = std::make_unique<actions::CCNode>();
    entryPageNode = std::make_unique<actions::CCNode>();
    detailPageNode = std::make_unique<actions::CCNode>();
    if (root) rootNode->CombineGameObject(root.get());
    // The hold taken here is given back in OnDestroy; the two calls must stay paired.
    HoldStoryFrameRate();
}

void StoryBookPanel::OnDestroy() {
    ReleaseStoryFrameRate();
    StopAllActions();
    GameEventBehaviour::OnDestroy();
}

void StoryBookPanel::OnStart() {
    engine::Ref<StoryBookPanel> self(this);
    // The connections are kept in clicks_ with the panel.
    auto wire = [&](const engine::Ref<engine::Button>& button, void (StoryBookPanel::*step)()) {
        clicks_.push_back(framework::ui::Bind(button, *this, step));
    };
    wire(backBtn, &StoryBookPanel::OnBackBtn);
    wire(nextPageBtn, &StoryBookPanel::OnNextPageBtn);
    wire(prePageBtn, &StoryBookPanel::OnPrePageBtn);
    wire(closeBtn, &StoryBookPanel::OnCloseBtn);
    if (detailPage) {
        if (auto* tap = detailPage->npcTapItem ? detailPage->npcTapItem->Get<kit::TapItem>() : nullptr)
            tap->tapCallBack = [self] {
                if (self && self->detailPage) self->detailPage->OnTapNpc();
            };
        if (detailPage->duiHuaList)
            detailPage->duiHuaList->onClose = [self] {
                if (self) self->OnBackBtn();
            };
    }
    Entry();
}

void StoryBookPanel::StopAllActions() {
    for (auto* node : {rootNode.get(), entryPageNode.get(), detailPageNode.get()})
        if (node) node->StopAllActions();
}

void StoryBookPanel::Interactable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->interactable = on;
}

void StoryBookPanel::Entry() {
    PlayBook(rootSkeletonAnim, "open");
    ShowEntryPage1();
}

// Opens a page from zero width in 0.4 seconds and then runs the given step. Without a page the
// step does not run.
void StoryBookPanel::ScaleIn(engine::Object* page, actions::CCNode& node, std::function<void()> then) {
    if (!page) return;
    // The width is set to zero before the page is activated, so it does not flash up at full size.
    page->transform().SetLocalScale({0, 1, 1});
    node.CombineGameObject(page);
    page->SetActive(true);
    // This also drops the closing step of an earlier sequence still running on the node.
    node.StopAllActions();
    node.RunAction(actions::CCSequence::Create(std::make_shared<actions::CCScaleTo3D>(0.4f, 1.f, 1.f, 1.f),
                                               Then(std::move(then))));
}

void StoryBookPanel::ScaleOut(engine::Object* page, actions::CCNode& node, std::function<void()> then) {
    if (!page) return;
    node.CombineGameObject(page);
    node.StopAllActions();
    node.RunAction(actions::CCSequence::Create(std::make_shared<actions::CCScaleTo3D>(0.4f, 0.f, 1.f, 1.f),
                                               std::make_shared<actions::CCDelayTime>(0.5f),
                                               Then(std::move(then))));
}

// Hides the right side while the leaf turns; the caller has to show it again, as both callers do
// after half a second.
void StoryBookPanel::TurnLeaf() {
    PlayBook(rootSkeletonAnim, "fan2", true);
    if (rightRoot) rightRoot->SetActive(false);
    kit::PlayOnce(kPageSound);
}

void StoryBookPanel::ShowSpread(bool first) {
    curState = StoryBookState::NpcList;
    for (auto* page : {page1Left.get(), page1Right.get()})
        if (page) page->SetActive(first);
    for (auto* page : {page2Left.get(), page2Right.get()})
        if (page) page->SetActive(!first);
    engine::Ref<StoryBookPanel> self(this);
    const engine::Ref<engine::Button>& shown = first ? nextPageBtn : prePageBtn;
    // The arrow appears once the page has opened. The lambda copies the button's reference, so it
    // does not depend on the local name.
    ScaleIn(entryPage.get(), *entryPageNode, [self, shown] {
        if (self) SetShown(shown, true);
    });
}

void StoryBookPanel::ShowEntryPage1() {
    Interactable(backBtn, true);
    SetShown(backBtn, false);
    ShowSpread(true);
}

void StoryBookPanel::ShowEntryPage2() {
    SetShown(nextPageBtn, false);
    ShowSpread(false);
}

void StoryBookPanel::OnNextPageBtn() {
    // The arrows work just on the spreads of heads. Hiding the button at once also keeps a second
    // tap from starting the turn again.
    if (curState != StoryBookState::NpcList) return;
    SetShown(nextPageBtn, false);
    TurnLeaf();
    engine::Ref<StoryBookPanel> self(this);
    Invoke(0.5, [self] {
        if (!self) return;
        if (self->rightRoot) self->rightRoot->SetActive(true);
        self->ShowEntryPage2();
    });
}

void StoryBookPanel::OnPrePageBtn() {
    if (curState != StoryBookState::NpcList) return;
    SetShown(prePageBtn, false);
    PlayBook(rootSkeletonAnim, "fan1");
    kit::PlayOnce(kPageSound);
    engine::Ref<StoryBookPanel> self(this);
    // Going back folds the page first, so the first spread starts to open 0.9 seconds after the
    // tap.
    ScaleOut(entryPage.get(), *entryPageNode, [self] {
        if (self) self->ShowEntryPage1();
    });
}

void StoryBookPanel::OnTapNpcIcon(NpcType type) {
    SetShown(prePageBtn, false);
    SetShown(nextPageBtn, false);
    // The back button stays off until ShowDetailPage has opened the page: half a second for the
    // leaf and 0.4 for the scaling, 0.9 in all.
    Interactable(backBtn, false);
    TurnLeaf();
    // Reloading starts at once, so the model's load can use the time the leaf takes to turn.
    if (detailPage) detailPage->ReloadPage(type);
    engine::Ref<StoryBookPanel> self(this);
    Invoke(0.5, [self] {
        if (!self) return;
        if (self->rightRoot) self->rightRoot->SetActive(true);
        if (self->entryPage) self->entryPage->SetActive(false);
        self->ShowDetailPage();
    });
}

void StoryBookPanel::ShowDetailPage() {
    curState = StoryBookState::ChapterList;
    engine::Ref<StoryBookPanel> self(this);
    ScaleIn(detailPage ? &detailPage->object() : nullptr, *detailPageNode, [self] {
        if (!self) return;
        self->Interactable(self->backBtn, true);
        SetShown(self->backBtn, true);
    });
}

void StoryBookPanel::BackEntryPage() {
    // The left half's own active flag remembers which spread was open. It still holds while the
    // entry page around it is hidden, so no extra field is needed.
    bool first = page1Left && page1Left->activeSelf();
    first ? ShowEntryPage1() : ShowEntryPage2();
}

// Goes up one level: from a chapter to the chapter list, or from the list to the heads. On the
// heads it does nothing.
void StoryBookPanel::OnBackBtn() {
    engine::Ref<StoryBookPanel> self(this);
    if (curState == StoryBookState::ChapterList) {
        // The state changes before the fold starts, so another press during the fold finds NpcList
        // and is ignored.
        curState = StoryBookState::NpcList;
        SetShown(backBtn, false);
        PlayBook(rootSkeletonAnim, "fan1");
        kit::PlayOnce(kPageSound);
        ScaleOut(detailPage ? &detailPage->object() : nullptr, *detailPageNode, [self] {
            if (self) self->BackEntryPage();
        });
    } else if (curState == StoryBookState::StoryPlay) {
        curState = StoryBookState::ChapterList;
        // The button comes back after the 0.1 second zoom, which keeps a quick second press from
        // leaving the chapter list too.
        Interactable(backBtn, false);
        rootNode->StopAllActions();
        rootNode->RunAction(actions::CCSequence::Create(
            std::make_shared<actions::CCScaleTo3D>(0.1f, 0.9f, 0.9f, 0.9f), Then([self] {
                if (self) self->Interactable(self->backBtn, true);
            })));
        if (detailPage) detailPage->BackToChapterList();
        PlayMusic(kMainMusic);
    }
}

// Prepares the reading and zooms in for 0.25 seconds; the dialogue itself starts in
// EntryStoryFinished.
void StoryBookPanel::EntryStory(int chapterIndex) {
    curState = StoryBookState::StoryPlay;
    Interactable(backBtn, false);
    if (detailPage && detailPage->chapterList) detailPage->chapterList->object().SetActive(false);
    // Pose and music both depend on the model having arrived; without it the current music plays
    // on.
    if (StoryBookNpc* model = detailPage ? detailPage->Model() : nullptr) {
        ChapterItemData row = NpcDataMgr::Instance().GetChapterItem(detailPage->curNpcType, chapterIndex);
        model->SetLookEnable(false);
        model->SetStandbyIndex(row.npcEntryStandbyIndex);
        model->PlayAnim("reset_state");
        // A chapter without music of its own gets the common story music. The view points into the
        // local row, so it must be used while row lives.
        PlayMusic(row.bgm.empty() ? kStoryMusic : std::string_view(row.bgm));
    }
    engine::Ref<StoryBookPanel> self(this);
    rootNode->StopAllActions();
    rootNode->RunAction(actions::CCSequence::Create(
        std::make_shared<actions::CCScaleTo3D>(0.25f, 1.09f, 1.09f, 1.f), Then([self, chapterIndex] {
            if (self) self->EntryStoryFinished(chapterIndex);
        })));
}

// If the root's actions are stopped during the zoom this step is dropped, and the chapter is not
// marked as read.
void StoryBookPanel::EntryStoryFinished(int chapterIndex) {
    Interactable(backBtn, true);
    if (detailPage) detailPage->EntryStory(chapterIndex);
}

void StoryBookPanel::OnCloseBtn() {
    // Switched off first, so that a second tap cannot dispose the layout again.
    Interactable(closeBtn, false);
    // The state is noted before the layout is disposed; the main music is restarted just when a
    // chapter was being read.
    bool reading = curState == StoryBookState::StoryPlay;
    if (auto* holder = object().GetInParent<framework::ui::PopLayoutHolder>(true))
        if (framework::ui::PopLayout* pop = holder->GetPopLayout()) pop->dispose(true);
    if (reading) PlayMusic(kMainMusic);
    StopAllActions();
}

DEFINE_COMPONENT(StoryBookPanel);

}  // namespace story
