/*
 * Runs a paged grid in two layers: a TablePage keeps the item clones of one page, and the
 * TableGroup keeps the pages and drives them with routines. ShowPage creates and fills the wanted
 * page, then its neighbours, and only then announces the change. Events travel from a page through
 * the lambdas set in CreatePage to the group and on to the owner. The routines share _pageDic,
 * creationOrder_ and two flags that make one routine wait for another.
 */
#include "framework/ui/table_group.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/assets/resource_util.h"

#include <algorithm>

namespace framework::ui {

namespace {

// Puts a fresh clone straight on its parent: no turn, unit scale, at the origin.
void Settle(engine::Object& object) {
    object.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    object.transform().SetLocalScale(1);
    object.transform().SetLocalPosition(glm::vec3(0));
}

}  // namespace

// ---- One page ----

void TablePage::Init(std::shared_ptr<const engine::Template> itemTemplate, ItemCallback fill,
                     PageCallback pageIn, PageCallback pageOut, PageCallback inTheView,
                     PageCallback outOfView) {
    _itemPrefab = std::move(itemTemplate);
    _onUpdateItemFunc = std::move(fill);
    _onPageInFunc = std::move(pageIn);
    _onPageOutFunc = std::move(pageOut);
    _onPageInTheViewFunc = std::move(inTheView);
    _onPageOutOfViewFunc = std::move(outOfView);
}

void TablePage::SetPageItemsCount(int count) {
    _itemCount = std::max(count, 0);
    ResetItemsBuff();
}

// The pool grows but does not shrink: surplus clones are switched off and reused later. With 9
// clones, a count of 4 leaves items 0 to 3 active, and a count of 12 adds three clones.
void TablePage::ResetItemsBuff() {
    _isFinishedResetItemsBuff = false;
    // Destroyed items go first, so that the size below counts live ones and the last loop can
    // dereference each entry.
    std::erase_if(_itemGoList, [](const engine::Ref<engine::Object>& item) { return !item; });
    while (_itemPrefab && int(_itemGoList.size()) < _itemCount) {
        engine::Object& item = world().Instantiate(*_itemPrefab, &object());
        Settle(item);
        _itemGoList.emplace_back(&item);
    }
    for (size_t k = 0; k < _itemGoList.size(); ++k) _itemGoList[k]->SetActive(int(k) < _itemCount);
    _isFinishedResetItemsBuff = true;
}

engine::Routine TablePage::UpdateAllItems() {
    while (!_isFinishedResetItemsBuff) co_await engine::NextFrame();
    std::erase_if(_itemGoList, [](const engine::Ref<engine::Object>& item) { return !item; });
    // With fewer live items than the count, as when no item template was set, the page logs and
    // fills nothing.
    if (_itemCount > int(_itemGoList.size())) {
        engine::log::Error("TablePage :: UpdateAllItems : (_itemCount > _itemGoList.Count)");
        co_return;
    }
    for (int k = 0; k < _itemCount; ++k) {
        if (_onUpdateItemFunc) _onUpdateItemFunc(*_itemGoList[size_t(k)], _pageIndex, k);
    }
}

// May return a switched-off surplus clone, because the check is against the pool and not against
// _itemCount.
engine::Object* TablePage::GetItemGo(int index) const {
    return index >= 0 && index < int(_itemGoList.size()) ? _itemGoList[size_t(index)].get() : nullptr;
}

int TablePage::GetItemIndex(const engine::Object& item) const {
    for (size_t k = 0; k < _itemGoList.size(); ++k) {
        if (_itemGoList[k].get() == &item) return int(k);
    }
    return -1;
}

void TablePage::OnDestroy() {
    _itemGoList.clear();
    ZuvBehaviour::OnDestroy();
}

// ---- The group ----

int TableGroup::GetMaxPageCount(int total, int perPage) {
    // 20 items at 9 per page give 2 full pages plus 1 for the remainder, so 3. The guard also
    // keeps the division from meeting a zero.
    if (perPage <= 0 || total <= 0) return 0;
    return total / perPage + (total % perPage != 0 ? 1 : 0);
}

void TableGroup::InitRes(const std::string& pageAsset, const std::string& pageBundle,
                         const std::string& itemAsset, const std::string& itemBundle) {
    // Says only that loading was requested; TemplatesArrived tells whether both templates are
    // there. If a load yields null, its field stays unchanged and the routines go on waiting.
    _isInitRes = true;
    // The callbacks may run after the group is gone, so they test this reference before touching
    // it.
    engine::Ref<TableGroup> self(this);
    ResourceUtil::LoadAssetToReleaseList<engine::Template>(
        pageBundle, pageAsset,
        [self](std::shared_ptr<const engine::Template> page, const std::string&) {
            if (self && page) self->_pagePrefab = std::move(page);
        },
        this);
    ResourceUtil::LoadAssetToReleaseList<engine::Template>(
        itemBundle, itemAsset,
        [self](std::shared_ptr<const engine::Template> item, const std::string&) {
            if (self && item) self->_itemPrefab = std::move(item);
        },
        this);
}

void TableGroup::InitTemplates(std::shared_ptr<const engine::Template> page,
                               std::shared_ptr<const engine::Template> item) {
    _isInitRes = true;
    _pagePrefab = std::move(page);
    _itemPrefab = std::move(item);
}

// Pages past the new end are switched off and pages within it switched on again. Going from 20 to
// 10 items at 9 per page hides page 2. Existing pages keep their old item counts until
// UpdateAllPages runs.
void TableGroup::InitCount(int perPage, int total) {
    _isInitCount = true;
    _pageItemsCount = perPage;
    _totalItemsCount = total;
    int pages = GetMaxPageCount();
    for (auto& [index, page] : _pageDic) {
        if (page) page->object().SetActive(index < pages);
    }
}

// Pages call through the group's members, so callbacks replaced here also take effect for pages
// already created.
void TableGroup::InitDelegate(ItemCallback fill, PageCallback pageIn, PageCallback pageOut,
                              PageCallback inTheView, PageCallback outOfView) {
    _isInitDelegate = true;
    _onUpdateItemFunc = std::move(fill);
    _onPageInFunc = std::move(pageIn);
    _onPageOutFunc = std::move(pageOut);
    _onPageInTheViewFunc = std::move(inTheView);
    _onPageOutOfViewFunc = std::move(outOfView);
}

int TableGroup::GetPageItemsCount(int pageIndex) const {
    int pages = GetMaxPageCount();
    if (pageIndex >= pages) {
        engine::log::Error(
            "TableGroup :: GetPageItemsCount :  (pageIndex >= maxPageCount), pageIndex = {}, maxPageCount = "
            "{}",
            pageIndex, pages);
        return 0;
    }
    if (pageIndex < 0) return 0;
    // The last page takes the rest: of 20 items at 9 per page, page 2 holds 20 - 18 = 2. With 18
    // items, page 1 is last and still holds 9.
    return pageIndex == pages - 1 ? _totalItemsCount - pageIndex * _pageItemsCount : _pageItemsCount;
}

// A key can outlive its page, so the reference is tested as well as the entry.
bool TableGroup::Exists(int index) const {
    auto it = _pageDic.find(index);
    return it != _pageDic.end() && it->second;
}

TablePage* TableGroup::GetPage(int index) const {
    if (!Exists(index)) {
        engine::log::Error("TableGroup :: GetPage : (!_pageDic.ContainsKey(index))");
        return nullptr;
    }
    return _pageDic.at(index).get();
}

// At 9 per page, global index 20 is slot 2 of page 2. A page not yet created is logged by GetPage
// and gives null.
engine::Object* TableGroup::GetItemGo(int globalIndex) const {
    if (_pageItemsCount <= 0 || globalIndex < 0) return nullptr;
    TablePage* page = GetPage(globalIndex / _pageItemsCount);
    return page ? page->GetItemGo(globalIndex % _pageItemsCount) : nullptr;
}

// The result is the position within the item's own page, not a global index.
int TableGroup::GetItemIndex(const engine::Object& item) const {
    for (int index : creationOrder_) {
        if (!Exists(index)) continue;
        int k = _pageDic.at(index)->GetItemIndex(item);
        if (k >= 0) return k;
    }
    return -1;
}

void TableGroup::SetPageItemsCount(int count) {
    _pageItemsCount = count;
    for (auto& [index, page] : _pageDic) {
        if (page) page->SetPageItemsCount(count);
    }
}

std::vector<int> TableGroup::CreatedPages() const {
    std::vector<int> out;
    for (auto& [index, page] : _pageDic) {
        if (page) out.push_back(index);
    }
    return out;
}

engine::Routine TableGroup::CreatePage(int index) {
    while (!TemplatesArrived()) co_await engine::NextFrame();
    engine::Object& pageObject = world().Instantiate(*_pagePrefab, &object());
    Settle(pageObject);
    // Lower pages lie above higher ones.
    int registered = int(_pageDic.size());
    for (auto& [p, page] : _pageDic) {
        if (page) page->object().SetSiblingIndex(registered - p);
    }
    auto* page = pageObject.Get<TablePage>();
    // Without the component the index is never registered, so a following UpdatePage waits out its
    // frame limit and logs too.
    if (!page) {
        engine::log::Error("TableGroup :: CreatePage : (page == null)");
        co_return;
    }
    engine::Ref<TableGroup> self(this);
    page->Init(
        _itemPrefab,
        [self](engine::Object& item, int p, int k) {
            // Turns the page-local index into a global one: item 3 of page 2 at 9 per page is 2 *
            // 9 + 3 = 21.
            if (self && self->_onUpdateItemFunc) self->_onUpdateItemFunc(item, p * self->_pageItemsCount + k);
        },
        [self](engine::Object& o, int p) {
            if (self) self->OnPageIn(o, p);
        },
        [self](engine::Object& o, int p) {
            if (self) self->OnPageOut(o, p);
        },
        [self](engine::Object& o, int p) {
            if (self) self->OnPageInTheView(o, p);
        },
        [self](engine::Object& o, int p) {
            if (self) self->OnPageOutOfView(o, p);
        });
    page->SetPageIndex(index);
    // The count and the template from Init must both be set before ResetItemsBuff, which clones
    // from them.
    page->_itemCount = GetPageItemsCount(index);
    page->ResetItemsBuff();
    // Registered only once its items exist, so a routine that sees the page through Exists finds
    // it ready to fill.
    _pageDic[index].Reset(page);
    creationOrder_.push_back(index);
    co_await engine::NextFrame();
}

engine::Routine TableGroup::UpdatePage(int index) {
    while (!TemplatesArrived()) co_await engine::NextFrame();
    // The wait for the page is bounded, so an index that never gets registered ends in the error
    // below.
    for (int frame = 0; frame < 10000 && !Exists(index); ++frame) co_await engine::NextFrame();
    if (!Exists(index)) {
        engine::log::Error("TableGroup :: UpdatePage : !_pageDic.ContainsKey(index)");
        co_return;
    }
    co_await _pageDic[index]->UpdateAllItems();
    co_await engine::NextFrame();
}

engine::Routine TableGroup::ResetPageBuff(int current) {
    // Holds back ChangePage until the neighbours are ready. It also starts out false, so no change
    // is announced before the first buffering.
    _isFinishedResetPageBuff = false;
    int pages = GetMaxPageCount();
    // Tops up in batches, only when the very next page is missing. Showing page 4 of 10 first
    // creates 5, 6 and 7; moving to 5 or 6 then adds nothing ahead, and moving to 7 creates 8 and
    // 9.
    if (!Exists(current + 1)) {
        for (int p = current + 1; p <= current + 3 && p < pages; ++p) {
            if (Exists(p)) continue;
            co_await CreatePage(p);
            co_await UpdatePage(p);
        }
    }
    // The same batches backwards, nearest page first: from page 4 it creates 3, 2 and 1.
    if (current >= 1 && !Exists(current - 1)) {
        for (int p = current - 1; p >= current - 3 && p >= 0; --p) {
            if (Exists(p)) continue;
            co_await CreatePage(p);
            co_await UpdatePage(p);
        }
    }
    _isFinishedResetPageBuff = true;
    co_await engine::NextFrame();
}

engine::Routine TableGroup::ChangePage(int target) {
    while (!_isFinishedResetPageBuff) co_await engine::NextFrame();
    int current = _currPageIndex;
    // Pages that were never created are skipped, so a long jump announces only the existing ones
    // on its way.
    auto call = [this](int p, void (TablePage::*event)()) {
        if (Exists(p)) (_pageDic[p].get()->*event)();
    };
    auto othersOutOfView = [&] {
        // Walks a copy, because the events run the owner's code, which could change creationOrder_
        // during the loop.
        for (int p : std::vector<int>(creationOrder_)) {
            if (p != target) call(p, &TablePage::PageOutOfView);
        }
    };
    // Going from 3 to 1, pages 3, 2 and 1 come into view, 2 and 1 turn in, and then every created
    // page except 1 leaves the view.
    if (target < current) {
        for (int p = current; p >= target; --p) call(p, &TablePage::PageInTheView);
        for (int p = current - 1; p >= target; --p) call(p, &TablePage::PageIn);
        othersOutOfView();
    } else if (target > current) {
        // Going from 1 to 3, pages 1, 2 and 3 come into view, 1 and 2 turn out, and all but 3
        // leave the view.
        for (int p = current; p <= target; ++p) call(p, &TablePage::PageInTheView);
        for (int p = current; p <= target - 1; ++p) call(p, &TablePage::PageOut);
        othersOutOfView();
    } else {
        // Showing the current page again turns nothing. The index starts at 0, so a first
        // ShowPage(0) lands here, while a first ShowPage(4) counts as a forward turn.
        for (int p : std::vector<int>(creationOrder_)) {
            call(p, p == target ? &TablePage::PageInTheView : &TablePage::PageOutOfView);
        }
    }
    // Set after the events, so a callback asking GetCurrPageIndex still gets the page being left.
    _currPageIndex = target;
    co_await engine::NextFrame();
}

engine::Routine TableGroup::ShowPage(int index) {
    if (!(_isInitRes && _isInitCount && _isInitDelegate)) {
        engine::log::Error(
            "TableGroup :: ShowPage : Please do 'InitRes' and 'InitCount' and 'InitDelegate' first!");
        co_return;
    }
    while (_isInUpdatePage) co_await engine::NextFrame();
    // Checked after the wait, since the item total may have changed meanwhile.
    if (index >= GetMaxPageCount() || index < 0) {
        engine::log::Error("TableGroup :: ShowPage : ((index >= maxPageCount))");
        co_return;
    }
    // An existing page is not refilled here; changed item data needs UpdateAllPages.
    if (!Exists(index)) {
        co_await CreatePage(index);
        co_await UpdatePage(index);
    }
    // Neighbours come before the change, so that the pages next to the target exist when events go
    // out.
    co_await ResetPageBuff(index);
    co_await ChangePage(index);
    co_await engine::NextFrame();
}

engine::Routine TableGroup::UpdateAllPages() {
    // Makes ShowPage calls wait until every page is refilled; a call already past its wait carries
    // on.
    _isInUpdatePage = true;
    int pages = GetMaxPageCount();
    for (int p = 0; p < pages; ++p) {
        if (!Exists(p)) continue;
        // Counted afresh because InitCount may have moved the last page or changed its remainder.
        _pageDic[p]->_itemCount = GetPageItemsCount(p);
        _pageDic[p]->ResetItemsBuff();
        co_await UpdatePage(p);
    }
    _isInUpdatePage = false;
    co_await engine::NextFrame();
}

void TableGroup::OnDestroy() {
    _pageDic.clear();
    creationOrder_.clear();
    ZuvBehaviour::OnDestroy();
}

DEFINE_COMPONENT(TablePage);
DEFINE_COMPONENT(TableGroup);

}  // namespace framework::ui
