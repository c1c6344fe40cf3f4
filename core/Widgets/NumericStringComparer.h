#pragma once
// Orders names that start with a number by that number ("2.png" before "10.png"); names that start with the
// same number compare equal whatever follows ("7a" and "7b"). When either name does not start with a digit,
// the whole names compare by their bytes.
//     std::sort(files.begin(), files.end(), NumericStringComparer{});
#include <string_view>

namespace Tidewell {

class NumericStringComparer {
public:
    // Negative, zero or positive as a orders before, with or after b. Leading numbers of any length compare
    // by value (no overflow).
    static int Compare(std::string_view a, std::string_view b);

    bool operator()(std::string_view a, std::string_view b) const { return Compare(a, b) < 0; }
};

}  // namespace Tidewell
