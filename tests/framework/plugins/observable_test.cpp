/*
 * Exercises observable models, the registry that finds them by class name, and the binder that
 * reaches their members by name. Models announce changes to observers through a message, and
 * marked models enter the registry as they are constructed. The registry is static state, so its
 * fixture installs a new one before each test. Binder commands either start a routine or write a
 * field, converting string arguments on the way.
 */
#include "framework/plugins/observable.h"
#include "framework/plugins/object_registry.h"

#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

namespace framework::plugins {
namespace {

class Score : public ObservableObject {
    REFLECTED(Score, ObservableObject)

public:
    // While the base constructor runs the object is not yet a Score, so its class description is
    // passed down explicitly.
    Score() : ObservableObject(StaticReflection()) {}
    int points = 0;
    FIELDS(points)
    bool SetPoints(int value) { return Set(points, value, "points"); }
    int Times(int factor) { return points * factor; }
    MEMBERS(m) { m.Method<&Self::Times>("Times"); }
};

class Listed : public ObservableObject {
    REFLECTED(Listed, ObservableObject)

public:
    Listed() : ObservableObject(StaticReflection()) {}
    // The mark makes instances register themselves during construction. Score lacks it and stays
    // out of the registry unless added by hand.
    MEMBERS(m) { m.Mark(ObjectRegistAttribute()); }
};

namespace elsewhere {
// Shares its short name with the class above but not its namespace, to show that the registry key
// is the short name alone.
class Listed : public ObservableObject {
    REFLECTED(Listed, ObservableObject)

public:
    Listed() : ObservableObject(StaticReflection()) {}
    MEMBERS(m) { m.Mark(ObjectRegistAttribute()); }
};
}  // namespace elsewhere

// The sink captures this and writes to lines, so lines is declared first: it exists before the
// sink starts and outlives it. The capture also means an instance must stay where it was built.
struct Warnings {
    std::vector<std::string> lines;
    engine::log::SinkScope sink{[this](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Warning) lines.emplace_back(text);
    }};
};

class Registry : public ::testing::Test {
protected:
    // Replacing the static registry drops entries left by an earlier test, whose models are gone
    // by now.
    void SetUp() override {
        ObjectRegistor::SetModelObjsResistor(ObjectRegistorEntry::For<ObservableObject>());
    }
    ObjectRegistorEntry& models() { return *ObjectRegistor::ModelObjsResistor(); }
};

TEST_F(Registry, MarkedModelsRegisterAndTheLastOfAClassWins) {
    Warnings warnings;
    // Both instances stay alive here, so the warning comes from a true clash of keys. The newcomer
    // takes the key over.
    auto first = std::make_unique<Listed>();
    Listed second;
    EXPECT_EQ(warnings.lines, std::vector<std::string>{"has exist same key in dictionay Listed"});
    EXPECT_EQ(models().GetInstance<Listed>("Listed"), &second);
    EXPECT_EQ(models().GetInstance<Score>("Listed"), nullptr);  // another kind: none, the key stays
    EXPECT_EQ(models().ObjectDict().size(), 1u);

    models().RemoveInstance(*first);  // removes the key, though it names the second
    EXPECT_EQ(models().GetInstance<Listed>("Listed"), nullptr);
    Score unmarked;
    EXPECT_TRUE(models().ObjectDict().empty());
}

TEST_F(Registry, ClassesOfOneShortNameShareAKeyAndDeadEntriesGo) {
    Warnings warnings;
    {
        Listed here;
        elsewhere::Listed there;
        EXPECT_EQ(warnings.lines.size(), 1u);
        EXPECT_EQ(models().GetInstance<ObservableObject>("Listed"), &there);
    }
    // The destroyed model's entry is still counted. It is the next lookup that finds it dead,
    // returns null and erases the key.
    EXPECT_EQ(models().ObjectDict().size(), 1u);
    EXPECT_EQ(models().GetInstance<ObservableObject>("Listed"), nullptr);
    EXPECT_TRUE(models().ObjectDict().empty());
}

TEST_F(Registry, ObjectsOfAnotherKindAreNeitherAddedNorRemoved) {
    auto entry = ObjectRegistorEntry::For<Score>();
    Listed listed;
    entry->AddInstance(listed);
    EXPECT_TRUE(entry->ObjectDict().empty());
    // Score carries no mark, so it gets into this entry through the explicit call. Removing the
    // Listed object afterwards must not disturb it.
    Score score;
    entry->AddInstance(score);
    entry->RemoveInstance(listed);
    EXPECT_EQ(entry->GetInstance<Score>("Score"), &score);
}

TEST(ObservableModel, SetAnnouncesOnlyChangesWithOneReusedMessage) {
    Score score;
    std::vector<std::string> seen;
    const ObservableMessage* kept = nullptr;
    // Storing the address of the message works because the model keeps reusing one message object;
    // an observer that needs an old value has to copy it.
    auto connection = score.AddObserver([&](const ObservableMessage& message) {
        kept = &message;
        seen.push_back(message.ToString() + "#" + std::to_string(message.ID));
        EXPECT_EQ(message.Sender, &score);
    });
    // points already is 0, so Set reports no change and nothing is announced.
    EXPECT_FALSE(score.SetPoints(0));
    EXPECT_TRUE(score.SetPoints(4));
    EXPECT_EQ(seen, std::vector<std::string>{"BindingMessage points 4#0"});
    // An announcement by number carries an empty name, which leaves two spaces in the text; one by
    // name carries the number 0.
    score.NotifyUpdate(7, Value(std::string("x")));
    EXPECT_EQ(seen.back(), "BindingMessage  x#7");
    score.NotifyUpdate("other", Value(1.5f));
    EXPECT_EQ(kept->Name, "other");  // a kept message shows the latest announcement
    EXPECT_EQ(*kept->CastValue<float>(), 1.5f);
    // CastValue wants the exact type held: the float 1.5 is not converted to int but refused with
    // an exception.
    EXPECT_THROW(kept->CastValue<int>(), MemberError);

    connection.Disconnect();
    // The value does change, but the count stays at the three messages heard before disconnecting.
    score.SetPoints(9);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(ObservableModel, ReadsMembersByNameAndConvertsMethodArguments) {
    Score score;
    score.SetPoints(3);
    EXPECT_EQ(std::any_cast<int>(score.GetValue("points")), 3);
    // The string "5" is converted to the int parameter, giving 3 * 5 = 15.
    EXPECT_EQ(std::any_cast<int>(score.GetValue("Times", Value(std::string("5")))), 15);
    test::ExpectErrors errors;
    EXPECT_FALSE(score.GetValue("nothing").has_value());
    EXPECT_EQ(
        errors.messages,
        std::vector<std::string>{"Member not found ! nothing framework.plugins.(anonymous namespace).Score"});
    // After disposal even a member that exists yields an empty value.
    score.Dispose();
    EXPECT_FALSE(score.GetValue("points").has_value());
}

// Offers the plain property-change notification, not the model interface.
class Notifying : public Reflected, public IPropertyChangeNotifier {
    REFLECTED(Notifying, Reflected)
};

TEST(ObservableModel, ABinderHearsAPlainNotifierUntilDisposed) {
    Notifying plain;
    // Constructing the binder is what subscribes it, and Dispose has to take that subscription
    // away again.
    ModelBinder binder(plain);
    EXPECT_FALSE(plain.PropertyChanged.empty());
    binder.Dispose();
    EXPECT_TRUE(plain.PropertyChanged.empty());
}

class Runner : public engine::Component {
    COMPONENT(Runner, engine::Component)

public:
    int steps = 0;
    int level = 0;
    FIELDS(level)
    engine::Routine Count(int times) {
        // Each pass counts first and then waits for a frame, so steps shows how far the routine
        // has come.
        for (int i = 0; i < times; ++i) {
            ++steps;
            co_await engine::NextFrame();
        }
    }
    MEMBERS(m) { m.Method<&Self::Count>("Count"); }
};
DEFINE_COMPONENT(Runner);

TEST(ModelBinderOnComponents, StartsRoutineMethodsAndWritesFields) {
    engine::World world;
    auto& runner = world.CreateObject("runner").Add<Runner>();
    ModelBinder binder(runner);
    // The routine gets "2" as an int. It takes step one inside Command and step two during the
    // next world step.
    binder.Command("Count", Value(std::string("2")));
    EXPECT_EQ(runner.steps, 1);  // the first step runs at once
    world.Step(0.1);
    EXPECT_EQ(runner.steps, 2);
    // The same call writes a value when the name belongs to a field instead of a method.
    binder.Command("level", Value(std::string("4")));
    EXPECT_EQ(runner.level, 4);

    test::ExpectErrors errors;
    // Routines need an active object, so on an inactive one the command logs an error naming the
    // object and its component class.
    runner.object().SetActive(false);
    binder.Command("Count", Value(1));
    ASSERT_FALSE(errors.messages.empty());
    EXPECT_EQ(errors.messages.front(), "Behavior is inactive ! runner (Runner)");
    binder.Command("Nothing");
    EXPECT_EQ(errors.messages.back(),
              "Member not found ! Nothing framework.plugins.(anonymous namespace).Runner");
}

}  // namespace
}  // namespace framework::plugins
