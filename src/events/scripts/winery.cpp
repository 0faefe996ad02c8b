// 天吴酒庄: the master's riddle, the two paths of his method, and the snow mountains.
#include "combat/skill_system.hpp"
#include "core/data_keys.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/method.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

// Temporary values, 0 or 1, that record which wrong answers to the riddle have been given. They
// live from pose_riddle until answer_drunkenness.
constexpr const char* answered_fight = "jiuzhanjia_zhandou";
constexpr const char* answered_wine = "jiuzhanjia_haojiu";

ref<character> master() { return character_tool::find_character_by_id(npc_id::winery_master); }

// A second fall is no longer the first taste of the master's wine.
constexpr const char* drunk_rematch_again =
    "你又仰面躺回了雪里。这回酒蘸甲没捏你的鼻子,只把坛口凑到你嘴边,你自己灌下了半坛。那条火线又烧了一遍,疼的地方又都不疼了。\n"
    "“酒是喝下去了,劲还没跟着它走。”他把你拎起来,又朝前一推,“别去找站稳的地方。”\n"
    "院子转得比上回还厉害。那木人晃过来,你也晃了过去。";

// The stranger finds the player drinking alone, so whoever travels along has already gone to bed.
void drink_in_the_snow(event_entity& window) {
    if (game().partners.empty()) return;
    reword(window, {"你拣了个靠火盆的座", "同行的人早早回客栈睡下了,你独自出来,拣了个靠火盆的座"});
}

void drink_before_rematch(event_entity& window) {
    // Only the text depends on whether this was seen before; the healing and the drunk buff are
    // given before every rematch.
    if (seen_before(window)) window.this_event.info = drunk_rematch_again;
    window.player->recovery_all_hp_mp();
    window.player->add_buff(buff_id::drunk, 10);
}

void pose_riddle(event_entity&) {
    // Both marks go back to 0, so when the riddle is posed again the first wrong answer costs 3
    // once more.
    game().set_temp_value(answered_fight, 0);
    game().set_temp_value(answered_wine, 0);
}

// The second wrong answer costs more, and leaves only the right one.
void answer_wrongly(event_entity& window, const char* answer, const char* other_answer, const char* other_caption,
                    int other_event) {
    // Suppose wine is answered first: its mark becomes 1, the fight mark is still 0, so the loss
    // is 3 and both the fight and the drunkenness are offered. Answering the fight next finds the
    // wine mark at 1, so the loss is 5 and only the drunkenness remains.
    game().set_temp_value(answer, 1);
    const bool is_first = value_or(game().temp_value, other_answer) == 0;
    const int loss = is_first ? 3 : 5;
    window.player->change_intelligence(-loss);
    window.this_event.add_tips(text::format("智慧-{0}", loss));
    if (is_first) window.add_select(other_caption, other_event);
    window.add_select("一次大醉", event_id::riddle_drunkenness);
}

void answer_wine(event_entity& window) {
    answer_wrongly(window, answered_wine, answered_fight, "一场战斗", event_id::riddle_fight);
}

void answer_fight(event_entity& window) {
    answer_wrongly(window, answered_fight, answered_wine, "一壶好酒", event_id::riddle_wine);
}

void answer_drunkenness(event_entity& window) {
    // The riddle is solved, so its marks are dropped before the rewards: a practice action at the
    // winery and the master as a character, whom master() can find from then on.
    game().remove_temp_value(answered_fight);
    game().remove_temp_value(answered_wine);
    ac_event::add_map(place_id::winery, "武学练习", event_id::winery_practice, 0, false);
    window.this_event.add_tips("酒庄新增武学练习行动");
    window.this_event.add_tips("醉里还真经可以突破了");
    character_tool::creat_npc(npc_id::winery_master);
}

void offer_practice(event_entity& window) {
    // Binds only the button with index 1, which declines the practice with a closing line.
    window.add_button_click(1, [] { tell_next("你想了想,觉得今日不需要与其对练。", pen_name::ysmer); });
}

// The talks stay on offer: there is one a month, and the method's best ending asks for ten.
void offer_wine_talks(event_entity& window) {
    const auto host = master();
    if (!host) return refuse(window, "你有满腹的醉话想找人辩一辩,可酒窖门口那条板凳上,已经没有人了。");
    // The talk is added to the master's pool only if it is not there yet, so running this event
    // again does not list it twice.
    if (!ac_event::contains(host->jiaohu_pool, event_id::wine_talk))
        host->add_jiaohu("醉论", event_id::wine_talk, 0, false);
}

// One body serves both paths: the table below instantiates it with huanghu for one event and
// yaoming for the other.
template <int Method>
void take_path(event_entity& window) {
    const auto player = window.player;
    skill_system::add_skill_system(player, Method);
    // The new method replaces the drinking method only if that is the one being practised; a
    // player practising something else keeps it.
    if (player->now_skill_system == method_id::drinking) player->now_skill_system = Method;
    // The lookup relies on the method having been added above, since its result is used without a
    // null check.
    player->find_skill_system_by_id(Method)->level_up();
}

void overhear_drinkers(event_entity& window) {
    static const std::vector<std::string> talk = {
        "“听说了吗？那边那座雪山,翻过去就能见到从未见过的景象,可惜从来没有人回来过……说不准在那块随便走走还能捡到修士的遗物……”"
        "酒客指着雪山,大声的与同伴吹嘘他的见闻,不多时,便醉倒过去。",
        "“雪山……雪山……永不可至……失不再来……”酒客趴在桌子上,嘴里嘟囔着一些字眼,似乎是某种童谣。",
        "“你知道这地方的主人吗？据说他小时候去过那座山里,被找到之后都半死不活了,自那之后,他就变得疯疯癫癫的,修为却不断上涨,"
        "你们说,不会是……”酒客小声与同伴交谈着,见到你的时候又突然警惕,撇过头去,噤声喝着闷酒。",
        "酒客们喝着酒,与同伴或是吹嘘或是行酒令,看起来嘈杂的酒庄中没人理会你。",
    };
    // Replaces the event's text with one of the four lines at random, so repeated visits may
    // repeat a line.
    window.this_event.info = rng::pick(talk);
}

void talk_of_wine(event_entity& window) {
    static const std::vector<std::string> themes = {
        "“与酒游者,死生惊惧交于前而不知。其视穷泰违顺……”你与酒蘸甲探讨了关于饮酒与醉意的理解。",
        "“酒之移人也。惨舒阴阳,平治险阻。刚愎者熏然而慈仁,懦弱者感慨而激烈……”你与酒蘸甲探讨了关于饮酒与醉意的理解。",
        "“盖能常入似醉之乡,即纯乎先天,不犯着身之病,一切法验不求而自至矣……”你与酒蘸甲探讨了关于饮酒与醉意的理解。",
        "“醒易于醉……”你与酒蘸甲探讨了关于饮酒与醉意的理解。",
        "“常因既醉之适,方识此心之正……”你与酒蘸甲探讨了关于饮酒与醉意的理解。",
    };
    const auto host = master();
    // The master holds a talk only while his will_debate value is 1. It is set to 0 below, so a
    // second attempt is refused until something sets it to 1 again. A missing master gets the same
    // refusal, and a refusal costs no points.
    if (!host || host->get_data(character_key::will_debate) != 1) {
        return refuse(window, "酒蘸甲已经将这段时间的感悟尽数传授于你,下个月再来吧。");
    }
    window.this_event.info = rng::pick(themes);
    window.this_event.add_tips("消耗30点行动力");
    host->set_data(character_key::will_debate, 0);
    // Keep this equal to the 30 named in the tip above.
    game().remove_ac_point(30);
    // Counts the talks held on the player, not on the master, and only after the refusal check has
    // passed.
    window.player->set_data(character_key::debates_held, window.player->get_data(character_key::debates_held) + 1);
}

constexpr const char* lesson_in_the_valley =
    "来的是酒蘸甲。他洗了脸,束了发,破袄的带子系得整整齐齐,你险些没有认出来。“还剩一课,”他说,“屋里教不了。”\n"
    "他拖着一架雪橇走在前头,橇上捆着九口大缸。你们过了山口,又走了一日一夜,风雪忽然停了,脚下是一道从没在任何舆图上见过的山谷。"
    "谷里没有雪,也没有草木,满地是摔碎的酒碗,旧的压在底下,已经生了苔。\n"
    "“七岁那年,我在这里遇见一个孩子,同我长得一模一样。我们玩了三天。那老卒找来的时候,只抱走了一个。”他拍开第一口缸的泥封,"
    "“这些年我总在想,带走的究竟是哪一个。”\n"
    "他喝完一缸,便向空处打出一拳。那里分明什么也没有,你却听见了拳头被接住的声音。第二缸,他的袖子无端裂了；第三缸,他笑着吐掉半颗牙。"
    "他越喝越快,越打越慢,脚步东倒西歪,每一步却都恰好踩在对方要落脚的地方。到第七缸,你已分不清哪一招是他打出去的,哪一招是他挨的；"
    "到第八缸,你忽然看懂了,这不是厮杀,是两个人在抢着把同一句话说完。满谷的碎碗跟着嗡嗡地响,像有许多年的他一齐在旁边叫好。\n"
    "第九缸他只喝了一半。他收了拳,朝空处作了个揖,又侧耳听了一会儿,点点头:“他说,哪一个都一样。嘿,我同他打了半辈子,"
    "他早不说。”\n"
    "他靠着缸坐下,把剩的半缸推到你脚边。酒面晃了几晃,平了,里面却没有你的倒影。你抬起头,十步之外立着一条黑影,轮廓像水里的墨一样聚了又散,"
    "正用你惯常的姿势活动手腕。\n“我的完了,”酒蘸甲闭着眼说,“那个是你的。输赢不打紧,好好看看它。”";

constexpr const char* lesson_in_the_cave =
    "来的是酒蘸甲。他身上没有一丝酒气,只说了句“跟我来”,便往雪山里去。你们一前一后走了整夜,停在一个冰洞前。洞口往外吐着白雾,一呼,一吸,"
    "像有什么在里面睡着。\n"
    "“七岁那年,我在这里头躲了三天的雪。”他的声音很平,“里面没有妖怪,也没有仙人,只是静。静到最后,人身上多余的东西会自己走下来,站在你对面。"
    "我那时太小,吓得拿酒躲了它半辈子。后来才明白,不必躲,也不必赢,看清它从哪里下刀就是了。”\n"
    "他掸了掸肩上的雪,像回家一样走了进去。你跟着踏进雾里,前面的脚步声渐渐没了。冰壁上,你的影子停了一停,转过身来。";

void give_last_lesson(event_entity& window) {
    // Knowing the huanghu method leads to the valley. Any other player, including one who took the
    // yaoming path, is led to the cave.
    window.this_event.info =
        window.player->find_skill_system_by_id(method_id::huanghu) ? lesson_in_the_valley : lesson_in_the_cave;
}

void finish_schooling(event_entity& window) {
    // The winery may be absent from the places, in which case there is no practice action to
    // remove and only the tips are shown.
    if (const auto winery = value_or(game().place_entitys, place_id::winery)) {
        winery->remove_event_by_id(event_id::winery_practice);
    }
    window.this_event.add_tips("酒庄无法再进行交互武学练习");
    window.this_event.add_tips("天吴酒庄商品价格变更为原先的70%");
}

void hear_mountains_call(event_entity&) {
    ac_event::add_map(place_id::winery, "去雪山", event_id::snow_mountain_journey, 20, true);
}

const script_table winery = {
    {event_id::tavern_drink, drink_in_the_snow},
    {event_id::winery_dummy_drunk, drink_before_rematch},
    {event_id::winery_riddle, pose_riddle},
    {event_id::riddle_wine, answer_wine},
    {event_id::riddle_fight, answer_fight},
    {event_id::riddle_drunkenness, answer_drunkenness},
    {event_id::winery_practice, offer_practice},
    {event_id::wine_talks_offered, offer_wine_talks},
    {event_id::dim_drinking_path, take_path<method_id::huanghu>},
    {event_id::deep_drinking_path, take_path<method_id::yaoming>},
    {event_id::winery_gossip, overhear_drinkers},
    {event_id::wine_talk, talk_of_wine},
    {event_id::winery_last_lesson, give_last_lesson},
    {event_id::winery_farewell, finish_schooling},
    {event_id::snow_mountain_calls, hear_mountains_call},
    {event_id::winery_counter, first_button_opens<shop::tianwujiuzhuang>},
};

}  // namespace
}  // namespace qingya
