#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~OpenFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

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

private:
    int descriptor_;
};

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
    logError("%s: %s", path.c_str(), reason.c_str());
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::string content;
    const OpenFile file(path, O_RDONLY);
    if (file.readAll(content)) return content;
    reportBadFile(path, format("cannot be read (%s)", std::strerror(errno)));
    return std::nullopt;
}

bool writeFile(const std::filesystem::path& path, std::string_view content, OnFailure onFailure) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const std::string temporary = path.string() + ".tmp";
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.writeAll(content) || rename(temporary.c_str(), path.c_str()) != 0) {
        if (onFailure == OnFailure::Report) reportBadFile(path, format("cannot be written (%s)", std::strerror(errno)));
        unlink(temporary.c_str());
        return false;
    }
    OpenFile(path.parent_path(), O_RDONLY | O_DIRECTORY).sync();
    return true;
}

}  // namespace engine
