#pragma once
// The developer menu drawn above the game on a canvas of its own. A tap area
// switches it; while open it shows the frame-rate view and a column of items:
// first the built-in items that its template holds, then those that open
// handlers add each time it opens (buttons, toggles, dropdowns and
// information buttons), each directly in the column or under a collapsible
// menu named by the first piece of its path ("Menu/Item"). Closing destroys
// every placed item; each opening builds them afresh.

#include "devtools/debug/frame_rate_view.h"

#include "actions/effects/no_block_pointer.h"

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace devtools {

class DebugCanvas;

// The templates the overlay clones its items from.
class ItemPrefabs : public engine::Component {
    COMPONENT(ItemPrefabs, engine::Component)

public:
    engine::Ref<engine::Button> button;      // a label below it
    engine::Ref<engine::Toggle> toggle;      // a label below it
    engine::Ref<engine::Toggle> menu;        // a label and a direct child "itemsContainer"
    engine::Ref<engine::Dropdown> dropdown;  // its caption is the label
    engine::Ref<engine::Image> info;         // a text below it: the information line
    FIELDS(button, toggle, menu, dropdown, info)
};

// The base of the items that the overlay's template holds and clones at each opening.
class BuiltinItem : public engine::Component {
    COMPONENT(BuiltinItem, engine::Component)

public:
    std::string path;  // where the item goes, as for DebugCanvas::AddDebugItem
    FIELDS(path)

    // The label that the overlay writes the item's name into, or none.
    virtual engine::Text* getTextComponent() = 0;
};

class DebugCanvas : public engine::Component {
    COMPONENT(DebugCanvas, engine::Component)

public:
    engine::Ref<ItemPrefabs> prefabs;
    engine::Ref<engine::Object> builtinItems;  // holds the built-in item templates
    engine::Ref<engine::Object> itemsContainer;
    engine::Ref<effects::NoBlockClickHandler> click_switch;
    engine::Ref<FrameRateView> frameRateView;
    FIELDS(prefabs, builtinItems, itemsContainer, click_switch, frameRateView)

    using Handler = std::function<void(DebugCanvas&)>;

    // Adds a handler that runs at every opening of every overlay, in the order
    // of adding. `owner` is the class it belongs to, for ClearHandlers; none
    // for a free function. Safe from any thread.
    static void addOpenHandler(Handler handler, const engine::ComponentClass* owner = nullptr);
    // Removes the handlers of `owner` and of the classes derived from it.
    static void ClearHandlers(const engine::ComponentClass& owner);

    // Places an existing item under its path: "Menu/Name" goes into the
    // menu's container (further pieces are ignored), "Name" into the column.
    // The item's object takes the name, and so does `text` when given.
    void AddDebugItem(std::string_view path, engine::Component& item, engine::Text* text);
    engine::Button& AddDebugButton(std::string_view path, std::function<void()> action);
    // `action` hears later changes only, not the initial value.
    engine::Toggle& AddDebugToggle(std::string_view path, bool on, std::function<void(bool)> action);
    // One option per piece of `itemsStr` between ";"s, empty pieces kept.
    engine::Dropdown& AddDebugDropdown(std::string_view path, std::string_view itemsStr, int currIndex,
                                       std::function<void(int)> action);
    // A button showing `infoFunc`'s answer below it, asked again at each click.
    engine::Button& AddDebugInfo(std::string_view path, std::function<std::string()> infoFunc);

    // Places the built-in items and runs the open handlers.
    void buidItems();
    bool opened() const { return opened_; }
    // Flips the overlay open or closed, as a tap of the switch does.
    void doSwitch();
    // Every item and menu toggle placed since the last build, in the order of placing.
    const std::vector<engine::Ref<engine::Component>>& addonItems() const { return addonItems_; }

protected:
    void OnStart() override;

private:
    struct OpenHandler {
        Handler run;
        const engine::ComponentClass* owner;
    };
    static std::mutex& HandlersLock();
    static std::vector<OpenHandler>& Handlers();

    engine::Object& getMenuContainer(const std::string& name);
    void clearItems();
    void updateState();

    bool opened_ = false;
    std::vector<engine::Ref<engine::Component>> addonItems_;
    std::map<std::string, engine::Ref<engine::Object>> menuContainers;
    std::vector<engine::Connection> connections_;  // to the switch and the items' controls
};

}  // namespace devtools
