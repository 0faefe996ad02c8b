/*
 * Fills the world with generated people: those of no sect, sword disciples and talisman disciples.
 * The three public creators at the end share `add_people`, which makes a plain person with
 * `creat_base_npc`, lets the sect's function add realm, power, skills and membership, and then
 * appends the result to `game().npcs`. Realms follow from a person's position within their gender,
 * while most other traits are random draws.
 */
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/character_ac.hpp"
#include "core/character_tool.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/place.hpp"
#include "core/ids/skill.hpp"
#include "core/job_tal.hpp"
#include "core/outfitting.hpp"
#include "core/power_rank.hpp"
#include "platform/random.hpp"
#include "world/data_manager.hpp"
#include "world/world_setting.hpp"

namespace qingya::character_tool {
namespace {

using outfitting::equip_new;
using outfitting::give_bound_talisman;

void give_means(const ref<character>& c) {
    // Purse and storage are drawn as one pair, so a rich purse comes with the ring and a poor one
    // with the bundle.
    const std::vector<std::pair<money, int>> fortunes = {
        {money(100, 0, 0), chest_id::storage_ring},
        {money(0, 10, 0), chest_id::storage_pouch},
        {money(0, 0, 10), chest_id::cloth_bundle},
    };
    const auto [purse, storage] = rng::pick(fortunes);
    c->this_money = purse;
    equip_new(c, item_type::chest, storage);
    // Up to four draws, independent of one another, so the same herb can come up again. Ranks 1 to
    // 3 are white, green and blue.
    for (int left = rng::between(0, 4); left > 0; --left) {
        const int herb = rng::between(lingbao_id::spirit_grass, lingbao_id::dark_iron);
        const int count = rng::between(1, 9);
        c->this_bag->add_item(item_type::lingbao, herb, count, static_cast<item_rank>(rng::between(1, 3)));
    }
}

// None to two different values from 0 to `last`.
template <class T>
std::vector<T> draw_up_to_two(int last) {
    std::vector<T> open;
    // `last` itself is a candidate, so pass the highest valid value, not a count.
    for (int value = 0; value <= last; ++value) open.push_back(static_cast<T>(value));
    std::vector<T> drawn;
    // The number of draws is settled before the list is looked at; the second test ends the loop
    // early if the candidates run out.
    for (int left = rng::between(0, 2); left > 0 && !open.empty(); --left) drawn.push_back(rng::take(open));
    return drawn;
}

// The first of each gender are the strongest.
int realm_by_position(int position, int of) {
    // A group this small has one person at realm 4 and the rest at realm 3.
    if (of < 5) return position == 0 ? 4 : 3;
    // The first fifth gets realm 4, the next two fifths realm 3 and the rest realm 2, compared by
    // multiplication to avoid rounding. With ten people, positions 0 and 1 get 4, 2 to 5 get 3,
    // and 6 to 9 get 2.
    if (position * 5 < of) return 4;
    return position * 5 < of * 3 ? 3 : 2;
}

// Power lies between the limit of the realm below and the limit of this one, so it fits the realm
// that the caller has set.
float draw_power(int realm) {
    return static_cast<float>(
        rng::range(power_rank_tool::get_base_rank_limit(realm - 1), power_rank_tool::get_base_rank_limit(realm)));
}

void enrol(const ref<character>& c, team_type sect, int home) {
    // Drawn in statements of their own because C++ leaves the order in which a call's arguments
    // are evaluated open.
    const int merit = rng::between(10, 199);
    const int contribution = rng::between(10, 199);
    c->change_team(sect, merit, contribution, rng::between(0, 2));
    // Added as a further group; the one from `creat_base_npc` stays as it is.
    c->ac_group.push_back({{routine_id::daily_activity, 0.1f}});
    c->place = home;
}

void teach_swordplay(const ref<character>& c, int realm, element e) {
    using namespace skill_ids;
    // At the top realm the element makes no difference: method and skills are fixed.
    if (realm == 4) {
        return set_base_skill_system(c, method_id::flying_sword, realm,
                                     std::vector{flying_sword_strike, returning_swords, spirit_swords});
    }
    const std::vector methods = {method_id::still_sword, method_id::sword_body, method_id::keen_sword};
    const int method = rng::pick(methods);
    // The starting set for gold. Strength replaces it with a pair that depends on the realm.
    std::vector skills = {gold_mastery};
    if (e == element::strength)
        skills = realm == 3 ? std::vector{peak_cleaver, returning_wave_sword} : std::vector{wind_cutter, swift_thrust};
    // `sword_body` never comes with `water_intent`; for it the chance is not even rolled.
    if (method != method_id::sword_body && rng::chance(0.55f)) skills.push_back(water_intent);
    set_base_skill_system(c, method, realm, skills);
}

void make_sword_disciple(const ref<character>& c, int realm) {
    const std::vector swords = {weapon_id::iron_sword, weapon_id::cuilan_sword, weapon_id::flame_sword};
    equip_new(c, item_type::weapon, rng::pick(swords));
    // The sect's track and the general one are kept at the same realm. The sect's track is looked
    // up again below to receive its sword intent.
    c->change_power_rank(pr_type::jianyi, realm);
    c->change_power_rank(pr_type::none, realm);
    const element e = rng::chance(0.5f) ? element::strength : element::gold;
    // One draw for both, so that the toll of the sword intent never outweighs the body that pays it.
    const float power = draw_power(realm);
    c->set_power(e, power);
    teach_swordplay(c, realm, e);
    c->find_power_rank(pr_type::jianyi)->change_jianyi(power);
    enrol(c, team_type::jianyi, place_id::sword_sect);
    c->ac_group.push_back({{routine_id::exchange_sword_insights, 0.1f}});
    c->oa_list = {
        {"在一剑崖感悟剑意", {event_reward(event_reward_type::jianyi, "2")}},
        {"执行宗门任务", {}},
        {villa_visit, {}},
        {"在演武场修习武艺", {event_reward(event_reward_type::power, "5", "5")}},
    };
}

void make_talisman_disciple(const ref<character>& c, int realm) {
    c->change_power_rank(pr_type::yaocang, realm);
    c->change_power_rank(pr_type::none, realm);
    equip_new(c, item_type::weapon, weapon_id::talisman_sword);
    equip_new(c, item_type::zhuangbei, zhuangbei_id::talisman_pouch);

    std::vector skills = {skill_ids::talisman_sword};
    // These three hold for realm 4. Below it, element, talisman and extra skill change together,
    // so that they match: river goes with water, mountain with ground.
    element e = element::strength;
    int talisman = fulu_id::warrior;
    if (realm < 4) {
        const bool of_water = rng::chance(0.5f);
        e = of_water ? element::water : element::ground;
        talisman = of_water ? fulu_id::river : fulu_id::mountain;
        skills.push_back(of_water ? skill_ids::greater_trickle : skill_ids::earth_shield);
    }
    set_base_skill_system(c, method_id::basic_body, realm, skills);
    give_bound_talisman(c, talisman, realm, realm);
    c->set_power(e, draw_power(realm));

    enrol(c, team_type::yaocang, place_id::talisman_sect);
    // In the last entry "6" is `none`, so the gain goes to the main element, be it water, ground
    // or strength. The sword disciples' training names "5", `strength`, whatever their element.
    c->oa_list = {
        {"执行宗门任务", {}},
        {"制作符箓", {}},
        {"精修符箓之道", {event_reward(event_reward_type::power, "20", "6")}},
    };
}

// As many men as the world's size asks for, then as many women. `train` is null for people of no sect.
void add_people(void (*train)(const ref<character>&, int realm)) {
    const int each = game().setting->get_base_m_num();
    const auto names = get_random_names_of_both(each);
    for (int i = 0; i < count_of(names); ++i) {
        const auto c = creat_base_npc(names[i], i < each ? gender::male : gender::female, game().get_a_npc_index());
        // The remainder starts the positions anew for the women: with ten of each, index 10 is
        // position 0 and gets realm 4, like index 0.
        if (train) train(c, realm_by_position(i % each, each));
        // Comes after training, when realm, power and skills are in place.
        c->get_fc();
        game().npcs.push_back(c);
    }
}

}  // namespace

// Sets only what people of all origins share. Sect, realm and power are left to the caller.
ref<character> creat_base_npc(const std::string& name, gender of, int id) {
    const auto c = character::creat_character();
    c->name = name;
    c->id = id;
    c->gender = of;
    c->this_race = race::man;
    c->lichang = rng::chance(0.5f) ? lichang::justice : lichang::unjustice;
    c->ac_group.push_back({{routine_id::cultivate, 0.5f}, {routine_id::socialise, 0.5f}});
    c->this_nature = random_nature();
    give_means(c);
    c->life = rng::between(45, 89);
    c->max_job_point = rng::between(70, 129);
    // `smelting` is the last job type, so the draw covers all five.
    c->job_types = draw_up_to_two<job_type>(static_cast<int>(job_type::smelting));
    c->job_tals = draw_up_to_two<int>(job_tal::get_job_tal_length());
    return c;
}

// Without a training function no realm is worked out, and these people keep what `creat_base_npc`
// gave them.
void creat_sanxiu() { add_people(nullptr); }

void creat_jianyi() { add_people(make_sword_disciple); }

void creat_yaocang() { add_people(make_talisman_disciple); }

}  // namespace qingya::character_tool
