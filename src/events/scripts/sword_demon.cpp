// The sword demon's war on 万剑山庄 and 剑一阁, as a disciple lives it and as an outsider hears of it.
#include "activities/game_session.hpp"
#include "core/data_keys.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/map_tool.hpp"
#include "world/place_entity.hpp"
#include "world/task.hpp"
#include "world/time_manager.hpp"
#include "world/world_setting.hpp"

namespace qingya {
namespace {

constexpr const char* demon_never_comes =
    "剑魔要上天岚山的传言闹了好一阵,到头来谁也没有等到他。后来才有人说,他早已死在别处了。";

constexpr const char* retreat_to_town =
    "你把最小的那个背在背上,领着三十几个孩子钻进后山的樵道。身后的剑鸣响了一夜,你不许他们回头,自己也没有回。\n"
    "天亮时到了寒明城。孩子们在城门洞里挤着睡了,怀里都还抱着木剑。你数了三遍,一个没少。"
    "山是丢了,可只要这些木剑还在,剑一阁就不算完。";

constexpr const char* testament_in_cave =
    "洞不深,尽头坐着一具枯骨,身上的剑一阁旧袍还没朽尽。他的右手被一柄剑钉在石壁上,握着那剑柄的,是他自己的左手。\n"
    "壁上有字,起初工整,越往后越乱:“余段青山,随晏孤舟习禁术七年,欲寻其破绽以报师门。今已寻得:此术以业养剑,剑愈利,"
    "业愈重,业满则天诛之。然余亦不能自拔矣,昨日见一牧童,竟想试剑。趁此刻还认得自己,就此了断。"
    "平生正经所学,尽在匣中,干干净净,后来者可放心取用。若见莫问秋,说我欠他的那顿酒,不还了。”\n"
    "你拔下那柄剑,把他葬在洞外向阳的坡上,坟头朝着天岚山。(获得《剑经·青秋剑籍》)";

// Told when the player stands at the sect as the masters ride out, in place of the kite that finds one elsewhere.
constexpr rewording key_in_hand{
    "临行前,大师姐放出一只纸鸢寻你,纸鸢底下坠着她屋子的钥匙,纸上只有几个字:“你,看家。花,三天一浇。”\n"
    "守山门的师弟后来说,大师兄在马上回过头,朝山门挥了挥手。马队下了三千级石阶,在山脚拐了个弯。那天天气很好,"
    "他一直望到看不见为止。",
    "你也去牵马,缰绳却被大师姐抽走了。“你,看家。”她想了想,把自己屋子的钥匙丢给你,“花,三天一浇。”\n"
    "大师兄在马上回过头,冲你挥了挥手。马队下了三千级石阶,在山脚拐了个弯。那天天气很好,你一直望到看不见为止。"};

// For a player with whom a senior walks, the master's summons finds them on the road, and calls the senior home.
constexpr const char* kite_finds_you = "临行前,大师姐放出一只纸鸢寻你,纸鸢底下坠着她屋子的钥匙,纸上只有几个字:";
constexpr rewording sister_called_home{
    kite_finds_you,
    "剑主的纸鸢追到了你们身边,大师姐看完,当夜便动身回山。临走她把自己屋子的钥匙塞进你手里,只说了几个字:"};
constexpr rewording seniors_called_home{
    kite_finds_you,
    "剑主的纸鸢追到了你们身边,大师兄和大师姐看完,当夜便动身回山。临走大师姐把自己屋子的钥匙塞进你手里,只说了几个字:"};
constexpr rewording brother_called_home{"守山门的师弟后来说,",
                                        "大师兄是接了剑主的纸鸢,连夜辞了你赶回山去的。守山门的师弟后来说,"};

// For a player whom the sect has struck off: its masters never leave the mountain, and keep the gate there.
constexpr rewording master_keeps_the_gate{
    "剑一阁的剑主温归鸿已经亲自带人追了下去。",
    "剑一阁只派了几名弟子远远缀着,剑主温归鸿却封了山门。他说剑魔要的是归尘剑,迟早会找上山来,他就在山上等。"};

// For a player who had left the villa only the night before it fell, and whom its fall sends on to 寒明城.
constexpr rewording villa_gone_behind_you{"万剑山庄没了。", "万剑山庄没了。你离庄去寒明城,前后不过一夜。"};
constexpr rewording villa_wiped_out_behind_you{"三百口人无一幸免。", "三百口人无一幸免。你离庄去寒明城,前后不过一夜。"};

// For a player who spent those nights in 荒原 itself.
constexpr rewording wasteland_slept_in{"像是在哭。那地方向来少有人去。", "像是在哭。你那几夜就宿在荒原上,只当是风。"};

// For a player already on the mountain when the call goes out.
constexpr rewording running_to_the_gate{"告急的剑鸣传遍九州,你昼夜兼程赶到山门时",
                                        "告急的剑鸣在山上响成一片,你奔到山门时"};

// For a player who comes to the last fight empty-handed.
constexpr rewording guard_breaks{"你手里的兵刃断了。", "你听见一声脆响,是你护身的真气断了。"};
constexpr rewording collar_straightened{"他把那截断了的兵刃放回你手里", "他替你把散乱的衣襟掩好"};

// For a player whom the sect had struck off, its masters are still on the mountain, and still held.
constexpr rewording sweeper_and_masters{
    "一个布衣人正在扫院子,扫得很仔细,",
    "一个布衣人正在扫院子,扫得很仔细。殿前的石阶上坐着剑主温归鸿和几位师长,睁着眼,谁也不看。"};
constexpr rewording thunder_seen_close{"有个胆大的采药人躲在对面山上看见了。他说剑魔",
                                       "那天你就在山门外的石阶上,看得清清楚楚。剑魔"};
constexpr rewording masters_speak_again{
    "岚州的商路重新通了,米价也落了回去。",
    "被他留在山上的剑主和几位师长,是雷过之后第三天才开口的,头一句问的是今日的早课做了没有。"
    "岚州的商路重新通了,米价也落了回去。"};

constexpr float power_from_the_villa = 50000;
constexpr float wartime_prices = 0.2f;
constexpr int months_until_thunder = 6;

ref<character> demon() { return character_tool::find_character_by_id(npc_id::sword_demon); }

bool masters_at_home() { return character_tool::find_character_by_id(npc_id::sword_master) != nullptr; }

float& lanzhou_prices() { return game().zhou_wujia.at(static_cast<std::size_t>(map_type::lanzhou)); }

void bring_player_to(int place) {
    if (contains(game().place_entitys, place)) map_tool::move_to_place(place, false, false);
}

void raze_villa() {
    if (game().now_place == place_id::sword_villa) bring_player_to(place_id::hanming_city);
    for (const auto& person : game().everybody()) {
        if (person->place == place_id::sword_villa) person->place = place_id::hanming_city;
        std::erase_if(person->oa_list, [](const ordinary_ac& activity) { return activity.info == villa_visit; });
    }
    map_tool::remove_place(place_id::sword_villa);
    // The errands that lead there have gone with the place; it is nobody's fault.
    for (const int errand : {task_id::sect_stand_guard, task_id::forge_heart_sword}) {
        if (const auto held = game().tam->find_now_task(errand); held && !held->is_complete())
            game().tam->remove_task(errand);
    }
}

void demon_withdraws_with_new_sword() {
    const auto victor = demon();
    if (!victor) return;
    bag& pack = *victor->this_bag;
    pack.remove_item(item_type::weapon, weapon_id::demon_sword);
    pack.add_item(item_type::weapon, weapon_id::cursed_sword);
    if (const auto sword = pack.get_item(item_type::weapon, weapon_id::cursed_sword)) sword->use_item(victor);
    character_tool::hide_npc(npc_id::sword_demon);
}

// False, and the event comes to nothing, when he has been killed in the meantime.
bool demon_returns(event_entity& window) {
    character_tool::unhide_npc(npc_id::sword_demon, place_id::sword_sect);
    if (!demon()) {
        refuse(window, demon_never_comes);
        window.this_event.reward.clear();
        return false;
    }
    demon()->change_power(power_from_the_villa, element::none);
    game().setting->jianyi_is_destory = true;
    return true;
}

// Undone by the thunder, or by the duel that forestalls it.
void demon_holds_mountain() {
    lanzhou_prices() += wartime_prices;
    game().tm->add_time_event(false, months_until_thunder, event_id::sword_demon_end);
}

// Disciples

void lie_in_wait(event_entity&) { bring_player_to(place_id::sword_villa); }

void villa_burns(event_entity& window) {
    const auto informant = character_tool::find_character_by_id(npc_id::shanhai_friend);
    if (informant && informant->get_heart_value(character::player_id) >= 1) {
        window.this_event.add_tips("看着悲愤的众人你不敢告诉他们你早前知道林子夜提前通知你的消息(道义-10)");
        window.player->change_justice(-10);
    }
    if (game().now_place == place_id::sword_villa) reword(window, villa_gone_behind_you);
    raze_villa();
}

bool walks_with_player(int id) {
    return any_of(game().partners, [id](const ref<character>& c) { return c->id == id; });
}

// 林子夜 may be wed to the player and on the road with them; then the news reaches him by kite, and he has no way to
// go.
constexpr rewording friend_wakes_you{
    "半夜有人摸到你跟前,压着嗓子叫你的名字。林子夜裹着那件始终没合身过的号衣,不知赶了多少路,一坐下先拔开水囊灌了半壶凉水。\n"
    "“我抄案牍时看见的。",
    "半夜林子夜把你摇醒,压着嗓子叫你的名字。他裹着那件始终没合身过的号衣,手里攥着一只司里同僚放来的纸鸢,先拔开水囊灌了半壶凉水。\n"
    "“司里的同僚抄案牍时看见的。"};
constexpr rewording friend_burns_kite{
    "他起身要走,又回过头:“我今晚没来过。我在家拉肚子。”",
    "他把那只纸鸢凑到灯上烧了,又回过头:“这话不是我说的。我今晚睡得死,什么也没听见。”"};

void warn_of_raid(event_entity& window) {
    if (!walks_with_player(npc_id::shanhai_friend)) return;
    reword(window, friend_wakes_you);
    reword(window, friend_burns_kite);
}

void masters_ride_out(event_entity& window) {
    using namespace npc_id;
    const bool brother_along = walks_with_player(sword_senior_brother);
    if (game().now_place == place_id::sword_sect) {
        reword(window, key_in_hand);
    } else if (walks_with_player(sword_senior_sister)) {
        reword(window, brother_along ? seniors_called_home : sister_called_home);
    } else if (brother_along) {
        reword(window, brother_called_home);
    }
    for (const int id : {sword_senior_brother, sword_senior_sister, sword_master, sword_elder})
        character_tool::remove_npc(id);
    demon_withdraws_with_new_sword();
}

void demon_comes_for_sect(event_entity& window) {
    if (!demon_returns(window)) return;
    if (game().now_place == place_id::sword_sect) reword(window, running_to_the_gate);
    bring_player_to(place_id::sword_sect);
    constexpr int lead_children_away = 2;
    window.add_button_click(lead_children_away, [] {
        bring_player_to(place_id::hanming_city);
        demon_holds_mountain();
        tell_next(retreat_to_town);
    });
}

void fall_to_demon(event_entity& window) {
    if (!window.player->weapon) {
        reword(window, guard_breaks);
        reword(window, collar_straightened);
    }
    window.add_button_click(0, [] { game_session::end_rebirth("被剑魔击杀"); });
}

// Outsiders

void hear_of_villa(event_entity& window) {
    if (masters_at_home()) reword(window, master_keeps_the_gate);
    if (game().now_place == place_id::sword_villa) reword(window, villa_wiped_out_behind_you);
    if (game().now_place == place_id::wasteland) reword(window, wasteland_slept_in);
    raze_villa();
    demon_withdraws_with_new_sword();
    if (contains(game().place_entitys, place_id::wasteland)) {
        show_on_arrival(place_id::wasteland, event_id::wasteland_cave);
    } else {
        game().set_temp_value(story_key::wasteland_cave_awaited, 1);
    }
}

void find_cave(event_entity& window) {
    window.add_button_click(0, [] {
        tell_later(testament_in_cave);
        give_item(item_type::book, book_id::sword_classic);
    });
    window.add_button_click(1, [] { tell_later("你觉得洞内可能是某种妖兽的巢穴,决定还是不冒险为妙。"); });
}

void hear_of_sects_fall(event_entity& window) {
    if (!demon_returns(window)) return;
    demon_holds_mountain();
    show_on_arrival(place_id::sword_sect, event_id::sword_demon_duel);
}

void meet_demon_at_the_ruins(event_entity& window) {
    if (masters_at_home()) reword(window, sweeper_and_masters);
}

void thunder_strikes(event_entity&) {
    character_tool::end_in_story(npc_id::sword_demon);
    if (const auto ruins = value_or(game().place_entitys, place_id::sword_sect))
        remove_first(ruins->enter_triger, event_id::sword_demon_duel);
    lanzhou_prices() -= wartime_prices;
    game().tam->remove_task(task_id::defeat_sword_demon);
}

void thunder_over_the_mountain(event_entity& window) {
    if (game().now_place == place_id::sword_sect) reword(window, thunder_seen_close);
    if (masters_at_home()) reword(window, masters_speak_again);
    thunder_strikes(window);
}

const script_table sword_demon = {
    {event_id::villa_gathering, lie_in_wait},
    {event_id::villa_falls, villa_burns},
    {event_id::raid_warning, warn_of_raid},
    {event_id::demon_hunt_sets_out, masters_ride_out},
    {event_id::demon_attacks_sect, demon_comes_for_sect},
    {event_id::slain_by_sword_demon, fall_to_demon},
    {event_id::villa_falls_news, hear_of_villa},
    {event_id::wasteland_cave, find_cave},
    {event_id::sword_sect_destroyed, hear_of_sects_fall},
    {event_id::sword_demon_duel, meet_demon_at_the_ruins},
    {event_id::sword_demon_end, thunder_over_the_mountain},
};

}  // namespace
}  // namespace qingya
