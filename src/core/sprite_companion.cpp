/*
 * Builds the spider sprite companion from the first entry of yishu_library, whose description and
 * race name decide everything that is not drawn at random or taken from the player. The
 * description selects a power range and natures, while the race selects the method, element, silk
 * skill and ladder. The result is not in the world yet: creat_npc calls this for
 * npc_id::sprite_companion, then equips and heals the character and adds it to the npcs.
 */
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/element_tool.hpp"
#include "core/ids/method.hpp"
#include "core/ids/nature.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/skill.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya::character_tool {
namespace {

// What the description that the player picked says of the sprite.
struct sprite_looks {
    // These bounds hold for a row that names only natures and for a description without a row.
    int least_power = 125;
    int most_power = 159;
    std::vector<int> natures = {};  // drawn when empty
};

// The keys must equal the strings of possible_spouses in sprite_origins.cpp exactly, or the sprite
// silently gets the default looks.
const ordered_map<std::string, sprite_looks> looks_by_description = {
    {"刚刚化成人形看起来还有点懵懂无知的", {85, 124}},
    {"刚刚化成人形看起来还有点羞涩的", {85, 124}},
    {"看起来修为不低的", {210, 229}},
    {"看起来冷酷又有一丝帅气的", {.natures = {nature_id::cold}}},
    {"看起来冷酷又有一丝迷人的", {.natures = {nature_id::cold}}},
    {"已经化成人形多年的", {.natures = {nature_id::tolerant}}},
    {"看起来好像很会吃人的", {.natures = {nature_id::irritable, nature_id::cruel}}},
};

struct spider_kind {
    race ladder;
    int method;
    element qi;
    int known_silk;
};

// A silk spider's element is drawn anew at each call, so one sprite must use a single result
// throughout.
spider_kind kind_of(race r) {
    if (r == race::poison_spider_sprite) return {r, method_id::poison_spider, element::poison, skill_ids::spider_silk};
    if (r == race::summon_spider_sprite) return {r, method_id::brood_spider, element::wood, skill_ids::spider_silk};
    return {race::silk_spider_sprite, method_id::silk_spider, element_tool::random_element(), skill_ids::tough_silk};
}

// Sprites have no family name.
std::string given_name(gender of) {
    // The first character is cut by its byte length: if it takes three bytes of a nine-byte name,
    // the last six remain.
    const std::string name = get_random_name(1, of).at(0);
    return name.substr(text::characters(name).at(0).size());
}

}  // namespace

ref<character> creat_sprite_companion() {
    const auto candidate = game().yishu_library.at(0);
    const sprite_looks looks = value_or(looks_by_description, std::get<1>(candidate));

    const auto c = character::creat_character();
    c->id = npc_id::sprite_companion;
    c->gender = game().player->gender == gender::male ? gender::female : gender::male;
    c->name = given_name(c->gender);
    c->place = game().now_place;
    // An unknown race name throws here, before the sprite has a method or skills.
    c->this_race = enum_from_name<race>(std::get<2>(candidate)).value();
    c->this_nature = looks.natures.empty() ? random_nature() : looks.natures;

    const spider_kind kind = kind_of(c->this_race);
    c->add_skill_library(skill_ids::bite);
    c->add_skill_library(kind.known_silk);
    const int slotted_silk = c->this_race == race::silk_spider_sprite ? skill_ids::tough_silk : skill_ids::spider_silk;
    set_base_skill_system(c, kind.method, 1, std::vector{skill_ids::bite, slotted_silk});
    c->change_power(static_cast<float>(rng::between(looks.least_power, looks.most_power)), kind.qi);
    c->add_skill_ladder(kind.ladder);
    return c;
}

}  // namespace qingya::character_tool
