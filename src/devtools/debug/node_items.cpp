/*
 * Supplies the tools shown on a profiler tree row for the scene object behind it: live counters,
 * render-cost tests and selectors that swap a property. The provider clones each template that
 * accepts the object and ties the clone to its row. From then on an item works on its target,
 * which may vanish at any time, so it is fetched and tested again before each use. Counters gather
 * every frame while switched on, tests spread their steps over frames, and selectors act when an
 * option is picked.
 */
#include "devtools/debug/node_items.h"

#include "devtools/debug/debug_gui.h"
#include "devtools/debug/scene_profiler.h"
#include "devtools/debug/scene_query.h"

#include "framework/core/string_util.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace devtools {
namespace {

template <class T>
bool HasActive(engine::Object& node) {
    return node.GetInChildren<T>() != nullptr;
}

// Whether an enabled camera lets the renderer's layer through.
bool Seen(const engine::Drawable& renderer, const std::vector<engine::Camera*>& cameras) {
    // One matching camera is enough; a disabled renderer is never seen, whatever its layer.
    if (!renderer.enabled()) return false;
    for (const engine::Camera* camera : cameras) {
        if (camera->Sees(renderer.object().layer())) return true;
    }
    return false;
}

}  // namespace

// ---- The provider ----

void BuiltinItems::providerNodeItems(ProfilerTreeNode& row, engine::Object& node,
                                     std::vector<engine::Object*>& items) {
    // The templates are gathered once, at the first request, including inactive ones. Templates
    // added later are not picked up; destroyed ones are skipped through their Refs.
    if (!itemsList_) {
        itemsList_.emplace();
        for (NodeItemBase* item : object().GetAllInChildren<NodeItemBase>(true))
            itemsList_->emplace_back(item);
    }
    for (auto& source : *itemsList_) {
        if (!source || !source->checkEnable(node)) continue;
        engine::Object& made = world().Clone(source->object(), &row.object());
        // The clone takes the template's own active flag, so a template switched off yields a
        // hidden item.
        made.SetActive(source->object().activeSelf());
        if (auto* item = dynamic_cast<NodeItemBase*>(made.Get(source->GetClass())))
            item->initHierarchyNode(row);
        items.push_back(&made);
    }
}

// ---- Counters ----

void NodeItemCounter::OnStart() {
    // Keeps the label's original text, which each count is appended to and which returns when
    // counting stops.
    txt_ = info ? info->text : std::string();
    if (!tog) return;
    tog->onValueChanged
        .Connect([self = engine::Ref(this)](bool on) {
            if (self) self->doTog(on);
        })
        .Release();
}

void NodeItemCounter::Update() {
    engine::Object* root = target();
    if (!tog || !tog->isOn || !root) return;
    // The set isn't cleared between frames, so the figure is the number of distinct entries met
    // since the toggle went on, not the current number. If one frame finds A and B and the next B
    // and C, it shows 3.
    Collect(*root, objSet);
    if (info) info->SetText(txt_ + "\n" + DebugGUI::NumberToString(int64_t(objSet.size())));
}

void NodeItemCounter::doTog(bool on) {
    if (on) return;  // counting resumes in the next frame
    objSet.clear();
    if (info) info->SetText(txt_);
}

void TreeItemGameObjectSt::Collect(engine::Object& root, std::set<const void*>& seen) {
    // An inactive object ends the descent, because nothing below it can be active in the
    // hierarchy.
    if (!root.activeInHierarchy()) return;
    seen.insert(&root);
    for (const auto& child : root.children()) Collect(*child, seen);
}

bool TreeItemCanvasRenderSt::checkEnable(engine::Object& node) { return HasActive<engine::Graphic>(node); }

void TreeItemCanvasRenderSt::Collect(engine::Object& root, std::set<const void*>& seen) {
    // Materials are collected rather than graphics, so ten graphics sharing one material add a
    // single entry.
    for (engine::Graphic* graphic : root.GetAllInChildren<engine::Graphic>())
        seen.insert(graphic->material.get());
}

bool TreeItemRenderSt::checkEnable(engine::Object& node) { return HasActive<engine::Drawable>(node); }

void TreeItemRenderSt::Collect(engine::Object& root, std::set<const void*>& seen) {
    auto cameras = engine::Camera::SortedCameras(world());
    for (engine::Drawable* renderer : root.GetAllInChildren<engine::Drawable>()) {
        // Only materials of renderers that some camera can see count, judged by layer and enabled
        // state, not by position in view.
        if (Seen(*renderer, cameras)) seen.insert(renderer->material.get());
    }
}

// ---- Render-cost tests ----

void NodeItemCap::OnStart() {
    if (!btn_test) return;
    btn_test->onClick
        .Connect([self = engine::Ref(this)] {
            if (self) self->doTest();
        })
        .Release();
}

void NodeItemCap::OnDestroy() {
    if (btn_test) {
        // The image lets go of the texture before it is released, so the button isn't left showing
        // a texture that has been given back.
        if (auto* image = dynamic_cast<engine::RawImage*>(btn_test->targetGraphic.get()))
            image->SetTexture(nullptr);
    }
    if (texture_) engine::RenderTexture::ReleaseTemporary(std::move(texture_));
}

void NodeItemCap::doTest() {
    if (target()) StartRoutine(doTestThread(kSteps));
}

engine::Routine NodeItemCap::doTestThread(int steps) {
    // The reference stays valid across the waits below because texture_ is kept until OnDestroy.
    engine::RenderTexture& texture = getTexture();
    float total = 0;
    for (int i = 0; i < steps; ++i) {
        if (!target()) co_return;  // the object went during the test
        float value = doTestStep(texture);
        // Shows each step's value as it arrives; the mean replaces it at the end. Steps of 4 and 6
        // would finish at 5.
        if (txt_test) txt_test->SetText(framework::StringUtil::Grouped(value, 3));
        total += value;
        co_await engine::NextFrame();
    }
    if (txt_test) txt_test->SetText(framework::StringUtil::Grouped(total / float(steps), 3));
}

engine::RenderTexture& NodeItemCap::getTexture() {
    if (!texture_) {
        // The size is taken at the first test and the texture is reused afterwards, so a later
        // change of screen size doesn't affect it.
        glm::ivec2 size = engine::ScreenSize();
        texture_ = engine::RenderTexture::GetTemporary(size.x, size.y);
        if (btn_test) {
            if (auto* image = dynamic_cast<engine::RawImage*>(btn_test->targetGraphic.get()))
                image->SetTexture(texture_->texture());
        }
    }
    return *texture_;
}

bool TreeItemRenderCap::checkEnable(engine::Object& node) { return HasActive<engine::Drawable>(node); }

float TreeItemRenderCap::doTestStep(engine::RenderTexture& texture) {
    engine::Object* root = target();
    // The target is fetched again here, as the step doesn't rely on its caller's check.
    if (!root) return 0;
    return SceneProfiler::dumpRender(world(), root->GetAllInChildren<engine::Drawable>(), texture,
                                     kRepetitions) *
           1000;
}

bool TreeItemUICap::checkEnable(engine::Object& node) { return HasActive<engine::Graphic>(node); }

float TreeItemUICap::doTestStep(engine::RenderTexture& texture) {
    engine::Object* root = target();
    if (!root) return 0;
    return SceneProfiler::dumpUI(world(), root->GetAllInChildren<engine::Graphic>(), texture, kRepetitions) *
           1000;
}

// ---- Selectors ----

void NodeItemSelector::OnStart() {
    if (!dop_selector) return;
    // "default" takes index 0, which shifts the options by one: dropdown index n stands for option
    // n - 1.
    std::vector<std::string> labels{"default"};
    for (std::string& name : optionNames()) labels.push_back(std::move(name));
    dop_selector->ClearOptions();
    dop_selector->AddOptions(labels);
    // Set without notification and before the handler is connected, so starting up changes nothing
    // on the target.
    dop_selector->SetValue(0, false);
    if (auto* caption = dynamic_cast<engine::Text*>(dop_selector->captionText.get()))
        caption->SetText("default");
    dop_selector->onChanged
        .Connect([self = engine::Ref(this)](int index) {
            if (self) self->doUpdateImgMat(index);
        })
        .Release();
}

void NodeItemSelector::doUpdateImgMat(int index) {
    int count = setProperty(index);
    auto* caption = dop_selector ? dynamic_cast<engine::Text*>(dop_selector->captionText.get()) : nullptr;
    // Puts the count in front of the caption's present text: 3 changes on "Foo" read "3+Foo".
    if (caption) caption->SetText(std::to_string(count) + "+" + caption->text);
}

int NodeItemSelector::setProperty(int index) {
    // Index 0 and anything out of range restore the defaults. With two options, index 2 applies
    // option 1, while index 3 reverts.
    if (index <= 0 || size_t(index) > optionNames().size()) {
        revertDefault();
        return 0;
    }
    engine::Object* root = target();
    if (!root) return 0;  // nothing to change once the object is gone
    return applyOption(size_t(index - 1), *root);
}

void TreeItemRenderShader::OnCreate() {
    // An empty entry goes ahead of the configured shaders; it is the choice that switches the
    // renderer off.
    shadersList.assign(1, std::string());
    shadersList.insert(shadersList.end(), shaders.begin(), shaders.end());
}

std::string TreeItemRenderShader::getItemName(const std::string& shader) {
    return shader.empty() ? std::string(kNotDrawn) : shader;
}

void TreeItemRenderShader::setItemProperty(const std::string& shader, engine::Drawable& renderer) {
    // Choosing a real shader also enables the renderer again, which undoes an earlier "not drawn"
    // choice. The empty entry only disables it and leaves the material's shader as it was.
    renderer.SetEnabled(!shader.empty());
    if (engine::Material* shared = renderer.sharedMaterial(); shared && !shader.empty())
        shared->shader = shader;
}

std::string TreeItemRenderShader::getItemProperty(engine::Drawable& renderer) {
    // A renderer without a material reports the shader that a newly made Material starts with.
    return renderer.material ? renderer.material->shader : engine::Material().shader;
}

DEFINE_COMPONENT(BuiltinItems);
DEFINE_COMPONENT(NodeItemBase);
DEFINE_COMPONENT(NodeItemCounter);
DEFINE_COMPONENT(TreeItemGameObjectSt);
DEFINE_COMPONENT(TreeItemCanvasRenderSt);
DEFINE_COMPONENT(TreeItemRenderSt);
DEFINE_COMPONENT(NodeItemCap);
DEFINE_COMPONENT(TreeItemRenderCap);
DEFINE_COMPONENT(TreeItemUICap);
DEFINE_COMPONENT(NodeItemSelector);
DEFINE_COMPONENT(TreeItemImageMat);
DEFINE_COMPONENT(TreeItemTextMat);
DEFINE_COMPONENT(TreeItemRenderShader);

}  // namespace devtools
