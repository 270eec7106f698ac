/*
 * Builds and removes what lies behind a pop-up: a dim image, or a blurred picture of the screen.
 * For a blur, the pops from the blurred one upwards are hidden for a moment, those below it and
 * the stage are shown, the screen is captured, and the earlier states are then put back. The blur
 * object itself must be inactive during the capture, or the old picture would be part of the new
 * one. It arrives through an asynchronous load and belongs to one pop manager, whose pops share
 * it. BlurBackground can also render and blur a single camera, a path with its own render texture.
 */
#include "framework/ui/pop_backgrounds.h"

#include "engine/anim/tweens.h"
#include "engine/render/shader.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "framework/config/zuv_frame_config.h"
#include "framework/ui/blur_capture.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/pop_manager.h"
#include "framework/ui/ui_hooks.h"

#include <algorithm>
#include <limits>

namespace framework::ui {
namespace {

engine::Color DimColor(const PopLayout& pop) {
    const ZuvFrameConfig& config = ZuvFrameConfig::Instance();
    // The older method gives black at the pop's own AlphaMask. The newer one takes the configured
    // colour whole and uses AlphaMask only as a switch: 0 means fully transparent, anything above
    // 0 the same colour.
    if (!config.IsNewAlphaBGMethod()) return {0, 0, 0, pop.AlphaMask};
    return pop.AlphaMask > 0 ? config.AlphaBgColor() : engine::Color{0, 0, 0, 0};
}

engine::TweenAlpha& FadeOn(engine::Object& object, float from, float to, float duration) {
    auto* tween = object.Get<engine::TweenAlpha>();
    if (!tween) tween = &object.Add<engine::TweenAlpha>();
    tween->from = from;
    tween->to = to;
    tween->duration = duration;
    tween->loop = engine::TweenLoop::Once;
    // An existing tween is reused and may already have run to its end, so it has to be restarted
    // to play the new values.
    tween->Restart();
    return *tween;
}

// Which pops were fake-hidden before the blur capture moved them about.
struct RecordedStates {
    // Holds each pop weakly with its state before the change, so a pop released in the meantime is
    // skipped by Restore. Callers pass a pop to Hide or Show once at most, since a second entry
    // would record the temporary state as the original one.
    std::vector<std::pair<std::weak_ptr<PopLayout>, bool>> states;

    void Hide(const std::shared_ptr<PopLayout>& pop) {
        // A pop without a layout is not recorded, so Restore leaves it alone as well.
        if (!pop->layout_GameObject) return;
        states.emplace_back(pop, pop->isFakeHide());
        pop->OnFakeHide();
    }
    void Show(const std::shared_ptr<PopLayout>& pop) {
        if (!pop->layout_GameObject) return;
        states.emplace_back(pop, pop->isFakeHide());
        pop->OnFakeShow();
    }
    void Restore() {
        for (auto& [weak, wasHidden] : states) {
            auto pop = weak.lock();
            if (!pop) continue;
            if (wasHidden) {
                pop->OnFakeHide();
            } else {
                pop->OnFakeShow();
            }
        }
    }
};

// Moves the blur object directly below the layout in sibling order, so that it covers everything
// under the pop but not the pop itself. With onlyWhenAfter set, a blur object that already comes
// before the layout keeps its index, and only its depth is updated.
void PlaceBlurUnder(engine::Object& blurBG, engine::Object& layout, bool onlyWhenAfter) {
    int layoutIndex = layout.siblingIndex();
    if (!onlyWhenAfter || blurBG.siblingIndex() > layoutIndex) {
        // Taking the blur object out from below the layout shifts the layout down by one. With the
        // blur at 0 and the layout at 3, the target is 2, which leaves the layout at 3; with the
        // blur at 5 the target is 3 and the layout moves up to 4.
        if (blurBG.siblingIndex() < layoutIndex) --layoutIndex;
        blurBG.SetSiblingIndex(layoutIndex);
    }
    if (engine::RectTransform* blurRect = blurBG.rect()) {
        float z = layout.transform().localPosition().z + 0.1f;
        glm::vec3 p = blurRect->localPosition();
        blurRect->SetLocalPosition({p.x, p.y, z});
    }
}

}  // namespace

// ---- BlurBackground ----

void BlurBackground::Init() {
    // Sizes set by hand survive only when customParam is set; otherwise both values are
    // overwritten here.
    if (!customParam) {
        blurSize = 2;
        blurIterations = 4;
    }
    UiAssets::LoadShader(kShaderBundle, kShaderName,
                         [this](const ShaderPtr& shader) {
                             // Until the shader arrives, or if it does not, material_ stays null
                             // and the blur passes are skipped, so the picture is shown sharp.
                             if (!shader) return;
                             engine::ShaderLibrary::Add(shader);
                             material_ = engine::Material::Make(shader->name);
                             material_->blend = engine::BlendMode::Opaque;
                         },
                         {engine::Ref<engine::Tracked>(this), nullptr});
}

void BlurBackground::Blur(BlurComplete done, void* param) {
    m_delegateBlurComplete = std::move(done);
    m_param = param;
    // Keeps this object out of the picture it is about to take. It is not activated again here;
    // that is left to the caller.
    object().SetActive(false);
    Blur();
}

void BlurBackground::Blur() {
    glm::ivec2 size = CaptureSize(downsample);
    auto* raw = object().Get<engine::RawImage>();
    engine::Canvas* canvas = raw ? raw->canvas() : nullptr;
    auto capture = canvas ? engine::RenderTexture::GetTemporary(size.x, size.y) : nullptr;
    if (!capture) {
        // Nothing to draw with (no canvas, or no drawing device): dim instead.
        if (raw) {
            raw->SetTexture(nullptr);
            raw->SetColor(kFallbackDim);
        }
        return;
    }
    // Everything on screen now, up to and with the canvas's own layer.
    CaptureUnder(*canvas, capture, std::numeric_limits<int>::max());
    // The passes use swap as a second buffer of the same size and leave their result in capture,
    // which is what gets copied below. If no swap texture is available, the capture stays
    // unblurred.
    if (material_) {
        if (auto swap = engine::RenderTexture::GetTemporary(size.x, size.y)) {
            BlurPasses(*material_, *capture, *swap, downsample, blurSize, blurIterations);
            engine::RenderTexture::ReleaseTemporary(std::move(swap));
        }
    }
    if (m_delegateBlurComplete) m_delegateBlurComplete(m_param);

    // The picture is kept between blurs and made anew only when the capture size changes, for
    // instance after a change of downsample.
    if (!rawTexture_ || rawTexture_->width() != size.x || rawTexture_->height() != size.y)
        rawTexture_ = engine::Texture::Filled(size.x, size.y);  // editable: the capture is copied in
    if (rawTexture_ && capture->CopyTo(*rawTexture_) && raw) {
        raw->SetTexture(rawTexture_);
        raw->SetColor(engine::Color::White());
    }
    // The pixels now live in rawTexture_, so the temporary texture can go back; the raw image does
    // not refer to it.
    engine::RenderTexture::ReleaseTemporary(std::move(capture));
}

const std::shared_ptr<engine::RenderTexture>& BlurBackground::renderTexture() {
    glm::ivec2 size = CaptureSize(downsample);
    // A change of size replaces the texture, and a pointer taken earlier then refers to the old
    // one. Callers ask again each time instead of keeping it.
    if (!m_renderTexture || m_renderTexture->width() != size.x || m_renderTexture->height() != size.y)
        m_renderTexture = engine::RenderTexture::Create(size.x, size.y);
    return m_renderTexture;
}

void BlurBackground::Render() {
    engine::Camera* camera = targetCameraObj ? targetCameraObj->Get<engine::Camera>() : nullptr;
    if (!camera) return;
    const std::shared_ptr<engine::RenderTexture>& into = renderTexture();
    // The camera is borrowed for one draw: its own target is set aside and put back afterwards,
    // otherwise it would go on drawing into the blur texture.
    std::shared_ptr<engine::RenderTexture> own = std::exchange(camera->targetTexture, into);
    camera->Render();
    camera->targetTexture = std::move(own);
}

void BlurBackground::BlurRendered() {
    const std::shared_ptr<engine::RenderTexture>& texture = renderTexture();
    if (material_) {
        if (auto swap = engine::RenderTexture::GetTemporary(texture->width(), texture->height())) {
            BlurPasses(*material_, *texture, *swap, downsample, blurSize, blurIterations);
            engine::RenderTexture::ReleaseTemporary(std::move(swap));
        }
    }
    if (auto* raw = object().Get<engine::RawImage>()) {
        // On a second call the raw image already shows the render texture. Without this test that
        // texture would be saved as the backup and UnBlur could no longer bring back the original.
        if (raw->texture != texture->texture()) backupTexture = raw->texture;
        raw->SetTexture(texture->texture());
        raw->SetColor(engine::Color::White());
    }
    if (m_delegateBlurComplete) m_delegateBlurComplete(m_param);
}

void BlurBackground::Blur1() {
    Render();
    BlurRendered();
}

void BlurBackground::Show() {
    object().SetActive(true);
    if (targetCameraObj) targetCameraObj->SetActive(false);
}

void BlurBackground::Hide() {
    object().SetActive(false);
    if (targetCameraObj) targetCameraObj->SetActive(true);
}

void BlurBackground::UnBlur() {
    if (auto* raw = object().Get<engine::RawImage>()) raw->SetTexture(backupTexture);
}

void BlurBackground::OnDestroy() {
    m_renderTexture.reset();
    rawTexture_.reset();
}

void BlurBackground::ClearTexture() {
    if (auto* raw = object().Get<engine::RawImage>()) raw->SetTexture(nullptr);
}

// ---- Dim images ----

void AlphaBackGroundUtil::CreateAlphaMask(PopLayout* popLayout, int popCount) {
    if (!popLayout || !popLayout->layout_GameObject) return;
    engine::Object& layout = *popLayout->layout_GameObject;
    const ZuvFrameConfig& config = ZuvFrameConfig::Instance();
    engine::Color color = DimColor(*popLayout);
    // The dim gets a child of its own, with a fade, for the first pop or whenever the older method
    // is in use. Under the newer method a second pop falls through to the code below, which puts
    // the colour on the layout itself and starts no fade.
    if (config.PopAlphaBgAct() && (popCount == 1 || !config.IsNewAlphaBGMethod())) {
        engine::Object* child = layout.Find(kChildName);
        if (!child) {
            child = &layout.world().CreateObject(std::string(kChildName), &layout, true);
            // First among its siblings, the dim is drawn before the pop's content and so lies
            // behind it.
            child->SetAsFirstSibling();
            // Anchors at opposite corners with a zero size delta make the child fill the layout
            // and follow its size.
            child->rect()->SetAnchors({0, 0}, {1, 1});
            child->rect()->SetSizeDelta({0, 0});
        }
        auto* image = child->Get<engine::Image>();
        if (!image) image = &child->Add<engine::Image>();
        image->SetColor(color);
        FadeOn(*child, 0, color.a, 0.2f);
        return;
    }
    auto* image = layout.Get<engine::Image>();
    if (!image) image = &layout.Add<engine::Image>();
    image->SetColor(color);
    if (engine::RectTransform* rect = layout.rect()) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
    }
}

// Looks in the same two places that CreateAlphaMask may have used: the named child first, then the
// layout's own image. The result is null when neither has one.
engine::Image* AlphaBackGroundUtil::GetAlphaBG(PopLayout* popLayout) {
    if (!popLayout || !popLayout->layout_GameObject) return nullptr;
    engine::Object& layout = *popLayout->layout_GameObject;
    if (ZuvFrameConfig::Instance().PopAlphaBgAct()) {
        if (engine::Object* child = layout.Find(kChildName)) {
            if (auto* image = child->Get<engine::Image>()) return image;
        }
    }
    return layout.Get<engine::Image>();
}

void AlphaBackGroundUtil::ShowAlphaBG(PopLayout* popLayout) {
    if (engine::Image* image = GetAlphaBG(popLayout)) image->SetEnabled(true);
}

void AlphaBackGroundUtil::HideAlphaBG(PopLayout* popLayout) {
    if (engine::Image* image = GetAlphaBG(popLayout)) image->SetEnabled(false);
}

void AlphaBackGroundUtil::AlphaMaskDisposeAct(PopLayout* popLayout) {
    if (!popLayout || !popLayout->layout_GameObject) return;
    engine::Object* child = popLayout->layout_GameObject->Find(kChildName);
    if (child && child->Get<engine::Image>()) FadeOn(*child, popLayout->AlphaMask, 0, 0.1f);
}

// ---- Blurred backgrounds ----

void BlurBackGroundUtil::LoadBlurPrefab(PopManager& panelManeger) {
    // The load may finish after the manager has gone, so the callback holds only a weak handle and
    // gives up when it has expired or the root no longer exists.
    std::weak_ptr<PopManager*> alive = panelManeger.lifetime();
    UiAssets::LoadTemplate(kBundle, kName, [alive](TemplatePtr source) {
        auto manager = alive.lock();
        if (!manager || !source || !(*manager)->PopRoot()) return;
        PopManager& owner = **manager;
        engine::Object* root = owner.PopRoot();
        engine::Object* made = nullptr;
        engine::World::Guard("the blur background",
                             [&] { made = &root->world().Instantiate(*source, root); });
        // made stays null when the instantiation did not complete, and the manager is then left
        // without a blur object.
        if (!made) return;
        made->SetAsFirstSibling();
        owner.SetBlurObject(made);
        auto* blur = made->Get<BlurBackground>();
        if (!blur) blur = &made->Add<BlurBackground>();
        blur->Init();
        made->SetActive(false);
        if (UiHooks::currentCamera) {
            if (engine::Camera* camera = UiHooks::currentCamera())
                blur->targetCameraObj.Reset(&camera->object());
        }
    });
}

void BlurBackGroundUtil::GenerateBlurBG(BlurBackground& blur) {
    blur.Blur();
    blur.isBlurred = true;
}

void BlurBackGroundUtil::CreateBlurMask(engine::Object* blurBG,
                                        const std::vector<std::shared_ptr<PopLayout>>& list, PopLayout& pop,
                                        PopManager& manager) {
    if (!blurBG || !pop.layout_GameObject) return;
    engine::Object& layout = *pop.layout_GameObject;
    // An active blur that already lies above this layout belongs to a higher pop and covers this
    // one too, so it is left as it is.
    if (layout.siblingIndex() < blurBG->siblingIndex() && blurBG->activeSelf()) return;
    auto* blur = blurBG->Get<BlurBackground>();
    if (!blur) {
        // Without the blur component the raw image serves as a plain black dim at the pop's
        // AlphaMask.
        if (auto* raw = blurBG->Get<engine::RawImage>()) raw->SetColor({0, 0, 0, pop.AlphaMask});
        blurBG->SetActive(true);
        return;
    }
    blurBG->SetActive(false);
    RecordedStates recorded;
    auto at = std::find_if(list.begin(), list.end(), [&pop](const auto& p) { return p.get() == &pop; });
    if (at != list.end()) {
        // The new pop and those above it must not appear in the picture, while those below must,
        // even if they are hidden at the moment. For a list A, B, C and pop B, this hides B and C
        // and shows A.
        for (auto it = at; it != list.end(); ++it) recorded.Hide(*it);
        for (auto it = list.begin(); it != at; ++it) recorded.Show(*it);
    }
    bool stageHidden = !manager.curStageShowState();
    // A stage hidden under the pops would be missing from the picture, so it is shown for the
    // capture and hidden again afterwards.
    if (stageHidden && manager.ShowCurStageDelegate) manager.ShowCurStageDelegate();
    GenerateBlurBG(*blur);
    if (!list.empty()) PlaceBlurUnder(*blurBG, layout, false);
    // This has to wait until the capture is done, since it brings the hidden pops back on screen.
    recorded.Restore();
    if (stageHidden && manager.HideCurStageDelegate) manager.HideCurStageDelegate();
    blurBG->SetActive(true);
}

void BlurBackGroundUtil::RemoveBlurMask(engine::Object* blurBG,
                                        const std::vector<std::shared_ptr<PopLayout>>* list,
                                        PopManager& manager) {
    if (!blurBG) return;
    blurBG->SetActive(false);
    // With no list the blur is only switched off, and its last picture is kept.
    if (!list) return;
    auto* blur = blurBG->Get<BlurBackground>();
    if (list->empty()) {
        if (blur) blur->ClearTexture();
        return;
    }
    if (!blur) return;
    // Searches from the top of the stack down, so the first match is the highest blurred pop that
    // still has a layout.
    auto highest = std::find_if(list->rbegin(), list->rend(),
                                [](const auto& p) { return p->layout_GameObject && p->isBlurBackGround; });
    RecordedStates recorded;
    if (highest != list->rend()) {
        // The base of a reverse iterator points one past its element, so one step back gives the
        // same pop. If the match is at index 1 of 3, base is at 2 and at is at 1.
        auto at = std::prev(highest.base());
        for (auto it = at; it != list->end(); ++it) recorded.Hide(*it);
        blur->ClearTexture();
        bool stageHidden = !manager.curStageShowState();
        if (stageHidden && manager.ShowCurStageDelegate) manager.ShowCurStageDelegate();
        for (auto it = list->begin(); it != at; ++it) recorded.Show(*it);
        GenerateBlurBG(*blur);
        blurBG->SetActive(true);
        // Only moves the blur down: it may still stand above this layout, where the removed pop
        // had it, and would then cover the pop that is left.
        PlaceBlurUnder(*blurBG, *(*at)->layout_GameObject, true);
        if (stageHidden && manager.HideCurStageDelegate) manager.HideCurStageDelegate();
    } else {
        blur->ClearTexture();  // no blurred pop is left: drop the old picture
    }
    recorded.Restore();
}

DEFINE_COMPONENT(BlurBackground);

}  // namespace framework::ui
