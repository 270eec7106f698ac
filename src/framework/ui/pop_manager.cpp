/*
 * Keeps popPanelList in rising priority, so its last entry is the top pop. Adding a pop places it,
 * shifts depths and attaches a background whose listener sends presses back to TouchOutOfBounds;
 * removing one destroys its layout and brings the new top back into view. Both paths may switch
 * the stage, and curStageShowState_ records which delegate's turn it is, so neither runs twice in
 * a row. Listeners hold a weak pointer to alive_, which expires with the manager.
 */
#include "framework/ui/pop_manager.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "framework/ui/pop_backgrounds.h"
#include "framework/ui/pop_layout.h"

#include <algorithm>

namespace framework::ui {
namespace {

// A press on a pop's mask asks its manager whether the top pop should close.
class PopMaskListener : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerClickHandler {
    COMPONENT(PopMaskListener, engine::Component)

public:
    std::weak_ptr<PopManager*> manager;
    bool onClick = false;  // the blur object listens for clicks, a dim image for presses

    void OnPointerDown(engine::PointerEvent& event) override {
        if (!onClick) Forward(event);
    }
    void OnPointerClick(engine::PointerEvent& event) override {
        if (onClick) Forward(event);
    }

private:
    void Forward(const engine::PointerEvent& event) const {
        // A press that arrives after the manager is gone finds the pointer expired and does
        // nothing.
        if (auto alive = manager.lock()) (*alive)->TouchOutOfBounds(event);
    }
};
DEFINE_COMPONENT(PopMaskListener);

}  // namespace

PopManager::PopManager() : alive_(std::make_shared<PopManager*>(this)) {}

PopManager::~PopManager() = default;

void PopManager::Initialize(engine::Object& rootTransform) {
    popRoot_.Reset(&rootTransform);
    if (isOpenBlur && !blurBG_) BlurBackGroundUtil::LoadBlurPrefab(*this);
}

BlurBackground* PopManager::blur() const { return blurBG_ ? blurBG_->Get<BlurBackground>() : nullptr; }

void PopManager::SetBlurObject(engine::Object* blurObject) { blurBG_.Reset(blurObject); }

// Walks from the top down to the first pop whose priority is not higher and returns the slot above
// it. With priorities 0, 0, 5 in the list, a new 0 gets index 2 and a new 5 gets index 3. An empty
// list, or a priority below all others, gives 0.
int PopManager::PriorityToLayoutIndex(int priority) const {
    for (size_t i = popPanelList.size(); i-- > 0;) {
        if (popPanelList[i]->priority <= priority) return int(i) + 1;
    }
    return 0;
}

std::shared_ptr<PopLayout> PopManager::AddPopPanel(std::shared_ptr<PopLayout> popLayout) {
    if (!popLayout) return nullptr;
    int index = PriorityToLayoutIndex(popLayout->priority);
    popPanelList.insert(popPanelList.begin() + index, popLayout);
    popLayout->SetLayoutSiblingIndex(index);
    ResetDepth(size_t(index));
    // Masks come after the insertion, because AddMasks passes on a pop count that includes this
    // pop and checks whether it is now the top one.
    AddMasks(*popLayout);
    return popLayout;
}

// Moves each layout from this index up against its own forward axis by the summed Depth of the
// pops below it. With depths 10, 20 and 5, a pop added as the third shifts by 30.
void PopManager::ResetDepth(size_t from) {
    if (popPanelList.size() < 2) return;
    for (size_t k = from; k < popPanelList.size(); ++k) {
        float shift = 0;
        for (size_t j = 0; j < k; ++j) shift += popPanelList[j]->Depth;
        engine::Object* layout = popPanelList[k]->layout_GameObject.get();
        if (!layout || shift == 0) continue;
        engine::Transform& t = layout->transform();
        glm::vec3 forward = t.rotation() * glm::vec3(0, 0, 1);
        t.SetPosition(t.position() - forward * shift);
    }
}

void PopManager::ListenForMaskPress(engine::Object& target) {
    auto& listener = target.Add<PopMaskListener>();
    listener.manager = alive_;
    listener.onClick = &target == blurBG_.get();
}

void PopManager::AddMasks(PopLayout& pop) {
    // Blur wins over the dim image: a pop with both flags set gets no alpha mask while the manager
    // allows blur.
    if (isOpenBlur && pop.isBlurBackGround) {
        BlurBackGroundUtil::CreateBlurMask(blurBG_.get(), popPanelList, pop, *this);
        if (blurBG_) ListenForMaskPress(*blurBG_);
    } else if (pop.isAlphaMask) {
        AlphaBackGroundUtil::CreateAlphaMask(&pop, int(popPanelList.size()));
        if (pop.layout_GameObject) ListenForMaskPress(*pop.layout_GameObject);
    }
    // A pop inserted beneath one of higher priority is not announced as the top.
    if (GetTopPopLayout() == &pop && PopToTopCallBack) PopToTopCallBack(pop);
    if (isOpenBlur && curStageShowState_ && pop.isBlurBackGround) {
        if (HideCurStageDelegate) HideCurStageDelegate();
        curStageShowState_ = false;
    }
}

void PopManager::RemovePopPanel(PopLayout* popLayout) {
    auto found = std::find_if(popPanelList.begin(), popPanelList.end(),
                              [popLayout](const auto& pop) { return pop.get() == popLayout; });
    if (!popLayout || found == popPanelList.end()) return;
    // A copy: the list's entry is erased below, and the pop-up must outlive its callbacks.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    std::shared_ptr<PopLayout> pop = *found;
    bool wasBlurred = pop->isBlurBackGround;
    engine::Object* layout = pop->layout_GameObject.get();
    if (layout) layout->SetParent(nullptr, true);
    // The entry goes before any callback runs, so OnHideCB already sees a list without this pop,
    // while the local copy keeps the pop alive.
    popPanelList.erase(found);
    pop->OnFakeHide();
    if (pop->OnHideCB) pop->OnHideCB();
    if (layout) layout->world().DestroyNow(*layout);

    if (wasBlurred && isOpenBlur) BlurBackGroundUtil::RemoveBlurMask(blurBG_.get(), &popPanelList, *this);

    if (popPanelList.empty()) {
        if (PopEmptyCallBack) PopEmptyCallBack();
    } else {
        std::shared_ptr<PopLayout> top = popPanelList.back();
        if (top->layout_GameObject) {
            if (top->isFakeHide()) top->OnFakeShow();
            top->OnZOrderChanged(true);
            if (top->OnShowCB) top->OnShowCB();
        }
        if (PopToTopCallBack) PopToTopCallBack(*top);
    }
    // The stage stays hidden as long as a remaining blurred pop has its content object; pops with
    // only a dim image don't hold it back.
    bool blurWithContent = std::any_of(popPanelList.begin(), popPanelList.end(), [](const auto& p) {
        return p->isBlurBackGround && p->prefab_GameObject;
    });
    if (blurWithContent) return;
    if (!curStageShowState_) {
        if (ShowCurStageDelegate) ShowCurStageDelegate();
        curStageShowState_ = true;
    }
}

void PopManager::HandPreDialogState() {
    if (popPanelList.size() < 2) return;
    // Starts at the entry below the top, so the top pop is left alone: with three pops it handles
    // index 1, then 0.
    for (size_t i = popPanelList.size() - 1; i-- > 0;) {
        PopLayout& pop = *popPanelList[i];
        if (pop.HideWhenNewDialog) {
            if (!pop.isFakeHide()) {
                pop.OnFakeHide();
                if (pop.OnHideCB) pop.OnHideCB();
            } else if (pop.prefab_GameObject && pop.prefab_GameObject->activeSelf()) {
                pop.prefab_GameObject->SetActive(false);
                if (pop.OnHideCB) pop.OnHideCB();
            }
        }
        pop.OnZOrderChanged(false);
    }
}

void PopManager::TouchOutOfBounds(const engine::PointerEvent& eventData) {
    PopLayout* top = GetTopPopLayout();
    if (!top || top->mode) return;
    engine::Object* target =
        top->prefab_GameObject ? top->prefab_GameObject.get() : top->layout_GameObject.get();
    if (!target || !target->rect()) return;
    auto* canvas = target->GetInParent<engine::Canvas>(true);
    if (!canvas) return;
    glm::vec2 point = canvas->rootCanvas().ScreenToWorld(eventData.position);
    if (!target->rect()->Contains(point)) top->disposeOutTouch();
}

void PopManager::RemoveAllDialog() {
    for (size_t i = popPanelList.size(); i-- > 0;) {
        // The index is checked again on each pass because a dispose can shrink the list. Pops
        // whose disposal is delayed may still be listed when this returns.
        if (i < popPanelList.size() && popPanelList[i]) {
            std::shared_ptr<PopLayout> pop = popPanelList[i];
            pop->dispose(true);
        }
    }
}

void PopManager::RemoveMask(bool isBlur) {
    if (isOpenBlur && isBlur) BlurBackGroundUtil::RemoveBlurMask(blurBG_.get(), &popPanelList, *this);
}

PopLayout* PopManager::GetTopPopLayout() const {
    return popPanelList.empty() ? nullptr : popPanelList.back().get();
}

PopLayout* PopManager::GetPopLayoutByType(const std::type_info& popType) const {
    for (const auto& pop : popPanelList) {
        const PopLayout& each = *pop;
        // typeid on the reference gives the dynamic type, so the match is exact: a pop of a
        // derived class is not found by its base type. With several matches the lowest in the
        // stack is returned.
        if (typeid(each) == popType) return pop.get();
    }
    return nullptr;
}

PopLayout* PopManager::FindFirstPopLayoutByID(std::string_view id) const {
    for (const auto& pop : popPanelList) {
        if (pop->id == id) return pop.get();
    }
    return nullptr;
}

bool PopManager::HasPopPanel(const PopLayout* panel) const {
    return std::any_of(popPanelList.begin(), popPanelList.end(),
                       [panel](const auto& p) { return p.get() == panel; });
}

}  // namespace framework::ui
