#pragma once
// The plain scroll list. The owner makes one object per entry and hands them
// over in order; the list parents them under its content, whose grid layout
// places them, sizes the content so that the scroll rect reaches every item,
// and can scroll a chosen item to the start of the viewport. Items are not
// recycled. It can also ask its owner for more items as the content scrolls.
//
// The content is the first entry of the GameObjectList on the list's object;
// the scroll rect is the one on the list's object.

#include "engine/ui/grid_layout.h"
#include "engine/ui/scroll_rect.h"
#include "framework/core/zuv_behaviour.h"

#include <functional>
#include <vector>

namespace framework::ui {

class List : public ZuvBehaviour {
    COMPONENT(List, ZuvBehaviour)

public:
    bool IsLoadedHead = false;  // ask for more items as the content scrolls
    int InitialItemNum = 0;     // items the owner made before loading more
    int BufferSize = 0;         // items per further load
    FIELDS(IsLoadedHead, InitialItemNum, BufferSize)
    // Asked to make items from the given index on.
    std::function<void(int)> LoadHeadCallBack;
    // Asks for the first two loads at once, from index 0 and from BufferSize,
    // for an owner that fills the list itself instead of by scrolling.
    void InitLoadHead();

    engine::Object* Content();
    engine::Object* ViewPort();
    engine::ScrollRect* scrollRect();
    bool isVertical() const { return isVertical_; }
    void SetVertical(bool vertical) { isVertical_ = vertical; }

    // Replaces every item. The items replaced are detached, and destroyed when
    // the previous call asked for that.
    void SetList(const std::vector<engine::Object*>& items, bool vertical, bool autoDestroy);
    void Clear(bool destroy);
    void AddItemBasedIndex(engine::Object* item, int index);
    void RemoveListItem(engine::Object* item);
    void ResetItemIndex(engine::Object* item, int index);
    void ResetListSize();

    // Rows of a vertical grid, columns of a horizontal one.
    int GetRows();
    int GetLines();
    // None for an index outside the list or an item since destroyed.
    engine::Object* GetListItemByIndex(int index) const;
    int GetListItemCount() const { return int(items_.size()); }
    const std::vector<engine::Ref<engine::Object>>& GetListItemGroup() const { return items_; }

    // Moves the content so that the item's row (vertical) or column
    // (horizontal) starts the viewport, as far as the content reaches.
    void ScrollItemToViewPort(int itemIndex, int itemsPerRow);

    // Switch the content's grid layout off or on, when there is one.
    void DisableGridLayout() { SetGridEnabled(false); }
    void EnableGridLayout() { SetGridEnabled(true); }
    void DisableScroll() { SetScrollEnabled(false); }
    void EnableScroll() { SetScrollEnabled(true); }

protected:
    void Update() override;

private:
    void Init();
    engine::GridLayout* Grid();
    void SetGridEnabled(bool enabled) {
        if (engine::GridLayout* grid = Grid()) grid->SetEnabled(enabled);
    }
    // Parents one item under the content and lets it pass drags to the scroll rect.
    void Adopt(engine::Object& item, engine::Object& content);
    // Cells that fit across an axis of the content (1 when fewer than two fit).
    int ItemsAcross(int axis);
    void SetScrollEnabled(bool enabled);

    engine::Ref<engine::Object> content_;
    engine::Ref<engine::Object> viewPort_;
    engine::Ref<engine::ScrollRect> scrollRect_;
    std::vector<engine::Ref<engine::Object>> items_;
    bool isVertical_ = true;
    bool isAutoDestroy_ = false;
    int loadedBufferSize = 0;
};

}  // namespace framework::ui
