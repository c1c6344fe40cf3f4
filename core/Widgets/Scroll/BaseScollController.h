#pragma once
// The recycling scroll list of items of type T (see ScrollListCore for how it scrolls); its cell template
// carries a BaseScrollCell<T>. Setting CellData reloads the list from its start.
//     class AvatarsScroll : public BaseScollController<std::string> {
//     protected:
//         float GetCellSize(int index) override { ... }   // per-item sizes, if they differ
//     };
//     avatars.SetCellData(names);
#include <vector>

#include "core/Widgets/Scroll/BaseScrollCell.h"
#include "core/Widgets/Scroll/ScrollListCore.h"
#include "platform/engine/Node.h"

namespace Tidewell {

template <class T>
class BaseScollController : public ScrollListCore {
public:
    const std::vector<T>& CellData() const { return cellData; }
    void SetCellData(std::vector<T> data) {
        cellData = std::move(data);
        ReloadData(true);
    }

    int ItemCount() const override { return static_cast<int>(cellData.size()); }

protected:
    void UpdateContent(ScrollCellCore& cell, int index) override {
        static_cast<BaseScrollCell<T>&>(cell).UpdateContent(cellData[static_cast<std::size_t>(index)]);
    }
    ScrollCellCore* FindCell(Engine::Node& copy) const override { return copy.GetComponent<BaseScrollCell<T>>(); }

    std::vector<T> cellData;
};

}  // namespace Tidewell
