#pragma once
// The stack of pop-ups of one layer under one root: a stage's "PopList", or
// the system-wide layer above every stage. It orders the pops by priority
// (the newest of equal priority on top), keeps their sibling order, gives
// each its background (a dim image, or a blurred copy of the screen), hides
// the pops below a newer one that ask for it, closes the top pop on a touch
// outside it when its mode allows, and hides the stage while a blurred pop
// covers it.

#include "engine/input/pointer_event.h"
#include "engine/scene/object.h"

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace framework::ui {

class PopLayout;
class BlurBackground;

class PopManager {
public:
    PopManager();
    ~PopManager();

    // Sets the root; a manager that allows blur starts loading its blur object.
    void Initialize(engine::Object& rootTransform);
    engine::Object* PopRoot() const { return popRoot_.get(); }

    int PriorityToLayoutIndex(int priority) const;
    std::shared_ptr<PopLayout> AddPopPanel(std::shared_ptr<PopLayout> popLayout);
    void RemovePopPanel(PopLayout* popLayout);
    void HandPreDialogState();
    // Closes the top pop when the pointer lies outside it and its mode is false.
    void TouchOutOfBounds(const engine::PointerEvent& eventData);
    void RemoveAllDialog();
    void RemoveMask(bool isBlur);

    PopLayout* GetTopPopLayout() const;
    int GetPoplayoutCount() const { return int(popPanelList.size()); }
    int getPopCount() const { return int(popPanelList.size()); }
    const std::vector<std::shared_ptr<PopLayout>>& getPanelList() const { return popPanelList; }
    PopLayout* GetPopLayoutByType(const std::type_info& popType) const;
    PopLayout* FindFirstPopLayoutByID(std::string_view id) const;
    bool HasPopPanel(const PopLayout* panel) const;

    std::function<void(PopLayout&)> PopToTopCallBack;
    std::function<void()> PopEmptyCallBack;
    std::function<void()> HideCurStageDelegate;
    std::function<void()> ShowCurStageDelegate;
    bool isOpenBlur = true;
    bool curStageShowState() const { return curStageShowState_; }

    // The blur object (the root's first child once loaded) and its component.
    engine::Object* blurObject() const { return blurBG_.get(); }
    BlurBackground* blur() const;
    void SetBlurObject(engine::Object* blurObject);
    // Whether the manager still lives, for answers that arrive late.
    std::weak_ptr<PopManager*> lifetime() const { return alive_; }

private:
    friend class BlurBackGroundUtil;
    void ResetDepth(size_t from);
    void AddMasks(PopLayout& pop);
    void ListenForMaskPress(engine::Object& target);

    std::vector<std::shared_ptr<PopLayout>> popPanelList;
    bool curStageShowState_ = true;
    engine::Ref<engine::Object> popRoot_;
    engine::Ref<engine::Object> blurBG_;
    std::shared_ptr<PopManager*> alive_;
};

}  // namespace framework::ui
