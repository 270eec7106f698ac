/*
 * Tests how engine events reach a script proxy and how callbacks run when an object is destroyed.
 * Notifier components forward pointer, animation and scene events to a binder, which obtains its
 * proxy from a static factory when first needed. The proxy here writes the calls to a log, so
 * their order can be compared as a whole. Destroy callbacks share one listener component on the
 * watched object.
 */
#include "framework/plugins/script_binding.h"

#include "framework/plugins/member_access.h"
#include "support/ui_fixture.h"

namespace framework::plugins {
namespace {

class Recorder : public IScriptBehaviourProxy {
public:
    // The log is held by reference, so the fixture that owns it has to outlive the proxy's last
    // call.
    explicit Recorder(std::vector<std::string>& log) : log(log) {}
    void OnCreate() override { log.push_back("create"); }
    void OnEnable() override { log.push_back("enable"); }
    void OnStart() override { log.push_back("start"); }
    void OnDestroy() override { log.push_back("destroy"); }
    void OnPointerClick(engine::PointerEvent&) override { log.push_back("click"); }
    void OnKeyFrameI(int v) override { log.push_back("key " + std::to_string(v)); }
    void OnSceneLoaded() override { log.push_back("loaded"); }
    std::vector<std::string>& log;
};

class ScriptBinding : public test::UiFixture {
protected:
    // The factory is static and the lambda set below captures the fixture, so it must be cleared
    // before the fixture is gone.
    ~ScriptBinding() override { ScriptBehaviourBinder::proxyCreator = nullptr; }
    std::vector<std::string> log;
    int made = 0;
};

TEST_F(ScriptBinding, WithoutFactoryEverythingIsSkipped) {
    engine::Object& button = Box("button", {0, 0}, {100, 100});
    auto& binder = button.Add<ScriptBehaviourBinder>();
    // With no factory set, the tap still travels through the notifier to the binder, which drops
    // it and leaves the proxy null.
    button.Add<PointerEventNotifier>().binder.Reset(&binder);
    Tap(button);
    EXPECT_EQ(binder.proxy(), nullptr);
}

TEST_F(ScriptBinding, TheProxyIsMadeAtTheFirstForwardedEvent) {
    engine::Object& button = Box("button", {0, 0}, {100, 100});
    // Adding the components to an inactive object holds back their creation, so an event can
    // arrive before the binder's own OnCreate.
    button.SetActive(false);
    auto& binder = button.Add<ScriptBehaviourBinder>();
    auto& notifier = button.Add<PointerEventNotifier>();
    notifier.binder.Reset(&binder);
    button.Add<AnimationEventNotifier>().binder.Reset(&binder);
    button.Add<LevelLoadNotifier>().binder.Reset(&binder);
    ScriptBehaviourBinder::proxyCreator = [this](ScriptBehaviourBinder&) {
        ++made;
        return std::make_unique<Recorder>(log);
    };
    engine::PointerEvent click;
    // This call makes the proxy, which is why "click" precedes "create" in the log. The later
    // events reuse it, so made stays at 1.
    notifier.OnPointerClick(click);  // before the binder was ever created
    button.SetActive(true);
    Frame();
    // No component has a method of this name, and the call passes without adding to the log.
    ReflectionExt::CallOnComponents(button, "Nothing");
    // The animation event is called by its reflected name, with the argument packed as a Value.
    auto* key = ReflectionCache::Get(ClassOfComponent(AnimationEventNotifier::StaticClass()))
                    .GetMember("OnKeyFrameI");
    ASSERT_NE(key, nullptr);
    key->invoke(*button.Get<AnimationEventNotifier>(), {Value(7)});
    world.CreateScene("next");
    // The signal is raised by hand, since what is tested is the forwarding and not the loading.
    world.sceneLoaded(world.activeScene());
    // Destroying the button here records "destroy" while the log still exists; the fixture's own
    // members go before those of its base.
    world.DestroyNow(button);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"click", "create", "enable", "start", "key 7", "loaded", "destroy"}));
}

class Owner : public engine::Component {
    COMPONENT(Owner, engine::Component)
};
DEFINE_COMPONENT(Owner);

TEST(DestroyListener, RunsCallbacksInOrderUnlessTakenOut) {
    engine::World world;
    auto& object = world.CreateObject("crate");
    auto& owner = world.CreateObject("owner").Add<Owner>();
    std::vector<int> ran;
    auto first = DestroyListener::ListenerDestroy(object, [&] { ran.push_back(1); });
    auto second = DestroyListener::ListenerDestroy(object, [&] { ran.push_back(2); });
    // The owner passed last ties this callback to a component type, which allows it to be removed
    // by that type later.
    auto third = DestroyListener::ListenerDestroy(object, [&] { ran.push_back(3); }, &owner);
    auto fourth = DestroyListener::ListenerDestroy(object, [&] { ran.push_back(4); });
    // Repeated registrations on one object add to the same listener component.
    EXPECT_EQ(object.GetAll<DestroyListener>().size(), 1u);
    first.Disconnect();
    // Callback 1 was disconnected and this drops 3, whose target is an Owner. What remains runs in
    // the order of registration: 2, then 4.
    object.Get<DestroyListener>()->ClearDelegateByTargetType<Owner>();
    world.DestroyNow(object);
    EXPECT_EQ(ran, (std::vector<int>{2, 4}));
}

}  // namespace
}  // namespace framework::plugins
