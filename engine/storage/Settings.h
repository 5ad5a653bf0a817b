#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// The key-value store that outlives a run. A key that is absent, or holds another type, reads as the fallback.
class Settings {
public:
    /// A damaged file is reported and kept beside the new one, as is one larger than any that the store writes. One
    /// that cannot be read, or cannot be set aside, is reported and left as it is: the values start from the defaults,
    /// and none is written for the life of the store.
    explicit Settings(std::filesystem::path file);

    static constexpr std::uintmax_t kLargestFile = 4 << 20;

    [[nodiscard]] bool getBool(const std::string& key, bool fallback = false) const { return get(key, fallback); }
    [[nodiscard]] int getInt(const std::string& key, int fallback = 0) const { return get(key, fallback); }
    [[nodiscard]] float getFloat(const std::string& key, float fallback = 0) const { return get(key, fallback); }
    [[nodiscard]] std::string getString(const std::string& key) const { return get(key, std::string{}); }

    /// Nothing where the key is absent or holds another type: a value of the wrong type says nothing.
    [[nodiscard]] std::optional<bool> findBool(const std::string& key) const { return find<bool>(key); }

    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }
    void setString(const std::string& key, const std::string& value) { set(key, value); }

    /// Asks for the values to be stored. All that is flushed within one frame reaches the disk together.
    void flush() { flushed_ = true; }
    /// Writes what was flushed. The engine does so at the end of a frame, a host before going to the background.
    void commit();
    /// Whether what is set can reach the disk at all this run: not while the file is left as it is.
    [[nodiscard]] bool canStore() const { return !isLeftAsItIs_; }
    /// Writes all values at once. When they cannot be written, the keys named go back to what they held on the disk,
    /// and the failure is reported as a commit's is.
    [[nodiscard]] bool storeOrUndo(const std::vector<std::string>& keys);

private:
    using Value = std::variant<bool, int, float, std::string>;

    template <class T>
    [[nodiscard]] std::optional<T> find(const std::string& key) const {
        const auto entry = values_.find(key);
        const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
        return value != nullptr ? std::optional<T>(*value) : std::nullopt;
    }

    template <class T>
    [[nodiscard]] T get(const std::string& key, const T& fallback) const {
        return find<T>(key).value_or(fallback);
    }

    void set(const std::string& key, Value value) { values_[key] = std::move(value); }
    void load();
    [[nodiscard]] bool write();
    void setDamagedFileAside();
    void leaveFileAsItIs(const std::string& reason);

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    std::map<std::string, Value> stored_;
    bool flushed_ = false;
    bool isUnwritable_ = false;  // every flush tries again, but only the first failure is told
    bool isLeftAsItIs_ = false;  // the file holds what this run could not read, and may be worth more than the defaults
};

}  // namespace engine
