#pragma once
// What the mark step needs of the board's views: the view of a chip on the board, which shows the chip's new
// mark. The field view provides it; a scene without board views binds none, and the mark is then given to
// the chip alone.
#include "board/Elements/Base/IElement.h"

#include <memory>

namespace Tidewell::Game {

class IChipMarkView {
public:
    virtual ~IChipMarkView() = default;
    virtual void SpawnMark() = 0;
};

class IChipMarkViews {
public:
    virtual ~IChipMarkViews() = default;
    // The view of a chip on the board; none when it has no view.
    virtual IChipMarkView* GetChipView(const std::shared_ptr<IElement>& chip) = 0;
};

}  // namespace Tidewell::Game
