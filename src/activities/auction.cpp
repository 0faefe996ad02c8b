/*
 * Runs one sitting of an auction and keeps its whole state in the returned value. The start pays
 * for the visit, fills `goods` and then seats the bidders; after that a bid or a pass acts on the
 * piece at `index`. A sale or an unsold piece moves the index on and forgets the rival, while a
 * raise leaves the piece up. Raises are written into the piece's own price, so the next bid, the
 * bidders' means and the final payment are all measured against the raised sum.
 */
#include "activities/auction.hpp"

#include <algorithm>

#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/data_keys.hpp"
#include "core/ids/items.hpp"
#include "core/ids/talent.hpp"
#include "core/ids/task.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

constexpr int visit_cost = 30;
constexpr int bidder_num = 8;
// Each step of rank multiplies or divides the price by this.
constexpr float price_per_rank = 4;
constexpr float unappraised_chance = 0.3f;
// The price is multiplied by this, while `raise` only gives the sum named in the log, so the two
// must change together: 1.1 is 1 plus 0.1.
constexpr float raised_price = 1.1f;
constexpr float raise = 0.1f;

// The fixed list stands in where the state has no treasures of its own, so there is something to
// pick from in either case.
std::vector<int> herbs_on_offer() {
    using namespace lingbao_id;
    const std::vector<int> local = item::get_zhou_lingbao_list(game().now_zhou);
    if (!local.empty()) return local;
    return {spirit_grass,      hard_wood, sealwort,  dark_iron,      wild_ginseng,
            goldthread_orchid, ironleaf,  rock_moss, ice_heart_leaf, mica};
}

// One draw is held against rising limits. If it falls evenly between 0 and 1, red comes in 1% of
// cases, orange in 9%, purple in 20% and pink in the other 70%.
item_rank draw_rank() {
    const float v = rng::value();
    return v < 0.01f ? item_rank::red : v < 0.1f ? item_rank::orange : v < 0.3f ? item_rank::purple : item_rank::pink;
}

float between(float least, float most) { return least + (most - least) * rng::value(); }

// A tenth of the draws give a bargain below the true price, a fifth stay close to it, and half
// cost 30% to 50% too much.
float gamblers_markup() {
    const float v = rng::value();
    if (v < 0.1f) return between(0.6f, 0.95f);
    if (v < 0.3f) return between(1, 1.1f);
    return v < 0.5f ? between(1.1f, 1.3f) : between(1.3f, 1.5f);
}

ref<item> priced_piece(int id, item_rank wanted) {
    const ref<item> piece = item::get_item_by_id(item_type::lingbao, id);
    // The wanted rank is forced into the item's own range, x being the lowest and y the highest.
    const int rank =
        std::min(std::max(static_cast<int>(wanted), to_int(piece->rank_range.x)), to_int(piece->rank_range.y));
    const int steps = rank - static_cast<int>(piece->rank);
    // The price follows the rank from the item's own rank to the final one. Two ranks up turn 10
    // into 160, two ranks down divide by 16, and no difference leaves it alone.
    for (int step = 0; step < std::abs(steps); ++step)
        piece->price = steps > 0 ? piece->price * price_per_rank : piece->price / price_per_rank;
    piece->rank = static_cast<item_rank>(rank);
    piece->num = 1;
    piece->price = piece->price * between(1.1f, 1.5f);
    return piece;
}

// The buyer sees no rank: the real one goes into the item's data and the visible one is blanked.
// The price still starts from the true piece, so it hints at the worth.
ref<item> unappraised(const item& piece) {
    const ref<item> lump = item::creat_jianding_lingbao(piece.id, piece.rank);
    lump->price = piece.price * gamblers_markup();
    lump->set_data(item_key::true_rank, static_cast<float>(piece.rank));
    lump->rank = item_rank::none;
    lump->num = 1;
    return lump;
}

// A bidder needs the full price and at least one free place in the bag.
std::vector<ref<character>> able_to_pay(const std::vector<ref<character>>& bidders, money price) {
    return filter(bidders, [price](const ref<character>& c) {
        return c->this_money >= price && c->this_bag->get_use_space() < c->this_bag->space;
    });
}

// Charges the price as it stands, raises included. The piece also stays in `goods`; only the index
// marks it as gone.
void sell(const ref<item>& piece, const ref<character>& buyer) {
    buyer->change_money(-piece->price);
    buyer->this_bag->add_item(piece);
}

}  // namespace

auction auction::start_paimai() {
    // Noted before the points are paid, since paying may pass a month and the entry should carry
    // the month of arrival.
    game().near_paimai = doubles(static_cast<float>(game().now_place), static_cast<float>(game().tm->now_month));
    game().remove_ac_point(visit_cost);
    game().tam->process_task(task_id::attend_auction);
    auction sitting;
    sitting.creat_goods();
    sitting.creat_characters();
    return sitting;
}

void auction::creat_goods() {
    const std::vector<int> herbs = herbs_on_offer();
    while (count_of(goods) < good_num) {
        const item_rank rank = draw_rank();
        const ref<item> piece = priced_piece(rng::pick(herbs), rank);
        goods.push_back(rng::chance(unappraised_chance) ? unappraised(*piece) : piece);
    }
}

// People of this place are seated first, and strangers only fill the seats left over. With few
// people in the world, fewer than eight may sit.
void auction::creat_characters() {
    characters = character_tool::find_npc_by_place(game().now_place);
    if (count_of(characters) > bidder_num) characters.resize(bidder_num);
    // Leaving out those who are here keeps the ones already seated from being drawn again.
    auto visitors = filter(game().npcs, [](const ref<character>& c) { return c->place != game().now_place; });
    while (count_of(characters) < bidder_num && !visitors.empty()) characters.push_back(rng::take(visitors));
}

ref<item> auction::now_good() const { return index < count_of(goods) ? goods.at(index) : nullptr; }

// Needs a piece on offer, so ask `now_good` first.
std::string auction::good_text() const {
    return now_good()->get_use_info(nullptr) + "\n<color=#8B8A7A>" + now_good()->info + "</color>";
}

auction::bid_result auction::bid() {
    const ref<item> piece = now_good();
    const ref<character> player = game().player;
    if (!piece) return bid_result::too_late;
    // A bluff changes neither the piece nor the index; the caller decides what being thrown out
    // means.
    if (player->this_money < piece->price) {
        tell_later("你因为没钱虚报价格被人轰了出来");
        return bid_result::thrown_out;
    }

    // A rival must afford the price after his raise: for a piece at 100 he needs 110.
    const auto rivals = able_to_pay(characters, piece->price * raised_price);
    // Fierce looks cut the chance of a raise from one in two to one in twenty.
    const float daring = player->has_talent(talent_id::fierce_looks) ? 0.05f : 0.5f;
    if (rivals.empty() || !rng::chance(daring)) {
        sell(piece, player);
        log += "你成功买下" + piece->_name() + "\n";
        put_up_next();
        return bid_result::won;
    }
    // Remembered so that this rival gets the piece if the player now passes.
    now_character = rng::pick(rivals);
    log += text::format("在你想要买下{0}时{1}加价({2})跟你竞拍\n", piece->_name(), now_character->_name(),
                        (piece->price * raise).get_string());
    // Raised after the log line, which names a tenth of the old price. Two raises take 100 to 110
    // and then to 121.
    piece->price = piece->price * raised_price;
    return bid_result::outbid;
}

void auction::next_good() {
    const ref<item> piece = now_good();
    if (!piece) return;
    // A rival who has raised is the sole buyer and is not tested again, because his means were
    // checked against this very price when he raised.
    const auto buyers = now_character ? std::vector{now_character} : able_to_pay(characters, piece->price);
    if (buyers.empty()) {
        log += piece->_name() + "流拍了\n";
    } else {
        const ref<character> buyer = rng::pick(buyers);
        sell(piece, buyer);
        log += buyer->_name() + "买到了" + piece->_name() + "\n";
    }
    put_up_next();
}

void auction::put_up_next() {
    ++index;
    // Without this the old rival would be handed the next piece with no check of his money or bag.
    now_character = nullptr;
    if (!now_good()) log += "没有商品了\n";
}

}  // namespace qingya
