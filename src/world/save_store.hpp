#pragma once

#include <functional>
#include <string>

#include "platform/folder_store.hpp"
#include "platform/json.hpp"

namespace qingya {

// A folder of save files under the data folder. Each file is one record: JSON, enciphered, in a string record.
class save_store : public folder_store {
public:
    explicit save_store(const std::string& folder_name);

    // A missing file reads as the default record. A damaged one throws a `failure` that names it.
    template <class T>
    T load_data(const std::string& name) const {
        T loaded{};
        read_text(name, [&](std::string text) { loaded = json::read<T>(std::move(text)); });
        return loaded;
    }

    // Commits this one file.
    template <class T>
    void save_data(const T& record, const std::string& name) const {
        commit({pack(name, record)});
    }

    // The record as a file for `commit`.
    template <class T>
    static file pack(const std::string& name, const T& record, const json::write_options& options = {}) {
        return {name, encode(json::write(record, options))};
    }

    static std::string encode(std::string_view json_text);
    // Throws `format_error`.
    static std::string decode(std::string_view bytes);

    // The file as the player is shown it, such as "game_data3/pe.bin".
    std::string file_name(const std::string& name) const;

private:
    void read_text(const std::string& name, const std::function<void(std::string json_text)>& parse) const;
};

}  // namespace qingya
