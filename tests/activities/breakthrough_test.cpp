/*
 * Follows a breakthrough from choosing a track and a mode, through laying five herbs, to the
 * attempt and its outcome. process_tupo_text reports the chance, the wording and whether the
 * conditions are met without spending anything; attempt acts on the same state. The fixture sets
 * realm and cultivation exactly, since both the conditions and the chance depend on them. The
 * track, mode and formation persist between calls, which is why a test can change one and read the
 * result again.
 */
#include "activities/breakthrough.hpp"

#include "core/bag.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "core/ids/wudao.hpp"
#include "core/power_rank.hpp"
#include "support/memberships.hpp"
#include "support/story_test.hpp"

namespace qingya {
namespace {

using namespace breakthrough;
using testing::HasSubstr;
using testing::IsEmpty;

class rising : public story_test {
protected:
    // On the general track, holding that share of the realm's cap.
    void stand_at(int rank, float share) {
        // temp_max_rank is set along with the rank so that both agree on the realm.
        player->find_power_rank(pr_type::none)->rank = player->temp_max_rank = rank;
        // All six values are cleared first, so that the gold set next is the whole cultivation.
        player->gold = player->wood = player->water = player->fire = player->ground = player->strength = 0;
        player->gold = share * static_cast<float>(power_rank_tool::get_base_rank_limit(rank));
    }

    void place(const std::vector<int>& ranks) {
        for (const int rank : ranks)
            player->this_bag->add_item(item_type::lingbao, lingbao_id::spirit_grass, 1, static_cast<item_rank>(rank));
        // This opens the choice of herbs, which the picks below answer one by one. The herbs must
        // be in the bag before it opens, or it refuses.
        place_formation([] {});
        for (const int rank : ranks) screens.pick_item(herbs(rank));
    }
    void place_five(int rank) { place(std::vector(formation_size, rank)); }

    ref<item> herbs(int rank) {
        return player->this_bag->get_item(item_type::lingbao, lingbao_id::spirit_grass, static_cast<item_rank>(rank));
    }

    // Choosing the track opens a window with the modes; the frames have to settle before its
    // button can be pressed. An unavailable track fails here and leaves the helper early.
    void choose_mode(pr_type track, const std::string& caption) {
        ASSERT_TRUE(choose_track(track));
        frames().settle();
        press(caption);
    }
};

TEST_F(rising, the_chance_sums_readiness_formation_and_blessings) {
    stand_at(2, 0.8f);
    ASSERT_TRUE(choose_track(pr_type::none));
    struct formation_case {
        std::vector<int> ranks;
        float chance;
        const char* words;
    };
    // At realm 2 with a share of 0.8 only the formation counts: five herbs of rank 3 add 0.1 and
    // five of rank 1 take 0.1 away. One herb of rank 2 among four of rank 3 already brings the
    // bonus down to nothing.
    for (const auto& [ranks, chance, words] : {formation_case{{3, 3, 3, 3, 3}, 0.1f, "+10%"},
                                               {{1, 1, 1, 1, 1}, -0.1f, "-10%"},
                                               {{3, 3, 3, 3, 2}, 0.0f, "没有任何变化"}}) {
        place(ranks);
        EXPECT_NEAR(process_tupo_text().now_tupo_pro, chance, 1e-5);
        EXPECT_THAT(process_tupo_text().tupo_text, HasSubstr(words));
    }

    // The last formation still lies there and adds nothing, so the 0.8 expected below comes from
    // the higher share and the blessings.
    stand_at(2, 0.85f);
    for (const int id :
         {buff_id::heart_demon_slain, buff_id::learned_from_failure, buff_id::well_prepared, buff_id::wine_clarity})
        player->add_buff(id);
    player->wudao[wudao_id::steady_breakthrough] = 1;
    EXPECT_NEAR(process_tupo_text().now_tupo_pro, 0.25f + 0.3f + 0.15f + 0.1f, 1e-5);
}

TEST_F(rising, refusals_cost_nothing) {
    const int points = game().now_ac_point;
    stand_at(4, 1);
    ASSERT_TRUE(choose_track(pr_type::none));
    place_formation([] {});
    EXPECT_TRUE(screens.toasted("没有足够的灵宝"));
    EXPECT_FALSE(attempt());

    // Even with full cultivation and herbs, realm 4 needs a status that the player does not have
    // yet. Once the status is added, a share of 0.79 falls short of the required 0.8.
    place_five(4);
    EXPECT_THAT(process_tupo_text().tupo_text, testing::StartsWith("\n没有"));
    EXPECT_FALSE(attempt());
    player->add_buff(buff_id::general_realm_4);
    stand_at(4, 0.79f);
    EXPECT_THAT(process_tupo_text().tupo_text, testing::StartsWith("当前修为未满足"));
    EXPECT_FALSE(attempt());
    // No refusal up to here may have touched the points or the five herbs.
    EXPECT_EQ(game().now_ac_point, points);
    EXPECT_EQ(herbs(4)->num, 5);

    player->change_power_rank(pr_type::jianyi, 4);
    EXPECT_FALSE(choose_track(pr_type::jianyi));
    stand_at(6, 1);
    EXPECT_FALSE(choose_track(pr_type::none));
    stand_at(1, 1);
    player->add_buff(buff_id::damaged_essence);
    EXPECT_FALSE(choose_track(pr_type::none));
}

TEST_F(rising, a_formation_needs_its_own_herbs_still_in_the_bag) {
    place_five(2);
    // The shared item list is overwritten on purpose: the formation must remember its own herbs
    // and still count five.
    game().temp_item_list = {herbs(2)};
    EXPECT_EQ(count_of(formation()), 5);
    // Once the stack no longer covers all five, the whole formation counts as empty instead of
    // shrinking.
    player->this_bag->lower_entry(herbs(2));
    EXPECT_THAT(formation(), IsEmpty());
}

TEST_F(rising, each_high_realm_trades_its_status_for_the_next) {
    // The order matters: the attempt at realm 4 needs the status won at realm 3 and gives it up
    // for the next one. After realm 5 none is left.
    for (const auto& [rank, held] :
         {std::pair{3, std::vector{buff_id::general_realm_4}}, {4, {buff_id::general_realm_5}}, {5, {}}}) {
        stand_at(rank, 1);
        ASSERT_TRUE(choose_track(pr_type::none));
        place_five(rank);
        ASSERT_TRUE(attempt());
        EXPECT_EQ(player->max_rank(), rank + 1);
        EXPECT_EQ(filter(std::vector{buff_id::general_realm_4, buff_id::general_realm_5, buff_id::yaocang_realm_4},
                         [&](int id) { return player->contains_buff(id); }),
                  held);
    }
}

TEST_F(rising, a_failure_uses_up_the_points_the_herbs_and_the_earlier_lesson) {
    stand_at(3, 0.8f);
    player->add_buff(buff_id::learned_from_failure);
    const int points = game().now_ac_point;
    ASSERT_TRUE(choose_track(pr_type::none));
    place_five(1);
    // True means that the attempt was made, not that it succeeded; the event shown and the
    // unchanged realm tell the outcome.
    ASSERT_TRUE(attempt());

    EXPECT_EQ(shown_id(), event_id::breakthrough_failure);
    EXPECT_EQ(player->max_rank(), 3);
    EXPECT_EQ(game().now_ac_point, points - 60);
    EXPECT_FALSE(herbs(1));
    EXPECT_FALSE(player->contains_buff(buff_id::learned_from_failure));
}

TEST_F(rising, the_sword_modes_measure_intent) {
    join(team_type::jianyi);
    stand_at(2, 0);
    player->change_power_rank(pr_type::jianyi, 1);
    // 140 is below the 160 that the heart sword asks for, so the text shows both numbers; 200
    // further down is enough.
    player->find_power_rank(pr_type::jianyi)->value = 140;
    place_five(1);
    choose_mode(pr_type::jianyi, "心剑");
    EXPECT_THAT(process_tupo_text().tupo_text, HasSubstr("(140/160)"));
    choose_mode(pr_type::jianyi, "注灵");
    EXPECT_THAT(process_tupo_text().tupo_text, HasSubstr("一把剑"));
    player->this_bag->add_item(item_type::weapon, weapon_id::iron_sword);
    EXPECT_NEAR(process_tupo_text().now_tupo_pro, 0.25f, 1e-5);
    // The ordinary mode still asks for cultivation, of which stand_at(2, 0) leaves none.
    choose_mode(pr_type::jianyi, "寻常");
    EXPECT_FALSE(process_tupo_text().tupo_check);

    player->find_power_rank(pr_type::jianyi)->value = 200;
    choose_mode(pr_type::jianyi, "心剑");
    ASSERT_TRUE(attempt());
    EXPECT_EQ(player->find_power_rank(pr_type::jianyi)->rank, 2);
    EXPECT_EQ(game().xinjian_level, 1);
    EXPECT_TRUE(game().tam->contains(task_id::forge_heart_sword));
}

TEST_F(rising, a_heart_sword_breakthrough_sends_nobody_to_a_burnt_villa) {
    join(team_type::jianyi);
    // Without the villa the breakthrough still raises the heart sword's level, but the task that
    // would lead there is not given.
    map_tool::remove_place(place_id::sword_villa);
    stand_at(2, 0);
    player->find_power_rank(pr_type::jianyi)->value = 200;
    place_five(1);
    choose_mode(pr_type::jianyi, "心剑");
    ASSERT_TRUE(attempt());
    EXPECT_EQ(game().xinjian_level, 1);
    EXPECT_FALSE(game().tam->contains(task_id::forge_heart_sword));
}

TEST_F(rising, a_talisman_breakthrough_turns_the_talisman_into_cultivation) {
    stand_at(2, 0.5f);
    player->change_power_rank(pr_type::yaocang, 1);
    place_five(1);
    choose_mode(pr_type::yaocang, "符箓");
    EXPECT_THAT(process_tupo_text().tupo_text, HasSubstr("未持有"));

    // The talisman's stored value of 400 turns into 12 points of cultivation, and the talisman is
    // used up.
    player->this_bag->add_item(item_type::fulu, fulu_id::breakthrough, 1, item_rank::white,
                               item_datas{{"use_value", 400}});
    ASSERT_TRUE(attempt());
    EXPECT_TRUE(screens.logged("(修为+12)"));
    EXPECT_EQ(game().fudao_level, 1);
    EXPECT_FALSE(player->this_bag->contains_item(item_type::fulu, fulu_id::breakthrough));
}

}  // namespace
}  // namespace qingya
