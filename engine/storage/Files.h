#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Where a packaged file lies. An absolute path is left as it is.
std::filesystem::path assetPath(const std::string& name);
std::filesystem::path writablePath(const std::string& name);

bool fileExists(const std::filesystem::path& path);

/// The text as it may safely reach a terminal: control characters, which a damaged file or a hostile folder name may
/// hold, and what is no UTF-8 are shown as \xNN.
std::string printable(std::string_view text);

/// Logs the one line that tells why a file could not be used, in printable form.
void reportBadFile(const std::filesystem::path& path, const std::string& reason);

enum class OnFailure { Report, KeepQuiet };

constexpr std::uintmax_t kAnySize = std::numeric_limits<std::uintmax_t>::max();

/// The whole file, or nothing after the failure was reported. A file of more than `largest` bytes is not read beyond
/// them, and fails with EFBIG. Quietly, errno tells why.
std::optional<std::string> readFile(const std::filesystem::path& path, OnFailure onFailure = OnFailure::Report,
                                    std::uintmax_t largest = kAnySize);

/// Writes under a temporary name of its own, syncs and renames, so the file is whole or as it was. Nothing at another
/// name is touched, whatever lies there: the temporary is made anew, and a link is never followed. A file that is
/// replaced leaves its mode to the new one.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view content,
                             OnFailure onFailure = OnFailure::Report);

/// Content that is written and synced under a temporary name beside its file, and takes a name only when it is placed.
/// Until then nothing at that name changes; what is never placed goes with this object.
class StagedFile {
public:
    /// Nothing when it cannot be written; quietly, errno tells why.
    static std::unique_ptr<StagedFile> write(const std::filesystem::path& file, std::string_view content,
                                             OnFailure onFailure = OnFailure::Report);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    /// Takes the file's name, in place of whatever is there. Reports a failure as writeFile does.
    [[nodiscard]] bool replace();
    /// Takes the name only where nothing is yet, not even a link; then errno is EEXIST. Reports nothing.
    [[nodiscard]] bool placeAt(const std::filesystem::path& name);

    struct Temporary;

private:
    StagedFile(std::filesystem::path file, std::unique_ptr<Temporary> temporary, OnFailure onFailure);

    std::filesystem::path file_;
    std::unique_ptr<Temporary> temporary_;
    OnFailure onFailure_;
};

/// Gives the temporary name under which a write prepares the file; unless it is set, one that nobody can guess. A
/// name that is taken, by anything, is never written through: the write asks for another.
using TemporaryNames = std::function<std::filesystem::path(const std::filesystem::path& file)>;
void setTemporaryNames(TemporaryNames names);

/// Removes what writes that were cut short, by the end of the process, left in the folder: their temporaries, once they
/// are old enough that no other process can still be writing them. Only those of files whose names begin with `of`.
void removeStaleTemporaries(const std::filesystem::path& folder, std::string_view of = "");

/// Holds the folder for this process alone while it lives, and lets it go when the process ends in any way. The lock
/// is held on the folder itself, so no file in it, whatever lies at any name, can hold it, hang it or take it away.
class FolderLock {
public:
    enum class State {
        Held,
        HeldElsewhere,  ///< by another process, which holds it still
        Unavailable,    ///< the folder cannot be made, opened or locked, so there is nothing to hold
    };

    enum class Means {
        TheFolder,    ///< the folder itself; a file inside it where the file system locks no folder
        AFileInside,  ///< only the file inside it, as on a file system that locks no folder
    };

    /// Makes the folder where it is missing.
    explicit FolderLock(const std::filesystem::path& folder, Means means = Means::TheFolder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    [[nodiscard]] State state() const { return state_; }
    /// Why it is unavailable, as errno tells it.
    [[nodiscard]] int error() const { return error_; }

private:
    int descriptor_ = -1;
    State state_ = State::Unavailable;
    int error_ = 0;
};

}  // namespace engine
