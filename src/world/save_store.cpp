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
    static const auto shipped =
        json_tool::load<shipped_settings>(application::resource_folder() / "assets" / "settings.json");
    return shipped.save_key;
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
    if (!bytes) return;
    const auto damaged = [&](const std::exception& cause) {
        return failure(text::format("存档文件{0}/{1}已损坏({2})", folder().filename().string(), name, cause.what()));
    };
    try {
        parse(decode(*bytes));
    } catch (const format_error& cause) {
        throw damaged(cause);
    } catch (const json::error& cause) {
        throw damaged(cause);
    }
}

}  // namespace qingya
