/*
 * Enciphers text into Base64 and back, and packs a string into a binary record and out again; the
 * two jobs share no state. Encode pads, enciphers in place and then encodes, while Decode undoes
 * these steps in reverse, checking each result before the next step relies on it. Input that fails
 * a check throws format_error, whose kind tells the caller what sort of damage was found.
 */
#include "platform/cipher.hpp"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/text.hpp"

namespace qingya {
namespace {

std::uint8_t* bytes_of(std::string& s) { return reinterpret_cast<std::uint8_t*>(s.data()); }

// Good for one message: Nettle's CBC calls overwrite the vector with the last cipher block, so a
// second call would continue the chain instead of starting anew. Both callers therefore use a
// temporary.
struct des_cbc {
    des_ctx context{};
    std::uint8_t vector[DES_BLOCK_SIZE]{};

    explicit des_cbc(std::string_view key) {
        if (key.size() != DES_KEY_SIZE) throw std::invalid_argument("the save key must be 8 bytes long");
        std::memcpy(vector, key.data(), DES_KEY_SIZE);
        des_set_key(&context, vector);
    }

    void encrypt(std::string& data) {
        const auto block = [](const void* key, std::size_t size, std::uint8_t* to, const std::uint8_t* from) {
            des_encrypt(static_cast<const des_ctx*>(key), size, to, from);
        };
        cbc_encrypt(&context, block, DES_BLOCK_SIZE, vector, data.size(), bytes_of(data), bytes_of(data));
    }

    void decrypt(std::string& data) {
        const auto block = [](const void* key, std::size_t size, std::uint8_t* to, const std::uint8_t* from) {
            des_decrypt(static_cast<const des_ctx*>(key), size, to, from);
        };
        cbc_decrypt(&context, block, DES_BLOCK_SIZE, vector, data.size(), bytes_of(data), bytes_of(data));
    }
};

std::string from_base64(std::string_view encoded) {
    // An upper bound, cut to the real size below: 12 characters ending in one '=' get room for 9
    // bytes and hold 8.
    std::string data(BASE64_DECODE_LENGTH(encoded.size()), '\0');
    std::size_t size = 0;
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    if (!base64_decode_update(&decoder, &size, bytes_of(data), encoded.size(), encoded.data()) ||
        !base64_decode_final(&decoder)) {
        throw format_error(format_error::fault::damaged, "not Base64");
    }
    data.resize(size);
    return data;
}

// The stream header (root object 1, no headers, version 1.0) and the start of the string record with id 1.
constexpr std::string_view record_head("\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0\x06\x01\0\0\0", 22);
constexpr char message_end = '\x0B';
// Five groups of seven bits hold 35 bits, enough for a 32-bit length.
constexpr int max_length_bytes = 5;

}  // namespace

std::string mi_class::Encode(std::string_view plain, std::string_view key) {
    // From 1 to 8 and never 0, so that Decode can read a count from the last byte: 13 bytes get 3
    // more, 16 get 8.
    const std::size_t padding = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    std::string data;
    data.reserve(plain.size() + padding);
    data.append(plain).append(padding, static_cast<char>(padding));
    des_cbc(key).encrypt(data);

    std::string encoded(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
    base64_encode_raw(encoded.data(), data.size(), bytes_of(data));
    return encoded;
}

std::string mi_class::Decode(std::string_view encoded, std::string_view key) {
    std::string data = from_base64(encoded);
    // Encode writes at least one block, so empty data is refused too; back() below needs a byte to
    // read.
    if (data.empty() || data.size() % DES_BLOCK_SIZE != 0) {
        throw format_error(format_error::fault::damaged, "the cipher text is not a whole number of blocks");
    }
    des_cbc(key).decrypt(data);

    const std::size_t padding = static_cast<std::uint8_t>(data.back());
    // The range is tested first, so the run compared is at most one block long. A last byte of 3
    // needs three bytes of 3 at the end.
    if (padding < 1 || padding > DES_BLOCK_SIZE || !data.ends_with(std::string(padding, data.back()))) {
        throw format_error(format_error::fault::bad_padding, "bad padding: the text is damaged or the key is wrong");
    }
    data.erase(data.size() - padding);
    return data;
}

std::string string_record::wrap(std::string_view text) {
    std::string bytes;
    bytes.reserve(record_head.size() + max_length_bytes + text.size() + 1);
    bytes += record_head;
    std::size_t length = text.size();
    // Seven bits a byte, lowest first, with the high bit set while more follow; the cast drops the
    // bits above. 300 becomes AC 02.
    for (; length >= 0x80; length >>= 7) bytes += static_cast<char>(length | 0x80);
    bytes += static_cast<char>(length);
    bytes += text;
    bytes += message_end;
    return bytes;
}

std::string_view string_record::unwrap(std::string_view bytes) {
    using fault = format_error::fault;
    // A file that stops within the header is taken for a save that was cut short, not for a stranger.
    if (record_head.starts_with(bytes)) throw format_error(fault::cut_short, "the file ends within the header");
    if (!bytes.starts_with(record_head)) throw format_error(fault::foreign, "not a string record");
    bytes.remove_prefix(record_head.size());

    std::uint64_t length = 0;
    for (int i = 0; i < max_length_bytes; ++i) {
        if (bytes.empty()) throw format_error(fault::cut_short, "the file ends within the length field");
        const auto byte = static_cast<std::uint8_t>(bytes.front());
        bytes.remove_prefix(1);
        // The bytes AC 02 give 0x2C + (2 << 7) = 300.
        length |= std::uint64_t{byte & 0x7Fu} << (7 * i);
        if (byte >= 0x80) continue;
        // The extra 1 is the closing message_end byte. Too few bytes mean a file cut short, too
        // many a wrong length.
        if (bytes.size() < length + 1) {
            throw format_error(fault::cut_short, text::format("the file ends after {0} of {1} text bytes",
                                                              std::min<std::uint64_t>(bytes.size(), length), length));
        }
        if (bytes.size() > length + 1 || bytes.back() != message_end) {
            throw format_error(fault::damaged, "the length field does not match the file");
        }
        return bytes.substr(0, length);
    }
    throw format_error(fault::damaged, "the length field is too long");
}

}  // namespace qingya
