/*
 * Carries out what one person does in a month. A character_ac pairs an action id with an actor,
 * and run looks the id up in a table of functions and calls the one it finds. Those functions
 * change the actor, and some also draw somebody else at the same place and change both. The
 * outcome is told through the actor's dated news, and through a message as well when the player
 * was the one drawn to talk about the sword.
 */
#include "core/character_ac.hpp"

#include <array>
#include <exception>

#include "core/base_tool.hpp"
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/daily_lines.hpp"
#include "core/data_keys.hpp"
#include "core/element_tool.hpp"
#include "core/ids/buff.hpp"
#include "core/power_rank.hpp"
#include "core/social_actions.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/event_manager.hpp"

namespace qingya {
namespace {

void cultivate(ref<character> c) {
    const int gain = c->process_xiulian(power_rank_tool::get_base_xiulian(c->max_rank()));
    c->change_power(static_cast<float>(gain), element::none);
    // Read after change_power, so the news names the main element as it stands once the gain is
    // in.
    const element e = c->main_element();
    c->add_near_list(text::format("{0}这个月在修炼({1}{2}+{3})", c->_name(), element_tool::get_name(e),
                                  e == element::strength ? "" : "炁", gain));
}

// Somebody else at the character's place who passes the test, or null.
template <class Test>
ref<character> draw_company(const ref<character>& c, Test suits) {
    const auto company = filter(character_tool::ac_find_character_by_place(c->place),
                                [&](const ref<character>& other) { return other != c && suits(*other); });
    // Checked before the draw, since there is nothing to pick from an empty list. Callers take
    // null as nobody to meet.
    if (company.empty()) return nullptr;
    return rng::pick(company);
}

// First runs a nested action: a proposal for somebody without a spouse, thoughts of divorce for
// the married. The nested run catches its own exceptions, so the meeting that follows still takes
// place. The player is left out of the draw while holding either of the two buffs.
void socialise(ref<character> c) {
    character_ac(c->spouse == character::nobody ? routine_id::propose : routine_id::divorce, c).run();
    const auto other = draw_company(c, [](const character& o) {
        return !o.is_player() || !(o.contains_buff(buff_id::qiwulun) || o.contains_buff(buff_id::yangshengzhu));
    });
    if (other) social_actions::meet(c, other);
}

void do_daily_activity(ref<character> c) {
    if (c->oa_list.empty()) return;
    // Drawn as `rng::pick` draws.
    const auto drawn = static_cast<std::size_t>(rng::range(0, count_of(c->oa_list)));
    const ordinary_ac& activity = c->oa_list.at(drawn);
    base_tool::process_rewards(c, activity.rewards);
    // The position is passed on besides the person, which is why the draw above keeps an index and
    // not just the entry.
    const std::string line = daily_line(*c, drawn);
    c->add_near_list(activity.rewards.empty() ? line
                                              : line + "(" + base_tool::get_reward_string(activity.rewards) + ")");
}

// The partner must belong to team jianyi, and the player is only drawn while the
// has_exchanged_insights mark is 0. With nobody suitable the actor does nothing and gets no news.
void exchange_sword_insights(ref<character> c) {
    const auto other = draw_company(c, [](const character& o) {
        return o.team == team_type::jianyi &&
               (!o.is_player() || o.get_data(character_key::has_exchanged_insights) == 0);
    });
    if (!other) return;

    const int affinity = rng::between(5, 9);
    c->change_heart_value(other, affinity);
    // No null check is needed: find_power_rank hands back an unstored record when the track is not
    // held.
    c->find_power_rank(pr_type::jianyi)->change_jianyi(5);
    other->find_power_rank(pr_type::jianyi)->change_jianyi(5);
    if (other->is_player()) {
        tell_later(text::format(
            "{0}与你一起探讨了剑意之道。你们谈论了各自对剑意的心得,互相赞叹对方的才华和气度。彼此的好感增加了{1}点，剑意增加5点。",
            c->_name(), affinity));
        // Keeps the player out of later draws until the mark is set back to 0.
        other->set_data(character_key::has_exchanged_insights, 1);
    }
    c->add_near_list(text::format(
        "{0}和{1}一起探讨了剑意之道。他们谈论了各自对剑意的心得,互相赞叹对方的才华和气度。两人的好感增加了{2}点，剑意增加5点。",
        c->_name(), other->_name(), affinity));
}

// The text is empty, but add_near_list still puts the date in front, so the month leaves a line in
// the news.
void idle(ref<character> c) { c->add_near_list(""); }

struct routine {
    const char* name;
    void (*perform)(ref<character>);
};

// In the order of routine_id.
constexpr std::array<routine, 6> actions = {{
    {"修炼", cultivate},
    {"结交", socialise},
    {"离婚", social_actions::consider_divorce},
    {"结婚", social_actions::consider_proposal},
    {"日常事件", do_daily_activity},
    {"剑一弟子交流剑术", exchange_sword_insights},
}};

// The id is the position in the table, so 3 considers a proposal. An id outside it, such as -1 or
// 6, gets an empty name and idle, so a routine table with an unknown key still runs.
routine action_of(int id) { return id >= 0 && id < std::ssize(actions) ? actions[id] : routine{"", idle}; }

}  // namespace

character_ac::character_ac(int action_id, ref<character> actor)
    : id(action_id), name(action_of(action_id).name), this_character(std::move(actor)) {}

// Looks the function up again from id, not from name. If it throws halfway, the changes it has
// already made stay.
void character_ac::run() {
    try {
        action_of(id).perform(this_character);
    } catch (const std::exception& error) {
        // One person's spoilt afternoon must not stop the month for everybody else.
        log_message(log_kind::info, error.what());
    }
}

}  // namespace qingya
