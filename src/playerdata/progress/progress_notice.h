#pragma once
// What the progress managers show and say when a count reaches its target:
// a short tip, a sound, and the texts of their rows by term.

#include "engine/ui/layout_group.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace playerdata {

// What an achievement and a daily task share: a target, a title and a
// description by term, and a signed reward (above 0 that many diamonds, 0 or
// below its absolute value in coins).
struct ProgressItem {
    ProgressItem(int target, std::string sTitle, std::string sDes, int reward)
        : targetCount(target),
          titleKey(std::move(sTitle)),
          descriptionKey(std::move(sDes)),
          rewardCount(reward) {}

    virtual ~ProgressItem() = default;

    int32_t targetCount;
    std::string titleKey, title;
    std::string descriptionKey, description;
    int32_t rewardCount;

    // The item's stored state: its count, and whether its reward was claimed
    // (under the key + "_Reward").
    virtual std::string GetKeyString() const = 0;
    int GetCurCount() const;
    void SetCurCount(int count) const;
    void AddCurCount(int addCount) const { SetCurCount(GetCurCount() + addCount); }
    bool GetIsGotReward() const;
    void SetIsGotReward(bool v) const;

protected:
    // Where the count is kept; the key itself unless an item says otherwise.
    virtual std::string CountKey() const { return GetKeyString(); }
    // Looks both terms up; `what` names the kind of item in the log.
    void Translate(std::string_view titleWhat, std::string_view descriptionWhat);
};

// Credits a signed reward without redrawing the counters: a gain animation shows it.
void CreditSignedReward(int reward);

// The term's text in the current language; empty, with `what` + the term in
// the log, when no language has it. Empty without a message while no lookup
// is active (a tool or a test that reads none).
std::string ProgressTerm(std::string_view term, std::string_view what);

// The tip and its sound come only once the overlay's tip has loaded: the first
// request starts the load, and a crossing before then passes silently.
bool NoticeReady();
void ShowProgressTip(std::string_view text, float seconds);
void PlayProgressSound(std::string_view sound);

}  // namespace playerdata
