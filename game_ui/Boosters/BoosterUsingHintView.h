#pragma once
// The overlay while a booster is armed: the scene dimmed, the booster's button lifted above the dimming with
// its picture, name and slogan; presses on the dimming reach the board as cell presses, and the booster is
// disarmed by itself after DurationHint seconds.
#include <memory>
#include <optional>
#include <string>

#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/Turn/BoardLayout.h"
#include "core/Views/View.h"
#include "game_ui/FieldLight/GameTutorialViewFieldLight.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tidewell::Game {

class BoosterUsingHintView : public View,
                             public Inject::IInjectable,
                             public UI::IPointerDownHandler,
                             public UI::IPointerUpHandler {
public:
    static constexpr float BackdropAlpha = 0.85f;
    static constexpr float DurationHint = 7.5f;

    INJECT_METHOD(std::shared_ptr<Game> game, std::shared_ptr<DeactivateBoosterSignal> deactivateBoosterSignal,
                  std::shared_ptr<ToggleSlotSignal> toggleSlotSignal, Inject::Optional<IBoardLayout> boardLayout) {
        _game = std::move(game);
        _deactivateBoosterSignal = std::move(deactivateBoosterSignal);
        _toggleSlotSignal = std::move(toggleSlotSignal);
        _boardLayout = std::move(boardLayout);
    }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    void Activate(BoosterType type);
    void Deactivate();
    void OnPointerDown(UI::PointerEventData& eventData) override;
    void OnPointerUp(UI::PointerEventData& eventData) override;

    bool Shown() const;
    int CountSelectedSlots() const { return _countSelectedSlots; }
    // The board cell under a screen point: through the main camera, from the board's origin.
    Render::Vector2Int PointerToCell(Render::Vector2 screen) const;

    JSON_FIELDS(_container, _fieldLight, _blackout, _buttonContainer, _fieldWrapper, _imageRacket, _imageGlove,
                _imageHammer, _title, _description, _defaultButtonContainer, _buttonRacket, _buttonGlove, _buttonHammer)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DeactivateBooster();
    Engine::Node* ButtonOf(BoosterType type) const;

    std::shared_ptr<Game> _game;
    std::shared_ptr<DeactivateBoosterSignal> _deactivateBoosterSignal;
    std::shared_ptr<ToggleSlotSignal> _toggleSlotSignal;

    std::shared_ptr<IBoardLayout> _boardLayout;

    UI::LayoutMember<Engine::Node> _container;
    UI::LayoutMember<Tutorials::GameTutorialViewFieldLight> _fieldLight;  // optional: the board's cells lit
    UI::LayoutMember<UI::Image> _blackout;                                // receives the presses
    UI::LayoutMember<Engine::Node> _buttonContainer;
    std::string _fieldWrapper;  // the scene path of the board's origin; none: the world origin
    UI::LayoutMember<Engine::Node> _imageRacket;
    UI::LayoutMember<Engine::Node> _imageGlove;
    UI::LayoutMember<Engine::Node> _imageHammer;
    UI::LayoutMember<UI::Label> _title;
    UI::LayoutMember<UI::Label> _description;
    UI::LayoutMember<Engine::Node> _defaultButtonContainer;
    UI::LayoutMember<Engine::Node> _buttonRacket;
    UI::LayoutMember<Engine::Node> _buttonGlove;
    UI::LayoutMember<Engine::Node> _buttonHammer;

    std::optional<BoosterType> _boosterType;
    int _countSelectedSlots = 0;
    Engine::Node* _currentButton = nullptr;
    std::size_t _buttonSiblingIndex = 0;
    Engine::RoutineHandle _selfDisarm;
};

}  // namespace Tidewell::Game
