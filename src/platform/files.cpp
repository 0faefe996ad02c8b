/*
 * Wraps POSIX and std::filesystem calls so that their errors reach callers as a failure, thrown by
 * require with one text for the player and one for the log. Operations that change the disk call
 * announce first, so a hook that throws stops them before they act. Reading, writing, syncing and
 * locking go through open_file, which owns the descriptor and repeats interrupted calls. Locking
 * and stamping are the exceptions that let errors pass.
 */
#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/log.hpp"
#include "platform/text.hpp"

namespace qingya::file_tool {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view reading = "读取";
constexpr std::string_view writing = "写入";

// Said in the player's language; the system's own words go to the log.
std::string cause_of(const std::error_code& error) {
    switch (error.value()) {
        case ENOSPC:
        case EDQUOT: return "磁盘空间不足";
        case EROFS: return "磁盘是只读的";
        case EACCES:
        case EPERM: return "没有权限";
        case ENOENT: return "文件或文件夹不存在";
        case ENOTDIR: return "路径中有一处不是文件夹";
        case EISDIR: return "这是一个文件夹";
        case EEXIST:
        case ENOTEMPTY: return "已有同名的文件或文件夹";
        case EBUSY:
        case ETXTBSY: return "文件正被其他程序占用";
        case EMFILE:
        case ENFILE: return "同时打开的文件太多";
        case ENAMETOOLONG: return "路径太长";
        case EIO: return "磁盘读写出错";
        case EFBIG: return "文件太大";
        default: return text::format("系统错误(代码{0})", error.value());
    }
}

// Does nothing when no error is set, so callers can hand over their error code right after the
// call without testing it.
void require(const std::error_code& error, std::string_view doing, const path& target) {
    if (!error) return;
    throw failure(text::format("无法{0}{1}:{2}", doing, target.string(), cause_of(error)),
                  text::format("{0}: {1}", target.string(), error.message()));
}

void announce(const path& target) {
    // Calling an empty std::function would throw, and the hook is empty unless someone sets it.
    if (before_change) before_change(target);
}

// Owns one descriptor and cannot be copied, since two owners would close it twice. A failed open
// throws from the constructor, so the destructor runs only with a valid descriptor. `doing` is
// kept as a view and must outlive the object; the callers here pass constants.
class open_file {
public:
    open_file(const path& file, int flags, std::string_view doing) : file_(file), doing_(doing) {
        // The mode matters only with O_CREAT, and the process's umask narrows it. O_CLOEXEC closes
        // the descriptor when the process executes another program.
        descriptor_ = static_cast<int>(call([&] { return ::open(file.c_str(), flags | O_CLOEXEC, 0666); }));
    }
    open_file(const open_file&) = delete;
    ~open_file() { ::close(descriptor_); }

    // May return fewer bytes than asked for; 0 means the end of the file.
    std::size_t read(char* into, std::size_t size) {
        return call([&] { return ::read(descriptor_, into, size); });
    }
    // May take only part of the bytes, so the caller must loop over the rest.
    std::size_t write(std::string_view bytes) {
        return call([&] { return ::write(descriptor_, bytes.data(), bytes.size()); });
    }
    void sync() {
        call([&] { return ::fsync(descriptor_); });
    }

    // Lasts until the file is closed. A file system that knows no locks must still take saves, so no error counts.
    void lock() {
        while (::flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) continue;
    }

private:
    // Repeats the call while signals interrupt it. With any other errno require throws, so the
    // loop ends either in a result of 0 or more or in a failure.
    std::size_t call(const std::function<long()>& system_call) const {
        for (;;) {
            if (const long result = system_call(); result >= 0) return result;
            if (errno != EINTR) require({errno, std::generic_category()}, doing_, file_);
        }
    }

    path file_;
    std::string_view doing_;
    int descriptor_ = -1;
};

// Only "no such file" counts as absent: a file that cannot be examined must not be taken for a missing one.
fs::file_type type_of(const path& target) {
    std::error_code error;
    const fs::file_type type = fs::status(target, error).type();
    if (type != fs::file_type::not_found) require(error, reading, target);
    return type;
}

std::vector<std::string> names_in(const path& folder, bool folders) {
    std::vector<std::string> names;
    if (!check_folder(folder)) return names;
    std::error_code error, unknown_type;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // An entry whose type cannot be read counts as a file. Its error goes to a separate
        // variable, because one in `error` would end the walk and be thrown below.
        if (entry->is_directory(unknown_type) == folders) names.push_back(entry->path().filename().string());
    }
    require(error, reading, folder);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

bool check_file(const path& file) { return type_of(file) != fs::file_type::not_found; }

bool check_folder(const path& folder) { return type_of(folder) == fs::file_type::directory; }

std::string read_all_text(const path& file) {
    open_file in(file, O_RDONLY, reading);
    std::string content;
    char block[1 << 16];
    while (const std::size_t size = in.read(block, sizeof block)) content.append(block, size);
    return content;
}

std::vector<std::string> get_path_all_directory_name(const path& folder) { return names_in(folder, true); }

std::vector<std::string> get_path_all_file_name(const path& folder) { return names_in(folder, false); }

// Rounds down: 7 files count as 3.
int get_path_file_real_count(const path& folder) { return static_cast<int>(get_path_all_file_name(folder).size() / 2); }

void write_all_text(const path& file, std::string_view content) {
    announce(file);
    open_file out(file, O_WRONLY | O_CREAT | O_TRUNC, writing);
    // Announced a second time because the file now exists but is empty, a state in which a stop is
    // also possible.
    announce(file);
    while (!content.empty()) content.remove_prefix(out.write(content));
    out.sync();
}

void creat_file(const std::string& name, const path& folder, std::string_view info) {
    write_all_text(folder / name, info);
}

void create_folder(const path& folder) {
    announce(folder);
    std::error_code error;
    fs::create_directories(folder, error);
    require(error, writing, folder);
}

void rename(const path& from, const path& to) {
    announce(to);
    std::error_code error;
    fs::rename(from, to, error);
    require(error, writing, to);
}

void remove(const path& target) {
    // Returning before the announcement keeps the hook from seeing a removal that changes nothing.
    if (!check_file(target)) return;
    announce(target);
    std::error_code error;
    fs::remove_all(target, error);
    require(error, "删除", target);
}

void sync_folder(const path& folder) {
    announce(folder);
    open_file(folder, O_RDONLY | O_DIRECTORY, writing).sync();
}

// The lock goes when `handle` is destroyed, even if `work` throws. It belongs to this one opening
// of the folder, so `work` must not call this again for the same folder: it would wait for itself.
void with_folder_locked(const path& folder, const std::function<void()>& work) {
    open_file handle(folder, O_RDONLY | O_DIRECTORY, writing);
    handle.lock();
    work();
}

std::string folder_stamp(const path& folder) {
    std::vector<std::string> lines;
    std::error_code error;
    // An error ends the walk without being thrown, which is how a missing folder yields an empty
    // stamp.
    for (std::filesystem::recursive_directory_iterator file(folder, error), end; !error && file != end;
         file.increment(error)) {
        struct stat status {};
        // Links are not followed, and a file that vanishes after being listed is skipped.
        if (::lstat(file->path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        // The node changes when another file is renamed into place, and the ctime changes on a
        // write even if the mtime is set back.
        lines.push_back(text::format("{0} {1} {2} {3}.{4} {5}.{6}", file->path().lexically_relative(folder).string(),
                                     status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec,
                                     status.st_ctim.tv_sec, status.st_ctim.tv_nsec));
    }
    // A walk has no fixed order, so unsorted lines could differ for an unchanged folder.
    std::ranges::sort(lines);
    std::string stamp;
    for (const std::string& line : lines) stamp += line + '\n';
    return stamp;
}

}  // namespace qingya::file_tool
