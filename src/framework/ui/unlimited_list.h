#pragma once
// A virtualised single-column (or single-row) list for items of different
// sizes. The owner says how long each entry is along the scroll direction;
// the list keeps item objects only for the entries that overlap the viewport,
// taking them from a pool of inactive objects and giving them back as the
// content scrolls. At most one item leaves and one joins at each end per
// frame, so a fast fling fills in over the following frames.
//
// The content and viewport are the scroll rect's on the list's object.

#include "engine/ui/scroll_rect.h"
#include "framework/core/zuv_behaviour.h"
#include "framework/ui/infinite_list.h"

#include <any>
#include <deque>
#include <functional>
#include <vector>

namespace framework::ui {

class UnlimitedList;

// The base of the item objects; a subclass fills the item from its entry.
class UnlimitedItem : public ZuvBehaviour {
    COMPONENT(UnlimitedItem, ZuvBehaviour)

public:
    std::any _baseItemData;
    int Index = 0;

    // Subclasses call the base first: it sizes the item for its entry.
    virtual void Init(int index, const std::any& entry, UnlimitedList& list);
    virtual void UpdateUI() {}
    virtual void Clear() { _baseItemData.reset(); }

    // The anchored coordinate along the list's direction.
    float Position() const;
    void SetPosition(float position);

protected:
    engine::Ref<UnlimitedList> _list;
};

class UnlimitedList : public ZuvBehaviour {
    COMPONENT(UnlimitedList, ZuvBehaviour)

public:
    using SizeFunction = std::function<float(const std::any&)>;

    ListDirection _direction = ListDirection::Vertical;
    float _spacing = 0;
    engine::Ref<engine::Object> _itemTemp;
    FIELDS(_direction, _spacing, _itemTemp)
    SizeFunction _getItemSizeFun;

    // False when the template has no UnlimitedItem; the list must then not be given data.
    bool Init(engine::Object& itemTemplate, float spacing, SizeFunction sizeOf);
    void SetItemDataList(std::vector<std::any> data, bool resetPosition, bool fillContent);
    void SetScrollPosition(float position);
    void GoHead() { SetScrollPosition(0); }
    void GoTail() { SetScrollPosition(-std::max(_contentSize - _viewSize, 0.0f) * DirectionFactor()); }
    void ResetSize();
    void ClearAll();
    void UpdateShow();
    UnlimitedItem* GetLastItem() const;

    engine::Object* ContentGo() const { return content_.get(); }
    float ViewSize() const { return _viewSize; }
    float ContentSize() const { return _contentSize; }
    float ContentPositon() const;
    void SetContentPositon(float position);

    const std::deque<engine::Ref<UnlimitedItem>>& ShownItems() const { return _showItemList; }
    int FirstShownIndex() const { return _min_show_index; }
    int LastShownIndex() const { return _max_show_index; }
    float ItemSize(int index) const;
    bool vertical() const { return _direction == ListDirection::Vertical; }
    // −1 for a vertical list (items go downwards), +1 for a horizontal one.
    float DirectionFactor() const { return vertical() ? -1.0f : 1.0f; }
    glm::vec3 TemplatePosition() const;

protected:
    void Update() override;

private:
    float MeasureView() const;
    UnlimitedItem* TakeItem(int index);
    void Recycle(engine::Object& item);
    void RecycleShown();
    void ScrollTowardsEnd(float p);
    void ScrollTowardsStart(float p);
    // Whether the shown items reach exactly across the view at content position p.
    bool CaughtUp(float p) const;

    engine::Ref<engine::Object> content_;
    engine::Ref<engine::Object> _cacheRoot;
    std::vector<std::any> _dataList;
    std::vector<engine::Ref<engine::Object>> pool_;
    float _viewSize = 0;
    float _contentSize = 0;
    float _prePosition = 0;
    std::deque<engine::Ref<UnlimitedItem>> _showItemList;
    int _min_show_index = -1;
    int _max_show_index = -1;
    float _original_content_pos = 0;
    glm::vec2 _tempOffsetMin{0};
    glm::vec2 _tempOffsetMax{0};
};

}  // namespace framework::ui
