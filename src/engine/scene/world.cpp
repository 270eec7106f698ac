/*
 * Owns scenes of objects with their components and drives them one frame at a time. New objects
 * wait in limbo_ until placed; Register enters a component into live_, pendingStarts_ and the
 * matching kept lists, and Step works through these in a fixed order. Destruction has two halves:
 * hooks run and handles are cut at once, but the memory is parked in deadObjects_ and
 * deadComponents_ until RunDestruction clears them, so a loop may go on using a raw pointer after
 * a hook. The loops also count on Unregister nulling slots of live_, not erasing them.
 */
#include "engine/scene/world.h"

#include "engine/scene/log.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine {
namespace {

// Worlds nest like a stack: each constructor saves this pointer in previous_ and its destructor
// puts it back, so they must end in the reverse order of their creation.
World* current = nullptr;

// The guard without a std::function around the action, for the calls made on every component
// every frame; `what` names the caller only once something has gone wrong.
template <class What, class Action>
bool Guarded(const What& what, const Action& action) {
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        log::Error("{}: {}", what(), e.what());
    } catch (...) {
        log::Error("{}: unknown exception", what());
    }
    return false;
}

}  // namespace

Scene::Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}
Scene::~Scene() = default;

World::World() : previous_(current) {
    current = this;
    // The order is a rule: persistentScene() is the front of scenes_ and activeScene() the back.
    scenes_.push_back(std::make_unique<Scene>("persistent", true));
    scenes_.push_back(std::make_unique<Scene>("main"));
}

World::~World() {
    // Every hook runs while the world is still whole, then everything goes.
    for (size_t i = scenes_.size(); i-- > 0;) {
        auto& roots = scenes_[i]->roots_;
        while (!roots.empty()) {
            Object& root = *roots.back();
            DestroyNow(root);
            // DestroyNow returns early for an object already marked destroying_ and leaves it in
            // the list. Without this pop the loop would never end.
            if (!roots.empty() && roots.back().get() == &root) roots.pop_back();
        }
    }
    routines_.clear();
    deadObjects_.clear();
    deadComponents_.clear();
    limbo_.clear();
    scenes_.clear();
    // Restored last, so destructors run by the clears above still find this world through
    // Current().
    current = previous_;
}

// Needs a living world; ask HasCurrent() first where there may be none.
World& World::Current() { return *current; }
bool World::HasCurrent() { return current != nullptr; }

bool World::Guard(std::string_view what, const std::function<void()>& action) {
    return Guarded([what] { return what; }, action);
}

// ---- Objects ----

std::unique_ptr<Object> World::NewDetached(std::string name, bool rect) {
    return std::unique_ptr<Object>(new Object(*this, std::move(name), rect));
}

Object& World::CreateObject(std::string name, Object* parent, bool rect) {
    // limbo_ owns the object until SetParent moves it into the tree. The reference is to the
    // object, not to the vector's slot, so it stays good when ownership moves.
    limbo_.push_back(NewDetached(std::move(name), rect));
    return Place(*limbo_.back(), parent);
}

// Moves an object out of limbo to its place, which runs its hooks if it is active there.
Object& World::Place(Object& built, Object* parent) {
    built.SetParent(parent, false);
    return built;
}

void World::Destroy(Object& object, double delay) {
    // The clock moves only at the start of Step, so a delay of 0 is due in this frame's
    // RunDestruction. At time 10 a delay of 2 waits for the first frame that reaches 12, and while
    // timeScale is 0 it does not come closer.
    pendingDestroys_.push_back({Ref<Object>(object), {}, clock_.time + delay});
}

void World::Destroy(Component& component, double delay) {
    pendingDestroys_.push_back({{}, Ref<Component>(component), clock_.time + delay});
}

void World::DestroyNow(Component& c) {
    // Stops a second round when a hook below asks to destroy the same component again.
    if (c.destroying_) return;
    c.destroying_ = true;
    if (c.enabledHookRan_) {
        // Cleared before the call, so nothing that OnDisable sets off can run it twice.
        c.enabledHookRan_ = false;
        Guard(c.GetClass().name, [&c] { c.OnDisable(); });
    }
    if (c.created_) Guard(c.GetClass().name, [&c] { c.OnDestroy(); });
    StopRoutines(c);
    CancelDelayed(c);
    Unregister(c);
    // Comes after the hooks and CancelDelayed, which still need handles to this component to
    // resolve.
    c.MarkDestroyed();
    auto& list = c.owner_->components_;
    // Looked up only now, as the hooks may have changed the list. Bury keeps the component alive,
    // so c.owner_ can still be read below.
    auto it = std::find_if(list.begin(), list.end(), [&c](auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        Bury(std::move(*it));
        list.erase(it);
        ++c.owner_->componentsVersion_;
    }
}

void World::DestroyNow(Object& object) {
    if (object.destroying_) return;
    // All hooks of the subtree run before any handle in it is cut, so a hook can still reach its
    // neighbours. Only the top object is detached; its descendants stay inside it and are buried
    // with it.
    DestroySubtree(object);
    FinishDestroy(object);
    if (auto self = object.Detach()) Bury(std::move(self));
}

// Runs the hooks of a subtree that is going: disable, then destroy, top down.
void World::DestroySubtree(Object& object) {
    object.destroying_ = true;
    // Indexed, with the size read again each time, because a hook may add components; those are
    // then taken down too. The children below are walked the same way.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->destroying_) continue;
        c->destroying_ = true;
        if (c->enabledHookRan_) {
            c->enabledHookRan_ = false;
            Guard(c->GetClass().name, [c] { c->OnDisable(); });
        }
        if (c->created_) Guard(c->GetClass().name, [c] { c->OnDestroy(); });
        StopRoutines(*c);
        CancelDelayed(*c);
    }
    for (size_t i = 0; i < object.children_.size(); ++i) {
        if (!object.children_[i]->destroying_) DestroySubtree(*object.children_[i]);
    }
}

// After the hooks: nothing of the subtree can be reached through a handle.
void World::FinishDestroy(Object& object) {
    object.activeInHierarchy_ = false;
    for (auto& c : object.components_) {
        Unregister(*c);
        c->MarkDestroyed();
    }
    for (auto& child : object.children_) FinishDestroy(*child);
    object.MarkDestroyed();
}

void World::Bury(std::unique_ptr<Object> object) { deadObjects_.push_back(std::move(object)); }
void World::Bury(std::unique_ptr<Component> component) { deadComponents_.push_back(std::move(component)); }

void World::Register(Component& c) {
    c.order_ = nextOrder_++;
    // Remembering the slot lets Unregister find it without a search; CompactLive must keep it up
    // to date.
    c.liveIndex_ = live_.size();
    live_.push_back(&c);
    pendingStarts_.emplace_back(c);
    // A new member goes to the end and only marks the list as unsorted. Adding a hundred
    // components thus costs one sort, at the next ComponentsOf.
    for (auto& list : kept_) {
        if (c.GetClass().IsA(*list->cls)) {
            list->members.push_back(&c);
            list->inTreeOrder = false;
        }
    }
}

void World::Unregister(Component& c) {
    // The slot is nulled so that loops over live_ keep their indexes. Checking that it holds this
    // component covers one that is not in the list or was already taken out.
    if (c.liveIndex_ < live_.size() && live_[c.liveIndex_] == &c) live_[c.liveIndex_] = nullptr;
    // Taking members out keeps the others in order. Only the lists of its classes hold it.
    for (auto& list : kept_)
        if (c.GetClass().IsA(*list->cls)) std::erase(list->members, &c);
}

// Drops the nulls that destroyed components left, keeping creation order; only the components
// after the first null move.
void World::CompactLive() {
    // With a, null, b, null, c, kept starts at 1, b moves to slot 1 and c to slot 2, and the list
    // shrinks to 3. Indexes change here, so this must not run inside a loop over live_.
    size_t kept = size_t(std::find(live_.begin(), live_.end(), nullptr) - live_.begin());
    for (size_t i = kept; i < live_.size(); ++i) {
        Component* c = live_[i];
        if (!c) continue;
        c->liveIndex_ = kept;
        live_[kept++] = c;
    }
    live_.resize(kept);
}

// ---- Kept lists ----

const std::vector<Component*>& World::ComponentsOf(const ComponentClass& cls) {
    // Lists are matched by the address of the class, and one is made for each class asked for.
    auto it = std::find_if(kept_.begin(), kept_.end(), [&cls](auto& list) { return list->cls == &cls; });
    if (it == kept_.end()) {
        kept_.push_back(std::make_unique<KeptList>(KeptList{&cls, {}, false}));
        it = std::prev(kept_.end());
        for (Component* c : live_) {
            if (c && c->GetClass().IsA(cls)) (*it)->members.push_back(c);
        }
    }
    KeptList& list = **it;
    if (!list.inTreeOrder) PutInTreeOrder(list);
    // The reference outlives growth of kept_, since each list has its own allocation. Its contents
    // do change when components are registered or destroyed, so a caller that does either while
    // walking needs a copy.
    return list.members;
}

// Moving a subtree leaves the order of everything outside it alone, so a list with no member in it
// stays sorted. The others are only marked, and several moves cost one sort.
void World::Moved(const Object& object) {
    for (auto& list : kept_) {
        if (!list->inTreeOrder) continue;
        list->inTreeOrder = std::none_of(list->members.begin(), list->members.end(),
                                         [&object](Component* c) { return c->owner_->IsChildOf(object); });
    }
}

// Sorts by each member's place: its scene, then its object's index among its siblings at every
// level from the root down, then its own index among the object's components, which come before
// the object's children. Objects still being built come after every scene.
void World::PutInTreeOrder(KeptList& list) {
    auto indexIn = [](const auto& items, const auto* item) {
        auto it = std::find_if(items.begin(), items.end(), [item](auto& p) { return p.get() == item; });
        return uint32_t(it - items.begin());
    };
    // Keys are worked out once per member; doing it in the comparison would repeat the walk to the
    // root and its searches many times over.
    std::vector<std::pair<std::vector<uint32_t>, Component*>> keyed;
    keyed.reserve(list.members.size());
    for (Component* c : list.members) {
        // Read backwards: an object's components (0, index) come before its children (index + 1).
        std::vector<uint32_t> key{indexIn(c->owner_->components_, c), 0};
        const Object* o = c->owner_;
        for (; o->parent_; o = o->parent_) key.push_back(indexIn(o->parent_->children_, o) + 1);
        if (o->scene_) {
            key.push_back(indexIn(o->scene_->roots_, o));
            key.push_back(indexIn(scenes_, o->scene_));
        } else {
            key.push_back(indexIn(limbo_, o));
            key.push_back(uint32_t(scenes_.size()));
        }
        // Component 2 of the first child of root 3 in scene 1 gets 1, 3, 1, 0, 2. Component 0 of
        // that root gets 1, 3, 0, 0 and sorts first, as 0 is less than 1 in the third place. With
        // two scenes, objects in limbo start with 2.
        std::reverse(key.begin(), key.end());
        keyed.emplace_back(std::move(key), c);
    }
    std::sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) list.members[i] = keyed[i].second;
    list.inTreeOrder = true;
}

// ---- Scenes ----

Scene& World::CreateScene(std::string name) {
    // Added at the back, so the new scene becomes the active one.
    scenes_.push_back(std::make_unique<Scene>(std::move(name)));
    return *scenes_.back();
}

void World::DropScene(Scene& scene) {
    while (!scene.roots_.empty()) {
        Object& root = *scene.roots_.back();
        DestroyNow(root);
        if (!scene.roots_.empty() && scene.roots_.back().get() == &root) scene.roots_.pop_back();
    }
    // The roots outlive the scene in deadObjects_, but the reference passed in is dead after the
    // erase.
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&scene](auto& s) { return s.get() == &scene; });
    if (it != scenes_.end()) scenes_.erase(it);
}

void World::KeepAcrossLoads(Object& object) {
    Object* root = &object;
    while (root->parent_) root = root->parent_;
    // The whole tree moves, even when a child was passed. A tree still being built has no scene
    // yet and is left alone.
    if (!root->scene_ || root->scene_->persistent_) return;
    Moved(*root);
    auto self = root->Detach();
    root->scene_ = &persistentScene();
    persistentScene().roots_.push_back(std::move(self));
}

// ---- The frame ----

void World::Step(double realSeconds) {
    clock_.realDeltaTime = std::max(0.0, realSeconds);
    // The cap comes before the scale: with maxDeltaTime 0.1 and timeScale 0.5, a frame of 0.3
    // seconds gives 0.05 here, while realDeltaTime stays 0.3.
    clock_.deltaTime = std::min(clock_.realDeltaTime, clock_.maxDeltaTime) * std::max(0.0, clock_.timeScale);
    clock_.realTime += clock_.realDeltaTime;
    clock_.time += clock_.deltaTime;
    clock_.ambientOwed += clock_.deltaTime;
    clock_.ambientRealOwed += clock_.realDeltaTime;
    // Time is saved up until a frame marked ambientFrame takes it all. If every second frame is
    // marked and each lasts 0.01, the values alternate between 0 and 0.02, so none is lost.
    clock_.ambientDeltaTime = clock_.ambientFrame ? std::exchange(clock_.ambientOwed, 0.0) : 0.0;
    clock_.ambientRealDeltaTime = clock_.ambientFrame ? std::exchange(clock_.ambientRealOwed, 0.0) : 0.0;
    ++clock_.frame;

    // Starts come before updates, so a visible component gets OnStart and its first Update in one
    // frame. Destruction comes before drawing, so what was destroyed in this frame is gone when
    // drawPhase fires.
    inputPhase();
    RunStarts();
    RunUpdates(false);
    RunRoutines(false);
    RunDelayed();
    RunUpdates(true);
    layoutPhase();
    RunDestruction();
    drawPhase();
    endOfFrame_ = true;
    RunRoutines(true);
    endOfFrame_ = false;
}

// Entries to look at are moved into a batch, so an OnStart may add to pendingStarts_ during the
// loop. With 50 known to be hidden, 3 new ones and no activation since, only the 3 are visited.
void World::RunStarts() {
    // Components made during a start wait for the next frame.
    // Those still known to be hidden stay where they are; the rest are looked at.
    size_t unchanged = activations_ == startsSeenAt_ ? std::min(startsWaiting_, pendingStarts_.size()) : 0;
    std::vector<Ref<Component>> batch;
    if (unchanged == 0) {
        batch.swap(pendingStarts_);
        // Hidden components are moved back, not copied, into room made once.
        pendingStarts_.reserve(batch.size());
    } else {
        batch.assign(std::make_move_iterator(pendingStarts_.begin() + ptrdiff_t(unchanged)),
                     std::make_move_iterator(pendingStarts_.end()));
        pendingStarts_.resize(unchanged);
    }
    uint64_t activationsBefore = activations_;
    size_t waiting = unchanged;
    for (size_t i = 0; i < batch.size(); ++i) {
        Component* c = batch[i].get();
        // Destroyed and already started components leave the queue here, as they are not pushed
        // back.
        if (!c || c->started_) continue;
        if (!c->isActiveAndEnabled()) {
            // Still all found hidden, unless a start has added a component in between.
            if (pendingStarts_.size() == waiting) ++waiting;
            // Once a start has appended a component, the size runs ahead of waiting and counting
            // stops, so the counted ones always form an unbroken front.
            pendingStarts_.push_back(std::move(batch[i]));
            continue;
        }
        // Set before the call, so an OnStart that throws is not tried again and the component
        // still gets updates.
        c->started_ = true;
        Guard(c->GetClass().name, [c] { c->OnStart(); });
    }
    startsSeenAt_ = activations_;
    // If a start activated something, a component skipped earlier in the batch may be visible by
    // now, so the next frame looks at all of them.
    startsWaiting_ = activations_ == activationsBefore ? waiting : 0;
}

void World::RunUpdates(bool late) {
    // Components added during the pass lie beyond count and wait. Slots are read by index because
    // live_ may reallocate, and one destroyed on the way reads null.
    size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        auto what = [c] { return c->GetClass().name; };
        if (late) {
            Guarded(what, [c] { c->LateUpdate(); });
        } else {
            Guarded(what, [c] { c->Update(); });
        }
    }
}

void World::RunRoutines(bool endOfFrame) {
    size_t count = routines_.size();
    bool ended = false;
    for (size_t i = 0; i < count; ++i) {
        // The copied pointer keeps the state alive while it steps, even if routines_ reallocates.
        auto state = routines_[i];
        if (state->finished || state->running) continue;
        if (endOfFrame && state->wait.kind != WaitCondition::Kind::EndOfFrame) continue;
        if (state->IsReady(*this)) state->Step();
        ended = ended || state->finished;
    }
    // A routine waiting for one that has just ended goes on in the same frame,
    // as after a call.
    while (ended) {
        // Repeats until a pass ends no routine. If A waits for B and B for C, in that list order,
        // C ends in the loop above, B in the first pass here and A in the second.
        ended = false;
        for (size_t i = 0; i < routines_.size(); ++i) {
            auto state = routines_[i];
            if (state->finished || state->running || state->wait.kind != WaitCondition::Kind::Routine)
                continue;
            if (!state->IsReady(*this)) continue;
            state->Step();
            ended = ended || state->finished;
        }
    }
    std::erase_if(routines_, [](auto& s) { return s->finished; });
}

void World::AddDelayed(Component& owner, double seconds, bool realTime, std::function<void()> action) {
    double now = realTime ? clock_.realTime : clock_.time;
    // The due time belongs to the chosen clock, so a real-time call still comes while timeScale is
    // 0. The running number settles ties.
    delayed_.push_back({Ref<Component>(owner), now + seconds, realTime, nextOrder_++, std::move(action)});
}

void World::CancelDelayed(const Component& owner) {
    for (auto& d : delayed_) {
        // Matches through the handle, so it has to run before the owner is marked destroyed.
        if (d.owner.get() == &owner) d.action = nullptr;
    }
}

void World::RunDelayed() {
    // Due calls are taken out before any runs, so an action may add more; those are first looked
    // at in the next frame.
    std::vector<Delayed> due;
    for (auto& d : delayed_) {
        double now = d.realTime ? clock_.realTime : clock_.time;
        if (d.action && now >= d.due) due.push_back(std::move(d));
    }
    std::erase_if(delayed_, [](auto& d) { return !d.action; });
    // Calls due at 1.0 with orders 7 and 5 and one due at 0.5 with order 9 run as 9, 5, 7.
    std::sort(due.begin(), due.end(),
              [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (auto& d : due) {
        // An earlier action may have destroyed the owner; its handle then reads none and the call
        // is dropped.
        if (d.owner) Guard(d.owner->GetClass().name, d.action);
    }
}

void World::RunDestruction() {
    // A hook may ask for more destruction: keep going until nothing is due.
    for (int round = 0; round < 100; ++round) {
        std::vector<Pending> due;
        for (auto& p : pendingDestroys_) {
            if (p.due <= clock_.time) due.push_back(p);
        }
        if (due.empty()) break;
        // Removed before the hooks run, so requests they add stay for the next round. After 100
        // rounds the remainder waits for the next frame, so hooks that keep asking cannot hang
        // this one.
        std::erase_if(pendingDestroys_, [this](auto& p) { return p.due <= clock_.time; });
        for (auto& p : due) {
            if (auto* o = p.object.get()) DestroyNow(*o);
            if (auto* c = p.component.get()) DestroyNow(*c);
        }
    }
    // Drops later requests whose target has already gone some other way.
    std::erase_if(pendingDestroys_, [](auto& p) { return !p.object && !p.component; });
    // Runs once the hooks are done. After the two clears, raw pointers to anything destroyed
    // before this point are dead.
    CompactLive();
    deadComponents_.clear();
    deadObjects_.clear();
}

// Unlike RunUpdates this does not ask for started_, so OnFocus can reach a component before its
// OnStart. The same holds for quit and pause.
void World::SendFocus(bool focused) {
    size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (c && c->isActiveAndEnabled()) Guard(c->GetClass().name, [c, focused] { c->OnFocus(focused); });
    }
}

// Only tells the components; nothing is disabled or destroyed here.
void World::SendQuit() {
    size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (c && c->isActiveAndEnabled()) Guard(c->GetClass().name, [c] { c->OnQuitting(); });
    }
}

void World::SendPause(bool paused) {
    size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (c && c->isActiveAndEnabled()) Guard(c->GetClass().name, [c, paused] { c->OnPause(paused); });
    }
}

}  // namespace engine
