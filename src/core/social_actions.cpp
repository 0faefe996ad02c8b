/*
 * Plays out what one character does to another: a meeting, a divorce or a proposal. meet takes the
 * actor's affinity for the other, chooses a scene by its sign and thresholds, runs it and then
 * clamps both sides. The scenes share the meeting struct, which shifts both affinities by the same
 * amount, opens a window when the other is the player, and writes the news to the actor's list.
 * Divorce and proposal use the same struct and set the spouse fields too. The other's affinity is
 * changed but never consulted.
 */
#include "core/social_actions.hpp"

#include <algorithm>
#include <cstdlib>

#include "combat/fight_tool.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/ids/nature.hpp"
#include "core/item.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/event_manager.hpp"

namespace qingya::social_actions {
namespace {

// Two people and their display names.
struct meeting {
    ref<character> actor;
    ref<character> other;
    // The names are built from the two members above, which must therefore stay declared first.
    std::string me = actor->_name();
    std::string them = other->_name();

    // One-sided: how the actor feels about the other, which may differ from the reverse.
    int affinity() const { return value_or(actor->heart_value, other->id); }

    // Written straight into both maps: natures and affinity events play no part here.
    void shift_both(int amount) const {
        actor->heart_value[other->id] += amount;
        other->heart_value[actor->id] += amount;
    }

    // Returns the amount drawn so that the texts can quote it. The bounds may be negative, and
    // then it lowers.
    int raise_both(int least, int most) const {
        const int amount = rng::between(least, most);
        shift_both(amount);
        return amount;
    }

    // Draws from the mirrored range, so the bounds change places, and returns the loss as a
    // positive number: a draw of -14 takes 14 from both and returns 14.
    int lower_both(int least, int most) const { return -raise_both(-most, -least); }

    void clamp_both() const {
        const auto clamp = [](int& v) { v = std::clamp(v, -character::max_affinity, character::max_affinity); };
        clamp(actor->heart_value[other->id]);
        clamp(other->heart_value[actor->id]);
    }

    template <class... Args>
    void window(const char* pattern, const Args&... args) const {
        // Does nothing for anyone but the player, so scenes call it without asking first.
        if (other->is_player()) tell_later(text::format(pattern, args...));
    }

    template <class... Args>
    void news(const char* pattern, const Args&... args) const {
        // Goes to the actor's list alone, whoever the other is.
        actor->add_near_list(text::format(pattern, args...));
    }
};

using scene = void (*)(const meeting&);

// The window text speaks to the player as "you" and so leaves out a name; its arguments are
// numbered differently from those of the news. Keep each pattern in step with its own list.
void meet_a_kindred_spirit(const meeting& m) {
    const int amount = m.raise_both(10, 20);
    m.window(
        "{0}与你初次相识,感觉志同道合,相见恨晚。你们谈论了各自的修行心得,互相赞叹对方的才华和气度。彼此的好感增加了{1}点。",
        m.me, amount);
    m.news(
        "{0}和{1}初次相识,感觉志同道合,相见恨晚。两人谈论了各自的修行心得,互相赞叹对方的才华和气度。两人的好感增加了{2}点。",
        m.me, m.them, amount);
}

void meet_an_opponent(const meeting& m) {
    const int amount = m.lower_both(10, 20);
    m.window(
        "{0}与你初次相识,就发现彼此思想不和。两人互相嘲讽对方的立场和修行方式,激起了强烈的敌意和厌恶。彼此的好感减少了{1}点。",
        m.me, amount);
    m.news(
        "{0}和{1}初次相识,就发现彼此思想不和。两人互相嘲讽对方的立场和修行方式,激起了强烈的敌意和厌恶。两人的好感减少了{2}点。",
        m.me, m.them, amount);
}

void meet_a_stranger(const meeting& m) {
    const int change = m.raise_both(-5, 4);
    // The word carries the sign and the text shows the size: -3 reads as 减少 and 3.
    const std::string word = change > 0 ? "增加" : "减少";
    m.window(
        "{0}与你初次相识,没有太多共同话题。两人随意聊了几句,感觉对方还算平易近人,也没有什么敌意。彼此的好感{1}了{2}点。",
        m.me, word, std::abs(change));
    m.news(
        "{0}和{1}初次相识,没有太多共同话题。两人随意聊了几句,感觉对方还算平易近人,也没有什么敌意。两人的好感{2}了{3}点。",
        m.me, m.them, word, std::abs(change));
}

void provoke(const meeting& m) {
    const int amount = m.lower_both(5, 10);
    m.window(
        "{0}向你挑衅,表示自己的修为和实力远超过你,你不服气,也反驳了{1}的言论。你们互相争执,激起了对方的不满。彼此的好感减少了{2}点。",
        m.me, m.me, amount);
    m.news(
        "{0}向{1}挑衅,表示自己的修为和实力远超过{1}。{1}不服气,也反驳了{0}的言论。两人互相争执,激起了对方的不满。两人的好感减少了{2}点。",
        m.me, m.them, amount);
}

void insult(const meeting& m) {
    const int amount = m.lower_both(10, 20);
    m.window(
        "{0}侮辱了你,说你是个废物,没有任何价值和意义。你听了很伤心,也反击了{1},说{2}是个恶毒的小人,没有任何良心和道德。两人互相诋毁,好感减少了{3}点。",
        m.me, m.me, m.me, amount);
    m.news(
        "{0}侮辱了{1},说{1}是个废物,没有任何价值和意义。{1}听了很伤心,也反击了{0},说{0}是个恶毒的小人,没有任何良心和道德。两人互相诋毁,好感减少了{2}点。",
        m.me, m.them, amount);
}

// The fight points only decide who is named as the winner; no blow is dealt here. Equal points
// name the other, as the actor must be strictly stronger. There is no window because meet never
// plays this scene with the player.
void attack(const meeting& m) {
    const int amount = m.lower_both(10, 20);
    const bool wins =
        fight_tool::character_fight_point_calculator(m.actor) > fight_tool::character_fight_point_calculator(m.other);
    m.news(
        "{0}攻击了{1},想要给{1}一个教训。{1}也不甘示弱,也还击了{0}。两人打了起来,互相伤害,最终还是{3}占得上风。两人的好感减少了{2}点。",
        m.me, m.them, amount, wins ? m.me : m.them);
}

void chat(const meeting& m) {
    static const std::vector<std::string> topics = {"修行", "风景", "物品"};
    const std::string topic = rng::pick(topics);
    const int amount = m.raise_both(5, 10);
    m.window("{0}与你一起谈论了{1}之事,感觉彼此有所共鸣,增进了了解。两人的好感增加了{2}点。", m.me, topic, amount);
    m.news("{0}和{1}一起谈论了{2}之事,感觉彼此有所共鸣,增进了了解。两人的好感增加了{3}点。", m.me, m.them, topic,
           amount);
}

// Has no window for the same reason as attack.
void spar(const meeting& m) {
    const int amount = m.raise_both(10, 20);
    m.news("{0}和{1}切磋了一番,互相展示了自己的修行成果,相互学习了对方的优点。两人的好感增加了{2}点。", m.me, m.them,
           amount);
}

void give_a_gift(const meeting& m) {
    // would_give has made sure that this list is not empty; drawing from an empty one would throw.
    const auto spare = m.actor->this_bag->get_list_no_equip();
    const ref<item> gift = rng::pick(spare);
    // At least one piece changes hands even when the draw is 0.
    const int number = std::max(1, rng::range(0, gift->num));
    gift->num -= number;
    // The receiver's items are made from type, id, number and rank; nothing else of the giver's
    // entry is passed on.
    m.other->this_bag->add_item(gift->type, gift->id, number, gift->rank);
    // The 5 is also written out in both texts below, so change them together.
    m.shift_both(5);
    m.window("{0}赠送给你{1}个{2},表示自己的友好之情。你非常高兴。彼此的好感增加了5点。", m.me, number, gift->_name());
    m.news("{0}赠送给{1}{2}个{3},表示自己的友好之情。{4}非常高兴。两人的好感增加了5点。", m.me, m.them, number,
           gift->_name(), m.them);
}

void confide(const meeting& m) {
    const int amount = m.raise_both(20, 30);
    m.window("{0}与你亲密的交流了一番,分享了彼此的心事和理想,感觉彼此更加贴近。两人的好感增加了{1}点。", m.me, amount);
    m.news("{0}和{1}亲密的交流了一番,分享了彼此的心事和理想,感觉彼此更加贴近。两人的好感增加了{2}点。", m.me, m.them,
           amount);
}

void cultivate_together(const meeting& m) {
    const int amount = m.raise_both(20, 30);
    if (m.other->is_player()) {
        tell_next(text::format(
            "{0}和你决定修炼双修,以提升彼此的修为和感情。你们两人心灵相通,气息相合,达到了一个前所未有的境界。彼此的好感增加了{1}点。",
            m.me, amount));
    }
    m.news(
        "{0}和{1}决定修炼双修,以提升彼此的修为和感情。两人心灵相通,气息相合,达到了一个前所未有的境界。两人的好感增加了{2}点。",
        m.me, m.them, amount);
}

scene first_meeting(const meeting& m) {
    // Tested before the comparison, or two people who both have none would count as kindred
    // spirits.
    if (m.actor->lichang == lichang::none || m.other->lichang == lichang::none) return meet_a_stranger;
    return m.actor->lichang == m.other->lichang ? meet_a_kindred_spirit : meet_an_opponent;
}

// What may be done, by the name under which it is drawn.
struct choice {
    // Points to a string literal, so meet can return it after the choice itself is gone.
    std::string_view name;
    scene play;
};

// The worse the affinity, the more there is to draw from: -30 allows only provoke, -100 adds
// insult, and -200 adds attack. The milder scenes stay possible throughout.
choice quarrel(const meeting& m) {
    std::vector<choice> choices = {{"挑衅", provoke}};
    if (m.affinity() < -50) choices.push_back({"嘲笑", insult});
    if (m.affinity() < -150) choices.push_back({"攻击", attack});
    return rng::pick(choices);
}

// Stinginess is tested first and outweighs generosity. At affinity 120 a generous actor gives and
// an ordinary one does not; worn equipment does not count as something to give.
bool would_give(const meeting& m) {
    if (m.actor->has_nature(nature_id::stingy)) return false;
    const int needed = m.actor->has_nature(nature_id::generous) ? 110 : 150;
    return m.affinity() > needed && !m.actor->this_bag->get_list_no_equip().empty();
}

// A gift is drawn only when there is something to give, which gives each other choice the odds of drawing again.
choice friendly_visit(const meeting& m) {
    // Each condition stands alone. At 120 a generous actor with something to give may chat, spar
    // or give; a spouse adds the last choice whatever the affinity.
    std::vector<choice> choices = {{"谈论", chat}};
    if (m.affinity() > 50) choices.push_back({"切磋", spar});
    if (would_give(m)) choices.push_back({"赠送物品", give_a_gift});
    if (m.affinity() > 300) choices.push_back({"亲密的交流", confide});
    if (m.actor->spouse == m.other->id) choices.push_back({"修炼双修", cultivate_together});
    return rng::pick(choices);
}

// The gap between the two limits keeps a couple from parting over a small loss: a proposal
// accepted at 320 lifts the actor to 340, which must fall below 280 before the actor considers
// divorce.
constexpr int affinity_to_stay_married = 280;
constexpr int affinity_to_propose = 320;
constexpr int marriage_swing = 20;

// Never the player, who does the proposing.
int dearest_of_the_other_gender(const character& actor) {
    int dearest = character::nobody;
    // Starts one below the limit so that exactly 320 qualifies. Later candidates must be strictly
    // higher, so the first one met wins a tie.
    int highest = affinity_to_propose - 1;
    for (const auto& [id, affinity] : actor.heart_value) {
        if (affinity <= highest || id == character::player_id) continue;
        const auto other = character_tool::find_character_by_id(id);
        if (!other || other->gender == actor.gender) continue;
        dearest = id;
        highest = affinity;
    }
    return dearest;
}

}  // namespace

// Returns the name of the scene drawn, empty for a first meeting. When an attack or a spar with
// the player is drawn, nothing is played and no affinity changes; the caller has only the name to
// act on.
std::string_view meet(ref<character> actor, ref<character> other) {
    const meeting m{actor, other};
    const int affinity = m.affinity();
    // Exactly 0 counts as not yet acquainted, so two people whose affinity has come back to 0 meet
    // for the first time again.
    const choice chosen = affinity == 0 ? choice{"", first_meeting(m)} : affinity < 0 ? quarrel(m) : friendly_visit(m);
    // Blows are traded with the player only on the battle screen.
    if (other->is_player() && (chosen.play == attack || chosen.play == spar)) return chosen.name;
    chosen.play(m);
    // Scenes add to the maps without regard to the bounds, so the limit is applied once after
    // them.
    m.clamp_both();
    return chosen.name;
}

void consider_divorce(ref<character> actor) {
    const auto spouse = character_tool::find_character_by_id(actor->spouse);
    // Covers both having no spouse and having one who can no longer be found; the field is reset
    // either way.
    if (!spouse) {
        actor->spouse = character::nobody;
        return;
    }
    const meeting m{actor, spouse};
    // Only the actor's own feeling is weighed: 280 stays, 279 leaves, however the spouse feels.
    if (m.affinity() >= affinity_to_stay_married) return;
    if (spouse->is_player()) {
        m.window("{0}决定离婚,因为觉得彼此已经没有什么共同点和感情。好感减少了20点。", m.me);
        actor->add_near_list("");
    } else {
        m.news("{0}决定离婚,因为觉得彼此已经没有什么共同点和感情。{1}平静地分别,表示自己还是朋友。好感减少了{2}点。",
               m.me, m.them, marriage_swing);
    }
    m.shift_both(-marriage_swing);
    // Both sides must be cleared, or the former spouse would still count as married and turn down
    // proposals.
    actor->spouse = character::nobody;
    spouse->spouse = character::nobody;
}

// Meant for an unmarried actor. The actor's own spouse field is not looked at, and accepting
// overwrites it, which would leave a former partner still pointing to the actor.
void consider_proposal(ref<character> actor) {
    const int dearest = dearest_of_the_other_gender(*actor);
    if (dearest == character::nobody) return;
    const auto beloved = character_tool::find_character_by_id(dearest);
    if (!beloved) {
        actor->add_near_list(
            text::format("{0}想要向自己的心爱之人表白却得知心爱之人已死,只能终日郁郁寡欢。", actor->_name()));
        actor->heart_value.erase(dearest);
        return;
    }
    const meeting m{actor, beloved};
    // Whether the beloved is free is all that decides the answer; their affinity for the actor is
    // not asked.
    if (beloved->spouse == character::nobody) {
        actor->spouse = beloved->id;
        beloved->spouse = actor->id;
        m.shift_both(marriage_swing);
        m.news(
            "{0}向{1}求婚,表示自己想和{1}共度一生。{1}欣喜若狂,毫不犹豫地答应了{0}的求婚,表示自己也是如此想法。两人成为了夫妻,两人的好感增加了{2}点。",
            m.me, m.them, marriage_swing);
    } else {
        // A refusal can also end the courtship for now: 330 falls to 310, under the limit, so the
        // actor will not ask again until affinity recovers.
        m.shift_both(-marriage_swing);
        m.news(
            "{0}向{1}求婚,表示自己想和{1}共度一生。{1}感动之余,却也为难,因为{1}已经有了配偶。{1}只能拒绝了{0}的求婚,表示自己不能背叛自己的另一半。两人的好感减少了{2}点。",
            m.me, m.them, marriage_swing);
    }
}

}  // namespace qingya::social_actions
