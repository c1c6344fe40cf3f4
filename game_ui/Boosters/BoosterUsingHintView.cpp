/*
 * Raises the hint overlay for one booster, takes it down again, and turns presses on it into cell
 * signals. Activate borrows the booster's real button from its usual container, and Deactivate has
 * to return it, so the two share the button pointer and its saved index. The timer hides nothing
 * by itself: it fires a disarm request, and the overlay goes down when the mediator calls
 * Deactivate.
 */
#include "game_ui/Boosters/BoosterUsingHintView.h"

#include <vector>

#include "board/BoardGeometry.h"
#include "board/BoosterHelpers.h"
#include "game_ui/Boosters/BoosterUsingHintViewMediator.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Waits.h"
#include "platform/render/Camera.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<BoosterUsingHintView> registration;
const UI::ComponentRegistration<BoosterUsingHintViewMediator> mediator;

// The callback is taken by value so that the coroutine owns it; a reference would dangle once the
// caller returned during the wait.
Engine::Routine CallAfter(float seconds, std::function<void()> call) {
    co_await Engine::WaitSeconds{seconds};
    call();
}
}  // namespace

void BoosterUsingHintView::Awake() { _container->SetActive(false); }

// The timer's callback captures this, so it must not run after the view is gone.
void BoosterUsingHintView::OnDestroy() { StopRoutine(_selfDisarm); }

bool BoosterUsingHintView::Shown() const { return _container->ActiveSelf(); }

// A new booster type needs a case here as well as a picture toggle in Activate.
Engine::Node* BoosterUsingHintView::ButtonOf(BoosterType type) const {
    switch (type) {
        case BoosterType::Bomb:
            return &*_buttonRacket;
        case BoosterType::Joker:
            return &*_buttonGlove;
        case BoosterType::Police:
            return &*_buttonHammer;
    }
    return nullptr;
}

void BoosterUsingHintView::Activate(BoosterType type) {
    // A second arming while shown: the earlier button goes home first.
    if (_currentButton != nullptr) Deactivate();
    _boosterType = type;
    _countSelectedSlots = 0;
    _container->SetActive(true);
    // Only the alpha is replaced, so the tint set in the layout survives.
    Render::Color color = _blackout->GetColor();
    color.a = BackdropAlpha;
    _blackout->SetColor(color);
    // The light and the board may each be absent; the rest of the overlay is shown regardless.
    if (Tutorials::GameTutorialViewFieldLight* light = _fieldLight.Get(); light != nullptr && _game->Field) {
        std::vector<Render::Vector2Int> cells;
        for (const auto& slot : *_game->Field)
            if (slot != nullptr && !slot->Ghost) cells.push_back(slot->Position);
        light->SetFieldView(_boardLayout);
        light->SetSlots(std::move(cells));
    }
    _imageRacket->SetActive(type == BoosterType::Bomb);
    _imageGlove->SetActive(type == BoosterType::Joker);
    _imageHammer->SetActive(type == BoosterType::Police);
    _currentButton = ButtonOf(type);
    // Read the index before SetParent, while it still refers to the button's place in its usual
    // container.
    _buttonSiblingIndex = _currentButton->SiblingIndex();
    _currentButton->SetParent(&*_buttonContainer);
    _currentButton->SetAsFirstSibling();
    _title->SetText(BoosterHelpers::GetBoosterNameByBoosterType(type));
    _description->SetText(BoosterHelpers::GetBoosterSloganTextByBoosterType(type));
    // Only one timer may run. If a booster were armed at 0 s and another at 5 s, a leftover timer
    // would disarm the second at 7.5 s instead of 12.5 s.
    StopRoutine(_selfDisarm);
    _selfDisarm = StartRoutine(CallAfter(DurationHint, [this] { DeactivateBooster(); }));
}

void BoosterUsingHintView::Deactivate() {
    StopRoutine(_selfDisarm);
    if (_currentButton != nullptr) {
        _currentButton->SetParent(&*_defaultButtonContainer);
        // The index counts among the current parent's children, so it is set after the parent.
        _currentButton->SetSiblingIndex(_buttonSiblingIndex);
        _currentButton = nullptr;
    }
    _container->SetActive(false);
}

void BoosterUsingHintView::DeactivateBooster() {
    _countSelectedSlots = 0;
    _deactivateBoosterSignal->Fire();
}

Render::Vector2Int BoosterUsingHintView::PointerToCell(Render::Vector2 screen) const {
    const Render::Camera* camera = Render::Camera::Main();
    // Without a main camera the press is still sent, as cell (-1, -1).
    if (camera == nullptr) return {-1, -1};
    const Engine::Vector3 world = camera->ScreenToWorld(screen);
    Engine::Vector3 origin{0, 0, 0};
    if (!_fieldWrapper.empty())
        if (const Engine::Node* wrapper = GetNode().GetScene().Find(_fieldWrapper)) origin = wrapper->WorldPosition();
    // The grid is measured from the board's origin: with the origin at (2, 1), the world point (5,
    // 3) is looked up as (3, 2).
    return BoardGeometry::ToGridCoords({world.x - origin.x, world.y - origin.y});
}

void BoosterUsingHintView::OnPointerDown(UI::PointerEventData& eventData) {
    _toggleSlotSignal->Fire(PointerToCell(eventData.position), SlotInteractionType::PointerDown);
}

void BoosterUsingHintView::OnPointerUp(UI::PointerEventData& eventData) {
    // Counted on release, wherever the pointer is, so a press and its release make one.
    ++_countSelectedSlots;
    _toggleSlotSignal->Fire(PointerToCell(eventData.position), SlotInteractionType::PointerUp);
}

}  // namespace Tidewell::Game
