/*
 * Keeps typed values in memory and mirrors them in one JSON file. The constructor loads the file;
 * from then on stored_ holds what the file is known to contain and values_ what the game has set.
 * Writing compares the two, and stored_ follows only after a successful write, which is what lets
 * a failed store be undone. A file that can be neither used nor moved away blocks all writing for
 * the run.
 */
#include "engine/storage/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Log.h"
#include "engine/storage/Files.h"

namespace engine {

namespace {

constexpr int kAsideNames = 1000;

/// Renames the file only where nothing is, not even a link, nor a folder.
bool moveToFreeName(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Only these two errors mean that the flag or the call is unsupported; any other, such as
    // EEXIST, goes to the caller in errno.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that cannot rename without replacing: the name is looked at first.
    struct stat ignored {};
    // lstat does not follow links, so a dangling link counts as taken too. A successful call sets
    // no errno, so EEXIST is set by hand for the caller's loop.
    if (lstat(to.c_str(), &ignored) == 0) errno = EEXIST;
    return errno == ENOENT && rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    removeStaleTemporaries(file_.parent_path());
    load();
    stored_ = values_;
}

void Settings::commit() {
    // The request is cleared even if the write then fails, so the next try needs another flush.
    if (!std::exchange(flushed_, false) || isLeftAsItIs_) return;
    static_cast<void>(write());
}

bool Settings::storeOrUndo(const std::vector<std::string>& keys) {
    flushed_ = false;
    if (!isLeftAsItIs_ && write()) return true;
    for (const std::string& key : keys) {
        // stored_ still holds the last good state, as a failed write does not touch it. A key
        // missing there was new and is removed; keys not named keep their unsaved values.
        const auto stored = stored_.find(key);
        if (stored == stored_.end()) {
            values_.erase(key);
        } else {
            values_[key] = stored->second;
        }
    }
    return false;
}

bool Settings::write() {
    // Setting a value from 1 to 2 and back to 1 costs no disk write.
    if (values_ == stored_) return true;
    auto document = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    // Without the replace handler, a string that is not valid UTF-8 would make dump throw.
    const std::string text = document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The old flag picks the mode before the new result is assigned, so a success in between makes
    // the next failure reported again.
    isUnwritable_ = !writeFile(file_, text, isUnwritable_ ? OnFailure::KeepQuiet : OnFailure::Report);
    if (!isUnwritable_) stored_ = values_;
    return !isUnwritable_;
}

void Settings::load() {
    struct stat found {};
    if (stat(file_.c_str(), &found) != 0) {
        // Nothing there is a first run; a missing folder is made with the first write.
        if (errno != ENOENT && errno != ENOTDIR) leaveFileAsItIs(format("cannot be read (%s)", std::strerror(errno)));
        return;
    }
    if (!S_ISREG(found.st_mode)) {
        leaveFileAsItIs("is no file");
        return;
    }
    // A file of that size is no file of ours, and would take the memory of the whole game to read.
    if (static_cast<std::uintmax_t>(found.st_size) > kLargestFile) {
        setDamagedFileAside();
        return;
    }
    // The limit is passed again because the file may have grown since stat. Exactly 4194304 bytes
    // are still read; one more sets the file aside.
    const auto text = readFile(file_, OnFailure::KeepQuiet, kLargestFile);
    if (!text && errno == EFBIG) {
        setDamagedFileAside();
        return;
    }
    if (!text) {
        leaveFileAsItIs(format("cannot be read (%s)", std::strerror(errno)));
        return;
    }
    // With exceptions off, malformed text gives a discarded value, which is no object, and so
    // takes the same path as valid JSON like [1].
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        setDamagedFileAside();
        return;
    }
    // Entries of other kinds, and integers outside int, are skipped and so are absent from the
    // next write.
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) {
            set(key, value.get<bool>());
        } else if (value.is_number_float()) {
            set(key, value.get<float>());
        } else if (value.is_number_integer() && value.get<double>() >= INT_MIN && value.get<double>() <= INT_MAX) {
            set(key, value.get<int>());
        } else if (value.is_string()) {
            set(key, value.get<std::string>());
        }
    }
}

void Settings::setDamagedFileAside() {
    const std::string damaged = file_.string() + ".damaged";
    for (int number = 1; number <= kAsideNames; ++number) {
        // The first name has no number; then come "-2" up to "-1000".
        const std::string aside = number == 1 ? damaged : format("%s-%d", damaged.c_str(), number);
        if (moveToFreeName(file_, aside)) {
            reportBadFile(file_, "is damaged and kept as " + aside + "; starting with the defaults");
            return;
        }
        if (errno != EEXIST) break;
    }
    leaveFileAsItIs(format("is damaged and cannot be set aside (%s)", std::strerror(errno)));
}

void Settings::leaveFileAsItIs(const std::string& reason) {
    // write() does not look at this flag, so whoever calls it must check first, as commit and
    // storeOrUndo do.
    isLeftAsItIs_ = true;
    reportBadFile(file_, reason + "; starting with the defaults, and leaving it as it is for this run");
}

}  // namespace engine
