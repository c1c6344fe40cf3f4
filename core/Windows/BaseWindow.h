#pragma once
// The contract between a window and the window stack. The stack makes a window from its template through
// the scene's factory, initialises it once with its options, then shows and hides it as it comes to and
// leaves the top; Close() asks the stack to pop it (once per life: a second call does nothing).
// Show and Hide call their completion at once here; the standard animated window is Window.
// The skin references and the hard-level sprites are optional template settings; ShowDifficult swaps in
// the hard-level pictures for the ones present.
#include <functional>
#include <memory>
#include <string>

#include "core/Audio/IAudioPlayer.h"
#include "core/Views/View.h"
#include "core/Windows/WindowOptions.h"
#include "core/Windows/WindowType.h"
#include "platform/engine/Event.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell {

class BaseWindow : public View, public Inject::IInjectable {
public:
    // Makes a new window of exactly the requested type from the layout the type names, injected by the scene's
    // container, as a root of the scene; throws when it cannot (the stack logs it and drops the entry).
    class Factory {
    public:
        virtual ~Factory() = default;
        virtual BaseWindow& Create(WindowTypeKey windowType) = 0;
    };

    INJECT_METHOD(std::shared_ptr<Audio::IAudioPlayer> audioPlayer) { _audioPlayer = std::move(audioPlayer); }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    // Raised by Close(); the stack pops this window's type.
    Engine::Event<> CloseWindow;
    // The options the window was opened with.
    std::shared_ptr<WindowOptions> Options;
    bool Closed = false;

    virtual void Initialize(std::shared_ptr<WindowOptions> options);
    virtual void Show(std::function<void()> onComplete);
    virtual void Hide(std::function<void()> onComplete);
    virtual void ShowDifficult();
    virtual std::string ShowSound() const { return "open_window"; }

    void Close();
    void PlayShowSound();
    void PlayHideSound();

    // The options as the window's own record; null when they are of another kind.
    template <class T>
    std::shared_ptr<T> OptionsAs() const {
        return std::dynamic_pointer_cast<T>(Options);
    }

    JSON_FIELDS(_bodyBackground, _headerBackground, _bottomBackgroud, _difficultBodySprite, _difficultHeaderSprite,
                _difficultBottomSprite, _closeWindow, _difficultCloseWindowSprite, _difficultCloseWindowPushSprite,
                _innerPlate, _difficultInnerPlate)

protected:
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    virtual void OnClose() {}

    void OnEnable() override { OnActivated(); }
    void OnDisable() override { OnDeactivated(); }

    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;

private:
    UI::ComponentRef<UI::Image> _bodyBackground;
    UI::ComponentRef<UI::Image> _headerBackground;
    UI::ComponentRef<UI::Image> _bottomBackgroud;
    UI::SpriteRef _difficultBodySprite;
    UI::SpriteRef _difficultHeaderSprite;
    UI::SpriteRef _difficultBottomSprite;
    UI::ComponentRef<UI::Button> _closeWindow;
    UI::SpriteRef _difficultCloseWindowSprite;
    UI::SpriteRef _difficultCloseWindowPushSprite;
    UI::ComponentRef<UI::Image> _innerPlate;
    UI::SpriteRef _difficultInnerPlate;
};

}  // namespace Tidewell
