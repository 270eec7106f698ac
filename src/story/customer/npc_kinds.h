#pragma once
// The visitors who stand or move their own way. Most visitors are exactly the
// base; three stand at another height, the IT visitor grows less, the boy
// pays nothing in the amusement park's first level, the cat, Little C and the
// dog rise from below the counter, and the woman walks with a walking clip.

#include "story/customer/npc_base.h"

#include <memory>

namespace actions {
class CCFiniteTimeAction;
}

namespace story {

class NpcAstronaut : public NpcBase {
    COMPONENT(NpcAstronaut, NpcBase)
public:
    actions::CCPoint GetFrontPos() override { return {-260, -100}; }
};

class NpcCollege : public NpcBase {
    COMPONENT(NpcCollege, NpcBase)
public:
    actions::CCPoint GetFrontPos() override { return {-260, -50}; }
};

class NpcTwins : public NpcBase {
    COMPONENT(NpcTwins, NpcBase)
public:
    actions::CCPoint GetFrontPos() override { return {-260, -28}; }
};

class NpcIT : public NpcBase {
    COMPONENT(NpcIT, NpcBase)
public:
    float GetDuiHuaScale() override { return 1.8f; }
};

class NpcBoy : public NpcBase {
    COMPONENT(NpcBoy, NpcBase)
protected:
    void OnStart() override;
};

// Rises from below the counter at its seat instead of walking in, and sinks back to leave.
class RisingNpc : public NpcBase {
    COMPONENT(RisingNpc, NpcBase)
public:
    void InitWithSeat(const gameplay::CustomerSeat& seat, engine::Transform& root) override;
    void PlayEntryAnimtion() override;
    void PlayExitAnimation() override;

protected:
    virtual float Depth() const { return 168; }
    // The moves of the entry and the exit, at the seat's x; y counts from the walking line.
    virtual std::vector<std::shared_ptr<actions::CCFiniteTimeAction>> EntrySteps();
    virtual std::vector<std::shared_ptr<actions::CCFiniteTimeAction>> ExitSteps();
    std::shared_ptr<actions::CCFiniteTimeAction> MoveTo(float dy, float seconds) const;
};

class NpcCat : public RisingNpc {
    COMPONENT(NpcCat, RisingNpc)
public:
    actions::CCPoint GetFrontPos() override { return {-260, -80}; }

protected:
    float Depth() const override { return 180; }
};

class NpcLittleC : public RisingNpc {
    COMPONENT(NpcLittleC, RisingNpc)
};

// Peeks over the counter before it jumps up; in the spring-festival store it stands higher.
class NpcDog : public RisingNpc {
    COMPONENT(NpcDog, RisingNpc)
protected:
    void OnCreate() override;
    std::vector<std::shared_ptr<actions::CCFiniteTimeAction>> EntrySteps() override;
    std::vector<std::shared_ptr<actions::CCFiniteTimeAction>> ExitSteps() override;
};

class NpcWoman : public NpcBase {
    COMPONENT(NpcWoman, NpcBase)
public:
    void StartEntryStandbyAnim() override { PlayAnim("walk"); }
    void PlayEntryAnimtion() override;
    void PlayExitAnimation() override;
    void SwitchToStandby();
};

// Visitors with nothing of their own; their templates name them.
#define LL_PLAIN_VISITOR(Name)    \
    class Name : public NpcBase { \
        COMPONENT(Name, NpcBase)  \
    };
LL_PLAIN_VISITOR(NpcAunty)
LL_PLAIN_VISITOR(NpcBoss)
LL_PLAIN_VISITOR(NpcDriver)
LL_PLAIN_VISITOR(NpcFisher)
LL_PLAIN_VISITOR(NpcGirl)
LL_PLAIN_VISITOR(NpcGrandpa)
LL_PLAIN_VISITOR(NpcLittleBoy)
LL_PLAIN_VISITOR(NpcNaturalist)
LL_PLAIN_VISITOR(NpcRapper)
LL_PLAIN_VISITOR(NpcReporter)
LL_PLAIN_VISITOR(NpcRockGirl)
LL_PLAIN_VISITOR(NpcWuZhiNv)
#undef LL_PLAIN_VISITOR

}  // namespace story
