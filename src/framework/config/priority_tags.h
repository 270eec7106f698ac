#pragma once
// Tags of rising priority for choosing, when the program is linked, which
// layer's object a process-wide slot holds. The owning class declares one
// binding function per tag; the framework defines the lowest for real and the
// others as weak forwards to the tag below. A layer that replaces the object
// defines the binding for a tag higher than the one it must beat, and the
// highest tag defined anywhere wins. Two layers defining the same tag is a
// link error, so no two can claim it by accident.

namespace framework {

template <class Owner>
struct PriorityTags {
    struct PriorityBase {};
    struct Priority1 : PriorityBase {};
    struct Priority2 : Priority1 {};
    struct Priority3 : Priority2 {};
    struct Priority4 : Priority3 {};
    struct Priority5 : Priority4 {};

private:
    // Only the owner derives from its own tags, so no class can borrow another's.
    PriorityTags() = default;
    friend Owner;
};

}  // namespace framework

// Defines the weak forwards from each tag to the one below for the binding
// function `Function` of `Owner`, which returns `Result`. The owner defines
// the PriorityBase binding itself.
#define FRAMEWORK_PRIORITY_FORWARDS(Owner, Function, Result)                             \
    [[gnu::weak]] Result Owner::Function(Priority1) { return Function(PriorityBase{}); } \
    [[gnu::weak]] Result Owner::Function(Priority2) { return Function(Priority1{}); }    \
    [[gnu::weak]] Result Owner::Function(Priority3) { return Function(Priority2{}); }    \
    [[gnu::weak]] Result Owner::Function(Priority4) { return Function(Priority3{}); }    \
    [[gnu::weak]] Result Owner::Function(Priority5) { return Function(Priority4{}); }
