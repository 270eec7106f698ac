/*
 * Builds the overlay's items when it opens and destroys them when it closes. Each change of state
 * passes through updateState, which shows or hides the column and then builds or clears. Every
 * kind of item takes the same route: clone a template inactive, set its value, connect its action,
 * then let AddDebugItem name, place and activate it. Open handlers live in a list shared by all
 * overlays and guarded by a mutex, and they run after the built-in items are placed.
 */
#include "devtools/debug/debug_canvas.h"

#include "framework/core/string_util.h"

#include "engine/scene/world.h"

namespace devtools {
namespace {

// Walks from the class itself up through its bases, so a class matches itself. A null class gives
// false, which is why ClearHandlers leaves handlers without an owner in the list.
bool IsA(const engine::ComponentClass* cls, const engine::ComponentClass& base) {
    for (; cls; cls = cls->base) {
        if (cls == &base) return true;
    }
    return false;
}

// A copy of a template's object, placed (inactive) under `parent`.
template <class T>
T& CloneOf(const engine::Ref<T>& source, engine::Object& parent) {
    // The clone starts below the overlay's own object and stays hidden until its caller has
    // finished setting it up.
    engine::Object& made = parent.world().Clone(source->object(), &parent);
    made.SetActive(false);
    return *made.Get<T>();
}

}  // namespace

std::mutex& DebugCanvas::HandlersLock() {
    static std::mutex lock;
    return lock;
}

std::vector<DebugCanvas::OpenHandler>& DebugCanvas::Handlers() {
    static std::vector<OpenHandler> handlers;
    return handlers;
}

void DebugCanvas::addOpenHandler(Handler handler, const engine::ComponentClass* owner) {
    std::lock_guard hold(HandlersLock());
    Handlers().push_back({std::move(handler), owner});
}

void DebugCanvas::ClearHandlers(const engine::ComponentClass& owner) {
    std::lock_guard hold(HandlersLock());
    std::erase_if(Handlers(), [&](const OpenHandler& h) { return IsA(h.owner, owner); });
}

void DebugCanvas::OnStart() {
    if (click_switch) {
        connections_.push_back(click_switch->clickListener.Connect([self = engine::Ref(this)] {
            if (self) self->doSwitch();
        }));
    }
    // Applies the initial closed state: the column and the frame-rate view are hidden, and there
    // are no items to clear yet.
    updateState();
}

void DebugCanvas::AddDebugItem(std::string_view path, engine::Component& item, engine::Text* text) {
    auto pieces = framework::StringUtil::Split(path, "/");
    engine::Object* parent = itemsContainer.get();
    std::string name(path);
    // "Menu/Name" yields the menu "Menu" and the item name "Name"; "A/B/C" gives menu "A" and name
    // "B". A path of one piece keeps the column as parent and the whole path as name.
    if (pieces.size() >= 2) {
        parent = &getMenuContainer(std::string(pieces[0]));
        name = std::string(pieces[1]);
    }
    item.object().SetName(name);
    if (text) text->SetText(name);
    // Without a column to move into, the item stays under the parent it already has.
    if (parent) item.object().SetParent(parent, false);
    addonItems_.emplace_back(&item);
    // Activation comes last, when name, label and parent are settled.
    item.object().SetActive(true);
}

engine::Button& DebugCanvas::AddDebugButton(std::string_view path, std::function<void()> action) {
    auto& button = CloneOf(prefabs->button, object());
    button.onClick.Connect(std::move(action)).Release();
    AddDebugItem(path, button, button.object().GetInChildren<engine::Text>(true));
    return button;
}

engine::Toggle& DebugCanvas::AddDebugToggle(std::string_view path, bool on,
                                            std::function<void(bool)> action) {
    auto& toggle = CloneOf(prefabs->toggle, object());
    // The value is set without notification and before the action is connected, so the initial
    // state doesn't trigger it.
    toggle.SetIsOn(on, false);
    toggle.onValueChanged.Connect(std::move(action)).Release();
    AddDebugItem(path, toggle, toggle.object().GetInChildren<engine::Text>(true));
    return toggle;
}

engine::Dropdown& DebugCanvas::AddDebugDropdown(std::string_view path, std::string_view itemsStr,
                                                int currIndex, std::function<void(int)> action) {
    auto& dropdown = CloneOf(prefabs->dropdown, object());
    dropdown.ClearOptions();
    std::vector<std::string> options;
    for (auto piece : framework::StringUtil::Split(itemsStr, ";")) options.emplace_back(piece);
    dropdown.AddOptions(options);
    dropdown.SetValue(currIndex, false);
    dropdown.onChanged.Connect(std::move(action)).Release();
    // The caption names the item until an option is picked.
    AddDebugItem(path, dropdown, dynamic_cast<engine::Text*>(dropdown.captionText.get()));
    return dropdown;
}

engine::Button& DebugCanvas::AddDebugInfo(std::string_view path, std::function<std::string()> infoFunc) {
    auto& button = CloneOf(prefabs->button, object());
    // The label is looked up before the information line is cloned in, since that line brings a
    // text of its own below the button.
    AddDebugItem(path, button, button.object().GetInChildren<engine::Text>(true));
    auto& info = CloneOf(prefabs->info, button.object());
    info.object().SetActive(true);
    engine::Ref<engine::Text> line(info.object().GetInChildren<engine::Text>(true));
    if (line) line->SetText(infoFunc());
    button.onClick
        .Connect([line, infoFunc = std::move(infoFunc)] {
            if (line) line->SetText(infoFunc());
        })
        .Release();
    return button;
}

engine::Object& DebugCanvas::getMenuContainer(const std::string& name) {
    // An entry whose container has been destroyed holds an empty Ref; it counts as not found, and
    // a new menu replaces it.
    if (auto found = menuContainers.find(name); found != menuContainers.end() && found->second) {
        return *found->second;
    }
    auto& menu = CloneOf(prefabs->menu, object());
    bool templateActive = prefabs->menu->object().activeSelf();
    if (auto* label = menu.object().GetInChildren<engine::Text>(true)) label->SetText(name);
    // The toggle starts off to match the container, which is hidden below; from then on each
    // change of the toggle shows or hides the container.
    menu.SetIsOn(false, false);
    engine::Object* container = menu.object().Find("itemsContainer");
    if (!container) container = &menu.object();  // a template without one files items under the toggle
    container->SetActive(false);
    menu.onValueChanged
        .Connect([target = engine::Ref(container)](bool on) {
            if (target) target->SetActive(on);
        })
        .Release();
    menu.object().SetName(name);
    if (itemsContainer) menu.object().SetParent(itemsContainer.get(), false);
    addonItems_.emplace_back(&menu);
    // A menu takes over the active state of its template, whereas AddDebugItem activates its items
    // unconditionally.
    menu.object().SetActive(templateActive);
    menuContainers[name] = engine::Ref(container);
    return *container;
}

void DebugCanvas::buidItems() {
    // Forgets the previous opening's items; clearItems destroys their objects but leaves the Refs
    // in the list.
    addonItems_.clear();
    if (builtinItems) {
        for (BuiltinItem* source : builtinItems->GetAllInChildren<BuiltinItem>(true)) {
            engine::Object& made = world().Clone(source->object(), &object());
            made.SetActive(false);
            // Looks the component up by the template's run-time class, so the clone's item is
            // found as the derived type it really is.
            auto* item = dynamic_cast<BuiltinItem*>(made.Get(source->GetClass()));
            AddDebugItem(item->path, *item, item->getTextComponent());
        }
    }
    // The lock is held while the handlers run, so the list can't change under the loop. A handler
    // must therefore not add or clear handlers itself: std::mutex can't be locked twice by one
    // thread.
    std::lock_guard hold(HandlersLock());
    for (const OpenHandler& handler : Handlers()) {
        engine::World::Guard("a debug overlay handler", [&] { handler.run(*this); });
    }
}

void DebugCanvas::clearItems() {
    menuContainers.clear();
    for (auto& item : addonItems_) {
        // An item may already be gone, so each Ref is tested before its object is used.
        if (item) world().Destroy(item->object());
    }
}

void DebugCanvas::doSwitch() {
    opened_ = !opened_;
    updateState();
}

void DebugCanvas::updateState() {
    if (frameRateView) frameRateView->object().SetActive(opened_);
    // The column is activated before the build, so items are placed into a container that is
    // already active.
    if (itemsContainer) itemsContainer->SetActive(opened_);
    if (opened_) {
        buidItems();
    } else {
        clearItems();
    }
}

DEFINE_COMPONENT(ItemPrefabs);
DEFINE_COMPONENT(BuiltinItem);
DEFINE_COMPONENT(DebugCanvas);

}  // namespace devtools
