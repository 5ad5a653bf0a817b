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

/// Logs the one line that tells why a file could not be used. Control characters, which text quoted from a damaged
/// file may hold, are shown as \xNN.
void reportBadFile(const std::filesystem::path& path, const std::string& reason);

enum class OnFailure { Report, KeepQuiet };

/// The whole file, or nothing after the failure was reported. Quietly, errno tells why.
std::optional<std::string> readFile(const std::filesystem::path& path, OnFailure onFailure = OnFailure::Report);

/// Writes under a temporary name of its own, syncs and renames, so the file is whole or as it was. Nothing at another
/// name is touched, whatever lies there: the temporary is made anew, and a link is never followed.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view content,
                             OnFailure onFailure = OnFailure::Report);

/// Removes what writes that were cut short, by the end of the process, left in the folder: their temporaries, once they
/// are old enough that no other process can still be writing them.
void removeStaleTemporaries(const std::filesystem::path& folder);

/// Makes the file only where nothing is yet, not even a link, and fills and syncs it. A file that it made but could not
/// fill is removed again. On failure errno tells why, and is EEXIST when the name is taken. Reports nothing.
[[nodiscard]] bool writeNewFile(const std::filesystem::path& path, std::string_view content);

}  // namespace engine
