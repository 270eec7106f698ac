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

// A level that teaches one shape.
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

// One shape's lesson level, counting that shape's drawings under its own name.
#define TANG_HUA_SHAPE_LESSON(Class, shape, countField)                                         \
    class Class : public ShapeLesson {                                                          \
    public:                                                                                     \
        Class(std::shared_ptr<const gamecore::LevelTable> table, const gamecore::LevelRow& row) \
            : ShapeLesson(std::move(table), row, TangHuaShape::shape) {}                        \
                                                                                                \
        int countField = 0;                                                                     \
                                                                                                \
    protected:                                                                                  \
        int& GuideShapeCount() override { return countField; }                                  \
    }

TANG_HUA_SHAPE_LESSON(Level455, Z, guideShapeCountZ);
TANG_HUA_SHAPE_LESSON(Level466, M, guideShapeCountM);
TANG_HUA_SHAPE_LESSON(Level474, W, guideShapeCountW);
TANG_HUA_SHAPE_LESSON(Level482, S, guideShapeCountS);

#undef TANG_HUA_SHAPE_LESSON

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
