/*
 * Exercises the alchemy bench from placing herbs to the pills, experience and records that a brew
 * leaves behind. The fixture gives the player an emptied bag, the alchemy skill, neutral luck and
 * plenty of points, so each test sets only what it measures. A brew needs a furnace and filled
 * slots first, then a question that has to be confirmed. Recipes are checked both as rules on
 * element points and herb counts and as cards that are saved, applied and deleted.
 */
#include <fstream>

#include "activities/alchemy_bench.hpp"
#include "activities/danfang.hpp"
#include "activities/game_session.hpp"
#include "activities/recipe_cards.hpp"
#include "core/bag.hpp"
#include "core/ids/items.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/task.hpp"
#include "core/life_skill.hpp"
#include "support/queue_test.hpp"

namespace qingya {
namespace {

using namespace ::testing;
using namespace lingbao_id;

class alchemy_test : public queue_test {
protected:
    void SetUp() override {
        queue_test::SetUp();
        carried = player->this_bag;
        carried->clear_all_items();
        carried->space = 100;
        player->add_life_skill(life_skill_id::alchemy, 3);
        player->lucky = 0;
        game().danshu.clear();
        game().now_ac_point = 10000;
    }

    // Returns the entry found in the bag rather than a new item, because the bench's slots have to
    // refer to what the bag holds.
    ref<item> gain(item_type type, int id, int num = 1, item_rank rank = item_rank::none) {
        carried->add_item(type, id, num, rank);
        return carried->get_item(type, id, rank);
    }

    ref<item> herb(int id, int num = 1, item_rank rank = item_rank::white) {
        return gain(item_type::lingbao, id, num, rank);
    }

    // The furnace goes in before the fills: copy writes over existing slots and adds none, so the
    // list of fills must not be longer than the slots the furnace provides.
    void set_up(int furnace, const std::vector<herb_list>& fills = {}) {
        bench.set_danlu(gain(item_type::wupin, furnace));
        std::ranges::copy(fills, bench.solt_materials.begin());
    }

    // Asking only raises the question; the brew runs when it is confirmed. A test that needs to
    // change the bag in between makes the two calls itself.
    void brew() {
        bench.ask_liandan();
        screens.confirm();
    }

    int pills(int id, item_rank rank = item_rank::none) const {
        return carried->get_item_num(item_type::danyao, id, rank);
    }

    // Searches the whole data folder, so tests need not know which slot folder holds the file. It
    // throws when nothing matches, so the file must have been written before.
    std::filesystem::path slot_file(const std::string& name) const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data_folder))
            if (entry.path().filename() == name) return entry.path();
        throw std::runtime_error("no " + name);
    }

    ref<bag> carried;
    alchemy_bench bench;
};

TEST_F(alchemy_test, every_card_of_the_book_makes_its_own_pill) {
    game().danshu = {1, 2, 3, 5, 6, 7, 8, 9};
    set_up(wupin_id::basic_furnace);
    for (int index = 0; const default_danfang& card : recipe_cards::book()) {
        for (const material& needed : card.materials) herb(needed.id);
        bench.open_solt_editor(0);
        bench.use_danfang(card);
        // The book lists its cards in the order of danshu, so the index walks both together; at()
        // throws if there are more cards than known recipes.
        EXPECT_EQ(alchemy_bench::get_liandan_target_id(bench.solt_materials[0]), game().danshu.at(index++));
    }
}

TEST_F(alchemy_test, a_recipe_wants_exact_points_and_exact_counts_of_the_herbs_it_lists) {
    const danfang recipe{{{element::wood, 4}, {element::fire, 1}}, {{parasol_wood, 1}}};
    // The order of the elements does not matter, and a herb the recipe does not list, here id 0,
    // is ignored. Points and listed herbs must match exactly: wood 5 instead of 4 or two parasol
    // wood instead of one is refused, and so is an additional element.
    EXPECT_TRUE(recipe.check_danfang_material({{element::fire, 1}, {element::wood, 4}}, {{0, 3}, {parasol_wood, 1}}));
    EXPECT_FALSE(recipe.check_danfang_material({{element::fire, 1}, {element::wood, 5}}, {{parasol_wood, 1}}));
    EXPECT_FALSE(recipe.check_danfang_material(recipe.element_point, {{parasol_wood, 2}}));
    EXPECT_FALSE(
        recipe.check_danfang_material({{element::fire, 1}, {element::wood, 4}, {element::gold, 1}}, recipe.materials));
    EXPECT_THAT(recipe.get_string(), AllOf(StartsWith("木四火一,"), HasSubstr("梧桐木"), EndsWith("*1")));
}

TEST_F(alchemy_test, the_chance_follows_level_realm_slots_luck_and_knowledge) {
    player->change_power_rank(pr_type::none, 2);
    player->lucky = 0;
    set_up(wupin_id::guild_furnace);
    // With these settings the chance starts at 0.27. Knowing recipe 5 adds 0.15 and gives 0.42; 70
    // luck then adds 0.7 and gives 1.12, so the value is not capped at 1.
    EXPECT_FLOAT_EQ(bench.get_pro(5, 1), 0.27f);
    EXPECT_EQ(bench.get_pro_string({herb(ironleaf), nullptr}), "如履薄冰");
    EXPECT_EQ(bench.get_pro_string({herb(ironleaf, 1, item_rank::purple)}), "难于登天");
    game().danshu = {5};
    EXPECT_FLOAT_EQ(bench.get_pro(5, 1), 0.42f);
    player->lucky = 70;
    EXPECT_FLOAT_EQ(bench.get_pro(5, 1), 1.12f);
    EXPECT_FLOAT_EQ(bench.get_pro(6, 1), 0.6f);
}

TEST_F(alchemy_test, each_further_filled_slot_costs_a_tenth_more) {
    bench.solt_materials = {{}};
    // An empty bench and one filled slot both cost 30. From then on 30 is multiplied by 1.1 per
    // further slot and cut to a whole number only at the end: four further slots give 43.92, so
    // 43, whereas cutting at each step would give 42.
    for (const int cost : {30, 30, 33, 36, 39, 43, 48, 53, 58}) {
        EXPECT_EQ(bench.get_liandan_ac_point(), cost);
        bench.solt_materials.push_back({herb(ironleaf)});
    }
}

TEST_F(alchemy_test, a_brew_pays_each_slot_by_its_outcome_and_keeps_the_fills_that_can_be_repeated) {
    game().danshu = {0};
    player->lucky = 100;
    gain(item_type::fabao, fabao_id::pill_gourd)->equip(player);
    // Six leaves cover one brew of two slots with two leaves each and leave two over. Those refill
    // the first slot, while the second stays empty.
    const ref<item> leaf = herb(ironleaf, 6, item_rank::blue);
    set_up(wupin_id::nurturing_furnace, {{leaf, leaf}, {leaf, leaf}});
    const float power = player->get_power();
    brew();
    EXPECT_EQ(pills(danyao_id::mixed_pill, item_rank::blue), 2);
    EXPECT_GT(player->get_power(), power);
    EXPECT_EQ(player->fabao->get_data("power_point"), 2);
    EXPECT_EQ(game().now_ac_point, 10000 - 33);
    EXPECT_THAT(bench.solt_materials, ElementsAre(SizeIs(2), IsEmpty()));

    player->lucky = -100;
    // One use is left, so the next brew wears the furnace out. The separate reference keeps it
    // within reach after the bench lets go of it.
    bench.now_danlu->set_data("use_value", 1);
    const ref<item> furnace = bench.now_danlu;
    brew();
    EXPECT_EQ(pills(danyao_id::spoiled_pill, item_rank::blue), 1);
    // Two successful slots earned 3 each and the spoiled one earned 1, which makes 7.
    EXPECT_EQ(player->find_life_skill(life_skill_id::alchemy)->exp, 3 + 3 + 1);
    EXPECT_FALSE(contains(carried->items, leaf));
    EXPECT_EQ(furnace->use_value(), 0);
    EXPECT_TRUE(screens.toasted("(失败)[丹炉耐久过低,在修复前无法使用]"));
    // Starting again drops the worn-out furnace, and it no longer counts as one the player could
    // select.
    bench.start();
    EXPECT_EQ(bench.now_danlu, nullptr);
    bench.select_danlu();
    EXPECT_TRUE(screens.toasted("你没有炼丹炉,无法炼丹"));
}

TEST_F(alchemy_test, a_first_pill_completes_its_quest_even_when_the_brew_passes_the_month) {
    player->lucky = 100;
    game().danshu = {danyao_id::gold_pill};
    game().tam->add_task(task_id::brew_pill);
    set_up(wupin_id::basic_furnace, {{herb(ironleaf), herb(goldthread_orchid)}});
    // A single point does not pay for a brew, so the month has to pass on the way. Ending with
    // more than one point shows that it did, and the quest must still be completed.
    game().now_ac_point = 1;
    brew();
    EXPECT_GT(game().now_ac_point, 1);
    EXPECT_EQ(pills(danyao_id::gold_pill), 1);
    EXPECT_TRUE(game().tam->contains_old_task(task_id::brew_pill));
}

TEST_F(alchemy_test, the_greedy_furnace_drops_a_herb_every_fifth_brew_of_no_more_than_the_top_rank) {
    const ref<item> leaf = herb(ironleaf, 99, item_rank::blue);
    set_up(wupin_id::taotie_furnace, std::vector<herb_list>(4, {leaf, leaf}));
    for (int round = 1; round <= 10; ++round) {
        brew();
        // Integer division gives the expected drops: none up to round 4, one from round 5, two at
        // round 10. The 99 leaves are enough, as five rounds use 8 and five use 2, 50 in all.
        ASSERT_THAT(carried->get_all_item(item_type::lingbao, furnace_cinder), SizeIs(round / 5));
        // The second drop comes from rounds with a single filled slot, which gives it a lower rank
        // than the first.
        if (round == 5) bench.solt_materials = {{leaf, leaf}, {}, {}, {}};
    }
    const auto drops = carried->get_all_item(item_type::lingbao, furnace_cinder);
    EXPECT_EQ(drops[0]->rank, item_rank::color);
    EXPECT_EQ(drops[1]->rank, item_rank::blue);
    EXPECT_THAT(drops[1]->get_element_point(), ElementsAre(Pair(Le(element::ground), 3)));
    const auto history = default_danfang::get_liandan_history();
    // 25 slots were brewed, yet the history holds 20 entries, and the last id is one less than
    // that count.
    EXPECT_THAT(history, SizeIs(20));
    EXPECT_EQ(history.back().id, 19);
}

TEST_F(alchemy_test, only_what_the_bag_still_holds_can_be_placed_or_brewed) {
    // pick_danlu turns this furnace down although it is in the bag. set_danlu, which set_up uses,
    // puts one in directly.
    bench.pick_danlu(gain(item_type::wupin, wupin_id::taotie_furnace));
    EXPECT_EQ(bench.now_danlu, nullptr);

    const ref<item> leaf = herb(ironleaf, 2);
    set_up(wupin_id::guild_furnace, {{leaf, leaf}});
    // Both leaves already lie in the first slot, so none is left to offer. For the same reason the
    // card changes nothing, whether or not a slot is open for editing.
    EXPECT_THAT(bench.get_can_use_liandan_material_list(), IsEmpty());
    const default_danfang card = recipe_cards::record_of(item::get_item_by_id(item_type::danyao, 4), {leaf, leaf});
    bench.use_danfang(card);
    EXPECT_THAT(bench.solt_materials, ElementsAre(SizeIs(2), IsEmpty()));
    bench.open_solt_editor(1);
    bench.use_danfang(card);
    EXPECT_EQ(bench.edited_slot(), herb_list(5));
    bench.sure_create_danfang();

    bench.ask_liandan();
    // The bag again holds two ironleaf, but as a new entry. The slots still refer to the removed
    // one, so confirming brews nothing.
    carried->remove_entry(leaf);
    herb(ironleaf, 2);
    screens.confirm();
    EXPECT_THAT(carried->get_range_by_type(item_type::danyao), IsEmpty());
}

TEST_F(alchemy_test, deleting_saved_recipes_removes_exactly_those) {
    game().danshu = {1, 2, 3, 5};
    for (const default_danfang& card : recipe_cards::book()) recipe_cards::set_deafult_danfnag(card);
    // Positions close up after a deletion. Of the cards for 1, 2, 3 and 5 the first call removes
    // 1; position 1 of the remaining 2, 3 and 5 is then 3, so 2 and 5 stay.
    recipe_cards::delete_danfang(default_danfang::get_default_danfang().at(0));
    recipe_cards::delete_danfang(default_danfang::get_default_danfang().at(1));
    const auto saved = default_danfang::get_default_danfang();
    ASSERT_THAT(saved, ElementsAre(Field(&default_danfang::name, "洗尘丹"), Field(&default_danfang::name, "金元丹")));
    EXPECT_THAT(recipe_cards::material_lines(saved[0], true, false),
                ElementsAre(_, _, "<rotate=90>石衣·下·2</rotate>"));
}

TEST_F(alchemy_test, a_damaged_file_is_reported_and_neither_costs_the_brew_nor_is_written_over) {
    player->lucky = 100;
    game().danshu = {danyao_id::gold_pill};
    set_up(wupin_id::basic_furnace, {{herb(ironleaf, 2), herb(goldthread_orchid, 2)}});
    // This brew and the saved card create the two files that slot_file looks for below. With two
    // of each herb there is enough left for a second brew after the damage.
    brew();
    recipe_cards::set_deafult_danfnag(recipe_cards::book().at(0));
    const std::vector files = {slot_file("liandan_history.bin"), slot_file("default_danfang.bin")};
    for (const auto& file : files) std::ofstream(file) << "torn";
    screens.toasts.clear();

    EXPECT_THAT(errors_of([&] { brew(); }), ElementsAre(HasSubstr("liandan_history.bin")));
    EXPECT_EQ(pills(danyao_id::gold_pill), 2);
    EXPECT_THAT(errors_of([] { recipe_cards::set_deafult_danfnag(recipe_cards::book().at(0)); }), SizeIs(1));
    // The single toast comes from the brew that worked; the recipe that could not be saved must
    // not announce success.
    EXPECT_THAT(screens.toasts, ElementsAre(HasSubstr("你炼制出:")));
    for (const auto& file : files) EXPECT_EQ(std::filesystem::file_size(file), 4u);

    // Saving and loading the game must still work while the two damaged files lie in its folder.
    game_session::save_game(false);
    EXPECT_THAT(errors_of([] { game_session::load_game(game().save_id); }), IsEmpty());
}

}  // namespace
}  // namespace qingya
