#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Whether something was saved, and where; or else why not, in words that tell whoever looks after the computer what
/// to do about it. The log line of the failure names the file and the system's reason.
class Saved {
public:
    static Saved as(std::filesystem::path file) { return Saved(std::move(file), std::nullopt); }
    static Saved failed(std::string why) { return Saved({}, std::move(why)); }
    /// For a call on a file in that folder that failed with this errno.
    static Saved failedWith(int error, const std::filesystem::path& folder);

    explicit operator bool() const { return !why_; }
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }
    /// A sentence; empty for what was saved.
    [[nodiscard]] std::string why() const { return why_.value_or(""); }

private:
    Saved(std::filesystem::path file, std::optional<std::string> why) : file_(std::move(file)), why_(std::move(why)) {}

    std::filesystem::path file_;
    std::optional<std::string> why_;
};

}  // namespace engine
