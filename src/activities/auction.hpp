#pragma once

#include <string>
#include <vector>

#include "core/fwd.hpp"
#include "platform/ref.hpp"

namespace qingya {

// One sitting of the auction house: spirit treasures are put up one after the other.
struct auction {
    static constexpr int good_num = 8;

    enum class bid_result { won, outbid, thrown_out, too_late };

    std::vector<ref<item>> goods;
    std::vector<ref<character>> characters;
    // The rival who raised the present piece last, if any.
    ref<character> now_character;
    int index = 0;
    std::string log;

    // Pays for the visit, which may pass a month, and draws the pieces and the bidders.
    static auction start_paimai();

    // Null once all are gone.
    ref<item> now_good() const;
    std::string good_text() const;

    bid_result bid();
    // The player passes: the piece goes to somebody else, or to nobody.
    void next_good();

private:
    void creat_goods();
    void creat_characters();
    void put_up_next();
};

}  // namespace qingya
