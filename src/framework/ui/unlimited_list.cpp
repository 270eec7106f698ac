/*
 * Shows a long data list through a small set of reused item objects. SetItemDataList stores the
 * entries and their total length, SetScrollPosition lays out the items that meet the view, and
 * Update adjusts both ends as the content moves, trading items with the pool. _showItemList runs
 * in index order between _min_show_index and _max_show_index, so these change together. Init must
 * succeed before data is set, as it supplies the template, content and size function. Multiplying
 * a position by DirectionFactor converts between signed coordinates and distances from the
 * content's start.
 */
#include "framework/ui/unlimited_list.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace framework::ui {

namespace {

float Along(glm::vec2 v, bool vertical) { return vertical ? v.y : v.x; }

glm::vec2 Replace(glm::vec2 v, bool vertical, float value) {
    (vertical ? v.y : v.x) = value;
    return v;
}

}  // namespace

// ---- Items ----

void UnlimitedItem::Init(int index, const std::any& entry, UnlimitedList& list) {
    Index = index;
    _baseItemData = entry;
    _list.Reset(&list);
    auto* rect = object().rect();
    if (!rect || !list._getItemSizeFun) return;
    // Only the length along the scroll axis depends on the entry; the other axis keeps its size.
    rect->SetSizeDelta(Replace(rect->sizeDelta(), list.vertical(), list._getItemSizeFun(entry)));
}

float UnlimitedItem::Position() const {
    auto* rect = object().rect();
    if (!rect) return 0;
    // An item that has no list yet is read as vertical.
    return Along(rect->anchoredPosition(), !_list || _list->vertical());
}

void UnlimitedItem::SetPosition(float position) {
    auto* rect = object().rect();
    if (!rect || !_list) return;
    // The other axis and the depth come from the template, so items line up with it.
    glm::vec3 placed = _list->TemplatePosition();
    (_list->vertical() ? placed.y : placed.x) = position;
    rect->SetAnchoredPosition(glm::vec2(placed));
    // Read back after the anchored position is set, so that only the depth is replaced.
    auto local = rect->localPosition();
    rect->SetLocalPosition({local.x, local.y, placed.z});
}

// ---- The list ----

float UnlimitedList::MeasureView() const {
    auto* scroll = object().Get<engine::ScrollRect>();
    // The visible length is the viewport's when the scroll has one, else that of the list's own
    // object.
    engine::Object* viewport = scroll && scroll->viewport ? scroll->viewport.get() : &object();
    auto* rect = viewport->rect();
    if (!rect) return 0;
    return Along(rect->size(), vertical());
}

bool UnlimitedList::Init(engine::Object& itemTemplate, float spacing, SizeFunction sizeOf) {
    // Made once and kept inactive, so a repeated Init goes on using the same root for pooled
    // items.
    if (!_cacheRoot) {
        _cacheRoot.Reset(&world().CreateObject("cache_root", &object(), true));
        _cacheRoot->SetActive(false);
    }
    auto* scroll = object().Get<engine::ScrollRect>();
    content_.Reset(scroll ? scroll->content.get() : nullptr);
    _viewSize = MeasureView();
    _original_content_pos = ContentPositon();

    _itemTemp.Reset(&itemTemplate);
    itemTemplate.SetActive(false);
    _spacing = spacing;
    // A template without an UnlimitedItem is refused, since its clones could not be given an
    // entry. It is already hidden by then, and the size function is not stored.
    if (!itemTemplate.Get<UnlimitedItem>()) return false;
    if (auto* rect = itemTemplate.rect()) {
        _tempOffsetMin = rect->offsetMin();
        _tempOffsetMax = rect->offsetMax();
    }
    _getItemSizeFun = std::move(sizeOf);
    return true;
}

float UnlimitedList::ContentPositon() const {
    auto* rect = content_ ? content_->rect() : nullptr;
    return rect ? Along(rect->anchoredPosition(), vertical()) : 0;
}

void UnlimitedList::SetContentPositon(float position) {
    auto* rect = content_ ? content_->rect() : nullptr;
    if (rect) rect->SetAnchoredPosition(Replace(rect->anchoredPosition(), vertical(), position));
}

glm::vec3 UnlimitedList::TemplatePosition() const {
    auto* rect = _itemTemp ? _itemTemp->rect() : nullptr;
    if (!rect) return glm::vec3(0);
    return {rect->anchoredPosition(), rect->localPosition().z};
}

float UnlimitedList::ItemSize(int index) const {
    // An index out of range counts as length 0, as does any entry while there is no size function.
    if (index < 0 || index >= int(_dataList.size()) || !_getItemSizeFun) return 0;
    return _getItemSizeFun(_dataList[size_t(index)]);
}

UnlimitedItem* UnlimitedList::TakeItem(int index) {
    if (!_itemTemp || !content_ || index < 0 || index >= int(_dataList.size())) return nullptr;
    engine::Object* item = nullptr;
    // Pooled objects may have been destroyed meanwhile; their null references are dropped until a
    // live one turns up, and only an exhausted pool leads to a new clone.
    while (!pool_.empty() && !item) {
        item = pool_.front().get();
        pool_.erase(pool_.begin());
    }
    if (item) {
        item->transform().SetLocalScale(_itemTemp->transform().localScale());
    } else {
        item = &world().Clone(*_itemTemp);
    }
    item->SetActive(true);
    item->SetParent(content_.get(), false);
    item->transform().SetLocalScale(_itemTemp->transform().localScale());
    // A reused item still has the size of its former entry, so the template's offsets are restored
    // before Init sets the new length.
    if (auto* rect = item->rect()) {
        rect->SetOffsetMax(_tempOffsetMax);
        rect->SetOffsetMin(_tempOffsetMin);
    }
    auto* component = item->Get<UnlimitedItem>();
    if (component) component->Init(index, _dataList[size_t(index)], *this);
    return component;
}

// Hides the item and puts it in the pool; taking it out of _showItemList is left to the caller.
void UnlimitedList::Recycle(engine::Object& item) {
    item.SetActive(false);
    if (_cacheRoot) item.SetParent(_cacheRoot.get(), true);
    pool_.emplace_back(&item);
}

void UnlimitedList::RecycleShown() {
    for (auto& shown : _showItemList) {
        if (shown) Recycle(shown->object());
    }
    _showItemList.clear();
}

void UnlimitedList::ClearAll() {
    _dataList.clear();
    RecycleShown();
    _min_show_index = 0;
    _max_show_index = 0;
}

void UnlimitedList::SetItemDataList(std::vector<std::any> data, bool resetPosition, bool fillContent) {
    ClearAll();
    _dataList = std::move(data);
    _contentSize = 0;
    // Spacing lies only between items: three items of 100 with a spacing of 10 give 320.
    for (int i = 0; i < int(_dataList.size()); ++i) _contentSize += ItemSize(i) + (i > 0 ? _spacing : 0);
    // Relies on the sum above for its clamp. Without fillContent nothing is laid out here, and the
    // next Update finds no item shown and does it from the current position.
    if (fillContent) SetScrollPosition(resetPosition ? _original_content_pos : ContentPositon());
    if (auto* rect = content_ ? content_->rect() : nullptr) {
        rect->SetSizeDelta(Replace(rect->sizeDelta(), vertical(), _contentSize));
    }
}

void UnlimitedList::SetScrollPosition(float position) {
    float overflow = _contentSize - _viewSize;
    float clamped = 0;
    if (overflow > 0) {
        // Vertical content scrolls through positive positions and horizontal content through
        // negative ones; content that fits the view stays at 0.
        clamped = vertical() ? std::clamp(position, 0.0f, overflow) : std::clamp(position, -overflow, 0.0f);
    }
    SetContentPositon(clamped);

    float factor = DirectionFactor();
    float scrolled = -clamped * factor;
    RecycleShown();
    float start = 0;
    for (int i = 0; i < int(_dataList.size()); ++i) {
        // With items of 100, a spacing of 10, a view of 250 and 150 scrolled, item 0 ends at 100
        // and is passed over, items 1 to 3 start at 110, 220 and 330 and are shown, and item 4 at
        // 440 lies beyond 400 and ends the loop.
        if (start > scrolled + _viewSize) break;
        float size = ItemSize(i);
        if (start + size > scrolled) {
            if (auto* item = TakeItem(i)) {
                item->SetPosition(start * factor);
                _showItemList.emplace_back(item);
            }
        }
        start += size + _spacing;
    }
    _min_show_index = _showItemList.empty() ? 0 : _showItemList.front()->Index;
    _max_show_index = _showItemList.empty() ? 0 : _showItemList.back()->Index;
    _prePosition = ContentPositon();
}

void UnlimitedList::ResetSize() {
    _viewSize = MeasureView();
    // Makes the current position the one to reset to, so the reload below stays where the list
    // was, within the new limits.
    _original_content_pos = ContentPositon();
    // Copied because ClearAll empties _dataList.
    std::vector<std::any> data = _dataList;
    ClearAll();
    SetItemDataList(std::move(data), true, true);
}

void UnlimitedList::UpdateShow() {
    for (auto& shown : _showItemList) {
        if (shown) shown->UpdateUI();
    }
}

UnlimitedItem* UnlimitedList::GetLastItem() const {
    return _showItemList.empty() ? nullptr : _showItemList.back().get();
}

// Drops at most one item in front and adds at most one behind per call. The shown list must not be
// empty, which Update checks first.
void UnlimitedList::ScrollTowardsEnd(float p) {
    float f = DirectionFactor();
    UnlimitedItem* first = _showItemList.front().get();
    // Tests whether the item's end lies before the view. With a factor of -1, a content position
    // of 150 and a first item of 100 at position 0, the end is at -50 and the item goes.
    if (first && (p + first->Position()) * f + ItemSize(first->Index) < 0) {
        first->Clear();
        Recycle(first->object());
        _showItemList.pop_front();
        ++_min_show_index;
    }
    if (_showItemList.empty() || _max_show_index >= int(_dataList.size()) - 1) return;
    UnlimitedItem* last = _showItemList.back().get();
    // Nothing is added while the last item still reaches the far edge of the view.
    if (!last || (p + last->Position()) * f + ItemSize(last->Index) >= _viewSize) return;
    float position = last->Position() + (ItemSize(last->Index) + _spacing) * f;
    if (auto* item = TakeItem(_max_show_index + 1)) {
        ++_max_show_index;
        item->SetPosition(position);
        _showItemList.emplace_back(item);
    }
}

// The mirror of ScrollTowardsEnd: drops an item that starts beyond the far edge, then fills a gap
// before the first one.
void UnlimitedList::ScrollTowardsStart(float p) {
    float f = DirectionFactor();
    UnlimitedItem* last = _showItemList.back().get();
    if (last && (p + last->Position()) * f > _viewSize) {
        last->Clear();
        Recycle(last->object());
        _showItemList.pop_back();
        --_max_show_index;
    }
    if (_showItemList.empty() || _min_show_index <= 0) return;
    UnlimitedItem* first = _showItemList.front().get();
    if (!first || (p + first->Position()) * f <= 0) return;
    float firstPosition = first->Position();
    if (auto* item = TakeItem(_min_show_index - 1)) {
        --_min_show_index;
        // The index is lowered first because the distance back is the new item's own length plus
        // the spacing, not that of the item after it.
        item->SetPosition(firstPosition - (ItemSize(_min_show_index) + _spacing) * f);
        _showItemList.emplace_front(item);
    }
}

void UnlimitedList::Update() {
    if (_dataList.empty()) return;
    // Items destroyed by someone else are simply forgotten.
    std::erase_if(_showItemList, [](const engine::Ref<UnlimitedItem>& item) { return !item; });
    float p = ContentPositon();
    // With nothing shown there is no end to extend from, so the whole view is laid out again.
    if (_showItemList.empty()) {
        SetScrollPosition(p);
        return;
    }
    float f = DirectionFactor();
    // The factor makes one comparison serve both axes: a smaller product means that the content
    // moved towards its end.
    if (p * f < _prePosition * f) {
        ScrollTowardsEnd(p);
    } else if (p * f > _prePosition * f) {
        ScrollTowardsStart(p);
    } else {
        return;
    }
    // After a jump the ends need several frames to come into line; the
    // movement is kept until they have, so that a list at rest still catches up.
    if (CaughtUp(p)) _prePosition = p;
}

bool UnlimitedList::CaughtUp(float p) const {
    if (_showItemList.empty()) return true;
    UnlimitedItem* first = _showItemList.front().get();
    UnlimitedItem* last = _showItemList.back().get();
    if (!first || !last) return true;
    float f = DirectionFactor();
    float scrolled = -p * f;
    float firstStart = first->Position() * f;
    float lastStart = last->Position() * f;
    // The first item must span the start of the view; item 0 may also begin after it, having
    // nothing before it.
    bool headInLine =
        (firstStart <= scrolled || _min_show_index <= 0) && firstStart + ItemSize(first->Index) >= scrolled;
    // The last item must start within the view and reach its far edge, unless it is the final
    // entry and nothing can follow.
    bool tailInLine =
        lastStart - scrolled <= _viewSize && (lastStart + ItemSize(last->Index) - scrolled >= _viewSize ||
                                              _max_show_index >= int(_dataList.size()) - 1);
    return headInLine && tailInLine;
}

DEFINE_COMPONENT(UnlimitedItem);
DEFINE_COMPONENT(UnlimitedList);

}  // namespace framework::ui
