/*
 * Checks how counted objects are released through their holder's list, how marked behaviours and
 * objects enter the command registry, and that a singleton is built once. Disposing a list lowers
 * the count of its entries, and an entry is disposed when its count arrives at zero. The registry
 * tests bring the two together: destroying a scene object takes its behaviour out of the registry
 * and also releases what was on the behaviour's list.
 */
#include "engine/scene/world.h"
#include "framework/core/singleton.h"
#include "framework/core/zuv_behaviour.h"
#include "framework/core/zuv_object.h"
#include "framework/plugins/command.h"
#include "framework/plugins/member_access.h"
#include "framework/plugins/object_registry.h"

#include <gtest/gtest.h>

namespace {

using namespace framework;
using ExtendReleaseList::addToReleaseList;
using ExtendReleaseList::DisposeReleaseList;

// A counted record that notes when it is disposed, and can run something then.
class Counted : public IRefCounter {
public:
    // A record made with the default count of 1 is disposed by its first release.
    explicit Counted(int count = 1) { SetRefCount(count); }
    void Dispose() override {
        ++disposed;
        if (onDispose) onDispose();
    }
    int disposed = 0;
    std::function<void()> onDispose;
};

struct Holder : IReleaseList {};

// Adding an entry does not raise its count. `twice` starts at 2 and is listed two times, so its
// two releases take it to 1 and then 0, and it is disposed at the second one. The walk runs
// backwards, so `once`, added last, is disposed before it.
TEST(ReleaseLists, DisposingReleasesEachEntryOnceFromTheLastAndSkipsNulls) {
    Holder holder;
    DisposeReleaseList(holder);  // no list yet: nothing happens
    EXPECT_EQ(holder.AutoReleaseList, nullptr);

    auto twice = std::make_shared<Counted>(2);
    auto once = std::make_shared<Counted>(1);
    std::vector<const IRefCounter*> order;
    once->onDispose = [&] { order.push_back(once.get()); };
    twice->onDispose = [&] { order.push_back(twice.get()); };
    addToReleaseList(holder, twice);
    addToReleaseList(holder, nullptr);
    addToReleaseList(holder, twice);
    addToReleaseList(holder, once);

    DisposeReleaseList(holder);
    EXPECT_EQ(once->disposed, 1);
    EXPECT_EQ(twice->disposed, 1);
    EXPECT_EQ(order, (std::vector<const IRefCounter*>{once.get(), twice.get()}));
    ASSERT_NE(holder.AutoReleaseList, nullptr);
    EXPECT_TRUE(holder.AutoReleaseList->empty());

    // The list was emptied but kept, so a second disposal finds nothing to release and the count
    // stays at 0 instead of falling to -1.
    DisposeReleaseList(holder);
    EXPECT_EQ(twice->RefCount(), 0);
    EXPECT_EQ(twice->disposed, 1);
}

TEST(ReleaseLists, AnEntryThatShrinksTheListWhileDisposedDoesNotDerailTheWalk) {
    Holder holder;
    auto first = std::make_shared<Counted>();
    auto last = std::make_shared<Counted>();
    // `last` is released first, and its callback removes the entry at index 0 while the walk is
    // under way. The middle entry then slides from index 1 to 0, so a walk that trusted its old
    // positions could reach past the end.
    last->onDispose = [&] { ExtendReleaseList::removeFromReleaseList(holder, first.get()); };
    addToReleaseList(holder, first);
    addToReleaseList(holder, std::make_shared<Counted>());
    addToReleaseList(holder, last);
    DisposeReleaseList(holder);
    EXPECT_EQ(last->disposed, 1);
    EXPECT_EQ(first->disposed, 0);  // taken out of the list before its turn
}

TEST(ReleaseLists, ReleasingBelowZeroDoesNotDispose) {
    // Disposal depends on the count arriving at exactly zero from above. Here it goes from 0 to -1
    // without disposal, then through 0 to 1 by two retains, and the last release brings it to 0
    // and disposes.
    Counted counted(0);
    ExtendRefCounter::Release(counted);
    EXPECT_EQ(counted.RefCount(), -1);
    EXPECT_EQ(counted.disposed, 0);
    ExtendRefCounter::Retain(counted);
    ExtendRefCounter::Retain(counted);
    ExtendRefCounter::Release(counted);
    EXPECT_EQ(counted.disposed, 1);
}

// A command provider whose class carries the registry mark, and one without it.
class MarkedPanel : public ZuvRegistBehaviour, public plugins::ICammandProvider {
    COMPONENT(MarkedPanel, ZuvRegistBehaviour)
    MEMBERS(m) { m.Mark(plugins::ObjectRegistAttribute()); }
};
DEFINE_COMPONENT(MarkedPanel);
// Declares no mark of its own, so its entry in the registry can only come from the mark on its
// base class.
class MarkedPanelChild : public MarkedPanel {
    COMPONENT(MarkedPanelChild, MarkedPanel)
};
DEFINE_COMPONENT(MarkedPanelChild);
// A command provider like MarkedPanel, so the absent mark is the difference that keeps it out of
// the registry.
class PlainPanel : public ZuvRegistBehaviour, public plugins::ICammandProvider {
    COMPONENT(PlainPanel, ZuvRegistBehaviour)
};
DEFINE_COMPONENT(PlainPanel);

class MarkedModel : public ZuvRegistObject, public plugins::ICammandProvider {
    REFLECTED(MarkedModel, ZuvRegistObject)
    MEMBERS(m) { m.Mark(plugins::ObjectRegistAttribute()); }
};

// Entries are found under their class name, which is why the tests pass the name as text besides
// the type.
plugins::ObjectRegistorEntry& CommandRegistry() { return *plugins::ObjectRegistor::CmdObjsResistor(); }

TEST(BaseBehaviours, AMarkedBehaviourIsRegisteredWhileItLivesAndGivesBackItsAssets) {
    engine::World world;
    auto& object = world.CreateObject("panel");
    auto& panel = object.Add<MarkedPanelChild>();  // the mark is inherited
    auto& plain = object.Add<PlainPanel>();
    EXPECT_TRUE(panel.registerState());
    EXPECT_EQ(CommandRegistry().GetInstance<MarkedPanelChild>("MarkedPanelChild"), &panel);
    EXPECT_FALSE(plain.registerState());
    EXPECT_FALSE(CommandRegistry().ObjectDict().contains("PlainPanel"));
    plain.UnRegisterFromObjectRegistor();  // not registered: nothing happens

    // The count is 1 and the panel's list holds the asset once, so the single release at the
    // panel's destruction disposes it.
    auto asset = std::make_shared<Counted>();
    addToReleaseList(panel, asset);
    // Both effects are checked straight afterwards with no world step between, so they have to
    // happen inside this call.
    world.DestroyNow(object);
    EXPECT_EQ(asset->disposed, 1);
    EXPECT_FALSE(CommandRegistry().ObjectDict().contains("MarkedPanelChild"));
}

TEST(BaseBehaviours, ARegisteringObjectEntersTheRegistryWhenMade) {
    // Making the object through Make is enough to register it; the test makes no registration
    // call. The base class itself has no mark and stays out.
    auto model = ZuvRegistObject::Make<MarkedModel>();
    EXPECT_EQ(CommandRegistry().GetInstance<MarkedModel>("MarkedModel"), model.get());
    auto plain = ZuvRegistObject::Make<ZuvRegistObject>();
    EXPECT_FALSE(CommandRegistry().ObjectDict().contains("ZuvRegistObject"));
}

struct Made : Singleton<Made> {
    Made() { ++constructed; }
    static inline int constructed = 0;
};

TEST(BaseBehaviours, ASingletonIsMadeOnceOnFirstUse) {
    // The counter is static and shared by the whole process, so no other test may call
    // Made::Instance before this one.
    EXPECT_EQ(Made::constructed, 0);
    EXPECT_EQ(&Made::Instance(), &Made::Instance());
    EXPECT_EQ(Made::constructed, 1);
}

}  // namespace
