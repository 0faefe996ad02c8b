#pragma once

#include <vector>

#include "core/fwd.hpp"
#include "platform/containers.hpp"
#include "platform/random.hpp"
#include "platform/ref.hpp"

namespace qingya::random_tool {

// A chance test shifted by the character's luck: up for something good (`fuyun_add_pro`), down for something bad.
bool random_value(const ref<character>& c, float pro, bool fuyun_add_pro);

// Throws on an empty list. With `is_remove` the first element equal to the drawn one leaves the list.
template <class T>
T random_list_element(std::vector<T>& list, bool is_remove) {
    T drawn = rng::pick(list);
    if (is_remove) remove_first(list, drawn);
    return drawn;
}

}  // namespace qingya::random_tool
