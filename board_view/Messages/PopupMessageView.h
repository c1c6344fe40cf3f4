#pragma once
// A notice over the board (no moves left): a picture that comes in, stays for `_timeout` seconds and goes out in
// one of four styles, then destroys itself. Made for one showing; the board takes it from the English or the
// Russian factory by the language.
// Template: _sprite (the picture's name), _animation, _timeout, _maxScaleUp.
#include <functional>
#include <memory>
#include <string>

#include "core/Views/View.h"
#include "core/Views/ViewFactory.h"
#include "platform/engine/IWait.h"
#include "platform/engine/Ref.h"
#include "platform/json/Enum.h"
#include "platform/json/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"

namespace Tidewell::Game {

enum class PopupMessageViewAnimation { SlideUp = 0, StepUp = 1, StepUpRotate = 2, StepSlideUp = 3 };
JSON_ENUM_NAMES(PopupMessageViewAnimation, SlideUp, StepUp, StepUpRotate, StepSlideUp)

class PopupMessageView : public View {
public:
    static constexpr float DefaultTimeout = 2;
    static constexpr float DefaultMaxScaleUp = 1.2f;

    class Factory : public ViewFactory<PopupMessageView> {
    public:
        using ViewFactory<PopupMessageView>::ViewFactory;
    };
    // The no-moves notice in each language the board knows.
    class EnglishNoMovesFactory : public Factory {
    public:
        using Factory::Factory;
    };
    class RussianNoMovesFactory : public Factory {
    public:
        using Factory::Factory;
    };

    PopupMessageViewAnimation Animation() const { return _animation; }
    void SetAnimation(PopupMessageViewAnimation animation) { _animation = animation; }
    float Timeout() const { return _timeout; }
    void SetTimeout(float seconds) { _timeout = seconds; }
    Render::SpritePtr Sprite() const;
    int Layer() const;
    void SetLayer(int order);
    Render::SpriteRenderer* Renderer() const { return _spriteRenderer.Get(); }

    // Plays the popup; the wait ends when it has ended (and destroyed itself). An animation value outside the
    // four styles throws std::invalid_argument.
    std::unique_ptr<Engine::IWait> Show();
    // The same; `onComplete` runs once, after the popup destroyed itself.
    void Show(std::function<void()> onComplete);
    void Dispose();

    JSON_FIELDS(_sprite, _animation, _timeout, _maxScaleUp)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Play(std::function<void()> onEnd);
    float ScreenTop() const;

    std::string _sprite;
    PopupMessageViewAnimation _animation = PopupMessageViewAnimation::SlideUp;
    float _timeout = DefaultTimeout;
    float _maxScaleUp = DefaultMaxScaleUp;
    Engine::Ref<Render::SpriteRenderer> _spriteRenderer;
    Tween::Sequence _sequence;
    // Set when the popup has ended, or was destroyed before: a wait on it never outlives it.
    std::shared_ptr<bool> _ended = std::make_shared<bool>(false);
};

}  // namespace Tidewell::Game
