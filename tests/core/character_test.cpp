/*
 * Checks the rules a character keeps when copied, paid, hurt, judged or moved between sects and
 * factions. Several of them treat the player differently from others, so tests often put the
 * player next to a plain character in the same fresh game. Affinity is the most entangled part: a
 * change is bent by the character's nature, stored on both sides, and may then fire an event or
 * end an exchange of letters. Membership is kept both on the character and in the sect's own list,
 * and the two have to agree.
 */
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/nature.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/task.hpp"
#include "core/item.hpp"
#include "core/outfitting.hpp"
#include "core/power_rank.hpp"
#include "support/game_test.hpp"
#include "support/people.hpp"
#include "world/event_manager.hpp"
#include "world/organization.hpp"
#include "world/task_manager.hpp"
#include "world/team.hpp"

namespace qingya {
namespace {

using ::testing::HasSubstr;
using character_test = game_test;

TEST_F(character_test, a_copy_wears_its_own_equipment_and_owns_its_parts) {
    const auto original = add_plain_npc();
    original->this_bag->add_item(item_type::lingbao, lingbao_id::spirit_grass);
    outfitting::equip_new(original, item_type::weapon, weapon_id::iron_sword);
    character_tool::set_base_skill_system(original, method_id::basic_qi, 1);

    const auto twin = original->copy();

    // The grass lies at 0 and the sword at 1. The copy has to wield the entry of its own bag, or
    // the two characters would share one weapon.
    EXPECT_EQ(twin->weapon, twin->this_bag->items.at(1));
    EXPECT_NE(twin->weapon, original->weapon);
    // A part that still named the original as its master would act on the wrong character.
    EXPECT_EQ(twin->this_bag->master->self(), twin);
    EXPECT_EQ(twin->power_ranks.at(0)->master->self(), twin);
    EXPECT_EQ(twin->find_now_skill_system()->master->self(), twin);

    // These are positions in the bag, looked up again when the parts are bound. Position 99 lies
    // beyond the two entries and has to leave the chest empty.
    twin->equip_indexs = {99, 1};
    twin->bind_master();
    EXPECT_FALSE(twin->chest);
}

TEST_F(character_test, only_the_player_cannot_go_into_debt) {
    const auto other = add_plain_npc();
    player->this_money = other->this_money = money(0, 1, 0);

    // One silver is 1000 copper, so this is one too many. The refusal must leave the sum as it
    // was, which the next payment shows by ending at exactly 0.
    EXPECT_FALSE(player->change_money(money(0, 0, -1001)));
    EXPECT_TRUE(screens.toasted("金钱不足"));
    EXPECT_TRUE(player->change_money(money(0, 0, -1000)));
    EXPECT_EQ(player->this_money.get_all_copper(), 0);
    EXPECT_TRUE(other->change_money(money(0, 0, -1001)));
    EXPECT_EQ(other->this_money.get_all_copper(), -1);
}

TEST_F(character_test, death_comes_at_zero_hit_points_and_spares_protected_story_characters) {
    const auto other = add_plain_npc();
    // Leaves exactly half a point, which is still alive; losing that half reaches 0 and takes the
    // character out of the world.
    other->change_hp(0.5f - other->hp);
    EXPECT_TRUE(contains(game().npcs, other));
    other->change_hp(-0.5f);
    EXPECT_FALSE(contains(game().npcs, other));

    const auto smith = add_story_npc(npc_id::master_smith);
    outfitting::equip_new(player, item_type::weapon, weapon_id::cursed_sword);
    // While the setting is off a protected character does not die, and the bearer of the cursed
    // sword gains no yeli from the attempt.
    EXPECT_FALSE(smith->dead(player));
    EXPECT_EQ(player->yeli, 0);
    game().setting->npc_dead = true;
    EXPECT_TRUE(smith->dead(player));
    EXPECT_EQ(player->yeli, 40);
    EXPECT_FALSE(character_tool::find_character_by_id(smith->id));

    player->change_hp(-player->max_hp);
    EXPECT_THAT(screens.dead_text, HasSubstr("血气亏损"));
}

TEST_F(character_test, natures_bend_affinity_in_both_directions) {
    // A tolerant character shrugs off a loss of 10 but takes one of 11 in full. A warm one turns a
    // gain of 5 into 7 and leaves losses alone, an aloof one stops at 199, and for a cruel one 500
    // becomes 400 in either direction.
    const struct {
        int nature, change, expected;
    } cases[] = {
        {nature_id::tolerant, -10, 0},  {nature_id::tolerant, -11, -11}, {nature_id::warm, 5, 7},
        {nature_id::warm, -5, -5},      {nature_id::aloof, 300, 199},    {nature_id::cruel, 500, 400},
        {nature_id::cruel, -500, -400},
    };
    for (const auto& [nature, change, expected] : cases) {
        const auto c = add_plain_npc();
        c->this_nature = {nature};
        c->change_heart_value(player, change);
        EXPECT_EQ(value_or(c->heart_value, player->id), expected) << nature << " " << change;
        // Affinity is mutual, so the bent value and not the raw change has to arrive on the
        // player's side too.
        EXPECT_EQ(value_or(player->heart_value, c->id), expected);
    }
}

TEST_F(character_test, affinity_past_a_threshold_fires_its_event_once_and_ends_letters) {
    const auto c = add_plain_npc();
    game().zhiyuan = {c->id};
    c->heart_value_event = {{event_id::haunting, 100}, {event_id::old_age, -100}};
    // Reaching 100 is not yet past it; the next point fires the event and removes it, so it cannot
    // fire again.
    c->change_heart_value(player, 100);
    EXPECT_EQ(c->heart_value_event.size(), 2u);
    c->change_heart_value(player, 1);
    EXPECT_FALSE(contains(c->heart_value_event, event_id::haunting));
    EXPECT_TRUE(contains(c->heart_value_event, event_id::old_age));

    // From 101 this leads to -20, where the letters still go on. One point less ends them.
    c->change_heart_value(player, -121);
    EXPECT_FALSE(game().zhiyuan.empty());
    c->change_heart_value(player, -1);
    EXPECT_TRUE(game().zhiyuan.empty());
    EXPECT_TRUE(screens.logged("他断绝了与你的纸鸢联系"));
}

TEST_F(character_test, the_sword_sect_judges_the_bearer_of_its_sword_and_its_sworn_enemy) {
    const auto disciple = add_plain_npc();
    EXPECT_EQ(disciple->get_heart_value(player->id), 10);
    disciple->change_team(team_type::jianyi);
    player->weapon = item::get_item_by_id(item_type::weapon, weapon_id::guichen_sword);
    EXPECT_EQ(disciple->get_heart_value(player->id), 300);
    // The buff carries the number of the sect that has sworn enmity, which outweighs the sword in
    // his hand.
    player->add_buff(buff_id::sworn_enemy, static_cast<float>(team_type::jianyi));
    EXPECT_EQ(disciple->get_heart_value(player->id), 0);
    // A reputation just below zero is enough to turn the sworn enemy's 0 into -400.
    player->world_effect = -1;
    EXPECT_EQ(disciple->get_heart_value(player->id), -400);
}

TEST_F(character_test, a_deed_is_weighed_against_the_present_bounty) {
    // Level -1 adds the plain value and leaves the reputation alone. Level 5 lifts an empty bounty
    // to 10000 although the value is 10, while at 60000 a deed of level 4 adds nothing. From 1200
    // the same value of 100 counts as 120 at level 4 and as 80 at level 2, and the reputation
    // falls by as much. Paying off 80 from 50 stops at 0.
    const struct {
        int bounty, value, level, new_bounty, reputation;
    } cases[] = {
        {999, 500, -1, 1499, 0},    {0, 10, 5, 10000, -10000}, {60000, 10, 4, 60000, 0},
        {1200, 100, 4, 1320, -120}, {1200, 100, 2, 1280, -80}, {50, -80, 1, 0, 0},
    };
    for (const auto& [bounty, value, level, new_bounty, reputation] : cases) {
        const auto c = add_plain_npc();
        c->reward = bounty;
        c->change_reward(value, level, "");
        EXPECT_EQ(c->reward, new_bounty);
        EXPECT_EQ(c->world_effect, reputation);
    }
    // The bounties of others, however high, do not bring the player's hint.
    EXPECT_FALSE(game().tam->contains(task_id::bounty_hint));

    player->reward = 999;
    // The new bounty of 1499 falls into the second grade, which the returned text names along with
    // the change.
    EXPECT_EQ(player->change_reward(500, -1, "偷盗"), "偷盗[悬赏+500(第2等级)]");
    EXPECT_TRUE(game().tam->contains(task_id::bounty_hint));
}

TEST_F(character_test, reputation_titles_follow_size_and_sign) {
    // The two signs have steps of their own: -100 already has a title, while 999 still reads like
    // -99.
    const std::pair<int, const char*> cases[] = {{-99, "默默无名"},  {-100, "声名不彰"},   {999, "默默无名"},
                                                 {1000, "崭露头角"}, {-50000, "小儿止啼"}, {1000000, "誉满九州"}};
    for (const auto& [reputation, title] : cases) {
        player->world_effect = reputation;
        EXPECT_EQ(player->get_world_effect_name(), title);
    }
}

TEST_F(character_test, rejoining_a_sect_does_not_double_its_people) {
    // Leaving first makes the next call a real entry, whichever sect the player starts in.
    player->change_team(team_type::none);
    player->change_team(team_type::jianyi);
    EXPECT_EQ(player->find_power_rank(pr_type::jianyi)->rank, 1);
    EXPECT_NE(player->get_identity(), "");
    // One of the sect's people is hidden before the count. Joining again must neither create him
    // anew nor add the others a second time.
    character_tool::hide_npc(npc_id::sword_elder);
    const auto people = game().npcs.size();

    player->change_team(team_type::none);
    EXPECT_FALSE(contains(game().teams.at(team_type::jianyi)->member_rank, player->id));
    player->change_team(team_type::jianyi);
    EXPECT_EQ(game().npcs.size(), people);
}

TEST_F(character_test, a_dissolved_faction_gives_no_title_and_takes_no_members) {
    const auto member = add_plain_npc();
    member->change_organization(organization_type::weisheng);
    EXPECT_NE(member->get_identity(), "");
    // The member still carries the faction's type although its entry is gone, so the lookups that
    // follow have to cope with finding nothing.
    game().organizations.erase(organization_type::weisheng);

    EXPECT_EQ(member->get_identity(), "");
    // Joining a faction that is gone is turned down, and the player stays without one.
    player->change_organization(organization_type::weisheng);
    EXPECT_EQ(player->organization, organization_type::none);
    // Leaving has to work even though there is no list left to be struck from.
    member->change_organization(organization_type::none);
    EXPECT_EQ(member->organization, organization_type::none);
}

}  // namespace
}  // namespace qingya
