#pragma once
// The lobby's play button: its press raises PlayButtonClicked, and flying boosters land on it. Its
// "Blink" is a short swell of the button on the scaled clock.
#include <functional>

#include "commerce/Fly/BaseFlyBonusView.h"
#include "core/Views/View.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Button.h"

namespace Tidewell::Meta {

class PlayButtonView : public View {
public:
    Engine::Event<> PlayButtonClicked;

    // Takes the flight under the parent of the button's parent and flies it to the button.
    void CollectBonus(Purchasing::BaseFlyBonusView& view, std::function<void()> onComplete);
    void PlayAccureAnimation();

    // How many times the button blinked.
    int Blinks() const { return _blinks; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    UI::Button* _button = nullptr;
    Engine::Connection _click;
    Tween::Handle _animator;
    int _blinks = 0;
};

}  // namespace Tidewell::Meta
