/*
 * Builds a person who is ready to live in the world and answers small questions about one:
 * identity, lifespan, known skills, running interactions. Lookups go through the find_ methods, on
 * which queries such as contains_buff and life_skill_level are built. Several getters work out
 * bonuses from the weapon, buffs, talents or realm at the moment of the call and leave the stored
 * fields alone. Data that lives elsewhere, such as sect ranks and the current date, is fetched
 * from the running game.
 */
#include "core/character.hpp"

#include <algorithm>

#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/buff.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/items.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/talent.hpp"
#include "core/item.hpp"
#include "core/life_skill.hpp"
#include "core/messages.hpp"
#include "core/power_rank.hpp"
#include "core/rich_text.hpp"
#include "platform/random.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"
#include "world/organization.hpp"
#include "world/team.hpp"
#include "world/time_manager.hpp"

namespace qingya {
namespace {

// The realm is the index into the table, so realm 3 gives 15 years and realm 7 gives 100000. A
// realm outside 0 to 7 gives 0 instead of reading past the end.
int extra_years_of_realm(int rank) {
    constexpr int years[] = {0, 0, 5, 15, 35, 75, 155, 100000};
    return rank >= 0 && rank < std::ssize(years) ? years[rank] : 0;
}

}  // namespace

// Draws nothing: reading a table, a save or a copy must not change what a seed goes on to give.
character::character() : this_bag(make_ref<bag>()) {}

// The order matters. bind_master can only set the owner on records that are already in the lists,
// so the first power_rank goes in before it. get_fc works out max_hp and max_mp, so hp and mp are
// filled after it; earlier they would be set to 0.
ref<character> character::creat_character() {
    auto c = make_ref<character>();
    c->move_timer = rng::between(3, 11);
    c->skill_library = {skill_ids::basic_qi_attack, skill_ids::basic_body_attack};
    c->power_ranks.push_back(make_ref<power_rank>(pr_type::none));
    c->bind_master();
    c->get_fc();
    c->hp = c->max_hp;
    c->mp = c->max_mp;
    return c;
}

bool character::is_partner() const {
    // Characters are also built on the title screen, where there is no game.
    if (!data_manager::data) return false;
    // Compares addresses, not ids, so a copy made by copy() does not count as the partner it was
    // made from.
    const auto is_this = [this](const ref<character>& c) { return c.get() == this; };
    const auto& estate = player_estate();
    return any_of(game().partners, is_this) || (game().has_estate() && any_of(estate.home_npc, is_this));
}

std::string character::_name() const { return "<color=#DD66FF>" + name + "</color>"; }

std::string character::gender_name() const { return gender == gender::female ? "她" : "他"; }

// The first source that applies wins: a title set by hand, then the rank in the team, then the
// rank in the organization. Somebody with none of the three gets an empty string.
std::string character::get_identity() const {
    if (!identity.empty()) return identity;
    if (team != team_type::none) return game().teams.at(team)->get_member_rank_name(id);
    if (const auto faction = organization::find(organization)) return faction->get_member_rank_name(id);
    return "";
}

void character::set_data(const std::string& key, float value) { datas[key] = value; }

float character::get_data(const std::string& key) const { return value_or(datas, key); }

bool character::wields(int weapon_id) const { return weapon && weapon->id == weapon_id; }

bool character::contains_buff(int buff_id) const { return find_buff(buff_id) != nullptr; }

bool character::contains_life_skill(int life_skill_id) const { return find_life_skill(life_skill_id) != nullptr; }

int character::life_skill_level(int life_skill_id) const {
    const ref<life_skill> trade = find_life_skill(life_skill_id);
    return trade ? trade->level : 0;
}

ref<life_skill> character::find_life_skill(int life_skill_id) const {
    return find_first(life_skills, [&](const ref<life_skill>& s) { return s->id == life_skill_id; });
}

void character::add_skill_library(int skill_id) { add_unique(skill_library, skill_id); }

ref<skill_system> character::find_skill_system_by_id(int method_id) const {
    return find_first(skill_system_library, [&](const ref<skill_system>& s) { return s->id == method_id; });
}

// With a negative now_skill_system each call builds a fresh placeholder, so callers such as
// is_hunt can question it like a real method. It is not put in the library, and changes made to it
// are lost.
ref<skill_system> character::find_now_skill_system() {
    if (now_skill_system >= 0) return find_skill_system_by_id(now_skill_system);
    auto placeholder = make_ref<skill_system>();
    placeholder->id = -1;
    placeholder->master = self();
    return placeholder;
}

// With life 50 in realm 3 this gives 50 + 15 = 65, and the shortened_life buff brings it to -5, as
// nothing stops the result at 0.
int character::get_life() const {
    return life - (contains_buff(buff_id::shortened_life) ? 70 : 0) + extra_years_of_realm(max_rank());
}

// The sword's share is added to the answer and never stored in yeli, so it ends as soon as the
// weapon slot holds something else.
int character::get_yeli() const { return yeli + (wields(weapon_id::cursed_sword) ? 100000 : 0); }

int character::max_dandu() const { return 10 * max_rank(); }

bool character::is_hunt() {
    if (has_talent(talent_id::hunter)) return true;
    const auto method = find_now_skill_system();
    return method->contains_skill(skill_ids::hunting) || method->contains_skill(skill_ids::web_hunting);
}

int character::jipai_limit() const { return has_talent(talent_id::auction_patron) ? 3 : 1; }

void character::add_near_list(const std::string& news) {
    near_list.push_back(game().tm->get_date_string() + " " + news);
    ui_tool::limit_near_list_count(near_list, ui_tool::news_kept);
}

void character::tell(const std::string& line, tips_type tag) const {
    if (is_player()) game_tips::update_text(line, tag);
}

void character::add_jiaohu(const std::string& caption, int event_id, int cost, bool is_trigger_remove) {
    jiaohu_pool.push_back(ac_event(caption, event_id, cost));
    // The mark is the presence of the key, not its value, which is 0. Event 12 is marked as
    // "remove12".
    if (is_trigger_remove) set_data(jiaohu_once_key(event_id), 0);
}

// Takes out the first entry with this event id only; a second entry of the same event stays. An id
// that is not in the pool changes nothing.
void character::remove_jiaohu(int event_id) {
    const auto found = std::ranges::find(jiaohu_pool, event_id, &ac_event::event_id);
    if (found != jiaohu_pool.end()) jiaohu_pool.erase(found);
}

std::string character::jiaohu_once_key(int event_id) { return "remove" + std::to_string(event_id); }

}  // namespace qingya
