#include "core/outfitting.hpp"

#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/item.hpp"
#include "platform/text.hpp"

namespace qingya::outfitting {

void equip_new(ref<character> c, item_type type, int id) {
    // Put on before the bag is weighed: a storage item makes its own room, and what is worn never falls out.
    const auto piece = item::get_item_by_id(type, id);
    piece->num = 1;
    c->this_bag->items.push_back(piece);
    piece->use_item(c);
    c->this_bag->process_bag_space();
}

void give_bound_talisman(ref<character> c, int talisman_id, int rank, int skill_factor) {
    const auto talisman = item::get_item_by_id(item_type::fulu, talisman_id);
    talisman->rank = static_cast<item_rank>(rank);
    for (const auto& [key, value] : item_datas(talisman->datas)) {
        if (text::contains(key, item_key::granted_skill))
            talisman->set_data(key, value * static_cast<float>(skill_factor));
    }
    talisman->set_data(item_key::maker, static_cast<float>(c->id));
    talisman->set_data(item_key::herb_points, 500000.f);
    talisman->set_data(item_key::max_value, 10000000.f);
    talisman->set_data(item_key::use_value, 10000000.f);
    c->this_bag->add_item(talisman);
}

}  // namespace qingya::outfitting
