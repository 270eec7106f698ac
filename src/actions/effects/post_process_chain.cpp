/*
 * Redirects the scene camera into origin_ and, each time that camera is about to draw, renders the
 * distortion layer into a small texture for the shared material. PostProcess later reads both: it
 * blurs a reduced copy of origin_ for the bloom, then blends everything to the destination in pass
 * 0. The internal component triggers this from another camera's beforeRender signal, so that
 * camera has to draw after the scene camera. Disabling the chain drops its textures and material,
 * which makes PostProcess return at once.
 */
#include "actions/effects/post_process_chain.h"

#include "actions/effects/hooks.h"
#include "actions/effects/main_camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <fmt/format.h>

namespace effects {
namespace {

// Switches one of a pair of keywords on and the other off, so the two never stand in the set
// together.
void SetKeyword(engine::Material& material, const char* on, const char* off) {
    material.keywords.insert(on);
    material.keywords.erase(off);
}

}  // namespace

void PostProcessChain::OnStart() { Prepare(); }

void PostProcessChain::OnEnable() {
    // Disabling gives everything back; enabled again after its start, it makes it all anew.
    if (started()) Prepare();
}

// Runs at the first start and at each later enabling. What still exists is kept, and the
// connection test stops a second handler from rendering the distortion twice a frame.
void PostProcessChain::Prepare() {
    cameraSelf_ = object().Get<engine::Camera>();
    if (!material_)
        material_ =
            engine::Material::Make(postProcessingShader.empty() ? kPostProcessShader : postProcessingShader);
    material_->blend = engine::BlendMode::Opaque;
    MakeSceneTexture();
    if (cameraSelf_ && !beforeRender_.connected())
        beforeRender_ = cameraSelf_->beforeRender.Connect([this] { BeforeSceneRender(); });
}

void PostProcessChain::MakeSceneTexture() {
    if (origin_) return;
    glm::ivec2 size = engine::ScreenSize();
    origin_ = engine::RenderTexture::Create(size.x, size.y);
    bloomRT0_.reset();
    if (cameraSelf_) cameraSelf_->targetTexture = origin_;
}

void PostProcessChain::Update() {
    if (material_) MakeSceneTexture();
}

void PostProcessChain::OnDisable() {
    beforeRender_.Disconnect();
    // Only a target this chain set itself is taken away; one that other code has put there since
    // stays.
    if (cameraSelf_ && cameraSelf_->targetTexture == origin_) cameraSelf_->targetTexture = nullptr;
    origin_.reset();
    material_.reset();
    bloomRT0_.reset();
    if (distortRT) engine::RenderTexture::ReleaseTemporary(std::move(distortRT));
    if (distortObject_) world().DestroyNow(*distortObject_);
}

void PostProcessChain::BeforeSceneRender() {
    if (!material_ || !cameraSelf_) return;
    // The texture of the last frame is held until here because PostProcess, which runs after this
    // handler, still samples it through the material.
    if (distortRT) engine::RenderTexture::ReleaseTemporary(std::move(distortRT));
    distortRT = engine::RenderTexture::GetTemporary(400, 236);
    material_->textures["_DistortTex"] = distortRT->texture();
    if (!distortCamera) {
        engine::Object& holder = world().CreateObject("ShaderCamera");
        distortObject_ = &holder;
        auto& camera = holder.Add<engine::Camera>();
        camera.SetEnabled(false);  // draws only when told
        distortCamera = &camera;
    }
    engine::Camera& distort = *distortCamera;
    // The copy brings the scene camera's view and has to come first, as the lines below replace
    // some of the copied settings.
    distort.CopyFrom(*cameraSelf_);
    // Transparent black leaves a texel empty wherever no object of the distortion layer is drawn.
    distort.clearColor = {0, 0, 0, 0};
    distort.clear = engine::ClearMode::SolidColor;
    distort.cullingMask = 1 << kDistortLayer;
    distort.targetTexture = distortRT;
    distort.Render();
}

void PostProcessChain::PostProcess(engine::RenderTexture* dest) {
    if (!origin_ || !material_) return;
    engine::Material& m = *material_;
    m.vectors["_saturationAmount"] = {satRed, satGreen, satBlue, saturationAmount};
    m.vectors["_contrastAmount"] = {conRed, conGreen, conBlue, contrastAmount};
    m.floats["_CoverOn"] = coverTex ? 1.0f : 0.0f;
    if (coverTex) m.textures["_CoverTex"] = coverTex->texture;
    std::shared_ptr<engine::RenderTexture> blurred;
    m.floats["_BloomOn"] = 0;
    if (fastBloom) {
        int w = origin_->width(), h = origin_->height();
        m.textures["_MainTex"] = origin_->texture();
        m.vectors["_MainTex_TexelSize"] = {1.0f / float(w), 1.0f / float(h), 0, 0};
        // The first parameter is the spread for the reducing pass: 3.18 * 0.5 = 1.59 with the
        // defaults.
        m.vectors["_bloomParameter"] = {bloomBlurSize * widthMod, 0, bloomThreshhold, bloomIntensity};
        int bw = w / divider, bh = h / divider;
        // The bloom texture is kept between frames and made again only when a quarter of the scene
        // size no longer matches it, such as 480x270 for 1920x1080.
        if (bloomRT0_ && (bloomRT0_->width() != bw || bloomRT0_->height() != bh)) bloomRT0_.reset();
        if (!bloomRT0_) {
            bloomRT0_ = engine::RenderTexture::Create(bw, bh);
            LOGHelper::Log(fmt::format("[PostProcessChain] bloomRT0 created @{}x{}", bw, bh));
        }
        engine::Blit(*origin_->texture(), bloomRT0_.get(), &m, 1);
        std::shared_ptr<engine::RenderTexture> previous;
        // Each round reads the result of the one before and alternates passes 2 and 3. Three
        // iterations give six rounds, with the spread growing from 1.59 to 4.09 in steps of 0.5.
        // Only the first round reads bloomRT0_, so that texture keeps the unblurred picture.
        for (int i = 0; i < 2 * bloomBlurIterations; ++i) {
            m.vectors["_bloomParameter"] = {0.5f * bloomBlurSize + 0.5f * float(i), 0, bloomThreshhold,
                                            bloomIntensity};
            auto next = engine::RenderTexture::GetTemporary(bw, bh);
            auto& source = previous ? *previous->texture() : *bloomRT0_->texture();
            engine::Blit(source, next.get(), &m, i % 2 == 0 ? 2 : 3);
            // Released only after the blit above has read it, so at most two blur textures are in
            // use at a time.
            if (previous) engine::RenderTexture::ReleaseTemporary(std::move(previous));
            previous = std::move(next);
        }
        blurred = std::move(previous);
        if (blurred) {
            m.textures["_BloomTex"] = blurred->texture();
            m.floats["_BloomOn"] = 1;
        } else {
            // With no blur iterations there is no result: _BloomOn stays 0 and an old texture must
            // not linger in the material.
            m.textures.erase("_BloomTex");
        }
        SetKeyword(m, "BLOOM_ON", "BLOOM_OFF");
    } else {
        SetKeyword(m, "BLOOM_OFF", "BLOOM_ON");
    }
    if (toneMapping) {
        m.floats["_ExposureAdjustment"] = toneMappingExposure;
        SetKeyword(m, "TONEMAPPING_PHOTOGRAPHIC", "TONEMAPPING_OFF");
    } else {
        SetKeyword(m, "TONEMAPPING_OFF", "TONEMAPPING_PHOTOGRAPHIC");
    }
    SetKeyword(m, "FOG_OFF", "FOG_ON");
    engine::Blit(*origin_->texture(), dest ? dest : engine::ScreenTarget(), &m, 0);
    // The material still points at this texture during the final blit, so it goes back only
    // afterwards.
    if (blurred) engine::RenderTexture::ReleaseTemporary(std::move(blurred));
    if (cameraSelf_) cameraSelf_->imageProcessed(*origin_, dest);
}

// Looks for the chain once. The main camera's object comes first; without a main camera, the first
// object of the fixed name in any scene is taken, be it a root or below one.
void PostProcessChainInternal::OnStart() {
    engine::Camera* main = MainCamera(world());
    engine::Object* holder = main ? &main->object() : nullptr;
    if (!holder) {
        for (auto& scene : world().scenes()) {
            for (auto& root : scene->roots()) {
                if (!holder)
                    holder = root->name() == "Camera_Battle_main" ? root.get()
                                                                  : root->FindDeep("Camera_Battle_main");
            }
        }
    }
    if (holder) ppc = holder->Get<PostProcessChain>();
}

void PostProcessChainInternal::OnEnable() {
    if (auto* camera = object().Get<engine::Camera>()) {
        beforeRender_ = camera->beforeRender.Connect([this] {
            // ppc is read at each render rather than captured, so connecting before OnStart has
            // found the chain does no harm.
            if (ppc) ppc->PostProcess(nullptr);
        });
    }
}

DEFINE_COMPONENT(PostProcessChain);
DEFINE_COMPONENT(PostProcessChainInternal);

}  // namespace effects
