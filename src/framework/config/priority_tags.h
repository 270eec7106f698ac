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
};

}  // namespace framework
