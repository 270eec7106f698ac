/*
 * Opens a dropdown by cloning its template list under the root canvas, with one row per option,
 * above a clear blocker that covers the screen. Blocker and rows carry a DropdownRow that points
 * back at the dropdown: tapping a row goes through Choose, which closes the list and then sets the
 * value. Parts of the template are found again in the copies by their path of sibling indices, so
 * a copy must still have the template's structure when it is searched.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label_text.h"
#include "engine/ui/toggle.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// The sibling indices that lead from `root` down to `node`; none when it is not below it.
std::optional<std::vector<size_t>> PathBelow(const Object& root, const Object& node) {
    std::vector<size_t> path;
    for (const Object* o = &node; o != &root; o = o->parent()) {
        if (!o->parent()) return std::nullopt;
        path.push_back(size_t(o->siblingIndex()));
    }
    // The climb collects the deepest index first, while Follow starts at the root. For the root
    // itself the path is empty, and Follow then returns the root.
    std::reverse(path.begin(), path.end());
    return path;
}

Object* Follow(Object& root, const std::vector<size_t>& path) {
    Object* o = &root;
    for (size_t index : path) {
        o = o->child(index);
        if (!o) return nullptr;
    }
    return o;
}

// The component in a copy that stands where `original` stands in what was copied.
template <class T>
T* Counterpart(const T* original, const Object& originalRoot, Object& copyRoot) {
    if (!original) return nullptr;
    auto path = PathBelow(originalRoot, original->object());
    Object* found = path ? Follow(copyRoot, *path) : nullptr;
    if (!found) return nullptr;
    for (auto& c : found->components()) {
        // Classes must match exactly, a derived one does not count, and the first match is taken
        // if the object holds several.
        if (&c->GetClass() == &original->GetClass()) return static_cast<T*>(c.get());
    }
    return nullptr;
}

}  // namespace

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The open list hangs under the root canvas, not under this object, so it has to be closed
    // explicitly.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::SetValue(int index, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. No options is handled apart, since clamp
    // may not be given an upper bound of -1 below its lower bound of 0.
    index = options.empty() ? 0 : std::clamp(index, 0, int(options.size()) - 1);
    bool changed = index != value;
    value = index;
    // Refreshed even for an unchanged index, as the option's text may differ, and before onChanged
    // so that listeners see the new caption.
    RefreshShownValue();
    if (changed && notify) onChanged(value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts) options.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Set directly, so onChanged is not raised.
    value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const DropdownOption* chosen =
        value >= 0 && size_t(value) < options.size() ? &options[size_t(value)] : nullptr;
    if (Graphic* caption = captionText.get()) SetLabelText(*caption, chosen ? chosen->text : "");
    if (Image* picture = captionImage.get()) {
        picture->SetSprite(chosen ? chosen->image : nullptr);
        picture->SetEnabled(chosen && chosen->image);
    }
}

void Dropdown::Show() {
    if (expanded() || !isActiveAndEnabled()) return;
    Object* source = list.get();
    Object* row = item.get();
    // Settled before anything is created, so giving up here leaves nothing to undo.
    std::optional<std::vector<size_t>> rowPath = source && row ? PathBelow(*source, *row) : std::nullopt;
    if (!rowPath) {
        log::Error("{}: the dropdown needs a list and an item inside it to open", object().Path());
        return;
    }
    Canvas* canvas = object().GetInParent<Canvas>();
    if (!canvas) {
        log::Error("{}: the dropdown is not on a canvas", object().Path());
        return;
    }
    Object& top = canvas->rootCanvas().object();

    // A clear blocker over the whole screen closes the list when tapped.
    Object& blocker = world().CreateObject("dropdown blocker", &top, true);
    blocker.rect()->SetAnchors({0, 0}, {1, 1});
    blocker.rect()->SetSizeDelta({0, 0});
    blocker.Add<Image>().color = Color::Clear();
    blocker.Add<DropdownRow>().dropdown.Reset(this);
    blocker_.Reset(&blocker);

    // The list opens where its template lies, above the blocker.
    Object& open = world().Clone(*source, source->parent());
    open.SetName("dropdown list");
    open.SetActive(true);
    // Joins the root after the blocker does, since tree order decides which of the two is drawn on
    // top.
    open.SetParent(&top, true);
    openList_.Reset(&open);

    Object* first = Follow(open, *rowPath);
    std::vector<Object*> made{first};
    // The first row serves option 0 and is the pattern for the others, so three options need two
    // clones. Cloning finishes before any row is filled in; otherwise the copies would also
    // inherit the DropdownRow added below.
    for (size_t i = 1; i < options.size(); ++i) made.push_back(&world().Clone(*first, first->parent()));
    if (options.empty()) {
        world().DestroyNow(*first);
        return;
    }
    for (size_t i = 0; i < options.size(); ++i) {
        Object& r = *made[i];
        r.SetName("item " + std::to_string(i) + ": " + options[i].text);
        // The path is taken within the template row and followed within this copy, so each row
        // gets its own label.
        if (Graphic* label = Counterpart(itemText.get(), *row, r)) SetLabelText(*label, options[i].text);
        if (Image* picture = Counterpart(itemImage.get(), *row, r)) {
            picture->SetSprite(options[i].image);
            picture->SetEnabled(options[i].image != nullptr);
        }
        if (auto* toggle = r.Get<Toggle>()) toggle->SetIsOn(int(i) == value, false);
        auto& tap = r.Add<DropdownRow>();
        tap.dropdown.Reset(this);
        tap.index = int(i);
        rows_.emplace_back(&r);
        itemCreated(r, int(i));
    }
}

void Dropdown::Hide() {
    // Does nothing when the list is closed, so OnDisable and Choose call it without checking.
    if (Object* open = openList_.get()) world().Destroy(*open);
    if (Object* blocker = blocker_.get()) world().Destroy(*blocker);
    openList_.Reset(nullptr);
    blocker_.Reset(nullptr);
    rows_.clear();
}

std::vector<Object*> Dropdown::Rows() const {
    std::vector<Object*> rows;
    for (auto& r : rows_) {
        // Rows destroyed since the list opened are passed over, so positions here can differ from
        // option indices.
        if (Object* o = r.get()) rows.push_back(o);
    }
    return rows;
}

void Dropdown::Choose(int index) {
    // Closing first means that onChanged listeners find the list already gone.
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    if (expanded()) {
        Hide();
    } else {
        Show();
    }
}

void DropdownRow::OnPointerClick(PointerEvent&) {
    Dropdown* owner = dropdown.get();
    if (!owner) return;
    // Show numbers rows from 0, so a negative index stands for no choice and just closes the list.
    if (index < 0) {
        owner->Hide();
    } else {
        owner->Choose(index);
    }
}

DEFINE_COMPONENT(Dropdown);
DEFINE_COMPONENT(DropdownRow);

}  // namespace engine
