/*
 * Teaches skills tied to a race as a character's power grows. add_skill_ladder writes the race's
 * steps into datas as pending entries, and check_power_lock_skill later removes those whose power
 * has been reached and adds their skills to the library. The pending entries are the whole state,
 * so a ladder must be added before a check can find its steps.
 */
#include "combat/skill.hpp"
#include "core/character.hpp"
#include "core/ids/skill.hpp"
#include "platform/numbers.hpp"
#include "platform/text.hpp"

namespace qingya {
namespace {

// A step is kept in datas: this prefix and the total power as the key, the skill as the value.
const std::string step_prefix = "lock_skill";

struct ladder_step {
    int power;
    int skill;
};

using ladder = std::vector<ladder_step>;

// The spider races share seven of the ten steps; the arguments fill the three that differ.
ladder spider_ladder(int at_50, int at_350, int at_2000) {
    using namespace skill_ids;
    return {{50, at_50},         {100, spider_step}, {350, at_350},        {500, cave_dweller},   {800, hard_carapace},
            {1200, spider_cave}, {2000, at_2000},    {4000, eight_spears}, {10000, spider_sense}, {30000, sky_net}};
}

// Four steps are common to the rhino races and four come from the arguments.
ladder rhino_ladder(int at_100, int at_1000, int at_5000, int at_15000) {
    using namespace skill_ids;
    return {{100, at_100},        {300, weapon_proof_hide}, {500, trample},      {1000, at_1000},
            {2500, blood_for_qi}, {5000, at_5000},          {10000, giant_body}, {15000, at_15000}};
}

// Other races have no ladder, and the empty result makes add_skill_ladder store nothing.
ladder ladder_of(race of) {
    using namespace skill_ids;
    switch (of) {
        case race::poison_spider_sprite: return spider_ladder(venom_fang, venom_spray, venom_mist);
        case race::summon_spider_sprite: return spider_ladder(hatch_spiders, brood_guard, brood_growth);
        case race::silk_spider_sprite: return spider_ladder(silk_needle, silk_armour, silk_strangle);
        case race::black_rhino_sprite: return rhino_ladder(mud_splash, mire_strike, water_parting_horn, rhino_resolve);
        case race::white_rhino_sprite: return rhino_ladder(fresh_charge, crushing_horn, mountain_charge, spirit_hide);
        default: return {};
    }
}

}  // namespace

void character::add_skill_ladder(race of) {
    // The step at 350 becomes the key lock_skill350. The key doesn't name the race, so a second
    // ladder with a step at the same power would use the same entry.
    for (const auto& step : ladder_of(of))
        set_data(step_prefix + std::to_string(step.power), static_cast<float>(step.skill));
}

void character::check_power_lock_skill() {
    // Keys are collected first because erasing an entry inside the loop over datas would break the
    // iteration. At power 400 a spider's steps at 50, 100 and 350 are taken and the one at 500
    // stays.
    std::vector<std::string> reached;
    for (const auto& [key, value] : datas) {
        if (key.starts_with(step_prefix) && text::parse_float(key.substr(step_prefix.size())) <= get_power())
            reached.push_back(key);
    }
    for (const auto& key : reached) {
        // The entry is the sole record of the skill id, so it has to be read before the erase.
        const int skill_id = to_int(get_data(key));
        datas.erase(key);
        add_skill_library(skill_id);
        tell("你在提升修为时感悟到了一门新的功法：" + skill::get_skill_by_id(skill_id)->_name());
    }
}

}  // namespace qingya
