#pragma once

#include "platform/record.hpp"

namespace qingya {

// The options chosen for a new world, and the dates rolled for its history.
struct world_setting {
    enum class game_mode { ordinary, special, dizizudu };
    enum class game_hard { ordinary, easy, hard, hardest };
    enum class man_num { mid, small, big };

    game_mode mode = game_mode::ordinary;
    game_hard hard = game_hard::ordinary;
    man_num m_num = man_num::mid;
    // Generated characters die of old age.
    bool random_life = true;
    // Story characters die of old age.
    bool npc_life = false;
    // Story characters can die at all.
    bool npc_dead = false;
    // The year of the sword sect's conference.
    int jianyi_shijiandahui = 0;
    // Years from the conference to the sword demon's strike.
    int jianyi_jianmotuxi = 0;
    // Whether that strike succeeds when the player is not there to meet it.
    bool jianyi_jianmo_destory = false;
    bool jianyi_is_destory = false;

    QINGYA_FIELDS(world_setting, mode, hard, m_num, random_life, npc_life, npc_dead, jianyi_shijiandahui,
                  jianyi_jianmotuxi, jianyi_jianmo_destory, jianyi_is_destory)

    void start_world();
    int get_base_m_num() const;
};

}  // namespace qingya
