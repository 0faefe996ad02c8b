/*
 * Collects the words that contain a Latin letter and drops those shaped like paths or file names.
 */
#include "support/wording.hpp"

#include <regex>

namespace qingya {

std::vector<std::string> latin_words(const std::string& text) {
    // The middle class demands a letter, so 120 is no word.
    static const std::regex word(R"([A-Za-z0-9_./\-]*[A-Za-z][A-Za-z0-9_./\-]*)");
    static const std::regex file_name(R"(.*/.*|.*[A-Za-z0-9_]\.[A-Za-z]+)");
    std::vector<std::string> found;
    for (std::sregex_iterator each(text.begin(), text.end(), word), end; each != end; ++each) {
        if (!std::regex_match(each->str(), file_name)) found.push_back(each->str());
    }
    return found;
}

}  // namespace qingya
