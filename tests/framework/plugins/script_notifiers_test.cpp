/*
 * Checks which script callbacks the notifier components pass on, and in what order, by comparing
 * short strings. The fixture installs a factory that gives each new ScriptBehaviourBinder a
 * recording proxy, so what a notifier sends through its binder ends up in one log. A test usually
 * builds its objects, calls Frame() and Take() to throw away what the setup caused, then acts and
 * compares the next Take() with the full expected sequence. Since the recorders of a test share
 * that log, the order across objects is checked as well as the order on one object.
 */
#include "framework/plugins/script_notifiers.h"

#include "engine/anim/skeleton.h"
#include "engine/input/collider_2d.h"
#include "engine/input/trigger_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "support/ui_fixture.h"

#include <nlohmann/json.hpp>

namespace framework::plugins {
namespace {

// Writes down what reaches it, by name.
class NotifierRecorder : public IScriptBehaviourProxy {
public:
    // The log is held by reference, so entries land in the fixture's own vector and Take() can
    // empty it between steps without the recorder noticing.
    explicit NotifierRecorder(std::vector<std::string>& log) : log(log) {}
    void FixedUpdate() override { log.push_back("fixed"); }
    void OnAnimatorStateEnter(engine::Component&, int hash, float speed) override {
        // The speed is cut to a whole number: 2.0 is logged as "2", and 1.9 would be logged as
        // "1".
        log.push_back("enter " + std::to_string(hash) + " " + std::to_string(int(speed)));
    }
    void OnAnimatorStateExit(engine::Component&, int hash) override {
        log.push_back("exit " + std::to_string(hash));
    }
    void OnInitializePotentialDrag(engine::PointerEvent&) override { log.push_back("potential drag"); }
    void OnBeginDrag(engine::PointerEvent&) override { log.push_back("begin drag"); }
    void OnDrop(engine::PointerEvent&) override { log.push_back("drop"); }
    void OnEndDrag(engine::PointerEvent&) override { log.push_back("end drag"); }
    void OnMove(glm::vec2 d) override {
        // The two components are joined without a separator, so a move of (-1, 0) reads "move
        // -10".
        log.push_back("move " + std::to_string(int(d.x)) + std::to_string(int(d.y)));
    }
    void OnSelect(engine::PointerEvent&) override { log.push_back("select"); }
    void OnDeselect(engine::PointerEvent&) override { log.push_back("deselect"); }
    void OnSubmit() override { log.push_back("submit"); }
    void OnCancel() override { log.push_back("cancel"); }
    void OnUpdateSelected() override { log.push_back("selected"); }
    void OnMouseDown() override { log.push_back("mouse down"); }
    void OnMouseUp() override { log.push_back("mouse up"); }
    void OnMouseUpAsButton() override { log.push_back("mouse as button"); }
    void OnMouseEnter() override { log.push_back("mouse enter"); }
    void OnMouseExit() override { log.push_back("mouse exit"); }
    void OnMouseOver() override { log.push_back("mouse over"); }
    // Of the contact and trigger callbacks, the two enter ones log the other object's name; stay
    // and exit entries do not tell which collider they are about.
    void OnCollisionEnter2D(engine::Collider2D& c) override { log.push_back("contact " + c.object().name()); }
    void OnCollisionStay2D(engine::Collider2D&) override { log.push_back("contact stays"); }
    void OnCollisionExit2D(engine::Collider2D&) override { log.push_back("contact ends"); }
    void OnTriggerEnter2D(engine::Collider2D& c) override { log.push_back("trigger " + c.object().name()); }
    void OnTriggerStay2D(engine::Collider2D&) override { log.push_back("trigger stays"); }
    void OnTriggerExit2D(engine::Collider2D&) override { log.push_back("trigger left"); }
    void OnBeforeTransformParentChanged() override { log.push_back("parent changing"); }
    void OnTransformParentChanged() override { log.push_back("parent changed"); }
    void OnTransformChildrenChanged() override { log.push_back("children changed"); }
    void OnRectTransformDimensionsChange() override { log.push_back("resized"); }
    void OnCanvasGroupChanged() override { log.push_back("group"); }
    void OnCanvasHierarchyChanged() override { log.push_back("canvases"); }
    void OnDidApplyAnimationProperties() override { log.push_back("animated"); }
    void OnRenderImage(engine::RenderTexture&, engine::RenderTexture* destination) override {
        // A null destination stands for the screen, so the pointer has to be tested and never
        // followed.
        log.push_back(destination ? "image to a texture" : "image to the screen");
    }
    void OnApplicationQuit() override { log.push_back("quit"); }
    void OnBecameVisible() override { log.push_back("visible"); }
    void OnBecameInvisible() override { log.push_back("invisible"); }
    std::vector<std::string>& log;
};

// Owns the shared log and replaces the binder's static proxy factory for as long as one test runs.
class ScriptNotifiers : public test::UiFixture {
protected:
    ScriptNotifiers() {
        // Set in the constructor so that it is in place before a test adds its first binder. The
        // lambda captures this fixture, which ties its validity to the fixture's lifetime.
        ScriptBehaviourBinder::proxyCreator = [this](ScriptBehaviourBinder&) {
            return std::make_unique<NotifierRecorder>(log);
        };
    }
    // The factory is static and would outlast the fixture it captured; without this reset, a
    // binder created by a later test could call into a destroyed object.
    ~ScriptNotifiers() override { ScriptBehaviourBinder::proxyCreator = nullptr; }
    // A notifier of type T on `o`, bound to a binder there.
    template <class T>
    T& Notify(engine::Object& o) {
        // An existing binder is reused, so several notifiers on one object report through the same
        // proxy instead of each getting its own.
        auto* binder = o.Get<ScriptBehaviourBinder>();
        if (!binder) binder = &o.Add<ScriptBehaviourBinder>();
        auto& notifier = o.Add<T>();
        notifier.binder.Reset(binder);
        return notifier;
    }
    // What was logged since the last call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
};

TEST_F(ScriptNotifiers, DragsDropsAndTheMouse) {
    engine::Object& card = Box("card", {-200, 0}, {100, 100});
    Notify<DragEventNotifier>(card);
    engine::Object& slot = Box("slot", {200, 0}, {100, 100});
    Notify<DragEventNotifier>(slot);
    Notify<MouseNotifiler>(slot);
    Frame();
    // Drops whatever adding the components and running the first frame have logged, so that the
    // expectations below start from an empty log.
    Take();

    Down(ScreenOf(card));
    MoveTo(ScreenOf(slot));
    Up(ScreenOf(slot));
    Frame();
    // Only the slot has a mouse notifier, so "mouse enter" and "mouse exit" are its entries. The
    // press began on the card, which is why the release over the slot gives a "drop" but neither
    // "mouse up" nor "mouse as button". The drop is told before the drag ends.
    EXPECT_EQ(Take(), (std::vector<std::string>{"potential drag", "mouse enter", "begin drag", "drop",
                                                "end drag", "mouse exit"}));

    // Press and release on the same spot: a potential drag is announced, but without movement no
    // begin or end follows. This time the press began on the slot, so the release also counts as a
    // button click.
    Tap(slot);
    EXPECT_EQ(Take(), (std::vector<std::string>{"mouse enter", "mouse down", "potential drag", "mouse up",
                                                "mouse as button", "mouse exit"}));
    // The mouse stays where it is, over the slot, until it leaves.
    MoveTo(ScreenOf(slot), 0);
    Frame();
    Frame();
    MoveTo({5, 5}, 0);
    Frame();
    // Resting over the slot repeats "mouse over", while enter and exit come once each.
    EXPECT_EQ(Take(), (std::vector<std::string>{"mouse enter", "mouse over", "mouse over", "mouse exit"}));
}

TEST_F(ScriptNotifiers, KeysOnTheSelectedObject) {
    engine::Object& field = Box("field", {0, 0}, {100, 100});
    Notify<AxisEventNotifier>(field);
    Notify<BaseEventNotifier>(field);
    Frame();
    Take();
    Tap(field);
    Key("Left");
    Key("Enter");
    Key("Escape");
    // A press at (5, 5), away from the field, takes the selection off it. The frames run
    // afterwards add no further "selected", so the repeated update ends with the selection.
    Down({5, 5});
    Up({5, 5});
    Frame();
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"select", "selected", "move -10", "selected", "submit",
                                                "selected", "cancel", "selected", "deselect"}));
}

TEST_F(ScriptNotifiers, ContactsAndTriggersLastWhileTheyOverlap) {
    canvasObject->SetActive(false);
    // Created before the colliders and kept alive for the whole test, since the frames below
    // depend on it to report overlaps.
    engine::TriggerSystem triggers(world);
    engine::Object& crate = world.CreateObject("crate");
    crate.Add<engine::BoxCollider2D>();
    // Only the crate carries notifiers, so each entry is told from its side and the names logged
    // are those of the wall and the zone.
    Notify<Collision2DNotifier>(crate);
    Notify<Trigger2DNotifier>(crate);
    engine::Object& wall = world.CreateObject("wall");
    wall.Add<engine::BoxCollider2D>();
    engine::Object& zone = world.CreateObject("zone");
    zone.Add<engine::BoxCollider2D>().isTrigger = true;
    Frame();
    // No object was given a position, so the three overlap from the start. The first frame reports
    // both the enter and the stay of each pair; the zone's isTrigger flag turns its pair into a
    // trigger instead of a contact.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"trigger zone", "contact wall", "contact stays", "trigger stays"}));
    // The two overlaps end in different ways, one by moving the collider away and one by
    // deactivating its object, and both must give an exit.
    wall.transform().SetPosition({500, 0, 0});
    zone.SetActive(false);
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"trigger left", "contact ends"}));
    // An ended overlap is told once: another frame adds nothing.
    Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(ScriptNotifiers, TheTreeAndTheRectangle) {
    engine::Object& shelf = Box("shelf", {0, 0}, {300, 100});
    engine::Object& jar = Box("jar", {0, 0}, {50, 50});
    Notify<TransformChangedNotifier>(shelf);
    Notify<TransformChangedNotifier>(jar);
    Notify<UIBehaviourNotifier>(jar);
    Frame();
    Take();
    jar.SetParent(&shelf);
    // No frame runs between SetParent and this check, so the entries are sent during the call
    // itself. The jar reports its change of parent, and the shelf, which gained a child, reports
    // last.
    EXPECT_EQ(Take(), (std::vector<std::string>{"parent changing", "parent changed", "canvases",
                                                "children changed"}));
    jar.rect()->SetAnchoredPosition({10, 10});
    EXPECT_TRUE(Take().empty()) << "moving is not resizing";
    jar.rect()->SetSizeDelta({60, 50});
    EXPECT_EQ(Take(), std::vector<std::string>{"resized"});
}

TEST_F(ScriptNotifiers, TheUiAroundAnObject) {
    engine::Object& shelf = Box("shelf", {0, 0}, {300, 100});
    engine::Object& jar = Box("jar", {0, 0}, {50, 50});
    Notify<UIBehaviourNotifier>(jar);
    auto& group = shelf.Add<engine::CanvasGroup>();
    Frame();
    Take();
    jar.SetParent(&shelf);
    // The jar has no TransformChangedNotifier here, so the same SetParent call leaves just the
    // canvas entry.
    EXPECT_EQ(Take(), std::vector<std::string>{"canvases"});
    group.alpha = 0.5f;
    EXPECT_TRUE(Take().empty()) << "a group's change is told after the frame's updates";
    Frame();
    EXPECT_EQ(Take(), std::vector<std::string>{"group"});
    Frame();
    EXPECT_TRUE(Take().empty()) << "told once";
    group.SetEnabled(false);
    shelf.Add<engine::Canvas>();
    // Switching the group off and adding a canvas are told at once, without a frame, unlike the
    // change of alpha above.
    EXPECT_EQ(Take(), (std::vector<std::string>{"group", "canvases"}));

    auto& skeleton = jar.Add<engine::Skeleton>();
    // The smallest rig that serves here: one bone and no clips.
    skeleton.SetRig(engine::Rig::FromJson("jar", engine::Json::parse(R"({"bones": [{"name": "root"}]})")),
                    engine::ClipSet::FromJson("jar", engine::Json::parse(R"({"clips": {}})")));
    Frame();
    auto told = Take();
    // Looks for the entry anywhere in the log, so other callbacks of the same frame do not matter.
    EXPECT_NE(std::ranges::find(told, "animated"), told.end());
}

TEST_F(ScriptNotifiers, ScreenEffectsAndQuitting) {
    engine::Object& eye = world.CreateObject("eye");
    auto& camera = eye.Add<engine::Camera>();
    Notify<RenderNotifier>(eye);
    Notify<ApplicationNotifier>(eye);
    Frame();
    Take();
    auto picture = engine::RenderTexture::Create(4, 4);
    // The signal is raised by hand, so both kinds of destination can be checked without drawing a
    // picture.
    camera.imageProcessed(*picture, nullptr);
    camera.imageProcessed(*picture, picture.get());
    world.SendQuit();
    EXPECT_EQ(Take(), (std::vector<std::string>{"image to the screen", "image to a texture", "quit"}));
}

TEST_F(ScriptNotifiers, FixedStepsVisibilityAndAnimatorStates) {
    engine::Object& lamp = world.CreateObject("lamp");
    Notify<FixedUpdateNotifier>(lamp);
    Notify<VisibleNotifier>(lamp);
    lamp.Add<engine::SpriteRenderer>();
    Frame();
    EXPECT_TRUE(Take().empty()) << "not a whole step yet, and no camera sees it";
    // The mask 1 << 0 is 1, which admits layer 0 alone; the lamp is still on that layer.
    world.CreateObject("camera").Add<engine::Camera>().cullingMask = 1 << 0;
    Frame(0.05);
    // One long frame runs several fixed steps, three here, but visibility is told once.
    EXPECT_EQ(Take(), (std::vector<std::string>{"fixed", "fixed", "fixed", "visible"}));
    // Layer 3 has the bit 1 << 3 = 8, which the camera's mask of 1 leaves out, so the lamp drops
    // out of sight without moving.
    lamp.SetLayer(3);
    Frame(0.01);
    EXPECT_EQ(Take(), std::vector<std::string>{"invisible"});

    engine::Object& cook = world.CreateObject("cook");
    auto& animator = cook.Add<engine::Animator>();
    animator.states.resize(2);
    animator.states[0].name = "idle";
    animator.states[1].name = "run";
    animator.states[1].speed = 2;
    auto& dispatcher = cook.Add<AnimatorEventDispatcher>();
    dispatcher.state = "run";
    animator.stateChanged("run");
    EXPECT_TRUE(Take().empty()) << "without its notifier nothing happens";
    EXPECT_EQ(dispatcher.currentStateInfo().name, "");
    Notify<AnimatorEventNotifiler>(cook);
    // The change to "idle" gives the exit and the change back gives the enter; "idle" itself is
    // not the dispatcher's state and gets no enter.
    animator.stateChanged("idle");
    animator.stateChanged("run");
    int shortHash = AnimatorEventDispatcher::StringToHash("run");
    int pathHash = AnimatorEventDispatcher::StringToHash("Base Layer.run");
    // The two hashes differ in kind: exit carries the hash of "Base Layer.run", enter that of the
    // bare "run". A receiver cannot pair them by comparing the numbers. The trailing 2 is the
    // speed set on states[1].
    EXPECT_EQ(Take(), (std::vector<std::string>{"exit " + std::to_string(pathHash),
                                                "enter " + std::to_string(shortHash) + " 2"}));
    EXPECT_EQ(dispatcher.currentStateInfo().speed, 2);
}

}  // namespace
}  // namespace framework::plugins
