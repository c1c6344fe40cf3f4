#pragma once
// Fades a scroll bar out while its list rests: any change of the bar's value (or of the list's position)
// shows it (its image and handle fade to alpha 1 over `_fadeDuration`), and once a second (real time) a bar
// whose list moves slower than 0.01 horizontally fades out to alpha 0.
// Settings (layout data): _scrollRect, _scrollImage, _scrollHandle (paths), _fadeDuration (0.25). The bar
// is the UI::Scrollbar on the same node.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace Tidewell {

class ScrollBarHider : public Engine::Component {
public:
    bool IsVisible() const { return _isVisible; }
    void Show();
    void Hide();

    JSON_FIELDS(_scrollRect, _scrollImage, _scrollHandle, _fadeDuration)

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine WatchRest();
    void FadeTo(float alpha);

    UI::Scrollbar* _scrollBar = nullptr;
    UI::ComponentRef<UI::ScrollRect> _scrollRect;
    UI::ComponentRef<UI::Image> _scrollImage;
    UI::ComponentRef<UI::Image> _scrollHandle;
    float _fadeDuration = 0.25f;
    bool _isVisible = true;
    bool _started = false;
    Engine::Connection _value;
    Engine::Connection _listValue;
};

}  // namespace Tidewell
