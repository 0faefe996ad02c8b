/*
 * Writes small sample types to JSON and reads them back, covering order, defaults, exact floats
 * and the refusal of bad input. QINGYA_FIELDS lists the members that are saved, and both the
 * reader and writer as well as clone follow that list. Tests of refusal expect json::error, so
 * callers need to catch one type only.
 */
#include "platform/json.hpp"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>

#include "platform/random.hpp"

namespace qingya {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class shade { dark, light };
QINGYA_ENUM_NAMES(shade, dark, light)

struct leaf {
    int count = 7;
    // Left out of QINGYA_FIELDS on purpose, so that the clone test can see it fall back to 0.
    int unsaved = 0;
    QINGYA_FIELDS(leaf, count)
};

struct tree {
    std::string name;
    shade tone = shade::dark;
    ref<leaf> top;
    std::vector<ref<leaf>> leaves;
    ordered_map<shade, float> weights;
    std::pair<int, bool> pair;
    std::array<int, 2> span{};
    QINGYA_FIELDS(tree, name, tone, top, leaves, weights, pair, span)
};

tree sample() {
    return {"松",      shade::light, nullptr, {make_ref<leaf>()}, {{shade::light, 2}, {shade::dark, 0.1f}},
            {3, true}, {4, 5}};
}

TEST(json, writes_members_and_map_entries_in_order) {
    // An enum is written as a number when it is a value but by name when it is a map key. The
    // weights keep their order of insertion, light before dark, and a whole float keeps its ".0".
    EXPECT_EQ(json::write(sample()),
              R"({"name":"松","tone":1,"top":null,"leaves":[{"count":7}],"weights":{"light":2.0,"dark":0.1},)"
              R"("pair":{"Item1":3,"Item2":true},"span":[4,5]})");
    // The named members are left out at every level, so the leaf becomes an empty object, and the
    // flag drops the null top.
    EXPECT_EQ(json::write(sample(), {{"count", "weights", "pair", "span"}, true}),
              R"({"name":"松","tone":1,"leaves":[{}]})");
}

TEST(json, absent_members_keep_their_defaults_and_unknown_ones_matter_only_in_tables) {
    const std::string source =
        "\xEF\xBB\xBF"
        R"({"leaves":[{},{"count":1,"colour":2}],"name":null})";
    const tree loaded = json::read<tree>(source);
    EXPECT_EQ(loaded.leaves.at(0)->count, 7);
    EXPECT_EQ(loaded.leaves.at(1)->count, 1);
    // The error names the path down to the index, so a mistake in a large table can be found.
    EXPECT_THAT([&] { json::read<tree>(source, json::unknown_members::refuse); },
                ThrowsMessage<json::error>(HasSubstr(".leaves[1].colour")));
}

TEST(json, keeps_every_bit_of_a_float) {
    // Begins with the awkward cases: negative zero, the smallest and largest magnitudes and both
    // infinities. The random patterns that follow stop at 0x7F800000, the bits of infinity, so
    // none is a NaN.
    std::vector<float> values = {-0.0f, 1e-45f, 3.4028235e38f, INFINITY, -INFINITY, 7.038531e-26f};
    rng::seed(1);
    while (values.size() < 5000) values.push_back(std::bit_cast<float>(rng::range(0, 0x7F800000)));
    const auto loaded = json::read<std::vector<float>>(json::write(values));
    // Compared as bits, because 0.0f equals -0.0f and a lost sign would go unnoticed.
    for (std::size_t i = 0; i < values.size(); ++i)
        ASSERT_EQ(std::bit_cast<int>(loaded.at(i)), std::bit_cast<int>(values[i])) << values[i];
}

TEST(json, refuses_damaged_text) {
    // Beyond wrong types these hold a number too large for int, an array of the wrong length, a
    // character cut after two of its three bytes, and 100000 open brackets, which must raise an
    // error and not exhaust the stack.
    const std::string cases[] = {
        "",
        "[]",
        R"({"name":1})",
        R"({"name":"a"} x)",
        R"({"tone":1.5})",
        R"({"tone":3000000000})",
        R"({"leaves":[null]})",
        R"({"weights":{"grey":1}})",
        R"({"span":[1]})",
        "{\"name\":\"\xE6\x9D",
        R"({"x":)" + std::string(100000, '['),
    };
    for (const std::string& source : cases) EXPECT_THROW(json::read<tree>(source), json::error) << source.substr(0, 40);
}

TEST(clone, shares_nothing_and_drops_what_is_not_saved) {
    const tree original = sample();
    original.leaves[0]->unsaved = 1;
    const tree copy = clone(original);
    EXPECT_EQ(json::write(copy), json::write(original));
    EXPECT_NE(copy.leaves[0], original.leaves[0]);
    EXPECT_EQ(copy.leaves[0]->unsaved, 0);
    // top is null in the sample, and reaching through a null ref throws instead of crashing.
    EXPECT_THROW(copy.top->count = 1, std::logic_error);
}

}  // namespace
}  // namespace qingya
