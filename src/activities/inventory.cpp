/*
 * Lists and describes what a bag holds, and carries out using and discarding. Both of these go
 * through choose_count, whose answer may come much later, so their callbacks check with holds that
 * the entry is still there before touching it. Discarding asks for consent first, then tests
 * whether the item may be dropped, then asks for the number, and finally moves the pieces to the
 * bag of the place where the player stays.
 */
#include "activities/inventory.hpp"

#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/messages.hpp"
#include "core/rich_text.hpp"
#include "core/settings.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/place_entity.hpp"

namespace qingya::inventory {
namespace {

// Empty when nothing speaks against it.
std::string discard_refusal(const ref<character>& owner, const item& entry) {
    if (!owner->is_player()) return "你不能丢弃别人的物品";
    if (entry.is_equip(owner)) return "你不能丢弃正在装备的物品";
    return entry.can_discard ? "" : "此物品不能被丢弃";
}

// Dropping 2 of 5 splits the entry and puts the split-off part on the ground. Dropping all 5 moves
// the entry object itself, which leaves no empty entry behind.
void drop_on_ground(bag& from, const ref<item>& entry, int count) {
    const ref<bag> ground = game().now_stay_place()->this_bag;
    if (count < entry->num) return ground->items.push_back(from.take_from_entry(entry, count));
    from.remove_entry(entry);
    ground->items.push_back(entry);
}

void discard_confirmed(const ref<bag>& from, const ref<item>& entry, const action& done) {
    // A bag without a master is left alone; the refusals below need an owner to judge by.
    if (!from->master) return;
    if (const std::string refusal = discard_refusal(from->master, *entry); !refusal.empty())
        return global_tips::tips(refusal);
    choose_count("选择想要丢弃的", entry, [=](int count) {
        if (holds(*from, entry)) drop_on_ground(*from, entry, count);
        done();
    });
}

}  // namespace

const std::vector<category>& categories() {
    using enum item_type;
    // Built once and kept, so the returned reference stays valid.
    static const std::vector<category> all = {
        {"穿戴", {weapon, zhuangbei, mounts, fabao, chest}},
        {"消耗", {danyao, lingbao, fulu, poisonous_insects, fire, fight_item}},
        {"杂物", {wupin, food, food_mate, book, bullet}},
        {"所有", {}},
    };
    return all;
}

std::string type_name(item_type type) {
    // The name comes from a method of item, so a blank one is given the type just to be asked.
    item sample;
    sample.type = type;
    return sample.get_type_name();
}

std::string tab_name(item_type type) { return type == item_type::fight_item ? "道具" : type_name(type); }

bool check_type_is_open(item_type type) {
    if (type != item_type::poisonous_insects && type != item_type::fire && type != item_type::mounts) return true;
    global_tips::tips("未开放,敬请期待!");
    return false;
}

std::vector<ref<item>> entries(const bag& b, const std::vector<item_type>& types) {
    return types.empty() ? b.get_list() : b.get_range_by_type(types);
}

bool holds(const bag& b, const ref<item>& entry) { return entry->num > 0 && contains(b.items, entry); }

// With least = 20, 7 filled cells need 13 more. Beyond the least the last row is filled up: 22
// leave 2 in it and need 3, while 25 end a row exactly and get a whole empty row of 5.
int filler_count(int filled, int least) {
    return filled <= least ? least - filled : grid_columns - filled % grid_columns;
}

std::string space_text(const bag& b) { return text::format("容量 {0}/{1}", b.get_use_space(), b.space); }

std::string gift_line(const item& i) { return i.gt.empty() ? "" : "礼物类型 " + item::get_gt_list_string(i.gt); }

std::string author_credit(const item& i) {
    if (!settings().event_author_toggle) return "";
    return i.author.empty() ? "(作者：<color=#CF3030>Vestrel</color>)" : "(作者：" + i.author + ")";
}

item_details describe(const ref<item>& entry, const ref<character>& owner) {
    // The parts are joined first, so that the text replacement also reaches the use info and the
    // credit line.
    const std::string description =
        entry->get_use_info(owner) + "\n<color=#807A6C>" + entry->info + "</color>\n" + author_credit(*entry);
    return {entry->_name(), "", gift_line(*entry), ui_tool::replace_text_first(description)};
}

void choose_count(const std::string& title_start, const ref<item>& entry, std::function<void(int)> chosen,
                  std::function<std::string(int)> effect_text) {
    // An entry of 0 also gets here as 1, so callers have to rule out used-up entries themselves:
    // `use` does so beforehand, discarding does so in its callback.
    if (entry->num < 2) return chosen(1);
    dialogs().select_num(
        {title_start + entry->_name() + "的数量", 1, entry->num, std::move(chosen), std::move(effect_text), entry});
}

void use(const ref<character>& owner, const ref<item>& entry, action done) {
    if (!owner->is_player()) return global_tips::tips("你不能使用别人的物品");
    if (!entry->can_use || entry->num <= 0) return;
    choose_count("选择想要使用的", entry, [=](int count) {
        // The number was chosen against an earlier count; min keeps it within what is left now.
        if (holds(*owner->this_bag, entry)) entry->use_item(owner, std::min(count, entry->num));
        // Comes after the use and before `done`, so the caller sees the bag already tidied.
        owner->this_bag->process_null_item();
        done();
    });
}

void discard(const ref<bag>& from, const ref<item>& entry, action done) {
    dialogs().ask({"丢弃物品", "你确定要丢弃该物品吗", [=] { discard_confirmed(from, entry, done); }});
}

}  // namespace qingya::inventory
