// The monthly business of the court and of the alchemy guild.

#include "core/ids/place.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/map_tool.hpp"
#include "world/organization.hpp"
#include "world/team.hpp"

namespace qingya {
namespace {

// Varies a planned sum: a draw of 0 gives 80% of it, a draw of 0.5 the sum itself.
int roughly(float amount) { return to_int((0.8f + 0.4f * rng::value()) * amount); }

money roughly_gold(float amount) { return money(roughly(amount), 0, 0); }

money roughly_copper(float amount) { return money(0, 0, roughly(amount)); }

// Both answer the amount as the news prints it.
std::string earn(organization& faction, money amount) {
    faction.this_money = faction.this_money + amount;
    return amount.get_string();
}

// Callers put the returned text straight into the news, so the sum printed is the one that was
// deducted, not a second draw.
std::string spend(organization& faction, money amount) {
    faction.this_money = faction.this_money - amount;
    return amount.get_string();
}

// Once `jianyi_is_destory` is set the answer is yaocang, without a draw; until then either sect
// can come up.
ref<team> draw_sect() {
    const bool is_sword_sect = !game().setting->jianyi_is_destory && rng::chance(0.5f);
    return game().teams.at(is_sword_sect ? team_type::jianyi : team_type::yaocang);
}

// Draws a number and casts it to `map_type`, so it relies on the enum running without gaps from 0
// up to `donghai`. A value inserted before `donghai` joins the draw.
std::string draw_land_province() {
    return map_tool::get_zhou_name(static_cast<map_type>(rng::range(0, static_cast<int>(map_type::donghai))));
}

// The news line is returned wherever the player is. Being in the capital only adds a window at the
// head of the event queue.
std::string hold_palace_examination() {
    if (game().now_place == place_id::capital) {
        tell_next(
            "今日殿试放榜,九罗城天不亮就堵了半条御街。举子们挤在宫墙下,有人把籍贯姓名写在袖口上,生怕到时认不出自己；卖糖糕的索性把担子架上了石狮子。三通鼓罢,黄榜从城楼上缓缓垂下,人群先是一静,随即哭的笑的响成一片。一位白发举子把榜从头到尾看了三遍,掸掸衣襟,买了块糖糕慢慢走了。你站在人群外,不禁也想了想自己的名字写在上面会是什么模样。[科举-未开放]");
    }
    return "皇上在这月举行了殿试,春闱英才齐集龙庭,最终决出了状元、榜眼和探花,为胤朝官员增加了新的储备。";
}

// Empty in a month that the calendar of state leaves free.
std::string affair_of_state(organization& court) {
    const int month = game().tm->now_month;
    const bool is_examination_year = game().tm->now_year % 3 == 0;
    // Examinations fall in years divisible by 3: year 6 has them in months 2 and 3, year 7 has
    // none. Month 3 of year 7 therefore falls through to the empty text.
    if (is_examination_year && month == 2) return "举行了春闱,天下的英才汇聚九罗赶考,以求一举成名。";
    if (is_examination_year && month == 3) return hold_palace_examination();
    if (month == 4 || month == 8) {
        return text::format("各州的税赋依例运往九罗,中途没有发生什么异常状态(国库增加{0})",
                            earn(court, roughly_gold(20'000'000)));
    }
    return "";
}

// Gifts have their own news entry beside the main one. Month 8, for instance, brings both the
// taxes and the gifts, and month 3 of an examination year both the gifts and the palace
// examination.
void give_festival_gifts(organization& court) {
    const int month = game().tm->now_month;
    if (month == 1) {
        court.add_near_list(text::format("迎新除旧,贺岁佳年。朝廷为百官发放赏赐以示嘉奖(国库支出{0})",
                                         spend(court, roughly_gold(5'000'000))));
    } else if (month == 3 || month == 6 || month == 8 || month == 9) {
        court.add_near_list(text::format("为百官发放节庆赏赐(国库支出{0})", spend(court, roughly_gold(5'000'000))));
    }
}

std::string send_envoys() {
    const auto sect = draw_sect();
    const int goodwill = rng::between(5, 24);
    // The change is made on shanhai's side, with the drawn sect as the other party, and the same
    // `goodwill` goes into the news.
    game().teams.at(team_type::shanhai)->change_team_relation(sect->type, goodwill);
    return text::format("派遣山海司与{0}进行交流,增进与其的关系(山海司与{1}的好感+{2})", sect->name, sect->name,
                        goodwill);
}

// `news` must hold {0} for the province and {1} for the sum. `gold` is the planned amount, which
// is varied before it is paid.
std::string aid_province(organization& court, const std::string& news, float gold) {
    const std::string province = draw_land_province();
    return text::format(news, province, spend(court, roughly_gold(gold)));
}

std::string everyday_government(organization& court) {
    // Cases 0 to 2 change relations or the treasury; the other two are only news.
    switch (rng::range(0, 5)) {
        case 0: return send_envoys();
        case 1: return aid_province(court, "向{0}发送赈灾粮(国库支出{1})", 1'000'000);
        case 2: return aid_province(court, "抚慰{0}发生的义举(国库支出{1})", 100);
        case 3: return "根据当年各地的受灾,天象及邪修造成的破坏,酌情减免赋税。";
        default: return "对山海司施压,使其增加对百道盟和幻隐门的追捕";
    }
}

std::string guild_business(organization& guild) {
    // The guild's sums are in copper, while the court's are in gold.
    switch (rng::range(0, 4)) {
        case 0: return "与" + draw_sect()->name + "进行丹术交流,增进与其的关系";
        case 1: return "承接山海司奇工部的炼丹委托(收入" + earn(guild, roughly_copper(10'000'000)) + ")";
        case 2: return "聘请制作丹炉的大师客座坊中(支出" + spend(guild, roughly_copper(100'000)) + ")";
        default: return "出钱购买散修手中的灵宝(支出" + spend(guild, roughly_copper(100'000)) + ")";
    }
}

}  // namespace

void organization::dynasty_month_activaty() {
    // Worked out once and kept, because the call itself moves money and may queue a window;
    // calling it again for the test below would do both twice. The gifts are entered in the news
    // ahead of it.
    const std::string main_news = affair_of_state(*this);
    give_festival_gifts(*this);
    add_near_list(main_news.empty() ? everyday_government(*this) : main_news);
}

void organization::danchen_month_activaty() { add_near_list(guild_business(*this)); }

}  // namespace qingya
