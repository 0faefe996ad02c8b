#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// File operations. Whatever goes wrong is thrown as a `failure` that names the file.
namespace qingya::file_tool {

using path = std::filesystem::path;

bool check_file(const path& file);
bool check_folder(const path& folder);
std::string read_all_text(const path& file);
// Names in alphabetical order; none for a folder that does not exist.
std::vector<std::string> get_path_all_directory_name(const path& folder);
std::vector<std::string> get_path_all_file_name(const path& folder);

// What every file in the folder and its sub-folders is: a line for each, with its name, node, size and times of
// change. It differs from the one of any earlier moment at which a file had other content. Empty for no folder.
std::string folder_stamp(const path& folder);

// Half the number of files, for a folder in which every file has a companion.
int get_path_file_real_count(const path& folder);

// Returns once the bytes are on the disk. A crash can leave a part of them: see folder_store for writes that may not.
void write_all_text(const path& file, std::string_view content);
void creat_file(const std::string& name, const path& folder, std::string_view info = {});
void create_folder(const path& folder);
// One indivisible step, which replaces a file of the new name.
void rename(const path& from, const path& to);
// Removes a file, or a folder with all it holds; nothing when it does not exist.
void remove(const path& target);
// Returns once the folder's list of names is on the disk.
void sync_folder(const path& folder);

// Runs `work` once no other program is doing the same with this folder, and keeps them waiting meanwhile.
void with_folder_locked(const path& folder, const std::function<void()>& work);

// Called before each operation that changes the disk, so that tests can stop a save at any point.
inline std::function<void(const path& target)> before_change;

}  // namespace qingya::file_tool
