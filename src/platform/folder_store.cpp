/*
 * Carries out commits, reads and removal on top of file_tool, keeping all state on the disk. A
 * commit runs under the folder's lock: it completes an earlier move, stages the new files, then
 * moves them up. Reads take no lock and look up each name through newest.
 */
#include "platform/folder_store.hpp"

#include "platform/files.hpp"

namespace qingya {
namespace {

constexpr const char* writing = ".writing";
constexpr const char* written = ".written";
constexpr const char* erasing = ".erasing";

}  // namespace

bool folder_store::exists() const { return file_tool::check_folder(folder_); }

bool folder_store::holds(const std::string& name) const { return file_tool::check_file(newest(name)); }

std::optional<std::string> folder_store::read(const std::string& name) const {
    if (!holds(name)) return std::nullopt;
    return file_tool::read_all_text(newest(name));
}

void folder_store::commit(const std::vector<file>& files) const {
    if (!exists()) {
        file_tool::create_folder(folder_);
        // Puts the new folder's own name on the disk, which syncing the folder itself would not
        // do.
        file_tool::sync_folder(folder_.parent_path());
    }
    // Two running games share the automatic slot, and must not mix their files in it.
    file_tool::with_folder_locked(folder_, [&] {
        // Must come before staging: a ".written" that still holds files would make the rename in
        // stage fail.
        finish_commit();
        stage(files);
        finish_commit();
    });
}

void folder_store::stage(const std::vector<file>& files) const {
    const auto staging = folder_ / writing;
    // Clears what an interrupted stage left, so that stale files cannot join this commit.
    file_tool::remove(staging);
    file_tool::create_folder(staging);
    for (const file& each : files) file_tool::creat_file(each.name, staging, each.bytes);
    file_tool::sync_folder(staging);

    file_tool::rename(staging, folder_ / written);
    file_tool::sync_folder(folder_);
}

void folder_store::erase() const {
    if (!exists()) return;
    // Beside the folder, not in it, so that one rename takes the whole folder away.
    const auto doomed = folder_.parent_path() / erasing;
    file_tool::remove(doomed);
    file_tool::rename(folder_, doomed);
    file_tool::remove(doomed);
}

std::filesystem::path folder_store::newest(const std::string& name) const {
    const auto waiting = folder_ / written / name;
    return file_tool::check_file(waiting) ? waiting : folder_ / name;
}

void folder_store::finish_commit() const {
    for (const std::string& name : file_tool::get_path_all_file_name(folder_ / written)) {
        file_tool::rename(folder_ / written / name, folder_ / name);
    }
    // Only now empty, so from here on readers find the files under their final names.
    file_tool::remove(folder_ / written);
}

}  // namespace qingya
