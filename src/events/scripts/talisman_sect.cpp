// 遥苍派: the ferryman, the first talismans and a disciple's work.
#include "core/data_keys.hpp"
#include "core/power_rank.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/map_tool.hpp"

namespace qingya {
namespace {

// The opening line break is there because the text is appended to the event's own rather than
// replacing it.
constexpr const char* ferryman_agrees =
    "\n你手背上那只茶水画的小船忽然一凉,浮了出来。老者瞥见,笑了:“原来是谢先生荐来的少侠。他还是拿茶当墨使？”"
    "他搭了搭你的脉,点点头,从腰间解下一枚磨得发亮的木牌,随手丢进空船位里。木牌沾水便长,生出龙骨,生出船舷,"
    "末了噗地撑开一面打着补丁的帆。\n“上来罢。岛这几日又漂远了,咱们得追上一个月。”";
constexpr const char* ferryman_agrees_at_last =
    "水纹荡到你脚边,停了。老者把碗倒扣在栈板上,这才回过头来:“这回够了。”他从腰间解下一枚磨得发亮的木牌,"
    "随手丢进空船位里。木牌沾水便长,生出龙骨,生出船舷,末了噗地撑开一面打着补丁的帆。\n“上来罢,岛又漂远了。”";

constexpr const char* first_too_advanced =
    "\n“少侠我知道你的来意,一般人可不知道我的身份。可惜的是你已经在其他的道路上有了更深的见解,不再适合加入遥苍派了。”(最大境界不超过一阶)";
constexpr const char* first_too_weak =
    "\n“少侠我知道你的来意,一般人可不知道我的身份。但是去往遥苍派的道路非比寻常,没有良好的能力是行不通的......等过段时间准备好了再说吧......”(水炁或土炁要至少为10,最大境界不超过一阶)";
constexpr const char* now_too_advanced =
    "你还未靠近,老者便已发话:“你已经在其他的道路上有了更深的见解,不再适合加入遥苍派了。”(最大境界不超过一阶)";
// Unlike the other answers, this one replaces the event's text completely, so it has to describe
// the scene from the approach onwards.
constexpr const char* still_too_weak =
    "你还未靠近,老者便已发话:“你现在的能力还是不够,再去准备一下吧。”闻言你只能悻悻而归。(水炁或土炁要至少为10,最大境界不超过一阶)";

constexpr float power_for_the_crossing = 10;
// The button in offer_crossing shows this cost as a hand-written 240, so both have to change
// together.
constexpr int crossing_cost = 240;

// Either element is enough and 10 itself passes: water 10 with ground 0 will do, while 9 of each
// will not.
bool can_bear_crossing() {
    return game().player->water >= power_for_the_crossing || game().player->ground >= power_for_the_crossing;
}

// A highest rank of 1 is still acceptable; from 2 on the player counts as set on another path.
bool is_too_advanced() { return game().player->max_rank() >= 2; }

void offer_crossing(event_entity& window) { window.add_select("前往遥苍！(240)", event_id::voyage_to_talisman_sect); }

// Turning the player away ends the task, whereas an applicant who is only too weak keeps it and
// may try again.
void turn_away(event_entity& window, const std::string& answer) {
    window.this_event.info += answer;
    game().tam->remove_task(task_id::join_talisman_sect);
}

// Runs once the buttons exist: until then the window would take the renewed action for the one just used up.
void wait_for_weak_applicant(event_entity&) {
    // Only an applicant who is too weak but not too advanced gets another meeting. As this runs
    // after both ferryman events, the old man keeps coming back until one of the two conditions
    // changes.
    if (can_bear_crossing() || is_too_advanced()) return;
    ac_event::add_map(place_id::harbour, "云舟老者", event_id::ferryman_again, 10, true);
}

void meet_ferryman(event_entity& window) {
    // On the first meeting rank is tested before strength, so a player who is both too advanced
    // and strong enough is refused.
    if (is_too_advanced()) return turn_away(window, first_too_advanced);
    if (can_bear_crossing()) {
        window.this_event.info += ferryman_agrees;
        return offer_crossing(window);
    }
    window.this_event.info += first_too_weak;
}

void return_to_ferryman(event_entity& window) {
    if (can_bear_crossing()) {
        window.this_event.info += ferryman_agrees_at_last;
        return offer_crossing(window);
    }
    if (is_too_advanced()) return turn_away(window, now_too_advanced);
    window.this_event.info = still_too_weak;
}

void cross_the_sea(event_entity& window) {
    // The cost falls due here, on the voyage itself; accepting the ferryman's offer merely leads
    // to this event.
    game().remove_ac_point(crossing_cost);
    game().tam->process_task(task_id::join_talisman_sect);
    window.player->change_team(team_type::yaocang);
    // The sect's place is unlocked before the player is moved there, so the journey does not end
    // in a place still locked on the map.
    map_tool::unlock_map(place_id::talisman_sect);
    map_tool::move_to_place(place_id::talisman_sect, false, false);
}

// The talisman is a template argument, so each lesson is a plain function for the table. The first
// piece bears the player as its maker, and add_unique keeps the recipe from being listed twice,
// which would give choose_talisman two equal buttons.
template <int Talisman>
void learn_talisman(event_entity& window) {
    const auto first_work = item::get_item_by_id(item_type::fulu, Talisman);
    first_work->num = 1;
    first_work->set_data(item_key::maker, character::player_id);
    window.player->this_bag->add_item(first_work);
    window.this_event.add_tips("获得" + first_work->_name() + "*1");
    window.this_event.add_tips("解锁" + first_work->_name() + "炼制方法");
    add_unique(game().fulu_book, Talisman);
}

void choose_talisman(event_entity& window) {
    for (const int talisman : game().fulu_book) {
        window.add_new_select_click(item_name(item_type::fulu, talisman), [talisman] {
            // Whether the talisman can be made is checked on the click, so every known recipe is
            // listed, even one that cannot be made at the moment.
            if (item::can_lianzhi_fulu(game().player, talisman)) panels().open_fulu_plane(talisman);
        });
    }
    window.add_select("再想想");
}

// The player must already hold a yaocang rank, because the result of the lookup is used directly.
// The sect's work events may therefore be given only to its disciples.
int talisman_realm() { return game().player->find_power_rank(pr_type::yaocang)->rank; }

// The record's first reward is the contribution.
void earn_per_realm(event_entity& window, int contribution) {
    // The reward is stored as text, hence the conversion. At realm 3 with 2 per realm it becomes
    // "6". The event must carry at least one reward, or at(0) throws.
    window.this_event.reward.at(0).value1 = std::to_string(talisman_realm() * contribution);
}

void make_paper(event_entity& window) {
    earn_per_realm(window, 2);
    // The realm serves as the paper's quality too, so a rise in rank improves both the pay and the
    // paper, while the number of sheets stays at 1.
    const auto rank = static_cast<item_rank>(talisman_realm());
    window.this_event.add_tips("获得" + give_item(item_type::wupin, wupin_id::talisman_paper, 1, rank) + "*1");
}

void stock_talismans(event_entity& window) { earn_per_realm(window, 3); }

// 石守拙's shore work comes again whenever the island drifts; his one lesson has been given by then.
constexpr rewording shore_lesson_again{
    "竟自己矮了下去。\n“符是写给石头看的。”他这才说了今天的第二句话,“它们认字慢,你得等。”",
    "又自己矮了下去。\n这一整天他只说了一句话,是在你想替他画快些的时候:“等。”"};

void mend_the_shore(event_entity& window) {
    // Only the phrase with the lesson is exchanged and the rest of the event's text stays, whereas
    // the pond visit below replaces its text as a whole. The 60 points are spent on first and
    // later visits alike.
    if (seen_before(window)) reword(window, shore_lesson_again);
    spend_points<60>(window);
}

// 江小满's visit comes month after month, and the pond's lesson is one the disciple has already had once.
constexpr const char* pond_lesson_again =
    "江小满师姐的功课从来没有定数,今日偏又是后山的潭水。你在水面上画符,她在对岸吃你的那份饭,这些都照旧；"
    "只是符在水上停的工夫,要比上一回多出一息才算数。\n"
    "你画到日头偏西,才挣到了那一息。她没说什么,把食盒推了过来,底下一层还是热的。";

void set_pond_lesson(event_entity& window) {
    if (seen_before(window)) window.this_event.info = pond_lesson_again;
    spend_points<60>(window);
}

const script_table talisman_sect = {
    {event_id::talisman_senior_errand, mend_the_shore},
    {event_id::talisman_junior_errand, set_pond_lesson},
    {event_id::ferryman, meet_ferryman},
    {event_id::ferryman_again, return_to_ferryman},
    {event_id::voyage_to_talisman_sect, cross_the_sea},
    {event_id::learn_first_talisman, learn_talisman<fulu_id::basic_ground>},
    {event_id::learn_second_talisman, learn_talisman<fulu_id::basic_water>},
    {event_id::make_talisman, choose_talisman},
    {event_id::make_talisman_paper, make_paper},
    {event_id::stock_talismans, stock_talismans},
};

// Both meetings share one handler, so a weak applicant is given the next chance in the same way
// after the first refusal as after any later one.
const up_button_table talisman_sect_buttons = {
    {event_id::ferryman, wait_for_weak_applicant},
    {event_id::ferryman_again, wait_for_weak_applicant},
};

}  // namespace
}  // namespace qingya
