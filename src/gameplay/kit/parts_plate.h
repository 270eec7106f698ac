#pragma once
// A plate in a holder whose dish is put together from parts by rules: a part
// may need another one on first (toppings over the noodles), be refused
// beside another (one meat a plate), come up to a number of times, and all
// the parts together may be limited (a plate of three skewers of any kinds).
// Each part has a picture, shown while the plate holds it. The plan says
// which parts let the plate be served and which let it be thrown away; by
// default any part does both. A served or thrown plate is replaced, as every
// HeldPlate is. A store's plate names its parts and their rules.

#include "gameplay/kit/held_plate.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct PlatePart {
    std::string name;
    engine::Ref<engine::Object> picture{};
    int most = 1;
    std::vector<std::string> after{};     // taken only once one of these is on; none: on any plate
    std::vector<std::string> excludes{};  // refused while one of these is on
};

struct PartsPlan {
    std::vector<PlatePart> parts;
    int mostParts = 0;                      // of all parts together; 0: no limit but each part's own
    std::vector<std::string> servedWith{};  // served only while it holds one of these; none: any part
    std::vector<std::string> thrownWith{};  // thrown away only while it holds one of these; none: any part
};

class PartsPlate : public HeldPlate {
    COMPONENT(PartsPlate, HeldPlate)

public:
    // Whether the rules let `part` on now.
    bool Takes(std::string_view part) const;
    // The part lands on the plate when the rules let it.
    bool Add(std::string_view part);
    int Count(std::string_view part) const;
    bool Holds(std::string_view part) const { return Count(part) > 0; }
    int PartCount() const;

    bool HasFood() const override { return PartCount() > 0; }
    bool IsWhole() const override { return CanServe(); }
    bool CanServe() const { return HoldsAny(plan().servedWith); }
    bool CanThrow() const override { return HoldsAny(plan().thrownWith); }
    // The holder can be tapped again, and every part is gone.
    void Reset() override;

protected:
    // Asked once, when the plate is first used.
    virtual PartsPlan Plan() const = 0;
    // What the dish itself says beyond the part rules (a hotpot takes its
    // options only once it is done); asked last.
    virtual bool Allows(std::string_view /*part*/) const { return true; }
    // A part landed; `count` is how many of it the plate holds now.
    virtual void OnAdded(std::string_view /*part*/, int /*count*/) {}

    const PartsPlan& plan() const;

private:
    bool HoldsAny(const std::vector<std::string>& names) const;
    int IndexOf(std::string_view part) const;

    mutable std::optional<PartsPlan> plan_;
    std::vector<int> counts_;
};

// Puts `part` on the plates `choice` picks among the waiting ones that take
// it; how many took it.
int PutPart(const PlateHolders& holders, std::string_view part, PlateChoice choice = PlateChoice::First);

}  // namespace kit
