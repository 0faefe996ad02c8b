/*
 * Keeps a character's power as six element amounts and tells which element leads. Reads, writes
 * and loops go through one table of member pointers, so an element's number is its place in that
 * table. Total power is not stored but summed on demand, and main_element() weighs it together
 * with combos and talents.
 */
#include <array>
#include <cmath>

#include "core/character.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/talent.hpp"
#include "platform/random.hpp"

namespace qingya {
namespace {

// In the order of the enumeration.
constexpr std::array element_fields = {&character::gold, &character::wood,   &character::water,
                                       &character::fire, &character::ground, &character::strength};
constexpr int element_count = element_fields.size();

// Whatever is not one of the six counts as gold.
int field_index(element e) {
    const int index = static_cast<int>(e);
    return index >= 0 && index < element_count ? index : 0;
}

// Gold and wood in near balance, and little else, turn into poison or plague.
bool is_gold_and_wood_blend(const character& c) {
    // Gold 4, wood 3 and fire 2 pass: 7 / 9 is about 0.78 and 1 / 9 about 0.11. The floor of 5
    // also keeps the divisor above zero.
    const float total = c.get_power();
    return c.gold != 0 && c.wood != 0 && total >= 5 && (c.gold + c.wood) / total >= 0.7f &&
           std::abs(c.gold - c.wood) / total < 0.2f;
}

}  // namespace

float character::get_power() const { return gold + wood + water + fire + ground + strength; }

float character::get_element_value(element e) const { return this->*element_fields[field_index(e)]; }

void character::set_element_value(element e, float value) { this->*element_fields[field_index(e)] = value; }

// A tie goes to the element that comes first in the table. Leaving strength out by stopping one
// short works because strength is last.
element character::get_max_element(bool is_have_strength) const {
    const int count = is_have_strength ? element_count : element_count - 1;
    int best = 0;
    for (int i = 1; i < count; ++i) {
        if (this->*element_fields[i] > this->*element_fields[best]) best = i;
    }
    return static_cast<element>(best);
}

// Body combos outrank talents, and talents outrank the amounts held. With zero power the answer is
// drawn afresh at each call, so a caller that needs one answer must keep it.
element character::main_element() const {
    if (has_combo(combo_id::poison_body)) return element::poison;
    if (has_combo(combo_id::plague_body)) return element::plague;
    // An element talent has the number of its element.
    for (int root = talent_id::gold_root; root <= talent_id::ground_root; ++root) {
        if (has_talent(root)) return static_cast<element>(root);
    }
    if (get_power() == 0) return static_cast<element>(rng::range(0, element_count));
    const element largest = get_max_element(true);
    if ((largest == element::gold || largest == element::wood) && is_gold_and_wood_blend(*this)) {
        return gold > wood ? element::plague : element::poison;
    }
    return largest;
}

void character::remove_power(float kept_share) {
    for (const auto field : element_fields) this->*field *= kept_share;
}

// Replaces all six amounts: half of the total goes to the chosen element, the rest is cut into
// five random pieces. For a total of 20 the first piece lies between 1 and 6. The minimum of 1
// holds from a total of 10 upwards.
void character::set_power(element e, float total) {
    std::array<float, element_count - 1> pieces{};
    const int piece_count = pieces.size();
    float rest = total * 0.5f;
    for (int i = 0; i < piece_count - 1; ++i) {
        // Leaves at least 1 for each piece still to come.
        const float most = rest - static_cast<float>(piece_count - 1 - i);
        pieces[i] = 1 + rng::value() * (most - 1);
        rest -= pieces[i];
    }
    pieces.back() = rest;
    // The early pieces are cut from a larger rest and tend to be bigger, so they are mixed to
    // favour no element.
    for (float& piece : pieces) std::swap(piece, pieces[rng::range(0, piece_count)]);

    int next = 0;
    for (int i = 0; i < element_count; ++i)
        this->*element_fields[i] = i == field_index(e) ? total * 0.5f : pieces[next++];
}

}  // namespace qingya
