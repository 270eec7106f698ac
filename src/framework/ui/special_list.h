#pragma once
// A horizontal carousel. Items slide sideways under the finger across a row
// of slot markers laid out in the scene; an item's depth and scale follow its
// distance from the middle slot, and on release every item glides in 0.1 s
// to a slot so that one item rests in the middle. The owner is then told
// which item that is. The slots' positions and scales define the whole look.
//
// The item parent and the slot parent are the first two entries of the
// GameObjectList on the list's object; the slots are the slot parent's
// children, left to right.

#include "actions/node.h"
#include "engine/input/pointer_event.h"
#include "framework/core/zuv_behaviour.h"

#include <functional>
#include <memory>
#include <vector>

namespace framework::ui {

class SpecialList : public ZuvBehaviour {
    COMPONENT(SpecialList, ZuvBehaviour)

public:
    // Told the number and object of the item that rests in the middle.
    std::function<void(int, engine::Object&)> StopMiddleCallBack;

    // Puts item i on slot offset + i and prepares dragging.
    void SetItem(const std::vector<engine::Object*>& items, int offset);
    void DisableScroll() { isCanSroll = false; }
    void EnableScroll() { isCanSroll = true; }
    float ScreenScalerFactor() const { return _screenScalerFactor; }
    void SetScreenScalerFactor(float factor) { _screenScalerFactor = factor; }
    engine::Object* content() const { return _content.get(); }

    // The look at a horizontal position of the item parent's space.
    float DepthAt(float x) const;
    float ScaleAt(float x) const;
    int StopMiddleIndex() const { return StopMiddleIndex_; }

protected:
    void OnCreate() override;

private:
    engine::Object* Slot(int index) const;
    int SlotCount() const { return int(_posList.size()); }
    int MiddleSlot() const { return (SlotCount() - 1) / 2; }
    float Pitch() const;
    glm::vec3 SlotPosition(int index) const;
    glm::vec3 SlotScale(int index) const;
    void OnDrag(engine::PointerEvent& event);
    void OnEndDrag();
    // Chooses the target of every item on release; the middle item's number.
    int ChooseTargets();
    void Snap();
    void SnapFinished();

    float _screenScalerFactor = 1;
    engine::Ref<engine::Object> _content;
    engine::Ref<engine::Object> _posContent;
    std::vector<engine::Ref<engine::Object>> _posList;
    float _ZPosDeta = 0;
    float _scaleDeta = 0;
    std::vector<engine::Ref<engine::Object>> items;
    std::vector<glm::vec3> _endPos;
    std::vector<glm::vec3> _endScale;
    int StopMiddleIndex_ = 0;
    engine::Ref<engine::Object> StopMiddleObject;
    int movendNum = 0;
    bool isCanSroll = true;
    std::vector<std::unique_ptr<actions::CCNode>> snapNodes_;
};

}  // namespace framework::ui
