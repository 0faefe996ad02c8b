#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qingya {

// The bytes of a file are not what its format says. `what()` describes the fault for a developer.
class format_error : public std::runtime_error {
public:
    enum class fault {
        // Not a file of this format at all.
        foreign,
        // Ends before its own length field says that it should.
        cut_short,
        // Of this format, but its text does not decipher.
        damaged,
        // Deciphers, but does not end in the padding that every enciphered text has: damaged, or of another key.
        bad_padding,
    };

    format_error(fault kind, const std::string& detail) : std::runtime_error(detail), kind_(kind) {}

    fault kind() const { return kind_; }

private:
    fault kind_;
};

// DES in CBC mode with PKCS#7 padding, written as Base64. The 8 bytes of `key` are also the initialisation vector.
// It keeps idle hands out of a save; it keeps no secret.
namespace mi_class {

std::string Encode(std::string_view plain, std::string_view key);
// Throws `format_error`.
std::string Decode(std::string_view encoded, std::string_view key);

}  // namespace mi_class

// An MS-NRBF stream whose root is one string.
namespace string_record {

std::string wrap(std::string_view text);
// Returns a view into `bytes`. Throws `format_error`.
std::string_view unwrap(std::string_view bytes);

}  // namespace string_record
}  // namespace qingya
