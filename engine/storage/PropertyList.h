#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A packaged XML property list whose root is a dictionary of plain values and arrays of them.
class PropertyList {
public:
    /// Nothing, after reporting why, when the file is missing or malformed.
    static std::optional<PropertyList> load(const std::string& file);

    [[nodiscard]] bool has(const std::string& key) const { return entries_.contains(key); }
    /// An array's texts: none for an absent key, one for a plain value.
    [[nodiscard]] const std::vector<std::string>& texts(const std::string& key) const;
    [[nodiscard]] std::string text(const std::string& key) const;
    /// The fallback also stands in for a value that is no finite number.
    [[nodiscard]] float number(const std::string& key, float fallback = 0) const;
    [[nodiscard]] bool flag(const std::string& key) const { return text(key) == "true"; }

private:
    std::map<std::string, std::vector<std::string>> entries_;
};

}  // namespace engine
