#pragma once
// A developer panel that shows the objects of the active scene as a tree of
// rows. Each row shows one object's name, a switch for its own active flag, a
// background that turns grey while the object is inactive in the hierarchy,
// and the inspector items that the registered providers make for it. Rows
// are made lazily: the roots at start and on reset, a row's children when it
// is expanded; collapsing destroys them again. An overlay toggle shows and
// hides the one panel of the process.

#include "devtools/debug/debug_canvas.h"

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

#include <optional>
#include <vector>

namespace devtools {

class ProfilerSceneTree;
class ProfilerTreeNode;

// Makes the inspector items of a new row; each appends the objects of the items it made.
class TreeNodeItemProvider {
public:
    virtual ~TreeNodeItemProvider() = default;
    virtual void providerNodeItems(ProfilerTreeNode& row, engine::Object& node,
                                   std::vector<engine::Object*>& items) = 0;
};

class ProfilerScenePanel : public engine::Component {
    COMPONENT(ProfilerScenePanel, engine::Component)

public:
    engine::Ref<engine::Button> btn_reset;
    engine::Ref<engine::Button> btn_close;
    engine::Ref<engine::Object> builtinItems;  // carries the provider of the rows' items
    FIELDS(btn_reset, btn_close, builtinItems)

    void doClose() { object().SetActive(false); }
    // Whether a panel's items are registered and still alive.
    static bool inited() { return bool(itemsProvider_); }

protected:
    void OnStart() override;
    // Hidden, the panel puts back what its rows' selectors changed; the rows stay.
    void OnDisable() override;

private:
    static inline engine::Ref<engine::Component> itemsProvider_;
};

class ProfilerTreeNode : public engine::Component {
    COMPONENT(ProfilerTreeNode, engine::Component)

public:
    static constexpr float kIndent = 8;
    static constexpr engine::Color inactiveColor{0.5f, 0.5f, 0.5f, 1};

    engine::Ref<engine::Toggle> tog_children;
    engine::Ref<engine::Toggle> tog_active;
    engine::Ref<engine::Text> txt_name;
    engine::Ref<engine::Object> panel_container;
    engine::Ref<engine::Image> back;
    FIELDS(tog_children, tog_active, txt_name, panel_container, back)

    engine::Ref<ProfilerSceneTree> hierarchy;
    engine::Ref<engine::Object> node;  // the object shown
    engine::Ref<ProfilerTreeNode> parent;
    int depth = 0;

    void setNode(ProfilerSceneTree& tree, ProfilerTreeNode* parentRow, engine::Object& shown,
                 const std::vector<engine::Object*>& items);
    // Expands (making the child rows once) or collapses (destroying them).
    void doSwitchChildren(bool on);
    void doSwitchActive(bool on);
    // The child rows, last child first; none while collapsed.
    const std::optional<std::vector<engine::Ref<ProfilerTreeNode>>>& children() const { return children_; }

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::optional<std::vector<engine::Ref<ProfilerTreeNode>>> children_;
    engine::Color activeColor = engine::Color::White();
};

class ProfilerSceneTree : public engine::Component {
    COMPONENT(ProfilerSceneTree, engine::Component)

public:
    engine::Ref<ProfilerTreeNode> nodePrefab;
    engine::Ref<engine::ScrollRect> scrollRect;
    FIELDS(nodePrefab, scrollRect)

    // Providers are asked in the order of adding; one whose component is gone is skipped.
    static void addNodeItemProvider(engine::Component& owner, TreeNodeItemProvider& provider);

    void resetRootList();
    ProfilerTreeNode& addNode(ProfilerTreeNode* parent, engine::Object& node);
    void removeNode(ProfilerTreeNode& row);
    const std::vector<engine::Ref<ProfilerTreeNode>>& rootList() const { return rootList_; }

protected:
    void OnStart() override;

private:
    struct Provider {
        engine::Ref<engine::Component> owner;
        TreeNodeItemProvider* provider;
    };
    static std::vector<Provider>& Providers();

    engine::Ref<ProfilerScenePanel> panel_;
    std::vector<engine::Ref<ProfilerTreeNode>> rootList_;
};

// The overlay's toggle for the panel.
class ProfilerTreeItem : public BuiltinItem {
    COMPONENT(ProfilerTreeItem, BuiltinItem)

public:
    engine::Ref<engine::Toggle> tog_tree;
    engine::Ref<ProfilerScenePanel> treePrefab;
    FIELDS(tog_tree, treePrefab)

    engine::Text* getTextComponent() override;
    void openTree(bool on);
    // The panel of the process, none until first made.
    static ProfilerScenePanel* Tree() { return tree_.get(); }

protected:
    void OnStart() override;

private:
    static inline engine::Ref<ProfilerScenePanel> tree_;
};

}  // namespace devtools
