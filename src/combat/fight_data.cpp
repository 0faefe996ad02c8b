/*
 * Finds the battle definition for a fight id and hands out a copy that the battle may change.
 */
#include "combat/fight_data.hpp"

#include <stdexcept>

#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/buff.hpp"
#include "core/character.hpp"
#include "core/life_skill.hpp"
#include "core/power_rank.hpp"
#include "core/textasset_datas.hpp"
#include "platform/text.hpp"

namespace qingya {

ref<fight_data> fight_data::get_list_by_index(int index) {
    for (const fight_data& record : textasset_datas::records<fight_data>("fight_data")) {
        if (!contains(record.index, index)) continue;
        const auto battle = make_ref<fight_data>(record);
        // Copying the record copies only references to its characters, so each is copied too;
        // otherwise wounds would reach the loaded table.
        for (auto* side : {&battle->pl, &battle->el})
            for (ref<character>& listed : *side) listed = listed->copy();
        return battle;
    }
    throw std::out_of_range(text::format("no fight_data record serves fight {0}", index));
}

}  // namespace qingya
