#include "core/Localization/T.h"

#include <utility>

namespace Tidewell::Localization {

// Made on first use, so a lookup during another file's static set-up still finds an (empty) catalog.
I18n::Catalog& T::Current() {
    static I18n::Catalog catalog;
    return catalog;
}

void T::Initialize(I18n::Catalog catalog) { Current() = std::move(catalog); }

}  // namespace Tidewell::Localization
