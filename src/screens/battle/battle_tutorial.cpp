/*
 * Leads the player through five lessons on top of the battle screen. Each page dims everything but
 * its subject and puts a card with the text beside it; the buttons move on by calling show_page()
 * with the next index, or end the lessons through on_done_. Removing the tutorial is left to the
 * owner's callback.
 */
#include "screens/battle/battle_tutorial.hpp"

#include <array>

#include "platform/text.hpp"
#include "screens/battle/battle_layout.hpp"
#include "ui/drawing.hpp"

namespace qingya {
namespace {

// One page. The text carries colour tags, and the subject is given in the same coordinates as the
// battle layout.
struct lesson {
    const char* title;
    const char* text;
    ui::rect subject;
    ui::point card;  // clear of the subject
};

// All cards share this size, so a lesson's card point must leave 1000 by 540 free. The first card
// spans 1200 to 2200 across, past the player's side, which ends at 1120.
constexpr ui::point card_size{1000, 540};
// Reaches from the left edge of the player's realm to the right edge of the enemy's, 60 + 2220 =
// 1960 + 320, so that one spotlight takes in both realms and the time controls between them.
constexpr ui::rect top_row{60, 20, 2220, 88};

constexpr std::array<lesson, 5> lessons{{
    {"我方与蓄势",
     "左边是你和同伴。名字下面有三条:<color=#f08a70>红色是生命</color>,耗尽便倒下；"
     "<color=#8fb8e0>蓝色是真气</color>,施展功法要用；<color=#ecd596>金色是蓄势</color>,它会自行增长,谁先蓄满谁先出手。"
     "速度越快,出手越勤。",
     battle_layout::player_side,
     {1200, 148}},
    {"知己知彼",
     "右边是对手,全部打倒便是胜利。点一张名牌,可以查看此人的属性、状态和功法。\n"
     "五行相克:功法克制对方的主属性,扣防御前多算五成；被对方的主属性克制,则先减一半。"
     "功法的炁不合你的主属性,伤害少四成,体魄功法与符箓除外。",
     battle_layout::enemy_side,
     {140, 148}},
    {"轮到你时",
     "你的蓄势一满,时间便停下来等你,这里会列出你能做的事。\n"
     "点<color=#ecd596>功法</color>,挑一门,再挑一个目标,就出手了。真气不够时点<color=#ecd596>调息</color>,"
     "花一回合恢复至少两成真气。带着暗器、伤药或符箓,也从这里取用。",
     battle_layout::menu,
     {1180, 160}},
    {"见势不妙",
     "每一招的得失都记在这里,点一下可以放大细看。\n"
     "打不过就趁早<color=#ecd596>撤退</color>:成算约有四成,失败要白费一回合,有些战斗则无路可退。"
     "战后生命不足五成会受轻伤,不足两成便是重伤(切磋不算),而有些败仗是会丧命的。",
     battle_layout::log,
     {60, 160}},
    {"快慢与炁界",
     "中间的两个按钮用来加速和暂停。两角写着双方所处的炁界:起初是战场的地形,有的功法和法宝能另开一片炁界。点一下可以看它的效果。\n"
     "战斗也耗光阴:每场至少花去5点行动力,拖得越久,花得越多；区域探索中的战斗加倍,到探索结束时一并扣除。",
     top_row,
     {670, 160}},
}};

}  // namespace

battle_tutorial::battle_tutorial(ui::action on_done) : on_done_(std::move(on_done)) { show_page(0); }

void battle_tutorial::show_page(int index) {
    const lesson& page = lessons.at(index);
    // A negative inset widens the rectangle, which leaves a margin of 8 around the subject.
    spotlight_ = page.subject.inset(-8);
    repaint();
    clear();

    auto& card = add<ui::panel>(ui::rect{page.card.x, page.card.y, card_size.x, card_size.y}, ui::layout{}, 44);
    ui::rect body = card.area();
    ui::rect heading = body.cut_top(56, 10);
    card.add<ui::label>(heading.cut_right(120), text::format("{0}/{1}", index + 1, lessons.size())).muted().right();
    card.add<ui::label>(heading, page.title, ui::theme::large, ui::theme::gold);

    // The buttons are cut off first, and the text gets whatever height is left.
    ui::rect buttons = body.cut_bottom(ui::theme::touch, 10);
    card.add<ui::label>(body, page.text, 38).top();
    // The last page has nothing left to skip, so it offers only the start. Skipping and starting
    // both run on_done_ and so have the same effect.
    if (index + 1 == std::ssize(lessons)) {
        card.add<ui::button>(buttons.cut_right(280), "开始战斗", on_done_).primary();
    } else {
        card.add<ui::button>(buttons.cut_left(240), "跳过教程", on_done_);
        card.add<ui::button>(buttons.cut_right(280), "下一步", [this, index] { show_page(index + 1); }).primary();
    }
}

void battle_tutorial::paint(QPainter& painter) {
    constexpr double radius = 18;
    // Qt fills a path by the odd-even rule unless told otherwise. The spotlight lies inside both
    // shapes, counts as outside and stays clear.
    QPainterPath dimmed;
    dimmed.addRect(ui::visible_area(painter));
    dimmed.addRoundedRect(ui::to_qt(spotlight_), radius, radius);
    painter.fillPath(dimmed, ui::to_qt(ui::theme::shade));
    ui::draw_rounded(painter, spotlight_, radius, Qt::NoBrush, ui::theme::bright_gold, 4);
}

}  // namespace qingya
