/*
 * Plays one month of the escort agency, from its running balance to its news. `run_escort_agency`
 * drives the rest, and its order matters: the balance is booked first, then tested, and only a
 * solvent agency pays the player and sends out an escort. Bankruptcy ends the month at once,
 * because `dissolve` takes the agency out of the game. Fame, kept in `world_effect`, sets the
 * level, which in turn scales the sums and widens the range of places that cargo comes from.
 */
#include <algorithm>

#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/ids/event.hpp"
#include "core/ids/task.hpp"
#include "core/messages.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/organization.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

// Monthly pay in copper, indexed by member rank from 0 to 4, before scaling.
constexpr std::array salaries{100, 175, 350, 700, 1200};
constexpr float good_month_chance = 0.85f;

int scaled(int amount, float scale) { return to_int(static_cast<float>(amount) * scale); }

// The default case covers the remaining season. `get_weisheng_good` adds the goods carried all
// year.
std::vector<std::string> goods_in_season() {
    switch (game().tm->now_season) {
        case season::summer: return {"夏蕨草", "莲子心", "冰晶"};
        case season::autumn: return {"秋季山货", "珍稀水果"};
        case season::winter: return {"温石", "燃煤"};
        default: return {"珍贵药材", "新采人参", "新采灵芝"};
    }
}

}  // namespace

void organization::run_escort_agency() {
    const int level = character::world_effect_level_of(world_effect);
    // Levels up to 2 give 1, and each further level adds 0.2: level 5 gives 1.6, hence a fame gain
    // of 320.
    const float scale = 1 + 0.2f * static_cast<float>(std::max(level - 2, 0));
    world_effect += scaled(200, scale);
    // Income less a fixed cost: at scale 1 the month ends somewhere between about 2000 copper down
    // and 2000 up.
    this_money = this_money + money(0, 0, scaled(rng::range(4000, 8000), scale) - scaled(6000, scale));
    if (this_money.is_less_zero()) return dissolve();
    // Membership is checked here because `pay_salary` looks up the player's rank without asking
    // whether there is one.
    if (!game().is_zuolao && game().player->organization == type) pay_salary(scale);
    weisheng_month_activaty();
}

void organization::pay_salary(float scale) {
    const int rank = value_or(member_rank, character::player_id);
    // A rank beyond the table draws no salary, and the return also skips the update of the escort
    // jobs. Rank 2 at scale 1.6 gets 350 * 1.6 = 560 copper.
    if (rank >= std::ssize(salaries)) return;
    money salary(0, 0, scaled(salaries.at(rank), scale));
    this_money = this_money - salary;
    game().player->change_money(salary);
    game_tips::update_text("你收到了这个月的俸禄" + salary.get_string(), tips_type::organization);
    process_update_biaoju_task();
}

void organization::dissolve() {
    // Erasing the agency from `organizations` may drop the last other ref to it, yet `get_place`
    // is still called on it afterwards.
    const auto keep_alive = self();
    game_tips::update_text(name + "因为财力不济解散了", tips_type::organization);
    // The members leave first: leaving looks the faction up.
    const auto members = member_rank;
    // Walks the copy, so that departures can alter `member_rank` without upsetting the loop. Ids
    // that no longer lead to a character are passed over.
    for (const auto& [id, rank] : members) {
        if (const auto member = character_tool::find_character_by_id(id)) {
            member->change_organization(organization_type::none);
        }
    }
    game().organizations.erase(type);
    game().biaoju_task_list.clear();
    // With the agency gone, the offer to join it must vanish from both its place and the task
    // list.
    game().place_entitys.at(get_place())->remove_event_by_id(event_id::join_escort_agency);
    game().tam->remove_task(task_id::join_escort_agency);
}

void organization::weisheng_month_activaty() {
    const int level = character::world_effect_level_of(world_effect);
    const bool is_gain = rng::chance(good_month_chance);
    const int silver = rng::range(10, 70);
    // One signed figure drives both funds and fame: a loss of 40 silver also costs 800 fame. The
    // news prints the unsigned figure and adds the word and sign itself.
    const int signed_silver = is_gain ? silver : -silver;
    this_money = this_money + money(0, signed_silver, 0);
    world_effect += 20 * signed_silver;

    // Level 1 is kept as the floor. An agency of level 6 asks for level 5 and can draw from seven
    // origins, while one of level 3 still gets only the nearby towns.
    const std::string origin = get_weisheng_place(std::max(level - 1, 1));
    const std::string cargo = get_weisheng_good();
    add_near_list(text::format("本月成功护送了一批{0}的{1}({2}{3}两银子,声望{4}{5})", origin, cargo,
                               is_gain ? "收入" : "损失", silver, is_gain ? "+" : "-", 20 * silver));
}

// The pool is cumulative: higher levels add provinces and keep the nearer ones.
std::string organization::get_weisheng_place(int level) {
    if (level <= 2) return "来自周边城镇";
    std::vector<std::string> origins = {"来自云州境内"};
    if (level >= 4) origins.insert(origins.end(), {"来自岚州", "来自中州", "来自虹州"});
    if (level >= 5) origins.insert(origins.end(), {"来自月州", "来自宁州", "来自轩州"});
    if (level >= 6) origins.insert(origins.end(), {"来自浅州", "来自启州"});
    return rng::pick(origins);
}

std::string organization::get_weisheng_good() {
    auto goods = goods_in_season();
    goods.insert(goods.end(), {"粮食", "银两", "古董书画"});
    return rng::pick(goods);
}

}  // namespace qingya
