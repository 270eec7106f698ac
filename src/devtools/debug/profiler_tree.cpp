/*
 * Builds and tears down the rows of the object tree. ProfilerTreeItem clones the panel on first
 * use; the panel registers its item provider, and ProfilerSceneTree makes one row per scene root.
 * Expanding a row calls back into addNode for its children. The provider list and the panel
 * reference are static, hence shared by the whole process. Providers are asked just while a row is
 * being made, so one registered later adds nothing to existing rows.
 */
#include "devtools/debug/profiler_tree.h"

#include "devtools/debug/node_items.h"

#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace devtools {

void ProfilerScenePanel::OnStart() {
    // The first panel's items serve every panel after it, for as long as they live.
    auto* provider = builtinItems ? builtinItems->Get<BuiltinItems>() : nullptr;
    // Tests the reference, not a flag, so once the registered items are destroyed the next panel
    // to start registers its own.
    if (provider && !itemsProvider_) {
        itemsProvider_.Reset(provider);
        ProfilerSceneTree::addNodeItemProvider(*provider, *provider);
    }
    if (btn_close) {
        btn_close->onClick
            .Connect([self = engine::Ref(this)] {
                if (self) self->doClose();
            })
            .Release();
    }
}

void ProfilerScenePanel::OnDisable() {
    // The search includes inactive objects, since the panel is itself being switched off here.
    // Going through the dropdown keeps its displayed choice in step with the restored state; a
    // selector without one is reverted directly.
    for (auto* selector : object().GetAllInChildren<NodeItemSelector>(true)) {
        if (selector->dop_selector) {
            selector->dop_selector->SetValue(0);
        } else {
            selector->revertDefault();
        }
    }
}

std::vector<ProfilerSceneTree::Provider>& ProfilerSceneTree::Providers() {
    static std::vector<Provider> providers;
    return providers;
}

void ProfilerSceneTree::addNodeItemProvider(engine::Component& owner, TreeNodeItemProvider& provider) {
    // The stored provider pointer is raw and is used just while its owner lives, so the owner must
    // not outlive the provider. Entries of dead owners are dropped at each addition. Duplicates
    // are not filtered: a provider added twice is asked twice.
    std::erase_if(Providers(), [](const Provider& p) { return !p.owner; });
    Providers().push_back({engine::Ref(&owner), &provider});
}

void ProfilerSceneTree::OnStart() {
    panel_.Reset(object().GetInParent<ProfilerScenePanel>(true));
    if (panel_ && panel_->btn_reset) {
        panel_->btn_reset->onClick
            .Connect([self = engine::Ref(this)] {
                if (self) self->resetRootList();
            })
            .Release();
    }
    resetRootList();
}

void ProfilerSceneTree::resetRootList() {
    for (auto& row : rootList_) {
        if (row) removeNode(*row);
    }
    rootList_.clear();
    // The roots are copied first, so the walk holds even if making rows changes the scene's own
    // list.
    std::vector<engine::Object*> roots;
    for (const auto& root : world().activeScene().roots()) roots.push_back(root.get());
    for (engine::Object* root : roots) rootList_.emplace_back(&addNode(nullptr, *root));
}

// Rows are siblings under one content object, whatever their depth; nesting shows through order
// and indent alone. nodePrefab must be set and its object must carry a ProfilerTreeNode, as both
// are used unchecked.
ProfilerTreeNode& ProfilerSceneTree::addNode(ProfilerTreeNode* parent, engine::Object& node) {
    engine::Object* content = scrollRect && scrollRect->content ? scrollRect->content.get() : &object();
    engine::Object& made = world().Clone(nodePrefab->object(), content);
    made.SetParent(content, false);
    made.SetActive(true);
    // Places the new row directly below its parent, pushing earlier ones down. With the parent at
    // index 4 and children added as C, B, A, the result is A at 5, B at 6, C at 7.
    if (parent) made.SetSiblingIndex(parent->object().siblingIndex() + 1);
    auto& row = *made.Get<ProfilerTreeNode>();
    std::vector<engine::Object*> items;
    // Iterates over a copy, so a provider that registers another one during the call cannot
    // invalidate the loop.
    for (const Provider& p : std::vector<Provider>(Providers())) {
        if (p.owner) p.provider->providerNodeItems(row, node, items);
    }
    row.setNode(*this, parent, node, items);
    return row;
}

void ProfilerSceneTree::removeNode(ProfilerTreeNode& row) { world().Destroy(row.object()); }

void ProfilerTreeNode::OnCreate() {
    // Read before Update can tint the background, or grey might be kept as the active colour.
    if (back) activeColor = back->color;
}

void ProfilerTreeNode::setNode(ProfilerSceneTree& tree, ProfilerTreeNode* parentRow, engine::Object& shown,
                               const std::vector<engine::Object*>& items) {
    hierarchy.Reset(&tree);
    parent.Reset(parentRow);
    node.Reset(&shown);
    // A root keeps depth 0; a row at depth 3 is indented by 3 * 8 = 24.
    if (parentRow) depth = parentRow->depth + 1;
    if (tog_children && tog_children->rect())
        tog_children->rect()->SetAnchoredPosition({float(depth) * kIndent, 0});
    if (txt_name) txt_name->SetText(shown.name());
    // Both toggles get their state before the handlers are connected, so filling in a row neither
    // expands it nor changes the shown object.
    if (tog_children) tog_children->SetIsOn(false, false);
    if (tog_active) tog_active->SetIsOn(shown.activeSelf(), false);
    engine::Ref<ProfilerTreeNode> self(this);
    if (tog_children) {
        tog_children->onValueChanged
            .Connect([self](bool on) {
                if (self) self->doSwitchChildren(on);
            })
            .Release();
    }
    if (tog_active) {
        tog_active->onValueChanged
            .Connect([self](bool on) {
                if (self) self->doSwitchActive(on);
            })
            .Release();
    }
    for (engine::Object* item : items) {
        if (panel_container) item->SetParent(panel_container.get(), false);
    }
}

void ProfilerTreeNode::doSwitchChildren(bool on) {
    if (on) {
        // A row whose object is gone has no children to show.
        if (children_ || !node || !hierarchy) return;
        // An engaged but empty list marks a childless object's row as expanded, which is why this
        // is an optional and not a plain vector.
        children_.emplace();
        engine::Object& shown = *node;
        // Runs from the last child to the first because addNode inserts right under the parent;
        // forward order would show the children reversed.
        for (size_t i = shown.childCount(); i-- > 0;) {
            children_->emplace_back(&hierarchy->addNode(this, *shown.child(i)));
        }
    } else if (children_) {
        for (auto& row : *children_) {
            if (row && hierarchy) hierarchy->removeNode(*row);
        }
        children_.reset();
    }
}

void ProfilerTreeNode::doSwitchActive(bool on) {
    if (node) node->SetActive(on);
}

void ProfilerTreeNode::Update() {
    // Checked on each update because an ancestor can deactivate the object without this row's
    // toggle being touched.
    if (node && back) back->SetColor(node->activeInHierarchy() ? activeColor : inactiveColor);
}

void ProfilerTreeNode::OnDestroy() {
    // Child rows are siblings of this one, not its descendants, so destroying it would leave them
    // behind. Each destroyed row passes this on to its own children, which lets a collapse name
    // just the direct ones.
    if (!children_) return;
    for (auto& row : *children_) {
        if (row) world().Destroy(row->object());
    }
    children_.reset();
}

engine::Text* ProfilerTreeItem::getTextComponent() {
    return tog_tree ? tog_tree->object().GetInChildren<engine::Text>(true) : nullptr;
}

void ProfilerTreeItem::OnStart() {
    if (!tog_tree) return;
    tog_tree->SetIsOn(bool(tree_), false);
    tog_tree->onValueChanged
        .Connect([self = engine::Ref(this)](bool on) {
            if (self) self->openTree(on);
        })
        .Release();
}

void ProfilerTreeItem::openTree(bool on) {
    // The first call makes the panel whichever way the toggle went; later calls just show or hide
    // it, so its expanded rows survive. If the panel has been destroyed, the reference is empty
    // and a new one is cloned.
    if (!tree_ && treePrefab) {
        engine::Canvas* canvas = object().GetInParent<engine::Canvas>(true);
        engine::Object* place = canvas ? &canvas->object() : nullptr;
        engine::Object& made = world().Clone(treePrefab->object(), place);
        if (place) made.SetParent(place, false);
        made.SetAsFirstSibling();
        tree_.Reset(made.Get<ProfilerScenePanel>());
    }
    if (tree_) tree_->object().SetActive(on);
}

DEFINE_COMPONENT(ProfilerScenePanel);
DEFINE_COMPONENT(ProfilerTreeNode);
DEFINE_COMPONENT(ProfilerSceneTree);
DEFINE_COMPONENT(ProfilerTreeItem);

}  // namespace devtools
