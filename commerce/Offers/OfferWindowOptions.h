#pragma once
// The offer the offer window shows, by its configured id.
#include "core/Windows/WindowOptions.h"

namespace Tidewell::Offers {

class OfferWindowOptions : public WindowOptions {
public:
    int OfferId = 0;
};

}  // namespace Tidewell::Offers
