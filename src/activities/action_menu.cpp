/*
 * Works out which actions the player can take now and sorts them into five columns. Each call of
 * columns reads the player, the team and the place again, so rows, costs and captured values are
 * those of that moment and go stale when the game moves on. A pressed row goes through take, which
 * spends the action points before it runs the effect; for many rows the effect just queues an
 * event. The snake trail is a story whose step lives in the game's temporary values: one function
 * offers the row, another plays the step and moves it on.
 */
#include "activities/action_menu.hpp"

#include "combat/fight_character.hpp"
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/method.hpp"
#include "core/ids/place.hpp"
#include "core/ids/talent.hpp"
#include "core/ids/task.hpp"
#include "core/life_skill.hpp"
#include "core/messages.hpp"
#include "core/num_tool.hpp"
#include "core/pen_name.hpp"
#include "core/power_rank.hpp"
#include "core/scene_state.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"
#include "world/hugebeast.hpp"
#include "world/map_tool.hpp"
#include "world/place_entity.hpp"
#include "world/team.hpp"

namespace qingya {

offered_action::offered_action(std::string s, int ac_point, int event)
    : offered_action(std::move(s), ac_point, [event] {
          if (event > 0) game().em->insert_event(event);
      }) {}

// Nothing of this object may be used once the points are spent, because the row may be gone by
// then; hence the local copy of the effect. If the life ended in the months that passed, the
// points are spent and the effect is dropped.
void offered_action::take() const {
    // A month rebuilds the buttons, and this one with them.
    const action kept_effect = effect;
    game().remove_ac_point(cost);
    if (!scene().life_ended) kept_effect();
}

namespace action_menu {
namespace {

// The trail has steps 1 to 4; a stored value of 5 means it is finished.
constexpr float snake_trail_end = 5;
constexpr float heart_demon_share = 0.7f;
constexpr int silk_per_sale = 10;

// Each ac_event turns into a row through the converting constructor of offered_action.
void add_all(action_list& list, const std::vector<ac_event>& offers) {
    list.insert(list.end(), offers.begin(), offers.end());
}

// The first five rows are offered to everyone, the others depend on what the player or the game
// has unlocked. The random encounter costs 60 only while one is available; otherwise the row stays
// and its effect runs for nothing.
action_list personal_life(const ref<character>& player) {
    action_list list = {
        {"历世奇遇", game().check_have_random_event() ? 60 : 0, [] { game().get_random_event(); }},
        {"浮世回忆", 0, event_id::event_log},
        {"生活技能", 0, event_id::life_skills},
        {"精研书籍", 0, event_id::book_study},
        {"查看纸鸢", 0, event_id::paper_kites},
    };
    if (game().can_zhizuo) list.emplace_back("制作", 0, [] { panels().open_creat_item_plane(game().creat_item_book); });
    if (player->contains_life_skill(life_skill_id::alchemy))
        list.emplace_back("炼丹", 0, [] { panels().open_liandan_plane(); });
    if (!game().food_book.empty()) list.emplace_back("烹饪", 0, [] { panels().open_creat_food(); });
    if (player->get_power_rank(pr_type::yaocang)) list.emplace_back("炼制符箓", 0, event_id::make_talisman);
    if (player->has_talent(talent_id::well_informed)) list.emplace_back("打探消息", 0, event_id::spying);
    for (const ref<life_skill>& trade : player->life_skills) {
        if (trade->id == life_skill_id::medicine) list.emplace_back("摆摊问诊", 0, event_id::street_clinic_offer);
        if (trade->id == life_skill_id::silk_spinning) list.emplace_back("吐丝", 60, event_id::spin_silk);
    }
    return list;
}

// Current values are compared with the maxima of the fight character, not with fields of the
// player. Missing mp counts only for a method of the half type; for other types lost hp alone
// brings up the rest row.
bool needs_rest(const ref<character>& player) {
    const ref<fight_character> rested = player->get_fc();
    const bool keeps_qi = player->find_now_skill_system()->mp_type == mp_type::half;
    return player->hp < rested->max_hp || (keeps_qi && player->mp < rested->max_mp);
}

// Power must reach 70% of the base limit for the player's highest rank: with a limit of 1000 the
// row appears from 700. The buff left by a slain demon hides it.
bool can_face_heart_demon(const ref<character>& player) {
    const auto limit = static_cast<float>(power_rank_tool::get_base_rank_limit(player->max_rank()));
    return !player->contains_buff(buff_id::heart_demon_slain) && player->get_power() >= heart_demon_share * limit;
}

action_list cultivation(const ref<character>& player) {
    action_list list = {{"修炼情况", 0, event_id::realm_overview}, {"修炼", 0, event_id::cultivate}};
    if (needs_rest(player)) list.emplace_back("调养", 0, event_id::rest);
    list.emplace_back("境界突破", 0, [] { main_screen().open_power_rank_up_plane(); });
    if (player->now_skill_system == method_id::blood) list.emplace_back("吞噬尸源", 0, event_id::devour_corpse_source);
    // An id of -1 stands for no method, so it is ruled out before the level is read. A method at
    // the top rank has no further breakthrough and gets no row.
    if (player->now_skill_system != -1 && player->find_now_skill_system()->level < power_rank_tool::top_rank) {
        list.emplace_back("突破心法", 0, event_id::method_breakthrough);
    }
    if (can_face_heart_demon(player)) list.emplace_back("斩心魔", 0, event_id::heart_demon);
    if (player->get_data(character_key::talisman_insights) > 0)
        list.emplace_back("感悟意象", 0, event_id::talisman_insight);
    return list;
}

// Without a team the column stays empty. Otherwise the fixed rows come first, then those the game
// has gathered for the team.
action_list sect() {
    const ref<team> own = team::player_team();
    if (!own) return {};
    action_list list = {{"宗门信息", 0, event_id::sect_overview}, {"宗门任务", 0, event_id::sect_task_hall}};
    add_all(list, game().team_ac_list);
    // The way back is offered only when the seat is elsewhere and is a place the game knows. Both
    // the cost and the destination are fixed here, from the place where the player stands now.
    if (const int seat = own->get_place(); seat != game().now_place && game().place_entitys.contains(seat)) {
        list.emplace_back("返回宗门", map_tool::get_move_cost(game().now_place, seat, false),
                          [seat] { map_tool::move_to_place(seat, false, true); });
    }
    for (const char* caption : {"攻击山门[未开放]", "背叛宗门[未开放]"}) {
        list.emplace_back(caption, 0, [] { tell_next("未开放,敬请期待!"); });
    }
    return list;
}

action_list faction(const ref<character>& player) {
    if (player->organization == organization_type::none) return {};
    action_list list = {{"势力信息", 0, event_id::faction_overview}};
    add_all(list, game().organization_ac_list);
    return list;
}

// The conditions build on each other: the place must be open to exploration, then fully explored
// with no estate owned yet, and only then can a homestead be sought. Building also needs a home
// whose name contains the name of this place.
void add_wilderness(action_list& list, const place_entity& here) {
    if (!contains(map_tool::get_maoxian_list(true), here.id)) return;
    list.emplace_back("区域探索", 0, event_id::exploration_entry);
    if (!here.contains_data(place_key::fully_explored) || game().has_estate()) return;
    list.emplace_back("家园选址", 0, event_id::homestead_search);
    if (text::contains(game().player_home->name, here.name))
        list.emplace_back("建造家园", 0, event_id::homestead_build);
}

// Once the player knows the trade the row stays visible everywhere. It costs 60 only in a city
// with at least 10 silk in the bag; otherwise it is free, so the event can still be opened without
// paying for a sale.
void add_silk_trade(action_list& list, const ref<character>& player) {
    if (!player->datas.contains(character_key::knows_silk_trade)) return;
    const bool can_sell = game().is_in_city() &&
                          player->this_bag->contains_item(item_type::lingbao, lingbao_id::spider_silk, silk_per_sale);
    list.emplace_back("贩丝", can_sell ? 60 : 0, event_id::sell_silk);
}

void add_city(action_list& list, const ref<character>& player) {
    if (game().can_enter_paimai()) {
        list.emplace_back(time_manager::get_season_name(game().tm->now_season) + "季拍卖场", 0, event_id::auction_door);
        // Consignment needs both an auction that can be entered and the finished auction task, so
        // it never shows without the auction row above it.
        if (game().tam->contains_old_task(task_id::attend_auction)) list.emplace_back("寄拍", 0, event_id::consignment);
    }
    list.emplace_back("奇兵阁", 0, event_id::weapon_shop);
    list.emplace_back("灵卷坊", 0, event_id::method_shop);
    list.emplace_back("琳琅铺", 0, event_id::general_shop);
    if (game().can_zhizuo)
        list.emplace_back("铁匠铺", 0, [] { panels().open_creat_item_plane(game().shenjiang_store); });
    if (!player->contains_life_skill(life_skill_id::medicine)) list.emplace_back("医馆", 0, event_id::learn_medicine);
    if (player->reward > 0) list.emplace_back("自首", 0, event_id::give_oneself_up);
    if (!game().has_estate()) list.emplace_back("购置地产", 20, event_id::estate_market);
}

// A master hunter pays 5 instead of 15 for a carcass and 50 instead of 60 for a search, while the
// hunt itself costs nothing here. The search event is drawn when the row is made, not when it is
// pressed, so rebuilding the menu may draw another.
offered_action hunt(const hugebeast& beast, bool is_master) {
    switch (beast.state) {
        case hunt_state::dead: return {"采集" + beast.name, is_master ? 5 : 15, event_id::beast_butchering};
        case hunt_state::hunt: return {"狩猎" + beast.name, 0, event_id::beast_hunt};
        default: return {"调查狩猎目标", is_master ? 50 : 60, rng::pick(beast.event_pool)};
    }
}

void add_local_stories(action_list& list) {
    // A missing value counts as the end of the trail, so the row stays hidden until a step has
    // been stored.
    const float trail = value_or(game().temp_value, story_key::snake_trail, snake_trail_end);
    if (trail < snake_trail_end && map_tool::get_place_zhou(game().now_place) == map_type::xuanzhou) {
        list.emplace_back("调查巨蛇行踪" + num_tool::OneBitNumberToChinese(to_int(trail)), 60, follow_snake_trail);
    }
    // Once the drink is in the event history the row does not come back, even in a later winter.
    if (game().now_place == place_id::qingxiang_city && game().tm->now_season == season::winter &&
        !contains(game().event_history, event_id::tavern_drink)) {
        list.emplace_back("酒肆独酌", 40, event_id::tavern_drink);
    }
}

// The order of the calls is the order of the rows: the place's own actions first, local stories
// last.
action_list current_place(const ref<character>& player) {
    const ref<place_entity> here = game().now_stay_place();
    action_list list;
    add_all(list, here->ac_list);
    add_wilderness(list, *here);
    add_silk_trade(list, player);
    if (game().is_in_city()) add_city(list, player);
    if (here->beast && player->is_hunt())
        list.push_back(hunt(*here->beast, player->has_combo(combo_id::master_hunter)));
    if (!here->this_bag->get_list().empty()) list.emplace_back("查看遗留物", 0, event_id::left_items);
    add_local_stories(list);
    return list;
}

// The order is the order of the steps, text 0 belonging to step 1. A comma ends a text, while
// literals without one between them join into a single text. The third names the wood it grants,
// so it must agree with the item added in follow_snake_trail.
constexpr std::array snake_trail_texts = {
    "你照着管榜老吏那张草图走了半日,找到的只是一座塌了的村子。屋顶一个不剩,土墙齐齐朝一边倒伏,碾盘被掀进了水井,灶上的铁锅还在,锅盖却不知飞去了哪里。"
    "你在断梁下翻出一片蒲扇大的青鳞,边缘带着干涸的血,凑近了能觉出一缕未散的炁。凭着它,或许能辨出那东西的去向。",
    "官道边的窝棚里挤着逃出来的村民。一个抱着空鸡笼的汉子听你问起,脸色先白了:“有牛那么粗！它不是来吃人的,看都没看我们一眼,"
    "只顾往前赶,挡道的屋子、碾子,全给压平了。”他腾出一只手,抖抖索索地指向西北的山林,“往那边去了,像是急着赴什么约。”",
    "林子里凭空多出一条两丈宽的路。合抱粗的老树拦腰折断,茬口拧成了麻花,沿途的山石被磨得发亮。你按了按树身上的勒痕,"
    "心里一沉:没有三阶的力道,绞不断这样的硬木。断木里有几截质地极好,你挑着带上了。(获得上品坚木*3)",
    "痕迹一直延伸到岚州与轩州交界的一道山谷。谷口寸草不生,你才踏进一步,一股带着腥气的狂风便迎面撞来,把你连人带行囊掀出数丈。"
    "风声歇下去的间隙里,谷底传来鳞片刮过岩壁的声响。就是这里了。你在图上记下位置,打算准备周全再来。",
};

}  // namespace

bool check_can_ac() {
    if (!game().can_ac) global_tips::tips("你因为某些原因无法进行行动");
    return game().can_ac;
}

bool check_can_move() {
    if (!game().can_move_map) global_tips::tips("你因为某些原因无法移动");
    return game().can_move_map;
}

// The order of the lists is the order of the columns on screen.
std::array<action_list, column_count> columns() {
    const ref<character> player = game().player;
    return {personal_life(player), cultivation(player), sect(), faction(player), current_place(player)};
}

// Plays the stored step and then moves on by one. Step 3 tells the third text, gives three pieces
// of hard wood and stores 4; step 4 unlocks the valley and stores 5, which hides the row.
void follow_snake_trail() {
    constexpr int smashed_forest = 3;
    constexpr int windy_valley = 4;
    const float step = value_or(game().temp_value, story_key::snake_trail);
    for (int i = 0; i < count_of(snake_trail_texts); ++i) {
        // Comparing floats for equality works here because the steps are small whole numbers.
        if (step == static_cast<float>(i + 1)) tell_next(snake_trail_texts[i], pen_name::malvock);
    }
    if (step == smashed_forest) player_bag().add_item(item_type::lingbao, lingbao_id::hard_wood, 3, item_rank::blue);
    if (step == windy_valley) map_tool::unlock_map(place_id::windy_valley);
    game().set_temp_value(story_key::snake_trail, step + 1);
    // The task is processed after the new step is stored, so it sees the advanced trail.
    game().tam->process_task(task_id::giant_snake);
}

}  // namespace action_menu
}  // namespace qingya
