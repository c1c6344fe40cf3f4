#include "tutorials/Overlay/TutorialView.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Tutorials {

namespace {
const UI::ComponentRegistration<TutorialView> registration;

constexpr const char* LiftedSortingLayer = "UI";

struct PointerPlacement {
    Render::Vector2 anchor;
    float rotation = 0;
    Render::Vector2 scale{1, 1};
    Render::Vector2 bounce;
};

PointerPlacement PlacementFor(PointerOrientation orientation, const UI::LocalRect& rect) {
    const Render::Vector2 centre = rect.Center();
    switch (orientation) {
        case PointerOrientation::Top:
            return {{centre.x, rect.YMax()}, 270, {1, -1}, {0, -15}};
        case PointerOrientation::Right:
            return {{rect.XMax(), centre.y}, 180, {1, -1}, {15, 0}};
        case PointerOrientation::Bottom:
            return {{centre.x, rect.YMin()}, 90, {1, 1}, {0, 15}};
        case PointerOrientation::Left:
            return {{rect.XMin(), centre.y}, 0, {1, 1}, {-15, 0}};
    }
    return {};
}
}  // namespace

void TutorialView::Awake() {
    _canvas = GetNode().GetComponent<UI::Canvas>();
    _pulledElements.clear();
    _backdropButton->GetNode().SetActive(false);
    _container->SetActive(false);
}

void TutorialView::OnDestroy() {
    _backdropClick.Disconnect();
    _confirmClick.Disconnect();
    for (auto& [data, pointer] : _additionalPointersData)
        if (Engine::Node* node = pointer.Get()) Tween::KillTweensOf(*node);
    if (Engine::Node* pointer = _elementPointer ? &_elementPointer->GetNode() : nullptr) Tween::KillTweensOf(*pointer);
    _tween.Kill();
}

void TutorialView::Initialize() {
    _backdropClick.Disconnect();
    _confirmClick.Disconnect();
    _backdropClick = _backdropButton->OnClick().AddListener([this] { BackdropClicked.Raise(); });
    _confirmClick = _speechView->ConfirmButtonClicked.Add([this] { ConfirmButtonClicked.Raise(); });
    _speechView->Initialize();
}

void TutorialView::LockUI() { _backdropButton->GetNode().SetActive(true); }

void TutorialView::ReleaseUI() { _backdropButton->GetNode().SetActive(false); }

bool TutorialView::Locked() const { return _backdropButton->GetNode().ActiveSelf(); }

Render::Camera* TutorialView::MainCamera() {
    if (_mainCamera.Get() == nullptr) _mainCamera = Render::Camera::Main();
    return _mainCamera.Get();
}

Engine::Node* TutorialView::FindElement(const std::string& tag) const {
    if (tag.empty()) return nullptr;
    return GetNode().GetScene().GetRuntime().Scenes().FindWithTag(tag);
}

void TutorialView::ShowTutorial(const TutorialOptions& options) {
    Render::Color dim = _blackout->GetColor();
    dim.a = options.Blackout ? BackdropAlpha : 0.0f;
    _blackout->SetColor(dim);

    if (options.PulledElements) {
        for (const PulledElementData& entry : *options.PulledElements) {
            Engine::Node* element = FindElement(entry.Element);
            if (element != nullptr) {
                PullElement(*element, entry.Interactive);
                continue;
            }
            Engine::Log::Warning("Tutorial element {0} not found", entry.Element);
            if (entry.Interactive && _missingTarget.empty()) _missingTarget = entry.Element;
        }
    }

    const bool narrator = options.Narrator && (options.Narrator->Position.x != 0 || options.Narrator->Position.y != 0);
    _speechView->GetNode().SetActive(narrator);
    if (narrator) {
        if (_audioPlayer) _audioPlayer->Play(NarrowSoundId, false, false);
        _speechView->Show();
        _speechView->UpdateView(options.Narrator->Speech, options.Narrator->ConfirmText, options.Narrator->Image);
        SetNarratorPosition(options.Narrator->Position);
    }

    Engine::Node& pointer = _elementPointer->GetNode();
    pointer.SetActive(options.ElementPointer.has_value());
    if (options.ElementPointer) AnimatePointer(*options.ElementPointer, pointer);

    EnsureTween();
    _container->SetActive(true);
    _tween.PlayForward();
}

void TutorialView::HideTutorial() {
    EnsureTween();
    // At its start already, a backwards play would not reach the start again.
    if (_tween.ElapsedFraction() <= 0 && !_tween.IsPlaying()) _container->SetActive(false);
    else _tween.PlayBackwards();
    RestorePulledElements();
}

void TutorialView::AddPointer(const ElementPointerData& data) {
    if (_additionalPointersData.contains(&data)) return;
    if (!_layouts) {
        Engine::Log::Error("Tutorial pointer for {0} not made: no layout loader", data.Element);
        return;
    }
    Engine::Node& source = _elementPointer->GetNode();
    UI::LayoutResult copy = _layouts->Copy(source, source.Parent());
    if (!copy) {
        Engine::Log::Error("Tutorial pointer for {0} not made: {1}", data.Element, copy.Error());
        return;
    }
    Engine::Node& pointer = *copy.Root();
    AnimatePointer(data, pointer);
    _additionalPointersData.emplace(&data, Engine::Ref<Engine::Node>(&pointer));
}

void TutorialView::RemovePointer(const ElementPointerData& data) {
    auto found = _additionalPointersData.find(&data);
    if (found == _additionalPointersData.end()) return;
    if (Engine::Node* pointer = found->second.Get()) {
        Tween::KillTweensOf(*pointer);
        Engine::Destroy(*pointer);
    }
    _additionalPointersData.erase(found);
}

bool TutorialView::PullElement(Engine::Node& element, bool interactive) {
    PulledElement record;
    record.Element = Engine::Ref<Engine::Node>(&element);
    UI::Canvas* canvas = element.GetComponent<UI::Canvas>();
    if (canvas != nullptr) {
        record.SaveCanvas = true;
        record.OverrideSortingOrder = canvas->OverrideSorting();
        record.SortingOrder = canvas->SortingOrder();
        record.SortingLayerName = canvas->SortingLayerName();
    } else {
        canvas = &element.AddComponent<UI::Canvas>();
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(LiftedSortingLayer);
    canvas->SetSortingOrder((_canvas != nullptr ? _canvas->SortingOrder() : 0) + 1);

    record.SaveGraphicRaycaster = element.GetComponent<UI::GraphicRaycaster>() != nullptr;
    if (interactive) {
        element.AddComponent<UI::GraphicRaycaster>();
    } else if (!record.SaveGraphicRaycaster) {
        // A canvas without a raycaster of its own is reached through its parent's: above the backdrop it
        // would take clicks a non-interactive element must let fall to the backdrop.
        element.AddComponent<UI::GraphicRaycaster>().SetEnabled(false);
    }
    _pulledElements.push_back(std::move(record));
    return true;
}

void TutorialView::RestorePulledElements() {
    for (const PulledElement& record : _pulledElements) {
        Engine::Node* element = record.Element.Get();
        if (element == nullptr) continue;
        if (!record.SaveGraphicRaycaster) {
            for (UI::GraphicRaycaster* raycaster : element->GetComponents<UI::GraphicRaycaster>()) {
                raycaster->SetEnabled(true);
                Engine::Destroy(*raycaster);
            }
        }
        if (UI::Canvas* canvas = element->GetComponent<UI::Canvas>()) {
            if (record.SaveCanvas) {
                canvas->SetOverrideSorting(record.OverrideSortingOrder);
                canvas->SetSortingLayerName(record.SortingLayerName);
                canvas->SetSortingOrder(record.SortingOrder);
            } else {
                // Sorted with its parent again at once; the component goes at the end of the frame.
                canvas->SetOverrideSorting(false);
                Engine::Destroy(*canvas);
            }
        }
    }
    _pulledElements.clear();
}

void TutorialView::EnsureTween() {
    if (_tween.IsActive()) return;
    const float alpha = _canvasGroup->Alpha();
    _fade = 0;
    _canvasGroup->SetAlpha(0);
    _tween = Tween::NewSequence();
    _tween.Append(Tween::To([this] { return _fade; },
                            [this, alpha](float fade) {
                                _fade = fade;
                                _canvasGroup->SetAlpha(alpha * fade);
                            },
                            1.0f, FadeSeconds));
    // The unscaled clock: a script may pause the game (time scale 0) while its step shows.
    _tween.SetClock(Tween::Clock::Unscaled);
    _tween.SetAutoKill(false);
    _tween.SetTarget(*this);
    _tween.OnRewind([this] { _container->SetActive(false); });
    _tween.Pause();
}

void TutorialView::SetNarratorPosition(Render::Vector2 position) {
    // A viewport point: the bubble's anchor there, its pivot on it.
    auto* rect = _speechView->GetNode().GetComponent<UI::RectTransform>();
    if (rect == nullptr) return;
    rect->SetAnchors(position, position);
    rect->SetAnchoredPosition({0, 0});
}

void TutorialView::AnimatePointer(const ElementPointerData& data, Engine::Node& pointer) {
    Engine::Node* element = FindElement(data.Element);
    if (element == nullptr) {
        Engine::Log::Warning("Tutorial element {0} not found", data.Element);
        return;
    }
    auto* rect = element->GetComponent<UI::RectTransform>();
    const UI::LocalRect bounds = rect != nullptr ? rect->Rect() : UI::LocalRect{};
    const PointerPlacement placement = PlacementFor(data.Orientation, bounds);
    pointer.SetLocalScale({placement.scale.x, placement.scale.y, 1});
    pointer.SetWorldPosition(rect != nullptr ? rect->LocalToWorld(placement.anchor)
                                             : element->TransformPoint({placement.anchor.x, placement.anchor.y, 0}));
    pointer.SetWorldRotation(placement.rotation);
    Tween::KillTweensOf(pointer);
    const Engine::Vector3 start = pointer.LocalPosition();
    Tween::MoveLocal(pointer, start + Engine::Vector3{placement.bounce.x, placement.bounce.y, 0}, BounceSeconds)
        .SetLoops(-1, Tween::LoopType::Yoyo)
        .SetClock(Tween::Clock::Unscaled);
}

}  // namespace Tidewell::Tutorials
