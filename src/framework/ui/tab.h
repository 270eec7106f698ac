#pragma once
// Tabs: a row of toggles coupled with a set of panels. Turning a toggle on
// shows its panel and hides the others, either by activating objects or, with
// `usingTransparency`, by fading canvas groups so that every panel stays live
// but only the shown one catches touches. The owner hears which panel was shown.
//
// The toggle row and the panel group are the first two entries of the
// GameObjectList on the tab's object; their children are the tabs, in order.

#include "engine/scene/signal.h"
#include "engine/ui/toggle.h"
#include "framework/core/zuv_behaviour.h"

#include <vector>

namespace framework::ui {

class Tab : public ZuvBehaviour {
    COMPONENT(Tab, ZuvBehaviour)

public:
    bool usingTransparency = false;
    std::vector<engine::Ref<engine::Toggle>> toggleList;
    std::vector<engine::Ref<engine::Object>> panelList;
    FIELDS(usingTransparency, toggleList, panelList)

    engine::Signal<engine::Object&> TabClickCallBack;

    void AddTab(engine::Toggle& toggle, engine::Object& panel);
    void RemoveTab(engine::Toggle& toggle);
    void RemoveTab(engine::Object& panel);
    void OnToggleValueChanged(bool on);
    void HideToggle(int index);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Listen(engine::Toggle& toggle);
    void RemoveAt(size_t index);

    engine::Ref<engine::Object> toggleGroup;
    engine::Ref<engine::Object> panelGroup;
    std::vector<engine::Connection> listeners_;  // one per toggle, in list order
};

// One tab button: an off label, an on label and a red notification point,
// found among its children by name.
class TabToggle : public ZuvBehaviour {
    COMPONENT(TabToggle, ZuvBehaviour)

public:
    engine::Object* nameTextOffGo() const;
    engine::Object* nameTextOnGo() const;
    engine::Object* redPointGo() const;

    void SetName(const std::string& name);
    // The on label's text, or "" without one.
    std::string GetName() const;
    void SetRedPointVisible(bool visible);
};

}  // namespace framework::ui
