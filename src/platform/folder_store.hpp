#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qingya {

// A folder whose files change together or not at all.
//
// A commit writes its files into the sub-folder ".writing" and, once they are all on the disk, renames that to
// ".written". That rename is the moment at which the commit happens. The files then move up one by one; should the
// program stop meanwhile, readers prefer what is left in ".written", and the next commit finishes the move.
class folder_store {
public:
    struct file {
        std::string name;
        std::string bytes;
    };

    explicit folder_store(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    bool exists() const;
    bool holds(const std::string& name) const;
    // None for a missing file. Changes nothing on the disk.
    std::optional<std::string> read(const std::string& name) const;

    // Makes the folder if need be. Files that are not named stay as they are.
    void commit(const std::vector<file>& files) const;
    // The folder vanishes in one step, never file by file.
    void erase() const;

private:
    std::filesystem::path newest(const std::string& name) const;
    // Takes the files as far as ".written".
    void stage(const std::vector<file>& files) const;
    void finish_commit() const;

    std::filesystem::path folder_;
};

}  // namespace qingya
