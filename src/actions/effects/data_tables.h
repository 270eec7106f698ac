#pragma once
// Data records that scenes and templates carry: one camera focus move for the
// camera manager, and a table of strings with named columns.
#include "engine/scene/fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace effects {

NAMED_ENUM(ECameraCtrlType, int, ECam_Focus, ECam_FocusNoDir)

// The camera manager waits `delay` seconds, then runs the focus move `camCtrl` names.
struct ZuvCameraParams {
    ECameraCtrlType camCtrl = ECameraCtrlType::ECam_Focus;
    float delay = 0, lifeTime = 0, enterTime = 0, exitTime = 0;
    float distance = 0, xAngle = 0, yAngle = 0;  // world units and degrees
    STRUCT_FIELDS(ZuvCameraParams, camCtrl, delay, lifeTime, enterTime, exitTime, distance, xAngle, yAngle)
};

struct ScriptableTable;

// One row: a string per column. Missing columns and rows read as "" and 0.
struct ScriptableTableItem {
    std::string itemDescription;
    std::vector<std::string> param;
    STRUCT_FIELDS(ScriptableTableItem, itemDescription, param)

    const ScriptableTable* table = nullptr;  // set by the owning table's Link

    std::string GetString(int column) const;
    std::string GetString(std::string_view column) const;
    int GetInt(int column) const;
    int GetInt(std::string_view column) const;
    float GetFloat(int column) const;
    float GetFloat(std::string_view column) const;
    std::string operator[](int column) const { return GetString(column); }
    std::string operator[](std::string_view column) const { return GetString(column); }
};

struct ScriptableTable {
    std::string tableDescription;
    std::vector<std::string> head;
    std::vector<ScriptableTableItem> data;
    STRUCT_FIELDS(ScriptableTable, tableDescription, head, data)

    // Lets every row find its column names; call after loading or copying.
    void Link();
};

}  // namespace effects
