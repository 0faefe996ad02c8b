// The history of the empire: its eras, the great events of the second one, and its amnesties.

#include <map>

#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "core/messages.hpp"
#include "events/event_entity.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/organization.hpp"

namespace qingya {
namespace {

struct era {
    const char* name;
    int years;
};

// `dynast_process` restarts the timer at 1 on a change of era, so the year it compares never
// equals 0 and the last era stays. That also keeps `now_dynast` from running past the table.
constexpr int endless = 0;
constexpr std::array<era, 7> eras{{
    {"初元", 29},
    {"元嘉", 49},
    {"永始", 49},
    {"建武", 49},
    {"安凤", 49},
    {"成德", 49},
    {"兴安", endless},
}};
// An index into `eras`, compared with `now_dynast`; it has to move if an era is inserted before
// it.
constexpr int yuanjia = 1;
constexpr int amnesties_planned = 20;

organization& court() { return *game().organizations.at(organization_type::dynasty); }

void announce(const std::string& news) { tell_later(news); }

// `news` must contain {0}, which receives the sum. The payment goes through the court's own funds.
void court_pays(int gold, const char* news) {
    money amount(gold, 0, 0);
    court().this_money = court().this_money - amount;
    court().add_near_list(text::format(news, amount.get_string()));
}

// Does nothing for a player who no longer carries the letter, so the message appears only when one
// is really taken away.
void fade_letter_of_introduction() {
    const auto player = game().player;
    if (!player->this_bag->contains_item(item_type::wupin, wupin_id::letter)) return;
    player->this_bag->remove_item(item_type::wupin, wupin_id::letter);
    player->tell("不知为何你的介绍信上面的字都消失了......");
}

// Concerns only players of yaocang. At the talisman sect the event is queued at once, elsewhere a
// task stands in for it; the foundling is created either way.
void leave_foundling() {
    if (game().player->team != team_type::yaocang) return;
    if (game().now_place == place_id::talisman_sect) {
        game().em->add_event(event_id::foundling_found);
    } else {
        game().tam->add_task(task_id::return_for_foundling);
    }
    character_tool::creat_npc(npc_id::talisman_foundling);
}

// The news goes to the end of the queue first, so a foundling event added by the last step comes
// after it.
void accession() {
    announce(
        "除夕夜里,九罗城的钟一直撞到天明。驿马披着白麻奔向九州,你这才知道在位二十九年的胤皇已经驾崩了。各处刚贴上的春联被连夜揭下,门板上只剩一道道浆糊印。\n"
        "太子在灵前即位,诏告天下,改元元嘉。诏书写得四平八稳,茶馆里的话却不是这样:有人说那一夜宫门落了三道锁,有人说天亮时御沟里的冰是红的,白虎卫与青龙卫的两位统领此后再没有露过面。每说到这里,掌柜的便过来添水,顺手把“莫谈国事”的木牌翻了个面,擦了又擦。");
    court().add_near_list("皇室发生动荡,册封新的白虎卫和青龙卫");
    fade_letter_of_introduction();
    leave_foundling();
}

void war_declared() {
    announce(
        "新皇登基才满一年,一道檄文便贴遍了九州的城门:鲛人之国漓祇三年不贡,又凿沉了朝廷的采珠船,朝廷即日对其宣战,发水师开赴静谧之海。\n"
        "沿海的渔船都被征去运粮,市面上的桐油和麻绳一日三价。一个跑过海的老商人看完檄文直摇头,说漓祇人从不凿船,倒是常把落水的人托回岸上。旁人问那为何要打,他没有答话,只是望了望街对面珠宝铺子新挂出来的招牌。");
    court_pays(5'000'000, "对漓祇王国宣战并且派兵前往静谧之海(国库支出{0})");
}

void war_won() {
    game().em->add_event(event_id::pearl_speculation);
    money spoils(3'000'000, 0, 0);
    court().this_money = court().this_money + spoils;
    court().add_near_list(
        text::format("完成对漓祇王国的战争,收获了若干宝物,领土及奴隶(国库增加{0})", spoils.get_string()));
}

void wanhua_palace_destroyed() {
    announce(
        "你听说传承数百年的万华宫在一夜之间灭了门。先是地火从宫后的花谷里涌出,烧穿了护山大阵；门人好不容易退上主峰,又逢一场无云而落的天雷,整整劈了两个时辰。两场灾劫前后只隔半夜,满宫上下竟没有一人走脱。\n"
        "最先赶到的樵夫说,山上的殿宇全成了焦土,唯独宫门前那株海棠开得正好,一片叶子也没有伤着。天灾哪有这样巧的？朝廷已命山海司封山彻查,修士们私下都说,只怕查不出什么来。");
    court().add_near_list("派遣山海司调查万华宫灭门原因");
}

void fengu_cult_outlawed() {
    announce(
        "朝廷明发上谕,将焚谷教定为邪教。榜文上说,此教借荒年施粥聚拢流民,教人把新收的头一斗谷子投进火里敬神,入教愈深,烧的东西便愈贵重,近来更在几处村寨的祭坛灰烬里筛出了人骨。各州即日捣毁香堂,拿获教首者赏以重金,窝藏者同罪。\n"
        "榜下看的人很多,出声的很少。有人瞧见一个老妇人悄悄解下腕上那截烧焦的谷穗,攥了半晌,终究没舍得扔,又塞回了袖子里。");
    court_pays(100'000, "花费一笔重金悬赏焚谷教的叛逆(国库支出{0})");
}

void puppet_master_ennobled() {
    announce("你听说胤皇册封启州人东方晋为人偶国师,从此人偶成为合法化的“货物”。");
    court().add_near_list("册封启州人东方晋为人偶国师,并发布法令-从此人偶成为合法化的“货物”");
}

// By the year of the era that has just ended.
const std::map<int, void (*)()> yuanjia_annals = {
    {1, war_declared},
    {2, war_won},
    {10, wanhua_palace_destroyed},
    {11, fengu_cult_outlawed},
    {14, puppet_master_ennobled},
};

}  // namespace

// Throws for an index outside the table.
std::string time_manager::dynasty_name(int era) { return eras.at(era).name; }

void time_manager::dynast_process() {
    // Takes the number of the year just ended and moves the timer on. After the accession sets it
    // to 1, the next call sees 1 and declares war, and the one after sees 2 and ends it.
    const int year_ended = dynast_timer++;
    // The length is tested before the annals, so an entry keyed to the closing year, 49 for the
    // second era, would never be reached.
    if (year_ended == eras.at(now_dynast).years) {
        ++now_dynast;
        dynast_timer = 1;
        // Only the first change of era has a story; the later ones just change the index.
        if (now_dynast == yuanjia) accession();
    } else if (now_dynast == yuanjia) {
        if (const auto entry = yuanjia_annals.find(year_ended); entry != yuanjia_annals.end()) entry->second();
    }
}

// `shemian_pool` holds the waits between amnesties, in calls of this method. It is filled with 20
// random waits and refilled only when all are used up, so the schedule is fixed well ahead.
void time_manager::shemian_process() {
    if (shemian_pool.empty()) {
        for (int i = 0; i < amnesties_planned; ++i) shemian_pool.push_back(rng::between(3, 7));
    }
    // With a wait of 4 in front, three calls return here and the fourth grants the amnesty, drops
    // that wait and starts counting from 0 again.
    if (++shemian_timer < shemian_pool.front()) return;
    shemian_pool.erase(shemian_pool.begin());
    shemian_timer = 0;
    game_tips::update_text("今年皇上决定大赦天下,不少罪犯都被赦免。", tips_type::organization);
    // The tip above is shown to everybody; what follows is for a player in prison.
    if (!game().is_zuolao) return;
    // The event queue refuses free texts while `is_zuolao` is set, so the announcement can only
    // get through after the release.
    event_entity::chulao();
    announce(
        "这天狱卒没有送饭,却提来一桶清水,叫你们把脸洗干净。众人被带到衙前跪下,只见场中立着一根七丈高的长竿,竿顶一只金鸡,口衔绛幡。鼓声擂过千下,宣诏官展开黄绢,念到“咸赦除之”四个字时,你身边的老囚忽然伏在地上大哭起来。\n"
        "差役挨个敲开镣铐,又当众把你的案卷投进火盆。你走出衙门,日头晃得人睁不开眼,脚下轻得几乎不会走路了。从今日起,你又是个清白的人。");
}

}  // namespace qingya
