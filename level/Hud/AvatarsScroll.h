#pragma once
// A reel of avatar sprites that rolls downwards while it scrolls: the list's first sprite is repeated at
// its end, so the wrap from the bottom back to the top shows no jump. Nothing in the game starts it yet.
#include <string>
#include <vector>

#include "core/Widgets/Scroll/BaseScollController.h"
#include "level/Hud/AvatarsCell.h"
#include "platform/engine/Connection.h"
#include "platform/json/Fields.h"

namespace Tidewell::Game {

class AvatarsScroll : public BaseScollController<std::string> {
public:
    void Init(std::vector<std::string> list);
    void StartScrollling() { _isScrollingActive = true; }
    void StopScrollling() { _isScrollingActive = false; }
    bool IsScrollingActive() const { return _isScrollingActive; }

    JSON_FIELDS_DERIVED(ScrollListCore, _scrollSpeed, _data)

protected:
    void Awake() override;
    void Update() override;

private:
    float _scrollSpeed = 1;
    bool _isScrollingActive = false;
    float _currentScrollPosition = 1;
    std::vector<std::string> _data;
    Engine::Connection _scrolled;
};

}  // namespace Tidewell::Game
