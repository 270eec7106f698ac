/*
 * Builds actions out of other actions: one after another, side by side, repeated, run backwards,
 * aimed at another node or run at another speed, plus one that moves its target to keep a node in
 * view. The interval composites work out their duration from their children when initialised;
 * StartWithTarget then prepares the children, Update turns the composite's progress into each
 * child's own, and Stop ends them. Repeat-forever and speed instead pass frame time on through
 * Step. A composite must be started before it is stepped or updated, since its play state is set
 * there. Reverse builds a new action and leaves the old one as it was.
 */
#include "actions/composite_actions.h"

#include "actions/instant_actions.h"
#include "actions/math_helper.h"
#include "actions/node.h"

#include <algorithm>
#include <cmath>

namespace actions {

namespace {

// Replaces a missing action with a CCExtraAction, so the composites that use it can call their
// children without null checks.
std::shared_ptr<CCFiniteTimeAction> OrNothing(std::shared_ptr<CCFiniteTimeAction> action) {
    return action ? std::move(action) : std::make_shared<CCExtraAction>();
}

// A null stays null; the constructor that receives it decides what a missing child means.
std::shared_ptr<CCFiniteTimeAction> ReverseOf(const std::shared_ptr<CCFiniteTimeAction>& action) {
    return action ? action->Reverse() : nullptr;
}

// Folds a list from the left into pairs of Pair; one action is paired with a
// filler, none with two fillers. Returns the last pair's halves.
template <class Pair>
std::pair<std::shared_ptr<CCFiniteTimeAction>, std::shared_ptr<CCFiniteTimeAction>> FoldPairs(
    const FiniteActions& actions) {
    if (actions.empty()) return {nullptr, nullptr};
    if (actions.size() == 1) return {actions[0], nullptr};
    std::shared_ptr<CCFiniteTimeAction> folded = actions[0];
    // Stops before the last action, because the calling object itself forms the outermost pair.
    // For a, b, c this builds Pair(a, b) and returns it with c; for four actions it returns
    // Pair(Pair(a, b), c) with d.
    for (size_t i = 1; i + 1 < actions.size(); ++i) folded = std::make_shared<Pair>(folded, actions[i]);
    return {folded, actions.back()};
}

}  // namespace

// ---- Sequence ----

CCSequence::CCSequence(const FiniteActions& actions) {
    auto [one, two] = FoldPairs<CCSequence>(actions);
    InitOneTwo(std::move(one), std::move(two));
}

CCSequence::CCSequence(const CCSequence& other) : CCActionInterval(other) {
    // The halves are copied too, because a running action keeps its own progress and target, which
    // two sequences must not share.
    InitOneTwo(CopyOf(other.m_pActions[0]), CopyOf(other.m_pActions[1]));
}

bool CCSequence::InitOneTwo(std::shared_ptr<CCFiniteTimeAction> one,
                            std::shared_ptr<CCFiniteTimeAction> two) {
    one = OrNothing(std::move(one));
    two = OrNothing(std::move(two));
    // Must come before the halves are moved into the members below. Lengths of 1 and 3 give a
    // duration of 4.
    CCActionInterval::InitWithDuration(one->Duration() + two->Duration());
    // Looks at the two direct halves only, not at what is nested inside them.
    _HasInfiniteAction =
        dynamic_cast<CCRepeatForever*>(one.get()) || dynamic_cast<CCRepeatForever*>(two.get());
    m_pActions[0] = std::move(one);
    m_pActions[1] = std::move(two);
    return true;
}

void CCSequence::CopyInto(CCAction& zone) const {
    auto& sequence = ZoneAs<CCSequence>(zone);
    CCActionInterval::CopyInto(zone);
    // Runs after the base part is filled in, and rebuilds duration and flag from the copied
    // halves.
    sequence.InitOneTwo(CopyOf(m_pActions[0]), CopyOf(m_pActions[1]));
}

bool CCSequence::RepeatsForeverAt(int index) const {
    // An index of -1 means that no half has started, so it must be ruled out before the array is
    // read.
    return index >= 0 && dynamic_cast<CCRepeatForever*>(m_pActions[index].get());
}

void CCSequence::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    // The share of the total time that belongs to the first half: lengths 1 and 3 give 0.25.
    // Update compares its progress with this value.
    m_split = m_pActions[0]->Duration() / m_fDuration;
    m_last = -1;
}

void CCSequence::Step(float dt) {
    // Once a repeat-forever is playing it takes the frames: the sequence's own
    // time stands still. A finite repeat plays on the sequence's clock like any
    // other action, so the sequence still moves on and ends.
    if (RepeatsForeverAt(m_last)) {
        m_pActions[m_last]->Step(dt);
        return;
    }
    CCActionInterval::Step(dt);
}

// Maps overall progress to one half's own progress. With a split of 0.25, t = 0.125 gives the
// first half 0.5, and t = 0.625 gives the second (0.625 - 0.25) / 0.75 = 0.5.
void CCSequence::Update(float t) {
    int found;
    float local;
    if (t < m_split) {
        found = 0;
        local = m_split != 0 ? t / m_split : 1;
        if (m_last == 1) {
            // Time went backwards past the split.
            m_pActions[1]->Update(0);
            m_pActions[1]->Stop();
        }
    } else {
        found = 1;
        // A split of 1 leaves the second half no time; the test avoids dividing by zero and sends
        // it straight to its end.
        local = m_split == 1 ? 1 : (t - m_split) / (1 - m_split);
        if (m_last == -1) {
            // The first half was passed over in a single frame, or has no length. It is still
            // started, finished and stopped, so its effect is in place before the second half
            // starts.
            m_pActions[0]->StartWithTarget(m_pTarget);
            m_pActions[0]->Update(1);
            m_pActions[0]->Stop();
        } else if (m_last == 0) {
            // The last frame may have left the first half at, say, 0.9; this brings it to its
            // exact end.
            m_pActions[0]->Update(1);
            m_pActions[0]->Stop();
        }
    }
    // A half that is already done is not updated again while progress stays inside it.
    if (found == m_last && m_pActions[found]->IsDone()) return;
    // Starts the new half only after the other was finished and stopped above, so it begins from
    // the state that one left. m_last changes last, because the tests before it need the old
    // value.
    if (found != m_last) m_pActions[found]->StartWithTarget(m_pTarget);
    m_pActions[found]->Update(local);
    m_last = found;
}

bool CCSequence::IsDone() const {
    // While a repeat-forever is playing, the sequence is not done, whatever its own clock says.
    if (_HasInfiniteAction && RepeatsForeverAt(m_last)) return false;
    return CCActionInterval::IsDone();
}

void CCSequence::Stop() {
    // Only the half that is playing needs stopping; Update has already stopped the other on the
    // way past. With -1 nothing was started.
    if (m_last != -1) m_pActions[m_last]->Stop();
    CCActionInterval::Stop();
}

std::shared_ptr<CCFiniteTimeAction> CCSequence::Reverse() {
    // Reverses each half and swaps them: a then b becomes reversed b, then reversed a.
    return std::make_shared<CCSequence>(ReverseOf(m_pActions[1]), ReverseOf(m_pActions[0]));
}

// ---- Spawn ----

CCSpawn::CCSpawn(const FiniteActions& actions) {
    auto [one, two] = FoldPairs<CCSpawn>(actions);
    InitOneTwo(std::move(one), std::move(two));
}

CCSpawn::CCSpawn(const CCSpawn& other) : CCActionInterval(other) {
    InitOneTwo(CopyOf(other.m_pOne), CopyOf(other.m_pTwo));
}

bool CCSpawn::InitOneTwo(std::shared_ptr<CCFiniteTimeAction> one, std::shared_ptr<CCFiniteTimeAction> two) {
    one = OrNothing(std::move(one));
    two = OrNothing(std::move(two));
    float d1 = one->Duration(), d2 = two->Duration();
    CCActionInterval::InitWithDuration(std::max(d1, d2));
    // Pads the shorter action with a delay so that both last equally long and Update can give both
    // the same t. With lengths 1 and 3, the first becomes a sequence of itself and a delay of 2,
    // and ends at t = 1/3.
    if (d1 > d2) {
        two = std::make_shared<CCSequence>(two, std::make_shared<CCDelayTime>(d1 - d2));
    } else if (d1 < d2) {
        one = std::make_shared<CCSequence>(one, std::make_shared<CCDelayTime>(d2 - d1));
    }
    m_pOne = std::move(one);
    m_pTwo = std::move(two);
    return true;
}

void CCSpawn::CopyInto(CCAction& zone) const {
    auto& spawn = ZoneAs<CCSpawn>(zone);
    CCActionInterval::CopyInto(zone);
    spawn.InitOneTwo(CopyOf(m_pOne), CopyOf(m_pTwo));
}

void CCSpawn::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    m_pOne->StartWithTarget(target);
    m_pTwo->StartWithTarget(target);
}

void CCSpawn::Update(float t) {
    // Where both actions set the same property, the second one's value stays, because it is
    // written last.
    m_pOne->Update(t);
    m_pTwo->Update(t);
}

void CCSpawn::Stop() {
    m_pOne->Stop();
    m_pTwo->Stop();
    CCActionInterval::Stop();
}

std::shared_ptr<CCFiniteTimeAction> CCSpawn::Reverse() {
    // A padded child is a sequence, so reversing it puts the delay first: the short action then
    // plays at the end, mirroring the forward run.
    return std::make_shared<CCSpawn>(ReverseOf(m_pOne), ReverseOf(m_pTwo));
}

// ---- Parallel ----

CCParallel::CCParallel(const CCParallel& other) : CCActionInterval(other) {
    FiniteActions copies;
    for (auto& action : other.m_pActions) copies.push_back(CopyOf(action));
    InitWithActions(std::move(copies));
}

bool CCParallel::InitWithActions(FiniteActions actions) {
    float longest = 0;
    // Two passes are needed, since the padding depends on the longest duration, known only after
    // every action has been seen. Lengths 1, 2 and 3 get delays of 2, 1 and none. An empty list
    // gives a duration of 0.
    for (auto& action : actions) {
        action = OrNothing(std::move(action));
        longest = std::max(longest, action->Duration());
    }
    CCActionInterval::InitWithDuration(longest);
    for (auto& action : actions) {
        float d = action->Duration();
        if (d < longest)
            action = std::make_shared<CCSequence>(action, std::make_shared<CCDelayTime>(longest - d));
    }
    m_pActions = std::move(actions);
    return true;
}

void CCParallel::CopyInto(CCAction& zone) const {
    auto& parallel = ZoneAs<CCParallel>(zone);
    CCActionInterval::CopyInto(zone);
    FiniteActions copies;
    for (auto& action : m_pActions) copies.push_back(CopyOf(action));
    parallel.InitWithActions(std::move(copies));
}

void CCParallel::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    for (auto& action : m_pActions) action->StartWithTarget(target);
}

void CCParallel::Update(float t) {
    // List order decides which action writes last when several change the same property.
    for (auto& action : m_pActions) action->Update(t);
}

void CCParallel::Stop() {
    for (auto& action : m_pActions) action->Stop();
    CCActionInterval::Stop();
}

std::shared_ptr<CCFiniteTimeAction> CCParallel::Reverse() {
    FiniteActions reversed;
    for (auto& action : m_pActions) reversed.push_back(ReverseOf(action));
    return std::make_shared<CCParallel>(std::move(reversed));
}

// ---- Repeat ----

CCRepeat::CCRepeat(const CCRepeat& other) : CCActionInterval(other) {
    // Adds back the one that InitWithAction takes off for an instant action: three requested runs
    // are stored as 2, and passing 3 stores 2 again.
    InitWithAction(CopyOf(other.m_pInnerAction),
                   other.m_bActionInstant ? other.m_uTimes + 1 : other.m_uTimes);
}

bool CCRepeat::InitWithAction(std::shared_ptr<CCFiniteTimeAction> action, uint32_t times) {
    action = OrNothing(std::move(action));
    // Uses the requested number of runs, before the count for instant actions is lowered.
    CCActionInterval::InitWithDuration(action->Duration() * float(times));
    m_uTimes = times;
    m_bActionInstant = dynamic_cast<CCActionInstant*>(action.get()) != nullptr;
    // An instant action is counted one short, as it always has been.
    if (m_bActionInstant && m_uTimes > 0) --m_uTimes;
    m_uTotal = 0;
    m_pInnerAction = std::move(action);
    return true;
}

void CCRepeat::CopyInto(CCAction& zone) const {
    auto& repeat = ZoneAs<CCRepeat>(zone);
    CCActionInterval::CopyInto(zone);
    repeat.InitWithAction(CopyOf(m_pInnerAction), m_bActionInstant ? m_uTimes + 1 : m_uTimes);
}

float CCRepeat::Boundary(uint32_t run) const {
    // An instant action's runs take no time: every boundary is at the start.
    if (m_bActionInstant) return 0;
    // The progress at which the given run ends. The first test also keeps a count of 0 away from
    // the division, and the last boundary is exactly 1.
    if (m_uTimes == 0 || run >= m_uTimes) return 1;
    // Computed afresh from the run number instead of adding up a step, so rounding does not build
    // up over many runs. Run 2 of 4 ends at 0.5.
    return float(double(run) / double(m_uTimes));
}

void CCRepeat::StartWithTarget(CCNode* target) {
    m_uTotal = 0;
    // The end of the first run; Update moves it on as runs complete.
    m_fNextDt = Boundary(1);
    CCActionInterval::StartWithTarget(target);
    m_pInnerAction->StartWithTarget(target);
}

void CCRepeat::Update(float t) {
    if (m_fNextDt > t) {
        // Still inside the current run, so the fraction of runs played is its own progress: with 3
        // runs, t = 0.5 gives 1.5 and the inner action gets 0.5.
        m_pInnerAction->Update(std::fmod(float(m_uTimes) * t, 1.0f));
        return;
    }
    // Completes each run that a long frame passed over. With 4 runs and a jump to t = 0.8, it
    // finishes three, the next boundary is 1, and the last run gets (0.8 - 0.75) / 0.25 = 0.2
    // below. For an instant action the boundary is 0, so the first t above 0 uses up the whole
    // stored count.
    while (m_fNextDt < t && m_uTotal < m_uTimes) {
        m_pInnerAction->Update(1);
        ++m_uTotal;
        // The order matters: the run is brought to its end and stopped before the next one starts
        // from the state it left.
        m_pInnerAction->Stop();
        m_pInnerAction->StartWithTarget(m_pTarget);
        m_fNextDt = Boundary(m_uTotal + 1);
    }
    // The loop compares strictly, so at t = 1 the final run, whose boundary is also 1, is still
    // uncounted. Counting it here lets the branch below finish and stop the inner action.
    if (t >= 1 && m_uTotal < m_uTimes) ++m_uTotal;
    if (m_bActionInstant) return;
    if (m_uTotal == m_uTimes) {
        m_pInnerAction->Update(1);
        m_pInnerAction->Stop();
    } else {
        // Progress into the run that has just begun.
        float runStart = Boundary(m_uTotal);
        float runLength = m_fNextDt - runStart;
        // When t lies exactly on a boundary, this gives 1: the run shows its end, and the next
        // update counts it and starts the following one.
        m_pInnerAction->Update(runLength > 0 ? (t - runStart) / runLength : 1);
    }
}

void CCRepeat::Stop() {
    m_pInnerAction->Stop();
    CCActionInterval::Stop();
}

std::shared_ptr<CCFiniteTimeAction> CCRepeat::Reverse() {
    return std::make_shared<CCRepeat>(ReverseOf(m_pInnerAction), m_uTimes);
}

// ---- Repeat forever ----

CCRepeatForever::CCRepeatForever(const CCRepeatForever& other) : CCActionInterval(other) {
    InitWithAction(CopyOf(other.m_pInnerAction));
}

bool CCRepeatForever::InitWithAction(std::shared_ptr<CCActionInterval> action) {
    m_pInnerAction = std::move(action);
    return true;
}

void CCRepeatForever::CopyInto(CCAction& zone) const {
    auto& repeat = ZoneAs<CCRepeatForever>(zone);
    CCActionInterval::CopyInto(zone);
    repeat.InitWithAction(CopyOf(m_pInnerAction));
}

void CCRepeatForever::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    if (m_pInnerAction) m_pInnerAction->StartWithTarget(target);
}

void CCRepeatForever::Step(float dt) {
    // A missing inner action is accepted by InitWithAction, so it is checked at each use; stepping
    // then does nothing.
    if (!m_pInnerAction) return;
    m_pInnerAction->Step(dt);
    if (!m_pInnerAction->IsDone()) return;
    // The time by which the frame ran past the end. With a duration of 1 and 1.1 elapsed, the new
    // run receives the extra 0.1, so the loop keeps its rhythm. At most one restart happens per
    // call.
    float overshoot = m_pInnerAction->Elapsed() - m_pInnerAction->Duration();
    m_pInnerAction->StartWithTarget(m_pTarget);
    // The new run gets a first step of zero before the leftover time is applied.
    m_pInnerAction->Step(0);
    m_pInnerAction->Step(overshoot);
}

std::shared_ptr<CCFiniteTimeAction> CCRepeatForever::Reverse() {
    // The cast gives null when the reversed action is not an interval; the new repeat then has
    // nothing to step.
    auto reversed =
        m_pInnerAction ? std::dynamic_pointer_cast<CCActionInterval>(m_pInnerAction->Reverse()) : nullptr;
    return std::make_shared<CCRepeatForever>(std::move(reversed));
}

// ---- Reverse time ----

bool CCReverseTime::InitWithAction(std::shared_ptr<CCFiniteTimeAction> action) {
    action = OrNothing(std::move(action));
    CCActionInterval::InitWithDuration(action->Duration());
    m_pOther = std::move(action);
    return true;
}

void CCReverseTime::CopyInto(CCAction& zone) const {
    auto& reverse = ZoneAs<CCReverseTime>(zone);
    CCActionInterval::CopyInto(zone);
    reverse.InitWithAction(m_pOther);
}

void CCReverseTime::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    m_pOther->StartWithTarget(target);
}

// Plays the inner action from its end to its beginning: progress 0.25 arrives there as 0.75. The
// inner action must therefore cope with falling progress, as CCSequence does.
void CCReverseTime::Update(float t) { m_pOther->Update(1 - t); }

void CCReverseTime::Stop() {
    m_pOther->Stop();
    CCActionInterval::Stop();
}

// Undoing the reversal gives the inner action running forwards, so a copy of it is enough.
std::shared_ptr<CCFiniteTimeAction> CCReverseTime::Reverse() { return CopyOf(m_pOther); }

// ---- Targeted action ----

CCTargetedAction::CCTargetedAction(const CCTargetedAction& other) : CCActionInterval(other) {
    InitWithTarget(other.m_pForcedTarget, CopyOf(other.m_pAction));
}

bool CCTargetedAction::InitWithTarget(CCNode* target, std::shared_ptr<CCFiniteTimeAction> action) {
    action = OrNothing(std::move(action));
    CCActionInterval::InitWithDuration(action->Duration());
    m_pAction = std::move(action);
    // A plain pointer that this class never frees; the node must stay alive for as long as the
    // action may use it.
    m_pForcedTarget = target;
    return true;
}

void CCTargetedAction::CopyInto(CCAction& zone) const {
    auto& targeted = ZoneAs<CCTargetedAction>(zone);
    CCActionInterval::CopyInto(zone);
    targeted.InitWithTarget(m_pForcedTarget, CopyOf(m_pAction));
}

void CCTargetedAction::StartWithTarget(CCNode* target) {
    CCActionInterval::StartWithTarget(target);
    // The inner action gets the forced node, while the base above is started with the node this
    // action runs on.
    m_pAction->StartWithTarget(m_pForcedTarget);
}

void CCTargetedAction::Update(float t) { m_pAction->Update(t); }

void CCTargetedAction::Stop() { m_pAction->Stop(); }

std::shared_ptr<CCFiniteTimeAction> CCTargetedAction::Reverse() {
    // Only the action is reversed; the forced node stays the same.
    return std::make_shared<CCTargetedAction>(m_pForcedTarget, ReverseOf(m_pAction));
}

// ---- Speed ----

CCSpeed::CCSpeed(const CCSpeed& other) : CCAction(other) {
    InitWithAction(CopyOf(other.m_pInnerAction), other.m_fSpeed);
}

bool CCSpeed::InitWithAction(std::shared_ptr<CCActionInterval> action, float speed) {
    m_pInnerAction = std::move(action);
    m_fSpeed = speed;
    return true;
}

void CCSpeed::CopyInto(CCAction& zone) const {
    auto& speed = ZoneAs<CCSpeed>(zone);
    CCAction::CopyInto(zone);
    speed.InitWithAction(CopyOf(m_pInnerAction), m_fSpeed);
}

void CCSpeed::StartWithTarget(CCNode* target) {
    CCAction::StartWithTarget(target);
    if (m_pInnerAction) m_pInnerAction->StartWithTarget(target);
}

void CCSpeed::Step(float dt) {
    // Scales the frame time: speed 2 turns a frame of 0.5 into 1, so the inner action ends in half
    // the time. Speed 0 holds it still, and it does not finish.
    if (m_pInnerAction) m_pInnerAction->Step(dt * m_fSpeed);
}

// The wrapper has no clock of its own and is done when the inner action is; with none, it is done
// at once.
bool CCSpeed::IsDone() const { return !m_pInnerAction || m_pInnerAction->IsDone(); }

void CCSpeed::Stop() {
    if (m_pInnerAction) m_pInnerAction->Stop();
    CCAction::Stop();
}

std::shared_ptr<CCSpeed> CCSpeed::Reverse() {
    // If the reversed action is not an interval, the cast gives null, and the new CCSpeed counts
    // as done immediately.
    auto reversed =
        m_pInnerAction ? std::dynamic_pointer_cast<CCActionInterval>(m_pInnerAction->Reverse()) : nullptr;
    return std::make_shared<CCSpeed>(std::move(reversed), m_fSpeed);
}

// ---- Follow ----

bool CCFollow::InitWithTarget(CCNode* followedNode, const CCRect& rect) {
    m_pobFollowedNode = followedNode;
    // An all-zero rectangle means no limits. The boundary values are then left unset here, and
    // Step does not read them.
    m_bBoundarySet = !(rect == CCRect::Zero);
    m_bBoundaryFullyCovered = false;
    m_obFullScreenSize = CCPoint(1334, 750);
    m_obHalfScreenSize = m_obFullScreenSize * 0.5f;
    if (m_bBoundarySet) {
        // The limits apply to the target's position, which moves opposite to the view, hence the
        // signs. A rectangle from 0 with width 2000 gives -666 on the left and 0 on the right, so
        // x stays within those.
        m_fLeftBoundary = -((rect.Origin.X + rect.Size.Width) - m_obFullScreenSize.X);
        m_fRightBoundary = -rect.Origin.X;
        m_fTopBoundary = -rect.Origin.Y;
        m_fBottomBoundary = -((rect.Origin.Y + rect.Size.Height) - m_obFullScreenSize.Y);
        // A rectangle narrower than the screen turns the limits round. Both are then set to their
        // middle: width 1000 gives 334 and 0, so x is held at 167, which centres it. The vertical
        // limits work the same way.
        if (m_fRightBoundary < m_fLeftBoundary)
            m_fRightBoundary = m_fLeftBoundary = (m_fLeftBoundary + m_fRightBoundary) / 2;
        if (m_fTopBoundary < m_fBottomBoundary)
            m_fTopBoundary = m_fBottomBoundary = (m_fTopBoundary + m_fBottomBoundary) / 2;
        // With no room on either axis the flag is set, and Step leaves the target where it is.
        if (m_fTopBoundary == m_fBottomBoundary && m_fLeftBoundary == m_fRightBoundary)
            m_bBoundaryFullyCovered = true;
    }
    return true;
}

void CCFollow::CopyInto(CCAction& zone) const {
    auto& follow = ZoneAs<CCFollow>(zone);
    CCAction::CopyInto(zone);
    // Both actions follow the same node. The limits are copied as numbers because the rectangle
    // they came from is not kept.
    follow.m_pobFollowedNode = m_pobFollowedNode;
    follow.m_bBoundarySet = m_bBoundarySet;
    follow.m_bBoundaryFullyCovered = m_bBoundaryFullyCovered;
    follow.m_fLeftBoundary = m_fLeftBoundary;
    follow.m_fRightBoundary = m_fRightBoundary;
    follow.m_fTopBoundary = m_fTopBoundary;
    follow.m_fBottomBoundary = m_fBottomBoundary;
    follow.m_obFullScreenSize = m_obFullScreenSize;
    follow.m_obHalfScreenSize = m_obHalfScreenSize;
}

void CCFollow::Step(float) {
    if (!m_pTarget || !m_pobFollowedNode) return;
    // The target position that puts the followed node in the middle of the screen: a node at
    // (1000, 375) gives (-333, 0).
    CCPoint place = m_obHalfScreenSize - m_pobFollowedNode->Position();
    if (!m_bBoundarySet) {
        m_pTarget->SetPosition(place);
        return;
    }
    if (m_bBoundaryFullyCovered) return;
    // Clamping needs the lower limit first; InitWithTarget made sure that left does not exceed
    // right, nor bottom top.
    m_pTarget->SetPosition(CCPoint(MathHelper::Clamp(place.X, m_fLeftBoundary, m_fRightBoundary),
                                   MathHelper::Clamp(place.Y, m_fBottomBoundary, m_fTopBoundary)));
}

// Ends once the followed node is no longer running, or when there is none.
bool CCFollow::IsDone() const { return !m_pobFollowedNode || !m_pobFollowedNode->IsRunning(); }

}  // namespace actions
