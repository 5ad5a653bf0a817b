/*
 * Keeps `LanguageID` current and finds texts by it; each lookup chooses the language afresh, so a
 * new pick shows at the next call.
 */
#include "shell/Language.h"

#include "shell/Globals.h"

namespace game {

void chooseLanguage() {
    LanguageID = settings().getBool(kHasPickedLanguage) ? settings().getInt(kPickedLanguage)
                                                        : LocalizedApplication::current().getCurrentLanguageID();
}

const char* OrvMultiLanguageString(const std::string& key) {
    chooseLanguage();
    if (!towerPositions) return "";
    const auto& texts = towerPositions->texts(key);
    // An ID that is negative or past the end of the key's texts gives an empty text.
    return LanguageID >= 0 && LanguageID < std::ssize(texts) ? texts[static_cast<std::size_t>(LanguageID)].c_str() : "";
}

}  // namespace game
