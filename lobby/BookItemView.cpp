/*
 * Registers BookItemView with the UI component registry during static initialisation.
 */
#include "lobby/BookItemView.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<BookItemView> registration;
}  // namespace

}  // namespace Tidewell::Meta
