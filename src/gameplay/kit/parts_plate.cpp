/*
 * Decides by rules which parts a plate takes and keeps a count of each, in the order of the plan's
 * parts. Add asks Takes first, then counts the part, lands its picture and reports it; PutPart
 * offers one part to the waiting plates and adds it to those the choice picks.
 */
#include "gameplay/kit/parts_plate.h"

#include "engine/scene/log.h"
#include "engine/scene/shown.h"

#include <algorithm>
#include <numeric>

namespace kit {

const PartsPlan& PartsPlate::plan() const {
    // Kept for the plate's life, Reset included, so later changes in what Plan would answer have
    // no effect.
    if (!plan_) plan_ = Plan();
    return *plan_;
}

int PartsPlate::IndexOf(std::string_view part) const {
    const auto& parts = plan().parts;
    auto it = std::find_if(parts.begin(), parts.end(), [&](const PlatePart& p) { return p.name == part; });
    return it == parts.end() ? -1 : int(it - parts.begin());
}

int PartsPlate::Count(std::string_view part) const {
    int i = IndexOf(part);
    // The counts are empty before the first Add and after Reset, which reads as none held.
    return i < 0 || size_t(i) >= counts_.size() ? 0 : counts_[size_t(i)];
}

int PartsPlate::PartCount() const { return std::accumulate(counts_.begin(), counts_.end(), 0); }

bool PartsPlate::HoldsAny(const std::vector<std::string>& names) const {
    if (names.empty()) return HasFood();
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) { return Holds(name); });
}

bool PartsPlate::Takes(std::string_view part) const {
    int i = IndexOf(part);
    if (i < 0) return false;
    const PlatePart& rule = plan().parts[size_t(i)];
    if (Count(part) >= rule.most) return false;
    if (plan().mostParts > 0 && PartCount() >= plan().mostParts) return false;
    // One of `after` is enough. Only the added part's own rules are read: if A excludes B but B
    // does not list A, B still goes on beside A.
    if (!rule.after.empty() && !HoldsAny(rule.after)) return false;
    bool excluded = std::any_of(rule.excludes.begin(), rule.excludes.end(),
                                [&](const std::string& other) { return Holds(other); });
    return !excluded && Allows(part);
}

bool PartsPlate::Add(std::string_view part) {
    if (!Takes(part)) return false;
    size_t i = size_t(IndexOf(part));
    counts_.resize(plan().parts.size(), 0);
    ++counts_[i];
    Land(plan().parts[i].picture);
    OnAdded(part, counts_[i]);
    return true;
}

void PartsPlate::Reset() {
    HeldPlate::Reset();
    counts_.clear();
    for (const PlatePart& part : plan().parts) SetShown(part.picture, false);
}

int PutPart(const PlateHolders& holders, std::string_view part, PlateChoice choice) {
    std::vector<PartsPlate*> taking;
    for (PartsPlate* plate : WaitingPlates<PartsPlate>(holders))
        if (plate->Takes(part)) taking.push_back(plate);
    if (taking.empty()) return 0;
    switch (choice) {
        case PlateChoice::First: return taking.front()->Add(part) ? 1 : 0;
        case PlateChoice::Fullest: {
            // The first of equals wins: with 1, 2 and 2 parts the second plate gets it.
            auto fullest = std::max_element(
                taking.begin(), taking.end(),
                [](const PartsPlate* a, const PartsPlate* b) { return a->PartCount() < b->PartCount(); });
            return (*fullest)->Add(part) ? 1 : 0;
        }
        case PlateChoice::Every: break;
    }
    // The counting itself does the adding, once for each plate in the list.
    return int(
        std::count_if(taking.begin(), taking.end(), [&](PartsPlate* plate) { return plate->Add(part); }));
}

DEFINE_COMPONENT(PartsPlate);

}  // namespace kit
