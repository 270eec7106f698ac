#pragma once
// The world owns the scenes and their objects and runs the frame:
//
//   input, starts, updates, routines and delayed calls, late updates,
//   destruction, drawing, routines waiting for the end of the frame
//
// Engine systems (input, layout, drawing) join the frame through the phase
// signals. An exception ends the one hook or routine that threw; it is logged
// as an error.

#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/signal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Template;

// Finds assets for templates and fields; the asset library installs one.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    // `near` is the name of the asset asking, whose folder is searched first.
    virtual std::shared_ptr<const Asset> Find(std::string_view kind, std::string_view name,
                                              std::string_view near) = 0;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world being run. The engine runs one world at a time.
    static World& Current();
    static bool HasCurrent();

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }

    // ---- Objects ----
    // A new active object at the end of the parent's children, or a root of the active scene.
    Object& CreateObject(std::string name, Object* parent = nullptr, bool rect = false);
    // Destroys at the end of this frame, or after `delay` scaled seconds.
    void Destroy(Object& object, double delay = 0);
    void Destroy(Component& component, double delay = 0);
    // Destroys at once: hooks run now, handles read as none, memory goes at the end of the frame.
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);

    // Builds a template's tree under `parent` (or as a root); fields and
    // references are set before any hook runs. Throws DataError naming the
    // template's file and key.
    Object& Instantiate(const Template& source, Object* parent = nullptr);
    // Copies a live subtree; references inside it point into the copy.
    Object& Clone(const Object& original, Object* parent = nullptr);

    void SetAssets(AssetResolver* assets) { assets_ = assets; }
    AssetResolver* assets() const { return assets_; }

    // ---- Scenes ----
    Scene& activeScene() { return *scenes_.back(); }
    Scene& persistentScene() { return *scenes_.front(); }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    // Replaces every scene but the persistent one (or adds one), built from a template whose top-level
    // children become its roots.
    Scene& LoadScene(const Template& source, bool additive = false);
    Scene& CreateScene(std::string name);
    // Moves a root object into the persistent scene.
    void KeepAcrossLoads(Object& object);
    Signal<Scene&> sceneLoaded;

    // ---- Kept lists ----
    // Every live component of a class, inactive and disabled ones too, in tree
    // order: scene by scene, depth first, an object's components in their
    // order; objects still being built come last. The world keeps the list
    // from the first ask on, as components are added and destroyed and objects
    // move, so that a system asking each frame need not walk the whole world.
    const std::vector<Component*>& ComponentsOf(const ComponentClass& cls);

    // ---- The frame ----
    // Runs one frame that took `realSeconds`.
    void Step(double realSeconds);
    Signal<> inputPhase;   // before the starts
    Signal<> layoutPhase;  // after the late updates: rebuild layouts
    Signal<> drawPhase;    // last

    void SendFocus(bool focused);
    void SendPause(bool paused);
    void SendQuit();

    // Runs `action`, logging an exception it throws as an error about `what`.
    static bool Guard(std::string_view what, const std::function<void()>& action);

private:
    friend class Object;
    friend class Component;
    friend class TemplateBuilder;
    friend class Cloner;

    struct Pending {
        Ref<Object> object;
        Ref<Component> component;
        double due;
    };
    struct Delayed {
        Ref<Component> owner;
        double due;
        bool realTime;
        uint64_t order;
        std::function<void()> action;
    };

    struct KeptList {
        const ComponentClass* cls;
        std::vector<Component*> members;
        bool inTreeOrder;  // false once a member joins or moves, until sorted again
    };

    void Register(Component& component);
    void Unregister(Component& component);
    void CompactLive();
    // An object and its subtree are about to move in the tree.
    void Moved(const Object& object);
    void PutInTreeOrder(KeptList& list);
    void RunStarts();
    void RunUpdates(bool late);
    // At the end of the frame only the routines that wait for it step, and those waiting for them.
    void RunRoutines(bool endOfFrame);
    void RunDelayed();
    void RunDestruction();
    void DropScene(Scene& scene);
    void DestroySubtree(Object& object);
    void FinishDestroy(Object& object);
    std::unique_ptr<Object> NewDetached(std::string name, bool rect);
    Object& Place(Object& built, Object* parent);
    void Bury(std::unique_ptr<Object> object);
    void Bury(std::unique_ptr<Component> component);
    RoutineHandle Start(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void AddDelayed(Component& owner, double seconds, bool realTime, std::function<void()> action);
    void CancelDelayed(const Component& owner);

    Clock clock_;
    Random random_;
    AssetResolver* assets_ = nullptr;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Component*> live_;  // creation order; nulls are compacted at the end of the frame
    std::vector<std::unique_ptr<KeptList>> kept_;
    std::vector<Ref<Component>> pendingStarts_;
    // Hidden components wait for their start at the front of pendingStarts_, frame after frame: the
    // first startsWaiting_ of them were all found hidden when activations_ last read startsSeenAt_,
    // so until something is shown or enabled they need not be looked at again.
    uint64_t activations_ = 0;
    uint64_t startsSeenAt_ = 0;
    size_t startsWaiting_ = 0;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<Delayed> delayed_;
    std::vector<Pending> pendingDestroys_;
    std::vector<std::unique_ptr<Object>> limbo_;  // objects being built, not yet placed
    std::vector<std::unique_ptr<Object>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    uint64_t nextOrder_ = 1;
    bool endOfFrame_ = false;
    World* previous_ = nullptr;

    friend struct RoutineState;
    friend struct WaitAwaiter;
    friend WaitAwaiter WaitEndOfFrame();
    friend struct Routine::Awaiter;
};

}  // namespace engine
