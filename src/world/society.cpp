/*
 * Holds what factions and sects share: members, reputation, news and the opening of a shop. enrol
 * and strike_off add or remove an id in all three member tables together, so has_member needs to
 * look at only one. The callers supply the titles, thresholds and stock.
 */
#include "world/society.hpp"

#include "core/character.hpp"
#include "core/messages.hpp"
#include "core/rich_text.hpp"
#include "world/data_manager.hpp"

namespace qingya {

bool society::has_member(int id) const { return contains(member_rank, id); }

void society::change_world_effect(int value) { world_effect += value; }

std::string society::get_world_effect_name() const {
    return character::world_effect_name_of(character::world_effect_level_of(world_effect));
}

void society::change_heart_value(int id, int value) { character_heart_value[id] += value; }

void society::add_near_list(const std::string& main) {
    near_list.push_back(game().tm->get_date_string() + " " + main);
    ui_tool::limit_near_list_count(near_list, ui_tool::news_kept);
}

bool society::enrol(int id, int gongji, int gongxian, int rank) {
    if (has_member(id)) return false;
    member_rank[id] = rank;
    member_gongxian[id] = gongxian;
    member_gongji[id] = gongji;
    return true;
}

bool society::strike_off(int id) {
    if (!has_member(id)) return false;
    member_rank.erase(id);
    member_gongxian.erase(id);
    member_gongji.erase(id);
    return true;
}

std::string society::title_of(int id, const std::vector<std::string>& titles) const {
    if (titles.empty()) return "";
    const int rank = value_or(member_rank, id);
    // With six titles, rank 5 gives the last one, while 6 and -1 both fall back to the first.
    return titles.at(rank >= 0 && rank < count_of(titles) ? rank : 0);
}

bool society::merits_promotion(int id, const std::vector<int>& thresholds) const {
    const int rank = member_rank.at(id);
    // The comparison is strict: 100 merit does not pass a threshold of 100. The id must belong to
    // a member, as at() throws otherwise.
    return rank >= 0 && rank < count_of(thresholds) && member_gongji.at(id) > thresholds.at(rank);
}

void society::open_shop(int offer_count, int& last_count, std::vector<ac_event>& actions, const ac_event& entrance,
                        const std::string& news) {
    if (offer_count > 0) actions.push_back(entrance);
    // A count of -1 marks a shop not stocked before, so its first stock is not news. After that, 3
    // offers growing to 6 are announced, while a drop back to 3 is silent but becomes the new
    // base.
    const bool stocked_before = last_count != -1;
    if (stocked_before && offer_count > last_count) {
        game_tips::update_text(news, tips_type::team);
    }
    last_count = offer_count;
}

}  // namespace qingya
