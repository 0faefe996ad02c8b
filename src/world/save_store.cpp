/*
 * Reads and writes the files of one save folder. A record becomes JSON text, is enciphered with
 * the shipped key and is then wrapped as a string record; decode undoes the two outer steps in
 * reverse. load_data goes through read_text, which turns decoding and parsing errors into a
 * failure that names the file.
 */
#include "world/save_store.hpp"

#include "platform/application.hpp"
#include "platform/cipher.hpp"
#include "platform/json_tool.hpp"
#include "platform/log.hpp"

namespace qingya {
namespace {

struct shipped_settings {
    std::string save_key;
    QINGYA_FIELDS(shipped_settings, save_key)
};

const std::string& save_key() {
    // Loaded on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const auto shipped =
        json_tool::load<shipped_settings>(application::resource_folder() / "assets" / "settings.json");
    return shipped.save_key;
}

// What the player is told about a file that does not read, by what is wrong with it.
std::string damage_text(const std::string& file, format_error::fault kind) {
    switch (kind) {
        case format_error::fault::foreign: return text::format("{0}不是本游戏的存档文件", file);
        case format_error::fault::cut_short: return text::format("存档不完整,文件{0}在中途被截断", file);
        case format_error::fault::bad_padding: return text::format("解密失败,文件{0}已损坏", file);
        // Shares the general message below with any kind not listed here.
        case format_error::fault::damaged: break;
    }
    return text::format("文件{0}已损坏,无法读取", file);
}

}  // namespace

save_store::save_store(const std::string& folder_name) : folder_store(application::data_folder() / folder_name) {}

std::string save_store::encode(std::string_view json_text) {
    return string_record::wrap(mi_class::Encode(json_text, save_key()));
}

std::string save_store::decode(std::string_view bytes) {
    return mi_class::Decode(string_record::unwrap(bytes), save_key());
}

void save_store::read_text(const std::string& name, const std::function<void(std::string)>& parse) const {
    const auto bytes = read(name);
    // parse is then not called, which leaves the caller's default record as it was.
    if (!bytes) return;
    const std::string file = file_name(name);
    try {
        // Parsing runs inside the try so that JSON errors are caught here along with errors in the
        // wrapping or the cipher.
        parse(decode(*bytes));
    } catch (const format_error& cause) {
        throw failure(damage_text(file, cause.kind()), file + ": " + cause.what());
    } catch (const json::error& cause) {
        throw failure(text::format("文件{0}的内容已损坏,无法读取", file), file + ": " + cause.what());
    }
}

std::string save_store::file_name(const std::string& name) const { return folder().filename().string() + "/" + name; }

}  // namespace qingya
