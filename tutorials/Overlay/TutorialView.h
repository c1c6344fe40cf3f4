#pragma once
// The overlay every scripted tutorial runs on: a full-screen backdrop that swallows clicks while the
// interface is locked, a dim, the narrator's bubble, a pointing hand at a tagged element, further hands,
// and tagged elements lifted above the dim (sorted one above the overlay's canvas; an interactive one
// takes clicks above the backdrop, any other lets them fall to it).
// A script locks, shows and hides its steps, and releases. An interactive element a step names that is
// not in the scene is logged and kept in MissingTarget, so the runner can end the tutorial instead of
// waiting for a click that cannot come; a script marks a target it lost during a step the same way.
// The bubble and the hands are drawn above the lifted elements. The bubble stands at its viewport point as
// far as the screen allows, and moves up or down off the lifted and pointed-at elements when it would cover
// them; the hands follow their elements when those move (a window still opening, a scrolling map), and hide
// while their element is missing rather than point at nothing.
// Settings (layout data): _backdropButton, _container, _canvasGroup, _blackout, _speechView,
// _elementPointer; the overlay's own Canvas is on its node.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Audio/IAudioPlayer.h"
#include "core/Tutorials/TutorialOptions.h"
#include "core/Views/View.h"
#include "online/AppsFlyer/AppsFlyerEventLogger.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/RectTransform.h"
#include "tutorials/Overlay/TutorialViewSpeechView.h"

namespace Render {
class Camera;
}

namespace Tidewell::Tutorials {

class TutorialView : public View, public Inject::Injectable<TutorialView> {
public:
    static constexpr float BackdropAlpha = 0.5f;
    static constexpr const char* NarrowSoundId = "goal_tooltip";
    static constexpr double FadeSeconds = 0.2;
    static constexpr double BounceSeconds = 0.5;

    // One lifted element and what it was before.
    struct PulledElement {
        Engine::Ref<Engine::Node> Element;
        bool Interactive = false;
        bool SaveCanvas = false;
        bool OverrideSortingOrder = false;
        int SortingOrder = 0;
        bool SaveGraphicRaycaster = false;
        std::string SortingLayerName;
    };

    Engine::Event<> ConfirmButtonClicked;
    Engine::Event<> BackdropClicked;

    INJECT_METHOD(Inject::Optional<Audio::IAudioPlayer> audioPlayer,
                  Inject::Optional<EventLogger::AppsFlyerEventLogger> appsFlyerEventLogger,
                  Inject::Optional<UI::LayoutLoader> layouts) {
        _audioPlayer = std::move(audioPlayer);
        _appsFlyerEventLogger = std::move(appsFlyerEventLogger);
        _layouts = std::move(layouts);
    }

    void Initialize();
    void LockUI();
    void ReleaseUI();
    virtual void ShowTutorial(const TutorialOptions& options);
    virtual void HideTutorial();
    // A record is added at most once before it is removed; the caller keeps it to remove it.
    void AddPointer(const ElementPointerData& data);
    void RemovePointer(const ElementPointerData& data);

    EventLogger::AppsFlyerEventLogger* AppsFlyerEventLogger() const { return _appsFlyerEventLogger.get(); }
    Render::Camera* MainCamera();

    bool Locked() const;
    // The tag of an interactive element a step named and the scene lacked, since the last clear.
    const std::string& MissingTarget() const { return _missingTarget; }
    void ClearMissingTarget() { _missingTarget.clear(); }
    // A target the running step needs is gone (its window closed, its element destroyed): the runner ends the
    // tutorial. The first mark since the last clear is kept.
    void MarkTargetMissing(const std::string& tag);
    const std::vector<PulledElement>& PulledElements() const { return _pulledElements; }

    JSON_FIELDS(_backdropButton, _container, _canvasGroup, _blackout, _speechView, _elementPointer)

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Engine::Node* FindElement(const std::string& tag) const;
    void SetNarratorPosition(Render::Vector2 position);
    Audio::IAudioPlayer* AudioPlayer() const { return _audioPlayer.get(); }
    UI::LayoutLoader* Layouts() const { return _layouts.get(); }

private:
    struct FurtherPointer {
        ElementPointerData Data;
        Engine::Ref<Engine::Node> Pointer;
        bool Shown = true;
    };

    bool PullElement(Engine::Node& element, bool interactive);
    void MakeInteractive(PulledElement& record);
    void RestorePulledElements();
    // A component the overlay added and destroyed counts as gone for the rest of the frame.
    bool BeingRemoved(const Engine::Component& component) const;
    void Remove(Engine::Component& component);
    void EnsureTween();
    // The bubble at its point, pushed on screen and off the lifted and pointed-at elements.
    void PlaceNarrator();
    void AnimatePointer(const ElementPointerData& data, Engine::Node& pointer);
    // The hand at its element's side, at rest; false when the element is missing.
    bool PlacePointer(const ElementPointerData& data, Engine::Node& pointer);
    void BouncePointer(const ElementPointerData& data, Engine::Node& pointer) const;
    void RaiseAboveLifted(Engine::Node& node) const;

    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<EventLogger::AppsFlyerEventLogger> _appsFlyerEventLogger;
    std::shared_ptr<UI::LayoutLoader> _layouts;
    UI::LayoutMember<UI::Button> _backdropButton;
    UI::LayoutMember<Engine::Node> _container;
    UI::LayoutMember<UI::CanvasGroup> _canvasGroup;
    UI::LayoutMember<UI::Image> _blackout;
    UI::LayoutMember<TutorialViewSpeechView> _speechView;
    UI::LayoutMember<UI::RectTransform> _elementPointer;
    Engine::Ref<Render::Camera> _mainCamera;
    UI::Canvas* _canvas = nullptr;
    Tween::Sequence _tween;
    float _fade = 0;
    std::vector<PulledElement> _pulledElements;
    std::map<const ElementPointerData*, FurtherPointer> _additionalPointersData;
    std::vector<Engine::Ref<Engine::Component>> _removing;
    std::optional<ElementPointerData> _pointerData;
    std::optional<Render::Vector2> _narratorPosition;
    Tween::Handle _bounce;
    float _bouncePhase = 0;
    bool _hiding = false;
    std::string _missingTarget;
    Engine::Connection _backdropClick, _confirmClick;
};

}  // namespace Tidewell::Tutorials
