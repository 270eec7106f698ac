/*
 * Takes the whole look from the slot markers, lays items on them and moves the items directly
 * during a drag. SetItem has to run before dragging can work: it fills items, derives how depth
 * and scale change with distance from the middle, and hooks the drag handlers. A release then runs
 * OnEndDrag, ChooseTargets and Snap, and SnapFinished as each glide ends. ChooseTargets leaves its
 * result in _endPos and _endScale, which run parallel to items and which Snap uses up and resets.
 * Fewer than three slots disable layout and dragging, because the spacing is measured between
 * slots 1 and 2.
 */
#include "framework/ui/special_list.h"

#include "actions/composite_actions.h"
#include "actions/instant_actions.h"
#include "actions/motion_actions.h"
#include "engine/scene/object.h"
#include "framework/ui/list_item_behaviour.h"
#include "framework/ui/widget_parts.h"

#include <cmath>

namespace framework::ui {

// The slots are gathered once here, so a marker added to the slot parent later is not counted.
void SpecialList::OnCreate() {
    ZuvBehaviour::OnCreate();
    _content.Reset(ListedPart(object(), 0));
    _posContent.Reset(ListedPart(object(), 1));
    if (_content && !_content->Get<ListItemBehaviour>()) _content->Add<ListItemBehaviour>();
    if (_posContent) {
        for (auto& slot : _posContent->children()) _posList.emplace_back(slot.get());
    }
}

// An index off the row gives null, by which SetItem tells items beyond the slots; SlotPosition and
// SlotScale then fall back to the origin and to scale 1.
engine::Object* SpecialList::Slot(int index) const {
    return index >= 0 && index < SlotCount() ? _posList[size_t(index)].get() : nullptr;
}
glm::vec3 SpecialList::SlotPosition(int index) const {
    engine::Object* slot = Slot(index);
    return slot ? slot->transform().localPosition() : glm::vec3(0);
}
glm::vec3 SpecialList::SlotScale(int index) const {
    engine::Object* slot = Slot(index);
    return slot ? slot->transform().localScale() : glm::vec3(1);
}
float SpecialList::Pitch() const { return SlotPosition(2).x - SlotPosition(1).x; }

// Depth changes linearly from the middle slot and is capped at 0. With the middle at z -100 and
// _ZPosDeta 0.5, an item 100 away lies at -50 and one 300 away at 0, not 50.
float SpecialList::DepthAt(float x) const {
    glm::vec3 middle = SlotPosition(MiddleSlot());
    return std::min(0.0f, middle.z + std::abs(x - middle.x) * _ZPosDeta);
}

// With a middle scale of 1 and _scaleDeta 0.001, an item 100 away from the middle is scaled to
// 0.9.
float SpecialList::ScaleAt(float x) const {
    glm::vec3 middle = SlotPosition(MiddleSlot());
    return SlotScale(MiddleSlot()).x - std::abs(x - middle.x) * _scaleDeta;
}

void SpecialList::SetItem(const std::vector<engine::Object*>& list, int offset) {
    if (SlotCount() <= 2 || !_content) return;
    int count = SlotCount();
    for (int i = 0; i < int(list.size()); ++i) {
        engine::Object* item = list[size_t(i)];
        if (!item) continue;
        item->SetParent(_content.get(), false);
        int s = offset + i;
        if (Slot(s)) {
            item->transform().SetLocalPosition(SlotPosition(s));
            item->transform().SetLocalScale(SlotScale(s));
        } else {
            // Items off either end continue the row at the same pitch, counted from the last slot.
            // With five slots, the last at x 400 and a pitch of 200, s = 6 gives 800 and s = -1
            // gives -600.
            glm::vec3 last = SlotPosition(count - 1);
            item->transform().SetLocalPosition({last.x + Pitch() * float(s - count + 1), last.y, last.z});
        }
        // The number passed is the place in the given list, null entries included, and the call
        // comes before items is rebuilt below.
        if (s == MiddleSlot() && StopMiddleCallBack) StopMiddleCallBack(i, *item);
    }

    // Rebuilt from the item parent's children, so items still parented there from an earlier call
    // stay in the list.
    items.clear();
    for (auto& child : _content->children()) items.emplace_back(child.get());
    _endPos.assign(items.size(), glm::vec3(0));
    _endScale.assign(items.size(), glm::vec3(1));
    float pitch = Pitch();
    // Slots on one x would make every distance infinite: keep the look flat instead.
    _ZPosDeta = pitch != 0 ? (SlotPosition(1).z - SlotPosition(2).z) / pitch : 0;
    _scaleDeta = pitch != 0 ? (SlotScale(2).x - SlotScale(1).x) / pitch : 0;
    auto* drag = _content->Get<ListItemBehaviour>();
    if (!drag) return;
    engine::Ref<SpecialList> self(this);
    // Handlers already set are kept, so a repeated SetItem does not stack them. They test their
    // reference because the list may be gone when an event comes.
    if (!drag->OnItemDrag) {
        drag->OnItemDrag = [self](engine::Object&, engine::PointerEvent& event) {
            if (self) self->OnDrag(event);
        };
    }
    if (!drag->OnItemEndDrag) {
        drag->OnItemEndDrag = [self](engine::Object&, engine::PointerEvent&) {
            if (self) self->OnEndDrag();
        };
    }
}

void SpecialList::OnDrag(engine::PointerEvent& event) {
    if (!isCanSroll || SlotCount() <= 2) return;
    float d = event.delta.x * _screenScalerFactor;
    glm::vec3 first = SlotPosition(0);
    float lastX = SlotPosition(SlotCount() - 1).x;
    for (auto& item : items) {
        if (!item) continue;
        glm::vec3 p = item->transform().localPosition();
        float x = p.x + d;
        // Past either end an item takes the first slot's height and depth and keeps its scale; the
        // distance formulas apply only between the end slots.
        if (x < first.x || x > lastX) {
            item->transform().SetLocalPosition({x, first.y, first.z});
        } else if (p.z < 0 || (x > first.x && x < lastX)) {
            item->transform().SetLocalPosition({x, p.y, DepthAt(x)});
            item->transform().SetLocalScale(ScaleAt(x));
        }
    }
}

// Needs at least one item and no dead references, which OnEndDrag ensures. Items keep their order:
// one is picked for the middle and the others take the slots counted outwards from it.
int SpecialList::ChooseTargets() {
    int n = int(items.size());
    int m = MiddleSlot();
    float pitch = Pitch();
    float middleX = SlotPosition(m).x;
    auto position = [&](int i) { return items[size_t(i)]->transform().localPosition(); };
    auto scale = [&](int i) { return items[size_t(i)]->transform().localScale(); };
    auto target = [&](int i, int slot) {
        _endPos[size_t(i)] = SlotPosition(slot);
        _endScale[size_t(i)] = SlotScale(slot);
    };
    // For items without a slot: they move by the same distance as the middle item, so the spacing
    // beyond the row is kept.
    auto shiftBy = [&](int i, float dx, glm::vec3 keptScale) {
        glm::vec3 p = position(i);
        _endPos[size_t(i)] = {p.x + dx, p.y, 0};
        _endScale[size_t(i)] = keptScale;
    };

    // The first item less than half a pitch from the middle wins. With a pitch of 200, an item 60
    // to the right is taken and o is -60. If that is item 3 of a five-slot row, items 2 and 1 get
    // slots 1 and 0, while item 0 would need slot -1 and is shifted instead.
    for (int k = 0; k < n; ++k) {
        float off = position(k).x - middleX;
        if (!(-pitch / 2 < off && off < pitch / 2)) continue;
        float o = middleX - position(k).x;
        target(k, m);
        for (int i = k - 1; i >= 0; --i) {
            int slot = m - (k - i);
            if (slot >= 0 && SlotCount() >= 3)
                target(i, slot);
            else
                shiftBy(i, o, scale(i));
        }
        for (int i = k + 1; i < n; ++i) {
            int slot = m + (i - k);
            if (slot < SlotCount())
                target(i, slot);
            else
                shiftBy(i, o, scale(i));
        }
        return k;
    }
    if (position(0).x > middleX) {  // everything pulled too far right
        float o = -(position(0).x - middleX);
        for (int j = 0; j < n; ++j) {
            if (m + j < SlotCount())
                target(j, m + j);
            else
                shiftBy(j, o, SlotScale(SlotCount() - 1));
        }
        return 0;
    }
    // Everything pulled too far left: the last item comes to the middle.
    float o = middleX - position(n - 1).x;
    // With four items and five slots, item 3 gets slot 2, item 2 slot 1 and item 1 slot 0; item 0
    // has no slot left and is shifted by o.
    for (int i = n - 1; i >= 0; --i) {
        int slot = m - (n - 1 - i);
        if (slot >= 0)
            target(i, slot);
        else
            shiftBy(i, o, SlotScale(0));
    }
    return n - 1;
}

void SpecialList::OnEndDrag() {
    if (!isCanSroll || SlotCount() <= 2) return;
    // Dead items go first, so that the target arrays and StopMiddleIndex_ match the shortened
    // list.
    std::erase_if(items, [](const engine::Ref<engine::Object>& item) { return !item; });
    if (items.empty()) return;
    _endPos.assign(items.size(), glm::vec3(0));
    _endScale.assign(items.size(), glm::vec3(1));
    StopMiddleIndex_ = ChooseTargets();
    StopMiddleObject.Reset(items[size_t(StopMiddleIndex_)].get());
    Snap();
}

void SpecialList::Snap() {
    snapNodes_.clear();  // an unfinished glide stops where it is
    movendNum = 0;
    engine::Ref<SpecialList> self(this);
    for (size_t i = 0; i < items.size(); ++i) {
        engine::Object& item = *items[i];
        auto node = std::make_unique<actions::CCNode>();
        node->CombineGameObject(&item);
        // The move is relative, so it is measured from where the item is now, while the scale
        // target is absolute. Both run together, and only then does the sequence report the item
        // as done.
        glm::vec3 move = _endPos[i] - item.transform().localPosition();
        auto glide =
            actions::CCSpawn::Create(std::make_shared<actions::CCMoveBy3D>(0.1f, move.x, move.y, move.z),
                                     std::make_shared<actions::CCScaleTo3D>(0.1f, _endScale[i].x));
        auto done = std::make_shared<actions::CCCallFunc>([self] {
            if (self) self->SnapFinished();
        });
        node->RunAction(actions::CCSequence::Create(glide, done));
        snapNodes_.push_back(std::move(node));
    }
    _endPos.assign(items.size(), glm::vec3(0));
    _endScale.assign(items.size(), glm::vec3(1));
}

// Called once per item; only the last call tells the owner, so five items give one callback on the
// fifth. The middle object is tested again since it may have gone during the glide.
void SpecialList::SnapFinished() {
    if (++movendNum < int(items.size())) return;
    movendNum = 0;
    if (StopMiddleCallBack && StopMiddleObject) StopMiddleCallBack(StopMiddleIndex_, *StopMiddleObject);
}

DEFINE_COMPONENT(SpecialList);

}  // namespace framework::ui
