#pragma once
// The inspector items that the profiler tree places in a row for one object:
// counters of the distinct objects and materials below it, tests that time
// the drawing of its UI graphics or renderers, and selectors that swap the
// material of its UI images or texts, or the shader of its renderers. The
// provider holds one template of each and clones, for each new row, those
// that apply to the row's object (that object or an active descendant has
// the kind of component the item works on).

#include "devtools/debug/profiler_tree.h"

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/routine.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace devtools {

class NodeItemBase;

class BuiltinItems : public engine::Component, public TreeNodeItemProvider {
    COMPONENT(BuiltinItems, engine::Component)

public:
    void providerNodeItems(ProfilerTreeNode& row, engine::Object& node,
                           std::vector<engine::Object*>& items) override;

private:
    std::optional<std::vector<engine::Ref<NodeItemBase>>> itemsList_;  // the templates, found once
};

class NodeItemBase : public engine::Component {
    COMPONENT(NodeItemBase, engine::Component)

public:
    void initHierarchyNode(ProfilerTreeNode& row) { _node.Reset(&row); }
    virtual bool checkEnable(engine::Object& /*node*/) { return true; }
    // The object the row shows, or none once it is gone.
    engine::Object* target() const { return _node && _node->node ? _node->node.get() : nullptr; }

protected:
    engine::Ref<ProfilerTreeNode> _node;
};

// ---- Counters: the distinct things seen below the object since the toggle went on ----

class NodeItemCounter : public NodeItemBase {
    COMPONENT(NodeItemCounter, NodeItemBase)

public:
    engine::Ref<engine::Toggle> tog;
    engine::Ref<engine::Text> info;
    FIELDS(tog, info)

    size_t count() const { return objSet_.size(); }

protected:
    void OnStart() override;
    void Update() override;
    // Adds what the object and its active descendants yield.
    virtual void Collect(engine::Object& root, std::set<const void*>& seen) = 0;

private:
    void doTog(bool on);
    std::string txt_;
    std::set<const void*> objSet_;
};

class TreeItemGameObjectSt : public NodeItemCounter {
    COMPONENT(TreeItemGameObjectSt, NodeItemCounter)

protected:
    void Collect(engine::Object& root, std::set<const void*>& seen) override;
};

class TreeItemCanvasRenderSt : public NodeItemCounter {
    COMPONENT(TreeItemCanvasRenderSt, NodeItemCounter)

public:
    bool checkEnable(engine::Object& node) override;

protected:
    void Collect(engine::Object& root, std::set<const void*>& seen) override;
};

// Materials of the renderers that a camera draws.
class TreeItemRenderSt : public NodeItemCounter {
    COMPONENT(TreeItemRenderSt, NodeItemCounter)

public:
    bool checkEnable(engine::Object& node) override;

protected:
    void Collect(engine::Object& root, std::set<const void*>& seen) override;
};

// ---- Render-cost tests: ten measurements, one a frame, then their mean, in milliseconds ----

class NodeItemCap : public NodeItemBase {
    COMPONENT(NodeItemCap, NodeItemBase)

public:
    static constexpr int kSteps = 10;
    static constexpr int kRepetitions = 300;

    engine::Ref<engine::Button> btn_test;  // its target graphic is a raw image that shows the last render
    engine::Ref<engine::Text> txt_test;
    FIELDS(btn_test, txt_test)

    void doTest();
    virtual float doTestStep(engine::RenderTexture& texture) = 0;
    engine::RenderTexture* texture() const { return texture_.get(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine doTestThread(int steps);
    engine::RenderTexture& getTexture();
    std::shared_ptr<engine::RenderTexture> texture_;
};

class TreeItemRenderCap : public NodeItemCap {
    COMPONENT(TreeItemRenderCap, NodeItemCap)

public:
    bool checkEnable(engine::Object& node) override;
    float doTestStep(engine::RenderTexture& texture) override;
};

class TreeItemUICap : public NodeItemCap {
    COMPONENT(TreeItemUICap, NodeItemCap)

public:
    bool checkEnable(engine::Object& node) override;
    float doTestStep(engine::RenderTexture& texture) override;
};

// ---- Selectors: option 0 "default" restores; the others apply one value to the cached components ----

class NodeItemSelector : public NodeItemBase {
    COMPONENT(NodeItemSelector, NodeItemBase)

public:
    static constexpr std::string_view kNotDrawn = "不渲染";

    engine::Ref<engine::Dropdown> dop_selector;
    std::vector<std::string> shaders;  // the values offered after "not drawn"
    FIELDS(dop_selector, shaders)

    // Applies option `index` (0 restores) and returns how many components it touched.
    int setProperty(int index);
    void revertDefault();

protected:
    void OnStart() override;
    void OnDestroy() override;

    // The components of the item's kind on the object and its active descendants.
    virtual std::vector<engine::Component*> Candidates(engine::Object& root) = 0;
    virtual std::shared_ptr<const engine::Material>& MaterialOf(engine::Component& comp) = 0;
    // The material that `shader` gives a component whose own material is `own`.
    virtual std::shared_ptr<const engine::Material> Made(const std::shared_ptr<const engine::Material>& own,
                                                         const std::string& shader);
    virtual void Changed(engine::Component& /*comp*/) {}

private:
    struct Saved {
        engine::Ref<engine::Component> component;
        std::shared_ptr<const engine::Material> material;
        bool enabled;
    };
    void doUpdateImgMat(int index);
    void Apply(const Saved& saved, const std::optional<std::string>& shader);

    std::optional<std::vector<Saved>> cache_;
    std::vector<std::optional<std::string>> values_;  // none: not drawn
};

// A selector over UI graphics of one kind.
template <class T>
class GraphicSelector : public NodeItemSelector {
public:
    bool checkEnable(engine::Object& node) override { return node.GetInChildren<T>() != nullptr; }

protected:
    std::vector<engine::Component*> Candidates(engine::Object& root) override {
        std::vector<engine::Component*> found;
        for (T* graphic : root.GetAllInChildren<T>()) found.push_back(graphic);
        return found;
    }
    std::shared_ptr<const engine::Material>& MaterialOf(engine::Component& comp) override {
        return static_cast<T&>(comp).material;
    }
    void Changed(engine::Component& comp) override { static_cast<T&>(comp).SetVerticesDirty(); }
};

class TreeItemImageMat : public GraphicSelector<engine::Image> {
    COMPONENT(TreeItemImageMat, NodeItemSelector)
};

class TreeItemTextMat : public GraphicSelector<engine::Text> {
    COMPONENT(TreeItemTextMat, NodeItemSelector)
};

// Renderers keep their material's settings and draw with another shader.
class TreeItemRenderShader : public NodeItemSelector {
    COMPONENT(TreeItemRenderShader, NodeItemSelector)

public:
    bool checkEnable(engine::Object& node) override;

protected:
    std::vector<engine::Component*> Candidates(engine::Object& root) override;
    std::shared_ptr<const engine::Material>& MaterialOf(engine::Component& comp) override;
    std::shared_ptr<const engine::Material> Made(const std::shared_ptr<const engine::Material>& own,
                                                 const std::string& shader) override;
};

}  // namespace devtools
