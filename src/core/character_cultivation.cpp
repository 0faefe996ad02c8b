/*
 * Turns a raw change of cultivation into new element values. A change enters at change_power(),
 * settles on an element and takes up what the practised method adds. A loss then goes straight to
 * the elements, while a gain is multiplied by insights, talents and body combos, credited to the
 * method and fitted under the cap set by the character's highest rank. The cap is compared with
 * the sum of the elements, so a method that spends strength also changes the room left for the
 * gain.
 */
#include <algorithm>
#include <exception>

#include "combat/fight_character.hpp"
#include "combat/skill_system.hpp"
#include "core/character.hpp"
#include "core/combo.hpp"
#include "core/data_keys.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/method.hpp"
#include "core/ids/talent.hpp"
#include "core/ids/task.hpp"
#include "core/ids/wudao.hpp"
#include "core/messages.hpp"
#include "core/npc_breakthrough.hpp"
#include "core/power_rank.hpp"
#include "core/screens.hpp"
#include "core/talent.hpp"
#include "platform/log.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/task_manager.hpp"

namespace qingya {
namespace {

float black_rhino_extra(const character& c, float amount, element e) {
    if (e != element::water || amount <= 0) return 0;
    c.tell(c._name() + "触发效果:额外获得1点水炁");
    return 1;
}

float flying_sword_extra(const character& c, const skill_system& method, element e) {
    if (e != element::strength) return 0;
    // At level 3, with get_yujian_num() giving 2, this is 3 * 0.1 * 2 = 0.6 strength.
    const float extra = static_cast<float>(method.level) * 0.1f * static_cast<float>(c.get_yujian_num());
    c.tell(text::format("{0}触发{1}效果:额外获得{2}体魄", c._name(), method._name(), extra));
    return extra;
}

// Strength is part of total power, so it is spent here before gain() measures the room. Level 4
// asks for 2, but a character with 1.5 strength gives 1.5 and ends at 0, not below.
float convert_strength_to_qi(character& c, const skill_system& method, element e) {
    if (e == element::strength || c.strength <= 0) return 0;
    const float converted = std::min(c.strength, method.level < 3 ? 1.f : method.level < 5 ? 2.f : 3.f);
    c.strength -= converted;
    c.tell(text::format("{0}触发{1}效果:转换{2}体魄为元炁加成", c._name(), method._name(), converted));
    return converted;
}

float method_extra(character& c, const skill_system& method, float amount, element e) {
    switch (method.id) {
        case method_id::black_rhino: return black_rhino_extra(c, amount, e);
        case method_id::flying_sword: return flying_sword_extra(c, method, e);
        case method_id::basic_qi: return convert_strength_to_qi(c, method, e);
        default: return 0;
    }
}

// Level 0 gives 1.025 and level 3 gives 1.1; level 4 gets one step extra and gives 1.15. Without
// the insight the factor is 1 and no tip is shown.
float insight_factor(const ref<character>& c, element e) {
    const int insight = e == element::strength ? wudao_id::strength_gain : wudao_id::qi_gain;
    if (!contains(c->wudao, insight)) return 1;
    const int level = c->wudao.at(insight);
    game_tips::wudao_tip(c, insight);
    return 1 + 0.025f * static_cast<float>(level + 1) + (level == 4 ? 0.025f : 0.f);
}

float affinity_factor(const character& c, const std::string& trait_name) {
    c.tell(c._name() + "触发" + trait_name + "效果:额外增加5%获得修为");
    return 1.05f;
}

// The factors multiply rather than add: 100 fire with the fire talent and the five elements talent
// becomes 100 * 1.05 * 1.1 = 115.5.
float with_bonuses(const ref<character>& c, float amount, element e) {
    amount *= insight_factor(c, e);
    // An element talent has the number of its element.
    const int root = static_cast<int>(e);
    // Strength comes after the five elements that have a talent; without this bound its number
    // would be looked up as a talent too.
    if (root <= talent_id::ground_root && c->has_talent(root))
        amount *= affinity_factor(*c, talent::get_by_id(root).name);
    if (c->has_talent(talent_id::five_elements)) {
        amount *= 1.1f;
        c->tell("触发五灵体效果：额外获得10%的灵力");
    }
    if (e == element::poison || e == element::plague) {
        const int body = e == element::poison ? combo_id::poison_body : combo_id::plague_body;
        if (c->has_combo(body)) amount *= affinity_factor(*c, combo::get_list_by_id(body).name);
    }
    return amount;
}

// 100 poison becomes 45 gold and 55 wood, 100 plague the reverse. The shares add up to 1, so total
// power moves by the full amount, and their lean agrees with main_element(), which reads more gold
// as plague and more wood as poison.
void add_to_element(character& c, element e, float amount) {
    if (e == element::poison || e == element::plague) {
        c.gold += amount * (e == element::poison ? 0.45f : 0.55f);
        c.wood += amount * (e == element::poison ? 0.55f : 0.45f);
    } else {
        c.set_element_value(e, c.get_element_value(e) + amount);
    }
}

// Rounding must not leave the total a hair under the cap, where no breakthrough would ever be offered.
void bring_to_cap(character& c, element e, float cap) {
    // Negative when the total is above the cap, which is how gain_at_cap() trims an excess.
    add_to_element(c, e, cap - c.get_power());
    // A tiny nudge can vanish when added to a much larger float, so it doubles until the sum
    // reaches the cap.
    for (float nudge = cap - c.get_power(); c.get_power() < cap; nudge *= 2) add_to_element(c, e, nudge);
}

void after_change(character& c) {
    if (c.is_sprite()) c.check_power_lock_skill();
    if (c.is_player()) main_screen().update_power_slider();
    try {
        c.get_fc()->set_temp_hp(0);
    } catch (const std::exception& error) {
        // The cultivation is kept all the same; the figures catch up when they are next built.
        log_message(log_kind::info, error.what());
    }
}

// The gain itself is dropped here. Filling the cap in gain() does not start a breakthrough, so an
// NPC makes the attempt at its next gain.
void gain_at_cap(const ref<character>& c, float cap) {
    if (c->get_power() > cap) {
        bring_to_cap(*c, c->main_element(), cap);
        after_change(*c);
    }
    if (c->is_player()) {
        c->tell(c->_name() + "的元炁已经达到极限,无法继续提升了");
    } else {
        attempt_npc_breakthrough(c);
    }
}

// With a cap of 100 and power 90, a gain of 15 fills the missing 10. The other 5 are held if the
// character has the insight for it, and are lost otherwise.
void gain(const ref<character>& c, float amount, element e) {
    const auto cap = static_cast<float>(power_rank_tool::get_base_rank_limit(c->max_rank()));
    const float room = cap - c->get_power();
    if (room <= 0) return gain_at_cap(c, cap);
    if (amount < room) {
        add_to_element(*c, e, amount);
    } else {
        if (contains(c->wudao, wudao_id::stored_cultivation))
            c->datas[character_key::held_cultivation] += amount - room;
        bring_to_cap(*c, e, cap);
    }
    after_change(*c);
}

}  // namespace

void character::change_power(float value, element e) {
    if (value > 0 && is_player()) game().tam->process_task(task_id::gain_cultivation);
    // Settled once and kept, because main_element() draws at random for a character without power.
    if (e == element::none) e = main_element();

    const auto method = find_skill_system_by_id(now_skill_system);
    // Added before the sign test, so the sum decides whether this counts as a gain or a loss.
    if (method) value += method_extra(*this, *method, value, e);
    if (value <= 0) {
        add_to_element(*this, e, value);
        after_change(*this);
        return;
    }
    value = with_bonuses(self(), value, e);
    // The method learns from the full boosted amount, even if the cap then cuts the gain short.
    if (method && method->can_power_add_exp) method->add_process(value);
    gain(self(), value, e);
}

// Tracks at ranks 3, 3 and 2 with a top of 3 give 100 + 10 + 10 + 5 = 125 percent, so 40 becomes
// 50. The product is taken in long long so that a large value does not overflow before the
// division.
int character::process_xiulian(int value) const {
    const int top = max_rank();
    int percent = 100;
    for (const auto& track : power_ranks) {
        if (track->rank == top) percent += 10;
        if (track->rank == top - 1 && top > 1) percent += 5;
    }
    return static_cast<int>(static_cast<long long>(value) * percent / 100);
}

}  // namespace qingya
