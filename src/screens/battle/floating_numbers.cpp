#include "screens/battle/floating_numbers.hpp"

#include <algorithm>

#include "platform/random.hpp"

namespace qingya {
namespace {

constexpr int lifetime = 50;
constexpr double rise_per_step = 1.5;
constexpr std::size_t most_at_once = 48;
constexpr ui::color critical_ink{0xfa5218};

}  // namespace

floating_numbers::floating_numbers() : node(ui::canvas_area) { let_pointer_through(); }

void floating_numbers::add_pain_num(ui::point origin, const std::string& text, ui::color tint, bool is_crit) {
    if (numbers_.size() == most_at_once) remove_oldest();
    // Those of one moment stand below one another.
    const auto is_twin = [&](const number& other) { return other.age == 0 && other.origin == origin; };
    const ui::point offset{rng::range(-45, 45), 44 * (std::ranges::count_if(numbers_, is_twin) % 4)};
    auto& label = add<ui::label>(ui::rect::around(origin + offset, 300, 64), text, is_crit ? 53 : 44,
                                 is_crit ? critical_ink : tint);
    numbers_.push_back({&label.centered().one_line().outlined(), origin});
}

void floating_numbers::pain_num_run() {
    for (number& each : numbers_) {
        ++each.age;
        each.label->move_to(each.label->position() - ui::point{0, rise_per_step});
    }
    while (!numbers_.empty() && numbers_.front().age > lifetime) remove_oldest();
}

void floating_numbers::remove_oldest() {
    numbers_.front().label->remove();
    numbers_.pop_front();
}

void floating_numbers::remove_all() {
    numbers_.clear();
    clear();
}

}  // namespace qingya
