#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/enums.hpp"
#include "core/talent.hpp"

namespace qingya {

// The choice of a race and of talents for a new life. A view draws the rows and passes presses on.
class talent_choice {
public:
    enum class race_tab { human, sprite, puppet, unknown };

    struct detail {
        std::string name;
        std::string point;
        std::string info;
    };

    // The budget grows with the achievements of earlier lives.
    talent_choice();

    static std::string tab_caption(race_tab tab);
    void select_tab(race_tab tab);
    // Draws the talents anew and empties the selection.
    void creat_talent();
    void press_talent(const talent& t);
    void press_origin(const talent& t);
    void press_sub_race(race r);
    // One of the buttons that fill a row up with "敬请期待".
    void press_not_open();
    void press_combos();
    // Grants the race, talents and combos and queues the opening. False, with a toast, when a sub-race is missing.
    bool confirm();

    int now_point() const;
    bool is_selected(const talent& t) const;

    // None until a tab has been pressed.
    std::optional<race_tab> tab;
    race now_select_race = race::man;
    std::optional<talent> now_sprite_talent;

    // The rows. Humans are offered `id_talents`; sprites `origins`, and `sub_races` once they have an origin.
    std::vector<talent> talents;
    std::vector<talent> id_talents;
    std::vector<talent> origins;
    std::vector<race> sub_races;

    detail shown;
    std::string combo_text;
    // Marks a combination line that has changed since it was last pressed.
    bool red_point = false;

private:
    void display_info(const talent& t);
    void display_info(const std::string& name, const std::string& info);
    void clear_rows();
    void process_combo_text();
    std::vector<int> selected_combos() const;

    int max_point = 10;
    std::vector<talent> select_talent;
};

}  // namespace qingya
