#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Where a packaged file lies. An absolute path is left as it is.
std::filesystem::path assetPath(const std::string& name);
std::filesystem::path writablePath(const std::string& name);

bool fileExists(const std::filesystem::path& path);

/// Logs the one line that tells why a file could not be used.
void reportBadFile(const std::filesystem::path& path, const std::string& reason);

/// The whole file, or nothing after the failure was reported.
std::optional<std::string> readFile(const std::filesystem::path& path);

enum class OnFailure { Report, KeepQuiet };

/// Writes under a temporary name, syncs and renames, so the file is whole or as it was.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view content,
                             OnFailure onFailure = OnFailure::Report);

}  // namespace engine
