#pragma once
// The backgrounds behind pop-ups: a pop's dim image (black at the pop's
// AlphaMask over the whole pop layer), and the blurred copy of the screen a
// pop may ask for instead. Each pop-up manager keeps one blur object, the
// first child of its root, moved directly under the highest blurred pop.

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "framework/ui/ui_assets.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace framework::ui {

class PopLayout;
class PopManager;

// Captures the screen as it is drawn up to and with its canvas's layer, blurs
// the capture in two passes per iteration of the blur shader and shows it on
// its raw image.
class BlurBackground : public engine::Component {
    COMPONENT(BlurBackground, engine::Component)

public:
    using BlurComplete = std::function<void(void* param)>;

    bool customParam = false;
    int downsample = 1;
    float blurSize = 0;
    int blurIterations = 2;
    FIELDS(customParam, downsample, blurSize, blurIterations)

    engine::Ref<engine::Object> targetCameraObj;
    BlurComplete m_delegateBlurComplete;
    void* m_param = nullptr;
    bool isBlurred = false;

    // The sizes the pop-ups use, and the blur shader.
    void Init();
    void Blur();
    void Blur(BlurComplete done, void* param);
    // The last blurred picture, or none.
    void ClearTexture();

    // Captures only the camera of targetCameraObj, blurs it and shows the
    // render texture itself, keeping the raw image's texture in backupTexture.
    void Blur1();
    // Draws the camera of targetCameraObj into the render texture when both exist.
    void Render();
    // The render texture that Blur1 and Render draw into, made when missing.
    const std::shared_ptr<engine::RenderTexture>& renderTexture();
    // Blurs the render texture as it stands and shows it, as Blur1 does after its capture.
    void BlurRendered();
    // Show activates this object and deactivates the target camera's; Hide the reverse.
    void Show();
    void Hide();
    // Puts back the texture that Blur1 replaced.
    void UnBlur();
    std::shared_ptr<engine::Texture> backupTexture;

    static constexpr engine::Color kFallbackDim{0, 0, 0, 0.68f};
    static constexpr std::string_view kShaderBundle = "art/shader";
    static constexpr std::string_view kShaderName = "ZuvMobileBlur";

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<engine::Material> material_;
    std::shared_ptr<engine::Texture> rawTexture_;
    std::shared_ptr<engine::RenderTexture> m_renderTexture;
};

class AlphaBackGroundUtil {
public:
    static constexpr std::string_view kChildName = "Pop_AlphaBg";
    // Makes the pop's dim image over its whole layer.
    static void CreateAlphaMask(PopLayout* popLayout, int popCount);
    static engine::Image* GetAlphaBG(PopLayout* popLayout);
    static void ShowAlphaBG(PopLayout* popLayout);
    static void HideAlphaBG(PopLayout* popLayout);
    // Fades a "Pop_AlphaBg" child out, where there is one.
    static void AlphaMaskDisposeAct(PopLayout* popLayout);
};

class BlurBackGroundUtil {
public:
    static constexpr std::string_view kBundle = "prefab/util";
    static constexpr std::string_view kName = "blur_bg";

    static void LoadBlurPrefab(PopManager& panelManeger);
    // The blurred background for a new pop `popLayout`.
    static void CreateBlurMask(engine::Object* blurBG,
                               const std::vector<std::shared_ptr<PopLayout>>& popPanelList,
                               PopLayout& popLayout, PopManager& panelManeger);
    // Rebuilds it under the highest blurred pop left, or takes it down.
    static void RemoveBlurMask(engine::Object* blurBG,
                               const std::vector<std::shared_ptr<PopLayout>>* popPanelList,
                               PopManager& panelManeger);
    static void GenerateBlurBG(BlurBackground& blur);
    // Keeps a caller's choice of cameras; the capture itself takes every camera
    // drawn before the pop layer.
    static void ReplaceCameraList(std::vector<engine::Ref<engine::Camera>> cameras) {
        cameraList_ = std::move(cameras);
    }

private:
    static inline std::vector<engine::Ref<engine::Camera>> cameraList_;
};

}  // namespace framework::ui
