#pragma once
// Small operations on sequences and on dictionaries, above all dictionaries
// of lists, that several managers would otherwise each write.

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <vector>

namespace framework {

class CollectionUtils {
public:
    template <std::ranges::input_range Range, class Converter>
    static auto Convert(const Range& items, Converter converter) {
        using Out =
            std::decay_t<std::invoke_result_t<Converter&, std::ranges::range_reference_t<const Range>>>;
        std::vector<Out> out;
        if constexpr (std::ranges::sized_range<Range>) out.reserve(std::ranges::size(items));
        for (const auto& item : items) out.push_back(converter(item));
        return out;
    }

    // The first element, or a default-constructed one for an empty sequence.
    template <std::ranges::input_range Range>
    static auto First(const Range& items) {
        using Value = std::ranges::range_value_t<Range>;
        auto it = std::ranges::begin(items);
        return it == std::ranges::end(items) ? Value{} : Value(*it);
    }

    template <std::ranges::input_range Range>
    static auto ToArray(const Range& items) {
        return std::vector<std::ranges::range_value_t<Range>>(std::ranges::begin(items),
                                                              std::ranges::end(items));
    }

    // The value under `key`, first storing a default-constructed one when absent.
    template <class Map>
    static typename Map::mapped_type& GetOrCreate(Map& dict, const typename Map::key_type& key) {
        return dict.try_emplace(key).first->second;
    }

    // The value under `key`; when absent, the factory's value is stored and then
    // handed to the initialiser, if there is one.
    template <class Map, class Factory>
    static typename Map::mapped_type& GetOrCreate(
        Map& dict, const typename Map::key_type& key, Factory factory,
        const std::function<void(typename Map::mapped_type&)>& initialiser = {}) {
        auto it = dict.find(key);
        if (it != dict.end()) return it->second;
        auto& value = dict.emplace(key, factory()).first->second;
        if (initialiser) initialiser(value);
        return value;
    }

    template <class Map, class Value>
    static void DictListAdd(Map& dict, const typename Map::key_type& key, Value&& value) {
        dict[key].push_back(std::forward<Value>(value));
    }

    // Removes the first equal element of the key's list; false when nothing was
    // removed, also when the key is absent.
    template <class Map, class Value>
    static bool DictListRemove(Map& dict, const typename Map::key_type& key, const Value& value) {
        auto it = dict.find(key);
        if (it == dict.end()) return false;
        auto& list = it->second;
        auto found = std::find(list.begin(), list.end(), value);
        if (found == list.end()) return false;
        list.erase(found);
        return true;
    }
};

}  // namespace framework
