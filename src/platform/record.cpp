/*
 * Converts between enumeration values and names by splitting the text that QINGYA_ENUM_NAMES makes
 * of its arguments.
 */
#include "platform/record.hpp"

#include "platform/text.hpp"

namespace qingya::detail {

std::string name_at(std::string_view list, int index) {
    const auto names = text::split(list, ", ");
    return index >= 0 && index < count_of(names) ? names[index] : std::to_string(index);
}

// Accepts what `name_at` writes for an unlisted value: 7 becomes "7" and reads back as 7.
std::optional<int> index_of_name(std::string_view list, std::string_view name) {
    const int index = index_of(text::split(list, ", "), name);
    return index >= 0 ? index : text::try_parse_int(name);
}

}  // namespace qingya::detail
