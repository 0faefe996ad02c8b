#pragma once

#include <string>
#include <vector>

#include "activities/inventory.hpp"
#include "world/good.hpp"

namespace qingya {

struct society;

// One visit to a shop. Buying never uses an offer up.
class store : public self_ref<store> {
public:
    // Takes the stock as it stands now. Entering a city shop counts towards the quest of visiting one.
    static ref<store> enter(shop which);

    shop kind = shop::map;
    std::string store_name;
    std::vector<ref<good>> now_goods;

    money_type mt() const;
    std::string gongxian_text() const;
    // What the player can pay with here.
    money funds() const;

    // Buying (store_buying.cpp). One purchase takes the same time whatever the count.
    static constexpr int purchase_ac_cost = 5;
    float get_price_xishu() const;
    // In copper, or as many points of contribution.
    money cost_of(const good& offer, int count = 1) const;
    std::string cost_text(const good& offer, int count = 1) const;
    item_details describe(const good& offer) const;
    static std::string name_of(const good& offer);
    // Asks for a count, then spends action points, which may pass months; `done` runs after that. `offer` may be null.
    void buy(const ref<good>& offer, action done);

    // Selling
    static float solt_xishu();
    static money proceeds_of(const item& entry, int count);
    static std::string selling_note(const item& entry);
    // May ask for a count; `done` runs once something is sold.
    void sell(const ref<item>& entry, action done) const;

private:
    // The faction or sect whose shop this is; null for other shops, and once the player is no longer a member.
    society* keeper() const;
    bool is_rationed(const good& offer) const;
    // 0, with a toast, when not even one can be bought.
    int largest_count(const good& offer) const;
    bool pay(const money& cost) const;
    void buy_item(const good& offer, int num) const;
};

}  // namespace qingya
