#pragma once
// Shrimp cakes: the pans fry two things. A tap on the cakes puts one into
// the first free pan, and a tap on the done pan moves it onto the first free
// plate; a tap on the raw P1 fries it the same way, and the done pan moves
// it onto the tray, from where each fried P1 is tapped onto the first cake
// without one, or thrown away. P2 goes straight onto a cake. Food left in a
// done pan burns; the prop and the lesson fry at once.

#include "stores/LuoSiFen/stations/luo_si_fen_config.h"

#include "gameplay/kit/options_need.h"
#include "gameplay/kit/parts_plate.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/tray_stock.h"

namespace luosifen {

class DoneXiaBing;

// What a level holds that the pans read: the lesson that fries at once.
struct XiaBingLesson {
    virtual ~XiaBingLesson() = default;
    bool xiaBingInstantForGuide = false;
};

class MakeXiaBing : public kit::StationWithPlates<DoneXiaBing> {
    COMPONENT(MakeXiaBing, kit::StationWithPlates<DoneXiaBing>)

public:
    // The sources and the tray, which the lessons point at.
    engine::Ref<engine::Object> srcXiaBing, srcP1Sheng, srcP1, srcP2;
    FIELDS(srcXiaBing, srcP1Sheng, srcP1, srcP2)

    kit::StationPlan Describe() const override;

protected:
    void OnStart() override;
};

// One pan; its kind is 1 for a cake, 2 for raw P1.
class MakeXiaBingItem : public kit::PosedCooker {
    COMPONENT(MakeXiaBingItem, kit::PosedCooker)

public:
    static constexpr int kCake = 1, kP1 = 2;

    kit::Recipe Describe() const override;
    bool isCookXiaBing() const { return kind != kP1; }
    // A shrimp cake or raw P1 into this pan, as the sources' taps put them into the first free one.
    bool StartMakeXiaBing() { return StartKind(kCake); }
    bool StartMakeP1() { return StartKind(kP1); }

protected:
    kit::CookPoses NamePoses() const override;
    std::string_view OutEvent() const override;
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;

private:
    bool StartKind(int food) {
        if (!isCanFill) return false;
        kind = food;
        return CheckFill();
    }
    void OnFried();
};

class DoneXiaBing : public kit::PartsPlate, public XiaBingInterFace {
    COMPONENT(DoneXiaBing, kit::PartsPlate)

public:
    engine::Ref<engine::Object> xiaBing, p1, p2;
    FIELDS(xiaBing, p1, p2)

    std::string GetSendFoodNotifyID() const override;
    XiaBingConfig GetConfig() const override { return {Holds("p1"), Holds("p2")}; }

protected:
    kit::PartsPlan Plan() const override;
};

// The tray of fried P1, a slot beside each pan. Each slot is tapped on its
// own: a tap offers its P1 to the plates, a double tap throws it away.
class SrcXiaBingP1 : public kit::TrayStock {
    COMPONENT(SrcXiaBingP1, kit::TrayStock)

public:
    std::vector<engine::Ref<engine::Object>> places;         // the slots' places, opened with the pans
    std::shared_ptr<const engine::Template> yuWanDiuPrefab;  // what flies to the bin
    FIELDS(places, yuWanDiuPrefab)

    std::string chuanAnimName;

    bool CheckIsUnlock() const override { return kit::IsFlagOn("xiaBingP1IsOpen"); }
    kit::TrayPlan Describe() const override;
    // The first slot holding fried P1; null when none does.
    engine::Object* GetFirstValidItem() const;
    void TapSlot(size_t slot);
    void ThrowSlot(size_t slot);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFilled(engine::Object& slot) override;

private:
    void Clear(size_t slot);
};

class NeedXiaBing : public kit::MarkedOptionsNeed<DoneXiaBing> {
    COMPONENT(NeedXiaBing, kit::MarkedOptionsNeed<DoneXiaBing>)

public:
    engine::Ref<engine::Object> p1, p2;
    FIELDS(p1, p2)

    std::string GetSendFoodNotifyID() const override;

protected:
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

}  // namespace luosifen
