// Hunting and butchering giant beasts, and the smith's commission that teaches it.
#include "core/data_keys.hpp"
#include "core/ids/beast.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/skill.hpp"
#include "events/scripts/script_tools.hpp"
#include "world/hugebeast.hpp"
#include "world/place_entity.hpp"
#include "world/time_manager.hpp"

namespace qingya {
namespace {

// Runs the hunt for giant beasts from the smith's commission to the last cut of the carcass. The
// beast hangs on its place and carries its own state: the pool of pieces, the pieces still owed
// and the cuts left. Butchering draws from that state, hands over the haul and clears the place
// once the cuts run out. The smith's scenes adapt to the events already seen, and accepting his
// commission sets the tree in the forest. The scaled beast comes to the mine for a limited time.
constexpr const char* beast_is_gone = "你赶到时,只剩一地翻乱的土石,巨兽已经不在了。";

constexpr const char* commission_accepted =
    "你一听,觉得这是一个与神匠拉近关系的绝佳机会,也想借此增长见识,便毫不犹豫地表示愿意替他完成这个任务。神匠见你如此爽快,不由得对你刮目相看。\n";

constexpr const char* hunting_lesson =
    "“打过猎没有？”见你摇头,他用火钳在炉灰上划了三道,“一是找,顺着踪迹慢慢查,查实了才见得着它；二是杀；三是拆,"
    "一刀一刀来,好东西都在最里头,性急的人只配得一堆劈柴。”说着从炭筐里扒出一本燎了边的册子扔给你。"
    "[把猎术装入当前心法,才能调查与狩猎巨兽]\n";

constexpr const char* toad_comes_along =
    "他又朝炉边吹了声口哨,那只蟾蜍不情不愿地蹦进你的行囊,隔着布烫得你一缩。“木头怕火,动起手来你躲它后面。"
    "一天喂一块炭,别给它喝水。”\n";

constexpr const char* map_advice =
    "“迷失森林在月州,没有图你进不去。山海司外院有个画图的老头,找他买一张。别提我,提我要加钱。”\n";

// Multiplied by the rank of the piece, so a herb of rank 3 needs appraisal three times in ten.
constexpr float unappraised_chance_per_rank = 0.1f;
constexpr float spared_cut_chance = 0.05f;
constexpr int months_in_the_mine = 12;

// Butchering

struct haul {
    std::vector<material> materials;
    // Kept apart from the materials because the player is told only how many there are, not what
    // they might be.
    std::vector<ref<item>> unappraised;

    void add(const material& part) {
        // Pieces are cut one at a time, so equal ones are merged here to be listed and handed over
        // as one entry.
        if (material* same = material::find(materials, part)) {
            same->num += part.num;
        } else {
            materials.push_back(part);
        }
    }
};

// Takes one piece off the beast, each piece left being as likely as any other. Nothing once the pool is empty.
std::optional<material> cut_piece(hugebeast& beast) {
    int pieces = 0;
    for (const material& part : material::get_num_great_zero_list(beast.pool)) pieces += part.num;
    if (pieces == 0) return std::nullopt;

    // Walks the pool until the drawn number is used up, which weights each entry by its count.
    // With counts 2, 0 and 3, a draw of 1 stops at the first and a draw of 2 passes on to the
    // third. The draw must stay below pieces, or the walk would find no entry.
    int skipped = rng::range(0, pieces);
    const auto part = std::ranges::find_if(beast.pool, [&](const material& m) {
        // Negative counts are treated as zero, in step with the total above, which adds up only
        // entries above zero.
        skipped -= std::max(m.num, 0);
        return skipped < 0;
    });
    --part->num;
    // A drawn piece that was also guaranteed counts towards the guarantee, so it is not handed out
    // a second time at the end.
    if (material* owed = material::find(beast.must_pool, *part)) --owed->num;
    return material(part->id, part->type, 1, part->rank);
}

// The smith's wood heart comes from the tree, so nothing of the tree may be hidden behind an appraisal.
bool needs_appraisal(const hugebeast& beast, const material& piece) {
    // The chance is rolled last, and only for herbs from other beasts.
    return piece.type == item_type::lingbao && beast.id != beast_id::giant_tree &&
           rng::chance(unappraised_chance_per_rank * static_cast<float>(piece.rank));
}

haul cut_up(hugebeast& beast) {
    haul taken;
    for (int draws = rng::between(to_int(beast.gather_num_range.x), to_int(beast.gather_num_range.y)); draws > 0;
         --draws) {
        const auto piece = cut_piece(beast);
        // The pool may run dry before the drawn number of cuts is reached; what was taken so far
        // still counts.
        if (!piece) break;
        if (needs_appraisal(beast, *piece)) {
            taken.unappraised.push_back(item::creat_jianding_lingbao(piece->id, piece->rank));
        } else {
            taken.add(*piece);
        }
    }
    // A careful butcher has one chance in twenty of keeping the cut, which allows one more visit
    // to the same carcass.
    if (!game().player->has_combo(combo_id::careful_butcher) || !rng::chance(spared_cut_chance)) --beast.gather_time;
    if (beast.gather_time <= 0) {
        // The last cut pays out whatever is still owed: with two guaranteed and one already drawn,
        // one more is added. These skip appraisal, so the player always knows them.
        for (const material& part : material::get_num_great_zero_list(beast.must_pool)) taken.add(part);
    }
    return taken;
}

std::string describe(const haul& taken) {
    std::string list = item::get_list_string(taken.materials, true);
    if (!taken.unappraised.empty()) list += text::format("和{0}个未鉴定的灵宝", count_of(taken.unappraised));
    // The pool can be empty and nothing owed, and the message still needs something to name.
    return list.empty() ? "一些派不上用场的碎骨残渣" : list;
}

void butcher(event_entity& window) {
    const auto place = game().now_stay_place();
    const auto beast = place->beast;
    if (!beast) return refuse(window, "你来迟了一步,巨兽的尸体已经烂得什么也不剩了。");

    const haul taken = cut_up(*beast);
    for (const material& part : taken.materials) give_item(part.type, part.id, part.num, part.rank);
    for (const auto& herb : taken.unappraised) window.player->this_bag->add_item(herb);
    window.this_event.info = "经过细心的解剖和处理,你采集到了：" + describe(taken);
    // While cuts remain the carcass stays on the place, and the task waits until it is used up.
    if (beast->gather_time > 0) return;

    window.this_event.info += "(你已经采集完" + beast->name + "所有能用的东西了)";
    // Clearing the place makes a later visit end in the refusal at the top.
    place->beast = nullptr;
    game().tam->process_task(task_id::butcher_beast);
}

// Trail events repeat, and the people on a trail remember having met the player.

constexpr char woodcutter_again[] =
    "林子边上又碰见了那个樵夫,还是空着两手坐在柴担上。他一见你便问斧子找着没有,又说昨夜那叮、叮的响声挪了地方,"
    "给你指了个新的方向。\n入夜,你果然听见了。";

constexpr char old_hunter_again[] =
    "守山的老猎户还记得你,这回没卷裤管,只扶着门框朝山上努了努嘴:“这时节,它爱在那片橡子林里。”\n"
    "他又把那一跺做了一遍给你看,灶上的锅盖照旧跳起来,转了两圈。“劲从胯上走,别忘了。”";

void prepare_hunt(event_entity& window) {
    if (const auto beast = game().now_stay_place()->beast) {
        window.this_event.info = "你准备狩猎" + beast->name;
        return;
    }
    refuse(window, beast_is_gone);
    // This has to follow refuse, so that no tips are left on the window when there is no beast to
    // hunt.
    window.this_event.tips.clear();
}

// The smith

// The door stays on offer until the commission is taken, so the forge and the request may each be seen again.

constexpr const char* smith_scowls = "老汉这才看见你,脸立刻拉了下来:“不识字？”";
constexpr const char* smith_scowls_again = "老汉这才看见你,脸又拉了下来:“上回没看清门上的字？”";
constexpr const char* smith_waits_for_answer = "老汉这才看见你,眼皮也不抬:“想好了？”";
// The first text is the passage to look for in the event, the second what takes its place.
constexpr rewording asked_again{"“搁了这些日子,你是头一个问它的,别人都是问价钱。”", "“还是那桩事。”"};

bool has_seen(int event) { return contains(game().event_history, event); }

// The forge in the south lane keeps its door for as long as the smith works there. A smith who was killed or beaten
// away leaves it shut; one met on the road has no forge to show.
constexpr const char* forge_shut =
    "南巷走到底,有一扇没挂招牌的门。门上那张纸还在,字叫雨水洇花了；门前三尺的地皮也返了潮,生出一层青苔,猫不来了。\n"
    "门上落着锁,里头一点声息也没有。";
constexpr const char* forge_far_away = "你说想去他铺子里看看。老汉摆了摆手:“南巷那间铺子,我如今不回去了。”";

void knock_at_forge(event_entity& window) {
    const auto smith = character_tool::find_character_by_id(npc_id::master_smith);
    // The event's own text stands only when the smith is alive, based in the capital, and the
    // player is there too. Otherwise the refusal depends on where the player is: a locked door in
    // the capital, a wave of the hand on the road.
    if (smith && smith->place == place_id::capital && game().now_place == place_id::capital) return;
    refuse(window, game().now_place == place_id::capital ? forge_shut : forge_far_away);
}

void enter_forge(event_entity& window) {
    if (!has_seen(event_id::smith_forge)) return;
    // A first visit keeps the original scowl. Having seen only the forge brings the second
    // greeting, and having heard the request brings the question of whether the player has
    // decided.
    const char* greeting = has_seen(event_id::smith_request) ? smith_waits_for_answer : smith_scowls_again;
    reword(window, {smith_scowls, greeting});
}

void ask_about_the_blade(event_entity& window) {
    if (!has_seen(event_id::smith_request)) return;
    reword(window, asked_again);
}

void plant_giant_tree() {
    const auto forest = value_or(game().place_entitys, place_id::lost_forest);
    // Without an entry for the forest there is nowhere to put the tree, so a temporary value
    // records that it is still awaited.
    if (!forest) return game().set_temp_value(story_key::giant_tree_awaited, 1);
    forest->set_beast(beast_id::giant_tree);
    // Set on the beast that the line above has just placed, so the two cannot be swapped.
    forest->beast->can_update = false;
}

void accept_commission(event_entity& window) {
    std::string& info = window.this_event.info;
    info = commission_accepted;
    // Only a player without the hunting skill gets the lesson, and the book comes with it as a
    // reward.
    if (!window.player->is_hunt()) {
        info += hunting_lesson;
        window.this_event.reward.emplace_back(event_reward_type::skill, std::to_string(skill_ids::hunting));
    }
    info += toad_comes_along;
    // The advice on buying a map is left out when the region's map already lists the forest.
    if (!contains(game().big_map_data.at(static_cast<int>(map_type::yuezhou)), place_id::lost_forest))
        info += map_advice;
    info += "一切准备就绪你告别神匠决定去迷失森林寻得古木心而来";

    game().tam->process_task(task_id::visit_smith);
    // The visit is withdrawn from the smith, if he can be found, and from the capital, so neither
    // offers the commission again.
    if (const auto smith = character_tool::find_character_by_id(npc_id::master_smith))
        smith->remove_jiaohu(event_id::smith_visit);
    game().place_entitys.at(place_id::capital)->remove_event_by_id(event_id::smith_visit);
    plant_giant_tree();
}

// The scaled beast

void scaled_beast_arrives(event_entity&) {
    // The departure is scheduled on arrival, which gives the player twelve months to hunt it.
    game().tm->add_time_event(false, months_in_the_mine, event_id::scaled_beast_leaves);
    game().place_entitys.at(place_id::xuanzhou_wilds)->set_beast(beast_id::scaled_beast);
}

void scaled_beast_leaves(event_entity&) {
    const auto mine = game().place_entitys.at(place_id::xuanzhou_wilds);
    // A dead beast is left lying so that it can still be butchered. The place may also be empty
    // already, once the last cut has cleared it.
    if (mine->beast && mine->beast->state != hunt_state::dead) mine->beast = nullptr;
}

const script_table giant_beasts = {
    {event_id::beast_hunt, prepare_hunt},
    {event_id::forest_trail_woodcutter, retell_when_seen_before<woodcutter_again>},
    {event_id::boar_trail_hunter, retell_when_seen_before<old_hunter_again>},
    {event_id::beast_butchering, butcher},
    {event_id::smith_visit, knock_at_forge},
    {event_id::smith_forge, enter_forge},
    {event_id::smith_request, ask_about_the_blade},
    {event_id::smith_commission, accept_commission},
    {event_id::scaled_beast_news, scaled_beast_arrives},
    {event_id::scaled_beast_leaves, scaled_beast_leaves},
};

}  // namespace
}  // namespace qingya
