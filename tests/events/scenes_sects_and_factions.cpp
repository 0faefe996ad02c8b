// The states in which the events of the smith, the factions, the sects and the sword demon occur.
#include "combat/skill.hpp"
#include "core/bag.hpp"
#include "core/data_keys.hpp"
#include "core/ids/beast.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/item.hpp"
#include "events/event_scenes.hpp"
#include "support/memberships.hpp"
#include "world/hugebeast.hpp"
#include "world/place_entity.hpp"
#include "world/yabiao_class.hpp"

namespace qingya {
namespace {

// A scene is a plain function without arguments, so the state is a template argument. Each state
// then gives a function of its own that can stand in the table.
template <hunt_state State>
void beast_here() {
    go_to(place_id::lost_forest);
    // Comes before the state is set, because this call provides the beast that the next line
    // changes.
    game().now_stay_place()->set_beast(beast_id::giant_tree);
    game().now_stay_place()->beast->state = State;
}

// The trail is a single story value, so neither a journey nor a beast has to be arranged.
void on_snake_trail() { game().set_temp_value(story_key::snake_trail, 5); }

void escort() {
    join(organization_type::weisheng, 1);
    // An event opened directly has no window before it to leave these values, so they are set by
    // hand for the whole group.
    game().set_temp_value("value0", 1);
    game().set_temp_value("value1", 0);
}

void on_the_road() {
    join(organization_type::weisheng, 4);
    // Takes the last offer as the job under way. The list must not be empty here, as back() has no
    // meaning on an empty one.
    game().now_biaoju_task = game().biaoju_task_list.back();
    game().yabiao_data = doubles(50, 1000);
}

void guild_member() { join(organization_type::danchen, 1); }

// Two swords are given because merging spirits takes a pair. The other events of the sect share
// this scene and do not mind the extra one.
void sword_disciple() {
    join(team_type::jianyi);
    give_sword(1);
    give_sword(2);
}

void one_sword_picked() {
    sword_disciple();
    // The third sword is the one already picked, while 1 and 2 are left in the bag to choose from
    // for the second half of the merge.
    game().temp_item_list = {give_sword(3)};
}

void at_the_forge() {
    sword_disciple();
    go_to(place_id::sword_villa);
    game().player->this_bag->add_item(item_type::wupin, wupin_id::forging_token);
    // Five pieces of grass, matching the five slots that herbs_picked fills.
    game().player->this_bag->add_item(item_type::lingbao, lingbao_id::spirit_grass, 5);
}

void herbs_picked() {
    at_the_forge();
    // Fills all five slots with the same reference, since the grass lies in the bag as one item
    // with a count of 5. The bag has to be stocked first, which at_the_forge does.
    game().temp_item_list.assign(5, game().player->this_bag->get_item(item_type::lingbao, lingbao_id::spirit_grass));
}

void damage_effect_chosen() {
    game().creat_temp_skill = make_ref<skill>();
    // A half-made ability: the last two fields still hold words where a finished effect has
    // numbers, as in 0=3=0=1.2=1=5. The element is thus still to be chosen, and back_event says
    // which event to return to after that.
    game().creat_temp_skill->models = {"0=0=0=1.45=value_type=element"};
    game().set_temp_value("back_event", event_id::create_ability);
}

void talisman_disciple() {
    join(team_type::yaocang);
    // The foundling is created here because two of the events that share this scene are about that
    // character.
    character_tool::creat_npc(npc_id::talisman_foundling);
    game().fulu_book = {fulu_id::basic_ground};
}

void in_cold_cave() { go_to(place_id::cold_cave); }

// Story values are numbers, so the hostile sect is stored as the number of its team_type.
void sworn_enemy() { game().set_temp_value(story_key::hunting_sect, static_cast<float>(team_type::jianyi)); }

using namespace event_id;

// Filled before main runs, so a second row for an id already listed in any table throws before the
// first test starts. A scene runs after start_game and before the queue is cleared, so it may
// change the state freely, but an event it queues is lost. Several events share a scene when the
// same membership and goods are enough for all of them.
const scene_table sects_and_factions = {
    {beast_hunt, beast_here<hunt_state::hunt>},
    {beast_butchering, beast_here<hunt_state::dead>},
    {small_tree_monsters, beast_here<hunt_state::find>},
    {forest_trail_heart, beast_here<hunt_state::find>},
    {giant_snake, on_snake_trail},

    {faction_chores, escort},
    {faction_shop, escort},
    {faction_overview, escort},
    {escort_hall, escort},
    {escort_offers, escort},
    {escort_contract, escort},
    {mulian_advice, escort},
    {escort_rotten_bridge, on_the_road},
    {escort_beasts, on_the_road},
    {escort_robbers, on_the_road},
    {escort_payout, on_the_road},
    {faction_task_board, guild_member},

    {sword_sect_admission, sword_disciple},
    {sect_overview, sword_disciple},
    {sect_shop, sword_disciple},
    {sect_arena, sword_disciple},
    {sect_task_hall, sword_disciple},
    {sister_training, sword_disciple},
    {sword_activities, sword_disciple},
    {spirit_infusion, sword_disciple},
    {merge_spirits_first, sword_disciple},
    {merge_spirits_second, one_sword_picked},
    {heart_sword_forge, at_the_forge},
    {heart_sword_forged, herbs_picked},
    {toad_demon_errand, sword_disciple},
    {toad_demon_rematch, sword_disciple},
    {tournament_summons, sword_disciple},
    {villa_gathering, sword_disciple},
    {villa_falls, sword_disciple},
    {demon_attacks_sect, sword_disciple},
    {ability_element, damage_effect_chosen},

    {make_talisman, talisman_disciple},
    {make_talisman_paper, talisman_disciple},
    {stock_talismans, talisman_disciple},
    {foundling_initiated, talisman_disciple},
    {foundling_return, talisman_disciple},
    {ice_leaf_harvest, in_cold_cave},
    {sect_revenge, sworn_enemy},
};

}  // namespace
}  // namespace qingya
