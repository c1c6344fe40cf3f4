#pragma once
// Named styles for <style=name> ... </style>: markup put in place of the opening and the closing tag,
// e.g. "gold" → "<color=#FFC800>" and "</color>". Names are case-insensitive.
#include <map>
#include <string>
#include <string_view>

namespace RichText {

struct Style {
    std::string opening;
    std::string closing;
};

class StyleTable {
public:
    void Add(std::string_view name, std::string opening, std::string closing);
    const Style* Find(std::string_view name) const;

private:
    std::map<std::string, Style, std::less<>> _styles;
};

}  // namespace RichText
