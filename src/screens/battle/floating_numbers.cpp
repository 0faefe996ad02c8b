#include "screens/battle/floating_numbers.hpp"

#include <ranges>
#include <utility>

#include "platform/random.hpp"

namespace qingya {
namespace {

constexpr double lifetime = 1;
constexpr double rise = 75;
constexpr double line_height = 56;
constexpr int most_on_a_tile = 3;
constexpr ui::color critical_ink{0xfa5218};

}  // namespace

floating_numbers::floating_numbers() : node(ui::canvas_area) { let_pointer_through(); }

void floating_numbers::add_pain_num(ui::point origin, const std::string& text, ui::color tint, bool is_crit) {
    make_room(origin);
    const ui::rect box = ui::rect::around(origin + ui::point{rng::range(-45, 45), 0}, 300, 64);
    const ui::color lightened = ui::mix(tint, ui::theme::text, 0.35);  // Grey is lost against the night sky.
    auto& label = add<ui::label>(box, text, is_crit ? 53 : 44, is_crit ? critical_ink : lightened);
    label.centered().one_line().outlined();
    // By steps, so that a number pushed up by a newer one keeps rising with it instead of waiting to be caught up.
    const auto drift = [&label, risen = 0.0](double share) mutable {
        const double step = rise * share - std::exchange(risen, rise * share);
        label.move_to(label.position() - ui::point{0, step});
    };
    label.animate(lifetime, drift, [&label] { label.remove(); });
    numbers_.push_back({label, origin});
}

// Pushes the older numbers of a tile up, a line apart, and lets the oldest go.
void floating_numbers::make_room(ui::point origin) {
    std::erase_if(numbers_, [](const number& each) { return !each.label; });
    int above = 0;
    for (const number& each : std::views::reverse(numbers_)) {
        if (each.origin != origin) continue;
        const ui::point at = each.label->position();
        ++above;
        each.label->move_to({at.x, std::min(at.y, origin.y - each.label->height() / 2 - above * line_height)});
        if (above >= most_on_a_tile) each.label->remove();
    }
}

}  // namespace qingya
