/*
 * Runs one month in the life of a character. month_process() first applies talents and combos
 * through two lookup tables, then the gear, and then parts ways: the player may meet a haunting or
 * a new trade, while an NPC follows its routine. Buffs, job points and the check for death by
 * weakness follow for both. Power gained along the way goes through change_power(), so its bonuses
 * and its cap apply to the amounts given here.
 */
#include <algorithm>

#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/combo.hpp"
#include "core/data_keys.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/job_tal.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/talent.hpp"
#include "core/item.hpp"
#include "core/messages.hpp"
#include "core/power_rank.hpp"
#include "core/random_tool.hpp"
#include "core/talent.hpp"
#include "events/event_entity.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/event_manager.hpp"
#include "world/map_tool.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

void appraise_a_herb(character& c) {
    if (!random_tool::random_value(c.self(), 0.2f, true)) return;
    const auto unknown = c.this_bag->get_all_item(item_type::wupin, wupin_id::unappraised_herb);
    if (unknown.empty()) return;
    const ref<item> picked = rng::pick(unknown);
    // The unknown item carries its own answer: use_value() is the id of the herb it turns into,
    // and true_rank() the rank.
    const auto herb = item::get_item_by_id(item_type::lingbao, to_int(picked->use_value()));
    herb->rank = picked->true_rank();
    picked->num = 0;
    c.this_bag->add_item(item_type::lingbao, herb->id, 1, herb->rank);
    game_tips::update_text(
        "触发" + talent::get_by_id(talent_id::appraiser).name + "效果:鉴定了一个物品:" + herb->_name(),
        tips_type::talent);

    // Reached after a successful appraisal, so a month without one brings no intelligence either.
    if (!c.has_combo(combo_id::learned_appraiser)) return;
    c.change_intelligence(2);
    game_tips::update_text("触发" + combo::get_list_by_id(combo_id::learned_appraiser).name + "效果:智慧+2",
                           tips_type::talent);
}

void be_taken_for_an_outlaw(character& c) {
    if (rng::chance(0.3f)) c.tell(c.change_reward(1, 1, "你因为凶神恶煞的长相被人怀疑是通缉犯被报告给官府"));
}

void receive_allowance(character& c) {
    c.change_money(money(0, 1, 0));
    c.tell("你收到了这个月的零花钱(获得一两银子)");
}

void earn_own_keep(character& c) {
    c.change_money(money(0, 0, 500));
    c.tell("你靠着自己的拼搏这个月挣了一些钱(获得500文钱)");
}

void buy_fame(character& c) {
    // Payment comes first; when it is refused, no fame is given.
    if (!c.change_money(money(0, 0, -100))) return;
    c.change_wrold_effect(2);
    c.tell("你通过花钱获得了一些声望(损失100文钱,声望+2)");
}

void give_charity(character& c) {
    c.change_wrold_effect(3);
    c.tell("你通过你的乐善好施声望增加了(声望+3)");
}

void be_sociable(character& c) {
    c.change_wrold_effect(1);
    game_tips::update_text("触发" + combo::get_list_by_id(combo_id::sociable).name + "效果：声望+1", tips_type::talent);
}

using monthly_effects = ordered_map<int, void (*)(character&)>;

// To give a talent a monthly effect, write a function and add a row here; combos have their own
// table below.
const monthly_effects talent_effects = {
    {talent_id::appraiser, appraise_a_herb},
    {talent_id::fierce_looks, be_taken_for_an_outlaw},
    {talent_id::rich_family, receive_allowance},
};

const monthly_effects combo_effects = {
    {combo_id::self_made, earn_own_keep},
    {combo_id::buying_fame, buy_fame},
    {combo_id::charity, give_charity},
    {combo_id::sociable, be_sociable},
};

void run_effects(character& c, const std::vector<int>& traits, const monthly_effects& effects) {
    for (const int trait : traits) {
        // A trait without a row yields a null pointer and is skipped. The loop walks the
        // character's own list, so an effect must not add or remove traits of that kind.
        if (const auto effect = value_or(effects, trait)) effect(c);
    }
}

// One slot is read, so at most one of the two gains applies. The message names the basic amount,
// though change_power() may raise it or stop it at the cap.
void nourish_gold_qi(character& c) {
    const auto worn = c.zhuangbei;
    if (worn && worn->id == zhuangbei_id::jade_pendant) {
        c.change_power(5, element::gold);
        c.tell("你因为" + worn->_name() + "温润了自身的金炁(金炁+5)");
    } else if (worn && worn->id == zhuangbei_id::iron_armour) {
        c.change_power(8, element::gold);
        c.tell("你因为" + worn->_name() + "温润了自身的金炁(金炁+8)");
    }
}

void feed_on_sword_case(character& c) {
    const auto sword_case = c.chest;
    if (!sword_case || sword_case->id != chest_id::sword_case) return;
    const int swords = count_of(c.this_bag->get_all_item(item_type::weapon, weapon_id::heart_sword));
    if (swords == 0) return;
    c.find_power_rank(pr_type::jianyi)->change_jianyi(static_cast<float>(4 * swords));
    // Three swords give 12 sword intent and 18 power. With no element named, change_power()
    // chooses the main one.
    c.change_power(static_cast<float>(6 * swords), element::none);
    c.tell(
        text::format("你因为{0}使得剑意和修为增加了(剑意{1}+,修为+{2})", sword_case->_name(), 4 * swords, 6 * swords));
}

void purge_toxicity(character& c) {
    constexpr int energy_per_point = 5;
    if (!c.fabao || c.fabao->id != fabao_id::pill_gourd) return;
    const float energy = c.fabao->get_data(item_key::energy);
    const int purged = std::min(c.dandu, to_int(energy / energy_per_point));
    // With 3 toxicity and 50 energy, min(3, 10) = 3 points go for 15 energy, leaving 35. Too
    // little energy or no toxicity ends it here, without a message.
    if (purged < 1) return;
    const int spent = purged * energy_per_point;
    c.dandu -= purged;
    c.fabao->set_data(item_key::energy, energy - static_cast<float>(spent));
    c.tell(text::format("{0}发出光芒消除了你身上的丹毒(丹毒-{1},能量-{2})", c.fabao->_name(), purged, spent));
}

void follow_routine(character& c) {
    c.recovery_hp_mp();
    c.use_item_run();
    c.move_run();
    c.ac_run();
}

void discover_silk_trade(character& player) {
    // The stored key makes this a discovery that happens once; until then each month in a place
    // with 城 in its name has a chance of one in four.
    if (!player.is_spider_race() || contains(player.datas, character_key::knows_silk_trade)) return;
    if (!text::contains(game().now_stay_place()->name, "城") || !rng::chance(0.25f)) return;
    player.set_data(character_key::knows_silk_trade, 1);
    game().em->add_event(event_id::silk_trade_found);
}

// Whole numbers throughout, so the order matters: 10 points become 13 with the water affinity,
// then 6 when meticulous. Multiplying before dividing keeps the 30 percent from being rounded away
// early. An idler gets nothing whatever the rest says.
int monthly_job_points(const character& c) {
    int points = c.max_job_point;
    if (contains(c.job_tals, job_tal_id::water_affinity)) points = points * 13 / 10;
    if (contains(c.job_tals, job_tal_id::meticulous)) points /= 2;
    return contains(c.job_tals, job_tal_id::idler) ? 0 : points;
}

void harden_jade_hide(character& c) {
    // The same as asking whether strength is less than half of total power: 10 against 12 in the
    // other elements still gains.
    if (c.this_race != race::white_rhino_sprite || c.strength >= c.gold + c.wood + c.water + c.fire + c.ground) return;
    c.change_power(4, element::strength);
    c.tell(c._name() + "触发效果：体魄+4");
}

void die_of_weakness(character& c) {
    if (c.get_power() >= -20) return;
    // dead() refuses the player, so the player's end goes through an event instead.
    if (c.is_player()) return event_entity::add_dead_event("你因为身体过度虚弱死亡。", "身体虚弱");
    // Asked beforehand, because dead() takes the character off the list of partners.
    const bool was_partner = c.is_partner();
    if (c.dead() && was_partner) game_tips::update_text(c._name() + "因为身体过度虚弱死亡。", tips_type::character);
}

}  // namespace

void character::month_process() {
    if (is_player() && game().is_zuolao) return;
    // Any step may be this character's death, which takes it out of the lists that own it.
    const ref<character> keep_alive = self();

    run_effects(*this, talents, talent_effects);
    run_effects(*this, combos, combo_effects);
    nourish_gold_qi(*this);
    feed_on_sword_case(*this);
    purge_toxicity(*this);
    if (is_player()) {
        yugui_event();
        discover_silk_trade(*this);
    } else {
        follow_routine(*this);
    }
    if (id == npc_id::winery_master) set_data(character_key::will_debate, 1);
    buff_process();
    // Assigned rather than added, so points left from last month do not carry over.
    job_point = monthly_job_points(*this);
    give_gift_cd = true;
    harden_jade_hide(*this);
    // Comes last, so that whatever the month gave can still lift a character out of the deadly
    // range.
    die_of_weakness(*this);
}

// The chance depends on where the player stands, not on this character's own place. With the
// killer buff it is 0.9 in qianzhou and 0.71 elsewhere. Ranks above 4 and the ghost-proof are
// spared before anything is rolled.
void character::yugui_event() {
    if (max_rank() > 4 || has_talent(talent_id::ghost_proof)) return;
    float chance = map_tool::get_place_zhou(game().now_place) == map_type::qianzhou ? 0.2f : 0.01f;
    if (contains_buff(buff_id::killer)) chance += 0.7f;
    if (!random_tool::random_value(self(), chance, false)) return;

    if (const auto ward = this_bag->get_item(item_type::fulu, fulu_id::ghost_ward)) {
        // A ward with 250 left holds three times: 150, 50, then -50, at which point it is removed.
        ward->set_data(item_key::use_value, ward->use_value() - 100);
        if (ward->use_value() <= 0) this_bag->remove_entry(ward);
        tell("你的驱邪符突然微微颤动起来,看来是刚刚帮你抵御了一次鬼邪侵扰");
    } else if (!game().em->contains_event(event_id::haunting)) {
        game().em->add_event(event_id::haunting);
    }
}

}  // namespace qingya
