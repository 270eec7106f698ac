/*
 * Changes reference counts and keeps the lists of counts a holder must give back. A caller retains
 * an object and adds it to its list; DisposeReleaseList later releases each entry it reaches,
 * which may dispose the object. Counts are plain integers without a lock.
 */
#include "framework/core/ref_counting.h"

#include <algorithm>

namespace framework {

namespace ExtendRefCounter {

void Retain(IRefCounter& counted) { counted.SetRefCount(counted.RefCount() + 1); }

void Release(IRefCounter& counted) {
    counted.SetRefCount(counted.RefCount() - 1);
    if (counted.RefCount() == 0) counted.Dispose();
}

}  // namespace ExtendRefCounter

namespace ExtendReleaseList {

void addToReleaseList(IReleaseList& holder, std::shared_ptr<IRefCounter> counted) {
    if (!holder.AutoReleaseList) holder.AutoReleaseList = std::make_unique<ReleaseList>();
    // Duplicates are kept: an object added twice is released twice, matching two retains.
    holder.AutoReleaseList->push_back(std::move(counted));
}

void removeFromReleaseList(IReleaseList& holder, const IRefCounter* counted) {
    if (!holder.AutoReleaseList) return;
    auto& list = *holder.AutoReleaseList;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& entry) { return entry.get() == counted; });
    if (it != list.end()) list.erase(it);
}

void DisposeReleaseList(IReleaseList& holder) {
    if (!holder.AutoReleaseList) return;
    // A disposal may change the holder's list, so it is read afresh at every step.
    for (size_t i = holder.AutoReleaseList->size(); i-- > 0;) {
        ReleaseList* list = holder.AutoReleaseList.get();
        if (!list || i >= list->size()) continue;
        // The copy keeps the object alive through its own Dispose, even if that removes the entry
        // from the list.
        std::shared_ptr<IRefCounter> entry = (*list)[i];
        if (entry) ExtendRefCounter::Release(*entry);
    }
    if (holder.AutoReleaseList) holder.AutoReleaseList->clear();
}

}  // namespace ExtendReleaseList

}  // namespace framework
