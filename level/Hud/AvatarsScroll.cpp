#include "level/Hud/AvatarsScroll.h"

#include "platform/engine/Time.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/ScrollRect.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<AvatarsScroll> registration;
}  // namespace

void AvatarsScroll::Init(std::vector<std::string> list) {
    _data = std::move(list);
    if (!_data.empty()) _data.push_back(_data.front());
    // A reel given its list after it was made shows that list, not the one it was made with.
    if (scrollRect != nullptr) SetCellData(_data);
}

void AvatarsScroll::Awake() {
    ScrollListCore::Awake();
    SetCellData(_data);
    _scrolled = OnScroll.Add([this](Render::Vector2 position) {
        if (position.y <= 0) ReloadData(false);
    });
}

void AvatarsScroll::Update() {
    if (!_isScrollingActive || scrollRect == nullptr) return;
    _currentScrollPosition =
        scrollRect->VerticalNormalizedPosition() - _scrollSpeed * static_cast<float>(Engine::Time::DeltaTime());
    if (_currentScrollPosition <= 0) _currentScrollPosition = 1;
    scrollRect->SetVerticalNormalizedPosition(_currentScrollPosition);
}

}  // namespace Tidewell::Game
