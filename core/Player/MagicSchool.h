#pragma once
// The school of a book of magic; `Phisycal` stands for the hero's own stats. Stored as its number.

namespace Tidewell {

enum class MagicSchool { Phisycal = 0, Fire = 1, Earth = 2, Air = 3 };

}  // namespace Tidewell
