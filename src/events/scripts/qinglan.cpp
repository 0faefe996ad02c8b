// 祁清澜 of the tea house 清风居: from a pendant in the gutter to a companion who may be married.
#include <algorithm>
#include <array>

#include "core/ids/nature.hpp"
#include "core/rich_text.hpp"
#include "events/scripts/qinglan.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/home.hpp"
#include "world/time_manager.hpp"

namespace qingya {
namespace {

// Null does not have to mean that he is gone for good: while his grandfather keeps him he is still
// in the world but cannot be found here. recall_promise tells the two cases apart with
// is_in_world.
ref<character> qinglan() { return character_tool::find_character_by_id(npc_id::teahouse_owner); }

// Needs no test for his absence, since change_affinity skips a character it cannot find.
void please(int affinity) { change_affinity(npc_id::teahouse_owner, affinity); }

// Adds an option to his own list of interactions; nothing happens while he cannot be found. The
// scripts chain through it, each offering the event that leads to the next.
void offer_once(const std::string& caption, int event, int cost) {
    if (const auto him = qinglan()) him->add_jiaohu(caption, event, cost, true);
}

void catch_thief(event_entity&) {
    // true marks an entry that is plain text, false one that starts an event, as in
    // share_first_drink. The delay of 6 has to agree with the half year mentioned in the text.
    game().tm->add_time_event(
        true, 6, event_id::pendant_thief_caught,
        "天鸾城传来消息,半年前你拿住的那个通缉犯过了堂,一口气招出四十多桩案子。其中一桩,是在桥头看人卖艺时摸了一位富家公子的玉佩。"
        "据说衙门后来倒也收到过一枚,招领的告示贴到褪了色,始终无人来认；等到想起来清点,库房的匣子里只剩一团垫底的棉花。"
        "书吏们互相看了看,在册子上添了“鼠啮”二字。",
        pen_name::pelwyn);
}

// The notice stays up after he is gone, but nobody renews it.
void post_wine_notice(event_entity& window) {
    // Returning early leaves the window's own text in place. The notice needs both halves: the
    // player has met him, and he is no longer in the world.
    if (character_tool::is_in_world(npc_id::teahouse_owner) || !contains(game().event_history, event_id::qinglan_met))
        return;
    window.this_event.info =
        "天鸾城的告示墙上,钱庄的红帖中间还剩半张洒金笺,被雨打得发白,依稀认得出“诚求天吴春一坛”几个字,落款是清风居。\n"
        "“那位小东家不在以后,就再没人来换过。”贴告示的老头说,“听说他娘在世时最爱这一口,他自己其实一杯就倒。”\n"
        "你想起碗底那幅冰纹。天吴酒庄的路,你如今认得了,只是不知该说给谁听。";
}

void meet_qinglan(event_entity&) {
    // From here on qinglan() can find him. The tea house is opened on the map in the same step.
    character_tool::creat_npc(npc_id::teahouse_owner);
    ac_event::add_map(place_id::hongzhou_city, "清风居", event_id::tea_house, 0, false);
}

// Four lines for each season, from spring on.
constexpr std::array<std::array<const char*, 4>, 4> small_talk = {{
    {"“春天来了呢,阁下喜欢花吗？”他有些好奇:“若是喜欢,那阁下又喜欢什么花呢？可有特殊的含义？”",
     "“虽然春天到了,不像冬季那般寒冷,但阁下还是要多注意一些,莫要着凉了。”\n你告诉他,修行到一定地步的人已经不会着凉了,他轻咳了一声:“..咳,一时忘记了,总之阁下记得注意身体就好。”",
     "“方才我在郊外的时候看见一只鸟儿在跳舞呢,可真有意思,我还是第一次见。”他笑着,你想了想,还是没告诉他那可能是鸟儿在求偶。",
     "“...昨晚睡得有些不好,半夜一直有鸟儿在叫。”他揉了揉眼睛,眼下有浅浅的青黑:“到刚才它们还在叫,我没忍住,把它们给赶走了,早知道它们这般容易驱赶,我就早点这么办了。”"},
    {"“天气真是闷热,连我都有些受不了了。”他像是蔫了一般躲在阴暗处,努力的凝出一些元炁试图降温,但成果好像不太好。",
     "“最近清风居的厨子们研究出了新口味的冰糕呢,要不要找天回去试试？”他目光闪亮,你明显的看出来他确实是馋了。",
     "“不知道这边的野外有没有甘草呢？有些想喝冰镇甘草汤了...”他像是又馋了,小声的念叨着:“待会儿仔细点找找看好了...”",
     "“外头好像刚下完雨,阁下要出去逛逛吗？”他望了望窗外,又望了望你:“说不定能看见彩虹呢。”"},
    {"“要喝杯茶吗？前些日子弄到了些茶叶,不喝可惜了。”你点点头,于是他转身去给你泡茶了。",
     "“秋天了啊...老爷子的生日也差不多到了。”他像是在念叨什么,见你过来,眼神一亮:“阁下来得正好,来帮我想想家人生日该送点什么吧？”",
     " “阁下的家在哪里呢？有想过要回去一趟吗？”他抬头,望了望月亮:“你的家人应该在盼着你回去吧？”",
     "“阁下今晚想吃些什么？跟我说说,我可以提前去给你准备。”他笑着,你恍然想起过去似乎也有人笑着问过你差不多的问题。"},
    {"“下雪了啊,雪景真好看呢。”他伸出手,接了一片雪花,雪花转瞬间就融化在他手心:“唉,要是我有冰元炁就好了。”",
     "“天气冷了,阁下要不要多穿些衣服应应景？”他捂了捂自己厚重的披风:“如果要的话,我可以唤人帮你弄些厚衣裳来。”",
     "“阁下不爱多穿衣服是怕打斗的时候会影响到你的灵活度吗？”他想了想:“如果实在是觉得麻烦,阁下可以在战斗之前把外套什么的先扔一边,那便不怕碍事了。”",
     "“阁下来得正好,我刚泡了一壶茶,还热着呢,来一杯？”他给你倒了一杯茶,清澈的茶水还冒着热气,还没喝下肚,你便已经觉得暖了许多。"},
}};

void chat(event_entity& window) {
    // The season's number picks the row, so the enum has to run from 0 in the order of the table.
    // The line within it is drawn by the row's own length.
    const auto& lines = small_talk.at(static_cast<int>(game().tm->now_season));
    window.this_event.info = lines.at(rng::range(0, count_of(lines)));
    // Half of the chats end here without a gain; the tip and the affinity belong together and
    // follow in the other half.
    if (!rng::chance(0.5f)) return;
    window.this_event.add_tips("好感+1");
    please(1);
}

void become_friends() {
    tell_next(
        "他愣了一下,随即笑得眼睛都弯了,又赶紧端起茶盏遮住。“那,朋友是要一道吃饭的吧？正好晌午了。”他说只是便饭,结果碟子从桌上一直摆到窗台,"
        "十样里有七样是甜的。他自己没吃几口,光顾着看你先夹哪一样。你扶着楼梯下来时,觉得整个人都结实了一圈。(体魄+1,祁清澜好感+5)");
    please(5);
    // Removes one refuses_gifts entry from him, since a later step of the story, the wine
    // registered in return_pendant, is a gift.
    if (const auto him = qinglan()) remove_first(him->this_nature, nature_id::refuses_gifts);
    game().player->change_power(1, element::strength);
}

void turn_him_away() {
    tell_next(
        "“是我唐突了。”他仍旧笑着,替你把茶续到七分满,又一直送到门口,礼数一样不缺。此后桥头的看客里再没有那个人。你去清风居问过一回,"
        "掌柜的说东家出远门了,没说去哪里,也没说几时回。你这才想到,有些话一个人要攒很久,才够说一次。(智慧+2,祁清澜事件结束)",
        pen_name::pelwyn);
    game().player->change_intelligence(2);
    // Ends the story for good: qinglan() finds nobody afterwards, so offers and affinity changes
    // come to nothing. The pendant task has to go too, as there is no one left to return it to.
    character_tool::remove_npc(npc_id::teahouse_owner);
    game().tam->remove_task(task_id::return_jade_pendant);
}

void pay_visit(event_entity& window) {
    // Processed as soon as the window opens, so the visit counts whichever answer is given.
    game().tam->process_task(task_id::visit_qi_qinglan);
    window.add_button_click(0, become_friends);
    window.add_button_click(1, turn_him_away);
}

void return_pendant(event_entity& window) {
    game().tam->process_task(task_id::return_jade_pendant);
    if (const auto him = qinglan()) {
        // Added before a button is chosen, so both answers lead on to the wine. The entry ties
        // strong wine to qinglan_treat, the event whose script is bring_wine.
        him->special_gift.push_back(
            material(food_id::strong_wine, item_type::food, event_id::qinglan_treat, item_rank::none));
    }
    // Teasing him earns 30 and the plain return below 25. The amounts are repeated in the texts
    // and have to be changed together.
    window.add_button_click(0, [] {
        tell_next(
            "你把手一收,说空口无凭,失主总得讲出个记号。他急得站了起来:“镶金的地方有个牙印！是我五岁时,以为它是饴糖……”话到一半,"
            "他看见你在笑,耳根一下红透了。你把玉佩放进他手里。他低头系了三回才系上,自己也笑出了声:“从来没有人敢逗我。阁下往后,可以常这样。”"
            "又小声添了一句,这样的日子,该有一坛天吴春才好,可惜那位庄主只在冬天的青相城酒肆里露过面。(祁清澜好感+30)",
            pen_name::pelwyn);
        please(30);
    });
    window.add_button_click(1, [] {
        tell_next(
            "你把玉佩放进他手里,说了水沟和贼人的事。他用拇指一遍遍摸着那道金镶的断痕,半晌才开口:“是家母留下的。丢了也不敢报官,衙门里都是祖父的旧识,一报官,这事便瞒不过他了。”"
            "他退后一步,端端正正向你行了个大礼,起身时又有些懊恼:“这样的事,本该开一坛天吴春来谢阁下,可惜我总也买不到,只听说那位庄主冬天会去青相城的酒肆。”(祁清澜好感+25)",
            pen_name::pelwyn);
        please(25);
    });
}

void bring_wine(event_entity&) {
    please(15);
    // The invitation appears after the wine, and accepting it runs set_out_together.
    offer_once("邀请入队", event_id::qinglan_joins, 10);
}

void set_out_together(event_entity&) {
    // Opens two separate branches. The stroll leads to the grandfather, the drink to a promise
    // that falls due years later. Either can come first, which is why taken_home has to look after
    // a promise already running.
    if (const auto him = qinglan()) character_tool::become_partner(him);
    offer_once("共酌一", event_id::qinglan_first_drink, 30);
    offer_once("随便逛逛", event_id::qinglan_grandfather, 30);
}

constexpr int months_at_home = 6;

// Where the player is when he finds them: on the road, at sea or behind a shut door. He never comes to a cell.
const char* how_he_finds_the_player() {
    // Has to come before the plain xiulianing test, which is also true at sea and would put him at
    // a door instead of a boat.
    if (game().xiulianing && game().boat_length > 0)
        return "这天一条送淡水的小舢板从后头追上了你的船,船头有人一迭声地喊“阁下”。祁清澜背着个小包袱翻过船舷,险些掉进海里,"
               "衣摆上沾着泥和几根黄狗毛,额角那个包早消了。";
    if (game().xiulianing)
        return "这天你收功时,听见门外有人压着嗓子喊“阁下”,像是喊了很久,又怕吵着你。祁清澜背着个小包袱蹲在门口,"
               "衣摆上沾着泥和几根黄狗毛,额角那个包早消了。";
    return "这天你刚歇下脚,便听见有人一迭声地喊“阁下”。祁清澜背着个小包袱一路小跑过来,衣摆上沾着泥和几根黄狗毛,额角那个包早消了。";
}

// Where he stays: the party has room, or it is full and he lives on the estate, or waits where the player is.
const char* where_he_stays(const ref<character>& him) {
    // Reads where he already is and moves nobody, so he must have been given his place before this
    // is called. Party and estate are tested first because they hold wherever the player is; the
    // last two differ by where the player is now.
    if (contains(game().partners, him)) return "(祁清澜回到了队伍)";
    if (contains(game().player_home->home_npc, him))
        return "他看了看你身边的几位,也不恼:“阁下身边已经没有我的位子了。那我便在家园住下,替阁下守着。”(队伍已满,祁清澜住进了家园)";
    if (game().xiulianing && game().boat_length > 0)
        return "他看了看你身边的几位,也不恼:“阁下身边已经没有我的位子了。那我回渡口等阁下。”他又搭着舢板回去了。"
               "(队伍已满,祁清澜在渡口等你)";
    return "他看了看你身边的几位,也不恼:“阁下身边已经没有我的位子了。那我就在这里等,阁下几时用得着我,几时来找。”"
           "(队伍已满,祁清澜留在了此地)";
}

// The grandfather keeps him for half a year, and the jar they sealed waits for him.
void taken_home() {
    character_tool::send_away(npc_id::teahouse_owner, months_at_home);
    // Bound by reference, so that the assignment changes the list itself. A promise due in 3
    // months is put off to 7, one month after his return, while one due in 20 stays at 20. Text
    // entries are passed over.
    for (auto& [is_text, id, months] : game().tm->time_event_list) {
        if (!is_text && id == event_id::qinglan_years_later) months = std::max(months, months_at_home + 1);
    }
}

void face_grandfather(event_entity& window) {
    // 5000 itself is enough to hold out. Below that he is taken home and the function returns, so
    // the purse is paid after a draw alone.
    if (window.player->get_power() < 5000) {
        taken_home();
        return tell_next(
            "你只看清了拐杖抬起来的那一下。再睁眼时,你仰面躺在地上,祁清澜躺在你旁边,头上的包比你的还大些,那支糖画碎了一地。"
            "“就这点本事,也敢带他走江湖。”老人拎起孙子的后领便走。祁清澜两只脚跟在地上拖着,还在朝你喊:“阁下先行一步,我认得后院的狗洞,去去就来！”"
            "(后来祁清澜果真消失了一段时间)",
            pen_name::pelwyn);
    }
    tell_next(
        "你接住了那根拐杖。两人从地上打到半空,又从半空打回地上,三百招过去,谁也没能多进半步。老人忽然收了手,看了看一直挡在你侧后、"
        "腿抖得厉害却没有逃的孙子。“从前他见了我,只会往桌子底下钻。”他哼了一声,把一只钱袋拍在你怀里,“人交给你了。他夜里踢被子,糖不许多吃。”"
        "祁清澜望着那背影走远,才发现袋子里除了银子,还有一包他小时候爱吃的松子糖。(获得10两银子)",
        pen_name::pelwyn);
    // The middle field is the silver: it has to match the 10两 in the text.
    window.player->change_money(money(0, 10, 0));
}

void share_first_drink(event_entity&) {
    please(5);
    // 36 months are the three years that recall_promise speaks of. taken_home finds this entry by
    // its event id and may move it.
    game().tm->add_time_event(false, 36, event_id::qinglan_years_later);
}

// He may be living on the estate, or waiting in some town, while the player is elsewhere.
void recall_promise(event_entity& window) {
    const auto him = qinglan();
    // He exists but is out of reach, so the promise is tried again next month instead of being
    // lost. This has to come before the plain null test below, which treats him as gone and queues
    // nothing.
    if (!him && character_tool::is_in_world(npc_id::teahouse_owner)) {
        game().tm->add_time_event(false, 1, event_id::qinglan_years_later);
        return refuse(
            window,
            "算来,那半坛天吴春已经封了三年。祁清澜还被他祖父关在家里,坛子也跟着他。约好的酒,只好等他回来再喝。");
    }
    if (!him) return refuse(window, "算来,那半坛天吴春已经封了三年。约好同饮的人不在了,坛子也不知落在了何处。");
    // The two messages are for a player who is somewhere else, and they differ in where the jar is
    // kept. If he is in the party or in the same place, neither applies and the window keeps its
    // own text.
    const bool on_estate = contains(game().player_home->home_npc, him);
    if (on_estate && game().now_place != place_id::estate) {
        window.this_event.info =
            "家园捎来口信,说祁清澜这几日有些古怪,一会儿问今天是初几,一会儿去库房里摸那只坛子。捎信的人还说,"
            "他那本记点心方子的小册子末几页画满了正字,一笔一个月,最后一笔描了又描,纸都快透了。\n"
            "原来那晚的话,他是记得的。";
    } else if (!on_estate && !contains(game().partners, him) && him->place != game().now_place) {
        window.this_event.info =
            "有人辗转捎来口信,说祁清澜这几日有些古怪,一会儿问今天是初几,一会儿去摸包袱底下那只坛子。捎信的人还说,"
            "他那本记点心方子的小册子末几页画满了正字,一笔一个月,最后一笔描了又描,纸都快透了。\n"
            "原来那晚的话,他是记得的。";
    }
    // Reached in all the cases where he was found, so the second drink waits for the player even
    // if word of it came by messenger.
    offer_once("共酌二", event_id::qinglan_second_drink, 30);
}

void share_second_drink(event_entity&) {
    please(5);
    // Last link before hear_confession, which makes him marriageable.
    offer_once("随便聊聊", event_id::qinglan_confession, 30);
}

void hear_confession(event_entity&) {
    // Adds the whole maximum at once instead of a small step.
    please(character::max_affinity);
    if (const auto him = qinglan()) him->can_marry = true;
}

// Every third day of work teaches the next dish, until there is none left.
std::string learn_dish(int days_worked) {
    // Day 3 gives the first dish, day 6 the one after it, so the ids from healing_dish to
    // water_ground_dish have to be consecutive. On days 1 and 2 the number lies below the first
    // dish, but the remainder test returns before it is used.
    const int dish = food_id::healing_dish + days_worked / 3 - 1;
    if (days_worked % 3 != 0 || dish > food_id::water_ground_dish) return "";
    game().food_book.push_back(dish);
    // Ends in a comma like the other gains, because work_a_day strips the last character of the
    // joined list.
    return item::get_item_by_id(item_type::food, dish)->name + "食谱[厨艺系统未开放],";
}

void work_a_day() {
    const auto player = game().player;
    std::vector<int> leftovers = {food_mate_id::tea_leaves, food_mate_id::glutinous_rice, food_mate_id::red_beans,
                                  food_mate_id::osmanthus, food_mate_id::milk};
    std::string gains;
    for (int kind = 0; kind < 2; ++kind) {
        const int id = rng::take(leftovers);
        const int count = rng::between(1, 4);
        gains += text::format("{0}*{1},", give_item(item_type::food_mate, id, count), count);
    }
    // The day now being worked is counted before learn_dish sees the number, so the third day
    // itself brings the first recipe.
    const float days_worked = player->get_data("qingfengju_work_timer") + 1;
    player->set_data("qingfengju_work_timer", days_worked);
    gains += learn_dish(to_int(days_worked));
    // Cuts off the comma left by the last gain, be it an ingredient or a recipe.
    ui_tool::remove_last_font(gains);

    // Queues the tea house again, so that the player comes back to it after the account of the
    // day.
    game().em->insert_event(event_id::tea_house);
    tell_next(
        "你闲来无事,决定在清风居帮忙打打下手,顺便赚赚外快。一天下来,掌柜的没有给你工钱,但给了你不少后厨做甜点饮品用剩下的食材。(获得" +
            gains + ")",
        pen_name::pelwyn);
    // Charged last, when the gains have been handed out and the follow-up windows arranged, since
    // spending points can bring on the next month.
    game().remove_ac_point(60);
}

// The house is shown again after a day's work and on the way down from the window seat.
constexpr const char* tea_house_again =
    "清风居里一半是茶香,一半是熬糖的甜气。掌柜的还是一手打算盘,一手扶着快要倒的蒸笼,见了你,下巴往后厨一努:"
    "“活计还在,好料也还在。”";

void enter_tea_house(event_entity& window) {
    // The first visit keeps the window's own introduction. The work button is wired up on each
    // visit.
    if (seen_before(window)) window.this_event.info = tea_house_again;
    window.add_button_click(0, work_a_day);
}

const script_table qinglan_scripts = {
    {event_id::pendant_thief_caught, catch_thief},
    {event_id::winery_rumour, post_wine_notice},
    {event_id::qinglan_met, meet_qinglan},
    {event_id::qinglan_chat, chat},
    {event_id::qinglan_visit, pay_visit},
    {event_id::qinglan_pendant, return_pendant},
    {event_id::qinglan_treat, bring_wine},
    {event_id::qinglan_joins, set_out_together},
    {event_id::qinglan_grandfather, face_grandfather},
    {event_id::qinglan_first_drink, share_first_drink},
    {event_id::qinglan_years_later, recall_promise},
    {event_id::qinglan_second_drink, share_second_drink},
    {event_id::qinglan_confession, hear_confession},
    {event_id::tea_house, enter_tea_house},
};

}  // namespace

void tell_qinglan_back() {
    const auto him = qinglan();
    // While he cannot be found there is no return to tell of, and an entry from an older save is
    // left as it is.
    if (!him) return;
    // Older saves hold a fixed word of his return among the month's texts; drop it, so that he is told of once.
    if (game().tm->contains_time_temp_library(event_id::qinglan_grandfather)) {
        game().tm->remove_time_event(event_id::qinglan_grandfather);
        game().tm->remove_time_temp_library(event_id::qinglan_grandfather);
    }
    // {0} is how he turns up and {1} where he stays. Both are worked out now, from the player's
    // present situation, not when the text is shown.
    tell_later(text::format("{0}\n“祖父关了我半年,叫我抄家训。”他喘匀了气,从怀里摸出一叠抄得工工整整的纸,"
                            "“抄到第三百遍才想起来,后院的狗洞是我七岁那年挖的。如今人长大了,足足钻了三夜。”"
                            "他把那叠纸揉成一团,想了想,又抚平了收进包袱:“往后想家了,还能拿出来看看。”{1}",
                            how_he_finds_the_player(), where_he_stays(him)),
               pen_name::pelwyn);
}

}  // namespace qingya
