#pragma once
// A virtualised grid list: it shows a data list of any length through a
// fixed set of item objects (one page of lines and a few buffer lines), and
// as the content scrolls it moves whole lines from one end of the set to the
// other and binds them to the entries now in view. It also tells its owner
// when the content scrolled, reached the end or was pulled past it.
//
// The content is the child named "Content"; the scroll rect is the one on the
// list's object. Items are clones of `m_Cell` carrying an IInfiniteListItem.

#include "engine/ui/scroll_rect.h"
#include "framework/core/zuv_behaviour.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace framework::ui {

class IInfiniteListItem {
public:
    virtual ~IInfiniteListItem() = default;
    virtual void UpdateItem(int index, engine::Object& item, const std::any& data,
                            engine::ScrollRect* scroll) = 0;
    virtual void RefreshItemUI() = 0;
};

NAMED_ENUM(ListDirection, int, Horizontal = 0, Vertical = 1)

class InfiniteList : public ZuvBehaviour {
    COMPONENT(InfiniteList, ZuvBehaviour)

public:
    engine::Ref<engine::Object> m_Cell;  // the item template
    glm::vec2 m_Page{0};                 // one page as (rows, columns)
    int m_BufferNo = 0;                  // lines made beyond one page
    glm::vec2 m_ItemSpacing{0};
    std::string itemType;  // component class added to items that have no item component
    float paddingTop = 0;
    FIELDS(m_Cell, m_Page, m_BufferNo, m_ItemSpacing, itemType, paddingTop)

    std::function<void(int, const std::any&, engine::Object&)> UpdateItemCB;
    std::function<void()> MoveToEndCB;
    std::function<void()> MoveOverFlowCB;
    std::function<void()> UpdateCB;

    // Replaces the data and rebuilds the items from the top.
    void Data(std::vector<std::any> data);
    // Replaces the data only; nothing is bound again.
    void UpdateData(std::vector<std::any> data) { m_Datas = std::move(data); }
    void RefreshItemUI();
    // After entries were appended: resizes the content and binds the hidden
    // items to the entries from `startIndex` on.
    void ResetContentSize(int startIndex);
    // After the owner removed an entry: binds this item and those after it again.
    void DelListItem(engine::Object& item);
    void Clear();

    const std::vector<engine::Ref<engine::Object>>& GetListItemGroup() const { return m_InstantiateItems; }
    const std::vector<std::any>& Datas() const { return m_Datas; }
    engine::Object* ContentGo();
    ListDirection direction() const { return direction_; }

    glm::vec2 CellRect() const;
    float CellScale() const;
    float DirectionPos();
    int PageScale() const;
    glm::ivec2 InstantiateSize();
    int InstantiateCount();
    int PageCount() const { return int(m_Page.x) * int(m_Page.y); }
    // The distance from one line to the next.
    float LinePitch() const;
    // How far back the first line of items may go: one pitch per line beyond a page.
    float MaxPrevPos() const;

protected:
    void OnCreate() override;
    void Update() override;

private:
    float Scale() const { return direction_ == ListDirection::Vertical ? -1.0f : 1.0f; }
    glm::ivec2 GridSize(int entries) const;
    void SizeContent(int entries);
    void CreateItem(int index);
    void Place(engine::Object& item, int index) const;
    void Bind(engine::Object& item, int index);
    // Moves one line from the front to the back (or back to front); false ends the pass.
    bool RecycleForward();
    bool RecycleBackward();
    void EndTest();

    ListDirection direction_ = ListDirection::Vertical;
    std::vector<engine::Ref<engine::Object>> m_InstantiateItems;
    std::vector<std::any> m_Datas;
    float m_PrevPos = 0;
    float m_PrevDirectionPos = -10000;
    int m_CurrentIndex = 0;
    glm::ivec2 m_InstantiateSize{0};
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::Object> content_;
    int dataIndex = 0;
    bool isDragEnd = false;
    engine::Connection endDrag_;
};

}  // namespace framework::ui
