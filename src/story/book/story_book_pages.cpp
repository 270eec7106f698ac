/*
 * Fills the story book's heads, chapter rows and visitor pages from NpcDataMgr, which holds the
 * shared read and unlock states. A tap on a head or an open chapter goes up to the enclosing
 * StoryBookPanel, which runs the transitions and calls back into the detail page. ReloadPage must
 * come before EntryStory, since it sets the visitor whose chapters are read. The model arrives
 * later through a template load, so code that uses it has to cope with its absence.
 */
#include "story/book/story_book_pages.h"

#include "story/book/story_book_npc.h"
#include "story/book/story_book_panel.h"
#include "story/book/story_dui_hua_list.h"
#include "story/data/npc_data_mgr.h"

#include "actions/effects/entry_anims.h"
#include "gamecore/bus/game_event.h"
#include "gameplay/customers/template_loading.h"
#include "gameplay/kit/tap_item.h"
#include "playerdata/localization/localization.h"

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "framework/ui/panel_steps.h"
#include "framework/ui/ui_overlay.h"

#include <fmt/format.h>

namespace story {
namespace {

namespace GameEvent = gamecore::GameEvent;

// Without an active localization the key itself is shown.
std::string Term(std::string_view term) {
    const playerdata::Localization* terms = playerdata::Localization::Active();
    return terms ? terms->Text(term) : std::string(term);
}

// A chapter counts as new when it was played in a level but not yet opened in the book; one such
// chapter is enough to mark the head.
bool HasNewChapter(NpcType type) {
    NpcDataMgr& npc = NpcDataMgr::Instance();
    for (const ChapterItemData& row : npc.GetChapterList(type))
        if (npc.GetStoryReadStateInGame(type, row.index) && !npc.GetStoryReadStateOutGame(type, row.index))
            return true;
    return false;
}

StoryBookPanel* PanelOf(const engine::Component& part) {
    return part.object().GetInParent<StoryBookPanel>(true);
}

}  // namespace

std::string LockedTip(std::string_view level) {
    return fmt::format("{} {} {}", Term("level_reach"), level, Term("level_to_unlock"));
}

// ---- heads ----

void StoryBookNpcIcon::OnStart() {
    engine::Ref<StoryBookNpcIcon> self(this);
    clicks_.push_back(framework::ui::Bind(headBtn, *this, &StoryBookNpcIcon::OnHeadBtn));
    clicks_.push_back(framework::ui::Bind(lockBtn, *this, &StoryBookNpcIcon::OnLockBtn));
    AddHandler(GameEvent::Story_Out_Game_Updated,
               [self](const auto&) { return self && self->OnProcessUpdated(); });
    // A place without a visitor counts as locked, and the short circuit keeps its type from being
    // looked up. The choice between the two buttons is made once here; later updates redraw just
    // the "new" mark.
    bool unlocked = IsVisitor(type) && NpcDataMgr::Instance().IsUnlock(type);
    if (headBtn) headBtn->object().SetActive(unlocked);
    if (lockBtn) lockBtn->object().SetActive(!unlocked);
    if (unlocked)
        UpdateNewTips();
    else if (newTips)
        newTips->SetActive(false);
}

bool StoryBookNpcIcon::OnProcessUpdated() {
    if (NpcDataMgr::Instance().IsUnlock(type)) UpdateNewTips();
    return false;
}

void StoryBookNpcIcon::UpdateNewTips() {
    if (newTips) newTips->SetActive(HasNewChapter(type));
}

void StoryBookNpcIcon::OnHeadBtn() {
    if (StoryBookPanel* panel = PanelOf(*this)) panel->OnTapNpcIcon(type);
}

void StoryBookNpcIcon::OnLockBtn() {
    if (!IsVisitor(type)) {
        framework::ui::UIOverlay::Instance().ShowTip(Term("tips_come_soon"));
        return;
    }
    // The first chapter's level stands for the visitor as a whole; with no chapters the level is
    // left blank.
    std::vector<ChapterItemData> rows = NpcDataMgr::Instance().GetChapterList(type);
    framework::ui::UIOverlay::Instance().ShowTip(LockedTip(rows.empty() ? "" : rows.front().unlockLevelStr));
}

// ---- chapter entries ----

void StoryBookChapterItem::Init(const ChapterItemData& row, bool unlock) {
    // The row is stored first because UpdateNewTips reads the type and index from it.
    data = row;
    isUnlock = unlock;
    if (cgIcon) cgIcon->SetActive(row.isHaveCg);
    if (lockIcon) lockIcon->SetActive(!unlock);
    if (title) {
        title->object().SetActive(unlock);
        if (unlock) title->SetText(row.title);
    }
    if (unlock)
        UpdateNewTips();
    else if (newTips)
        newTips->SetActive(false);
}

void StoryBookChapterItem::OnStart() {
    engine::Ref<StoryBookChapterItem> self(this);
    click_ = framework::ui::Bind(button, *this, &StoryBookChapterItem::OnItem);
    AddHandler(GameEvent::Story_Out_Game_Updated,
               [self](const auto&) { return self && self->OnProcessUpdated(); });
}

bool StoryBookChapterItem::OnProcessUpdated() {
    if (isUnlock) UpdateNewTips();
    return false;
}

// This is the rule of HasNewChapter applied to one row, so a head's mark and its rows' marks
// agree.
void StoryBookChapterItem::UpdateNewTips() {
    NpcDataMgr& npc = NpcDataMgr::Instance();
    if (newTips)
        newTips->SetActive(npc.GetStoryReadStateInGame(data.type, data.index) &&
                           !npc.GetStoryReadStateOutGame(data.type, data.index));
}

void StoryBookChapterItem::OnItem() {
    // The lock state is the one given to Init; a chapter unlocked later opens after the page has
    // been reloaded.
    if (!isUnlock) {
        framework::ui::UIOverlay::Instance().ShowTip(LockedTip(data.unlockLevelStr));
        return;
    }
    if (StoryBookPanel* panel = PanelOf(*this)) panel->EntryStory(data.index);
}

// ---- a visitor's page ----

StoryBookNpc* StoryBookDetailPage::Model() const {
    // The result is null until the template load has finished, and also without a root, so callers
    // test it.
    return npcRoot ? npcRoot->GetInChildren<StoryBookNpc>(true) : nullptr;
}

void StoryBookDetailPage::CleanDetailPage() {
    if (npcRoot)
        for (const auto& child : npcRoot->children()) world().Destroy(*child);
    for (auto& entry : entries_)
        if (entry) world().Destroy(*entry);
    entries_.clear();
}

// Rebuilds the page from nothing: the old model and rows go first, then the new model's load is
// started and the rows are made at once.
void StoryBookDetailPage::ReloadPage(NpcType npcType) {
    curNpcType = npcType;
    CleanDetailPage();
    LoadNpc(npcType);
    NpcDataMgr& npc = NpcDataMgr::Instance();
    std::vector<engine::Object*> items;
    // Without a list the rows hang directly under the page.
    engine::Object* listRoot = chapterList ? &chapterList->object() : &object();
    for (const ChapterItemData& row : npc.GetChapterList(npcType)) {
        if (!chapterListItem) break;
        engine::Object& entry = world().Instantiate(*chapterListItem, listRoot);
        if (auto* item = entry.Get<StoryBookChapterItem>())
            item->Init(row, npc.GetStoryReadStateInGame(npcType, row.index));
        entry.SetActive(true);
        // The first four rows fade in one after another, at 0.4, 0.5, 0.6 and 0.7 seconds. The
        // delay uses the count before this row is added, so the first row gets 0.4. Later rows
        // appear without the effect.
        if (items.size() < 4) {
            auto& pop = entry.Add<effects::UIEntryAnim>();
            pop.initAlpha = 0;
            pop.delayTime = 0.4f + 0.1f * float(items.size());
        }
        items.push_back(&entry);
        entries_.emplace_back(&entry);
    }
    if (chapterList) {
        chapterList->SetList(items, true, false);
        // The scroll to row 0 needs a row to exist, so an empty list skips it.
        if (!items.empty()) chapterList->ScrollItemToViewPort(0, 1);
    }
    SetName(npcType);
}

void StoryBookDetailPage::LoadNpc(NpcType npcType) {
    std::string word(TextWord(npcType));
    engine::Ref<StoryBookDetailPage> self(this);
    // The callback may run after the page or its root is gone, so it tests both before making the
    // model.
    gameplay::LoadTemplateLater(*this, "prefab/main/story_book/" + word, "story_book_npc_" + word,
                                [self](const engine::Template& made) {
                                    if (!self || !self->npcRoot) return;
                                    engine::Object& model =
                                        self->world().Instantiate(made, self->npcRoot.get());
                                    if (auto* npc = model.Get<StoryBookNpc>())
                                        npc->InitWithRoot(*self->npcRoot);
                                });
}

void StoryBookDetailPage::SetName(NpcType npcType) {
    if (!npcName) return;
    NpcDataMgr& npc = NpcDataMgr::Instance();
    bool unnamed = (npcType == NpcType::Naturalist || npcType == NpcType::Driver) &&
                   !npc.GetStoryReadStateInGame(npcType, 2);
    npcName->SetText(unnamed ? "???" : npc.GetName(npcType));
}

void StoryBookDetailPage::OnTapNpc() {
    if (StoryBookNpc* model = Model()) model->PlayLoopRollAnim();
}

// The panel calls this once its zoom has ended. The visitor's tap area is switched off while
// reading, so taps don't start gestures.
void StoryBookDetailPage::EntryStory(int chapterIndex) {
    if (npcTapItem) npcTapItem->SetActive(false);
    if (!duiHuaList) return;
    duiHuaList->ResetState();
    duiHuaList->object().SetActive(true);
    NpcDataMgr& npc = NpcDataMgr::Instance();
    // Opening the chapter marks it as read in the book; the reader need not reach its last line.
    npc.SetStoryReadStateOutGame(curNpcType, chapterIndex, true);
    // Both halves of the visit are read as one talk: 5 lines before the meal and 3 after it give
    // 8, with the later ones from index 5.
    std::vector<DuiHuaItem> lines = npc.GetDuiHuaList(curNpcType, chapterIndex, NpcGameState::Before_Meal);
    for (DuiHuaItem& line : npc.GetDuiHuaList(curNpcType, chapterIndex, NpcGameState::After_Meal))
        lines.push_back(std::move(line));
    duiHuaList->StartDuiHua(npc.GetChapterItem(curNpcType, chapterIndex), std::move(lines), curNpcType);
}

// Undoes both EntryStory here and the panel's part of it, which hid the chapter list, turned the
// model's look off and changed its pose.
void StoryBookDetailPage::BackToChapterList() {
    if (npcTapItem) npcTapItem->SetActive(true);
    if (chapterList) chapterList->object().SetActive(true);
    if (duiHuaList) duiHuaList->object().SetActive(false);
    if (StoryBookNpc* model = Model()) {
        model->SetLookEnable(true);
        model->PlayDefaultStandbyAnim();
    }
}

DEFINE_COMPONENT(StoryBookNpcIcon);
DEFINE_COMPONENT(StoryBookChapterItem);
DEFINE_COMPONENT(StoryBookDetailPage);

}  // namespace story
