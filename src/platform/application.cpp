/*
 * Tells the rest of the program its version and build kind, and where its resources and data lie.
 */
#include "platform/application.hpp"

#include <stdexcept>

namespace qingya::application {
namespace {

std::filesystem::path current_data_folder;

std::filesystem::path find_resource_folder() {
    auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // Climbs from the executable's folder until the settings file is found; the root has no
    // relative path, which ends the search with an error.
    while (!exists(folder / "assets" / "settings.json")) {
        if (!folder.has_relative_path()) throw std::runtime_error("assets/ was not found above the program");
        folder = folder.parent_path();
    }
    return folder;
}

}  // namespace

std::string version() { return QINGYA_VERSION; }

bool is_development_build() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

const std::filesystem::path& resource_folder() {
    // Searched for on first use and then kept.
    static const std::filesystem::path folder = find_resource_folder();
    return folder;
}

const std::filesystem::path& data_folder() {
    // set_data_folder must have been called with a non-empty path first.
    if (current_data_folder.empty()) throw std::logic_error("the data folder has not been set");
    return current_data_folder;
}

void set_data_folder(std::filesystem::path folder) { current_data_folder = std::move(folder); }

}  // namespace qingya::application
