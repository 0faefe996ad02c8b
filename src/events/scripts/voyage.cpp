// The legs of a voyage, out and home, and the wreck that may cut it short. Whatever damages the boat may turn the
// window into the wreck, so a script writes its text first and binds nothing afterwards.
#include "events/scripts/life_end.hpp"
#include "events/scripts/script_tools.hpp"

namespace qingya {
namespace {

constexpr int points_per_leg = 50;
constexpr int legs_to_the_deep = 20;
constexpr int realm_for_the_deep = 4;

void queue_sea_event() {
    if (game().boat_list.empty()) game().boat_list_start(false);
    game().em->insert_event(rng::take(game().boat_list));
}

void sail_on() {
    game().em->insert_event(event_id::leg_out);
    queue_sea_event();
}

void turn_back() {
    game().em->insert_event(event_id::leg_home);
    if (--game().boat_length > 0) queue_sea_event();
}

void choose_course(event_entity& window) {
    window.this_event.info +=
        text::format("\n当前船只：{0}(耐久：{1})", data_manager::get_boat_info(game().boat_id).first, game().boat_life);
    window.add_button_click(0, sail_on);
    window.add_button_click(1, turn_back);
}

bool has_reached_the_deep() {
    return game().boat_count >= legs_to_the_deep && game().boat_id != data_manager::no_boat &&
           game().player->max_rank() >= realm_for_the_deep && !contains(game().event_history, event_id::fish_men_horde);
}

// Every later leg enters at the head of the queue, so the horde must come before the next choice of course, or it
// would wait until the boat was back in harbour.
void meet_horde_next(event_entity& window) {
    game().em->insert_event(event_id::voyage_menu);
    window.claer_select();
    window.add_select("船底有动静", event_id::fish_men_horde);
}

void sail_leg_out(event_entity& window) {
    game().boat_length += 1;
    game().boat_count += 1;
    game().cost_boat_life(20, &window);
    game().remove_ac_point(points_per_leg);
    if (has_reached_the_deep()) meet_horde_next(window);
}

void sail_leg_home(event_entity& window) {
    if (game().boat_length > 0) {
        game().cost_boat_life(10, &window);
    } else {
        game().xiulianing = false;
        refuse(window, "经过漫长的航行后终于返回渡口,你身心俱疲,将船只停靠在岸边后就上岸休息了");
    }
    game().remove_ac_point(points_per_leg);
}

// The stray straw sandal comes up in the first net only.
constexpr const char* net_cast_again =
    "你又落了半帆,把网从船尾撒下去,拖着走了几日。起网时整条船照旧歪向一边。挑去海草和碎贝壳,甲板上还剩下:";

void cast_net(event_entity& window) {
    if (seen_before(window)) window.this_event.info = net_cast_again;
    std::vector<int> kinds;
    for (int id = food_mate_id::yellow_croaker; id <= food_mate_id::sea_cucumber; ++id) kinds.push_back(id);
    std::vector<ref<item>> haul;
    while (haul.size() < 4) {
        haul.push_back(item::get_item_by_id(item_type::food_mate, rng::take(kinds)));
        haul.back()->num = 1;
        window.player->this_bag->add_item(haul.back());
    }
    window.this_event.info += item::get_list_string(haul, true);
    game().cost_boat_life(15, &window);
    game().remove_ac_point(40);
}

void lose_belongings(const ref<character>& castaway) {
    for (const ref<item>& worn : {castaway->weapon, castaway->zhuangbei, castaway->fabao, castaway->mounts}) {
        if (worn) worn->take_off(castaway);
    }
    for (const auto& entry : castaway->this_bag->get_list()) {
        if (entry->type == item_type::chest) continue;
        castaway->this_bag->lower_entry(entry, entry->num > 1 ? rng::range(1, entry->num) : 1);
    }
}

void suffer_wreck(event_entity& window) {
    std::erase_if(game().em->event_list, [](int id) {
        return id == event_id::leg_out || id == event_id::leg_home || id == event_id::voyage_menu;
    });
    if (rng::chance(0.4f)) {
        window.this_event.info += "你在海上飘了数日弹尽粮绝,死于海水之中。";
        return leave_only_death(window, "海难");
    }
    window.this_event.info += "你在海上飘了数日,幸运的是被渔船所救,并无大碍,但是部分东西在这次海难中遗失了。";
    lose_belongings(window.player);
}

const script_table voyage = {
    {event_id::voyage_menu, choose_course}, {event_id::leg_out, sail_leg_out},   {event_id::leg_home, sail_leg_home},
    {event_id::sea_fishing, cast_net},      {event_id::shipwreck, suffer_wreck},
};

}  // namespace
}  // namespace qingya
