#pragma once
// The drawing lessons. When the story visitor orders, a hand traces the new
// shape over its outline; any taken stroke hides it, and it comes back after
// each painting leaves the slab until the shape has been drawn twice. The
// first level teaches the circle and then the U, once each, refuses a U until
// a circle was drawn, and points twice at the sticks and at the painting to
// serve, whatever was learnt in earlier plays; last it points at the help
// button until that was clicked once.

#include "stores/TangHua/levels/level_tang_hua.h"

namespace tanghua {

// A level that teaches one shape; each level keeps the count of drawings
// still to be guided under its shape's name.
class ShapeLesson : public LevelTangHua {
public:
    ShapeLesson(std::shared_ptr<const gamecore::LevelTable> table, const gamecore::LevelRow& row,
                TangHuaShape shape)
        : LevelTangHua(std::move(table), row), shape_(shape) {}

    void OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) override;
    void OnShapeRecognize(MakeTangHua& station, TangHuaShape shape) override;
    void OnCheckGuideTangHua(MakeTangHua& station) override;

protected:
    // Drawings of the shape still to be guided.
    virtual int& GuideShapeCount() = 0;

private:
    TangHuaShape shape_;
};

class Level455 : public ShapeLesson {
public:
    Level455(std::shared_ptr<const gamecore::LevelTable> table, const gamecore::LevelRow& row)
        : ShapeLesson(std::move(table), row, TangHuaShape::Z) {}

    int guideShapeCountZ = 0;

protected:
    int& GuideShapeCount() override { return guideShapeCountZ; }
};

class Level466 : public ShapeLesson {
public:
    Level466(std::shared_ptr<const gamecore::LevelTable> table, const gamecore::LevelRow& row)
        : ShapeLesson(std::move(table), row, TangHuaShape::M) {}

    int guideShapeCountM = 0;

protected:
    int& GuideShapeCount() override { return guideShapeCountM; }
};

class Level474 : public ShapeLesson {
public:
    Level474(std::shared_ptr<const gamecore::LevelTable> table, const gamecore::LevelRow& row)
        : ShapeLesson(std::move(table), row, TangHuaShape::W) {}

    int guideShapeCountW = 0;

protected:
    int& GuideShapeCount() override { return guideShapeCountW; }
};

class Level482 : public ShapeLesson {
public:
    Level482(std::shared_ptr<const gamecore::LevelTable> table, const gamecore::LevelRow& row)
        : ShapeLesson(std::move(table), row, TangHuaShape::S) {}

    int guideShapeCountS = 0;

protected:
    int& GuideShapeCount() override { return guideShapeCountS; }
};

class Level451 : public LevelTangHua {
public:
    using LevelTangHua::LevelTangHua;

    static constexpr int kStickStep = 451001, kServeStep = 451002, kHelpStep = 451003;

    int guideShapeCountO = 0, guideShapeCountU = 0;
    int guideTapGunCount = 0, guideTapTangHuaCount = 0;

    void OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) override;
    bool IsShapeValidCurrent(TangHuaShape shape) override;
    void OnShapeRecognize(MakeTangHua& station, TangHuaShape shape) override;
    void OnTangHuaDone(MakeTangHua& station, DoneTangHua& plate) override;
    void OnCheckGuideTangHua(MakeTangHua& station) override;

private:
    // Shows the table's step of that id on `target`, done or not.
    void Send(int id, MakeTangHua& station, engine::Object* target);
};

}  // namespace tanghua
