#pragma once
// The school whose stats the upgrade window lists: the hero's own (Phisycal) or one book's.
#include "core/Player/MagicSchool.h"
#include "core/Windows/WindowOptions.h"

namespace Tidewell::Meta {

class UpgradePlayerWindowOptions : public WindowOptions {
public:
    MagicSchool SelectedSchool = MagicSchool::Phisycal;
};

}  // namespace Tidewell::Meta
