/*
 * Pairs toggles and panels by index: toggle i decides whether panel i shows. Creation fills both
 * lists from the scene, start connects the toggles, and a change of any connected toggle runs one
 * pass over all panels that reads every paired toggle's state afresh. Adding or removing a tab
 * edits both lists and the listeners together. TabToggle is independent of that and only handles
 * the labels and red point of one button.
 */
#include "framework/ui/tab.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/ui/widget_parts.h"

#include <algorithm>

namespace framework::ui {

void Tab::OnCreate() {
    ZuvBehaviour::OnCreate();
    toggleGroup.Reset(ListedPart(object(), 0));
    panelGroup.Reset(ListedPart(object(), 1));
    if (toggleGroup) {
        for (auto& child : toggleGroup->children()) {
            auto* toggle = child->Get<engine::Toggle>();
            // Children without a Toggle take no index, so positions in toggleList can differ from
            // child positions.
            if (!toggle) continue;
            toggleList.emplace_back(toggle);
            // A toggle with two labels shows the second only while it is on.
            auto texts = child->GetAllInChildren<engine::Text>(true);
            if (texts.size() == 2) texts[1]->object().SetActive(toggle->isOn);
        }
    }
    if (panelGroup) {
        for (auto& child : panelGroup->children()) panelList.emplace_back(child.get());
    }
}

void Tab::OnStart() {
    // AddTab may already have connected toggles before start, so the connections are rebuilt from
    // the list.
    listeners_.clear();
    for (auto& toggle : toggleList) {
        if (toggle) Listen(*toggle);
    }
}

// The toggle must already be in toggleList, since its position there picks the slot; AddTab
// therefore appends before calling this.
void Tab::Listen(engine::Toggle& toggle) {
    auto it = std::find(toggleList.begin(), toggleList.end(), engine::Ref<engine::Toggle>(&toggle));
    size_t index = size_t(it - toggleList.begin());
    if (listeners_.size() <= index) listeners_.resize(toggleList.size());
    listeners_[index] = toggle.onValueChanged.Connect([this](bool on) { OnToggleValueChanged(on); });
}

void Tab::AddTab(engine::Toggle& toggle, engine::Object& panel) {
    toggleList.emplace_back(&toggle);
    panelList.emplace_back(&panel);
    Listen(toggle);
}

// The index must be valid for toggleList. The other two lists may be shorter, so each is checked
// by itself. Removing 1 of 0, 1, 2 moves the old 2 to 1 in each list that reaches that far.
void Tab::RemoveAt(size_t index) {
    if (index < listeners_.size()) listeners_.erase(listeners_.begin() + std::ptrdiff_t(index));
    toggleList.erase(toggleList.begin() + std::ptrdiff_t(index));
    if (index < panelList.size()) panelList.erase(panelList.begin() + std::ptrdiff_t(index));
}

void Tab::RemoveTab(engine::Toggle& toggle) {
    auto it = std::find(toggleList.begin(), toggleList.end(), engine::Ref<engine::Toggle>(&toggle));
    if (it == toggleList.end()) {
        engine::log::Error("Tab :: RemoveTab(Toggle toggle) : (index < 0)");
        return;
    }
    RemoveAt(size_t(it - toggleList.begin()));
}

void Tab::RemoveTab(engine::Object& panel) {
    auto it = std::find(panelList.begin(), panelList.end(), engine::Ref<engine::Object>(&panel));
    size_t index = size_t(it - panelList.begin());
    // A panel past the end of toggleList has no partner to remove and is refused as well.
    if (it == panelList.end() || index >= toggleList.size()) {
        engine::log::Error("Tab :: RemoveTab(GameObject panel) : (index < 0)");
        return;
    }
    RemoveAt(index);
}

// The argument is the new state of the toggle that changed. A toggle turning off still refreshes
// the panels but fires no callback.
void Tab::OnToggleValueChanged(bool on) {
    StopAllRoutines();
    for (size_t i = 0; i < panelList.size(); ++i) {
        engine::Object* panel = panelList[i].get();
        if (!panel) continue;
        // A panel without a live toggle counts as hidden.
        engine::Toggle* toggle = i < toggleList.size() ? toggleList[i].get() : nullptr;
        bool shown = toggle && toggle->isOn;
        auto* group = panel->Get<engine::CanvasGroup>();
        if (usingTransparency) {
            if (!panel->activeSelf()) panel->SetActive(true);
            if (!group) group = &panel->Add<engine::CanvasGroup>();
            group->alpha = shown ? 1.0f : 0.0f;
            group->blocksRaycasts = shown;
        } else {
            // An earlier pass with transparency may have left alpha at 0, which would keep an
            // activated panel invisible.
            if (group) {
                group->alpha = 1;
                group->blocksRaycasts = true;
            }
            panel->SetActive(shown);
        }
        if (shown && on) TabClickCallBack(*panel);
    }
}

void Tab::HideToggle(int index) {
    // Only the button disappears; its panel, listener and index stay as they are.
    if (index < 0 || index >= int(toggleList.size()) || !toggleList[size_t(index)]) return;
    toggleList[size_t(index)]->object().SetActive(false);
}

// ---- One tab button ----

engine::Object* TabToggle::nameTextOffGo() const { return object().Find("TextOff-Name"); }
engine::Object* TabToggle::nameTextOnGo() const { return object().Find("TextOn-Name"); }
engine::Object* TabToggle::redPointGo() const { return object().Find("RedPoint"); }

void TabToggle::SetName(const std::string& name) {
    for (engine::Object* label : {nameTextOffGo(), nameTextOnGo()}) {
        auto* text = label ? label->Get<engine::Text>() : nullptr;
        if (text) text->SetText(name);
    }
}

std::string TabToggle::GetName() const {
    engine::Object* label = nameTextOnGo();
    auto* text = label ? label->Get<engine::Text>() : nullptr;
    return text ? text->text : "";
}

void TabToggle::SetRedPointVisible(bool visible) {
    if (auto* point = redPointGo()) point->SetActive(visible);
}

DEFINE_COMPONENT(Tab);
DEFINE_COMPONENT(TabToggle);

}  // namespace framework::ui
