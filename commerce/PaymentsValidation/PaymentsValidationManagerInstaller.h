#pragma once
// Binds the payment verification queue as one instance of the project container, to itself and its interface.
#include "platform/inject/Container.h"

namespace Tidewell::PaymentsValidation {

struct PaymentsValidationManagerInstaller {
    static void Install(Inject::Container& container);
};

}  // namespace Tidewell::PaymentsValidation
