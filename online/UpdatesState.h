/*
 * Lists the possible answers of an update check.
 */
#pragma once

namespace Tidewell::MobileServices {

enum class UpdatesState { NotAvailable = 0, Recommended = 1, Required = 2 };

}  // namespace Tidewell::MobileServices
