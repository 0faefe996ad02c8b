#pragma once

#include <string>
#include <vector>

namespace qingya {

// The title menu's book of the achievements and talent combos of all lives. Reads the lasting records when it is made.
class achievement_book {
public:
    enum class mode { achievements, combos };
    struct entry {
        std::string caption;
        // The toast for a press.
        std::string description;
    };

    static constexpr int page_size = 18;
    static constexpr int max_page = 10;

    achievement_book();

    // Turns to the first page of that kind.
    void show(mode kind);
    // At either end these only show a toast.
    void page_up();
    void page_down();

    mode achievement_mode() const { return mode_; }
    int soul_fragment() const { return soul_fragment_; }
    std::string page_text() const;
    std::vector<entry> entries() const;

private:
    mode mode_ = mode::achievements;
    int page_ = 0;
    int soul_fragment_ = 0;
    std::vector<int> earned_achievements_;
    std::vector<int> earned_combos_;
};

}  // namespace qingya
