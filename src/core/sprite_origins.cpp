/*
 * Gives newborn spider and rhino sprites their skills, elemental power, method and ladder
 * according to race. Both entry points first grant what does not depend on being a true sprite,
 * then check the race before a method is learnt through grow_up. Only the player is told a story,
 * and only a player born as a spider gets the timed spouse search and the pool of descriptions for
 * it.
 */
#include "core/sprite_origins.hpp"

#include "combat/skill_system.hpp"
#include "core/character.hpp"
#include "core/element_tool.hpp"
#include "core/ids/event.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/method.hpp"
#include "core/ids/skill.hpp"
#include "world/data_manager.hpp"
#include "world/event_manager.hpp"
#include "world/time_manager.hpp"

namespace qingya::sprite_origins {

namespace {

constexpr const char* poison_spider_story =
    "你出生于一个漆黑的洞窟中,破开虫茧后的你茫然地向着洞窟中唯一的光亮前行。离开洞窟后你尝试自己生活捕猎"
    ",躲避天敌和人类的追杀,在这一过程中你发现自己对使用蛛毒似乎很擅长。如此过了许多年......";
constexpr const char* brood_spider_story =
    "你出生于一个漆黑的洞窟中,破开虫茧后的你茫然地向着洞窟中唯一的光亮前行。离开洞窟后你尝试自己生活捕猎"
    ",躲避天敌和人类的追杀,在这一过程中你发现自己能将一部分生命和元炁杂糅起来生成一种形似幼蛛的元炁衍生"
    "物,虽然幼蛛没有灵智但你可以通过元炁操控它们行动,你靠着这一特性过得顺风顺水。"
    "如此过了许多年......";
constexpr const char* silk_spider_story =
    "你出生于一个漆黑的洞窟中,破开虫茧后的你茫然地向着洞窟中唯一的光亮前行。离开洞窟后你尝试自己生活捕猎"
    ",躲避天敌和人类的追杀,在这一过程中你发现自己对吐丝似乎很擅长。如此过了许多年......";
constexpr const char* black_rhino_story =
    "你在迷蒙中苏醒,一睁眼望见的便是母亲那粗糙而带着紧张的大脸,在它不断帮助你站起来时你看清了它的样貌,"
    "那赫然是一头犀牛——看来你便是它的幼崽了。你花了很长一点时间消化了这个现实,而后在母亲的保护和抚育下"
    "茁壮成长起来,所幸你的母亲是一头强大的成年黑犀,一副强大的躯壳和运用随心的水炁使它成为了这一方的霸主"
    ",让你免受灾厄的同时,给予了你优秀的体魄和水炁运用天赋。";
constexpr const char* white_rhino_story =
    "你在迷蒙中苏醒,一睁眼望见的便是母亲那粗糙而带着紧张的大脸,在它不断帮助你站起来时你看清了它的样貌,"
    "那赫然是一头犀牛——看来你便是它的幼崽了。你花了很长一点时间消化了这个现实,而后在母亲的保护和抚育下"
    "茁壮成长起来,所幸你的母亲是一头强大的白玉犀,其完美不坏的白玉之躯使得它无往不利,让你免受灾厄的同时"
    ",给予了你金刚不坏般的优异体魄。";

constexpr int months_until_spouse_search = 36;

// The method is added before it is made current, because now_skill_system only names a method by
// its id. Other characters go through the same growth without a story.
void grow_up(character& c, int method, const char* story) {
    skill_system::add_skill_system(c.self(), method);
    c.now_skill_system = method;
    if (c.is_player()) tell_next(story);
}

void grow_up_as_spider(character& c) {
    if (c.this_race == race::poison_spider_sprite) {
        grow_up(c, method_id::poison_spider, poison_spider_story);
        c.change_power(10, element::poison);
    } else if (c.this_race == race::summon_spider_sprite) {
        grow_up(c, method_id::brood_spider, brood_spider_story);
        c.change_power(10, element::wood);
    } else {
        grow_up(c, method_id::silk_spider, silk_spider_story);
        // born_as_spider has already taught spider_silk, so here it is exchanged for tough_silk.
        // Calling this before that step would leave the sprite with both.
        remove_first(c.skill_library, skill_ids::spider_silk);
        c.add_skill_library(skill_ids::tough_silk);
        // The silk spider's power is spread, 2 to each listed element, where the other two kinds
        // put 10 into one.
        for (const element e : element_tool::six_powers) c.change_power(2, e);
    }
    c.add_skill_ladder(c.this_race);
}

// These strings are also the keys of looks_by_description in sprite_companion.cpp, so both places
// must change together. The companion is of the opposite gender to the player, which is why the
// wording depends on the seeker.
std::vector<std::string> possible_spouses(gender seeker) {
    if (seeker == gender::female) {
        return {"已经化成人形多年的", "看起来冷酷又有一丝帅气的", "刚刚化成人形看起来还有点懵懂无知的",
                "看起来修为不低的"};
    }
    return {"已经化成人形多年的", "看起来冷酷又有一丝迷人的", "刚刚化成人形看起来还有点羞涩的", "看起来好像很会吃人的",
            "看起来修为不低的"};
}

}  // namespace

void born_as_spider(character& c) {
    c.add_life_skill(life_skill_id::silk_spinning, 1);
    c.add_skill_library(skill_ids::bite);
    c.add_skill_library(skill_ids::spider_silk);
    // Other races keep the life skill, bite and silk from above but get no method or ladder.
    if (c.is_spider_race()) grow_up_as_spider(c);
    if (!c.is_player()) return;
    game().tm->add_time_event(false, months_until_spouse_search, event_id::spouse_search);
    game().spider_spous_pool = possible_spouses(c.gender);
}

void born_as_rhino(character& c) {
    const bool is_black = c.this_race == race::black_rhino_sprite;
    c.add_skill_library(skill_ids::horn_charge);
    c.add_skill_library(skill_ids::thick_hide);
    // Everyone but a black rhino gets strength here, including a character of no rhino race, who
    // then leaves at the check below.
    c.change_power(50, is_black ? element::water : element::strength);
    if (!c.is_rhino_race()) return;
    if (is_black) {
        grow_up(c, method_id::black_rhino, black_rhino_story);
    } else {
        grow_up(c, method_id::white_rhino, white_rhino_story);
    }
    c.add_skill_ladder(c.this_race);
}

}  // namespace qingya::sprite_origins
