#pragma once

#include <string>
#include <vector>

#include "core/ac_event.hpp"
#include "core/enums.hpp"
#include "core/fwd.hpp"
#include "core/material.hpp"
#include "core/money.hpp"
#include "core/ordinary_ac.hpp"
#include "platform/containers.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"

namespace qingya {

// A person's stance; equal stances make friends at a first meeting, opposite ones enemies.
enum class lichang { none, justice, unjustice };

// Monthly action id to its weight.
using routine_table = ordered_map<int, float>;

// One person of the world: the player, a story character or a generated one.
struct character : self_ref<character> {
    static constexpr int player_id = 0;
    static constexpr int first_generated_id = 10000;
    static constexpr int nobody = -1;
    static constexpr int max_affinity = 400;

    int id = nobody;
    std::string name;
    ref<bag> this_bag;
    qingya::gender gender = qingya::gender::male;
    int place = 0;
    int spouse = nobody;
    float lucky = 0;
    int intelligence = 0;
    int justice = 0;
    ordered_map<std::string, float> datas;
    race this_race = race::none;
    std::string identity;
    std::vector<int> read_books;
    float gold = 0;
    float wood = 0;
    float water = 0;
    float fire = 0;
    float ground = 0;
    float strength = 0;
    std::vector<int> extra_skill;
    std::vector<int> skill_library;
    std::vector<ref<skill_system>> skill_system_library;
    int now_skill_system = -1;
    std::vector<ref<life_skill>> life_skills;
    // The slots point at entries of this_bag and are saved as equip_indexs.
    ref<item> chest;
    ref<item> weapon;
    ref<item> zhuangbei;
    ref<item> fabao;
    ref<item> mounts;
    std::vector<int> equip_indexs;
    std::vector<ref<power_rank>> power_ranks;
    int temp_max_rank = 1;
    float max_hp = 0;
    float max_mp = 0;
    float mp = 0;
    float hp = 0;
    money this_money;
    int reward = 0;        // bounty
    int world_effect = 0;  // reputation
    std::vector<int> talents;
    std::vector<int> combos;
    std::vector<routine_table> ac_group;
    std::vector<std::string> near_list;  // dated news, oldest first
    std::vector<ordinary_ac> oa_list;
    ordered_map<int, int> heart_value;  // character id to affinity
    qingya::lichang lichang = qingya::lichang::none;
    ordered_map<int, int> heart_value_event;  // event id to the affinity that sets it off
    std::vector<ref<buff>> buffs;
    ordered_map<int, int> wudao;  // insight id to level
    std::vector<int> this_nature;
    int age = 14;
    int life = 50;
    int yeli = 0;   // karma
    int dandu = 0;  // pill toxicity
    int max_job_point = 100;
    int job_point = 0;
    std::vector<job_type> job_types;
    std::vector<int> job_tals;
    organization_type organization = organization_type::none;
    team_type team = team_type::none;
    std::vector<ac_event> jiaohu_pool;
    std::vector<material> special_gift;  // num holds the event that the gift opens
    std::vector<gift_type> like_gift;
    std::vector<gift_type> dislike_gift;
    bool give_gift_cd = true;  // true while a gift is still welcome this month
    bool can_suoqu = true;
    bool can_deattack = true;
    bool can_partner = true;
    bool can_marry = true;
    bool can_move = true;
    int move_timer = 0;

    QINGYA_FIELDS(character, id, name, this_bag, gender, place, spouse, lucky, intelligence, justice, datas, this_race,
                  identity, read_books, gold, wood, water, fire, ground, strength, extra_skill, skill_library,
                  skill_system_library, now_skill_system, life_skills, equip_indexs, power_ranks, temp_max_rank, max_hp,
                  max_mp, mp, hp, this_money, reward, world_effect, talents, combos, ac_group, near_list, oa_list,
                  heart_value, lichang, heart_value_event, buffs, wudao, this_nature, age, life, yeli, dandu,
                  max_job_point, job_point, job_types, job_tals, organization, team, jiaohu_pool, special_gift,
                  like_gift, dislike_gift, give_gift_cd, can_suoqu, can_deattack, can_partner, can_marry, can_move,
                  move_timer)

    // A bare record. Use creat_character for somebody who is to live in the world.
    character();
    static ref<character> creat_character();

    // Copying and saving (character_copy.cpp)
    ref<character> copy();  // deep, wearing its own copies of the equipment
    void set_equip_index();
    void bind_master();

    // Identity (character.cpp, character_race.cpp)
    bool is_player() const { return id == player_id; }
    bool is_generated() const { return id >= first_generated_id; }
    bool is_partner() const;
    std::string _name() const;
    std::string gender_name() const;
    std::string get_identity() const;
    static std::string get_race_name(race r);
    static std::string race_info(race r);
    static std::vector<race> get_sprite_small_race(const std::string& kind);
    std::string race_name() const;
    bool is_sprite() const;
    bool is_spider_race() const;
    bool is_rhino_race() const;

    // Small queries and changes (character.cpp)
    void set_data(const std::string& key, float value);
    float get_data(const std::string& key) const;
    void change_intelligence(int value) { intelligence += value; }
    void change_justice(int value) { justice += value; }
    float get_lucky() const { return lucky; }
    bool has_talent(int talent_id) const { return contains(talents, talent_id); }
    bool has_combo(int combo_id) const { return contains(combos, combo_id); }
    bool has_nature(int nature_id) const { return contains(this_nature, nature_id); }
    bool wields(int weapon_id) const;
    bool contains_buff(int buff_id) const;
    bool contains_life_skill(int life_skill_id) const;
    ref<life_skill> find_life_skill(int life_skill_id) const;
    int life_skill_level(int life_skill_id) const;  // 0 for a trade not taken up
    void add_skill_library(int skill_id);
    ref<skill_system> find_skill_system_by_id(int method_id) const;
    ref<skill_system> find_now_skill_system();  // an unstored placeholder with id -1 when no method is chosen
    int get_life() const;
    int get_yeli() const;
    int max_dandu() const;
    bool is_hunt();
    int jipai_limit() const;
    void add_near_list(const std::string& news);
    // Writes to the message log when this is the player; does nothing for anybody else.
    void tell(const std::string& line, tips_type tag = tips_type::character) const;
    void add_jiaohu(const std::string& caption, int event_id, int cost, bool is_trigger_remove);
    void remove_jiaohu(int event_id);
    static std::string jiaohu_once_key(int event_id);  // in datas while that interaction goes after one use

    // Health and money (character_vitals.cpp)
    void change_hp(float value);  // ends the life at 0
    void change_mp(float value);
    void recovery_hp_mp();
    void recovery_all_hp_mp();
    bool change_money(const money& amount);  // false, with a toast, when the player cannot pay
    ref<fight_character> get_fc();           // also brings max_hp and max_mp up to date

    // Elements (character_elements.cpp)
    float get_power() const;
    float get_element_value(element e) const;
    void set_element_value(element e, float value);
    element get_max_element(bool is_have_strength) const;
    element main_element() const;
    void remove_power(float kept_share);
    void set_power(element e, float total);

    // Cultivation and realms (character_cultivation.cpp, character_realms.cpp, character_first_realm.cpp)
    void change_power(float value, element e);
    int process_xiulian(int value) const;
    ref<power_rank> find_max_power_rank() const;
    int max_rank() const;                                // the realm of find_max_power_rank
    ref<power_rank> find_power_rank(pr_type type);       // an unstored record of realm 0 when the track is not held
    ref<power_rank> get_power_rank(pr_type type) const;  // null when the track is not held
    void change_power_rank(pr_type type, int rank);
    int get_yujian_num() const;
    void first_tupo();

    // The skills that a sprite grows into (character_skill_ladder.cpp)
    void add_skill_ladder(race of);  // stores the "lock_skill" steps of a spider or rhino race; nothing for others
    void check_power_lock_skill();

    // Traits
    void add_talent(int talent_id);
    void add_combo(int combo_id);
    void add_buff(int buff_id, float value0 = 0, float value1 = 0);
    ref<buff> find_buff(int buff_id) const;
    void remove_buff(int buff_id);
    void buff_process();
    void add_life_skill(int life_skill_id, int level);
    void add_life_skill_exp(int life_skill_id, int exp);
    void add_wudao(int wudao_id, int level);
    void process_job_tal_by_do_job(ref<home_block> block);
    float job_zengyi_process(ref<home_block> block, ref<job> work);

    // Affinity (character_affinity.cpp)
    void change_heart_value(ref<character> target, int value);
    int get_heart_value(int other_id) const;
    static std::string heart_value_name(int heart_value);
    bool is_like(const std::vector<gift_type>& kinds) const;
    bool is_dislike(const std::vector<gift_type>& kinds) const;

    // Bounty and reputation (character_renown.cpp)
    std::string change_reward(int value, int level, const std::string& deed);
    int get_reward_level() const;
    static int get_reward_limit(int level);
    void process_reward(int old);
    void change_wrold_effect(int value);
    int get_world_effect_level() const;
    std::string get_world_effect_name() const;
    static int get_world_effect_limit(int level);
    // The same scale for anything that has a reputation, such as a sect or a faction.
    static int world_effect_level_of(int reputation);
    static std::string world_effect_name_of(int level);

    // Membership and death (character_membership.cpp)
    void change_organization(organization_type type, int gongji = 0, int gongxian = 0, int rank = 0);
    void change_team(team_type type, int gongji = 0, int gongxian = 0, int rank = 0);
    bool dead(ref<character> killer = nullptr);  // whether the character died; never the player

    // The passing of time (character_month.cpp, character_routine.cpp, character_seasons.cpp)
    void month_process();
    void season_process();
    void year_process();
    void yugui_event();
    void use_item_run();
    void move_run();
    void ac_run();
    void run_by_dc(const routine_table& table);
    static std::vector<float> process_ac_group(const routine_table& table);  // shares, in the table's order
};

}  // namespace qingya
