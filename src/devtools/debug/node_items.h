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
#include "engine/ui/mask.h"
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

    size_t count() const { return objSet.size(); }

protected:
    void OnStart() override;
    void Update() override;
    // Adds what the object and its active descendants yield.
    virtual void Collect(engine::Object& root, std::set<const void*>& seen) = 0;

private:
    void doTog(bool on);
    std::string txt_;
    std::set<const void*> objSet;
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

// The dropdown and its options; the values, the components and what applying
// a value means are given by NodeItemSelectorOf below.
class NodeItemSelector : public NodeItemBase {
    COMPONENT(NodeItemSelector, NodeItemBase)

public:
    static constexpr std::string_view kNotDrawn = "不渲染";

    engine::Ref<engine::Dropdown> dop_selector;
    FIELDS(dop_selector)

    // Applies option `index` (0 restores) and returns how many components it touched.
    int setProperty(int index);
    virtual void revertDefault() {}

protected:
    void OnStart() override;
    void OnDestroy() override { doUpdateImgMat(0); }

    virtual std::vector<std::string> optionNames() = 0;  // one per value, the absent one first
    virtual int applyOption(size_t value, engine::Object& root) = 0;

private:
    void doUpdateImgMat(int index);
};

// A selector over components of kind `Comp` with values of type `Value`; the
// absent value (a default-made one, first in the list) switches the
// components off. Restoring also gives each component back the enabled flag
// it had, so what was off before the first choice stays off.
template <class Value, class Comp>
class NodeItemSelectorOf : public NodeItemSelector {
public:
    bool checkEnable(engine::Object& node) override { return node.GetInChildren<Comp>() != nullptr; }

    virtual const std::vector<Value>& getItems() = 0;
    virtual std::string getItemName(const Value& value) = 0;
    virtual void setItemProperty(const Value& value, Comp& comp) = 0;
    virtual Value getItemProperty(Comp& comp) = 0;

    void revertDefault() override {
        if (!_componentCache) return;
        for (size_t i = 0; i < _componentCache->size(); ++i) {
            Comp* comp = (*_componentCache)[i].get();
            if (!comp) continue;
            setItemProperty(_propertyCache[i], *comp);
            comp->SetEnabled(enabledCache_[i]);
        }
        _componentCache.reset();
        _propertyCache.clear();
        enabledCache_.clear();
    }

protected:
    std::vector<std::string> optionNames() override {
        std::vector<std::string> names;
        for (const Value& value : getItems()) names.push_back(getItemName(value));
        return names;
    }

    int applyOption(size_t index, engine::Object& root) override {
        const Value value = getItems().at(index);
        if (!_componentCache) {
            _componentCache.emplace();
            for (Comp* comp : root.GetAllInChildren<Comp>()) {
                // A mask's own graphic gives the shape of what it shows, and stays as it is.
                if (comp->object().template Get<engine::Mask>()) continue;
                _componentCache->emplace_back(comp);
                _propertyCache.push_back(getItemProperty(*comp));
                enabledCache_.push_back(comp->enabled());
            }
        }
        for (const engine::Ref<Comp>& comp : *_componentCache) {
            if (comp) setItemProperty(value, *comp);
        }
        return int(_componentCache->size());
    }

    std::optional<std::vector<engine::Ref<Comp>>> _componentCache;
    std::vector<Value> _propertyCache;

private:
    std::vector<bool> enabledCache_;
};

// Swaps the material of UI graphics of one kind for one of `materials`.
template <class T>
class GraphicMaterialSelector : public NodeItemSelectorOf<std::shared_ptr<const engine::Material>, T> {
public:
    using Value = std::shared_ptr<const engine::Material>;

    std::vector<Value> materials;
    std::vector<Value> materialsList;  // the values offered: none, then `materials`

    const std::vector<Value>& getItems() override { return materialsList; }
    std::string getItemName(const Value& value) override {
        return value ? value->name : std::string(NodeItemSelector::kNotDrawn);
    }
    void setItemProperty(const Value& value, T& graphic) override {
        graphic.SetEnabled(value != nullptr);
        graphic.material = value;
        graphic.SetVerticesDirty();
    }
    Value getItemProperty(T& graphic) override { return graphic.material; }

protected:
    void OnCreate() override {
        materialsList.assign(1, nullptr);
        materialsList.insert(materialsList.end(), materials.begin(), materials.end());
    }
};

class TreeItemImageMat : public GraphicMaterialSelector<engine::Image> {
    COMPONENT(TreeItemImageMat, NodeItemSelector)

public:
    FIELDS(materials)
};

class TreeItemTextMat : public GraphicMaterialSelector<engine::Text> {
    COMPONENT(TreeItemTextMat, NodeItemSelector)

public:
    FIELDS(materials)
};

// Sets the shader of renderers' shared materials, so every renderer that
// shares one changes with it, in the row's subtree or not.
class TreeItemRenderShader : public NodeItemSelectorOf<std::string, engine::Drawable> {
    COMPONENT(TreeItemRenderShader, NodeItemSelector)

public:
    std::vector<std::string> shaders;      // shader asset names
    std::vector<std::string> shadersList;  // the values offered: none (empty), then `shaders`
    FIELDS(shaders)

    const std::vector<std::string>& getItems() override { return shadersList; }
    std::string getItemName(const std::string& shader) override;
    void setItemProperty(const std::string& shader, engine::Drawable& renderer) override;
    std::string getItemProperty(engine::Drawable& renderer) override;

protected:
    void OnCreate() override;
};

}  // namespace devtools
