/*
 * Reads a compiled gettext catalog from memory and answers translation lookups from it. Read
 * checks the header and tables, copies each string out of the input, and fills _messages along
 * with _index, which maps a joined context and id to a position in _messages. The lookups build
 * the same joined key through Key, so reading and finding must keep sharing it. A missing or empty
 * translation falls back to the caller's own text.
 */
#include "platform/i18n/Catalog.h"

#include "platform/engine/Log.h"

#include <string>

namespace I18n {

namespace {

constexpr std::uint32_t Magic = 0x950412de;
constexpr std::size_t HeaderSize = 28;  // magic, revision, count, two table offsets, hash size and offset
constexpr char ContextSeparator = '\x04';

// Reads the catalog's 32-bit words in its own byte order; every read is checked against the size first.
class Words {
public:
    Words(std::span<const std::uint8_t> bytes, bool bigEndian) : _bytes(bytes), _bigEndian(bigEndian) {}

    // The caller makes sure that offset + 4 lies within the data. Each byte is widened before its
    // shift, so a high byte of 0x80 or more does not end up in the sign bit of an int. The bytes
    // 00 00 00 1C give 28 in big-endian order.
    std::uint32_t At(std::uint64_t offset) const {
        const std::uint8_t* p = _bytes.data() + offset;
        if (_bigEndian) return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
        return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
    }

private:
    std::span<const std::uint8_t> _bytes;
    bool _bigEndian;
};

// Returns at least one part, even for empty text, so Translations.front() and size() - 1 are valid
// for every stored message. "a\0b" gives two parts, and a trailing NUL adds an empty last one.
std::vector<std::string> SplitNul(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        auto end = text.find('\0', start);
        if (end == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// The value of the "Plural-Forms:" line of a header, if it has one.
bool FindPluralForms(std::string_view header, std::string_view& value) {
    constexpr std::string_view field = "Plural-Forms:";
    std::size_t start = 0;
    while (start < header.size()) {
        auto end = header.find('\n', start);
        if (end == std::string_view::npos) end = header.size();
        auto line = header.substr(start, end - start);
        if (line.substr(0, field.size()) == field) {
            value = line.substr(field.size());
            return true;
        }
        // For a last line without a newline this passes the end of the header, which ends the
        // loop.
        start = end + 1;
    }
    return false;
}

}  // namespace

Result<Catalog> Catalog::Read(std::span<const std::uint8_t> bytes) {
    using R = Result<Catalog>;
    const std::uint64_t size = bytes.size();
    if (size < HeaderSize) return R::Failure("Catalog is truncated: " + std::to_string(size) + " bytes");

    // The magic number shows the byte order: whichever way of reading yields it is used for all
    // later words.
    bool bigEndian = false;
    if (Words(bytes, false).At(0) != Magic) {
        if (Words(bytes, true).At(0) != Magic) return R::Failure("Not a compiled gettext catalog: bad magic number");
        bigEndian = true;
    }
    Words words(bytes, bigEndian);
    const std::uint32_t revision = words.At(4);
    // The high half is the major revision. 0x00010001 gives 1 and is accepted; 0x00020000 gives 2
    // and is refused.
    if ((revision >> 16) > 1) return R::Failure("Unsupported catalog revision " + std::to_string(revision >> 16));

    const std::uint64_t count = words.At(8);
    const std::uint64_t originals = words.At(12);
    const std::uint64_t translations = words.At(16);
    // 64-bit sums of 32-bit values cannot overflow.
    if (originals + count * 8 > size || translations + count * 8 > size)
        return R::Failure("Catalog is truncated or corrupt: its string tables lie outside its " + std::to_string(size) +
                          " bytes");

    // Each table entry is 8 bytes, a length and then an offset. The view points into the input, so
    // whatever is kept must be copied. With 100 bytes of data, offset 90 with length 10 passes and
    // length 11 fails.
    auto text = [&](std::uint64_t table, std::uint64_t i, std::string_view& out) {
        const std::uint64_t length = words.At(table + i * 8);
        const std::uint64_t offset = words.At(table + i * 8 + 4);
        if (offset + length > size) return false;
        out = std::string_view(reinterpret_cast<const char*>(bytes.data() + offset), static_cast<std::size_t>(length));
        return true;
    };

    Catalog catalog;
    catalog._messages.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string_view original, translation;
        if (!text(originals, i, original) || !text(translations, i, translation))
            return R::Failure("Catalog is truncated or corrupt: string " + std::to_string(i) + " lies outside its " +
                              std::to_string(size) + " bytes");
        // The entry with the empty original carries the catalog's header. It stays out of
        // _messages, so it cannot be returned as a translation.
        if (original.empty()) {
            catalog._header = std::string(translation);
            continue;
        }
        Message message;
        // A plural original holds both forms: "file\0files" gives the id "file" and the PluralId
        // "files". Only the part before the NUL becomes the key, so GetString finds plural entries
        // too.
        auto nul = original.find('\0');
        std::string_view key = original.substr(0, nul);
        if (nul != std::string_view::npos) message.PluralId = std::string(original.substr(nul + 1));
        // "menu\x04Open" splits into the context "menu" and the id "Open". HasContext keeps an
        // empty context distinct from none.
        if (auto separator = key.find(ContextSeparator); separator != std::string_view::npos) {
            message.HasContext = true;
            message.Context = std::string(key.substr(0, separator));
            key = key.substr(separator + 1);
        }
        message.Id = std::string(key);
        message.Translations = SplitNul(translation);
        // The index stored is the place the message is about to take. If the key is already there,
        // nothing is added and the first entry stays.
        auto [where, added] =
            catalog._index.emplace(Key(message.HasContext, message.Context, message.Id), catalog._messages.size());
        if (added) catalog._messages.push_back(std::move(message));
    }

    std::string_view forms;
    if (FindPluralForms(catalog._header, forms)) {
        // A broken rule costs the plural forms, not the whole catalog: the default rule stands in.
        if (auto rule = PluralRule::Parse(forms)) {
            catalog._plural = std::move(rule).Value();
        } else {
            Engine::Log::Warning("The catalog's plural rule \"{0}\" does not parse ({1}); plurals follow n != 1", forms,
                                 rule.Error());
        }
    }
    return catalog;
}

std::string Catalog::Key(bool hasContext, std::string_view context, std::string_view id) {
    std::string key;
    if (hasContext) {
        key.reserve(context.size() + 1 + id.size());
        key.append(context);
        key.push_back(ContextSeparator);
    }
    key.append(id);
    return key;
}

// The pointer leads into _messages and lasts only as long as the catalog keeps that vector
// unchanged. An empty id without a context would mean the header, so it finds nothing.
const Catalog::Message* Catalog::Find(bool hasContext, std::string_view context, std::string_view id) const {
    if (_index.empty() || (id.empty() && !hasContext)) return nullptr;
    auto found = _index.find(Key(hasContext, context, id));
    return found == _index.end() ? nullptr : &_messages[found->second];
}

std::string Catalog::GetString(std::string_view text) const {
    const Message* message = Find(false, {}, text);
    if (message == nullptr || message->Translations.front().empty()) return std::string(text);
    return message->Translations.front();
}

std::string Catalog::GetParticularString(std::string_view context, std::string_view text) const {
    const Message* message = Find(true, context, text);
    if (message == nullptr || message->Translations.front().empty()) return std::string(text);
    return message->Translations.front();
}

std::string Catalog::GetPluralString(std::string_view text, std::string_view pluralText, std::int64_t n) const {
    return ChooseForm(Find(false, {}, text), text, pluralText, n);
}

std::string Catalog::GetParticularPluralString(std::string_view context, std::string_view text,
                                               std::string_view pluralText, std::int64_t n) const {
    return ChooseForm(Find(true, context, text), text, pluralText, n);
}

// With the translations "fichier" and "fichiers" and the rule n != 1, n = 5 picks index 1.
std::string Catalog::ChooseForm(const Message* message, std::string_view text, std::string_view pluralText,
                                std::int64_t n) const {
    if (message != nullptr) {
        std::size_t index = _plural.Index(n);
        // A rule may name more forms than this message has; index 2 with two translations becomes
        // 1, the last form.
        if (index >= message->Translations.size()) index = message->Translations.size() - 1;
        if (!message->Translations[index].empty()) return message->Translations[index];
    }
    // The source texts follow the n == 1 rule whatever the catalog's own rule says, so 0 takes
    // pluralText.
    return std::string(n == 1 ? text : pluralText);
}

}  // namespace I18n
