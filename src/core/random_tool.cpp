/*
 * Each point of luck moves the chance by 0.01: luck 20 turns 0.5 into 0.7 or 0.3.
 */
#include "core/random_tool.hpp"

#include "core/character.hpp"

namespace qingya::random_tool {

bool random_value(const ref<character>& c, float pro, bool fuyun_add_pro) {
    const float shift = c->lucky * 0.01f;
    return rng::chance(fuyun_add_pro ? pro + shift : pro - shift);
}

}  // namespace qingya::random_tool
