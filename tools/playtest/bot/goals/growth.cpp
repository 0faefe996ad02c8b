// Resting, cultivating and breaking through.
#include "activities/breakthrough.hpp"
#include "combat/skill_system.hpp"
#include "core/character.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/place.hpp"
#include "core/item.hpp"
#include "core/power_rank.hpp"
#include "playtest/bot/goals/goal.hpp"
#include "playtest/bot/policies/policy.hpp"
#include "playtest/bot/senses.hpp"
#include "world/data_manager.hpp"

namespace qingya::playtest {
namespace {

// The longest stand first because retreat_for takes the first entry that fits: with 40 months
// allowed it finds 36 before 24. The text is only the start of a row's caption.
const std::vector<std::pair<int, std::string>> retreats = {{120, "十年"}, {60, "五年"}, {36, "三年"},
                                                           {24, "两年"},  {12, "一年"}, {6, "半年"},
                                                           {3, "三月"},   {2, "两月"},  {1, "一月"}};

// By realm. Stories wait for nobody, so the young keep their retreats short.
constexpr std::array longest_retreat = {0, 3, 6, 12, 36, 120, 120};

// An ambition must not sleep through a summons.
constexpr int months_of_stories = 420;
constexpr int longest_watchful_retreat = 3;

// Rounds down to a listed length and never goes past the months left: 5 allowed months become a
// retreat of 3. With less than one month nothing fits, and the action menu is not even opened.
void retreat_for(bot& b, int months) {
    months = std::min(months, b.months_left());
    const auto retreat = std::ranges::find_if(retreats, [=](const auto& each) { return each.first <= months; });
    if (retreat != retreats.end() && start_action(b, "修炼")) b.tap(b.look().find_starting(retreat->second));
}

// Below rank 4 no buff is asked for. From there on each rank needs its own, counted up from the
// base of the track: rank 4 looks for the base id itself, rank 5 for the base id plus 1.
bool has_means_to_rise(const power_rank& track) {
    constexpr int first_gated_realm = 4;
    return track.rank < first_gated_realm ||
           game().player->contains_buff(power_rank_tool::get_base_buff_id(track.type) + track.rank - first_gated_realm);
}

// A sect's track follows the general one; null when none is ready.
ref<power_rank> ripe_track(const bot& b) {
    const character& me = *game().player;
    // At the very cap a breakthrough is all but certain.
    const double wanted_share = b.temper.daring > 0 ? 0.97 : 0.999;
    const int general_rank = me.get_power_rank(pr_type::none)->rank;
    return find_first(me.power_ranks, [&](const ref<power_rank>& track) {
        // The general track may climb to the top rank, the others only while they are below it.
        // With the general rank at 3, a sect's track at 2 has room and one at 3 must wait.
        const bool has_room = track->rank < (track->type == pr_type::none ? power_rank_tool::top_rank : general_rank);
        // Power is measured against the limit of the track's own rank. For a limit of 1000, a
        // daring temper is content with 970, any other wants 999.
        return has_room && has_means_to_rise(*track) &&
               me.get_power() >= wanted_share * power_rank_tool::get_base_rank_limit(track->rank);
    });
}

void place_best_herbs(bot& b) {
    b.tap("护道大阵");
    // The order of the list decides which herbs go in first. One herb is tapped again and again
    // until the tap fails, then the next has its turn. Once the selection closes, the remaining
    // herbs are passed over.
    for (const ref<item>& herb : senses::herbs())
        while (b.is_at("select_item_plane") && b.tap(herb->_name())) continue;
    answer_prompts(b);
}

}  // namespace

// False whenever can_ac is false, however low the health, so a loop that stops on it also needs
// open_actions to end it.
bool is_hurt(bot&) { return game().can_ac && (senses::health_share() < 0.7 || senses::is_wounded()); }

// A wound takes a retreat of up to three months, cut shorter by retreat_for when fewer are left.
// Low health alone takes the single action.
void rest(bot& b) {
    constexpr int months_to_heal = 3;
    senses::is_wounded() ? retreat_for(b, months_to_heal) : void(start_action(b, "调养"));
}

void cultivate(bot& b) {
    // The rank is an index into longest_retreat, and at() throws past the end of the table, hence
    // the clamp. Rank 0 gives 0 months, and then retreat_for does nothing.
    const int realm = std::min(game().player->max_rank(), power_rank_tool::top_rank);
    int months = longest_retreat.at(realm);
    // The limits only ever shorten the stay. At rank 4 the table gives 36 months, a purpose in
    // month 100 cuts that to 3, and a cap two months away cuts it to 2. A cap at zero or less sets
    // no limit.
    if (b.purpose.is_set() && senses::month() < months_of_stories) months = std::min(months, longest_watchful_retreat);
    if (senses::months_to_cap() > 0) months = std::min(months, senses::months_to_cap());
    retreat_for(b, months);
}

bool can_raise_method(bot&) {
    const ref<skill_system> method = game().player->find_skill_system_by_id(game().player->now_skill_system);
    // The order matters: the method may be null, so it is tested before its level and its process
    // are read.
    return game().can_ac && method && method->level < skill_system::max_level && !method->max_process.empty() &&
           method->check_can_tupo();
}

void raise_method(bot& b) { start_action(b, "突破心法"); }

void fetch_herbs(bot& b) {
    visit_shop(b, "琳琅铺");
    return_to_main_screen(b);
    use_items(b);  // A bag just bought holds nothing until it is put on.
    return_to_main_screen(b);
    // Exploring costs a journey, so it is kept for when the shop and the bag have not supplied
    // enough.
    if (senses::lacks_formation()) explore(b);
    return_to_main_screen(b);
}

// Damaged essence rules out a breakthrough on every track, so it is tested before a ripe one is
// looked for.
bool can_break_through(bot& b) {
    return game().can_ac && !game().player->contains_buff(buff_id::damaged_essence) && ripe_track(b);
}

void break_through(bot& b) {
    if (senses::lacks_formation()) fetch_herbs(b);
    // Looked up only now, since fetching herbs may travel and explore, and the track that was ripe
    // before may no longer be so. Herbs may still be lacking as well, and then the action is not
    // started.
    const ref<power_rank> track = ripe_track(b);
    if (!track || senses::lacks_formation() || !start_action(b, "境界突破")) return;
    if (!b.press(breakthrough::track_caption(*track))) return;
    place_best_herbs(b);
    b.press("突破");
}

}  // namespace qingya::playtest
