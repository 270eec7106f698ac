/*
 * Keeps the items as an ordered vector of references and mirrors that order in the content's
 * children, so that the grid layout places them in turn. Calls that add or replace items first run
 * Init to find the content, scroll rect and viewport, then Adopt to parent each item, then
 * ResetListSize to stretch the content. The size rests on ItemsAcross, which works out from the
 * grid how many cells share a row. Update separately asks the owner for more items as the content
 * moves up.
 */
#include "framework/ui/list.h"

#include "engine/scene/world.h"
#include "framework/plugins/object_lists.h"
#include "framework/ui/list_item_behaviour.h"

#include <algorithm>
#include <cmath>

namespace framework::ui {

namespace {
// A fixed margin after the last row or column.
constexpr float kEndMargin = 10;
}  // namespace

// Looked up on first use and then cached. While the object list is missing or empty nothing is
// cached, so a later call tries again.
engine::Object* List::Content() {
    if (!content_) {
        auto* list = object().Get<plugins::GameObjectList>();
        if (list && !list->GameObjectLst.empty()) content_ = list->GameObjectLst.front();
    }
    return content_.get();
}

engine::Object* List::ViewPort() {
    if (!viewPort_) viewPort_.Reset(object().Find("Viewport"));
    return viewPort_.get();
}

engine::ScrollRect* List::scrollRect() {
    if (!scrollRect_) scrollRect_.Reset(object().Get<engine::ScrollRect>());
    return scrollRect_.get();
}

// Can be run again at no harm, as each reference is filled only while empty. A viewport already
// found by ViewPort() is kept; otherwise the scroll rect's own is taken, or this object when it
// names none.
void List::Init() {
    Content();
    if (auto* scroll = scrollRect(); scroll && !viewPort_) {
        viewPort_ = scroll->viewport ? scroll->viewport : engine::Ref<engine::Object>(&object());
    }
}

engine::GridLayout* List::Grid() {
    engine::Object* content = Content();
    return content ? content->Get<engine::GridLayout>() : nullptr;
}

void List::Adopt(engine::Object& item, engine::Object& content) {
    item.SetParent(&content, false);
    if (auto* behaviour = item.Get<ListItemBehaviour>()) behaviour->SetScrollRect(scrollRect());
}

// Old items go first, under the destroy flag of the previous call; the new flag is stored only
// after that loop. Without a content the new items are still listed, but not parented or sized.
void List::SetList(const std::vector<engine::Object*>& items, bool vertical, bool autoDestroy) {
    Init();
    isVertical_ = vertical;
    for (auto& old : items_) {
        engine::Object* item = old.get();
        if (!item) continue;
        item->SetParent(nullptr, false);
        if (isAutoDestroy_) world().Destroy(*item);
    }
    items_.clear();
    for (engine::Object* item : items) items_.emplace_back(item);
    isAutoDestroy_ = autoDestroy;

    engine::Object* content = Content();
    if (!content) return;
    for (auto& ref : items_) {
        if (engine::Object* item = ref.get()) Adopt(*item, *content);
    }
    ResetListSize();
}

// With `destroy` false the objects stay where they are in the scene and the list merely forgets
// them. The content keeps its size in both cases.
void List::Clear(bool destroy) {
    if (destroy) {
        for (auto& ref : items_) {
            if (engine::Object* item = ref.get()) world().Destroy(*item);
        }
    }
    items_.clear();
}

void List::AddItemBasedIndex(engine::Object* item, int index) {
    if (!item) return;
    Init();
    // Clamps to the ends: with 3 items, index -1 becomes 0 and index 9 becomes 3, which appends.
    size_t at = std::min(size_t(std::max(index, 0)), items_.size());
    items_.insert(items_.begin() + ptrdiff_t(at), engine::Ref<engine::Object>(item));
    engine::Object* content = Content();
    if (!content) return;
    Adopt(*item, *content);
    item->SetSiblingIndex(int(at));
    ResetListSize();
}

// Takes the item off the list and shrinks the content, but neither detaches nor destroys the
// object; that is left to the caller.
void List::RemoveListItem(engine::Object* item) {
    auto found = std::find(items_.begin(), items_.end(), item);
    if (!item || found == items_.end()) return;
    items_.erase(found);
    ResetListSize();
}

void List::ResetItemIndex(engine::Object* item, int index) {
    if (!item) return;
    Init();
    // Erased before the index is clamped, so `index` is the final position. Moving A to 2 in A B C
    // leaves B C, clamps to 2 and gives B C A.
    if (auto found = std::find(items_.begin(), items_.end(), item); found != items_.end())
        items_.erase(found);
    size_t at = std::min(size_t(std::max(index, 0)), items_.size());
    items_.insert(items_.begin() + ptrdiff_t(at), engine::Ref<engine::Object>(item));
    item->SetSiblingIndex(int(at));
}

void List::ResetListSize() {
    engine::GridLayout* grid = Grid();
    if (!grid) return;
    auto* rect = Content()->rect();
    if (!rect) return;
    glm::vec2 size = rect->sizeDelta();
    if (isVertical_) {
        // One cell, then a pitch for each further row. With cells 100 high, spacing 10, top
        // padding 5 and 3 rows: 100 + 220 + 5 + 10 = 335.
        size.y = grid->cellSize.y + (grid->cellSize.y + grid->spacing.y) * float(GetRows() - 1) +
                 grid->padding.top + kEndMargin;
    } else {
        // Here each item counts as a column of its own.
        size.x = grid->cellSize.x + (grid->cellSize.x + grid->spacing.x) * float(GetListItemCount() - 1) +
                 grid->padding.left + kEndMargin;
    }
    rect->SetSizeDelta(size);
}

int List::ItemsAcross(int axis) {
    engine::GridLayout* grid = Grid();
    engine::Object* content = Content();
    if (!grid || !content || !content->rect()) return 1;
    float length = axis == 0 ? content->rect()->rect().z : content->rect()->rect().w;
    float pitch = grid->spacing[axis] + grid->cellSize[axis];
    if (pitch <= 0) return 1;
    // The last cell needs no spacing after it, so one spacing is added to the length before
    // dividing. Length 320 with cells of 100, spacing 10 and no padding gives 330 / 110 = 3. The
    // 0.001 keeps rounding errors from turning an exact fit into one cell fewer.
    int fitting =
        int(std::floor((grid->spacing[axis] + (length - grid->padding.Along(axis)) + 0.001f) / pitch));
    // Never below 1, as GetRows and GetLines divide by it.
    return fitting < 2 ? 1 : fitting;
}

int List::GetRows() {
    int across = ItemsAcross(0);
    // Division rounded up: 7 items at 3 across give (7 + 2) / 3 = 3 rows.
    return (GetListItemCount() + across - 1) / across;
}

int List::GetLines() {
    int across = ItemsAcross(1);
    return (GetListItemCount() + across - 1) / across;
}

engine::Object* List::GetListItemByIndex(int index) const {
    if (index < 0 || size_t(index) >= items_.size()) return nullptr;
    return items_[size_t(index)].get();
}

void List::ScrollItemToViewPort(int itemIndex, int itemsPerRow) {
    Init();
    engine::GridLayout* grid = Grid();
    engine::Object* view = viewPort_.get();
    if (!grid || !view || !view->rect() || !Content()->rect()) return;
    auto* content = Content()->rect();
    // How far the content can move before its far end reaches the viewport's.
    auto clampToRange = [](float offset, float range) { return range < 0 ? 0.0f : std::min(offset, range); };
    // Measured from the content's anchor, so a content anchored at the top of
    // its viewport starts at 0 whatever the viewport's pivot.
    glm::vec2 position = content->anchoredPosition();
    if (isVertical_) {
        float pitch = grid->cellSize.y + grid->spacing.y;
        // Item 7 at 3 per row is in row 2, so a pitch of 110 gives an offset of 220. If the
        // content is only 180 longer than the viewport, it stops at 180. A row size of 0 or less
        // scrolls to the start.
        float row = itemsPerRow > 0 ? std::floor(float(itemIndex) / float(itemsPerRow)) : 0.0f;
        float offset = row <= 0 ? 0 : pitch + (row - 1) * pitch;
        position.y = clampToRange(offset, content->rect().w - view->rect()->rect().w);
    } else {
        float pitch = grid->cellSize.x + grid->spacing.x;
        float offset = itemIndex < 1 ? 0 : pitch + float(itemIndex - 1) * pitch;
        // Negative because the content moves left to show later columns, while it moves up, in
        // positive y, to show later rows.
        position.x = -clampToRange(offset, content->rect().z - view->rect()->rect().z);
    }
    content->SetAnchoredPosition(position);
}

void List::InitLoadHead() {
    if (!LoadHeadCallBack) return;
    LoadHeadCallBack(0);
    LoadHeadCallBack(BufferSize);
}

// Makes at most one load per call. With InitialItemNum 20, BufferSize 10 and a pitch of 110, the
// first load starts at item 20 once y reaches 0, the next at 30 once y reaches 1100, then at 40 at
// 2200. The threshold counts one row per item.
void List::Update() {
    if (!IsLoadedHead || !LoadHeadCallBack) return;
    engine::GridLayout* grid = Grid();
    if (!grid) return;
    float threshold = (grid->cellSize.y + grid->spacing.y) * float(BufferSize * loadedBufferSize);
    if (Content()->rect() && Content()->rect()->anchoredPosition().y >= threshold) {
        int start = InitialItemNum + BufferSize * loadedBufferSize;
        ++loadedBufferSize;
        LoadHeadCallBack(start);
    }
}

// Uses the reference scrollRect() has cached and does no lookup itself, so it has no effect before
// the first lookup.
void List::SetScrollEnabled(bool enabled) {
    if (auto* scroll = scrollRect_.get()) scroll->SetEnabled(enabled);
}

DEFINE_COMPONENT(List);

}  // namespace framework::ui
