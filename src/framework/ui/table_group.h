#pragma once
// A paged grid of items, for book-like screens. The page and item templates
// come from asset bundles; the group creates the page shown and up to three
// pages on each side of it, has the owner fill their items, and on a page
// change tells every page whether it turns in, turns out, comes into view or
// leaves it, so that the owner can animate the turn. Pages are kept while the
// group lives.
//
// The owner sets the group up with InitRes, InitCount and InitDelegate (in
// any order; the templates arrive later and every routine waits for them)
// and runs ShowPage and UpdateAllPages as routines on the group.

#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "framework/core/zuv_behaviour.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace framework::ui {

using PageCallback = std::function<void(engine::Object& page, int pageIndex)>;

// The component on the page template.
class TablePage : public ZuvBehaviour {
    COMPONENT(TablePage, ZuvBehaviour)

public:
    using ItemCallback = std::function<void(engine::Object& item, int pageIndex, int indexInPage)>;

    void Init(std::shared_ptr<const engine::Template> itemTemplate, ItemCallback fill, PageCallback pageIn,
              PageCallback pageOut, PageCallback inTheView, PageCallback outOfView);
    void SetPageIndex(int index) { _pageIndex = index; }
    int GetPageIndex() const { return _pageIndex; }
    void SetPageItemsCount(int count);
    int GetPageItemsCount() const { return _itemCount; }
    engine::Routine UpdateAllItems();
    std::vector<engine::Ref<engine::Object>> GetPageItemGos() const { return _itemGoList; }
    engine::Object* GetItemGo(int index) const;
    int GetItemIndex(const engine::Object& item) const;
    void PageIn() { Tell(_onPageInFunc); }
    void PageOut() { Tell(_onPageOutFunc); }
    void PageInTheView() { Tell(_onPageInTheViewFunc); }
    void PageOutOfView() { Tell(_onPageOutOfViewFunc); }

protected:
    void OnDestroy() override;

private:
    friend class TableGroup;
    void ResetItemsBuff();
    void Tell(const PageCallback& callback) {
        if (callback) callback(object(), _pageIndex);
    }

    int _pageIndex = 0;
    std::shared_ptr<const engine::Template> _itemPrefab;
    int _itemCount = 0;
    ItemCallback _onUpdateItemFunc;
    PageCallback _onPageInFunc, _onPageOutFunc, _onPageInTheViewFunc, _onPageOutOfViewFunc;
    std::vector<engine::Ref<engine::Object>> _itemGoList;
    bool _isFinishedResetItemsBuff = false;
};

class TableGroup : public ZuvBehaviour {
    COMPONENT(TableGroup, ZuvBehaviour)

public:
    using ItemCallback = std::function<void(engine::Object& item, int globalIndex)>;

    // ceil(total / perPage); 0 when a page holds nothing.
    static int GetMaxPageCount(int total, int perPage);

    void InitRes(const std::string& pageAsset, const std::string& pageBundle, const std::string& itemAsset,
                 const std::string& itemBundle);
    // For an owner that already holds both templates.
    void InitTemplates(std::shared_ptr<const engine::Template> page,
                       std::shared_ptr<const engine::Template> item);
    void InitCount(int perPage, int total);
    void InitDelegate(ItemCallback fill, PageCallback pageIn, PageCallback pageOut, PageCallback inTheView,
                      PageCallback outOfView);

    engine::Routine ShowPage(int index);
    engine::Routine UpdateAllPages();

    int GetCurrPageIndex() const { return _currPageIndex; }
    int GetPageItemsCount() const { return _pageItemsCount; }
    // The items on one page; logged and 0 for a page beyond the last.
    int GetPageItemsCount(int pageIndex) const;
    int GetMaxPageCount() const { return GetMaxPageCount(_totalItemsCount, _pageItemsCount); }
    TablePage* GetPage(int index) const;
    engine::Object* GetItemGo(int globalIndex) const;
    int GetItemIndex(const engine::Object& item) const;
    void SetPageItemsCount(int count);
    // The pages created so far, by index.
    std::vector<int> CreatedPages() const;

    void OnPageIn(engine::Object& page, int index) { Forward(_onPageInFunc, page, index); }
    void OnPageOut(engine::Object& page, int index) { Forward(_onPageOutFunc, page, index); }
    void OnPageInTheView(engine::Object& page, int index) { Forward(_onPageInTheViewFunc, page, index); }
    void OnPageOutOfView(engine::Object& page, int index) { Forward(_onPageOutOfViewFunc, page, index); }

protected:
    void OnDestroy() override;

private:
    static void Forward(const PageCallback& callback, engine::Object& page, int index) {
        if (callback) callback(page, index);
    }
    bool TemplatesArrived() const { return _pagePrefab && _itemPrefab; }
    bool Exists(int index) const;
    engine::Routine CreatePage(int index);
    engine::Routine UpdatePage(int index);
    engine::Routine ResetPageBuff(int current);
    engine::Routine ChangePage(int target);

    bool _isInitRes = false, _isInitCount = false, _isInitDelegate = false;
    std::shared_ptr<const engine::Template> _pagePrefab, _itemPrefab;
    int _pageItemsCount = 0;
    int _totalItemsCount = 0;
    ItemCallback _onUpdateItemFunc;
    PageCallback _onPageInFunc, _onPageOutFunc, _onPageInTheViewFunc, _onPageOutOfViewFunc;
    int _currPageIndex = 0;
    std::map<int, engine::Ref<TablePage>> _pageDic;
    std::vector<int> creationOrder_;
    bool _isFinishedResetPageBuff = false;
    bool _isInUpdatePage = false;
};

}  // namespace framework::ui
