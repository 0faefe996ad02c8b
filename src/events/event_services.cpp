// What the story window does on behalf of many scripts, and of the rules around it.
#include "core/data_keys.hpp"
#include "core/element_tool.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/organization.hpp"
#include "world/team.hpp"

namespace qingya {
namespace {

// No term is ever served on death row; only an amnesty or the executioner ends it.
constexpr int death_row_months = 10000000;

void find_purse(event_entity& window) {
    window.this_event.add_tips("你后面在路上拾得一袋铜钱,等了许久无人来领便归为己有(获得一袋铜钱)");
    const auto purse = item::get_item_by_id(item_type::wupin, wupin_id::purse);
    purse->num = 1;
    purse->set_data(item_key::use_value, static_cast<float>(rng::range(5, 30)));
    window.player->this_bag->add_item(purse);
}

void find_rich_qi(event_entity& window) {
    const element found = element_tool::random_element();
    window.player->change_power(4, found);
    window.this_event.add_tips(
        text::format("你后面偶尔遇见一处{0}炁充盈之地便打坐修炼({0}炁+4)", element_tool::get_name(found)));
}

void find_herb(event_entity& window) {
    window.this_event.add_tips("你后面在一处隐秘之地发现了一株灵草(中品灵草*1)");
    give_item(item_type::lingbao, lingbao_id::spirit_grass, 1, item_rank::green);
}

}  // namespace

void event_entity::ordinary_random_event_reward() {
    static const std::vector<event_script> finds = {find_purse, find_rich_qi, find_herb};
    rng::pick(finds)(*this);
}

void event_entity::zuolao(int month, bool is_dead) {
    em->clear_all_event();
    em->add_event(is_dead ? event_id::death_row_month : event_id::prison_month);
    data->zuolao_time = is_dead ? death_row_months : month;
    if (is_dead) {
        data->silao_timer += 1;
        data->goujue_timer = 0;
    }
    data->is_zuolao = true;
    data->can_ac = false;
    data->can_move_map = false;
}

void event_entity::chulao() {
    game().is_zuolao = false;
    game().can_ac = true;
    game().can_move_map = true;
    game().player->reward = 0;
    game().zuolao_time = 0;
}

void event_entity::add_dead_event(const std::string& info, const std::string& si) {
    dead_event_info = info;
    dead_info = si;
    game().em->add_event(event_id::death);
}

std::string event_entity::process_special_text(std::string s) {
    const auto faction = organization::player_organization();
    const auto sect = team::player_team();
    s = text::replace_all(s, "{organization}", faction ? faction->name : "");
    s = text::replace_all(s, "{team}", sect ? sect->name : "");
    // Last, so that nothing in a name that the player typed is taken for a placeholder.
    return text::replace_all(s, "{player}", game().player->_name());
}

}  // namespace qingya
