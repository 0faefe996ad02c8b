// The notices and the task board of 山海司.
#include "core/data_keys.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/good.hpp"
#include "world/place_entity.hpp"
#include "world/time_manager.hpp"

namespace qingya {
namespace {

// Adjusts event windows for notices, a task board, a snake hunt, a mechanical beast and a map for
// sale. Some scripts only change a window's text or choices, often with other wording on a repeat
// visit; others alter game state that later windows read. The task board is built from
// game().task_list, from which declining the beast removes an entry. The snake's valley depends on
// a key in temp_value and on event_history.
constexpr const char* notices_out_of_reach =
    "\n你心中一动,想要试试自己的本事,但仔细一看发现榜上的任务都是二阶以上的修士才能接的,你不禁有些失望,暗想自己还是太弱了,等以后修为提高了再来吧。";

constexpr const char* snake_notice =
    "\n正中一张压着三方朱印,抬头是“紧急”二字:“轩州边境有巨蛇为祸,来去挟风,两月间毁村四座,屋舍无存。有能除之者,"
    "赏极品聚炁丹十枚,珍品灵宝五件。此獠凶顽,宜三阶以上修士前往。”\n"
    "榜文的赏格处贴着三层纸,看得出是一回一回加上去的。围着看的人不少,都只是看。你想了想";

constexpr int garuda_map_price = 50;

void read_notices(event_entity& window) {
    // At max_rank() 1 or below neither choice is added; rank 2 is the first to get them.
    if (window.player->max_rank() <= 1) {
        window.this_event.info += notices_out_of_reach;
        return;
    }
    window.this_event.info += snake_notice;
    window.add_select("接下任务", event_id::snake_notice_taken);
    window.add_select("还是算了", event_id::snake_notice_declined);
}

constexpr rewording snake_seen_again{
    "石柱上缠着一圈圈青色的纹路,你起初当是雕的,直到那纹路动了一下。巨蛇把头从柱顶垂下来",
    "巨蛇又盘回了石柱上,一圈圈青鳞贴着石头,乍看仍像是雕上去的。见你进谷,它把头从柱顶垂了下来"};
constexpr rewording snake_turns_to_wind{"看样子还藏着后手。", "打散了这副身子,还有满谷的风。"};

// The valley shows the snake only to somebody who arrives, so it must be there again for one who backs off or flees.
void enter_windy_valley(event_entity& window) {
    // A missing snake_trail key is what counts as slain, so the key has to stay in temp_value for
    // as long as the snake should be met.
    const bool is_slain = !contains(game().temp_value, story_key::snake_trail);
    if (is_slain)
        return refuse(window, "巨蛇死后,谷里的风小了许多。石柱底下堆着当初卷来的椽子和瓦片,各村已经认走了大半。");
    show_on_arrival(place_id::windy_valley, event_id::giant_snake);

    // The two rewordings are tested separately: the first depends on this window having been seen,
    // the second on a wind_snake event in the history.
    if (seen_before(window)) reword(window, snake_seen_again);
    if (contains(game().event_history, event_id::wind_snake)) reword(window, snake_turns_to_wind);
}

// Beaten again after a flight, the snake sheds its skin as before, and the player is no longer fooled by it.
constexpr rewording skin_watched_again{
    "巨蛇重重摔在地上,你上前一脚踏住,踩瘪的却只是一张空空的蛇蜕。\n风忽然有了鳞。",
    "巨蛇又重重摔在地上。这一回你没有上前去踩,只看着那张蛇蜕一点一点瘪了下去。\n风又有了鳞。"};

void shed_skin(event_entity& window) {
    if (seen_before(window)) reword(window, skin_watched_again);
}

void read_task_board(event_entity& window) {
    if (game().task_list.empty()) return refuse(window, "当前任务榜没有合适你的任务,你只好暂时离开。");
    // An entry's key is the event its choice opens, and its value is the caption.
    for (const auto& [event, caption] : game().task_list) window.add_select(caption, event);
    window.add_select("离开");
}

void decline_mechanical_beast(event_entity&) { game().task_list.erase(event_id::mechanical_beast_offer); }

// The rematch stays on offer after a walk-out or another defeat; by then the small machines are already rebuilt.
constexpr const char* rematch_again =
    "公输先生又把你留在阁楼里,煎了药,逼着你睡足了一觉。两具小机关蹲在墙角,那只顶着水瓢的正由他拿小锤一下一下地敲,"
    "敲平一处,便凑到灯下看一看。\n"
    "“还是那句话,不能跟它耗,得一口气打垮。”他推开窗。远处的山里,那沉闷的撞击声还在一下一下地响。";

void rest_before_rematch(event_entity& window) {
    if (seen_before(window)) window.this_event.info = rematch_again;
    window.player->recovery_all_hp_mp();
    for (const auto& partner : game().partners) partner->recovery_all_hp_mp();
    // The tip speaks of the player alone, so with partners, who recover too, the record's own tip
    // stays.
    if (game().partners.empty()) window.this_event.tips = "你的生命、真气已回满";
}

void give_up_mechanical_beast(event_entity&) {
    game().tam->remove_task(task_id::mechanical_beast);
    game().tm->add_time_event(true, 12, event_manager::free_text, "你听说在云州为祸一方的机关凶兽被山海司清剿了",
                              pen_name::malvock);
    const auto city = game().place_entitys.at(place_id::yunjie_city);
    // Both events leave the city together; if the rematch stayed, it could still be opened after
    // its task was removed.
    city->remove_event_by_id(event_id::mechanical_beast_rematch);
    city->remove_event_by_id(event_id::mechanical_beast_given_up);
}

void sell_garuda_map(event_entity&) {
    game().map_store.push_back(good::map_good(place_id::garuda_nest, money::from_copper(garuda_map_price),
                                              static_cast<int>(map_type::lanzhou)));
}

const script_table hunting_office = {
    {event_id::hunting_notice, read_notices},
    {event_id::giant_snake, enter_windy_valley},
    {event_id::wind_snake, shed_skin},
    {event_id::task_board, read_task_board},
    {event_id::mechanical_beast_declined, decline_mechanical_beast},
    {event_id::mechanical_beast_rematch, rest_before_rematch},
    {event_id::mechanical_beast_given_up, give_up_mechanical_beast},
    {event_id::garuda_rumour, sell_garuda_map},
};

}  // namespace
}  // namespace qingya
