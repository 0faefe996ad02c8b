// What the sea brings between two legs of a voyage.
#include "core/ids/life_skill.hpp"
#include "core/ids/skill.hpp"
#include "events/scripts/life_end.hpp"
#include "events/scripts/script_tools.hpp"

namespace qingya {
namespace {

// Fits the record of each sea event to the player at the moment its window is built, with the
// table at the end pairing event ids and functions. Some effects land at once, such as boat
// damage, affinity and reading. Others are appended to `this_event.reward`, and the fever and the
// friendly monster wait in button callbacks. Those callbacks go through `game()` instead of the
// window, which has closed by then. Lists that can have run empty, such as companions, unread
// books or fish, are tested before anything is picked from them.
constexpr float fevers_to_learn_plague = 3;

// The damage is a template argument so that each amount becomes a plain function the table can
// hold: 20 for the storm and the reef, 10 for the monster.
template <int Damage>
void damage_boat(event_entity& window) {
    game().cost_boat_life(Damage, &window);
}

// The item type travels as a number in the first field, while id and count are packed into one
// string: an id of 7 with a count of 3 would read "7=3=0=0".
void add_item_reward(event_entity& window, item_type type, int id, int count) {
    window.this_event.reward.emplace_back(event_reward_type::item, static_cast<float>(type),
                                          text::format("{0}={1}=0=0", id, count));
}

void meditate_on_deck(event_entity& window) {
    // A player whose main element is water gets double, so a base gain of 30 becomes 60.
    const int gain = base_gain() * (window.player->main_element() == element::water ? 2 : 1);
    window.this_event.reward.emplace_back(event_reward_type::power, static_cast<float>(gain),
                                          static_cast<float>(element::none));
}

// Any merchantman may pass; what its helmsman calls across is what every sailor is told.
constexpr char merchant_again[] =
    "又一条吃水很深的商船与你错舷而过,两边都落了半帆。对面的舵工照例用长竿挑过来一篮青菜,不要钱,只问岸上如今是什么年号。\n"
    "听完,他也隔着水喊了那两句跑海的人个个听过的话:“二十程开外是鱼人的地界,专找修为高的下手！夜里水底下要是亮灯,千万别一个人看！”";

// 灵安's rafts take this sea road every year, and some always break up on it.
constexpr char driftwood_again[] =
    "两股海流交汇的地方,又漂着一线散了架的圆木,两端照旧烙着“灵安”二字。看来灵安的木排走这条海路,年年都有散在风里的。\n"
    "你用挠钩拣没泡糟的拖上来,一根根捆好。这一回,木头上没有住着谁。";

// The reef lies on a warm current that the boat may cross again, and the pan keeps its dents.
constexpr const char* bird_reef_again =
    "又到了那块挤满海鸟的孤礁,这回隔着老远你便闻出来了。暖流照旧从礁下经过,鸟也照旧有一半在孵蛋。\n"
    "你把那只坑坑洼洼的铁锅扣在头上攀了上去,照着渔家的规矩,有三枚蛋的窝才取一枚。回到船上时,锅底又多了几个坑。";

void gather_eggs(event_entity& window) {
    if (seen_before(window)) window.this_event.info = bird_reef_again;
    add_item_reward(window, item_type::food_mate, food_mate_id::sea_find, rng::between(2, 5));
}

void salvage_cargo(event_entity& window) { add_item_reward(window, item_type::wupin, wupin_id::metal, 200); }

// The pool was filled at the start of the voyage; the companions may have parted since.
void share_night_watch(event_entity& window) {
    // Must come before the pick, which needs at least one companion. Alone, the player gets the
    // other text and no affinity.
    if (game().partners.empty()) {
        return refuse(window,
                      "后半夜轮到你掌舵。你嚼着一块烤得太硬的饼,对着满天的星胡乱起名字:这颗叫咸鱼,那一串叫欠账。"
                      "起到第三十几颗,东边的天便白了。");
    }
    const ref<character> partner = rng::pick(game().partners);
    partner->change_heart_value(window.player, 5);
    window.this_event.add_tips(partner->_name() + "好感+5");
}

// The pool was filled at the start of the voyage; the last book may have been finished since.
void read_in_cabin(event_entity& window) {
    const auto books = window.player->this_bag->get_no_read_book();
    if (books.empty()) return refuse(window, "雨下了一整天。带上船的书都已读完,你枕着它们听了一天的雨。");
    const ref<item> book = rng::pick(books);
    player_tool::read_book_process(book);
    window.this_event.add_tips("阅读了" + book->_name());
}

void sweat_out_fever() {
    tell_next("你头脑发热迷迷糊糊的在床上躺了几天,感觉人都快烧坏了(体魄-5)", pen_name::malvock);
    game().player->change_power(-5, element::strength);
}

void treat_own_fever() {
    tell_next(
        "你咬着布巾给自己下针,手抖得厉害,第三针才找准穴位。病气被一寸寸逼到指尖,凝成一滴灰绿的水珠。你本该把它弹进海里,想了想,却留下一缕收进了丹田。(瘟炁+4)",
        pen_name::malvock);
    // The amounts here are repeated by hand in the message above, so change both together.
    game().player->change_power(4, element::plague);
    // Counts self-treatments across voyages in `temp_value`. The new count is stored before the
    // test, so a stored 2 becomes 3 and teaches the skill, while the next treatment makes 4 and
    // passes by. Testing for equality, not for "at least", keeps the lesson from repeating.
    const float cures = value_or(game().temp_value, "haifengyi") + 1;
    game().set_temp_value("haifengyi", cures);
    if (cures != fevers_to_learn_plague) return;
    tell_later(
        "同一种病害过三回,它从哪条经脉进、在哪处脏腑落脚、几时叫人手脚发软,你比它自己还清楚。这天你试着照它的路数运了一遍炁,朝船舷外吹了口气,跟船的那群飞鱼便一条接一条地飞不动了。(习得海风疫)",
        pen_name::malvock);
    game().player->add_skill_library(skill_ids::sea_plague);
}

void catch_fever(event_entity& window) {
    window.add_button_click(0, sweat_out_fever);
    // The second choice exists only for a player with the medicine skill; anyone else can only
    // sweat the fever out.
    if (window.player->contains_life_skill(life_skill_id::medicine)) {
        window.add_new_select_click("尝试给自己治疗", treat_own_fever);
    }
}

void sight_flower_island(event_entity& window) {
    window.add_button_click(1, [] { tell_next("一个开满花的岛屿罢了,没有什么稀奇的", pen_name::malvock); });
}

void follow_the_light(event_entity& window) {
    // With company the record stands as written. Alone, the passage in which voices wake the
    // player is cut before the ending is narrowed, since nobody is there to call.
    if (!game().partners.empty()) return;
    reword(window, {"现实中一阵呼唤声将你惊醒。", ""});
    leave_only_death(window, "深海巨兽");
}

// Returns the name and the count of what it brings up.
std::pair<std::string, int> receive_ore() {
    // One time in five it is a single green treasure, split evenly between two kinds; otherwise 5
    // to 14 pieces of metal or stone, also split evenly. The count goes back with the name so that
    // the message agrees with what entered the bag.
    if (rng::chance(0.2f)) {
        const int id = rng::chance(0.5f) ? lingbao_id::spring_pearl : lingbao_id::sea_silver;
        return {give_item(item_type::lingbao, id, 1, item_rank::green), 1};
    }
    const int count = rng::between(5, 14);
    return {give_item(item_type::wupin, rng::chance(0.5f) ? wupin_id::metal : wupin_id::stone, count), count};
}

void feed_sea_monster() {
    const auto hold = game().player->this_bag;
    const auto fishes = filter(hold->get_range_by_type(item_type::food_mate),
                               [](const ref<item>& food) { return contains(food->gt, gift_type::fish); });
    // Leaves before any ore is given, so a player without fish neither pays nor gains.
    if (fishes.empty())
        return tell_next("你翻遍了舱底也没找出一条鱼。海妖把你的两只手挨个闻过,喷了你一脸水,沉下去了。");
    // The fish is taken out here and kept, because its name is still needed for the message.
    const ref<item> fish = hold->take_from_entry(rng::pick(fishes));
    const auto [ore, count] = receive_ore();
    tell_next(
        text::format(
            "你将一些准备好的鱼投喂给了在附近游荡的友善海妖,它衔来些矿石交于你,在海里愉快的打了个滚,然后离开了(失去{0},获得{1}*{2})",
            fish->_name(), ore, count),
        pen_name::malvock);
}

void greet_sea_monster(event_entity& window) {
    window.add_button_click(0, feed_sea_monster);
    window.add_button_click(1, [] { tell_next("面前的海妖在海里打了个滚,在船周围游了一圈离开了", pen_name::malvock); });
}

const script_table sea_encounters = {
    {event_id::sea_storm, damage_boat<20>},
    {event_id::sea_reef, damage_boat<20>},
    {event_id::sea_monster, damage_boat<10>},
    {event_id::sea_meditation, meditate_on_deck},
    {event_id::sea_catch, gather_eggs},
    {event_id::sea_driftwood, retell_when_seen_before<driftwood_again>},
    {event_id::sea_merchant, retell_when_seen_before<merchant_again>},
    {event_id::sea_companion, share_night_watch},
    {event_id::sea_reading, read_in_cabin},
    {event_id::sea_fever, catch_fever},
    {event_id::flower_island, sight_flower_island},
    {event_id::sunken_cargo, salvage_cargo},
    {event_id::deep_sea_lure, follow_the_light},
    {event_id::friendly_sea_monster, greet_sea_monster},
};

}  // namespace
}  // namespace qingya
