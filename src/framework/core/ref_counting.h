#pragma once
// Reference counts and release lists. A behaviour or pop-up that loads an
// asset keeps one count on it in its release list and gives the count back
// when it is destroyed or disposed.
//
// A count is the cache's policy, not ownership: a record whose count falls to
// 0 is disposed (the cache may drop it), but whoever still draws or plays its
// data shares ownership of that data and keeps it alive.

#include <memory>
#include <vector>

namespace framework {

class IRefCounter {
public:
    virtual ~IRefCounter() = default;

    int RefCount() const { return refCount_; }
    void SetRefCount(int count) { refCount_ = count; }
    // Called when a release brings the count to exactly 0.
    virtual void Dispose() = 0;

private:
    int refCount_ = 0;
};

using ReleaseList = std::vector<std::shared_ptr<IRefCounter>>;

// A holder of counted objects. Its list stays null until the first entry.
class IReleaseList {
public:
    virtual ~IReleaseList() = default;
    std::unique_ptr<ReleaseList> AutoReleaseList;
};

namespace ExtendRefCounter {
void Retain(IRefCounter& counted);
// Disposes when the count reaches exactly 0; a count already at 0 goes to -1.
void Release(IRefCounter& counted);
}  // namespace ExtendRefCounter

namespace ExtendReleaseList {
// Appends without touching the count (the caller retained it).
void addToReleaseList(IReleaseList& holder, std::shared_ptr<IRefCounter> counted);
// Removes the first occurrence without touching the count.
void removeFromReleaseList(IReleaseList& holder, const IRefCounter* counted);
// Releases every entry from the last to the first, then empties the list.
void DisposeReleaseList(IReleaseList& holder);
}  // namespace ExtendReleaseList

}  // namespace framework
