/*
 * Keeps styles under lower-cased names, so "Gold" and "gold" are one entry.
 */
#include "platform/richtext/StyleTable.h"

#include <algorithm>
#include <cctype>

namespace RichText {

namespace {
std::string Key(std::string_view name) {
    std::string key(name);
    // tolower needs a non-negative value, hence the unsigned char for bytes above 127.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}
}  // namespace

void StyleTable::Add(std::string_view name, std::string opening, std::string closing) {
    // Adding a name again replaces its style.
    _styles[Key(name)] = Style{std::move(opening), std::move(closing)};
}

const Style* StyleTable::Find(std::string_view name) const {
    auto found = _styles.find(Key(name));
    return found == _styles.end() ? nullptr : &found->second;
}

}  // namespace RichText
