/*
 * Shows a long data list through a small set of reused cells. Data builds the set and resets the
 * scroll state; from then on Update compares the content's position with m_PrevPos and moves whole
 * lines between the ends of m_InstantiateItems. Slot k of that list stands for entry
 * m_CurrentIndex * PageScale() + k, and m_PrevPos lies m_CurrentIndex line pitches below zero, so
 * the recycling methods must change all three together. After a drag, Update also tests whether
 * the end was reached.
 */
#include "framework/ui/infinite_list.h"

#include "engine/scene/world.h"
#include "framework/ui/pointer_listeners.h"

#include <cmath>

namespace framework::ui {

namespace {
// Room after the last line.
constexpr float kEndMargin = 5;

int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }
}  // namespace

engine::Object* InfiniteList::ContentGo() {
    if (!content_) content_.Reset(object().FindDeep("Content"));
    return content_.get();
}

void InfiniteList::OnCreate() {
    m_ScrollRect.Reset(object().Get<engine::ScrollRect>());
    if (auto* scroll = m_ScrollRect.get())
        direction_ = scroll->horizontal ? ListDirection::Horizontal : ListDirection::Vertical;
    endDrag_ = UIEventListenerMgr::RegisterEventListener<EndDragListener>(
        &object(), [this](engine::Object&, engine::PointerEvent&) { isDragEnd = true; });
}

glm::vec2 InfiniteList::CellRect() const {
    engine::Object* cell = m_Cell.get();
    return cell && cell->rect() ? cell->rect()->sizeDelta() : glm::vec2(100, 100);
}

float InfiniteList::CellScale() const {
    return direction_ == ListDirection::Vertical ? CellRect().y : CellRect().x;
}

float InfiniteList::LinePitch() const {
    return (direction_ == ListDirection::Vertical ? m_ItemSpacing.y : m_ItemSpacing.x) + CellScale();
}

float InfiniteList::DirectionPos() {
    engine::Object* content = ContentGo();
    if (!content || !content->rect()) return 0;
    glm::vec2 p = content->rect()->anchoredPosition();
    return direction_ == ListDirection::Vertical ? p.y : p.x;
}

// Entries per line: the columns of a page when scrolling vertically, its rows when scrolling
// horizontally.
int InfiniteList::PageScale() const {
    return direction_ == ListDirection::Vertical ? int(m_Page.y) : int(m_Page.x);
}

// Once nonzero the size is kept, so later changes to m_Page or m_BufferNo have no effect. A
// vertical page of 4 rows and 3 columns with 2 buffer lines gives 6 by 3, or 18 items.
glm::ivec2 InfiniteList::InstantiateSize() {
    if (m_InstantiateSize == glm::ivec2(0)) {
        m_InstantiateSize = direction_ == ListDirection::Vertical
                                ? glm::ivec2(int(m_Page.x) + m_BufferNo, int(m_Page.y))
                                : glm::ivec2(int(m_Page.x), int(m_Page.y) + m_BufferNo);
    }
    return m_InstantiateSize;
}

int InfiniteList::InstantiateCount() {
    glm::ivec2 size = InstantiateSize();
    return size.x * size.y;
}

glm::ivec2 InfiniteList::GridSize(int entries) const {
    int rows = int(m_Page.x), columns = int(m_Page.y);
    return direction_ == ListDirection::Vertical ? glm::ivec2(CeilDiv(entries, columns), columns)
                                                 : glm::ivec2(rows, CeilDiv(entries, rows));
}

// Ten lines with a page of 4 and a pitch of 100 give 600. Data shorter than a page gives a
// negative result, which makes RecycleForward refuse at once.
float InfiniteList::MaxPrevPos() const {
    glm::ivec2 grid = GridSize(int(m_Datas.size()));
    int lines = direction_ == ListDirection::Vertical ? grid.x - int(m_Page.x) : grid.y - int(m_Page.y);
    return float(lines) * LinePitch();
}

void InfiniteList::SizeContent(int entries) {
    engine::Object* content = ContentGo();
    if (!content || !content->rect()) return;
    glm::ivec2 grid = GridSize(entries);
    glm::vec2 cell = CellRect();
    content->rect()->SetSizeDelta(
        {float(grid.y - 1) * (cell.x + m_ItemSpacing.x) + cell.x + kEndMargin,
         float(grid.x - 1) * (cell.y + m_ItemSpacing.y) + cell.y + kEndMargin + paddingTop});
}

// Offsets run from the content's top left corner to the middle of the cell, with y negative
// downwards. In a vertical list of 3 columns entry 7 lands in row 2, column 1; cells of 90 with
// spacing 10 and no padding put it at (145, -245).
void InfiniteList::Place(engine::Object& item, int index) const {
    int across = direction_ == ListDirection::Vertical ? int(m_Page.y) : int(m_Page.x);
    if (across <= 0) across = 1;
    int row, column;
    if (direction_ == ListDirection::Vertical) {
        column = index % across;
        row = index / across;
    } else {
        row = index % across;
        column = index / across;
    }
    glm::vec2 cell = CellRect();
    auto* r = item.rect();
    if (!r) return;
    r->SetAnchors({0, 1}, {0, 1});
    r->SetAnchoredPosition({float(column) * (cell.x + m_ItemSpacing.x) + cell.x / 2,
                            -paddingTop - float(row) * (cell.y + m_ItemSpacing.y) - cell.y / 2});
}

// An index outside the data hides the item but leaves it in its slot; this covers a part-filled
// last line, and ResetContentSize looks for such items. The item's own component is updated before
// the callback, which therefore has the last word.
void InfiniteList::Bind(engine::Object& item, int index) {
    if (index < 0 || size_t(index) >= m_Datas.size()) {
        item.SetActive(false);
        return;
    }
    if (!item.activeSelf()) item.SetActive(true);
    if (auto* component = item.Get<IInfiniteListItem>())
        component->UpdateItem(index, item, m_Datas[size_t(index)], m_ScrollRect.get());
    if (UpdateItemCB) UpdateItemCB(index, m_Datas[size_t(index)], item);
}

void InfiniteList::CreateItem(int index) {
    engine::Object* cell = m_Cell.get();
    engine::Object* content = ContentGo();
    if (!cell || !content) return;
    engine::Object& item = world().Clone(*cell, content);
    item.SetActive(true);
    Place(item, index);
    m_InstantiateItems.emplace_back(&item);
    // The component must be in place before Bind, or the item would miss its first UpdateItem.
    if (!item.Get<IInfiniteListItem>() && !itemType.empty()) {
        if (const auto* cls = engine::FindComponentClass(itemType); cls && cls->create) item.Add(*cls);
    }
    Bind(item, index);
}

void InfiniteList::Data(std::vector<std::any> data) {
    m_Datas = std::move(data);
    for (auto& item : m_InstantiateItems) {
        if (item) world().DestroyNow(*item);
    }
    m_InstantiateItems.clear();
    SizeContent(int(m_Datas.size()));
    m_PrevPos = 0;
    dataIndex = 0;
    m_CurrentIndex = 0;
    if (engine::Object* content = ContentGo(); content && content->rect())
        content->rect()->SetAnchoredPosition({0, 0});
    // Items are created here alone, at most one per entry; the other methods move, rebind or
    // destroy them.
    int count = std::min(InstantiateCount(), int(m_Datas.size()));
    for (int i = 0; i < count; ++i) CreateItem(i);
}

void InfiniteList::RefreshItemUI() {
    for (auto& ref : m_InstantiateItems) {
        engine::Object* item = ref.get();
        if (!item || !item->activeSelf()) continue;
        if (auto* component = item->Get<IInfiniteListItem>()) component->RefreshItemUI();
    }
}

// Hidden items take consecutive entries in slot order, so startIndex must be the first entry
// without an item. UpdateData has to come first, because sizing and binding both read m_Datas.
void InfiniteList::ResetContentSize(int startIndex) {
    SizeContent(int(m_Datas.size()));
    int index = startIndex;
    for (auto& ref : m_InstantiateItems) {
        engine::Object* item = ref.get();
        if (!item || item->activeSelf()) continue;
        Place(*item, index);
        Bind(*item, index++);
    }
}

// Needs data from which the entry is already gone. Items keep their slots and positions and take
// the entries that moved up; a slot past the end is hidden by Bind. With 3 per line and
// m_CurrentIndex 2, slot 4 shows entry 10.
void InfiniteList::DelListItem(engine::Object& item) {
    int across = std::max(PageScale(), 1);
    bool rebinding = false;
    for (size_t k = 0; k < m_InstantiateItems.size(); ++k) {
        engine::Object* each = m_InstantiateItems[k].get();
        if (each == &item) rebinding = true;
        if (rebinding && each) Bind(*each, m_CurrentIndex * across + int(k));
    }
    SizeContent(int(m_Datas.size()));
}

void InfiniteList::Clear() {
    for (auto& item : m_InstantiateItems) {
        if (item) world().Destroy(*item);
    }
    m_InstantiateItems.clear();
    endDrag_.Disconnect();
    UIEventListenerMgr::RemoveEventListener<EndDragListener>(&object());
}

bool InfiniteList::RecycleForward() {
    int across = PageScale();
    if (across <= 0 || m_InstantiateItems.size() < size_t(across)) return false;
    if (m_PrevPos <= -MaxPrevPos()) return false;
    m_PrevPos -= LinePitch();
    std::vector<engine::Ref<engine::Object>> line(m_InstantiateItems.begin(),
                                                  m_InstantiateItems.begin() + across);
    m_InstantiateItems.erase(m_InstantiateItems.begin(), m_InstantiateItems.begin() + across);
    int setSize = int(m_InstantiateItems.size()) + across;
    m_InstantiateItems.insert(m_InstantiateItems.end(), line.begin(), line.end());
    for (int k = 0; k < across; ++k) {
        // m_CurrentIndex still has its old value here: with 18 items, 3 per line and index 0, the
        // moved line gets entries 18 to 20.
        int index = m_CurrentIndex * across + setSize + k;
        if (engine::Object* item = line[size_t(k)].get()) {
            Place(*item, index);
            Bind(*item, index);
        }
    }
    ++m_CurrentIndex;
    dataIndex = m_CurrentIndex * across;
    return true;
}

bool InfiniteList::RecycleBackward() {
    int across = PageScale();
    if (across <= 0 || m_InstantiateItems.size() < size_t(across)) return false;
    // Repeated steps of a fractional pitch may leave a small remainder, so a position that rounds
    // to 0 counts as the top.
    if (std::nearbyint(m_PrevPos) >= 0 || m_CurrentIndex <= 0) return false;
    m_PrevPos += LinePitch();
    --m_CurrentIndex;
    std::vector<engine::Ref<engine::Object>> line(m_InstantiateItems.end() - across,
                                                  m_InstantiateItems.end());
    m_InstantiateItems.erase(m_InstantiateItems.end() - across, m_InstantiateItems.end());
    m_InstantiateItems.insert(m_InstantiateItems.begin(), line.begin(), line.end());
    for (int k = 0; k < across; ++k) {
        int index = m_CurrentIndex * across + k;
        if (engine::Object* item = line[size_t(k)].get()) {
            Place(*item, index);
            Bind(*item, index);
        }
    }
    dataIndex = m_CurrentIndex * across;
    return true;
}

void InfiniteList::Update() {
    float position = DirectionPos();
    if (UpdateCB && std::abs(position - m_PrevDirectionPos) > 1) UpdateCB();
    m_PrevDirectionPos = position;
    float pitch = LinePitch();
    // Scale() makes forward scrolling negative in both directions. The gap between the two limits
    // stops a line from moving to and fro: in a vertical list with pitch 100 and position 250, one
    // move brings the difference from -250 to -150, where neither loop runs. A refused move leaves
    // Update, and the drag test waits for a later frame.
    while (position * Scale() - m_PrevPos < -2 * pitch) {
        if (!RecycleForward()) return;
    }
    while (position * Scale() - m_PrevPos > -pitch) {
        if (!RecycleBackward()) return;
    }
    if (isDragEnd) EndTest();
}

// isDragEnd stays set until a test succeeds, so a list that glides on after the drag is still
// reported. With content 1000 high, a view of 400 and items of 90, end is 600: above 500 the end
// counts as reached, and above 660 both callbacks run, the overflow one first.
void InfiniteList::EndTest() {
    engine::Object* content = ContentGo();
    if (!content || !content->rect()) return;
    engine::Object* first = m_InstantiateItems.empty() ? nullptr : m_InstantiateItems.front().get();
    float itemHeight = first && first->rect() ? first->rect()->rect().w : 200;
    engine::ScrollRect* scroll = m_ScrollRect.get();
    engine::Object* view = scroll && scroll->viewport ? scroll->viewport.get() : &object();
    float viewHeight = view->rect() ? view->rect()->rect().w : 0;
    float end = content->rect()->sizeDelta().y - viewHeight;
    float y = content->rect()->anchoredPosition().y;
    if (y > end + itemHeight * 2 / 3) {
        if (MoveOverFlowCB) MoveOverFlowCB();
        isDragEnd = false;
    }
    if (y > end - 100) {
        if (MoveToEndCB) MoveToEndCB();
        isDragEnd = false;
    }
}

DEFINE_COMPONENT(InfiniteList);

}  // namespace framework::ui
