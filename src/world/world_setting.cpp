/*
 * Rolls the dates of the sword sect's history for a new world and turns the chosen man_num into a
 * base number.
 */
#include "world/world_setting.hpp"

#include "platform/random.hpp"

namespace qingya {

void world_setting::start_world() {
    jianyi_shijiandahui = rng::between(14, 18);
    jianyi_jianmotuxi = rng::between(4, 7);
    jianyi_jianmo_destory = rng::between(0, 1) == 0;
}

int world_setting::get_base_m_num() const {
    switch (m_num) {
        case man_num::small: return 2;
        case man_num::big: return 10;
        default: return 5;
    }
}

}  // namespace qingya
