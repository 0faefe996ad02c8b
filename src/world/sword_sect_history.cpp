// What befalls the sword sect in the first years of a game, with or without the player.

#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/ids/event.hpp"
#include "core/ids/npc.hpp"
#include "platform/random.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

// Year 25 is still played; a strike that would fall later never comes.
constexpr int last_story_year = 25;

struct tidings {
    int months;
    const char* text;
};

// Of two that fall in one month, the later entry arrives first.
constexpr std::array<tidings, 10> demon_hunt{{
    {13,
     "大师兄的纸鸢到了,字迹一如既往地端正:“我等随剑主出了寒明城,一路向北。剑魔那口新剑是拿满庄人命喂出来的,连他自己也压不住,沿途的草木沾了剑上滴下的血,都枯成铁锈的颜色,倒不难认。山门里的事就托付给你们了,早课不可荒废,我回来是要考的。”"},
    {14,
     "大师兄来信说他们已追到轩州:“在苍脊岭一处废矿里截住了他,交手不过十招,又被他遁入地底。他新得的那口剑邪门得很,你师姐的剑与它一碰便哑了三日。无人重伤,勿念。此地的烤饼不错,你师姐一声不吭多买了两个,包得严严实实,想来是给你留的。”"},
    {15,
     "没过几天又飞来一只纸鸢,是同行的一位师兄写的,纸角还沾着泥:“大师兄不许我说,其实剑主已经咳了半个月的血。每回拔出归尘剑,他鬓边就白上一片。我们劝他回山,他只说万剑山庄三百口人都在看着。这话你知道就好,别告诉长老们。”"},
    {15,
     "大师兄的信从云州寄来:“剑魔专拣人烟稠密处走,我们投鼠忌器,只能远远缀着。昨夜他在渡口的石碑上留了一行字,问剑主还记不记得当年是谁替他开的剑锋。剑主在碑前站了一夜,天亮时亲手把字削去了。我没有敢问。”"},
    {16,
     "这个月的信很短:“已过月州。林中瘴气重,两位师弟中了剑魔留下的剑煞,我让他们留在灵安城养伤。我总觉得他不是在逃,每到快要跟丢的时候,前头就恰好有新的血迹。剑主也看出来了,但他说,是局也得进。”"},
    {17,
     "纸鸢找到你时,半边翅膀已经被火燎焦了。大师兄的字头一回写得这样潦草:“在启州,赤脊山以北。找到他的巢穴了,明日进山。我房里床下有一只木匣,里头是这些年替你们改的剑谱批注,若开春我还没回来,就拿去分了吧。”"},
    {18,
     "这个月没有信来。山门口天天有人去问,守门的弟子远远见了便摇头。长老们接连放出十几只纸鸢,它们在天岚山上空盘旋了一阵,像是寻不到收信的人,又一只一只落回了原处。"},
    {19,
     "派去启州接应的弟子回来了。他们在赤脊山北找到一座被削平的山头,满地剑痕深可没膝,却不见一具尸首,只从石缝里起出半截剑穗。听他们说起那个结的模样,你便知道是师姐自己打的,总也打不正。剑主与师兄师姐们就此失去了音讯。"},
    {20,
     "山下渐渐有了传言,说剑一阁的剑主已经死在启州。有行商赌咒发誓,说那一夜亲眼看见北边的天上有一道剑光冲起,亮如白昼,随后便从中间断成了两截。长老严令门中不得议论,可这个月来,已经有十几名外门弟子悄悄收拾行李下了山。"},
    {21,
     "剑主身死的传闻已经传遍九州,连说书人都编出了段子。这天夜里祖师堂的值守弟子忽然敲响了钟:供在堂上的那几盏本命灯,一盏接一盏地灭了,只剩大师兄的那盏还有豆大一点火,怎么添油也不见亮。长老们在堂中坐到天明,谁也没有说话,末了只吩咐把剑主的座位照旧每日擦拭,不许撤下。"},
}};

void schedule_text(int months, const char* text) {
    game().tm->add_time_event(true, months, event_manager::free_text, text);
}

void schedule_event(int months, int id) { game().tm->add_time_event(false, months, id); }

// A friend who is gone counts the same as one without affinity; a single point is enough for the
// warning.
bool has_friend_to_warn() {
    const auto informant = character_tool::find_character_by_id(npc_id::shanhai_friend);
    return informant && informant->get_heart_value(character::player_id) >= 1;
}

// Sets the whole course in one go: the villa falls at month 12, the letters run from 13 to 21, the
// elder speaks at 69 and the sect puzzles over the words at 70. That last text quotes the elder,
// so it has to stay behind the event.
void strike_unwarned_sect() {
    schedule_event(12, event_id::villa_falls);
    for (const auto& [months, text] : demon_hunt) schedule_text(months, text);
    schedule_event(69, event_id::elder_last_words);
    schedule_text(
        70,
        "“剑不在阁,在归处。”莫长老留下的这句话,门中上下参详了一个月。有人说是一式剑诀,有人说是藏着什么东西的方位,还有人把它拆成单字,对着藏经阁的目录一卷一卷地查,终究没有一种说法能讲得通。后来大家便不再提了,只把原话刻在他常坐的那块青石上。你每回路过都要停一停,总觉得他是在提醒你们防备什么。");
    schedule_event(70 + rng::between(12, 35), event_id::demon_attacks_sect);
}

// What an outsider hears. The sect's masters live only for a player who has belonged to it: one who has left it hears
// of them as they are, still on the mountain.
constexpr const char* master_lost_in_qizhou =
    "你听说剑一阁的剑主温归鸿在启州失踪了。万剑山庄覆灭之后,他带着门中精锐追了剑魔整整四年,最后有人见到他,"
    "是在赤脊山下的一间客栈里:他付了十日的房钱,嘱咐店家每晚给马添料,便提着剑独自进了山。如今那匹马还拴在后院,"
    "剑一阁派人寻了几回,都是空手而归。";
constexpr const char* trackers_lost_in_qizhou =
    "你听说剑一阁派去追剑魔的几名弟子在启州失踪了。最后有人见到他们,是在赤脊山下的一间客栈里:他们付了十日的房钱,"
    "嘱咐店家每晚给马添料,便提着剑进了山。如今那几匹马还拴在后院。剑主温归鸿得了信,只吩咐把山门再封紧一层,"
    "自己仍是一步也没有下山。";
constexpr const char* sect_wiped_out =
    "一个骇人的消息从岚州传来:剑一阁被剑魔灭门了。没有了剑主,护山剑阵只撑了一夜。据逃下山的杂役说,"
    "剑魔是从正门一级一级走上去的,每上一级,山上便有一口剑自行折断。天亮时天岚山的溪水里漂满了剑穗,"
    "寒明城的百姓在下游捞了三天,替它们立了一座没有名字的坟。";
constexpr const char* sect_overrun =
    "一个骇人的消息从岚州传来:剑一阁被剑魔攻破了,护山剑阵只撑了一夜。据逃下山的杂役说,"
    "剑魔是从正门一级一级走上去的,每上一级,山上便有一口剑自行折断。剑主温归鸿和几位师长没有走,也没能拦住他,"
    "如今都被他留在了山上,人还在,却再没有人听见他们说过一句话。归尘剑仍在剑主身边,剑魔拿不动它,也就由它去了。"
    "天亮时天岚山的溪水里漂满了剑穗,寒明城的百姓在下游捞了三天,替它们立了一座没有名字的坟。";

void strike_seen_from_afar() {
    // Read once and used for both texts, so the two reports, more than a year apart, tell one
    // story even if the master's state changes between them.
    const bool masters_at_home = character_tool::find_character_by_id(npc_id::sword_master) != nullptr;
    game().em->add_event(event_id::villa_falls_news);
    // The 48 months match the four years of pursuit that the master's text speaks of, so change
    // both together.
    schedule_text(48, masters_at_home ? trackers_lost_in_qizhou : master_lost_in_qizhou);
    // One roll serves the text and the event, which keeps the news exactly one month ahead of the
    // destruction: a roll of 12 gives 61 and 62, both after the report at 48.
    const int respite = rng::between(12, 35);
    schedule_text(respite + 49, masters_at_home ? sect_overrun : sect_wiped_out);
    schedule_event(respite + 50, event_id::sword_sect_destroyed);
}

// Picks one course for the story. A warned disciple gets just the warning event, with nothing
// scheduled here; the villa's fall then comes from the hook of the failed report task. The world
// setting is consulted for outsiders alone, so it has no say in a disciple's game.
void sword_demon_strikes(bool is_disciple) {
    if (is_disciple && has_friend_to_warn()) {
        game().em->add_event(event_id::raid_warning);
    } else if (is_disciple) {
        strike_unwarned_sect();
    } else if (game().setting->jianyi_jianmo_destory) {
        strike_seen_from_afar();
    } else {
        tell_next("你听说剑一阁最近在万剑山庄挫败了剑魔想要袭击万剑山庄的计划,剑魔被打得落荒而逃......");
    }
}

}  // namespace

// Both years are matched by equality and nothing records that an event was sent, so this has to
// run once a year: a second call would send it again, and a skipped year would lose it.
void time_manager::world_process() {
    if (now_year > last_story_year) return;
    const world_setting& setting = *game().setting;
    const bool is_disciple = game().player->team == team_type::jianyi;
    if (now_year == setting.jianyi_shijiandahui) {
        game().em->add_event(is_disciple ? event_id::tournament_summons : event_id::tournament_news);
    }
    // With a tournament in year 5 and an offset of 3, the strike comes in year 8. Membership is
    // read anew then, so joining or leaving after the tournament changes the course taken.
    const bool is_strike_year = now_year == setting.jianyi_shijiandahui + setting.jianyi_jianmotuxi;
    if (is_strike_year && character_tool::find_character_by_id(npc_id::sword_demon)) sword_demon_strikes(is_disciple);
}

}  // namespace qingya
