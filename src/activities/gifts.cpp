/*
 * Lets the player give items to a character or ask for theirs, and turns the outcome into a
 * message and a change of heart value. Both ways in open a picker whose callback does the work. A
 * gift passes the refusals first, then may fulfil a wish, and otherwise is judged by taste and
 * worth. A request is settled by one roll that weighs the heart value against what is asked.
 */
#include "activities/gifts.hpp"

#include <algorithm>

#include "activities/inventory.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/combo.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/nature.hpp"
#include "core/ids/talent.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya::gifts {
namespace {

// A heart value of exactly -10 still accepts gifts; -11 does not.
constexpr int lowest_heart_for_gifts = -10;
// Shared by a worthless gift and a refused request. Both messages spell out the 5, so they must
// change along with it.
constexpr int offence = -5;
// The message in gain_fame_by_giving spells out this number too.
constexpr int sociable_fame = 2;
constexpr float cold_refusal_chance = 0.5f;

int price_tier(const money& price) {
    static constexpr std::array steps = {200, 400, 800, 1200, 2000, 4000, 6000, 10000, 20000, 30000};
    // Counts the steps that the price exceeds, giving 0 to 10. A price of 900 copper passes 200,
    // 400 and 800 and gives 3, while exactly 800 gives 2.
    return static_cast<int>(std::ranges::count_if(steps, [&](int step) { return price.get_all_copper() > step; }));
}

int taste_for(const item& gift, const character& target) {
    int taste = 0;
    // Each kind adds 1 if liked and takes 1 if disliked, so two liked kinds and one disliked give
    // 1.
    for (const gift_type kind : gift.gt)
        taste += contains(target.like_gift, kind) - contains(target.dislike_gift, kind);
    return taste;
}

// The rise is at least 1 and at most 100: 3 with a share of 0.2 becomes 4, and 10 with 0.4 becomes
// 14.
int raised(int value, float share) { return value + to_int(std::clamp(static_cast<float>(value) * share, 1.f, 100.f)); }

// Worth counts only from a taste of 0 upwards. A disliked gift costs a fixed 3, 6 or 10, whatever
// its price.
reaction by_taste(int taste, int worth) {
    if (taste >= 3) return {"特别喜爱,对你表示了感谢", raised(worth, 0.2f)};
    if (taste == 2) return {"十分喜爱,对你表示了感谢", raised(worth, 0.4f)};
    if (taste == 1) return {"有点喜爱,对你表示了感谢", raised(worth, 0.6f)};
    if (taste == 0) return {"欣然收下", worth};
    if (taste == -1) return {"有点厌恶,只能勉强表示感谢", -3};
    if (taste == -2) return {"十分厌恶,对你有些反感", -6};
    return {"特别厌恶,怒而离去", -10};
}

// Empty when the gift is taken.
std::string refusal_of(const item& gift, const character& target) {
    // The first reason that applies supplies the words, so a full bag hides a bad relationship.
    if (!target.this_bag->has_room_for(gift)) return "谢绝了你的礼物表示自己身上的物品已经很多了。";
    if (target.get_heart_value(character::player_id) < lowest_heart_for_gifts) return "因为与你关系恶劣拒绝了你的礼物";
    // The roll is made only for a cold character.
    if (target.has_nature(nature_id::cold) && rng::chance(cold_refusal_chance))
        return "拒收了你的礼物,委婉的表示自己现在不想要别人的馈赠。";
    return target.has_nature(nature_id::refuses_gifts) ? "谢绝了你的好意,表示自己不需要别人的馈赠" : "";
}

void gain_fame_by_giving(character& giver) {
    if (!giver.has_combo(combo_id::sociable)) return;
    giver.change_wrold_effect(sociable_fame);
    giver.tell("触发" + combo::get_list_by_id(combo_id::sociable).name + "效果：声望+2");
}

// Opens the story that the target's wish for this very item leads to, if there is one.
bool fulfil_wish(const item& gift, character& target) {
    const auto wish = std::ranges::find_if(target.special_gift, [&](const material& wanted) {
        // A wish with rank none takes any rank.
        return gift.is(wanted.type, wanted.id) && (wanted.rank == item_rank::none || wanted.rank == gift.rank);
    });
    if (wish == target.special_gift.end()) return false;
    // Here num holds the id of an event, not an amount. It is copied out because erasing the wish
    // ends the iterator's life.
    const int event = wish->num;
    target.special_gift.erase(wish);
    game().em->insert_event(event);
    return true;
}

void accept(const ref<item>& gift, const ref<character>& target) {
    const ref<character> player = game().player;
    // While this is false, offer_gift turns the player away. A refused gift does not clear it.
    target->give_gift_cd = false;
    player->this_bag->give_from_entry(gift, 1, target->this_bag);
    gain_fame_by_giving(*player);
    // A fulfilled wish replaces the usual reaction, so there is no message about taste and no
    // change of heart value here.
    if (fulfil_wish(*gift, *target)) return;

    const auto [words, change] = reaction_to(*gift, *target);
    tell_next(text::format("你送给{0}一个{1},{2}{3}(好感{4})", target->name, gift->_name(), target->name, words,
                           (change > 0 ? "+" : "") + std::to_string(change)));
    target->change_heart_value(player, change);
}

void hand_over(const ref<item>& gift, const ref<character>& target) {
    if (!gift->can_give) return tell_next("该物品无法被赠送");
    game().remove_ac_point(ac_cost);
    const ref<character> player = game().player;
    // Spending points may pass months, so the picked item may have left the bag by now.
    if (!inventory::holds(*player->this_bag, gift)) return;

    if (const std::string refusal = refusal_of(*gift, *target); !refusal.empty())
        return tell_next(target->name + refusal);
    // A bad item skips accept: it never reaches the target's bag, and give_gift_cd stays as it
    // was.
    if (gift->income != item_income::bad) return accept(gift, target);
    tell_next(target->name + "收下了你的礼物,但是因为其并不是什么可用之物心生不悦,大怒而去(好感-5)");
    target->change_heart_value(player, offence);
    player->this_bag->lower_entry(gift);
}

void request(const ref<item>& wanted, int count, const ref<character>& target) {
    const ref<character> player = game().player;
    const int grudge = count * static_cast<int>(wanted->rank);
    // With a heart value of 60, two items of rank value 5 make a grudge of 10 and a chance of 0.5.
    // Agreement then costs 10 heart, refusal 5.
    if (rng::chance(static_cast<float>(target->get_heart_value(character::player_id) - grudge) / 100)) {
        target->this_bag->give_from_entry(wanted, count, player->this_bag);
        target->change_heart_value(player, -grudge);
        tell_next(text::format("{0}同意了你的请求,但是{1}看起来有点不悦(好感-{2})", target->name, target->gender_name(),
                               grudge));
    } else {
        target->change_heart_value(player, offence);
        tell_next(target->name + "拒绝了你的请求,并且对你颇有微词(好感-5)");
    }
    // Spent last, so the roll and the transfer are settled before any months pass.
    game().remove_ac_point(ac_cost);
}

}  // namespace

reaction reaction_to(const item& gift, const character& target) {
    const int taste = taste_for(gift, target);
    // Worth is the larger of rank and price tier: rank value 2 at 5000 copper gives 6.
    reaction result = by_taste(taste, std::max(static_cast<int>(gift.rank), price_tier(gift.price)));
    // A haughty character always ends below zero unless the gift is to their taste: a worth of 3
    // gives -2, and 8 gives -1. The early return also skips the talent's bonus.
    if (taste <= 0 && target.has_nature(nature_id::haughty))
        return {"傲慢的表示本来不想要这个礼物,但看在你的份上还是勉为其难的收下了",
                std::min(result.heart_change - 5, -1)};
    // Applied on top of the taste result, and to gains only: 10 becomes 13.
    if (result.heart_change > 0 && game().player->has_talent(talent_id::gift_giver))
        result.heart_change = raised(result.heart_change, 0.3f);
    return result;
}

void offer_gift(const ref<character>& target) {
    if (!target->give_gift_cd) return tell_next("你送礼过于频繁被拒绝了");
    dialogs().select_item(
        {"选择要赠送的礼物", player_bag().get_list_no_equip(), [target](ref<item> gift) { hand_over(gift, target); }});
}

void ask_for_item(const ref<character>& target) {
    dialogs().select_item({"选择要索取的物品", target->this_bag->get_list_no_equip(), [target](ref<item> wanted) {
                               const auto ask = [=](int count) { request(wanted, count, target); };
                               // Action points are spent in request, so leaving either dialogue
                               // costs nothing.
                               dialogs().select_num({"选择索取的数量", 1, wanted->num, ask, {}, wanted});
                           }});
}

}  // namespace qingya::gifts
