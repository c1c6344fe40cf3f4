/*
 * One binding covers both PaymentsValidationManager and IPaymentsValidator, so purchases validated
 * through either reach the same queue.
 */
#include "commerce/PaymentsValidation/PaymentsValidationManagerInstaller.h"

#include "commerce/PaymentsValidation/PaymentsValidationManager.h"

namespace Tidewell::PaymentsValidation {

void PaymentsValidationManagerInstaller::Install(Inject::Container& container) {
    container.BindInterfacesAndSelfTo<PaymentsValidationManager, IPaymentsValidator>();
}

}  // namespace Tidewell::PaymentsValidation
