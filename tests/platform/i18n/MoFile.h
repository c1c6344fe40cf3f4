#pragma once
// Writes compiled catalogs for tests, in the layout msgfmt uses: header, original and translation tables,
// then the strings, each followed by a NUL. No hash table.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace I18n::Testing {

struct MoEntry {
    std::string original;     // "msgid", "context\x04msgid", "msgid" + '\0' + "plural"
    std::string translation;  // forms separated by '\0'
};

inline void PutWord(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline std::uint32_t GetWord(const std::vector<std::uint8_t>& in, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | in[at + static_cast<std::size_t>(i)];
    return value;
}

// A little-endian catalog of the entries, in the order given.
inline std::vector<std::uint8_t> WriteMo(const std::vector<MoEntry>& entries) {
    const std::size_t n = entries.size();
    const std::size_t originals = 28, translations = originals + 8 * n;
    std::size_t cursor = translations + 8 * n;
    std::vector<std::uint8_t> out(cursor);
    PutWord(out, 0, 0x950412de);
    PutWord(out, 8, static_cast<std::uint32_t>(n));
    PutWord(out, 12, static_cast<std::uint32_t>(originals));
    PutWord(out, 16, static_cast<std::uint32_t>(translations));
    PutWord(out, 24, static_cast<std::uint32_t>(cursor));  // an empty hash table
    auto put = [&](std::size_t table, std::size_t i, const std::string& text) {
        PutWord(out, table + 8 * i, static_cast<std::uint32_t>(text.size()));
        PutWord(out, table + 8 * i + 4, static_cast<std::uint32_t>(out.size()));
        out.insert(out.end(), text.begin(), text.end());
        out.push_back(0);
    };
    for (std::size_t i = 0; i < n; ++i) put(originals, i, entries[i].original);
    for (std::size_t i = 0; i < n; ++i) put(translations, i, entries[i].translation);
    return out;
}

// The same catalog in the other byte order: every word of the header, the tables and the hash table swapped.
inline std::vector<std::uint8_t> SwapByteOrder(std::vector<std::uint8_t> mo) {
    auto swap = [&](std::size_t at) {
        std::swap(mo[at], mo[at + 3]);
        std::swap(mo[at + 1], mo[at + 2]);
    };
    const std::size_t n = GetWord(mo, 8), originals = GetWord(mo, 12), translations = GetWord(mo, 16);
    const std::size_t hashSize = GetWord(mo, 20), hashes = GetWord(mo, 24);
    for (std::size_t i = 0; i < 2 * n; ++i) {
        swap(originals + 4 * i);
        swap(translations + 4 * i);
    }
    for (std::size_t i = 0; i < hashSize; ++i) swap(hashes + 4 * i);
    for (std::size_t at = 0; at < 28; at += 4) swap(at);
    return mo;
}

inline std::string Header(const std::string& pluralForms) {
    return "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: " + pluralForms + "\n";
}

inline const char* RussianPluralForms =
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";

}  // namespace I18n::Testing
