/*
 * Builds the menu of what the player can do with another character. interactions_with decides
 * which entries appear, and each entry carries a callback that first stores the other party in the
 * scene and then runs its deed. Some conditions, such as those for marriage, are settled when the
 * menu is built; others, such as the liking needed for sparring, are tested only on choosing, so
 * that the character can refuse in words.
 */
#include "activities/interactions.hpp"

#include "activities/gifts.hpp"
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/ids/achievement.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/event.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/task.hpp"
#include "core/pen_name.hpp"
#include "core/scene_state.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

constexpr int proposal_cost = 5;
constexpr int most_partners = 3;

// Liking towards the player, as least values: equal is enough. The friend's value serves for both
// kites and sparring.
constexpr int heart_of_a_friend = 40;
constexpr int heart_of_a_partner = 200;
constexpr int heart_of_a_spouse = 320;
constexpr int wedding_joy = 50;

// He has left the tea house and its books to his manager by now, and may be anywhere the player is.
constexpr const char* teahouse_wedding =
    "你把话说完的时候,祁清澜正在给你续茶。茶水漫过杯沿,淌湿了他的袖口,他还提着壶。\n"
    "“阁下方才说……婚约？同我？”他放下壶去擦,擦了两把才发觉手里攥的是那本点心方子,“这、这样的大事,总该先挑个日子。"
    "我并非不愿意,我是说,我愿意的。阁下不许反悔。”\n"
    "他红着耳根把黄历从头翻到尾,嫌下月太远,又嫌后日有雨,末了啪地合上,说今日就很好。你分明瞧见今日那一页写着“宜修灶”。\n"
    "充作红绸的,是那坛天吴春封口的红布；喜烛一长一短,喜饼来不及订,他便把自己藏了半个月的桂花糕全端了出来。当晚你们拜了天地。"
    "对拜时他低头太急,同你撞了额角,一边揉一边笑,小声问往后是不是不能再叫阁下了。";

int heart_of(const ref<character>& target) { return target->get_heart_value(character::player_id); }

// A full party is turned away before anything is spent. After that the points go whether the
// character agrees or declines.
void invite_as_partner(const ref<character>& target) {
    if (count_of(game().partners) >= most_partners) return tell_next("你队伍的伙伴太多了,不适合招募更多的伙伴了。");
    // A member of this team follows a player who bears the sword master buff, however low the
    // liking is.
    const bool obeys = target->team == team_type::jianyi && game().player->contains_buff(buff_id::sword_master);
    if (obeys || heart_of(target) >= heart_of_a_partner) {
        tell_next(target->name + "对你的邀请欣然同意,并表示接下来请多多关照");
        character_tool::become_partner(target);
    } else {
        tell_next(target->name + "觉得你们的关系还不足以一起出去冒险,暂时婉拒了你的邀请");
    }
    game().remove_ac_point(proposal_cost);
}

bool would_marry(const ref<character>& target) {
    // A spouse whom the story or a death has taken out of the world leaves the player free.
    return target->can_marry && heart_of(target) >= heart_of_a_spouse &&
           !character_tool::is_in_world(game().player->spouse) && target->gender != game().player->gender;
}

// Relies on would_marry having been asked when the menu was built. The tea house owner differs
// only in the story told and the achievement; the bond, the gain in liking and the cost are shared
// by both branches.
void marry(const ref<character>& target) {
    if (target->id == npc_id::teahouse_owner) {
        tell_next(teahouse_wedding, pen_name::pelwyn);
        game().achievement_data.push_back(achievement_id::married_qi_qinglan);
    } else {
        tell_next("你和" + target->name +
                  "一起历经风雨,共同作战。在漫长的相处过程中你们产生了极大的默契和信任感,以此为枢纽你们结为夫妻,"
                  "并发誓:“休戚与共,生死同心”(好感+50)");
    }
    game().player->tell("你与" + target->name + "缔结婚约成功");
    character_tool::become_spouse(target);
    target->change_heart_value(game().player, wedding_joy);
    game().remove_ac_point(proposal_cost);
}

// Success puts the id in `zhiyuan`, which keeps the offer out of the next menu. A refusal costs
// the same points and leaves the offer open.
void exchange_kites(const ref<character>& target) {
    if (heart_of(target) < heart_of_a_friend) {
        tell_next(target->name + "觉得你们的关系还没到互通纸鸢的地步拒绝了你");
    } else {
        tell_next(target->name + "对你的想法也表示同意,你们留下了互相的纸鸢");
        game().zhiyuan.push_back(target->id);
        game().tam->advance_if_held(task_id::exchange_kites);
    }
    game().remove_ac_point(proposal_cost);
}

// The refusals are tried in turn and cost nothing: already sparred this month, a character who
// declines at any liking, then too little liking. Only past all three is the event queued.
void spar(const ref<character>& target) {
    if (contains(game().qiecuo_hsitory, target->id))
        return tell_next("因为你们这个月已经切磋过了," + target->name + "还要消化在切磋中学到的知识,便婉拒了你");
    if (target->id == npc_id::talisman_foundling)
        return tell_next(target->name + "表示对于宗门的修炼还未精进,婉拒了你的切磋请求。");
    if (heart_of(target) < heart_of_a_friend)
        return tell_next(target->name + "觉得你们的关系还没到可以互相切磋的地步,便婉拒了你");
    game().em->add_event(event_id::spar);
}

void attack(const ref<character>&) { game().em->add_event(event_id::attack); }

// An event id of 0 or less spends the points without starting an event.
void follow_script(const ref<character>& target, const ac_event& scripted) {
    game().remove_ac_point(scripted.ac_cost);
    if (scripted.event_id > 0) game().em->insert_event(scripted.event_id);
    // erase returns how many entries it removed, so it both tests for the once-only mark and
    // clears it. Where the mark was set, the interaction leaves the character's pool; where it was
    // not, it can be chosen again.
    if (target->datas.erase(character::jiaohu_once_key(scripted.event_id)) > 0)
        target->remove_jiaohu(scripted.event_id);
}

}  // namespace

std::vector<interaction> interactions_with(const ref<character>& target) {
    if (target->is_player()) return {};
    std::vector<interaction> menu;
    // Wraps a deed so that the target is set in the scene before it runs. This matters for deeds
    // like spar and attack, which pass on nothing but an event id. Target and deed are copied,
    // since the menu outlives this call.
    const auto offer = [&](const std::string& caption, int cost, auto deed) {
        menu.push_back({caption, cost, [target, deed] {
                            scene().jiaohu_target = target;
                            deed(target);
                        }});
    };
    const bool is_partner = target->is_partner();

    offer("赠送礼物", gifts::ac_cost, gifts::offer_gift);
    if (target->can_suoqu) offer("索取物品", gifts::ac_cost, gifts::ask_for_item);
    if (!is_partner && target->can_partner) offer("邀为伙伴", proposal_cost, invite_as_partner);
    if (would_marry(target)) offer("缔结婚约", proposal_cost, marry);
    if (!is_partner && target->is_generated() && !contains(game().zhiyuan, target->id))
        offer("互通纸鸢", proposal_cost, exchange_kites);
    offer("切磋", 0, spar);
    if (!is_partner && target->can_deattack) offer("攻击", 0, attack);
    // The event is captured by value because follow_script may remove it from this very pool while
    // the menu still holds the callback.
    for (const ac_event& scripted : target->jiaohu_pool)
        offer(scripted.name, scripted.ac_cost, [scripted](const ref<character>& c) { follow_script(c, scripted); });
    return menu;
}

}  // namespace qingya
