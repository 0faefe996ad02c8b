/*
 * Checks how goods move from the player's bag into the estate's storage. Each move must respect
 * the storage space, leave worn items alone and never duplicate an item.
 */
#include "activities/estate_care.hpp"

#include "core/bag.hpp"
#include "core/ids/items.hpp"
#include "support/estate.hpp"
#include "support/game_test.hpp"

namespace qingya {
namespace {

class estate_storage : public game_test {
protected:
    void SetUp() override {
        game_test::SetUp();
        storage = settle_on_estate()->this_bag;
        player->this_bag->clear_all_items();
    }

    ref<item> carry(item_type type, int id, int count = 1) {
        player->this_bag->add_item(type, id, count);
        return player->this_bag->get_item(type, id);
    }

    ref<bag> storage;
};

TEST_F(estate_storage, when_full_it_takes_only_what_joins_a_stack) {
    // The stones fill the only space. Two more join the stack and make 7, while the wood would
    // need a space of its own and stays with the player. Its callback must not run after a
    // refusal.
    storage->space = 1;
    storage->add_item(item_type::wupin, wupin_id::stone, 5);
    carry(item_type::wupin, wupin_id::stone, 2);
    const ref<item> wood = carry(item_type::wupin, wupin_id::wood);

    estate_care::put_stone_wood_gold();
    estate_care::put_into_home_chest(wood, [] { FAIL(); });
    EXPECT_EQ(storage->get_item_num(item_type::wupin, wupin_id::stone), 7);
    EXPECT_THAT(player->this_bag->get_list(), testing::ElementsAre(wood));
}

TEST_F(estate_storage, a_worn_weapon_stays_and_its_twin_moves_only_once) {
    const ref<item> worn = carry(item_type::weapon, weapon_id::iron_sword);
    worn->equip(player);
    carry(item_type::weapon, weapon_id::iron_sword);
    // Both swords have the same id, so the second is taken from the end of the bag instead of
    // being looked up.
    const ref<item> twin = player->this_bag->items.back();

    estate_care::put_into_home_chest(worn, [] { FAIL(); });
    // The second press passes an item that has already left the bag, and must not store it again.
    for (int press = 0; press < 2; ++press) estate_care::put_into_home_chest(twin, [] {});
    EXPECT_THAT(storage->get_list(), testing::ElementsAre(twin));
    EXPECT_THAT(player->this_bag->get_list(), testing::ElementsAre(worn));
    EXPECT_TRUE(worn->is_equip(player));
}

}  // namespace
}  // namespace qingya
