/*
 * Flattens the root dictionary of a packaged XML property list into a map from key to texts, so
 * that later lookups need neither the file nor the XML. Loading either yields a complete list or
 * reports the file and yields nothing. The typed getters go through the same text lookup and
 * convert on each call.
 */
#include "engine/storage/PropertyList.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "engine/storage/Files.h"

namespace engine {
namespace {

// A boolean carries its value in the element's name and has no text: an element named true gives
// "true", while an integer element holding 5 gives "5".
std::string plainValue(const pugi::xml_node& element) {
    const std::string type = element.name();
    return type == "true" || type == "false" ? type : element.child_value();
}

}  // namespace

std::optional<PropertyList> PropertyList::load(const std::string& file) {
    const auto content = readFile(assetPath(file));
    if (!content) return std::nullopt;
    pugi::xml_document document;
    const auto parsed = document.load_buffer(content->data(), content->size());
    const auto dictionary = document.child("plist").child("dict");
    if (!parsed || !dictionary) {
        reportBadFile(assetPath(file),
                      std::string("is no property list (") + (parsed ? "no dictionary" : parsed.description()) + ")");
        return std::nullopt;
    }

    PropertyList list;
    for (const auto& key : dictionary.children("key")) {
        const auto value = key.next_sibling();
        // The entry is made even for an empty array, so has() is true while texts() is empty. A
        // repeated key appends to the same entry.
        auto& texts = list.entries_[key.child_value()];
        if (std::string_view(value.name()) == "array") {
            for (const auto& element : value.children()) texts.push_back(plainValue(element));
        } else {
            texts.push_back(plainValue(value));
        }
    }
    return list;
}

const std::vector<std::string>& PropertyList::texts(const std::string& key) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::vector<std::string> kNone;
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? kNone : entry->second;
}

std::string PropertyList::text(const std::string& key) const {
    const auto& all = texts(key);
    return all.empty() ? "" : all.front();
}

float PropertyList::number(const std::string& key, float fallback) const {
    const std::string digits = text(key);
    float value = fallback;
    // A failed parse leaves the fallback in place, and trailing text is ignored: "12px" gives 12.
    // The parse also accepts "inf" and "nan", hence the check below.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return std::isfinite(value) ? value : fallback;
}

}  // namespace engine
