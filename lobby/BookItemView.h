#pragma once
// A book in a list of books; shown like any item.
#include "lobby/InventoryItemView.h"

namespace Tidewell::Meta {

class BookItemView : public InventoryItemView {
public:
    using Factory = Game::ViewFactory<BookItemView>;
};

}  // namespace Tidewell::Meta
