// Medicine, a spider's life, the winery, 祁清澜 and the small standing actions.
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/method.hpp"
#include "core/ids/nature.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "events/event_scenes.hpp"
#include "support/people.hpp"
#include "world/map_tool.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

// The setups in this file are small state changes that the table at the end pairs with event ids.
// Several events share one setup, so changing it changes the start of every row that names it.
void physician() { game().player->add_life_skill(life_skill_id::medicine, 1); }

void rich() { game().player->change_money(money(2, 0, 0)); }

// The rank is given here, whereas things_left adds the same herb without one and so takes the
// default rank of add_item.
void consignor() {
    game().player->this_bag->add_item(item_type::lingbao, lingbao_id::spirit_grass, 2, item_rank::pink);
}

// The herbs go into the bag of the place where the player stands at that moment, so moving the
// player afterwards would leave them behind.
void things_left() { game().now_stay_place()->this_bag->add_item(item_type::lingbao, lingbao_id::spirit_grass, 2); }

// The list holds character ids, so the new character's id is stored and not the character itself.
void correspondent() { game().zhiyuan.push_back(add_plain_npc()->id); }

// Covers spinning, selling and the search for a spouse at once: the race and both skills, ten silk
// to sell, and three names for the pool to draw from.
void spider() {
    game().player->this_race = race::silk_spider_sprite;
    game().player->add_life_skill(life_skill_id::silk_spinning, 1);
    game().player->add_life_skill(life_skill_id::trade, 1);
    game().player->this_bag->add_item(item_type::lingbao, lingbao_id::spider_silk, 10);
    game().spider_spous_pool = {"高大的", "瘦小的", "沉默的"};
}

// The assignment replaces the whole library with one entry. Its name, 高大的, is also the first in
// the pool that spider() fills, so spider() runs first and the two spellings have to agree.
void engaged() {
    spider();
    game().yishu_library = {{1, "高大的", "silk_spider_sprite", "", ""}};
}

// Assigning this_nature drops whatever natures the companion was created with, which leaves cruel
// as the sole one.
void cruel_bride() {
    engaged();
    add_story_npc(npc_id::sprite_companion)->this_nature = {nature_id::cruel};
}

// The drinking method is added before it is made the current one, so that the current method is
// one the player has. The master is kept in a variable because both of his data values have to be
// set on the same character.
void winery_pupil() {
    map_tool::unlock_map(place_id::winery);
    skill_system::add_skill_system(game().player, method_id::drinking);
    game().player->now_skill_system = method_id::drinking;
    const auto master = add_story_npc(npc_id::winery_master);
    master->set_data("zuilun", 1);
    master->set_data("sks_rank", 4);
}

void knows_qinglan() { add_story_npc(npc_id::teahouse_owner); }

// Functions are named here without being called, so a setup runs when its row is used and not when
// the table is built. An event with other needs gets its own setup, built on an existing one as
// engaged is on spider.
const scene_table town_life = {
    {event_id::street_clinic_offer, physician},
    {event_id::street_clinic, physician},
    {event_id::patient, physician},
    {event_id::street_clinic_close, physician},
    {event_id::life_skills, physician},
    {event_id::talisman_healing_errand, physician},
    {event_id::dubious_treasure_bought, rich},
    {event_id::old_mans_claim, rich},
    {event_id::consignment, consignor},
    {event_id::left_items, things_left},
    {event_id::paper_kites, correspondent},
    {event_id::send_paper_kite, correspondent},
    {event_id::spin_silk, spider},
    {event_id::sell_silk, spider},
    {event_id::spouse_search, spider},
    {event_id::spider_wedding, engaged},
    {event_id::spouse_fight, cruel_bride},
    {event_id::bride_beaten, cruel_bride},
    {event_id::wine_talks_offered, winery_pupil},
    {event_id::drinking_paths, winery_pupil},
    {event_id::dim_drinking_path, winery_pupil},
    {event_id::deep_drinking_path, winery_pupil},
    {event_id::wine_talk, winery_pupil},
    {event_id::winery_lessons, winery_pupil},
    {event_id::winery_last_lesson, winery_pupil},
    {event_id::winery_farewell, winery_pupil},
    {event_id::snow_mountain_calls, winery_pupil},
    {event_id::qinglan_chat, knows_qinglan},
    {event_id::qinglan_visit, knows_qinglan},
    {event_id::qinglan_pendant, knows_qinglan},
    {event_id::qinglan_treat, knows_qinglan},
    {event_id::qinglan_joins, knows_qinglan},
    {event_id::qinglan_grandfather, knows_qinglan},
    {event_id::qinglan_first_drink, knows_qinglan},
    {event_id::qinglan_years_later, knows_qinglan},
    {event_id::qinglan_second_drink, knows_qinglan},
    {event_id::qinglan_confession, knows_qinglan},
};

}  // namespace
}  // namespace qingya
