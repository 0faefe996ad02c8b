/*
 * Works out recipe, rank, chance and cost of a brew and carries it out. The question and the brew
 * both check that furnace and herbs are still there, because spending action points may let months
 * pass in between. Every filled slot then gives one pill, good or spoiled, and adds to a tally.
 * That tally feeds the furnace and gourd effects, the experience, the closing toast and the
 * history, after which the furnace wears and slots that the bag can't refill are emptied.
 */
#include <algorithm>
#include <array>

#include "activities/alchemy_bench.hpp"
#include "activities/danfang.hpp"
#include "activities/ingredient_claims.hpp"
#include "activities/inventory.hpp"
#include "activities/recipe_cards.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/element_tool.hpp"
#include "core/ids/items.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/task.hpp"
#include "core/messages.hpp"
#include "core/scene_state.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

constexpr float base_cost = 30;
constexpr float cost_growth = 1.1f;
constexpr float known_recipe_bonus = 0.15f;
constexpr float best_unknown_chance = 0.6f;
constexpr int brews_per_drop = 5;
constexpr int drop_points = 3;

// Each word holds for chances above its number.
constexpr std::array<std::pair<float, const char*>, 5> forecasts = {
    {{0.9f, "十拿九稳"}, {0.75f, "胸有成竹"}, {0.5f, "或可尝试"}, {0.25f, "如履薄冰"}, {0.f, "希望渺茫"}}};

// What the slots of one brew have come to so far.
struct brew_tally {
    std::string text;
    int wins = 0;
    int experience = 0;
    // Counts failed slots too, unlike the wins.
    int rank_sum = 0;
    std::vector<default_danfang> records;
};

void add_to_data(item& target, const std::string& key, float amount) {
    target.set_data(key, target.get_data(key) + amount);
}

// The nurturing furnace turns the rank of a good pill into power, so a pill of rank 3 adds 3. A
// white pill moves the brewing task on if the player holds it.
void reward_success(character& player, const item& furnace, int rank) {
    if (furnace.id == wupin_id::nurturing_furnace) {
        player.change_power(static_cast<float>(rank), element::none);
        player.tell(text::format("触发{0}效果：修为增加{1}点", furnace._name(), rank));
    }
    if (rank == static_cast<int>(item_rank::white)) game().tam->advance_if_held(task_id::brew_pill);
}

// Recipe, rank and chance are settled before the herbs are consumed. A failure gives a spoiled
// pill of the same rank, and a success without a matching recipe gives a mixed pill.
void brew_slot(const alchemy_bench& bench, const herb_list& herbs, brew_tally& tally) {
    character& player = *game().player;
    const int recipe_id = alchemy_bench::get_liandan_target_id(herbs);
    const int rank = alchemy_bench::get_liandan_agv_rank(herbs);
    const bool succeeded = rng::value() < bench.get_pro(recipe_id, rank);
    if (succeeded) reward_success(player, *bench.now_danlu, rank);

    const int good_pill = recipe_id == 0 ? danyao_id::mixed_pill : recipe_id;
    const ref<item> pill = item::get_item_by_id(item_type::danyao, succeeded ? good_pill : danyao_id::spoiled_pill);
    pill->rank = static_cast<item_rank>(rank);
    player.this_bag->add_item(item_type::danyao, pill->id, 1, pill->rank);
    ingredient_claims(herbs).consume();

    tally.text += pill->_name() + "(" + (succeeded ? "成功" : "失败") + ")";
    tally.wins += succeeded;
    // A failure earns half the rank, rounded down: rank 3 gives 1 and rank 1 gives nothing.
    tally.experience += succeeded ? rank : rank / 2;
    tally.rank_sum += rank;
    tally.records.push_back(recipe_cards::record_of(pill, herbs));
}

// The gourd must be the equipped fabao, and it gains one point of energy for each good pill.
void charge_gourd(character& player, int wins) {
    if (wins == 0 || !player.fabao || player.fabao->id != fabao_id::pill_gourd) return;
    add_to_data(*player.fabao, item_key::energy, static_cast<float>(wins));
    player.tell(text::format("本次炼丹为{0}积累了{1}点能量", player.fabao->_name(), wins));
}

// Saves up ranks on the furnace itself and drops a cinder at every fifth brew. The sum covers all
// slots but is divided by brews, so more slots mean a better cinder: five brews of three slots at
// rank 2 save up 30, which gives rank 6 before the cap at the color rank.
void feed_taotie(character& player, item& furnace, int rank_sum) {
    add_to_data(furnace, "temp_ranks", static_cast<float>(rank_sum));
    add_to_data(furnace, "temp_timer", 1);
    if (furnace.get_data("temp_timer") < brews_per_drop) return;

    const ref<item> cinder = item::get_item_by_id(item_type::lingbao, lingbao_id::furnace_cinder);
    const int rank = to_int(furnace.get_data("temp_ranks")) / brews_per_drop;
    cinder->rank = std::min(static_cast<item_rank>(rank), item_rank::color);
    cinder->set_data(item_key::first_element,
                     item::element_entry(element_tool::five_qi.at(rng::range(0, 5)), drop_points));
    player.this_bag->add_item(cinder);
    player.tell("饕餮丹炉掉落了一个" + cinder->_name());
    // Both counters restart together, or the next cinder would inherit old ranks.
    furnace.set_data("temp_timer", 0);
    furnace.set_data("temp_ranks", 0);
}

void gain_experience(character& player, int experience) {
    if (experience <= 0) return;
    player.add_life_skill_exp(life_skill_id::alchemy, experience);
    player.tell(text::format("丹术熟练度+{0}", experience), tips_type::life_skill);
}

// Stops at 0, the value at which a furnace counts as unusable.
void wear(item& furnace) {
    furnace.set_data(item_key::use_value,
                     std::max(furnace.use_value() - furnace.get_data(item_key::wear_per_brew), 0.f));
}

}  // namespace

// Empty positions are left out, and each herb adds all its elements: two herbs with 2 points of
// the same element come to 4.
herb_mix alchemy_bench::get_material_liandan_data(const herb_list& herbs) {
    herb_mix mix;
    for (const ref<item>& herb : ingredient_claims::without_gaps(herbs)) {
        ++mix.counts[herb->id];
        for (const auto& [e, points] : herb->get_element_point()) mix.points[e] += points;
    }
    return mix;
}

// Makes new items from the ids just to read their points, so the bag isn't touched and the ranks
// in the list play no part.
herb_mix alchemy_bench::get_material_liandan_data(const std::vector<material>& herbs) {
    herb_list fresh;
    for (const material& herb : herbs) fresh.push_back(item::get_item_by_id(item_type::lingbao, herb.id));
    return get_material_liandan_data(fresh);
}

// Recipe ids are positions in the list and the first match wins, so the order of the list matters
// where recipes overlap. A result of 0 is treated by brew_slot as no recipe.
int alchemy_bench::get_liandan_target_id(const herb_list& slot) {
    const herb_mix mix = get_material_liandan_data(slot);
    const std::vector<danfang> recipes = danfang::get_list();
    for (int id = 0; id < count_of(recipes); ++id)
        if (recipes[id].check_danfang_material(mix.points, mix.counts)) return id;
    return 0;
}

int alchemy_bench::get_liandan_agv_rank(const herb_list& slot) {
    return static_cast<int>(ingredient_claims::mean_rank(slot));
}

// With highest rank 4, alchemy level 5 and pill rank 3, the base is 0.2 + 0.2 = 0.4. Three slots
// bring it to 0.324, luck of 10 to 0.424, and a known recipe to 0.574. Each level short of the
// rank costs 0.25, far more than the 0.1 a spare level gives. An unknown recipe can't pass 0.6,
// while a known one has no upper limit here.
float alchemy_bench::get_pro(int recipe_id, int rank) const {
    const character& player = *game().player;
    const int lead = alchemy_level() - rank;
    const float mastery = static_cast<float>(lead) * (lead > 0 ? 0.1f : 0.25f);
    float chance = std::max(static_cast<float>(player.max_rank()) * 0.05f + mastery, 0.f);
    // Counts every slot of the furnace, filled or not, and starts at 1 so that a single slot costs
    // nothing.
    for (int slot = 1; slot < count_of(solt_materials); ++slot) chance *= 0.9f;
    chance += player.lucky * 0.01f;
    if (contains(game().danshu, recipe_id)) return chance + known_recipe_bonus;
    return std::clamp(chance, -10.f, best_unknown_chance);
}

std::string alchemy_bench::get_pro_string(const herb_list& slot) const {
    const float chance = get_pro(get_liandan_target_id(slot), get_liandan_agv_rank(slot));
    // The first word whose number is exceeded wins, so the table must stay in falling order. A
    // chance of exactly 0.5 takes the next word down.
    for (const auto& [above, word] : forecasts)
        if (chance > above) return word;
    return "难于登天";
}

int alchemy_bench::get_liandan_ac_point() const {
    float cost = base_cost;
    for (const herb_list& slot : solt_materials)
        if (!slot.empty()) cost *= cost_growth;
    // Dividing once makes the first filled slot free of growth: one slot costs 30, two about 33,
    // three 36.3 and so 36. The lower bound also covers a bench with no filled slot and rounding
    // just below 30.
    return to_int(std::max(cost / cost_growth, base_cost));
}

bool alchemy_bench::has_filled_slot() const {
    return any_of(solt_materials, [](const herb_list& slot) { return count_of(slot) >= least_herbs; });
}

bool alchemy_bench::check_still_ready() {
    // Putting the furnace down also removes its slots, so the test below fails and the toast
    // speaks of the furnace rather than the herbs.
    if (!inventory::holds(player_bag(), now_danlu)) set_danlu(nullptr);
    empty_uncovered_slots();
    changed_();
    if (!has_filled_slot()) global_tips::tips(now_danlu ? "材料不足" : "你没有炼丹炉,无法炼丹");
    return has_filled_slot();
}

void alchemy_bench::ask_liandan() {
    if (!now_danlu) return global_tips::tips("你还没选择丹炉");
    if (!has_filled_slot()) return global_tips::tips("你至少要为一个药槽填入材料才能开始炼丹");
    // Slots that are no longer covered go before the question is asked, so the cost it quotes is
    // for what is left.
    if (!check_still_ready()) return;
    dialogs().ask(
        {"炼丹", text::format("你是否要消耗{0}行动力炼丹？", get_liandan_ac_point()), [this] { process_liandan(); }});
}

void alchemy_bench::process_liandan() {
    game().remove_ac_point(get_liandan_ac_point());
    // A month may have passed, and taken herbs or the life with it.
    if (scene().life_ended || !check_still_ready()) return;

    character& player = *game().player;
    const ref<item> furnace = now_danlu;
    brew_tally tally;
    // Experience is handed over only after this loop, so a level gained from the brew can't change
    // the chance of its later slots.
    for (const herb_list& slot : solt_materials)
        if (!slot.empty()) brew_slot(*this, slot, tally);
    charge_gourd(player, tally.wins);
    if (furnace->id == wupin_id::taotie_furnace) feed_taotie(player, *furnace, tally.rank_sum);
    gain_experience(player, tally.experience);
    player.this_bag->process_null_item();

    // Wear is charged once for the brew, however many slots were filled.
    wear(*furnace);
    if (furnace->use_value() <= 0) {
        set_danlu(nullptr);
        tally.text += "[丹炉耐久过低,在修复前无法使用]";
    }
    // The slots still list the herbs just used, so those that the bag can't supply again are
    // emptied here.
    empty_uncovered_slots();
    changed_();
    global_tips::tips("你炼制出:" + tally.text);
    // Comes last, when pills, wear and toast are done, so a failure in writing the history costs
    // the player nothing.
    guarded([&] { recipe_cards::add_to_history(tally.records); });
}

}  // namespace qingya
