/*
 * Gives windows their default behaviour: storing the options, completing Show and Hide at once,
 * playing sounds and announcing the close. The Closed flag ties these together: Initialize clears
 * it, and the first Close sets it.
 */
#include "core/Windows/BaseWindow.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<BaseWindow> registration;
}  // namespace

namespace {

void SwapSprite(UI::Image* image, const UI::SpriteRef& sprite) {
    // A missing image or an empty sprite leaves the picture as it is, so a template may supply
    // hard-level art for some parts and not others.
    if (image != nullptr && !sprite.Empty()) image->SetSprite(sprite.Get());
}

}  // namespace

void BaseWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Closed = false;
    if (options) {
        Options = std::move(options);
    } else {
        Options = WindowOptions::Empty();
    }
}

void BaseWindow::Show(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void BaseWindow::Hide(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void BaseWindow::Close() {
    if (Closed) return;
    // The flag is set before the hook and the event, so a Close called again from OnClose or from
    // a CloseWindow listener returns at once.
    Closed = true;
    OnClose();
    CloseWindow.Raise();
}

void BaseWindow::PlayShowSound() {
    if (_audioPlayer) _audioPlayer->Play(ShowSound(), false, false);
}

void BaseWindow::PlayHideSound() {
    if (_audioPlayer) _audioPlayer->Play("close_window", false, false);
}

void BaseWindow::ShowDifficult() {
    SwapSprite(_bodyBackground.Get(), _difficultBodySprite);
    SwapSprite(_headerBackground.Get(), _difficultHeaderSprite);
    SwapSprite(_bottomBackgroud.Get(), _difficultBottomSprite);
    SwapSprite(_innerPlate.Get(), _difficultInnerPlate);
    if (UI::Button* close = _closeWindow.Get()) {
        SwapSprite(close->GetImage(), _difficultCloseWindowSprite);
        if (!_difficultCloseWindowPushSprite.Empty()) close->SetPressedSprite(_difficultCloseWindowPushSprite.Get());
    }
}

}  // namespace Tidewell
