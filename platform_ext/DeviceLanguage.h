#pragma once

#include <array>
#include <string_view>

#include "platform_ext/Prelude.h"

namespace game {

/// A code's place here is its language id. "em" and "px" are no language, but hold their places.
constexpr std::array<std::string_view, 55> kLanguageCodes{
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en", "eo", "es", "et", "fa", "fi",
    "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl",
    "pt", "px", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};

constexpr int kEnglish = 13;

/// English for a code that is not in the table.
constexpr int languageIdOf(std::string_view code) {
    const auto* entry = std::ranges::find(kLanguageCodes, code);
    return entry == kLanguageCodes.end() ? kEnglish : static_cast<int>(entry - kLanguageCodes.begin());
}

/// An application that knows the device's language by its id.
class LocalizedApplication : public Application {
public:
    static LocalizedApplication& current() { return dynamic_cast<LocalizedApplication&>(*Application::current()); }

    [[nodiscard]] virtual int getCurrentLanguageID() const { return languageIdOf(platform().languageCode()); }
    [[nodiscard]] int getCurrentLanguage() const { return getCurrentLanguageID(); }
};

}  // namespace game
