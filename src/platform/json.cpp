/*
 * Walks the elements or members of a JSON node and hands each to a callback. An error thrown
 * inside gains one step of its place per level on the way out, innermost first: "[2]", then
 * ".items".
 */
#include "platform/json.hpp"

namespace qingya::json::detail {

void read_elements(node in, const std::function<void(std::size_t, node)>& read) {
    for (std::size_t i = 0, count = in.element_count(); i < count; ++i) {
        try {
            read(i, in.element(i));
        } catch (const error& inner) {
            throw inner.within(text::format("[{0}]", i));
        }
    }
}

void read_members(node in, const std::function<void(std::string_view, node)>& read) {
    for (std::size_t i = 0, count = in.member_count(); i < count; ++i) {
        try {
            read(in.member_name(i), in.member(i));
        } catch (const error& inner) {
            throw inner.within(text::format(".{0}", in.member_name(i)));
        }
    }
}

}  // namespace qingya::json::detail
