/*
 * Turns engine callbacks and per-frame polling into calls on a script proxy, which are passed on
 * through Forward. Two patterns recur: a handler stores a flag or partner and forwards the event
 * at once, then Update reads that stored state to send the repeating "still selected", "still
 * over" or "still touching" call. Animator changes take a longer path: a dispatcher filters them
 * down to one named state and hands the result to the notifier on the same object. Drawing events
 * come from signals on the cameras, whose connections are rebuilt when the set of cameras changes.
 */
#include "framework/plugins/script_notifiers.h"

#include "engine/anim/animator.h"
#include "engine/render/drawable.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace framework::plugins {
namespace {

// Forwards `call` for each partner still there.
template <class F>
void EachLive(std::vector<engine::Ref<engine::Collider2D>>& partners, F call) {
    // Partners that were destroyed while in contact are dropped here, so the list does not depend
    // on an exit event to shed them.
    std::erase_if(partners, [](const auto& ref) { return !ref; });
    // The loop walks a copy because `call` runs script code, which may lead back to an enter or
    // exit handler that changes `partners` and would invalidate its iterators.
    auto copy = partners;
    for (auto& ref : copy) {
        // Tested again, since an earlier call in this same loop may have destroyed this partner.
        if (ref) call(*ref);
    }
}

}  // namespace

// ---- Fixed steps ----

void FixedUpdateNotifier::Update() {
    // Game time left over from one frame counts towards the next. A frame of 0.05 s runs two steps
    // and leaves about 0.01; a following frame of 0.005 s runs none and leaves about 0.015.
    pending_ += world().clock().deltaTime;
    while (pending_ >= kFixedStep) {
        pending_ -= kFixedStep;
        Forward([](auto& p) { p.FixedUpdate(); });
    }
}

// ---- Animator states ----

int AnimatorEventDispatcher::StringToHash(std::string_view text) {
    // This is 32-bit FNV-1a. The unsigned arithmetic wraps by design, and reading each character
    // as unsigned keeps bytes above 127 from being sign-extended. The result may be negative once
    // cast to int, so compare hashes for equality and don't test their sign.
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return int(hash);
}

// Seeds last_ with the state the animator is already in, so the first change has a correct
// "before". That starting state itself is not reported as entered. Without an animator at creation
// nothing is connected, and one added later is not picked up.
void AnimatorEventDispatcher::OnCreate() {
    auto* animator = object().Get<engine::Animator>();
    if (!animator) return;
    last_ = animator->currentState();
    changed_ = animator->stateChanged.Connect([this](const std::string& now) { StateChanged(now); });
}

void AnimatorEventDispatcher::StateChanged(const std::string& now) {
    // last_ moves on before the early return below, so it stays in step with the animator even
    // while there is no notifier to tell.
    std::string before = std::exchange(last_, now);
    auto* notifier = object().Get<AnimatorEventNotifiler>();
    auto* animator = object().Get<engine::Animator>();
    if (!notifier || !animator) return;
    // Returns a copy of the animator's entry for the name. A name that isn't in its list gives a
    // default state carrying just that name, so currentStateInfo_ never keeps data of an earlier
    // state.
    auto info = [&](std::string_view name) {
        auto it = std::find_if(animator->states.begin(), animator->states.end(),
                               [&](const engine::AnimatorState& s) { return s.name == name; });
        if (it != animator->states.end()) return *it;
        engine::AnimatorState unknown;
        unknown.name = std::string(name);
        return unknown;
    };
    // With `state` set to "Run", a change from Idle to Run reports an enter with the hash of
    // "Run", and Run to Idle reports an exit with the hash of "Base Layer.Run". Run to Run reports
    // neither. currentStateInfo_ is set before the call so the receiver can read it from the
    // dispatcher.
    if (before == state && now != state) {
        currentStateInfo_ = info(before);
        notifier->OnAnimatorStateExit(*this, StringToHash(FullPath(before)));
    }
    if (now == state && before != state) {
        currentStateInfo_ = info(now);
        notifier->OnAnimatorStateEnter(*this, StringToHash(now), currentStateInfo_.speed);
    }
}

// ---- Keyboard navigation and selection ----

void AxisEventNotifier::OnKey(std::string_view key) {
    // Key names are matched exactly, and any other key leaves the vector at zero, which stands for
    // "not an arrow" and is not forwarded. Up is positive y.
    glm::vec2 direction(0);
    if (key == "Left") direction = {-1, 0};
    if (key == "Right") direction = {1, 0};
    if (key == "Up") direction = {0, 1};
    if (key == "Down") direction = {0, -1};
    if (direction != glm::vec2(0)) Forward([&](auto& p) { p.OnMove(direction); });
}

void BaseEventNotifier::OnSelect(engine::PointerEvent& e) {
    // The flag changes before the script hears of it, so Update already agrees with the selection
    // if the script's handler causes further events.
    selected_ = true;
    Forward([&](auto& p) { p.OnSelect(e); });
}

void BaseEventNotifier::OnDeselect(engine::PointerEvent& e) {
    selected_ = false;
    Forward([&](auto& p) { p.OnDeselect(e); });
}

void BaseEventNotifier::OnKey(std::string_view key) {
    if (key == "Enter") Forward([](auto& p) { p.OnSubmit(); });
    if (key == "Escape") Forward([](auto& p) { p.OnCancel(); });
}

void BaseEventNotifier::Update() {
    if (selected_) Forward([](auto& p) { p.OnUpdateSelected(); });
}

// ---- The mouse on scene objects ----

void MouseNotifiler::OnPointerDown(engine::PointerEvent&) {
    down_ = true;
    Forward([](auto& p) { p.OnMouseDown(); });
}

void MouseNotifiler::OnPointerUp(engine::PointerEvent&) {
    down_ = false;
    Forward([](auto& p) { p.OnMouseUp(); });
}

void MouseNotifiler::OnPointerEnter(engine::PointerEvent&) {
    over_ = true;
    Forward([](auto& p) { p.OnMouseEnter(); });
}

void MouseNotifiler::OnPointerExit(engine::PointerEvent&) {
    over_ = false;
    Forward([](auto& p) { p.OnMouseExit(); });
}

void MouseNotifiler::OnPointerClick(engine::PointerEvent&) {
    Forward([](auto& p) { p.OnMouseUpAsButton(); });
}

void MouseNotifiler::OnDrag(engine::PointerEvent&) {
    // A drag is passed on only between a down and an up received by this component.
    if (down_) Forward([](auto& p) { p.OnMouseDrag(); });
}

void MouseNotifiler::Update() {
    if (over_) Forward([](auto& p) { p.OnMouseOver(); });
}

// ---- 2D contacts and triggers ----

void Collision2DNotifier::OnCollisionEnter(engine::Collider2D& other) {
    // Recorded before forwarding, so that an exit raised from inside the script's handler finds
    // the entry and removes it.
    touching_.emplace_back(&other);
    Forward([&](auto& p) { p.OnCollisionEnter2D(other); });
}

void Collision2DNotifier::OnCollisionExit(engine::Collider2D& other) {
    // Removes every entry for this collider, so a partner recorded twice gets no further stay
    // calls after one exit.
    std::erase_if(touching_, [&](const auto& ref) { return ref.get() == &other; });
    Forward([&](auto& p) { p.OnCollisionExit2D(other); });
}

void Collision2DNotifier::Update() {
    EachLive(touching_,
             [this](engine::Collider2D& other) { Forward([&](auto& p) { p.OnCollisionStay2D(other); }); });
}

void Trigger2DNotifier::OnTriggerEnter(engine::Collider2D& other) {
    // Follows the same order as the solid contacts: the list first, then the script, with the stay
    // calls sent from Update.
    inside_.emplace_back(&other);
    Forward([&](auto& p) { p.OnTriggerEnter2D(other); });
}

void Trigger2DNotifier::OnTriggerExit(engine::Collider2D& other) {
    std::erase_if(inside_, [&](const auto& ref) { return ref.get() == &other; });
    Forward([&](auto& p) { p.OnTriggerExit2D(other); });
}

void Trigger2DNotifier::Update() {
    EachLive(inside_,
             [this](engine::Collider2D& other) { Forward([&](auto& p) { p.OnTriggerStay2D(other); }); });
}

// ---- Drawing ----

void RenderNotifier::Watch() {
    // Runs on enabling and again in each Update, so a camera that appears or goes is noticed by
    // the next update. The comparison covers order as well as membership.
    auto now = engine::Camera::SortedCameras(world());
    bool same =
        now.size() == cameras_.size() &&
        std::equal(now.begin(), now.end(), cameras_.begin(),
                   [](engine::Camera* c, const engine::Ref<engine::Camera>& r) { return c == r.get(); });
    // OnDisable empties watched_ but leaves cameras_ as it was. Without the second test, enabling
    // again with unchanged cameras would return here and stay unconnected.
    if (same && !watched_.empty()) return;
    watched_.clear();
    cameras_.assign(now.begin(), now.end());
    engine::Camera* own = object().Get<engine::Camera>();
    for (engine::Camera* camera : now) {
        // On an object with a camera of its own, that camera alone is followed, and other cameras
        // fall through both branches. Culling and pre-render share one signal and are forwarded in
        // that order.
        if (camera == own) {
            watched_.push_back(camera->beforeRender.Connect([this] {
                Forward([](auto& p) {
                    p.OnPreCull();
                    p.OnPreRender();
                });
            }));
            watched_.push_back(
                camera->afterRender.Connect([this] { Forward([](auto& p) { p.OnPostRender(); }); }));
            watched_.push_back(camera->imageProcessed.Connect(
                [this](engine::RenderTexture& source, engine::RenderTexture* destination) {
                    Forward([&](auto& p) { p.OnRenderImage(source, destination); });
                }));
        } else if (!own) {
            // Held as a Ref because the lambda outlives this call and the camera may be gone when
            // it runs. The layer is read at drawing time, so moving the object to another layer
            // takes effect without reconnecting.
            engine::Ref<engine::Camera> seer(camera);
            auto sees = [this, seer] { return seer && seer->Sees(object().layer()); };
            watched_.push_back(camera->beforeRender.Connect([this, sees] {
                if (sees()) Forward([](auto& p) { p.OnWillRenderObject(); });
            }));
            watched_.push_back(camera->afterRender.Connect([this, sees] {
                if (sees()) Forward([](auto& p) { p.OnRenderObject(); });
            }));
        }
    }
}

// Visibility is judged by layer: one active drawable and one active camera that sees the object's
// layer are enough, and the drawable's position is not consulted. visible_ starts false, so an
// object that is not seen at first gets no "invisible" call until it has once been visible.
void VisibleNotifier::LateUpdate() {
    bool seen = false;
    for (engine::Drawable* drawable : object().GetAll<engine::Drawable>()) {
        if (!drawable->isActiveAndEnabled()) continue;
        for (engine::Camera* camera : engine::Camera::SortedCameras(world())) {
            if (camera->object().activeInHierarchy() && camera->Sees(object().layer())) seen = true;
        }
    }
    if (seen == visible_) return;
    visible_ = seen;
    if (seen)
        Forward([](auto& p) { p.OnBecameVisible(); });
    else
        Forward([](auto& p) { p.OnBecameInvisible(); });
}

DEFINE_COMPONENT(FixedUpdateNotifier);
DEFINE_COMPONENT(AnimatorEventNotifiler);
DEFINE_COMPONENT(AnimatorEventDispatcher);
DEFINE_COMPONENT(AxisEventNotifier);
DEFINE_COMPONENT(BaseEventNotifier);
DEFINE_COMPONENT(MouseNotifiler);
DEFINE_COMPONENT(Collision2DNotifier);
DEFINE_COMPONENT(Trigger2DNotifier);
DEFINE_COMPONENT(TransformChangedNotifier);
DEFINE_COMPONENT(UIBehaviourNotifier);
DEFINE_COMPONENT(RenderNotifier);
DEFINE_COMPONENT(VisibleNotifier);
DEFINE_COMPONENT(GizmosNotifier);

}  // namespace framework::plugins
