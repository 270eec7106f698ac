#pragma once
// A table of strings with named columns, as scenes and templates carry it.
#include "engine/scene/fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace effects {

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
