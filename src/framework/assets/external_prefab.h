#pragma once
// A placeholder that puts an instance of an object template under itself:
// the template given directly, or named "bundle|asset" and loaded on demand,
// at creation (loadPriority 0), or through the expensive-task queue once it
// has started (above 0). Stations use it for what they show only at times.
//
// While a load is under way, asking for the instance again waits for that
// load instead of starting another; CheckInstanceAnyway always makes one more.

#include "engine/scene/enum_names.h"
#include "engine/scene/template.h"
#include "framework/assets/resource_name.h"
#include "framework/assets/resource_util.h"
#include "framework/core/zuv_behaviour.h"

#include <memory>
#include <string>

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace framework {

NAMED_ENUM(AttachMode, int, Reset = 0, Local = 1, World = 2)

class ExternalPrefab : public ZuvBehaviour {
    COMPONENT(ExternalPrefab, ZuvBehaviour)

public:
    std::shared_ptr<const engine::Template> prefab;
    std::string AssetPathName;
    std::string instanceName;
    AttachMode attachMode = AttachMode::Reset;
    int loadPriority = 0;
    int hierarchyLevel = -1;
    bool applyLayer = false;
    FIELDS(prefab, AssetPathName, instanceName, attachMode, loadPriority, hierarchyLevel, applyLayer)

    // The instance, loading it first when there is none; null while a load runs.
    engine::Object* instance();
    void CheckInstance();
    void AddThisToQueue() { CheckInstance(); }
    // Makes a new instance even when one exists; the old one stays in the scene.
    void CheckInstanceAnyway() { LoadRuntimePrefab(); }
    void LoadPrefab();
    void DestroyInstance();
    void DestroyPrefabImmediate();
    bool loading() const { return pendingLoads_ > 0; }
    // Loads any asset named by AssetPathName into this component's release
    // list; nothing unless the name is one bundle path and one asset name.
    template <class T>
    void LoadAsset(AssetLoadCallback<T> callback) {
        if (auto name = SplitResourceName(AssetPathName))
            ResourceUtil::LoadAssetToReleaseList<T>(name->bundle, name->asset, std::move(callback), this);
    }
    // Templates are previewed only in an editor, and the game has none.
    void LoadEditorPrefab() {}

    static engine::Object* GetRootCanvas(engine::Object& object);
    static engine::Object& GetRootTrans(engine::Object& object);
    static void SetLayerWithChildren(engine::Object& object, int layer);
    static void ResetTransform(engine::Transform& transform);
    static void FillRectTransform(engine::RectTransform& rect);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void LoadRuntimePrefab();
    void Place(const engine::Template& source);
    void InitInstance(engine::Object* made);

    engine::Ref<engine::Object> _instance;
    int pendingLoads_ = 0;
};

}  // namespace framework
