#pragma once
// A compiled gettext catalog (".mo") read from bytes, and its lookups.
//
//   auto catalog = I18n::Catalog::Read(bytes);                 // a result: refused data says why
//   catalog.Value().GetString("Loading...");                  // the translation, or the text itself
//   catalog.Value().GetPluralString("{0} star", "{0} stars", n);
//   catalog.Value().GetParticularString("chest", "Full");      // within a message context
//
// A default-made catalog is empty and answers every lookup with the text it was given (plural lookups: the
// text for n == 1, else the plural text), as does any catalog for a text it does not hold.
//
// Reading accepts both byte orders and revisions 0 and 1, and refuses data that is truncated or whose tables,
// offsets or lengths point outside it, with an error; it never reads past the data. The hash table is not
// used. The header entry (empty msgid) gives the plural rule ("Plural-Forms:"); a rule that does not parse is
// logged and the default rule (n != 1) is used. Texts are taken as UTF-8 bytes, unchanged.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/i18n/PluralRule.h"
#include "platform/i18n/Result.h"

namespace I18n {

class Catalog {
public:
    // One entry. Contexts are stored "context\x04msgid" and plural forms "msgid\0msgid_plural" in the file.
    struct Message {
        bool HasContext = false;
        std::string Context;
        std::string Id;
        std::string PluralId;                   // empty when the entry has no plural
        std::vector<std::string> Translations;  // one per plural form, at least one
    };

    Catalog() = default;

    static Result<Catalog> Read(std::span<const std::uint8_t> bytes);

    std::string GetString(std::string_view text) const;
    std::string GetPluralString(std::string_view text, std::string_view pluralText, std::int64_t n) const;
    std::string GetParticularString(std::string_view context, std::string_view text) const;
    std::string GetParticularPluralString(std::string_view context, std::string_view text, std::string_view pluralText,
                                          std::int64_t n) const;

    const PluralRule& Plural() const { return _plural; }
    // The header entry's text ("Content-Type: ...\nPlural-Forms: ...\n"); empty for an empty catalog.
    const std::string& Header() const { return _header; }
    // Every entry but the header, in file order; a key given twice keeps its first entry.
    const std::vector<Message>& Messages() const { return _messages; }
    bool Empty() const { return _messages.empty(); }

private:
    const Message* Find(bool hasContext, std::string_view context, std::string_view id) const;
    std::string ChooseForm(const Message* message, std::string_view text, std::string_view pluralText,
                           std::int64_t n) const;
    static std::string Key(bool hasContext, std::string_view context, std::string_view id);

    std::vector<Message> _messages;
    std::unordered_map<std::string, std::size_t> _index;  // Key() -> position in _messages
    std::string _header;
    PluralRule _plural;
};

}  // namespace I18n
