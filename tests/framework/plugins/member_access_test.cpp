/*
 * Checks the reflection layer that reads, writes and calls members by name, the commands built on
 * it, and the conversion of loosely typed values. Small classes declare their fields, methods and
 * properties through macros, and the tests look those members up at run time and pass values as
 * std::any. A failed lookup gives an empty result, while a wrong type or a wrong object throws
 * MemberError.
 */
#include "framework/plugins/member_access.h"
#include "framework/plugins/command.h"
#include "framework/plugins/converter.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace framework::plugins {
namespace {

// Has no 0 and no 3, which the converter tests use as undeclared numbers.
NAMED_ENUM(Mood, int, Calm = 1, Busy = 2)

class Tip : public Mark {
public:
    explicit Tip(std::string text) : text(std::move(text)) {}
    std::string text;
};

class Counter : public Reflected {
    REFLECTED(Counter, Reflected)

public:
    int count = 3;
    std::string label = "hall";
    // Only the fields listed here are reflected. The two counters below are plain state for the
    // tests and must stay out of the list, or the expected member order changes.
    FIELDS(count, label)

    int calls = 0;
    int lastArgument = 0;
    // Changes state on each call, so a test can tell that reading this member by name really ran
    // it.
    int Next() { return ++calls; }
    void Touch() { ++calls; }
    void Add(int amount) { lastArgument = amount; }
    int Doubled() const { return count * 2; }
    // Halves as an integer, so writing 10 stores 5 and an odd value loses its half.
    void SetDoubled(int value) { count = value / 2; }
    void Open() { ++calls; }
    // Adds 10 and not 1, so the total shows whether this method or Open ran.
    void Shut() { calls += 10; }

    MEMBERS(m) {
        // This mark belongs to the class itself. The one on Doubled belongs to that member only.
        m.Mark(Tip("counter"));
        m.Method<&Self::Next>("Next");
        m.Method<&Self::Touch>("Touch");
        m.Method<&Self::Add>("Add");
        m.Property<&Self::Doubled, &Self::SetDoubled>("Doubled", Tip("twice"));
        // The same getter registered without a setter, which makes writing an error.
        m.Property<&Self::Doubled>("ReadOnly");
        m.Method<&Self::Open>("Open", CmdAttribute("open"));
        // Repeats the command name of Open on purpose. The lookup has to settle on the one
        // declared first.
        m.Method<&Self::Shut>("Shut", CmdAttribute("open"));
        m.Method<&Self::Shut>("Close", CmdAttribute("close"));
    }
};

// Declares no methods of its own, so its commands and marks are inherited. Deriving from the
// provider interface is what sets isProvider, which Counter lacks.
class BigCounter : public Counter, public ICammandProvider {
    REFLECTED(BigCounter, Counter)

public:
    int extra = 0;
    FIELDS(extra)
};

// Unrelated to Counter, to stand for an object of the wrong class.
class Other : public Reflected {
    REFLECTED(Other, Reflected)
};

TEST(Reflection, ListsOwnMembersBeforeInheritedInDeclarationOrder) {
    std::vector<std::string> names;
    for (auto* member : ReflectionExt::GetRuntimeMembers(BigCounter::StaticReflection())) {
        names.push_back(member->name);
    }
    // The subclass's field comes first, then the base's fields, then its methods and properties as
    // registered.
    EXPECT_EQ(names, (std::vector<std::string>{"extra", "count", "label", "Next", "Touch", "Add", "Doubled",
                                               "ReadOnly", "Open", "Shut", "Close"}));
    auto& cls = BigCounter::StaticReflection();
    EXPECT_EQ(cls.shortName, "BigCounter");
    EXPECT_EQ(cls.fullName, "framework.plugins.(anonymous namespace).BigCounter");
    EXPECT_TRUE(cls.isProvider);
    EXPECT_FALSE(Counter::StaticReflection().isProvider);
    // Compares addresses: both ways of asking must reach the same cached entry.
    EXPECT_EQ(&ReflectionCache::Get<BigCounter>(), &ReflectionCache::Get(cls));
}

TEST(Reflection, ReadsWritesAndCallsByName) {
    Counter counter;
    EXPECT_EQ(std::any_cast<int>(ReflectionExt::GetMemberValue(counter, "count")), 3);
    // Reading a method calls it and returns its result, which raises calls to 1.
    EXPECT_EQ(std::any_cast<int>(ReflectionExt::GetMemberValue(counter, "Next")), 1);
    EXPECT_EQ(std::any_cast<int>(ReflectionExt::GetMemberValue(counter, "Doubled")), 6);
    // An unknown name gives an empty value and does not throw.
    EXPECT_FALSE(ReflectionExt::GetMemberValue(counter, "Missing").has_value());

    auto& cls = Counter::StaticReflection();
    auto* touch = ReflectionExt::GetRuntimeMember(cls, "Touch");
    EXPECT_EQ(ReflectionExt::GetParamaterType(touch), nullptr);
    EXPECT_FALSE(ReflectionExt::GetMemberValue(*touch, counter).has_value());  // no result
    ReflectionExt::SetMemberValue(*touch, counter, Value(99));                 // called without the value
    // One call came from Next and two from Touch, as both the read and the write ran it.
    EXPECT_EQ(counter.calls, 3);

    ReflectionExt::SetMemberValue(*ReflectionExt::GetRuntimeMember(cls, "Add"), counter, Value(7));
    EXPECT_EQ(counter.lastArgument, 7);
    ReflectionExt::SetMemberValue(*ReflectionExt::GetRuntimeMember(cls, "Doubled"), counter, Value(10));
    EXPECT_EQ(counter.count, 5);
    ReflectionExt::SetMemberValue(*ReflectionExt::GetRuntimeMember(cls, "label"), counter,
                                  Value(std::string("yard")));
    EXPECT_EQ(counter.label, "yard");
    // Sees the 5 that was written through Doubled, since the property stores into count.
    EXPECT_EQ(ReflectionExt::GetMemberValue<int>(*ReflectionExt::GetRuntimeMember(cls, "count"), counter), 5);
}

TEST(Reflection, WrongUseIsAnErrorForTheCaller) {
    Counter counter;
    Other other;
    auto& cls = Counter::StaticReflection();
    auto* count = ReflectionExt::GetRuntimeMember(cls, "count");
    // Writing does not convert: even text that holds a number would first have to go through the
    // converter.
    EXPECT_THROW(ReflectionExt::SetMemberValue(*count, counter, Value(std::string("x"))), MemberError);
    EXPECT_THROW(ReflectionExt::GetMemberValue(*count, other), MemberError);
    EXPECT_THROW(ReflectionExt::GetMemberValue(*ReflectionExt::GetRuntimeMember(cls, "Next"), other),
                 MemberError);
    EXPECT_THROW(
        ReflectionExt::SetMemberValue(*ReflectionExt::GetRuntimeMember(cls, "ReadOnly"), counter, Value(1)),
        MemberError);
    EXPECT_THROW(ReflectionExt::GetMemberValue<std::string>(*count, counter), MemberError);
}

TEST(Reflection, MarksCountForSubclasses) {
    EXPECT_EQ(ReflectionExt::GetAttribute<Tip>(BigCounter::StaticReflection())->text, "counter");
    EXPECT_FALSE(ReflectionExt::HasAttribute<Tip>(Other::StaticReflection()));
    BigCounter big;
    EXPECT_EQ(ReflectionExt::GetAttribute<Tip>(big, "Doubled")->text, "twice");
    // A member without the mark and a member that does not exist both give null, so the result
    // alone does not tell them apart.
    EXPECT_EQ(ReflectionExt::GetAttribute<Tip>(big, "count"), nullptr);
    EXPECT_EQ(ReflectionExt::GetAttribute<Tip>(big, "Missing"), nullptr);
    EXPECT_TRUE(ReflectionExt::IsAssignable(Counter::StaticReflection(), &big));
    // A null object is assignable to no class.
    EXPECT_FALSE(ReflectionExt::IsAssignable(BigCounter::StaticReflection(), nullptr));
}

TEST(Commands, FoundByTheMarkNameFirstInMemberOrder) {
    BigCounter big;
    Cammand open = CammandsExt::GetCammand(big, "open");
    ASSERT_TRUE(open);
    open();
    EXPECT_EQ(big.calls, 1);  // Open, not the later Shut that carries the same name
    // The lookup uses the command's name and not the method's, and the case of the letters counts.
    EXPECT_FALSE(CammandsExt::GetCammand(big, "Open"));
    EXPECT_FALSE(CammandsExt::GetCammand(big, "missing"));
    // Two separate lookups compare equal when they lead to the same command, so a binder can tell
    // whether its command changed.
    EXPECT_TRUE(CammandsExt::GetCammand(big, "open") == open);
    EXPECT_FALSE(CammandsExt::GetCammand(big, "close") == open);
}

TEST(Commands, ADestroyedProviderRunsNothing) {
    engine::World world;
    Cammand command;
    {
        // The provider lives only inside this block, while the command outlives it.
        auto big = std::make_unique<BigCounter>();
        command = CammandsExt::GetCammand(*big, "close");
    }
    command();  // must not touch the freed provider
}

// One conversion to try. An empty expected value means that no result comes back, and a null type
// means that no target type is given.
struct Conversion {
    const engine::ValueType* type;
    Value input;
    Value expected;
};

TEST(Converter, ConvertsTextTypedInTemplates) {
    auto* asInt = ValueTypeRef<int>::Get();
    // Values already of the target type pass through. Text may carry outer spaces or a plus sign,
    // and booleans ignore case when read but are written as True. Text for a colour gives an empty
    // value and no error, and without a target type the input comes back unchanged.
    std::vector<Conversion> cases{
        {asInt, Value(std::string("12")), Value(12)},
        {asInt, Value(12), Value(12)},
        {ValueTypeRef<std::string>::Get(), Value(5), Value(std::string("5"))},
        {ValueTypeRef<std::string>::Get(), Value(true), Value(std::string("True"))},
        {ValueTypeRef<bool>::Get(), Value(std::string("TRUE")), Value(true)},
        {ValueTypeRef<float>::Get(), Value(std::string("12")), Value(12.0f)},
        {ValueTypeRef<double>::Get(), Value(std::string(" 1.5 ")), Value(1.5)},
        {ValueTypeRef<int64_t>::Get(), Value(std::string("-9000000000")), Value(int64_t(-9000000000))},
        {ValueTypeRef<int16_t>::Get(), Value(std::string("+7")), Value(int16_t(7))},
        {ValueTypeRef<Mood>::Get(), Value(std::string("Busy")), Value(Mood::Busy)},
        {ValueTypeRef<Mood>::Get(), Value(1), Value(Mood::Calm)},
        {ValueTypeRef<engine::Color>::Get(), Value(std::string("red")), Value()},
        {asInt, Value(), Value()},
        {nullptr, Value(std::string("x")), Value(std::string("x"))},
    };
    for (auto& c : cases) {
        Value out = ConverterHelper::ConvertTo(c.type, c.input);
        SCOPED_TRACE(TextOf(c.input));
        ASSERT_EQ(out.has_value(), c.expected.has_value());
        if (!out.has_value()) continue;
        // The exact type matters: an int in place of an int16_t would print the same text and pass
        // the next check.
        ASSERT_EQ(out.type(), c.expected.type());
        // std::any has no comparison of its own, so the contents are compared as text.
        EXPECT_EQ(TextOf(out), TextOf(c.expected));
        if (auto* mood = std::any_cast<Mood>(&out)) EXPECT_EQ(*mood, std::any_cast<Mood>(c.expected));
    }
}

TEST(Converter, MalformedTextIsAnError) {
    // A fraction is refused and not cut down to 1.
    EXPECT_THROW(ConverterHelper::ConvertTo<int>(Value(std::string("1.5"))), MemberError);
    // Larger than the greatest 32-bit int, 2147483647, so it must fail and not wrap round.
    EXPECT_THROW(ConverterHelper::ConvertTo<int>(Value(std::string("99999999999"))), MemberError);
    EXPECT_THROW(ConverterHelper::ConvertTo<bool>(Value(std::string("yes"))), MemberError);
    EXPECT_THROW(ConverterHelper::ConvertTo<Mood>(Value(std::string("Sleepy"))), MemberError);
    // Numbers the enumeration does not declare, whether typed as text or given as numbers.
    EXPECT_THROW(ConverterHelper::ConvertTo<Mood>(Value(std::string("3"))), MemberError);
    EXPECT_THROW(ConverterHelper::ConvertTo<Mood>(Value(0)), MemberError);
    // Neither a name nor a declared number: one message, naming the text.
    for (const char* text : {"Sleepy", "3", " "}) {
        try {
            ConverterHelper::ConvertTo<Mood>(Value(std::string(text)));
            // Reached only if the conversion did not throw. Without it a wrongly accepted text
            // would pass unnoticed.
            ADD_FAILURE() << "'" << text << "' converted to a mood";
        } catch (const MemberError& error) {
            // The message quotes the text as given, so the single space appears between the quotes
            // untrimmed.
            EXPECT_STREQ(error.what(),
                         ("'" + std::string(text) + "' names no value of the enumeration").c_str());
        }
    }
}

}  // namespace
}  // namespace framework::plugins
