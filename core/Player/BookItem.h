/*
 * Adds a school and a description to the inventory record, with equality that compares the
 * inherited members too.
 */
#pragma once
// A collected book item.
#include "core/Player/InventoryItem.h"

namespace Tidewell {

struct BookItem : InventoryItem {
    MagicSchool BookType = MagicSchool::Phisycal;
    std::string Description;

    bool operator==(const BookItem&) const = default;
    JSON_FIELDS_DERIVED(InventoryItem, BookType, Description)
};

}  // namespace Tidewell
