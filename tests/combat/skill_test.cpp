/*
 * Covers the parts a fight is built from: effect strings, methods with their stages and slots, and
 * the statistics worked out from a character. The effect tests need no game, while the others run
 * on the arena fixture. Several checks look at the character after get_fc, because that call also
 * writes health and qi back to it.
 */
#include "arena.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/method.hpp"
#include "core/ids/wudao.hpp"

namespace qingya {
namespace {

using testing::ElementsAre;

// The amount comes first in values and the extras of the model follow. In "14=3=0=0.25=1=5=3" only
// 0.25 and 3 arrive there; the 5 before the last field is not among them.
TEST(effect_strings, extras_are_read_by_model) {
    EXPECT_EQ(skill_model("0=0=0=1.5=0=3").elements, element::fire);
    EXPECT_THAT(skill_model("8=0=0=0.5=0=10=6=1=0").values, ElementsAre(0.5f, 10, 6, 1, 0));
    EXPECT_THAT(skill_model("14=3=0=0.25=1=5=3").values, ElementsAre(0.25f, 3));
    EXPECT_THAT(skill_model("15=0=1=2=0").values, ElementsAre(2, 1));
}

TEST(effect_strings, broken_ones_are_refused) {
    // In order: an empty string, a missing element, words for numbers, an empty amount, not a
    // number, a fractional model, too few extras for models 8 and 14, and a model number too large
    // for a 32-bit int.
    for (const char* broken : {"", "0=0=0=1.5=0", "0=0=0=1.45=value_type=element", "0=0=0==0=3", "0=0=0=nan=0=3",
                               "0.5=0=0=1=0=3", "8=0=0=1=0=10", "14=0=0=1=0=5", "99999999999=0=0=1=0"}) {
        EXPECT_THROW(skill_model{broken}, std::invalid_argument) << broken;
    }
}

// The second field picks the target: 0 one enemy, 3 all enemies, 2 oneself, 4 the whole own side.
// The fifth picks the attack, 0 for magic and 1 for body.
TEST(effect_strings, are_described) {
    const std::pair<const char*, const char*> cases[] = {
        {"0=0=0=1.45=0=3", "对敌方单体造成145%灵力攻击的火炁伤害"},
        {"0=3=1=30=1=5", "对敌方全体造成30*体魄攻击的体魄伤害"},
        {"8=0=0=0.15=0=5=1=2=0", "15%概率造成 持续时间为1 序号为5的状态(附加参数1:2,参数2:0,)"},
        {"16=2=0=0.1=1", "使自身获得10%体魄攻击的罡气"},
        {"20=4=0=0.2=0=6", "使我方全体提升20%的速度"},
    };
    for (const auto& [effect, description] : cases) EXPECT_EQ(skill_model(effect).get_editor_info(), description);
}

using methods = arena;

TEST_F(methods, progress_is_capped_below_the_last_stage_and_stages_stop_at_six) {
    const ref<skill_system> method = follow(player, method_id::sword_body, 5);
    // At stage 5 progress stops at the fifth threshold, index 4, however much is added.
    method->add_process(1e9f);
    EXPECT_EQ(method->now_process, method->max_process.at(4));
    EXPECT_TRUE(screens.logged("已经修炼至当前阶段大成"));

    // Asking for stage 9 and then for one more still ends at 6, where progress is no longer
    // capped. The surplus steps must not add the sword class to a slot a second time.
    skill_system::make_level_up(method, 9);
    method->level_up();
    method->add_process(1e9f);
    EXPECT_EQ(method->level, 6);
    EXPECT_GE(method->now_process, 1e9f);
    for (const skill_slot& slot : method->skill_slots)
        EXPECT_EQ(std::ranges::count(slot.s_class, skill_class::sword), 1);

    // Stage 6 now has no threshold of its own; the answer has to be no instead of a read past the
    // end.
    method->max_process.resize(5);
    EXPECT_FALSE(method->is_full_exp());
}

TEST_F(methods, slots_take_their_classes_and_general_qi_fits_any_element) {
    const auto fits = [](skill_class slot, std::vector<skill_class> classes) {
        const auto candidate = make_ref<skill>();
        candidate->s_class = std::move(classes);
        return skill_slot{{slot}}.can_add_skill(candidate);
    };
    // General qi works both ways: its slot takes an elemental skill and an elemental slot takes a
    // general one. A sword slot accepts neither general qi nor another weapon's class.
    EXPECT_TRUE(fits(skill_class::yuanqi, {skill_class::poison}));
    EXPECT_TRUE(fits(skill_class::fire, {skill_class::yuanqi}));
    EXPECT_FALSE(fits(skill_class::sword, {skill_class::yuanqi}));
    EXPECT_FALSE(fits(skill_class::sword, {skill_class::dao, skill_class::fire}));
}

using statistics = arena;

TEST_F(statistics, follow_from_powers_element_race_insight_and_realm) {
    const ref<character> c = fight_tool::creat_a_enemy("", element::fire, 0, {}, race::man);
    c->change_power_rank(pr_type::none, 3);
    c->fire = 1000;
    c->strength = 200;
    c->wudao[wudao_id::reckless] = 1;
    const ref<fight_character> fc = c->get_fc();
    // 1110 x 0.875 x 2.25 gives about 2185.31. The factor 2.25 is shared by health, attack and
    // defence but does not touch speed.
    EXPECT_NEAR(fc->max_hp, (10 + 800 + 300) * 0.875 * 2.25, 0.01);
    EXPECT_NEAR(fc->magic_attack, 500 * 1.15 * 1.1 * 1.075 * 2.25, 0.01);
    EXPECT_NEAR(fc->strength_defence, (10 + 30) * 0.85 * 2.25, 0.01);
    EXPECT_NEAR(fc->speed, 1700 + 340, 0.01);
    EXPECT_EQ(c->hp, fc->max_hp);
    EXPECT_TRUE(fc->skill_list.empty()) << "no method, so no divine ability";
}

TEST_F(statistics, shrinking_maxima_never_kill) {
    const ref<character> c = fighter();
    c->hp = c->mp = 5;
    c->add_buff(buff_id::heavy_wound, 1);
    // Called only for its effect on the character: health is held above 0 while qi may drop to 0.
    c->get_fc();
    EXPECT_GT(c->hp, 0);
    EXPECT_EQ(c->mp, 0);
}

TEST_F(statistics, only_a_real_battle_uses_up_the_drink) {
    const ref<character> drinker = fighter();
    drinker->add_buff(buff_id::drunk, 3);
    drinker->get_fc();
    // Asserted, because the last check would prove nothing if the drink were already gone here.
    ASSERT_TRUE(drinker->contains_buff(buff_id::drunk));

    open({drinker}, {fighter()});
    EXPECT_EQ(hero->stacks(fight_buff_id::drunk), 3);
    EXPECT_FALSE(drinker->contains_buff(buff_id::drunk));
}

}  // namespace
}  // namespace qingya
