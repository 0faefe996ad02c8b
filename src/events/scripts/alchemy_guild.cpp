// 丹尘坊: joining, study, and the workshop that mends furnaces.
#include "core/data_keys.hpp"
#include "core/ids/life_skill.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/organization.hpp"

namespace qingya {
namespace {

constexpr const char* accepted_as_master =
    "\n你说自己炼过丹。管事的不置可否,从柜下端出一碟药渣,请你说说这一炉坏在哪里。你捻起一撮闻了闻,说是火撤得早了,"
    "主药还没化开。他又端出第二碟,第三碟,到第四碟,你说这一炉并没有坏,只是炼的人不自信,自己把它砸了。\n"
    "管事的这才抬起眼来:“那是我炼的。”他取过一块丹师的腰牌,填上你的名字,“往后坊里的委托,你都接得。”";

constexpr const char* refused_without_furnace =
    "\n你说想学炼丹。管事的往你身后看了看,又往你手上看了看:“炉子呢？”\n"
    "“丹尘坊什么都可以借,方子可以借,药材可以赊,唯独炉子不借。新手头一年,平均要炸三回,炸自己的,才记得住是怎么炸的。”"
    "他朝房梁上一指,那里嵌着半个炉盖,“不必多好,城里铺子卖的粗陶炉就行。带了来,坊里教你一整年。”[需要拥有一个炼丹炉]";

// A year of study costs this many times the monthly maximum of action points, not the points left
// over this month.
constexpr int months_of_training = 12;
constexpr int repair_cost = 20;

// Builds a fresh list from the bag on each call. A furnace is a wupin item whose gift types
// include danlu, so one item with several gift types still counts.
std::vector<ref<item>> players_furnaces() {
    return filter(player_bag().get_range_by_type(item_type::wupin),
                  [](const ref<item>& goods) { return contains(goods->gt, gift_type::danlu); });
}

// Nobody serves two factions: staying on the old roll would keep its salary and its duties.
void enrol(event_entity& window, int rank) {
    // The former faction is fetched before the change, because its name is needed for the tip.
    // Somebody without a faction skips straight to the new roll.
    if (const auto former = organization::player_organization()) {
        window.this_event.add_tips("退出" + former->name);
        window.player->change_organization(organization_type::none);
    }
    window.player->change_organization(organization_type::danchen, 0, 0, rank);
}

// Teaches level 1 of alchemy, spends the whole year at once and enrols at rank 0. With a maximum
// of 60 points the cost is 12 * 60 = 720, and the text shows the same number that is deducted.
void train_for_a_year(event_entity& window) {
    const int cost = months_of_training * game().max_ac_point;
    window.this_event.info += text::format(
        "\n你手中紧握着自己的炼丹炉，走到管事的面前，恭敬地说道：“在下想要加入丹尘坊，学习炼丹之术。”管事的打量了一下你手中的炼丹炉，满意地点了点头，说道：“有志者事竟成，欢迎你加入丹尘坊。”你跟随管事的进入内堂，在这里管事的跟你介绍起丹尘坊的一切设施后便找了一名大丹师来负责教授你炼丹之术，从此你开始了在丹尘坊的炼丹之旅。(消耗{0}行动力)",
        cost);
    window.player->add_life_skill(life_skill_id::alchemy, 1);
    game().remove_ac_point(cost);
    enrol(window, 0);
}

// The order of the tests matters: somebody who already knows alchemy is taken at rank 1 and is
// never asked for a furnace. Of the others, only those who own one are trained; the rest are
// refused and nothing is spent.
void ask_to_join(event_entity& window) {
    if (window.player->contains_life_skill(life_skill_id::alchemy)) {
        window.this_event.info += accepted_as_master;
        enrol(window, 1);
    } else if (players_furnaces().empty()) {
        window.this_event.info += refused_without_furnace;
    } else {
        train_for_a_year(window);
    }
}

// The old record is told once; later studies go over whatever pages are new.
constexpr const char* notes_again =
    "你又翻了几页《炸炉录》,把几位前辈炸炉前的火候和药序一条一条推算了一遍,在页边记下了两处自己也常犯的毛病。";

// Away from the guild a member reads the copy that it sends out.
void study_notes(event_entity& window) {
    // The retelling wins wherever the player is. On a first study the copy's text is used only by
    // a member away from the guild's place; otherwise the event's own text stays. The experience
    // is the same in all three cases.
    const auto guild = organization::player_organization();
    if (seen_before(window)) {
        window.this_event.info = notes_again;
    } else if (guild && game().now_place != guild->get_place()) {
        window.this_event.info =
            "丹尘坊每季给在册的丹师抄送一册《炸炉录》:坊里每炸一炉,炼的人须得亲笔记下火候、药序和当时在想什么。\n"
            "你翻到一条百年前的记录,那位前辈样样都没做错,末尾只写着“闻隔壁炖肉”。你对着它琢磨了半日,"
            "认定是他分神时火慢了半拍,便把这半拍记在了心上。";
    }
    window.player->add_life_skill_exp(life_skill_id::alchemy, 5);
}

// Half the furnace's price, scaled by the share of use lost and by the local price level, but at
// least one copper. A furnace priced at 1000 copper with 40 of 100 uses left, at a price level of
// 1, costs 500 * 0.6 = 300. The maximum is a divisor and must not be zero.
money repair_price(const item& furnace) {
    const float whole = furnace.get_data(item_key::max_value);
    const money price = furnace.price / 2 * ((whole - furnace.use_value()) / whole) * game().now_zhou_wujia();
    return std::max(price, money::from_copper(1));
}

// The price is worked out once and captured by value, so the sum charged is the sum quoted,
// whatever changes while the dialog is open.
void quote_repair(ref<item> furnace) {
    const money price = repair_price(*furnace);
    const auto repair = [furnace, price] {
        // Payment comes first: when it fails, the furnace stays worn and no action points are
        // spent.
        if (!game().player->change_money(-price)) return;
        furnace->set_data(item_key::use_value, furnace->get_data(item_key::max_value));
        game().remove_ac_point(repair_cost);
        tell_next("经过漫长时间的等待,工匠终于修好了你的" + furnace->_name());
    };
    dialogs().ask({.title_text = "修复丹炉",
                   .text = "修复此丹炉需要花费" + price.get_string() + ",你确定要修复吗？",
                   .sure = repair,
                   .sure_text = "修复",
                   .cancle_text = "再想想"});
}

constexpr const char* furnace_mender_again =
    "丹尘坊后巷那个补炉的摊子还在。老匠人认得你的脚步声,头也不抬,只伸出手来,一大一小两只耳朵跟着动了动。\n"
    "“老规矩,伤得越重,工钱越高。”他朝墙角的板凳一努嘴,“修的时候你得在这儿等着。”\n"
    "[修复一次消耗20行动力]";

// The wear is checked on the press, not when the window opens, so the list matches the bag at that
// moment. Furnaces at their maximum are left out, which keeps the one-copper minimum from being
// charged for no repair.
void visit_furnace_mender(event_entity& window) {
    if (seen_before(window)) window.this_event.info = furnace_mender_again;
    window.add_button_click(0, [] {
        const auto worn = filter(players_furnaces(), [](const ref<item>& furnace) {
            return furnace->use_value() != furnace->get_data(item_key::max_value);
        });
        if (worn.empty()) return global_tips::tips("你没有需要修复的丹炉", 6);
        dialogs().select_item({.title = "选择要修复的丹炉", .items = worn, .picked = quote_repair});
    });
}

const script_table alchemy_guild = {
    {event_id::join_alchemy_guild, ask_to_join},
    {event_id::guild_study, study_notes},
    {event_id::furnace_repair, visit_furnace_mender},
};

}  // namespace
}  // namespace qingya
