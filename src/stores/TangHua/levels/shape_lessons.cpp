/*
 * Runs the drawing lessons by counting what is left to teach and by showing or hiding the
 * station's tracing hand. An order sets the counts, a taken stroke lowers them and hides the hand,
 * and OnCheckGuideTangHua brings the hand back while a count is still positive. ShapeLesson does
 * this for one shape and passes its calls on to LevelTangHua; Level451 takes two shapes in turn
 * and shows its table steps itself.
 */
#include "stores/TangHua/levels/shape_lessons.h"

#include "stores/TangHua/stations/tang_hua.h"
#include "stores/TangHua/stations/tang_hua_guide.h"

#include "gamecore/level/level_progress.h"

#include "engine/scene/object.h"

namespace tanghua {
namespace {

void StartGuide(MakeTangHua& station, TangHuaShape shape) {
    if (station.tangHuaGuide) station.tangHuaGuide->StartGuide(shape);
}

void StopGuide(MakeTangHua& station) {
    if (station.tangHuaGuide) station.tangHuaGuide->StopGuide();
}

}  // namespace

void ShapeLesson::OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) {
    if (auto* painting = dynamic_cast<MakeTangHua*>(station); painting && hook == "OnNpcDianCan") {
        // The order sets 2 and shows the hand; the first right stroke leaves 1, so the next check
        // shows it again; the second leaves 0 and it stays away. A further order starts again from
        // 2.
        GuideShapeCount() = 2;
        StartGuide(*painting, shape_);
    }
    LevelTangHua::OnStationHook(hook, station, object);
}

void ShapeLesson::OnShapeRecognize(MakeTangHua& station, TangHuaShape shape) {
    // Another shape hides the hand but leaves the count alone. Strokes past the second take it
    // below zero, which the check's "> 0" treats as finished.
    if (shape == shape_) --GuideShapeCount();
    StopGuide(station);
    LevelTangHua::OnShapeRecognize(station, shape);
}

void ShapeLesson::OnCheckGuideTangHua(MakeTangHua& station) {
    if (GuideShapeCount() > 0) StartGuide(station, shape_);
    LevelTangHua::OnCheckGuideTangHua(station);
}

// The first level's steps are counted by the lesson, so the table's rows are
// shown from here rather than by their hooks.
void Level451::OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) {
    if (hook == "OnShapeRecognize" || hook == "OnTangHuaDone" || hook == "OnCheckGuideTangHua") return;
    if (auto* painting = dynamic_cast<MakeTangHua*>(station); painting && hook == "OnNpcDianCan") {
        guideShapeCountO = guideShapeCountU = 1;
        guideTapGunCount = guideTapTangHuaCount = 2;
        StartGuide(*painting, TangHuaShape::O);
    }
    LevelTangHua::OnStationHook(hook, station, object);
}

bool Level451::IsShapeValidCurrent(TangHuaShape shape) {
    // The circle's count is 0 until an order sets it, so a U is refused only from an order until
    // the next circle.
    return !(shape == TangHuaShape::U && guideShapeCountO > 0);
}

void Level451::OnShapeRecognize(MakeTangHua& station, TangHuaShape shape) {
    if (shape == TangHuaShape::U) --guideShapeCountU;
    if (shape == TangHuaShape::O) --guideShapeCountO;
    StopGuide(station);
    // A stroke of either shape, or of another, uses up one of the two pointers, and it is spent
    // even when srcGun is null and Send shows nothing.
    if (guideTapGunCount > 0) {
        --guideTapGunCount;
        Send(kStickStep, station, station.srcGun.get());
    }
}

void Level451::OnTangHuaDone(MakeTangHua& station, DoneTangHua& plate) {
    if (guideTapTangHuaCount <= 0) return;
    --guideTapTangHuaCount;
    // The slab's tap area lies over the plate; the next taken stroke shows it again.
    if (station.tapArea) station.tapArea->object().SetActive(false);
    Send(kServeStep, station, &plate.object());
}

void Level451::OnCheckGuideTangHua(MakeTangHua& station) {
    // The help step waits until both shapes are drawn, and unlike the stick and serve steps it is
    // asked of StepAhead first.
    if (guideShapeCountO >= 1)
        StartGuide(station, TangHuaShape::O);
    else if (guideShapeCountU >= 1)
        StartGuide(station, TangHuaShape::U);
    else if (StepAhead(kHelpStep))
        Send(kHelpStep, station, station.helpBtn.get());
}

void Level451::Send(int id, MakeTangHua& station, engine::Object* target) {
    if (!progress() || !target) return;
    for (const gamecore::GuideStep& step : row().guides)
        if (step.id == id) ShowStep(step, &station, target);
}

}  // namespace tanghua
