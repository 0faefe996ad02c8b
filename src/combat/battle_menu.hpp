#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/fwd.hpp"
#include "platform/ref.hpp"

namespace qingya {

// The list that the player's acting combatant chooses from. It is empty whenever nobody waits for the player.
class battle_menu {
public:
    struct entry {
        std::string caption;
        std::function<void()> action;
        std::string note{};             // What helps to choose: a count, hit points.
        ref<fight_character> target{};  // Whom a line of a target list stands for.
    };

    static constexpr const char* back_caption = "返回";

    void show(std::string prompt, std::vector<entry> entries) {
        prompt_ = std::move(prompt);
        entries_ = std::move(entries);
        ++revision_;
    }
    void hide() { show("", {}); }

    bool is_shown() const { return !entries_.empty(); }
    const std::string& prompt() const { return prompt_; }
    const std::vector<entry>& entries() const { return entries_; }
    // Differs after every change, so that a view can tell that its buttons are stale.
    int revision() const { return revision_; }

    void press(int index) {
        // A copy: most actions replace the list that holds them.
        const std::function<void()> action = entries_.at(index).action;
        action();
    }

private:
    std::string prompt_;
    std::vector<entry> entries_;
    int revision_ = 0;
};

}  // namespace qingya
