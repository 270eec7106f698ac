/*
 * Sizes the content to one view width per page and works out each page's scroll position on
 * creation. The end of a drag picks a page, reports it and sets a target, and Update then eases
 * the scroll view there until stopMove is set. A new drag suspends the easing through isDrag.
 */
#include "actions/effects/page_view.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/toggle.h"

#include <algorithm>
#include <cmath>

namespace effects {

void PageView::OnCreate() {
    rect_ = object().Get<engine::ScrollRect>();
    auto* view = object().rect();
    // Leaving early keeps posList empty, and drags and page jumps then do nothing to the page.
    if (!content || !content->rect() || !view) return;
    glm::vec2 viewSize = view->size();
    size_t pages = content->childCount();
    content->rect()->SetSizeDelta({viewSize.x * float(pages), viewSize.y});
    float scrollable = content->rect()->size().x - viewSize.x;
    posList.clear();
    // With a view 400 wide and three pages the content is 1200 wide and 800 can scroll, so the
    // pages sit at 0, 0.5 and 1.
    for (size_t i = 0; i < pages; ++i) {
        // A single page has nowhere to scroll: it sits at 0.
        posList.push_back(scrollable > 0 ? viewSize.x * float(i) / scrollable : 0.0f);
    }
}

float PageView::Position() const { return rect_ ? rect_->normalizedPosition().x : 0; }

void PageView::SetPosition(float value) {
    if (rect_) rect_->SetNormalizedPosition(value, 0);
}

void PageView::OnBeginDrag(engine::PointerEvent&) {
    isDrag = true;
    startDragHorizontal = Position();
    if (OnBeginDraged) OnBeginDraged();
}

void PageView::OnEndDrag(engine::PointerEvent&) {
    isDrag = false;
    if (posList.empty()) return;
    float p = Position();
    // Extends the drag by its own length times sensitivity. With pages at 0, 0.5 and 1, a drag
    // from 0 to 0.2 aims at 0.4 for sensitivity 1 and takes the second page; for 0 it falls back
    // to the first.
    float aim = std::clamp(p + (p - startDragHorizontal) * sensitivity, 0.0f, 1.0f);
    int nearest = 0;
    for (int i = 1; i < int(posList.size()); ++i) {
        if (std::abs(posList[size_t(i)] - aim) < std::abs(posList[size_t(nearest)] - aim)) nearest = i;
    }
    SetPageIndex(nearest);
    GetIndex(nearest);
    targethorizontal = posList[size_t(nearest)];
    startTime_ = 0;
    stopMove = false;
}

void PageView::Update() {
    if (isDrag || stopMove) return;
    startTime_ += float(world().clock().deltaTime);
    float t = startTime_ * smooting;
    float p = Position();
    // Moves a growing share of the remaining distance; at a share of 1 it lands exactly on the
    // target. With smooting 4 that takes a quarter of a second.
    SetPosition(p + std::clamp(t, 0.0f, 1.0f) * (targethorizontal - p));
    if (t >= 1) stopMove = true;
}

void PageView::pageTo(int index) {
    if (index < 0 || index >= int(posList.size())) return;
    SetPosition(posList[size_t(index)]);
    SetPageIndex(index);
    GetIndex(index);
}

void PageView::SetPageIndex(int index) {
    currentPageIndex = index;
    // Called even if the page is unchanged, as when a short drag snaps back.
    if (OnPageChanged) OnPageChanged(index);
}

void PageView::GetIndex(int index) {
    if (!toggleList || index < 0) return;
    if (auto* child = toggleList->child(size_t(index))) {
        if (auto* toggle = child->Get<engine::Toggle>()) toggle->SetIsOn(true);
    }
}

DEFINE_COMPONENT(PageView);

}  // namespace effects
