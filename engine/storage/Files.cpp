#include "engine/storage/Files.h"

#include <fcntl.h>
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
    OpenFile(const fs::path& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~OpenFile() {
        const KeptError kept;
        if (descriptor_ >= 0) close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    [[nodiscard]] bool isOpen() const { return descriptor_ >= 0; }

    [[nodiscard]] bool readAll(std::string& content) const {
        if (descriptor_ < 0) return false;
        std::array<char, 65536> buffer;
        ssize_t count = 0;
        while ((count = read(descriptor_, buffer.data(), buffer.size())) > 0) {
            content.append(buffer.data(), static_cast<std::size_t>(count));
        }
        return count == 0;
    }

    [[nodiscard]] bool writeAll(std::string_view content) const {
        if (descriptor_ < 0) return false;
        while (!content.empty()) {
            const ssize_t count = write(descriptor_, content.data(), content.size());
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
    explicit NewFile(fs::path path) : path_(std::move(path)), file_(path_, kNewFileFlags) {}
    ~NewFile() {
        const KeptError kept;
        if (!isKept_ && file_.isOpen() && file_.isAt(path_)) unlink(path_.c_str());
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    [[nodiscard]] bool isMade() const { return file_.isOpen(); }
    [[nodiscard]] bool fill(std::string_view content) const { return file_.writeAll(content); }
    /// It takes that name, in place of any file there.
    [[nodiscard]] bool moveTo(const fs::path& path) {
        isKept_ = rename(path_.c_str(), path.c_str()) == 0;
        return isKept_;
    }
    void keep() { isKept_ = true; }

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
fs::path temporaryNameFor(const fs::path& path) {
    std::array<unsigned char, kTemporaryNoise> noise{};
    if (getrandom(noise.data(), noise.size(), 0) != static_cast<ssize_t>(noise.size())) {
        std::random_device device;
        for (unsigned char& byte : noise) byte = static_cast<unsigned char>(device());
    }
    std::string name = "." + path.filename().string().substr(0, kLongestTemporaryStem) + ".";
    for (const unsigned char byte : noise) name += kTemporaryLetters[byte % kTemporaryLetters.size()];
    return path.parent_path() / (name + std::string(kTemporaryEnd));
}

/// Whether the name is one that temporaryNameFor gives.
bool isTemporaryName(std::string_view name) {
    if (!name.starts_with('.') || !name.ends_with(kTemporaryEnd)) return false;
    name.remove_suffix(kTemporaryEnd.size());
    if (name.size() < kTemporaryNoise + 3) return false;
    const std::string_view noise = name.substr(name.size() - kTemporaryNoise);
    return name[name.size() - kTemporaryNoise - 1] == '.' &&
           noise.find_first_not_of(kTemporaryLetters) == std::string_view::npos;
}

bool replaceWhole(const fs::path& path, std::string_view content) {
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        NewFile temporary(temporaryNameFor(path));
        if (!temporary.isMade()) {
            if (errno == EEXIST) continue;
            return false;
        }
        if (!temporary.fill(content) || !temporary.moveTo(path)) return false;
        syncFolderOf(path);
        return true;
    }
    return false;
}

/// How many bytes the UTF-8 sequence that this byte begins takes, or 0 for a byte that begins none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xc2) return 0;
    if (lead < 0xe0) return 2;
    if (lead < 0xf0) return 3;
    return lead < 0xf5 ? 4 : 0;
}

/// As it may safely reach a terminal: control characters and what is no UTF-8 become \xNN, byte by byte.
std::string shown(std::string_view text) {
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

}  // namespace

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
    logError("%s", shown(path.string() + ": " + reason).c_str());
}

std::optional<std::string> readFile(const std::filesystem::path& path, OnFailure onFailure) {
    std::string content;
    {
        const OpenFile file(path, O_RDONLY);
        if (file.readAll(content)) return content;
    }
    const KeptError kept;
    if (onFailure == OnFailure::Report) reportBadFile(path, format("cannot be read (%s)", std::strerror(errno)));
    return std::nullopt;
}

bool writeFile(const std::filesystem::path& path, std::string_view content, OnFailure onFailure) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    if (replaceWhole(path, content)) return true;
    if (onFailure == OnFailure::Report) reportBadFile(path, format("cannot be written (%s)", std::strerror(errno)));
    return false;
}

void removeStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code error;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code ignored;
        if (isTemporaryName(entry.path().filename().string()) && entry.is_regular_file(ignored) &&
            !entry.is_symlink(ignored) && now - entry.last_write_time(ignored) > kStaleTemporaryAge) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

bool writeNewFile(const std::filesystem::path& path, std::string_view content) {
    NewFile file(path);
    if (!file.isMade() || !file.fill(content)) return false;
    file.keep();
    syncFolderOf(path);
    return true;
}

}  // namespace engine
