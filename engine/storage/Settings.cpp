#include "engine/storage/Settings.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Log.h"
#include "engine/storage/Files.h"

namespace engine {

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    if (fileExists(file_)) load();
    stored_ = values_;
}

void Settings::commit() {
    if (!std::exchange(flushed_, false) || values_ == stored_) return;
    auto document = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    const std::string text = document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    isUnwritable_ = !writeFile(file_, text, isUnwritable_ ? OnFailure::KeepQuiet : OnFailure::Report);
    if (!isUnwritable_) stored_ = values_;
}

void Settings::load() {
    const auto document = nlohmann::json::parse(readFile(file_).value_or(""), nullptr, false);
    if (!document.is_object()) {
        setDamagedFileAside();
        return;
    }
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

void Settings::setDamagedFileAside() const {
    std::string aside = file_.string() + ".damaged";
    for (int number = 2; fileExists(aside); ++number) aside = format("%s.damaged-%d", file_.c_str(), number);
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    reportBadFile(file_, error ? "is damaged; starting with the defaults"
                               : "is damaged and kept as " + aside + "; starting with the defaults");
}

}  // namespace engine
