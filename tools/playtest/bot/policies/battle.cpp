// The player's turns in a battle.
#include "combat/fight_block.hpp"
#include "combat/fight_character.hpp"
#include "combat/fight_plane.hpp"
#include "combat/skill.hpp"
#include "combat/skill_model.hpp"
#include "platform/text.hpp"
#include "playtest/bot/policies/policy.hpp"
#include "playtest/bot/senses.hpp"

namespace qingya::playtest {
namespace {

constexpr float long_frame = 4;
// Compared with the actor's run_timer: past 40 the bot wants to flee, past 60 it also gives up
// fights on its route and tries to yield, and past 1000 the fight is a dead end.
constexpr int patience_in_turns = 40;
constexpr int turns_before_yielding = 60;
constexpr int most_turns = 1000;

// Health left in the whole side as a share of its maximum, so a big fighter weighs more than a
// small one. An empty side gives 0.
double health_share(const std::vector<ref<fight_block>>& side) {
    double left = 0, whole = 0;
    for (const ref<fight_block>& tile : side) {
        left += tile->fc->hp;
        whole += tile->fc->max_hp;
    }
    return whole > 0 ? left / whole : 0;
}

bool should_flee(const fight_character& actor) {
    const double ours = health_share(battle().players), theirs = health_share(battle().enemys);
    // With 0.5 of our health left, 0.65 on their side means flight, while 0.55 does not unless the
    // time or the odds say so.
    return actor.run_timer > patience_in_turns || (ours < 0.6 && theirs > ours + 0.1) || senses::odds() < 0.4;
}

// Null when it can pay for none.
ref<skill> choose_skill(bot& b, const ref<fight_character>& actor, const std::vector<ref<skill>>& refused) {
    const auto usable = filter(actor->skill_list, [&](const ref<skill>& each) {
        // A fulu skill passes whatever its mp cost.
        const bool is_affordable = each->has_class(skill_class::fulu) || each->get_mp(actor) <= actor->mp;
        return each->is_ready() && is_affordable && !contains(refused, each);
    });
    if (usable.empty()) return nullptr;
    // Summons and stances show their worth only later, so every skill gets a turn now and then.
    if (b.luck.chance(0.15)) return b.luck.pick(usable);
    // Judged by the first model alone. A skill without models counts as 0, so it wins only when no
    // other is worth more.
    return std::ranges::max(usable, {}, [&](const ref<skill>& each) {
        return each->models.empty() ? 0.f : skill_model(each->models.front()).calculate_value(*actor);
    });
}

const battle_menu& menu() { return battle().run_plane; }

// A submenu is known by its last entry, the way back. This relies on a shown menu having at least
// one entry.
bool is_in_submenu() { return menu().is_shown() && menu().entries().back().caption == battle_menu::back_caption; }

bool tap_weakest_target(bot& b) {
    const auto targets =
        filter(menu().entries(), [](const battle_menu::entry& each) { return each.target != nullptr; });
    if (targets.empty()) return false;
    return b.tap(std::ranges::min(targets, {}, [](const battle_menu::entry& each) { return each.target->hp; }).caption);
}

// Leaves out the way back, fleeing and yielding, so that a whim cannot end the fight by giving it
// up.
bool tap_any_entry(bot& b) {
    std::vector<std::string> captions;
    for (const battle_menu::entry& each : menu().entries())
        if (each.caption != battle_menu::back_caption && each.caption != "撤退" && each.caption != "认输")
            captions.push_back(each.caption);
    return !captions.empty() && b.tap(b.pick_novel("battle", captions));
}

// Goes through ammunition and targets. False, and back in the main menu, when the turn is still to be spent.
bool follow_through(bot& b) {
    // The limit of 20 steps keeps menus that lead into each other from holding the turn forever.
    for (int step = 0; step < 20 && menu().is_shown(); ++step) {
        const bool went_on = b.is_at("select_item_plane")
                                 ? b.tap_novel("ammunition")
                                 : is_in_submenu() && (tap_weakest_target(b) || tap_any_entry(b));
        if (!went_on) break;
    }
    // A hidden menu, or another screen in front, means that the action went through and the turn
    // is spent.
    if (!menu().is_shown() || !b.is_at("fight_screen")) return true;
    if (is_in_submenu()) b.insist(battle_menu::back_caption);
    return false;
}

// Each skill that leads nowhere joins `refused`, so the choice shrinks until one works or none is
// left.
bool use_skill(bot& b, const ref<fight_character>& actor) {
    std::vector<ref<skill>> refused;
    while (const ref<skill> chosen = choose_skill(b, actor, refused)) {
        // Opened anew for each skill, because a failed follow_through ends in the main menu.
        b.insist("功法");
        // The bar ends the name, so a skill is not mistaken for one whose longer name begins the
        // same way.
        b.tap(b.look().find_starting(caption_of(chosen->name) + "|"));
        if (follow_through(b)) return true;
        refused.push_back(chosen);
    }
    return false;
}

void take_turn(bot& b) {
    const ref<fight_character> actor = battle().now_run_fc;
    if (actor->run_timer > most_turns) throw dead_end(text::format("fight {0} never ends", battle().fight_id));
    if (is_in_submenu()) b.insist(battle_menu::back_caption);
    const int id = battle().fight_id;
    // A fight on the route of the life's purpose is not fled for poor odds during its first 60
    // turns.
    const bool is_resolute = contains(b.purpose.route, id) && actor->run_timer <= turns_before_yielding;
    // If there is no such entry to tap, the turn goes on below. The same holds for yielding.
    if ((contains(b.purpose.fights_to_flee, id) || (!is_resolute && should_flee(*actor))) && b.tap("撤退")) return;
    // Waiting lets the enemy win; after 60 turns the bot yields instead, if it can.
    if (contains(b.purpose.fights_to_lose, id) && is_resolute) return b.insist("待命");
    if (actor->run_timer > turns_before_yielding && b.tap("认输")) return;
    if (b.luck.chance(b.temper.whim / 3) && tap_any_entry(b) && follow_through(b)) return;
    // With no usable skill the bot rests, and if that is not offered it waits, so the turn is
    // spent in any case.
    if (!use_skill(b, actor) && !b.tap("调息")) b.insist("待命");
}

// A fighter's page or the log, opened and closed again.
void look_around(bot& b) {
    // Captions of the battle menu are excluded, so looking around does not spend the turn.
    const auto is_apart_from_menu = [](const control& each) {
        return !any_of(menu().entries(), [&](const auto& entry) { return entry.caption == each.caption; });
    };
    b.tap_novel("fight_screen", is_apart_from_menu);
    if (!b.is_at("fight_screen")) b.insist("关闭");
}

}  // namespace

void fight(bot& b) {
    // No menu means that there is nothing to decide yet. The caller comes back for another step.
    if (!menu().is_shown()) return b.wait(long_frame);
    if (b.luck.chance(b.temper.whim / 20)) look_around(b);
    take_turn(b);
}

}  // namespace qingya::playtest
