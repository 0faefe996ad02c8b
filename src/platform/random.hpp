#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

// The one source of chance. One seed gives one game, on every platform.
namespace qingya::rng {

void seed(std::uint64_t value);

// From `min` up to but not including `max`; `min` when that range is empty.
int range(int min, int max);
// Both ends included.
int between(int min, int max);
// In [0, 1).
float value();
float between(float min, float max);

inline bool chance(float probability) { return value() < probability; }

// `pick` and `take` throw on an empty list.
template <class List>
typename List::value_type pick(const List& list) {
    return list.at(range(0, static_cast<int>(list.size())));
}

template <class T>
T pick(std::initializer_list<T> list) {
    return pick(std::vector<T>(list));
}

template <class T>
T take(std::vector<T>& list) {
    const int index = range(0, static_cast<int>(list.size()));
    T taken = std::move(list.at(index));
    list.erase(list.begin() + index);
    return taken;
}

template <class T>
void shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[between(0, i)]);
}

}  // namespace qingya::rng
