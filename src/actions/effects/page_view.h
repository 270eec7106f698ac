#pragma once
// A horizontal scroll view that snaps to the nearest page when a drag ends,
// and can mark the current page in a row of toggles (one per page).
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/ui/scroll_rect.h"

#include <functional>
#include <vector>

namespace effects {

class PageView : public engine::Component, public engine::BeginDragHandler, public engine::EndDragHandler {
    COMPONENT(PageView, engine::Component)
public:
    engine::Ref<engine::Object> content;  // one child per page
    float smooting = 4;
    float sensitivity = 0;  // how far a drag's momentum carries past the release
    engine::Ref<engine::Object> toggleList;
    FIELDS(content, smooting, sensitivity, toggleList)

    std::function<void(int)> OnPageChanged;
    std::function<void()> OnBeginDraged;

    // Normalised horizontal position of each page: 0 for the first, 1 for the last.
    std::vector<float> posList;
    int currentPageIndex = -1;
    float targethorizontal = 0;
    bool isDrag = false;
    bool stopMove = true;

    // Jumps to a page at once; other indices are ignored.
    void pageTo(int index);
    // Takes a page as current without moving.
    void SetPageIndex(int index);
    // Switches on the toggle of that page.
    void GetIndex(int index);
    int getCurrentPageIndex() const { return currentPageIndex; }

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

protected:
    void OnCreate() override;
    void Update() override;

private:
    float Position() const;
    void SetPosition(float value);
    engine::Ref<engine::ScrollRect> rect_;
    float startTime_ = 0;
    float startDragHorizontal = 0;
};

}  // namespace effects
