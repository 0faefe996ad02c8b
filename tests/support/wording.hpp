#pragma once

#include <string>
#include <vector>

namespace qingya {

// The words in Latin letters that a text shows a player, leaving out the names of files and folders (a word with a
// slash or with an extension, such as game_data3/pe.bin or /tmp/qingya-test). A text in the player's language has none.
std::vector<std::string> latin_words(const std::string& text);

}  // namespace qingya
