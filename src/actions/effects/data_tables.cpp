/*
 * Cells stay text and are parsed at each read. A column name is turned into an index through the
 * table pointer that Link sets, and from there both kinds of lookup share one path.
 */
#include "actions/effects/data_tables.h"

#include <algorithm>
#include <charconv>

namespace effects {
namespace {

// The whole text must be a number in range: "12" gives 12, while "12a", " 12" and "" give 0.
template <class T>
T Parse(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end ? value : T{};
}

}  // namespace

void ScriptableTable::Link() {
    // The pointer is to this very table, so a copy's rows point at the source until they are
    // linked again.
    for (auto& item : data) item.table = this;
}

std::string ScriptableTableItem::GetString(int column) const {
    if (column < 0 || size_t(column) >= param.size()) return {};
    return param[size_t(column)];
}

std::string ScriptableTableItem::GetString(std::string_view column) const {
    if (!table) return {};
    // With duplicate names the first column wins.
    auto it = std::find(table->head.begin(), table->head.end(), column);
    if (it == table->head.end()) return {};
    return GetString(int(it - table->head.begin()));
}

int ScriptableTableItem::GetInt(int column) const { return Parse<int>(GetString(column)); }
int ScriptableTableItem::GetInt(std::string_view column) const { return Parse<int>(GetString(column)); }
float ScriptableTableItem::GetFloat(int column) const { return Parse<float>(GetString(column)); }
float ScriptableTableItem::GetFloat(std::string_view column) const { return Parse<float>(GetString(column)); }

}  // namespace effects
