#pragma once

#include <tsl/ordered_map.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace qingya {

// Keeps its entries in the order in which they were added; rules and saves depend on that order.
// A walk yields constant pairs: change a value through map[key] or iterator.value().
template <class Key, class Value>
using ordered_map = tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                     std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;

// Whether a list holds the value, or a map the key.
template <class Container, class T>
bool contains(const Container& container, const T& value) {
    if constexpr (requires { typename Container::key_type; }) {
        return container.find(value) != container.end();
    } else {
        return std::find(std::begin(container), std::end(container), value) != std::end(container);
    }
}

// Reads a map without inserting.
template <class Map>
typename Map::mapped_type value_or(const Map& map, const typename Map::key_type& key,
                                   typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

template <class Container>
int count_of(const Container& container) {
    return static_cast<int>(std::size(container));
}

// The position of the first equal element, or -1.
template <class List, class T>
int index_of(const List& list, const T& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class T, class U>
bool remove_first(std::vector<T>& list, const U& value) {
    const int index = index_of(list, value);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

// Appends the value unless it is there already, and tells whether it did.
template <class T, class U>
bool add_unique(std::vector<T>& list, const U& value) {
    if (contains(list, value)) return false;
    list.push_back(value);
    return true;
}

template <class T>
void append(std::vector<T>& list, std::vector<T> tail) {
    list.insert(list.end(), std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
}

// The first reference that passes the test, or null.
template <class T, class Test>
T find_first(const std::vector<T>& list, Test test) {
    const auto found = std::find_if(list.begin(), list.end(), test);
    return found == list.end() ? T(nullptr) : *found;
}

template <class T, class Test>
std::vector<T> filter(const std::vector<T>& list, Test test) {
    std::vector<T> passed;
    std::copy_if(list.begin(), list.end(), std::back_inserter(passed), test);
    return passed;
}

template <class Container, class Test>
bool any_of(const Container& container, Test test) {
    return std::any_of(std::begin(container), std::end(container), test);
}

}  // namespace qingya
