/*
 * Plays cultivation, breakthroughs and the events around them, and checks the conditions that open
 * or close each step. The tests give the player a method, a realm, buffs or items, show the event
 * and compare its text and buttons with what was prepared. Several show the same event again after
 * changing one condition, so the difference in the result can be laid to that change. Method
 * progress lives in the skill system object that the fixture hands back, which the events alter in
 * place.
 */
#include "combat/skill_system.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/method.hpp"
#include "core/scene_state.hpp"
#include "events/scripts/script_tools.hpp"
#include "support/memberships.hpp"
#include "support/story_test.hpp"
#include "world/place_entity.hpp"
#include "world/time_manager.hpp"

namespace qingya {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class cultivation_events : public story_test {
protected:
    // Equips the method and returns the player's current skill system. Callers keep the handle and
    // read level and now_process from it after an event, so it must refer to the object the event
    // changes.
    ref<skill_system> practise(int method, int level) {
        character_tool::set_base_skill_system(player, method, level);
        return player->find_now_skill_system();
    }
};

TEST_F(cultivation_events, a_year_of_cultivation_passes_a_year_and_lets_a_bounty_fade) {
    player->reward = 90;
    game().now_ac_point = 0;
    show(event_id::cultivate);
    EXPECT_THAT(shown_text(), HasSubstr("效率增加10%"));
    press("一年(2880)");
    // A year is 2880 action points, or 240 a month. The 96 power gained come to 8 a month, and
    // over the same year the bounty falls by 40, from 90 to 50.
    EXPECT_FLOAT_EQ(player->get_power(), 96);
    EXPECT_EQ(game().tm->now_year, 1);
    EXPECT_EQ(player->reward, 50);
    EXPECT_FALSE(game().xiulianing);
}

TEST_F(cultivation_events, yaoming_turns_drunkenness_into_cultivation) {
    player->change_power_rank(pr_type::none, 3);
    practise(method_id::yaoming, 2);
    player->add_buff(buff_id::drunk, 15);
    show(event_id::cultivate);
    // 16 with 30% more is 20.8; the substring match below pins just the leading 20.
    press("一月");
    EXPECT_THAT(shown_text(), HasSubstr("修为+20"));  // 16 a month, and 30% more
    EXPECT_FALSE(player->contains_buff(buff_id::drunk));
}

TEST_F(cultivation_events, a_method_rises_only_with_full_progress_and_a_higher_realm) {
    show(event_id::method_breakthrough);
    EXPECT_THAT(shown_text(), HasSubstr("当前未装备心法"));

    const auto method = practise(method_id::basic_qi, 1);
    // Level 1 keeps its requirement at index 0. Filling it meets the first condition, so the realm
    // alone holds the breakthrough back.
    method->now_process = method->max_process.at(0);
    show(event_id::method_breakthrough);
    // The match spans both lines, which ties the met condition to the progress and the unmet one
    // to the realm.
    EXPECT_THAT(shown_text(), HasSubstr("(条件满足)\n　　境界限制:任意境界最少达到2阶(条件不满足)"));
    EXPECT_THAT(captions(), ElementsAre("确定"));

    player->change_power_rank(pr_type::none, 2);
    show(event_id::method_breakthrough);
    press("突破");
    EXPECT_EQ(method->level, 2);
    EXPECT_EQ(game().now_ac_point, 210);

    // Once the method is complete, the event reports that no further breakthrough exists, although
    // the realm is still high enough for the earlier one.
    skill_system::make_level_up(method, 6);
    show(event_id::method_breakthrough);
    EXPECT_THAT(shown_text(), HasSubstr("圆满(已最大,无法突破)"));
}

TEST_F(cultivation_events, a_drinking_method_needs_the_riddle_and_enough_drunkenness) {
    practise(method_id::drinking, 1);
    player->change_power_rank(pr_type::none, 2);
    show(event_id::method_breakthrough);
    EXPECT_THAT(shown_text(), HasSubstr("突破方式还未解明"));

    // Until this event is in the history the text does not even name the conditions, though the
    // realm already suffices.
    game().event_history.push_back(event_id::riddle_drunkenness);
    player->add_buff(buff_id::drunk, 4);
    show(event_id::method_breakthrough);
    EXPECT_THAT(shown_text(), HasSubstr("条件不满足[任意最大境界达到二阶,拥有5层及以上的醉意]"));

    // Stacks add up: 4 and 1 make the 5 layers required, where 4 alone were refused.
    player->add_buff(buff_id::drunk, 1);
    show(event_id::method_breakthrough);
    press("突破");
    // The breakthrough queues both follow-up events, and ElementsAre fixes their order as well.
    EXPECT_THAT(game().em->event_list, ElementsAre(event_id::drinking_paths, event_id::wine_talks_offered));
}

TEST_F(cultivation_events, the_fifth_drinking_stage_brings_insight_only_to_the_wise) {
    // The first two rows sit on either side of the threshold, 99 and 100 intelligence. The third
    // shows that the insight gained depends on the method.
    const struct {
        int method, intelligence, buff;
        bool has_insight;
    } cases[] = {{method_id::huanghu, 99, buff_id::qiwulun, false},
                 {method_id::huanghu, 100, buff_id::qiwulun, true},
                 {method_id::drinking, 100, buff_id::yangshengzhu, true}};
    for (const auto& c : cases) {
        // A fresh game for each row keeps buffs and queued events of the previous row out of the
        // checks.
        start_game();
        practise(c.method, 4);
        player->intelligence = c.intelligence;
        player->set_data("zuilun_timer", 10);
        show(event_id::method_breakthrough_success);
        EXPECT_EQ(player->contains_buff(c.buff), c.has_insight);
        // Exactly one of two follow-ups is looked for: the winery lesson with insight, the snow
        // mountain without it.
        EXPECT_TRUE(
            game().em->contains_event(c.has_insight ? event_id::winery_last_lesson : event_id::snow_mountain_calls));
    }
}

TEST_F(cultivation_events, a_failed_talisman_breakthrough_weakens_the_talisman_if_there_is_one) {
    player->change_power_rank(pr_type::yaocang, 1);
    scene().now_tupo_type = pr_type::yaocang;
    show(event_id::talisman_breakthrough_mode);
    press("符箓突破");
    // The bag holds no talisman yet, so the failure must pass without one to weaken.
    show(event_id::breakthrough_failure);

    give_item(item_type::fulu, fulu_id::breakthrough, 1, item_rank::white);
    const auto talisman = player->this_bag->get_item(item_type::fulu, fulu_id::breakthrough);
    // One failure takes the talisman from 200 to 160.
    talisman->set_data("use_value", 200);
    show(event_id::breakthrough_failure);
    EXPECT_FLOAT_EQ(talisman->use_value(), 160);
}

TEST_F(cultivation_events, the_sword_breakthroughs_promise_a_heart_sword_only_while_the_villa_can_forge_one) {
    join(team_type::jianyi);
    show(event_id::sword_breakthrough_mode);
    EXPECT_THAT(shown_text(), HasSubstr("日后在万剑山庄铸出的心剑便更利一分"));

    // The forge is lost in two ways, one after the other. First its event is removed while the
    // villa still stands, then the villa itself is erased, so the text must also cope with a place
    // that is no longer in the map.
    const auto villa = game().place_entitys.at(place_id::sword_villa);
    villa->remove_event_by_id(event_id::heart_sword_forge);  // forged already
    show(event_id::sword_breakthrough_mode);
    EXPECT_THAT(shown_text(), HasSubstr("这口剑只能养在心里"));
    EXPECT_THAT(shown_text(), Not(HasSubstr("铸出的心剑")));

    game().place_entitys.erase(place_id::sword_villa);  // burnt
    show(event_id::sword_breakthrough_mode);
    EXPECT_THAT(shown_text(), HasSubstr("这口剑只能养在心里"));
}

TEST_F(cultivation_events, the_heart_demon_shows_its_face_only_at_the_first_meeting) {
    // The event itself remembers the meeting; nothing is written into the history by hand before
    // it is shown again.
    show(event_id::heart_demon);
    EXPECT_THAT(shown_text(), HasSubstr("是你的脸"));
    press("退出识海");
    show(event_id::heart_demon);
    EXPECT_THAT(shown_text(), AllOf(HasSubstr("又来了"), Not(HasSubstr("是你的脸"))));
    EXPECT_THAT(captions(), ElementsAre("斩", "退出识海"));
}

TEST_F(cultivation_events, each_button_devours_its_own_corpse_source) {
    const auto method = practise(method_id::blood, 1);
    give_item(item_type::weapon, weapon_id::iron_sword);
    // Two sources are equal and one differs, and each is added on its own with its own power.
    for (const float power : {0.0f, 0.0f, 250.0f}) {
        player->this_bag->add_item(item_type::lingbao, lingbao_id::corpse_source, 1, item_rank::none,
                                   item_datas{{"power", power}});
    }
    show(event_id::devour_corpse_source);
    // Three sources and one further button. The equal sources are not merged into one, and the
    // sword is not offered.
    EXPECT_EQ(count_of(captions()), 4);
    // The power in the caption picks the source. 250 power gives 25 progress, and a source with 0
    // still gives 1, which makes 26. The two together bring justice to -8.
    press("-250");
    EXPECT_FLOAT_EQ(method->now_process, 25);
    show(event_id::devour_corpse_source);
    press("-0");
    EXPECT_FLOAT_EQ(method->now_process, 26);
    EXPECT_EQ(player->justice, -8);
}

}  // namespace
}  // namespace qingya
