#pragma once
// The same text tooltip under the name older templates use.
#include "core/Widgets/Tooltips/TextTooltip.h"

namespace Tidewell {

class TMPTextTooltip final : public TextTooltip {};

}  // namespace Tidewell
