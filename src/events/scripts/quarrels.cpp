// Sparring with another character, attacking one, and what becomes of the loser.
#include <algorithm>

#include "activities/game_session.hpp"
#include "combat/fight_tool.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/nature.hpp"
#include "core/random_tool.hpp"
#include "core/scene_state.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/team.hpp"

namespace qingya {
namespace {

// What a deed costs in reputation: so much, and a share of the reputation of each who saw it.
struct disgrace {
    // Lost even if nobody is there to see the deed.
    int base;
    float share;
};
constexpr disgrace for_a_killing{10, 0.1f};
constexpr disgrace for_a_beating{5, 0.05f};

// Months may pass between the press, the battle and its aftermath, and the other party may not outlive them.
template <void (*Script)(event_entity&, const ref<character>&)>
void with_target(event_entity& window) {
    // The held reference can outlast the character, so the id is looked up again before the script
    // runs. The script is a template argument, which gives each one a plain handler of the kind
    // the table holds.
    const ref<character> target = scene().jiaohu_target;
    if (target && character_tool::find_character_by_id(target->id)) return Script(window, target);
    refuse(window, "你再回头时,对方已经不知去向了。");
}

// The target counts as one of them for as long as it is here.
std::vector<ref<character>> bystanders() { return character_tool::find_npc_by_place(game().now_place); }

std::string lose_reputation(disgrace deed) {
    // With onlookers of reputation 100, 250 and -40, a killing costs 10 + 10 + 25 = 45; the
    // negative one counts as 0 and gives nothing back. The remark goes by the number of onlookers
    // alone: up to 3, 4 to 10, or more.
    const auto witnesses = bystanders();
    int loss = deed.base;
    for (const auto& witness : witnesses) {
        loss += to_int(static_cast<float>(std::max(witness->world_effect, 0)) * deed.share);
    }
    game().player->change_wrold_effect(-loss);
    const char* seen = witnesses.size() < 4 ? "并没几个人碰见你的暴行,对声望的影响或许不大"
                       : witnesses.size() < 11 ? "可惜这次还是被几个人看到了,你的声望或许会因此受损"
                                               : "周围不少人目睹了你的暴行,你的声望大幅下降";
    return text::format(",{0}(声望-{1})", seen, loss);
}

// The highest fame is tested first, so each later line covers just the levels below it: 5 and up,
// 3 to 4, 1 to 2. Below 1 nothing is added.
std::string remark_on_fame(const character& victim) {
    const int fame = victim.get_world_effect_level();
    if (fame >= 5) return ",这等名扬九州的人物之死想来会引起轰动,也罢,还是坦然接受接下来的围剿吧";
    if (fame >= 3) return ",你看着因为" + victim.gender_name() + "的影响力增加的悬赏也不禁眉头一紧";
    if (fame >= 1) return ",幸好这等名不见经传的小人物并不会让你的悬赏增加过高,也算不幸中的万幸吧";
    return "";
}

std::string raise_bounty_if_seen(const character& victim) {
    // The victim is still here and is counted too, so 2 means one real onlooker.
    if (bystanders().size() < 2) return "";
    const std::string report = "可惜附近不止你们两个人,后来你还是在山海司的悬赏榜上发现自己的悬赏上升了";
    // A victim with a reputation of 350 adds 20 + 35 = 55; a negative reputation leaves the 20.
    const int bounty = 20 + std::max(victim.world_effect, 0) / 10;
    return "," + game().player->change_reward(bounty, 4, report + remark_on_fame(victim));
}

void take_from(const ref<character>& owner, const std::vector<ref<item>>& entries) {
    // Hands over whole stacks. The list of promised items is cleared with them, as the ransom has
    // been paid or its owner has lost everything.
    for (const auto& entry : entries) owner->this_bag->give_from_entry(entry, entry->num, game().player->this_bag);
    game().temp_item_list.clear();
}

// Returns the account of it, from the victim's name on.
std::string kill(const ref<character>& victim) {
    std::string account = victim->_name() + "," + victim->gender_name() + "带着不甘和怨恨离世";
    // The steps build one sentence, so each adds its own leading comma. Bounty and reputation are
    // reckoned while the victim still stands here, as both count the people present; dead comes
    // last for that reason.
    if (const auto belongings = victim->this_bag->get_list(); !belongings.empty()) {
        account += ",并拿走了" + victim->gender_name() + "身上的东西：" + item::get_list_string(belongings, true);
        take_from(victim, belongings);
    }
    account += raise_bounty_if_seen(*victim);
    account += lose_reputation(for_a_killing);
    victim->dead(game().player);
    game().player->add_buff(buff_id::killer);
    return account;
}

void wipe_out(const ref<character>& victim) {
    // Looked up before the killing. It is null for a victim whose team has no entry, and then no
    // sect turns hostile.
    const ref<team> sect = value_or(game().teams, victim->team);
    tell_next("你选择抹除" + kill(victim));
    if (sect) {
        game_tips::update_text("你因为攻击" + sect->name + "的人被" + sect->name + "视为死敌！", tips_type::team);
        game().player->add_buff(buff_id::sworn_enemy, static_cast<float>(victim->team));
    }
    panels().update_character_plane();
}

void spare(const ref<character>& loser) {
    std::string account = "你选择饶" + loser->_name() + "一命";
    // Empty if the loser had nothing to promise in plead; the mercy is then free.
    if (const auto ransom = game().temp_item_list; !ransom.empty()) {
        account += ",并拿走了" + loser->gender_name() + "之前承诺给你的" + item::get_list_string(ransom, true);
        take_from(loser, ransom);
    }
    // The report is a separate risk of 40 percent and does not depend on onlookers, unlike the
    // loss of reputation that follows.
    if (rng::chance(0.4f)) account += "," + game().player->change_reward(5, 2, loser->_name() + "事后报官了");
    tell_next(account + lose_reputation(for_a_beating));
    panels().update_jiaohu();
}

std::string drive_off(const ref<character>& loser) {
    // Lists the places other than this one, so that he really leaves.
    std::vector<int> elsewhere;
    for (const auto& [id, place] : game().place_entitys) {
        if (id != game().now_place) elsewhere.push_back(id);
    }
    // Moved before the reputation is reckoned, so he is not counted among those who saw it.
    loser->place = rng::pick(elsewhere);
    return loser->_name() + "见事不妙连忙遁逃而去" + lose_reputation(for_a_beating);
}

std::string warning_of(const character& loser, const char* pattern) {
    if (bystanders().empty()) return "";
    // The pattern's {0} is the pronoun and {1} the threat, which turns from the law to rival
    // outlaws at reward level 4. plead passes two patterns because its two sentences join on
    // differently.
    return text::format(pattern, loser.gender_name(),
                        loser.get_reward_level() < 4 ? "一定会被山海司通缉的" : "会被其他邪修追杀的");
}

std::string plead(const character& loser) {
    const std::string pronoun = loser.gender_name();
    const auto belongings = loser.this_bag->get_list();
    // Cleared before anything is offered, so that spare cannot collect a ransom left over from an
    // earlier quarrel.
    game().temp_item_list.clear();
    if (belongings.empty()) {
        return "你击败了" + loser._name() + ",正在考虑如何处置" + pronoun + "的性命" +
               warning_of(loser, ",这时{0}提醒你这附近可不止你们两个人,你要是敢要{0}的命{1}") + ",你选择:";
    }
    // One stack drawn from the bag is offered in full. It stays with the loser and is merely noted
    // in the list, until spare or kill hands it over.
    const ref<item> ransom = rng::pick(belongings);
    game().temp_item_list.push_back(ransom);
    return text::format("{0}表示愿意用{1}*{2}换你饶{3}一命{4},你选择:", loser._name(), ransom->_name(), ransom->num,
                        pronoun, warning_of(loser, ",{0}还提醒你这附近可不止你们两个人,你要是敢要{0}的命{1}"));
}

void judge_loser(event_entity& window, const ref<character>& loser) {
    // For those who are not generated, the npc_dead setting decides at once between death and
    // flight. The rest are left to the player through two buttons, whose lambdas hold the loser
    // until they are pressed.
    if (!loser->is_generated()) {
        window.this_event.info = game().setting->npc_dead ? "你抹除" + kill(loser) : drive_off(loser);
        return panels().update_character_plane();
    }
    window.this_event.info = plead(*loser);
    window.add_new_select_click("饶" + loser->gender_name() + "一命", [loser] { spare(loser); });
    window.add_new_select_click("抹除", [loser] { wipe_out(loser); });
}

float chance_to_kill(const character& winner) {
    // Tested first, so a merciful winner stays at 0.4 whatever else is true of them.
    if (winner.has_nature(nature_id::merciful)) return 0.4f;
    const int steps = winner.get_heart_value(character::player_id) / (winner.has_nature(nature_id::cruel) ? 2 : 10);
    return 0.4f + static_cast<float>(steps) * 0.01f;
}

void face_winner(event_entity& window, const ref<character>& winner) {
    // A successful roll here means death: the life ends with the text as its cause, and the return
    // skips the pardon below.
    if (random_tool::random_value(window.player, chance_to_kill(*winner), false)) {
        return game_session::end_rebirth("你因为贸然攻击" + winner->_name() + "被" + winner->gender_name() + "击杀");
    }
    window.this_event.info = winner->_name() + "表示今天心情好放你一马。";
    panels().update_jiaohu();
}

void offer_spar(event_entity& window, const ref<character>& opponent) {
    window.this_event.info = "你确定要与" + opponent->_name() + "切磋武艺吗？";
    // Done when the window opens, so the opponent starts any fight at full strength.
    opponent->recovery_all_hp_mp();
}

void offer_attack(event_entity& window, const ref<character>& victim) {
    std::string& info = window.this_event.info;
    info = "你确定要攻击" + victim->_name() + "？";
    victim->recovery_all_hp_mp();

    std::vector<std::string> names;
    // Names those who would join in, so the player learns of them before agreeing. The red note on
    // rank is a warning and does not bar the attack.
    for (const auto& ally : fight_tool::defenders_of(victim)) names.push_back(ally->_name());
    if (!names.empty()) info += "\n以下人物也会助战:" + text::join(names, ",");
    if (window.player->max_rank() < victim->max_rank()) info += "<color=#ff0000>(敌我实力差距较大)</color>";
}

const script_table quarrels = {
    {event_id::spar, with_target<offer_spar>},
    {event_id::attack, with_target<offer_attack>},
    {event_id::attack_won, with_target<judge_loser>},
    {event_id::attack_lost, with_target<face_winner>},
};

}  // namespace
}  // namespace qingya
