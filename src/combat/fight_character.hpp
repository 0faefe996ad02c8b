#pragma once

#include <string>
#include <vector>

#include "combat/fight_buff.hpp"
#include "combat/fight_lines.hpp"
#include "combat/pain_info.hpp"
#include "core/enums.hpp"
#include "core/fwd.hpp"
#include "platform/containers.hpp"
#include "platform/ref.hpp"

namespace qingya {

struct fight_place;

// A character as one battle sees it. Built without a tile, it only shows the statistics.
struct fight_character : self_ref<fight_character> {
    std::string name;
    ref<character> base_character;
    float magic_attack = 0;
    float magic_defence = 0;
    float strength_attack = 0;
    float strength_defence = 0;
    float max_hp = 0;
    float hp = 0;
    float max_mp = 0;
    float mp = 0;
    float speed = 0;
    float _speed = 0;  // The turn gauge; it gains `speed` a second.
    float gold = 0;
    float wood = 0;
    float water = 0;
    float fire = 0;
    float ground = 0;
    float strength = 0;
    std::vector<float> magic_remove;  // Shares added to the damage taken; -0.3 is 30% less.
    std::vector<float> strength_remove;
    int run_timer = 0;  // Turns started.
    std::vector<float> miss_values;
    bool is_enemy = false;
    bool is_summon = false;
    std::vector<ref<fight_character>> summon_list;  // Its living summons.
    bool is_help = false;                           // Neither the player nor a partner.
    ordered_map<std::string, float> datas;          // See `fighter_key`.
    element e = element::gold;
    back_ref<fight_block> block;
    std::vector<ref<skill>> skill_list;
    std::vector<ref<skill>> temp_skill_list;  // Put aside while a talisman is in hand.
    float gangqi = 0;                         // Shield.
    std::vector<ref<fight_buff>> buff_list;
    std::vector<ref<fight_time_buff>> time_buff_list;
    float buff_timer = 0;
    ref<item> now_fulu;

    virtual ~fight_character() = default;

    // Building (fighter_skills.cpp, fighter_statistics.cpp)
    void init_process_skill();
    // Also moves the character's maxima, hit points and qi. `tile` is null outside battle.
    void calculate_base_value(ref<fight_block> tile = nullptr);

    // Small things (fight_character.cpp)
    // The target of a skill aimed at a whole side: a name, and no part in the battle.
    static ref<fight_character> placeholder(const std::string& caption);
    std::string _name() const;
    // How a log line about its own action names `other`.
    std::string name_for(const fight_character& other) const;
    bool is_dead() const;
    bool is_player_controlled() const;
    float get_power() const;
    float get_element_value(element kind) const;
    float best_attack() const;
    float sword_intent() const;
    // Whether its strength exceeds its five other powers together.
    bool is_body_cultivator() const;
    // The current method; an empty one with id -1 when it has none.
    ref<skill_system> method() const;
    // The level of the method if it is the current one, else 0.
    int method_level(int id) const;
    // The qi realm over its side.
    const fight_place& place() const;
    // The gauge value at which its turn comes.
    float& gauge_max() const;
    void set_max_hp(float value);
    void change_all_value(float factor);
    float get_magic_remove() const;
    float get_strength_remove() const;
    // Adds a dodge chance; the negated value takes it back.
    void change_miss(float chance);
    bool contains_skill(int id) const;
    ref<skill> find_skill(int id) const;
    // The skill while its lasting effect runs, else null.
    ref<skill> find_running_skill(int id) const;
    ref<skill> add_new_skill(int id);
    bool is_summon_of_kind(int kind) const;
    bool contains_summon(int kind) const;
    void set_data(const std::string& key, float value);
    bool contains_data(const std::string& key) const;
    float get_data(const std::string& key) const;
    void remove_data(const std::string& key);
    // Writes hit points and qi back to the character; 0 means the current hit points.
    void set_temp_hp(float value = 0);

    // Statuses (fighter_statuses.cpp)
    void add_buff(fight_lines& lines, int id, ref<fight_character> attacker, float during, float value0 = 0,
                  float value1 = 0);
    void add_buff_10(ref<fight_character> attacker, fight_lines& lines);
    void add_buff_11(ref<fight_character> attacker, int ceng, fight_lines& lines);
    void add_buff_12(ref<fight_character> attacker, int ceng, fight_lines& lines);
    void add_buff_15(ref<fight_character> attacker, int ceng, fight_lines& lines);
    void add_buff_16(ref<fight_character> attacker, int ceng, fight_lines& lines);
    void add_buff_18(ref<fight_character> attacker, int ceng, fight_lines& lines);
    void add_poison_buff(ref<fight_character> attacker, float amount, fight_lines& lines);
    void add_lingyun_buff(ref<fight_character> attacker, float amount, fight_lines& lines);
    ref<fight_buff> find_buff(int id) const;
    ref<fight_time_buff> find_time_buff(int id) const;
    // `value0` of a round status, 0 without it; `stacks` is its whole part.
    float buff_value(int id) const;
    int stacks(int id) const;
    // Gives up one stack of drunkenness, which the followers of one method grow by.
    void spend_drink();
    void remove_buff(int id);
    void remove_time_buff(int id);
    std::vector<ref<fight_buff>> get_buff(bool is_gain, bool is_limit_can_move) const;
    // False when the turn is lost.
    bool process_buff_start_round();
    void process_buff_end_round();
    void process_time_buff();

    // Hits (damage_dealt.cpp, damage_taken.cpp, hit_resolution.cpp)
    // Takes a hit. Afterwards `hit.pain` is what got through; the fallen take nothing.
    void all_pain_process(pain_info& hit, ref<fight_character> attacker, fight_lines& lines);
    void pain_process(pain_info& hit, ref<fight_character> defender, fight_lines& lines);
    void defence_process(pain_info& hit, ref<fight_character> attacker, fight_lines& lines);
    void remove_hp_process(pain_info& hit, ref<fight_character> attacker, fight_lines& lines);

    // Hit points, qi and death (fighter_health.cpp)
    float get_miss() const;
    // Returns the damage that the shield lets through.
    float remove_gangqi(float pain, fight_lines& lines);
    // Scaled by the difficulty; kills at 0 or below.
    void change_hp(float value, ref<fight_character> attacker = nullptr);
    // `change_hp` without the death, which a hit decides only after the revivals.
    void shift_hp(float value);
    float hp_cap() const;
    // Returns the amount shown, which the difficulty has not scaled.
    float recovery_hp_process(float value);
    void change_mp(float value);
    void hp_change_check();
    void dead(ref<fight_character> killer);
    // Turns the summons that fell for it into cultivation, if it has the skill for that.
    void absorb_fallen_summons();

    // Turns (battle_start.cpp, turn_effects.cpp, auto_fight.cpp)
    void fight_start();
    // False when the turn is lost.
    virtual bool process_skill_start_round();
    virtual void round_end(fight_lines& fight_info);
    void auto_fight();
    void null_run();
    void tiaoxi();
    void use_fulu(ref<item> talisman);
    // Both highest rank first.
    std::vector<ref<item>> get_can_use_fulu() const;
    std::vector<ref<skill>> get_can_use_skill_list();
    bool have_fight_item() const;

protected:
    virtual void after_death();
};

}  // namespace qingya
