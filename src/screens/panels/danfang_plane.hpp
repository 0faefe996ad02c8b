#pragma once

#include "activities/alchemy_bench.hpp"
#include "ui/scroll_view.hpp"
#include "ui/window.hpp"

namespace qingya {

// Pill recipes as a row of cards: the book, the saved ones, or the latest brews. A card fills the slot being edited.
class danfang_plane : public ui::window {
public:
    explicit danfang_plane(alchemy_bench& bench);

    void display_danfang();
    void open_default_danfang_manager();
    void open_liandan_history();

private:
    enum class shelf { book, saved, history };

    void show_cards(shelf source, const std::vector<default_danfang>& records);
    void add_card(shelf source, const default_danfang& record);

    alchemy_bench& bench_;
    ui::scroll_view* cards_;
    ui::label* hint_;
};

}  // namespace qingya
