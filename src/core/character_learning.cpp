// Life skills and insights. Recipes, quests and stories belong to the player's game, so only the player gains them.
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/task.hpp"
#include "core/ids/wudao.hpp"
#include "core/life_skill.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/event_manager.hpp"
#include "world/task_manager.hpp"

namespace qingya {

namespace {

void begin_alchemy() {
    // Learning alchemy does not depend on the task; it moves on just when the player holds it.
    game().tam->advance_if_held(task_id::learn_alchemy);
    // A recipe has the id of its pill.
    add_unique(game().danshu, danyao_id::qi_gathering_pill);
    add_unique(game().danshu, danyao_id::strength_pill);
}

// Called at the moment a level is reached, so a physician whose world_effect is below 1 just then
// gets no event for that level.
void become_known_as_physician(const character& physician, int level) {
    if (physician.world_effect < 1) return;
    if (level == 5) game().em->add_event(event_id::physicians_gift);
    if (level == 6) game().em->add_event(event_id::house_call);
}

void learn_recipe(item_type type, int id, item_rank rank) { game().creat_item_book.emplace_back(id, type, 1, rank); }

// Serves the first gain of an insight; later gains go to deepen_insight().
void begin_insight(int id) {
    if (id == wudao_id::sword_revelation) game().em->add_event(event_id::raise_sword_method);
    if (id == wudao_id::divine_ability) game().em->add_event(event_id::create_ability);
    if (id == wudao_id::silk_crafting) {
        learn_recipe(item_type::zhuangbei, zhuangbei_id::silk_vest, item_rank::green);
        learn_recipe(item_type::weapon, weapon_id::silk_whip, item_rank::green);
    }
}

void deepen_insight(int id) {
    if (id != wudao_id::silk_crafting) return;
    learn_recipe(item_type::fabao, fabao_id::silk_cocoon, item_rank::pink);
    learn_recipe(item_type::weapon, weapon_id::silk_gloves, item_rank::blue);
    learn_recipe(item_type::weapon, weapon_id::silk_sword, item_rank::blue);
}

}  // namespace

// A skill already known is left as it is, even if the level passed in is higher.
void character::add_life_skill(int id, int level) {
    if (contains_life_skill(id)) return;
    life_skills.push_back(
        make_ref<life_skill>(life_skill{.id = id, .name = life_skill_data::get_by_id(id).name, .level = level}));
    if (is_player() && id == life_skill_id::alchemy) begin_alchemy();
}

void character::add_life_skill_exp(int id, int exp) {
    const ref<life_skill> trade = find_life_skill(id);
    if (!trade) return;
    const std::vector<int> thresholds = life_skill_data::get_by_id(id).level_up_exp;
    // The entry at level - 1 is the experience needed to leave that level, so with 4 thresholds
    // the top level is 5.
    if (trade->level > count_of(thresholds))
        return tell("你的生活技能" + trade->name + "已到满级,无法再次提升", tips_type::life_skill);

    const int threshold = thresholds.at(trade->level - 1);
    trade->exp += exp;
    // The threshold must be passed, not just met. With 100 needed, 90 + 30 gives a level and
    // leaves 20, while exactly 100 stays put. One call raises at most one level; a larger rest
    // waits for the next call.
    if (trade->exp <= threshold) return;
    trade->exp -= threshold;
    ++trade->level;
    tell(text::format("你的生活技能{0}已达到{1}级", trade->name, trade->level), tips_type::life_skill);
    if (is_player() && id == life_skill_id::medicine) become_known_as_physician(*this, trade->level);
}

void character::add_wudao(int id, int level) {
    // Has to be read before the next line, which creates the entry.
    const bool is_new = !contains(wudao, id);
    // The higher level wins: holding 3 and gaining 1 leaves 3, and a new insight starts at the
    // level given.
    wudao[id] = std::max(value_or(wudao, id, level), level);
    // Repeats count as well as the first gain, and so do those of NPCs.
    if (id == wudao_id::talisman_image)
        set_data(character_key::talisman_insights, get_data(character_key::talisman_insights) + 1);
    // A repeat counts as deepening even when the level did not rise.
    if (is_player()) is_new ? begin_insight(id) : deepen_insight(id);
}

}  // namespace qingya
