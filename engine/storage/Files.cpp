#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kNewFileFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr int kTemporaryAttempts = 100;
constexpr std::size_t kLongestTemporaryStem = 200;  // with what is added, within the 255 bytes of a name
constexpr std::string_view kTemporaryLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::size_t kTemporaryNoise = 12;
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr auto kStaleTemporaryAge = std::chrono::minutes(10);
constexpr mode_t kNewFileMode = 0666;  // less the umask
constexpr mode_t kModeBits = 0777;
/// Locked in place of its folder, where a file system locks no folder.
constexpr const char* kLockFileName = "tolvenhurst.lock";

/// Whatever it does on its way out, errno stays as it was.
class KeptError {
public:
    KeptError() = default;
    ~KeptError() { errno = error_; }
    KeptError(const KeptError&) = delete;
    KeptError& operator=(const KeptError&) = delete;

private:
    int error_ = errno;
};

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags, mode_t mode = kNewFileMode)
        : descriptor_(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~OpenFile() {
        const KeptError kept;
        if (descriptor_ >= 0) close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    [[nodiscard]] bool isOpen() const { return descriptor_ >= 0; }
    [[nodiscard]] int descriptor() const { return descriptor_; }

    /// Fails with EFBIG once there is more than `largest`.
    [[nodiscard]] bool readAll(std::string& content, std::uintmax_t largest) const {
        if (descriptor_ < 0) return false;
        std::array<char, 65536> buffer;
        for (;;) {
            const ssize_t count = read(descriptor_, buffer.data(), buffer.size());
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return count == 0;
            content.append(buffer.data(), static_cast<std::size_t>(count));
            if (content.size() > largest) {
                errno = EFBIG;
                return false;
            }
        }
    }

    [[nodiscard]] bool writeAll(std::string_view content) const {
        if (descriptor_ < 0) return false;
        while (!content.empty()) {
            const ssize_t count = write(descriptor_, content.data(), content.size());
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) return false;
            content.remove_prefix(static_cast<std::size_t>(count));
        }
        return sync();
    }

    bool sync() const { return fsync(descriptor_) == 0; }  // NOLINT(modernize-use-nodiscard)

    /// Whether the name still leads to this very file, and not to one that another program put there since.
    [[nodiscard]] bool isAt(const fs::path& path) const {
        struct stat mine {};
        struct stat there {};
        return fstat(descriptor_, &mine) == 0 && lstat(path.c_str(), &there) == 0 && mine.st_dev == there.st_dev &&
               mine.st_ino == there.st_ino;
    }

private:
    int descriptor_;
};

/// A file that this program has just made under that name, and removes again unless it is kept.
class NewFile {
public:
    explicit NewFile(fs::path path, mode_t mode = kNewFileMode)
        : path_(std::move(path)), file_(path_, kNewFileFlags, mode) {}
    ~NewFile() {
        const KeptError kept;
        if (!isKept_ && file_.isOpen() && file_.isAt(path_)) unlink(path_.c_str());
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    [[nodiscard]] bool isMade() const { return file_.isOpen(); }
    [[nodiscard]] bool fill(std::string_view content) const { return file_.writeAll(content); }
    /// The mode exactly, whatever the umask took of it.
    [[nodiscard]] bool setMode(mode_t mode) const { return fchmod(file_.descriptor(), mode) == 0; }
    /// It takes that name, in place of any file there.
    [[nodiscard]] bool moveTo(const fs::path& path) {
        isKept_ = rename(path_.c_str(), path.c_str()) == 0;
        return isKept_;
    }
    /// It takes that name only where nothing is, not even a link.
    [[nodiscard]] bool moveToFreeName(const fs::path& path) {
        if (link(path_.c_str(), path.c_str()) == 0) return true;  // its own name goes with this object
        // A file system without hard links, such as that of a memory card.
        if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) return false;
        isKept_ = renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0;
        return isKept_;
    }

private:
    fs::path path_;
    OpenFile file_;
    bool isKept_ = false;
};

void syncFolderOf(const fs::path& path) {
    const KeptError kept;
    OpenFile(path.parent_path(), O_RDONLY | O_DIRECTORY).sync();
}

/// Nobody can guess it, so nobody can have put anything there, nor can two writers of one file meet there.
fs::path unguessableNameFor(const fs::path& path) {
    std::array<unsigned char, kTemporaryNoise> noise{};
    if (getrandom(noise.data(), noise.size(), 0) != static_cast<ssize_t>(noise.size())) {
        std::random_device device;
        for (unsigned char& byte : noise) byte = static_cast<unsigned char>(device());
    }
    std::string name = "." + path.filename().string().substr(0, kLongestTemporaryStem) + ".";
    for (const unsigned char byte : noise) name += kTemporaryLetters[byte % kTemporaryLetters.size()];
    return path.parent_path() / (name + std::string(kTemporaryEnd));
}

TemporaryNames& temporaryNames() {
    static TemporaryNames names;
    return names;
}

fs::path temporaryNameFor(const fs::path& path) {
    return temporaryNames() ? temporaryNames()(path) : unguessableNameFor(path);
}

/// Whether the name is one that unguessableNameFor gives.
bool isTemporaryName(std::string_view name) {
    if (!name.starts_with('.') || !name.ends_with(kTemporaryEnd)) return false;
    name.remove_suffix(kTemporaryEnd.size());
    if (name.size() < kTemporaryNoise + 3) return false;
    const std::string_view noise = name.substr(name.size() - kTemporaryNoise);
    return name[name.size() - kTemporaryNoise - 1] == '.' &&
           noise.find_first_not_of(kTemporaryLetters) == std::string_view::npos;
}

/// The mode of the regular file at that name, which its replacement keeps; the default for anything else.
std::optional<mode_t> modeOf(const fs::path& path) {
    struct stat found {};
    if (lstat(path.c_str(), &found) != 0 || !S_ISREG(found.st_mode)) return std::nullopt;
    return found.st_mode & kModeBits;
}

/// A fresh temporary beside the file, filled and synced.
std::unique_ptr<NewFile> stage(const fs::path& path, std::string_view content) {
    const auto mode = modeOf(path);
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        auto temporary = std::make_unique<NewFile>(temporaryNameFor(path), mode.value_or(kNewFileMode));
        if (!temporary->isMade()) {
            if (errno == EEXIST) continue;
            return nullptr;
        }
        if ((mode && !temporary->setMode(*mode)) || !temporary->fill(content)) return nullptr;
        return temporary;
    }
    return nullptr;
}

/// Makes the folder and those it lies in, where they are missing. Returns what kept it from being made.
std::error_code makeFolder(const fs::path& folder) {
    std::error_code made;
    fs::create_directories(folder, made);
    return made;
}

/// The errno of a failure in the folder: where it is missing because it could not be made, that is the reason.
int reasonIn(const std::error_code& made) {
    return errno == ENOENT && made ? made.value() : errno;
}

void reportUnwritten(const fs::path& path) {
    const KeptError kept;
    reportBadFile(path, format("cannot be written (%s)", std::strerror(errno)));
}

/// How many bytes the UTF-8 sequence that this byte begins takes, or 0 for a byte that begins none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xc2) return 0;
    if (lead < 0xe0) return 2;
    if (lead < 0xf0) return 3;
    return lead < 0xf5 ? 4 : 0;
}

}  // namespace

std::string printable(std::string_view text) {
    const auto byteAt = [&](std::size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0; };
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = byteAt(at);
        const std::size_t length = sequenceLength(lead);
        bool isWhole = length > 0;
        for (std::size_t next = 1; next < length; ++next) isWhole = isWhole && (byteAt(at + next) & 0xc0) == 0x80;
        const bool isControl = lead < 0x20 || lead == 0x7f || (lead == 0xc2 && byteAt(at + 1) < 0xa0);
        const std::size_t taken = isWhole ? length : 1;
        if (isWhole && !isControl) {
            result.append(text.substr(at, taken));
        } else {
            for (std::size_t next = 0; next < taken; ++next) result += format("\\x%02x", byteAt(at + next));
        }
        at += taken;
    }
    return result;
}

std::filesystem::path assetPath(const std::string& name) {
    return platform().assetFolder() / name;
}

std::filesystem::path writablePath(const std::string& name) {
    return platform().writableFolder() / name;
}

bool fileExists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

void reportBadFile(const std::filesystem::path& path, const std::string& reason) {
    logError("%s", printable(path.string() + ": " + reason).c_str());
}

std::optional<std::string> readFile(const std::filesystem::path& path, OnFailure onFailure, std::uintmax_t largest) {
    std::string content;
    {
        const OpenFile file(path, O_RDONLY);
        if (file.readAll(content, largest)) return content;
    }
    const KeptError kept;
    if (onFailure == OnFailure::Report) reportBadFile(path, format("cannot be read (%s)", std::strerror(errno)));
    return std::nullopt;
}

struct StagedFile::Temporary {
    std::unique_ptr<NewFile> file;
};

std::unique_ptr<StagedFile> StagedFile::write(const std::filesystem::path& file, std::string_view content,
                                              OnFailure onFailure) {
    const std::error_code made = makeFolder(file.parent_path());
    auto temporary = stage(file, content);
    if (temporary == nullptr) {
        errno = reasonIn(made);
        if (onFailure == OnFailure::Report) reportUnwritten(file);
        return nullptr;
    }
    return std::unique_ptr<StagedFile>(
        new StagedFile(file, std::make_unique<Temporary>(Temporary{std::move(temporary)}), onFailure));
}

StagedFile::StagedFile(std::filesystem::path file, std::unique_ptr<Temporary> temporary, OnFailure onFailure)
    : file_(std::move(file)), temporary_(std::move(temporary)), onFailure_(onFailure) {}

StagedFile::~StagedFile() = default;

bool StagedFile::replace() {
    if (temporary_->file->moveTo(file_)) {
        syncFolderOf(file_);
        return true;
    }
    if (onFailure_ == OnFailure::Report) reportUnwritten(file_);
    return false;
}

bool StagedFile::placeAt(const std::filesystem::path& name) {
    if (!temporary_->file->moveToFreeName(name)) return false;
    syncFolderOf(name);
    return true;
}

bool writeFile(const std::filesystem::path& path, std::string_view content, OnFailure onFailure) {
    const auto staged = StagedFile::write(path, content, onFailure);
    return staged != nullptr && staged->replace();
}

void setTemporaryNames(TemporaryNames names) {
    temporaryNames() = std::move(names);
}

void removeStaleTemporaries(const std::filesystem::path& folder, std::string_view of) {
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code error;
    // Incremented without exceptions: a folder that cannot be read to its end is only swept so far.
    for (auto entry = std::filesystem::directory_iterator(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        const std::string name = entry->path().filename().string();
        if (isTemporaryName(name) && name.starts_with("." + std::string(of)) && entry->is_regular_file(ignored) &&
            !entry->is_symlink(ignored) && now - entry->last_write_time(ignored) > kStaleTemporaryAge) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

namespace {

/// Some network file systems take a lock only on what is open for writing, which a folder never is.
bool locksNoFolder(int error) {
    return error == EBADF || error == EOPNOTSUPP || error == EINVAL;
}

/// 0 where the lock is had at once, else errno.
int lockAtOnce(int descriptor) {
    int result = 0;
    while ((result = flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    return result == 0 ? 0 : errno;
}

/// The game's own file in the folder, for a file system that locks no folder. Opened without following a link and
/// without waiting, and taken only when it is a plain file: whatever else lies at its name leaves the folder
/// unlocked, and so the game not started, rather than played beside another copy.
int openLockFile(int folder) {
    const int file = openat(folder, kLockFileName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (file < 0) return -1;
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        errno = EEXIST;
        return -1;
    }
    return file;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, Means means) {
    const std::error_code made = makeFolder(folder);
    // Opened for reading, a folder waits for no writer as a FIFO would, and one that the user may only read can still
    // be locked by every copy that reads it.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        error_ = reasonIn(made);
        return;
    }
    int error = means == Means::TheFolder ? lockAtOnce(descriptor_) : 0;
    if (means == Means::AFileInside || locksNoFolder(error)) {
        const int file = openLockFile(descriptor_);
        error = file < 0 ? errno : lockAtOnce(file);
        close(descriptor_);
        descriptor_ = file;
    }
    if (error == 0) {
        state_ = State::Held;
    } else if (error == EWOULDBLOCK) {
        state_ = State::HeldElsewhere;
    } else {
        error_ = error;
    }
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace engine
