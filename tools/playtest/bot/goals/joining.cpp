// The sects and the escort agency, which take in only the young.
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "core/item.hpp"
#include "playtest/bot/goals/goal.hpp"
#include "playtest/bot/policies/policy.hpp"
#include "playtest/bot/senses.hpp"
#include "world/data_manager.hpp"
#include "world/task_manager.hpp"

namespace qingya::playtest {
namespace {

// The bound is exclusive: month 11 still counts, month 12 does not.
constexpr int months_of_hope = 12;
// Both sects add to the same note, so this is the allowance for the two together.
constexpr int most_tries = 15;

// The joining functions count a try as they begin, so one that fails at its first step is spent
// too. At 14 noted tries the quest is still pursued. That attempt makes it 15, and the invitation
// lapses.
bool is_invited(bot& b, int quest) {
    return game().can_ac && senses::month() < months_of_hope && game().tam->contains(quest) &&
           b.notes["tries to join"] < most_tries;
}

}  // namespace

bool is_bound_for_sword_sect(bot& b) { return is_invited(b, task_id::join_sword_sect); }

// Works in stages over several calls: first the sword, then the intelligence, then the letter. A
// stage already passed costs nothing, as obtain returns at once for a sword in the bag.
void join_sword_sect(bot& b) {
    constexpr int wanted_intelligence = 15;
    ++b.notes["tries to join"];
    if (!obtain(b, "奇兵阁", item_type::weapon, weapon_id::iron_sword, 1)) return;
    // At 14 the whole call goes into studying, and at 15 it moves on to the letter.
    if (game().player->intelligence < wanted_intelligence) return void(start_action(b, "精研书籍"));
    const ref<item> letter = senses::held(item_type::wupin, wupin_id::letter);
    // The letter is used only after arrival. If the journey fails it stays in the bag for a later
    // try.
    if (letter && travel_to(b, place_id::sword_sect)) use_item(b, letter, 1);
}

bool is_bound_for_talisman_sect(bot& b) { return is_invited(b, task_id::join_talisman_sect); }

void join_talisman_sect(bot& b) {
    constexpr float wanted_power = 10;
    constexpr int stones = 2;
    ++b.notes["tries to join"];
    // Only the ferryman's refusal shows what he says on a second visit.
    if (contains(b.purpose.route, event_id::ferryman_again) && !senses::has_seen(event_id::ferryman))
        return void(seek_event(b, event_id::ferryman));
    // Either of the two is enough: 10 in water passes with nothing in ground, while 9 in both
    // sends the bot for stones. The ferryman is left for a later call.
    if (std::max(game().player->water, game().player->ground) < wanted_power) {
        const ref<item> stone = obtain(b, "琳琅铺", item_type::lingbao, lingbao_id::artificial_water_stone, stones);
        if (stone) use_item(b, stone, stones);
    } else if (travel_to(b, place_id::harbour)) {
        start_action(b, "云舟老者");
    }
}

// Only in every fourth life, as a member cannot join the alchemy guild.
bool is_bound_for_escort_agency(bot& b) {
    // Lives 1, 5, 9 and so on qualify. There is no count of tries here: the pursuit ends when the
    // event has been seen or the months run out.
    return b.findings.lives % 4 == 1 && game().can_ac && senses::month() < months_of_hope &&
           !senses::has_seen(event_id::join_escort_agency);
}

void join_escort_agency(bot& b) {
    // The stroll is for when the quest is not yet held, and only in the capital. The journey below
    // is tried in either case, after the prompts have been answered.
    if (!game().tam->contains(task_id::join_escort_agency) && game().now_place == place_id::capital)
        start_action(b, "在街上闲逛");
    answer_prompts(b);
    if (travel_to(b, place_id::yunjie_city)) start_action(b, "威胜镖局");
}

}  // namespace qingya::playtest
