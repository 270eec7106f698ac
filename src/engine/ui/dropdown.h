#pragma once
// A button that shows the chosen option and, when tapped, opens a list of all
// the options to choose from. Its template builds the parts and names them:
//
//   Dropdown: {captionText: caption, list: list, item: list/item, itemText: list/item/label,
//              options: [{text: Easy}, {text: Hard}], value: 0}
//   children:
//     - {name: caption, ...}               shows the chosen option
//     - name: list                         hidden; a copy of it opens as the list
//       active: false
//       children:
//         - name: item                     copied once for each option
//           children: [{name: label, ...}]
//
// The open list and a clear blocker behind it sit on top of the root canvas:
// a tap on a row chooses that option, a tap anywhere else closes the list. A
// Toggle on the item shows which row holds the chosen option.

#include "engine/render/sprite.h"
#include "engine/scene/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

#include <string>
#include <vector>

namespace engine {

struct DropdownOption {
    std::string text;
    std::shared_ptr<const Sprite> image;
    STRUCT_FIELDS(DropdownOption, text, image)
};

class Dropdown : public Selectable, public PointerClickHandler {
    COMPONENT(Dropdown, Selectable)

public:
    std::vector<DropdownOption> options;
    int value = 0;  // the chosen option
    Ref<Graphic> captionText;
    Ref<Image> captionImage;
    Ref<Object> list;  // the hidden list to copy
    Ref<Object> item;  // the row inside it
    Ref<Graphic> itemText;
    Ref<Image> itemImage;
    FIELDS(options, value, captionText, captionImage, list, item, itemText, itemImage)

    // The chosen option changed, by a tap or by SetValue.
    Signal<int> onChanged;
    // Each row as the open list makes it, with the index of its option.
    Signal<Object&, int> itemCreated;

    // Chooses an option (kept inside the list); `notify` raises onChanged when it changes.
    void SetValue(int index, bool notify = true);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Shows the chosen option's text and picture in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool expanded() const { return openList_.get() != nullptr; }
    // The open list's rows, in option order; empty while closed.
    std::vector<Object*> Rows() const;

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DropdownRow;
    void Choose(int index);

    Ref<Object> openList_, blocker_;
    std::vector<Ref<Object>> rows_;
};

// What a row or the blocker of an open dropdown does with a tap.
class DropdownRow : public Component, public PointerClickHandler {
    COMPONENT(DropdownRow, Component)

public:
    Ref<Dropdown> dropdown;
    int index = -1;  // -1 for the blocker: a tap there only closes the list

    void OnPointerClick(PointerEvent& event) override;
};

}  // namespace engine
