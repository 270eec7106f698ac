#pragma once
// A cooker whose dish is made in steps: a griddle that spreads an egg, waits
// for two toppings and rolls the sheet; a clay pot that boils rice, waits for
// meat and greens and steams them; a grill whose skewer waits for its flip.
// A store's cooker is a plan and a few hooks: the list of steps, each of
// which waits for ingredients (in any order, or one after another) or for a
// tap, or runs for a time; what its looks play as it begins, burns or comes
// back; its sound, smoke, level hook and the burn ring's part in it.
//
// It keeps Cooker's states: Reset while empty, Making through the steps,
// Done once the last step ended, Hu when burnt. Food burns in any step the
// ring runs through, and the step is remembered: a revive returns to it with
// a fresh ring. A step whose wait ends while the food is burnt goes on only
// once a revive brings the food back.

#include "gameplay/kit/cooker.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// What one look of the cooker does (a look: a picture or a skeleton of the
// cooker, by its index in the plan's `looks`).
enum class LookAct {
    Clip,  // plays the clip `name` on its skeleton
    Pose,  // shows the pose `name` and plays its clip (see PlayPose)
    Show,  // shows the look as it stands
    Hide,  // back to its set-up pose, hidden
};

struct LookPlay {
    size_t look = 0;
    LookAct act = LookAct::Clip;
    std::string name{};
    bool loop = false;
    float speed = 1;
    bool bySpeed = false;  // the speed is multiplied by the cooker's speed
};

// An ingredient a waiting step takes. It counts once it has landed, `seconds`
// (divided by the cooker's speed) after it was taken.
struct StepIngredient {
    std::string name;
    std::vector<LookPlay> looks{};  // as it is taken
    std::string sound{};
    float seconds = 0;
    std::string hook{};            // the level's hook as it is taken
    bool hookWithStation = false;  // the hook is told the station rather than the cooker
};

// The burn ring in a step: stopped, started afresh as the step begins, or
// running on from the step before (it then starts if it was not running).
enum class BurnRing { Off, Fresh, Carried };

struct CookStep {
    std::string name;  // "wait_toppings", for logs and the reader of a plan
    // A waiting step ends when every ingredient has landed (`inOrder`: each
    // is taken only after the one before it), or at a tap on the cooker.
    std::vector<StepIngredient> needs{};
    bool inOrder = false;
    bool waitsForTap = false;
    // A timed step runs `seconds` divided by the cooker's speed, plus
    // `cookShare` of the recipe's cook time by grade.
    float seconds = 0;
    float cookShare = 0;
    // With the instant-cook prop the timed step lasts this long instead and
    // shows the instant-cook flash; 0 skips its wait.
    std::optional<float> instantSeconds{};
    BurnRing ring = BurnRing::Off;
    std::vector<LookPlay> looks{};    // as it begins
    std::vector<LookPlay> burnt{};    // when the food burns in it
    std::vector<LookPlay> revived{};  // when a revive returns to it; none: `looks` again
    std::string sound{};              // once as it begins (not when the prop skips the step)
    bool startsWorking = false;       // the working sound loops from this step on
    bool stopsWorking = false;
    std::optional<bool> smoke{};   // shows or hides the cooking smoke as it begins
    std::string hook{};            // the level's hook as it begins
    bool hookWithStation = false;  // the hook is told the station rather than the cooker
};

struct StepPlan {
    // Its cook seconds are what `cookShare` shares out and its ring runs
    // `burnSeconds`; the steps name their own instant-cook times.
    Recipe recipe{};
    std::vector<engine::Ref<engine::Object>> looks{};
    std::vector<CookStep> steps{};
    std::vector<LookPlay> done{};   // when the last step ended
    std::vector<LookPlay> burnt{};  // when done food burns
    std::vector<LookPlay> rest{};   // after every reset, once every look is hidden
    // The cooker's speed by grade: waits are divided by it, and clips marked
    // `bySpeed` play faster. Empty: 1 at every grade.
    std::optional<GradeValues> speed{};
    bool startsItself = false;  // starts again as soon as it is empty
    bool startsOnTap = false;   // a tap on the empty cooker starts it
    // A tap on done food sends it, with the cooker; true empties the cooker.
    // Empty: the food inside is tapped as a holder.
    std::string outEvent{};
};

class StepCooker : public Cooker {
    COMPONENT(StepCooker, Cooker)

public:
    static constexpr int kEmpty = -1;

    Recipe Describe() const final { return Plan().recipe; }
    void RestoreMake() override;
    void Revive() override;

    // Gives an ingredient to the step that waits for it; false when none does
    // or it was taken already.
    bool TryAdd(std::string_view ingredient);
    bool WaitsFor(std::string_view ingredient) const;
    // Whether the dish's step waits for a tap on the cooker that has not come.
    bool WaitsForTap() const;
    // The step the dish is in (kept while it is burnt), kEmpty, or DoneStep().
    int CurrentStep() const { return step_; }
    int DoneStep() const { return int(plan_.steps.size()); }
    // The plan's name of the current step; "empty" or "done" outside them.
    std::string_view StepName() const;
    bool HasTaken(std::string_view ingredient) const;
    float Speed() const { return plan_.speed ? plan_.speed->Now() : 1; }

protected:
    // Asked as the cooker starts and each time a dish begins.
    virtual StepPlan Plan() const = 0;
    // Told as each step begins (also DoneStep()), after its looks played.
    virtual void OnStep(int /*step*/) {}
    // Told as an ingredient is taken, after its looks played.
    virtual void OnTaken(std::string_view /*ingredient*/) {}

    void OnStart() override;
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override { return Making(); }
    void OnKaoHu() override;
    void OnTap() override;
    void OnTapDone() override;

    void Play(const std::vector<LookPlay>& plays);

    StepPlan plan_;

private:
    engine::Routine Land(size_t need);
    // `skipped`: the instant-cook prop skips the step's wait, and its sound.
    void Begin(int step, bool skipped);
    void Hook(const std::string& hook, bool withStation);
    bool StepOver() const;
    // Whether the smoke shows and the working sound loops in a step, from the steps up to it.
    bool SmokeIn(int step) const;
    bool WorkingIn(int step) const;
    void RunRing(BurnRing ring);
    int NeedIndex(std::string_view ingredient) const;

    int step_ = kEmpty;
    std::vector<bool> taken_, landed_;
    bool tapped_ = false;
};

// Gives an ingredient to the first cooker that waits for it (a station's
// source of a topping); false when none does.
bool GiveFirst(const std::vector<Cooker*>& cookers, std::string_view ingredient);

}  // namespace kit
