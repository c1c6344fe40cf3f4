#pragma once
// A cell of a recycling scroll list of items of type T: the list binds it to an item by calling
// UpdateContent, again each time the cell is moved to show another item.
//     class AvatarCell : public BaseScrollCell<std::string> {
//     public:
//         void UpdateContent(const std::string& avatar) override { _image->SetSprite(avatar); }
//     };
#include "core/Widgets/Scroll/ScrollCellCore.h"

namespace Tidewell {

template <class T>
class BaseScrollCell : public ScrollCellCore {
public:
    virtual void UpdateContent(const T& item) = 0;
};

}  // namespace Tidewell
