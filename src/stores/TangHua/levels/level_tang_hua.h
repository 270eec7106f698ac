#pragma once
// Every level of the sugar-painting stall. Its row's flags name the shapes the
// player may paint, in the level's order, besides the stall's three sources.
// The stations ask it whether a shape is welcome now and tell it of the
// painting's moments; the tutorial levels answer with their own lessons.

#include "stores/TangHua/stations/tang_hua_config.h"

#include "gamecore/level/store_level.h"

namespace tanghua {

class MakeTangHua;
class DoneTangHua;

class LevelTangHua : public gamecore::StoreLevel {
public:
    using StoreLevel::StoreLevel;

    // The running level of this store, or null.
    static LevelTangHua* Running();

    std::vector<TangHuaShape> openTangHuaShapes() const;
    bool IsShapeOpen(TangHuaShape shape) const;

    // Asked of a shape that is open: false refuses it for now.
    virtual bool IsShapeValidCurrent(TangHuaShape /*shape*/) { return true; }
    // A stroke was taken as `shape`, just before it is poured.
    virtual void OnShapeRecognize(MakeTangHua& station, TangHuaShape shape);
    // A plate made at the station was tapped: served, parked or thrown away.
    virtual void OnCheckGuideTangHua(MakeTangHua& station);
    // The scooped painting stands as a plate at the station.
    virtual void OnTangHuaDone(MakeTangHua& station, DoneTangHua& plate);
};

}  // namespace tanghua
