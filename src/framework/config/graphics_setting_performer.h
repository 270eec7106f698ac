#pragma once
// Applies the stored graphics settings to the device: the graphic level picks
// the shader level of detail and the resource variant, and the resolution
// switch runs a phone's screen natively or scaled to the design height. The
// first start (and each new settings version) decides both from the device's
// power. What it drives belongs to other layers, which fill in GraphicsDevice;
// off phones the resolution is left alone.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/config/device_assessment.h"
#include "framework/core/graphic_level_behaviour.h"

#include <glm/ext/vector_int2.hpp>

#include <functional>
#include <memory>
#include <string>

namespace framework {

struct GraphicsDevice {
    std::function<bool()> isMobile;          // none: not a phone
    std::function<glm::ivec2()> screenSize;  // none: the input queue's screen size
    std::function<void(int width, int height, bool fullScreen)> setScreenResolution;
    std::function<void(bool enabled)> setCamerasEnabled;  // off while the resolution changes
    std::function<void(int lod)> setMaximumShaderLod;
    std::function<void(const std::string& variant)> setResourceVariant;
    std::function<void()> reduceAssetCache;
};

class GraphicsSettingPerformer : public GraphicSettingPerformerBase {
public:
    // Registers itself as the performer that graphic-level behaviours ask.
    explicit GraphicsSettingPerformer(GraphicsDevice device = {});

    EDevicePower DevicePower() const { return _devicePower; }
    bool RawResolution() const { return _bRawResolution; }
    int ScreenHeightLimit() const;
    int maximumShaderLod() const { return shaderLod_; }
    const std::string& resourceVariant() const { return variant_; }

    // Resolution changes run as routines of `owner` (the system manager).
    void SetRoutineOwner(engine::Component& owner) { routineOwner_ = &owner; }

    void Init(std::shared_ptr<IDevicesInfoProvider> devicesInfoProvider);
    void SetGraphicLevel(int level);
    void SetGraphicLevel(EDevicePower level);
    void SetResolution(bool bRawResolution);
    void setDesignContentScale();

    bool QueryActivityByGraphicLevel(const GraphicLevelBehaviour& behaviour) override;

private:
    bool IsMobile() const { return device_.isMobile && device_.isMobile(); }
    glm::ivec2 ScreenSize() const;
    void StartResolutionChange(int width, int height, bool fullScreen);
    // Waits for the frame to end, changes the resolution with the cameras off, and turns them on a frame
    // later.
    static engine::Routine ChangeResolution(GraphicsDevice device, int width, int height, bool fullScreen);

    GraphicsDevice device_;
    engine::Ref<engine::Component> routineOwner_;
    bool _inited = false;
    EDevicePower _devicePower = EDevicePower::EDP_Middle;
    int _rawScreenHeight = 0;
    int _rawScreenWidth = 0;
    bool _bRawResolution = true;
    int shaderLod_ = 0;
    std::string variant_;
};

}  // namespace framework
