// What the player and the partners can do with a turn.

#include "combat/battle_items.hpp"
#include "combat/fight_character.hpp"
#include "combat/fight_data.hpp"
#include "combat/fight_plane.hpp"
#include "combat/player_targets.hpp"
#include "combat/skill.hpp"
#include "combat/skill_system.hpp"
#include "combat/skill_tool.hpp"
#include "combat/summoner.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/ids/event.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/talent.hpp"
#include "core/ids/task.hpp"
#include "core/random_tool.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

using namespace player_turn;
using fighter = ref<fight_character>;
using entries = std::vector<battle_menu::entry>;

void say(const std::string& line) { battle().update_fight_info(line); }

// Skills

aimed_action using_skill(ref<skill> sk) {
    // Holds its own reference to the skill, because the target is picked later from a list.
    return [sk](fighter target) { sk->run(target); };
}

void aim_skill(ref<skill> sk) { display_target_plane(sk->aim(), using_skill(sk)); }

void load_and_aim(const fighter& actor, ref<skill> sk) {
    const ref<item> weapon = actor->base_character->weapon;
    // An unarmed fighter gets the same message as one without ammunition, as the weapon decides
    // which kind of round fits.
    if (!weapon) return say("弹药不足");
    // A weapon whose `shot_num` is 0 still asks for one round. Aiming waits in the callback, so
    // the target list opens only once the rounds are loaded.
    open_bullet_select(weapon->get_data(item_key::ammunition_kind), std::max(to_int(weapon->get_data("shot_num")), 1),
                       [sk] { aim_skill(sk); });
}

fight_tool::fighters spiders_of(const fighter& actor) {
    return filter(fight_tool::allies_of(*actor),
                  [](const fighter& ally) { return ally->is_summon_of_kind(summon_kind::young_spider); });
}

// A spider can be changed only once, which its name then shows.
void pick_plain_spider(const fighter& actor, ref<skill> sk) {
    // The whole name has to match, so a spider under any other name is left out of the list.
    const auto is_plain = [](const fighter& spider) { return spider->name == "幼蛛" || spider->name == "蜘蛛"; };
    display_target_plane_2(filter(spiders_of(actor), is_plain), using_skill(sk));
}

void pick_sacrifice(const fighter& actor, ref<skill> sk) {
    // Two picks in one turn: pick_fighter leaves the turn open, and the target chosen through
    // aim_skill is what spends it.
    pick_fighter("选择要舍弃的蜘蛛", spiders_of(actor), [sk](fighter spider) {
        // Kept in the battle so that it outlasts the second list; returning to the main menu
        // clears it.
        battle().temp_target = {spider};
        aim_skill(sk);
    });
}

// The skills that ask for something other than a target.
const std::map<int, void (*)(const fighter&, ref<skill>)> special_choices = {
    {skill_ids::shoot, load_and_aim},
    {skill_ids::poison_catalyst, pick_plain_spider},
    {skill_ids::silk_catalyst, pick_plain_spider},
    {skill_ids::brood_sacrifice, pick_sacrifice},
};

bool can_afford(const fighter& actor, const skill& sk) {
    // Talisman skills pass whatever the qi is, since they are not paid from it. For the rest an
    // exact match is enough: 20 qi pays for a cost of 20.
    return sk.has_class(skill_class::fulu) || actor->mp >= sk.get_mp(actor);
}

// What its skills are paid from.
std::string reserve_of(const fight_character& actor) {
    const float left = actor.now_fulu ? actor.now_fulu->use_value() : actor.mp;
    return (actor.now_fulu ? "威能" : "真气") + std::to_string(to_int(left));
}

void choose_skill(const fighter& actor, ref<skill> sk) {
    // Needed although the list already marks such skills: an entry that is too expensive stays in
    // the list and can still be chosen.
    if (!can_afford(actor, *sk)) return say("真气不足");
    // An id without an entry gives a null pointer, which leads to the ordinary choice of a target.
    const auto special = value_or(special_choices, sk->id);
    special ? special(actor, sk) : aim_skill(sk);
}

void display_skill_plane(const fighter& actor) {
    entries list;
    for (const ref<skill>& sk : actor->skill_list) {
        // Skills that are passive or cooling down are left out, unlike those the fighter merely
        // cannot pay for.
        if (!sk->is_ready()) continue;
        list.push_back({text::format("{0}|{1}", sk->name, sk->get_mp(actor)), [=] { choose_skill(actor, sk); },
                        can_afford(actor, *sk) ? "" : "真气不足"});
    }
    display_list(list.empty() ? "没有可用的功法" : "选择功法(蓝字为消耗),现有" + reserve_of(*actor), list);
}

void fire_charges(const fighter&) { display_target_plane(target_type::enemy, skill_tool::shot_shuojin); }

void burst_plague(const fighter& actor, const fighter& target) {
    // Has to be read before the status is removed below. Half the value becomes the damage: a
    // plague of 40 hits for 20.
    pain_info hit(0.5f * target->buff_value(fight_buff_id::plague), element::strength);
    hit.is_true = true;
    target->remove_buff(fight_buff_id::plague);
    fight_lines lines;
    target->all_pain_process(hit, actor, lines);
    // Written after the hit is resolved, so that it shows the final amount, but put in front so
    // that it is read before the lines the hit produced.
    lines.insert(lines.begin(), actor->_name() + "引爆疫毒造成" + hit.get_pain_string() + "伤害");
    fight_tool::process_fight_info(lines);
}

void pick_plague_victim(const fighter& actor) {
    const auto is_infected = [&](const fighter& opponent) {
        const ref<fight_buff> plague = opponent->find_buff(fight_buff_id::plague);
        // Only plague that this fighter caused can be burst; an opponent infected by someone else
        // is not offered.
        return plague && plague->source() == actor;
    };
    display_target_plane_2(filter(fight_tool::opponents_of(*actor), is_infected),
                           [actor](fighter target) { burst_plague(actor, target); });
}

// Items and talismans

void display_fight_item_plane(const fighter& actor) {
    entries list;
    for (const ref<item>& each : actor->base_character->this_bag->get_range_by_type(item_type::fight_item)) {
        const auto aim = [each] {
            // The item's data stores its kind of target as a number, which decides whether a list,
            // a whole side or no choice at all follows.
            display_target_plane(static_cast<target_type>(to_int(each->get_data("target"))),
                                 [each](fighter target) { fight_item_run(each, target); });
        };
        list.push_back({each->_name(), aim, text::format("剩余{0}", each->num)});
    }
    display_list("选择物品", list);
}

void take_up(const fighter& actor, const ref<item>& talisman) {
    spend_turn([&] { actor->use_fulu(talisman); });
    // A partner can take up a talisman too, but that does not advance the player's task.
    if (actor->base_character->is_player()) game().tam->advance_if_held(task_id::use_talisman);
}

void display_fulu_plane(const fighter& actor) {
    entries list;
    for (const ref<item>& each : actor->get_can_use_fulu()) {
        list.push_back({each->_name(), [=] { take_up(actor, each); }, "威能" + text::fixed(each->use_value(), 0)});
    }
    display_list("选择符箓", list);
}

void put_down(const fighter& actor) {
    // A reference of its own keeps the talisman valid while the fighter gives it up.
    const ref<item> talisman = actor->now_fulu;
    say(actor->_name() + "解除符箓-" + talisman->_name());
    talisman->return_fulu(actor);
    // Putting a talisman down costs no turn. The menu is built anew because its entries depend on
    // `now_fulu`.
    battle().display_run_plane();
}

// The rest

void close_realm(const fighter& actor) {
    // Has to come before the change of place, or the line would name the place that follows
    // instead of the realm being closed.
    say(actor->_name() + "关闭了" + actor->place().name);
    battle().change_place(battle().base_type, nullptr, !actor->is_enemy);
    // Closing a realm leaves the turn open as well.
    battle().display_run_plane();
}

void stand_by(const fighter& actor) {
    spend_turn([&] { say(actor->_name() + "什么都没做"); });
}

void breathe(const fighter& actor) {
    spend_turn([&] { actor->tiaoxi(); });
}

// When neither side gets through the other's defence, a battle without flight would hold the player for ever.
constexpr int turns_of_stalemate = 30;

void concede(const fighter&) { battle().end_battle(battle_result::lost); }

float flight_chance(const fight_character& actor) {
    // The bonuses below are added to this base, so they can lift the chance past certainty: 0.6
    // with `sure_escape` gives 1.6, and 0.4 gives 1.4.
    float chance = actor.contains_skill(skill_ids::escape) ? 0.6f : 0.4f;
    if (actor.contains_skill(skill_ids::sure_escape)) chance += 1;
    if (battle().fight_id == event_id::sect_puppet) chance += 100;
    return chance;
}

void flee(const fighter& actor) {
    // Success ends the battle without ending the round first; only a failed attempt costs the
    // turn.
    if (random_tool::random_value(actor->base_character, flight_chance(*actor), true)) {
        battle().end_battle(battle_result::fled);
    } else {
        spend_turn([] { say("撤退失败!"); });
    }
}

}  // namespace

void fight_plane::display_run_plane() {
    // A copy, so that the entries keep acting for this fighter even if `now_run_fc` moves on
    // before one is picked.
    const fighter actor = now_run_fc;
    // This status takes the turn away: the round ends before any menu is shown.
    if (actor->find_buff(fight_buff_id::golden_wheel)) return end_round();
    // Choices from a submenu that was left halfway must not leak into the next action.
    temp_target.clear();
    bullet_list.clear();

    entries list;
    const auto offer = [&](const char* caption, bool is_offered, void (*choice)(const fighter&),
                           std::string note = "") {
        // An entry that does not apply is left out altogether, so the menu differs from fighter to
        // fighter.
        if (is_offered) list.push_back({caption, [=] { choice(actor); }, note});
    };
    offer("功法", true, display_skill_plane, reserve_of(*actor));
    offer("发射铄金", actor->find_buff(fight_buff_id::molten_gold) && !actor->contains_skill(skill_ids::molten_volley),
          fire_charges);
    // Offered even when nobody is infected; the list then says that there is no target and leaves
    // only the way back.
    offer("引爆疫毒", actor->e == element::plague || actor->base_character->has_talent(talent_id::five_elements),
          pick_plague_victim);
    offer("使用物品", actor->have_fight_item(), display_fight_item_plane);
    // This entry and the next exclude each other: a held talisman has to be put down before
    // another can be taken up.
    offer("催动符箓", !actor->now_fulu && !actor->get_can_use_fulu().empty(), display_fulu_plane);
    offer("解除符箓", actor->now_fulu != nullptr, put_down);
    // Only the fighter who opened the realm may close it.
    offer("关闭炁界", actor->place().origon == actor, close_realm);
    offer("待命", true, stand_by);
    offer("调息", actor->method()->mp_type != mp_type::zero, breathe);
    offer("撤退", definition->can_run, flee);
    // Stands in for flight where that is forbidden, and appears once `run_timer` reaches 31.
    offer("认输", !definition->can_run && actor->run_timer > turns_of_stalemate, concede);
    run_plane.show("轮到" + actor->_name() + "行动", std::move(list));
}

}  // namespace qingya
