/*
 * Connects a toggle to a reversible swap of scene state. Switching on goes through doSwitch to
 * ApplySettings, which records the first camera's clear settings and the materials of renderers
 * and UI graphics before replacing them, then adds a black backdrop. revertSettings plays those
 * records back and empties them, so the saved lists are filled exactly while the view is on. The
 * overdraw materials themselves are kept between switches and reused.
 */
#include "devtools/debug/overdraw_checker.h"

#include "devtools/debug/scene_query.h"
#include "devtools/developer_tools.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace devtools {
void ProfilerItemOverdrawChecker::OnStart() {
    itemName = text ? text->text : object().name();
    if (!tog) return;
    tog->onValueChanged
        .Connect([self = engine::Ref(this)](bool on) {
            if (self) self->doSwitch(on);
        })
        .Release();
}

void ProfilerItemOverdrawChecker::OnDestroy() { revertSettings(); }

std::shared_ptr<engine::Material> ProfilerItemOverdrawChecker::Overdraw(
    const std::shared_ptr<const engine::Material>& look, int queue) {
    std::shared_ptr<engine::Material> made;
    // A given look is copied, so setting the queue leaves the shared material alone; it also keeps
    // its own blend mode.
    if (look) {
        made = std::make_shared<engine::Material>(*look);
    } else {
        made = engine::Material::Make(std::string(kOverdrawShader));
        made->blend = engine::BlendMode::Additive;
    }
    made->renderQueue = queue;
    return made;
}

std::shared_ptr<const engine::Material> ProfilerItemOverdrawChecker::getOverdrawMat(
    const engine::Material* mat) {
    // One material is cached per queue: two renderers whose materials both have queue 2450 share
    // one copy. A renderer without a material gets the queue of a default-made one.
    int key = mat ? mat->renderQueue : engine::Material().renderQueue;
    auto& slot = overdrawMats[key];
    if (!slot) slot = Overdraw(matRender, key);
    return slot;
}

int ProfilerItemOverdrawChecker::ApplySettings() {
    revertSettings();  // a second switch on starts from the scene's own settings
    auto cameras = engine::Camera::SortedCameras(world());
    if (!cameras.empty()) {
        engine::Camera& first = *cameras.front();
        savedCamera.Reset(&first);
        savedColor = first.clearColor;
        savedFlag = first.clear;
        first.clear = engine::ClearMode::SolidColor;
        first.clearColor = engine::Color(0, 0, 0, 1);
    }
    // The overlay's own canvas keeps its look, so that it stays readable.
    const engine::Canvas* overlay = nullptr;
    // Without a canvas above this object, overlay stays null and no canvas is exempted below.
    if (auto* canvas = object().GetInParent<engine::Canvas>(true)) overlay = &canvas->rootCanvas();
    matSetCache.clear();

    for (engine::Drawable* renderer : AllInScenes<engine::Drawable>(world())) {
        savedRenderMats.emplace_back(renderer, renderer->material);
        // The set takes the original pointer, before the swap. A missing material counts as one
        // entry: renderers with A, A and none plus a graphic with B give 3.
        matSetCache.insert(renderer->material.get());
        renderer->material = getOverdrawMat(renderer->material.get());
    }
    if (!matUI && !madeUI_) madeUI_ = Overdraw(nullptr, engine::Material().renderQueue);
    const std::shared_ptr<const engine::Material>& ui = matUI ? matUI : madeUI_;
    for (engine::Graphic* graphic : AllInScenes<engine::Graphic>(world())) {
        engine::Canvas* canvas = graphic->canvas();
        if (!canvas || &canvas->rootCanvas() == overlay) continue;
        savedUIMats.emplace_back(graphic, graphic->material);
        matSetCache.insert(graphic->material.get());
        graphic->material = ui;
        graphic->SetVerticesDirty();
    }
    // Comes after the graphics loop, which could otherwise take in the backdrop's image and give
    // it the overdraw material too.
    PutBackdrop(overlay);
    return int(matSetCache.size());
}

void ProfilerItemOverdrawChecker::PutBackdrop(const engine::Canvas* overlay) {
    // Screens that no camera draws lie over the window's own colour: black goes under them.
    for (engine::Canvas* canvas : engine::Canvas::SortedCanvases(world())) {
        if (canvas == overlay || !canvas->isRoot()) continue;
        engine::Object& backdrop = world().CreateObject("overdraw backdrop", &canvas->object(), true);
        // As first sibling it lies beneath the canvas's other children, so it blackens the ground
        // without covering them.
        backdrop.SetAsFirstSibling();
        backdrop.rect()->SetAnchors({0, 0}, {1, 1});
        backdrop.rect()->SetSizeDelta({kBackdropBleed, kBackdropBleed});
        auto& image = backdrop.Add<engine::Image>();
        image.color = engine::Color::Black();
        image.raycastTarget = false;
        backdrop_.Reset(&backdrop);
        return;
    }
}

// Harmless when nothing is saved, so it can run before each switch on and again on destruction.
// Objects gone in the meantime are skipped, and a material assigned while the view was on is
// overwritten by the saved one.
void ProfilerItemOverdrawChecker::revertSettings() {
    if (backdrop_) world().DestroyNow(*backdrop_);
    if (savedCamera) {
        savedCamera->clearColor = savedColor;
        savedCamera->clear = savedFlag;
    }
    savedCamera.Reset();
    for (auto& [renderer, material] : savedRenderMats) {
        if (renderer) renderer->material = material;
    }
    savedRenderMats.clear();
    for (auto& [graphic, material] : savedUIMats) {
        if (!graphic) continue;
        graphic->material = material;
        graphic->SetVerticesDirty();
    }
    savedUIMats.clear();
}

void ProfilerItemOverdrawChecker::doSwitch(bool on) {
    if (on) {
        int count = ApplySettings();
        // Built from the name stored at start, not from the current label, so counts don't pile up
        // over repeated switches.
        if (text) text->SetText(itemName + "\n" + std::to_string(count));
    } else {
        revertSettings();
        if (text) text->SetText(itemName);
    }
}

DEFINE_COMPONENT(ProfilerItemOverdrawChecker);

}  // namespace devtools
