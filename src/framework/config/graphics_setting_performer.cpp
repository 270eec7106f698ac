#include "framework/config/graphics_setting_performer.h"

#include "engine/input/input_events.h"
#include "engine/scene/log.h"
#include "framework/config/zuv_frame_config.h"

namespace framework {

GraphicsSettingPerformer::GraphicsSettingPerformer(GraphicsDevice device) : device_(std::move(device)) {
    Register();
}

int GraphicsSettingPerformer::ScreenHeightLimit() const {
    return ZuvFrameConfig::Instance().ScreenDesignHeight();
}

glm::ivec2 GraphicsSettingPerformer::ScreenSize() const {
    return device_.screenSize ? device_.screenSize() : engine::Input().screenSize;
}

void GraphicsSettingPerformer::Init(std::shared_ptr<IDevicesInfoProvider> devicesInfoProvider) {
    if (_inited) return;
    glm::ivec2 screen = ScreenSize();
    _rawScreenWidth = screen.x;
    _rawScreenHeight = screen.y;
    _inited = true;
    DeviceAssessment::SetDevicesInfoProvider(std::move(devicesInfoProvider));
    _devicePower = EDevicePower::EDP_Middle;

    GraphicsSetting::Initialize();
    int level = GraphicsSetting::Graphics;
    if (GraphicsSetting::RawResolution == -1) {
        GraphicsSetting::Graphics = int(_devicePower);
        GraphicsSetting::RawResolution = _devicePower == EDevicePower::EDP_High ? 1 : 0;
        GraphicsSetting::Save();
        level = 2;
    }
    SetResolution(GraphicsSetting::RawResolution == 1);
    SetGraphicLevel(level);
}

void GraphicsSettingPerformer::SetGraphicLevel(int level) { SetGraphicLevel(EDevicePower(level)); }

void GraphicsSettingPerformer::SetGraphicLevel(EDevicePower level) {
    if (_devicePower != EDevicePower::EDP_High && device_.reduceAssetCache) device_.reduceAssetCache();
    const ZuvFrameConfig& config = ZuvFrameConfig::Instance();
    shaderLod_ = level == EDevicePower::EDP_High     ? config.ShaderLOD_High()
                 : level == EDevicePower::EDP_Middle ? config.ShaderLOD_Middle()
                                                     : config.ShaderLOD_Low();
    variant_ = level == EDevicePower::EDP_High ? "_high" : "";
    if (device_.setMaximumShaderLod) device_.setMaximumShaderLod(shaderLod_);
    if (device_.setResourceVariant) device_.setResourceVariant(variant_);
    GraphicsSetting::Graphics = int(level);
}

void GraphicsSettingPerformer::SetResolution(bool bRawResolution) {
    if (!IsMobile() || !_inited || bRawResolution == _bRawResolution) return;
    _bRawResolution = bRawResolution;
    if (bRawResolution) {
        StartResolutionChange(_rawScreenWidth, _rawScreenHeight, true);
    } else {
        setDesignContentScale();
    }
}

void GraphicsSettingPerformer::setDesignContentScale() {
    if (!IsMobile()) return;
    glm::ivec2 screen = ScreenSize();
    int limit = ScreenHeightLimit();
    if (screen.y <= limit || screen.y <= 0) return;
    int width = int(float(screen.x) / float(screen.y) * float(limit));
    StartResolutionChange(width, limit, true);
}

void GraphicsSettingPerformer::StartResolutionChange(int width, int height, bool fullScreen) {
    if (!routineOwner_) {
        engine::log::Error("cannot change the screen resolution to {} x {}: no object runs the change", width,
                           height);
        return;
    }
    routineOwner_->StartRoutine(ChangeResolution(device_, width, height, fullScreen));
}

engine::Routine GraphicsSettingPerformer::ChangeResolution(GraphicsDevice device, int width, int height,
                                                           bool fullScreen) {
    co_await engine::WaitEndOfFrame();
    if (device.setCamerasEnabled) device.setCamerasEnabled(false);
    if (device.setScreenResolution) device.setScreenResolution(width, height, fullScreen);
    co_await engine::WaitEndOfFrame();
    if (device.setCamerasEnabled) device.setCamerasEnabled(true);
}

bool GraphicsSettingPerformer::QueryActivityByGraphicLevel(const GraphicLevelBehaviour& behaviour) {
    return GraphicsSetting::Graphics >= behaviour.glLevel;
}

}  // namespace framework
