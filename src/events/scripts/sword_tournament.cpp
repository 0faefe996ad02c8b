// The tournament of 剑一阁, at which the sword demon first shows himself.
#include "events/scripts/script_tools.hpp"
#include "world/team.hpp"
#include "world/time_manager.hpp"

namespace qingya {
namespace {

// sleep_early stores 1 and meet_stranger stores 0; unmask_intruders reads the value and then
// removes it.
constexpr const char* missed_apology_key = "jianyi_daoqian";
constexpr int formation_realm = 4;
constexpr int candidates_realm = 5;

// The highest rank counts, whichever path it was reached on, and rank 4 itself is enough.
bool holds_the_formation() { return game().player->max_rank() >= formation_realm; }

// A candidate who cannot be found, or who already has the wanted power, is left entirely as is,
// ranks included.
void ready_candidate(int id, float power) {
    const auto candidate = character_tool::find_character_by_id(id);
    if (!candidate || candidate->get_power() >= power) return;
    candidate->change_power_rank(pr_type::none, candidates_realm);
    candidate->change_power_rank(pr_type::jianyi, candidates_realm);
    // The gap is measured again after the rank changes, as these may have moved the power
    // themselves. If a candidate meant for 10000 stands at 9000 by now, 1000 is added; one already
    // past the mark loses nothing.
    if (const float lacking = power - candidate->get_power(); lacking > 0)
        candidate->change_power(lacking, element::none);
}

void summon_disciples(event_entity&) {
    ac_event::add_map(place_id::sword_sect, "试剑大会前夕", event_id::tournament_eve, 60, true);
    ready_candidate(npc_id::sword_senior_sister, 10000);
    ready_candidate(npc_id::sword_senior_brother, 12000);
}

void gather_on_the_eve(event_entity& window) {
    // The event is written for those who hold the formation, so only lower ranks need the other
    // wording. The task below moves on for both.
    if (!holds_the_formation()) {
        reword(window,
               {"与在周围看台上只能观看大会的四阶以下的弟子不同,你们四阶的弟子需要用自己的剑意撑起一个剑意大阵",
                "由于你的实力低微只能在周围看台上观看大会,不能像其他的四阶师兄弟一样需要在会场为试剑大会撑起剑意大阵"});
    }
    game().tam->process_task(task_id::sword_tournament);
}

void meet_stranger(event_entity&) { game().set_temp_value(missed_apology_key, 0); }

void sleep_early(event_entity&) { game().set_temp_value(missed_apology_key, 1); }

// Both rewordings turn the player from a participant into an onlooker. Their first halves must
// match the event's text, so an edit to that text has to be repeated here.
void open_tournament(event_entity& window) {
    if (holds_the_formation()) return;
    reword(
        window,
        {"你和其余剑一阁的四阶弟子们在会场边缘各据一处双手结印,倾尽全力维系着剑意大阵,以助大师兄和大师姐两位候选者与传说中的归尘剑产生共鸣。",
         "你站在看台外看其他四阶弟子在会场边缘各据一处双手结印,倾尽全力维系着剑意大阵,以助大师兄和大师姐两位候选者与传说中的归尘剑产生共鸣。"});
    reword(window, {"你们在邪力的冲击下纷纷受了伤,只能暂时从会场上退下来。",
                    "师兄们在邪力的冲击下纷纷受了伤,只能暂时从会场上退下来。"});
}

void unmask_intruders(event_entity& window) {
    // Only a player who slept through the eve gets the change, since the woman of yesterday's
    // apology would be unknown to them.
    if (value_or(game().temp_value, missed_apology_key) == 1)
        reword(window, {"而昨天向你道歉的女子", "而一边身着清凉的女子"});
    // The value is dropped whichever way the eve went, so nothing of it outlasts this scene.
    game().remove_temp_value(missed_apology_key);
}

void count_the_cost(event_entity& window) {
    // The tip sits inside the same condition as the contribution, so it appears only when the 10
    // points were really booked. The inquiry below is scheduled in either case.
    if (const auto sect = team::player_team(); sect && holds_the_formation()) {
        sect->change_member_gongxian(character::player_id, 10);
        window.this_event.add_tips("贡献+10");
    }
    game().tm->add_time_event(false, 1, event_id::tournament_inquiry);
}

void send_to_town(event_entity&) { show_on_arrival(place_id::hanming_city, event_id::inquiry_in_town); }

void meet_lin_ziye(event_entity&) { character_tool::creat_npc(npc_id::shanhai_friend); }

// The two eve events that set the apology value have to come before the intruders event, which
// uses it up.
const script_table sword_tournament = {
    {event_id::lin_ziye_met, meet_lin_ziye},
    {event_id::tournament_summons, summon_disciples},
    {event_id::tournament_eve, gather_on_the_eve},
    {event_id::tournament_eve_apology, meet_stranger},
    {event_id::tournament_eve_passed, sleep_early},
    {event_id::tournament, open_tournament},
    {event_id::tournament_intruders, unmask_intruders},
    {event_id::tournament_aftermath, count_the_cost},
    {event_id::inquiry_errand, send_to_town},
};

}  // namespace
}  // namespace qingya
