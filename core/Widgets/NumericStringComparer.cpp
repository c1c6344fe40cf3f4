/*
 * Compares leading numbers as digit text without converting them, which is why their length has no
 * limit. A first byte that is no digit lies below '0' or above '9', so such a name falls on the
 * same side of every number and sorting stays consistent.
 */
#include "core/Widgets/NumericStringComparer.h"

namespace Tidewell {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The leading run of digits, without its leading zeros ("007x" -> "7", "000" -> "").
std::string_view LeadingNumber(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && IsDigit(text[end])) ++end;
    std::size_t start = 0;
    while (start < end && text[start] == '0') ++start;
    return text.substr(start, end - start);
}

int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

int NumericStringComparer::Compare(std::string_view a, std::string_view b) {
    if (!a.empty() && !b.empty() && IsDigit(a.front()) && IsDigit(b.front())) {
        const std::string_view x = LeadingNumber(a);
        const std::string_view y = LeadingNumber(b);
        // Without leading zeros, more digits mean a larger number: "10" beats "9" by length, while
        // "12" and "15" need the digit comparison.
        if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
        return Sign(x.compare(y));
    }
    return Sign(a.compare(b));
}

}  // namespace Tidewell
