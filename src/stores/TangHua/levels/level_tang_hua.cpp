/*
 * Registers levels 451 to 491 of the store during static initialisation and gives them their
 * shared behaviour. The open shapes are parsed from the row's flags at each question, so nothing
 * is cached here. The painting's moments arrive as virtual calls, which the versions here turn
 * into named station hooks; a tutorial level overrides the calls to add to or replace that.
 */
#include "stores/TangHua/levels/level_tang_hua.h"

#include "stores/TangHua/levels/shape_lessons.h"
#include "stores/TangHua/stations/tang_hua.h"

#include "gamecore/level/level_factory.h"
#include "gameplay/running/game_logic.h"

#include <algorithm>

namespace tanghua {
namespace {

// Every level of the stall is one of these, so that the stations find the shapes it opens.
[[maybe_unused]] const bool registered = [] {
    // Both ends are included: five numbers get a lesson class and the other 36 the plain one.
    for (int n = 451; n <= 491; ++n) {
        gamecore::LevelNumber level{n};
        switch (n) {
            case 451: gamecore::LevelFactory::Register<Level451>(level); break;
            case 455: gamecore::LevelFactory::Register<Level455>(level); break;
            case 466: gamecore::LevelFactory::Register<Level466>(level); break;
            case 474: gamecore::LevelFactory::Register<Level474>(level); break;
            case 482: gamecore::LevelFactory::Register<Level482>(level); break;
            default: gamecore::LevelFactory::Register<LevelTangHua>(level);
        }
    }
    return true;
}();

}  // namespace

// The cast gives null when there is no current level and also when it is of another kind, so
// callers must test the result.
LevelTangHua* LevelTangHua::Running() {
    return dynamic_cast<LevelTangHua*>(gameplay::GameLogic::CurrentLevel());
}

// A flag that names no shape is skipped, as is None; the rest keep the row's order, repeats
// included.
std::vector<TangHuaShape> LevelTangHua::openTangHuaShapes() const {
    std::vector<TangHuaShape> shapes;
    for (const std::string& flag : row().flags)
        if (auto shape = engine::ParseEnum<TangHuaShape>(flag); shape && *shape != TangHuaShape::None)
            shapes.push_back(*shape);
    return shapes;
}

bool LevelTangHua::IsShapeOpen(TangHuaShape shape) const {
    auto shapes = openTangHuaShapes();
    return std::find(shapes.begin(), shapes.end(), shape) != shapes.end();
}

void LevelTangHua::OnShapeRecognize(MakeTangHua& station, TangHuaShape) {
    OnStationHook("OnShapeRecognize", &station);
}

void LevelTangHua::OnCheckGuideTangHua(MakeTangHua& station) {
    OnStationHook("OnCheckGuideTangHua", &station);
}

void LevelTangHua::OnTangHuaDone(MakeTangHua& station, DoneTangHua& plate) {
    OnStationHook("OnTangHuaDone", &station, &plate.object());
}

}  // namespace tanghua
