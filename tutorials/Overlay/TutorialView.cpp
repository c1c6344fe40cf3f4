#include "tutorials/Overlay/TutorialView.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
// Canvas units the bubble keeps from the screen's edges and from what it must not cover.
constexpr float PlateMargin = 12;
// How far a hand bounces, in canvas units.
constexpr float BounceDistance = 15;

struct PointerPlacement {
    Render::Vector2 anchor;
    float rotation = 0;
    Render::Vector2 scale{1, 1};
    Render::Vector2 bounce;
};

// A rectangle on screen: target pixels, y down.
struct Box {
    Render::Vector2 min{INFINITY, INFINITY};
    Render::Vector2 max{-INFINITY, -INFINITY};

    bool Empty() const { return !(min.x < max.x && min.y < max.y); }
    Render::Vector2 Center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
    Box Moved(Render::Vector2 by) const { return {{min.x + by.x, min.y + by.y}, {max.x + by.x, max.y + by.y}}; }
    Box Grown(float by) const { return {{min.x - by, min.y - by}, {max.x + by, max.y + by}}; }
    bool Overlaps(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    void Add(const Box& other) {
        min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y)};
        max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y)};
    }
};

Box BoundsOf(const Engine::Node& node) {
    auto* rect = node.GetComponent<UI::RectTransform>();
    if (rect == nullptr) return {};
    const UI::RectTransform::ScreenBounds bounds = rect->ScreenRect();
    return {bounds.min, bounds.max};
}

// The node and its active descendants.
Box SubtreeBounds(const Engine::Node& node) {
    if (!node.ActiveInHierarchy()) return {};
    Box box = BoundsOf(node);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const Box child = SubtreeBounds(node.Child(i));
        if (!child.Empty()) box.Add(child);
    }
    return box;
}

// How far to move [low, high] to lie inside [margin, size - margin]; centred when it is wider.
float ShiftInside(float low, float high, float size, float margin) {
    if (high - low > size - 2 * margin) return (size - high - low) / 2;
    if (low < margin) return margin - low;
    if (high > size - margin) return size - margin - high;
    return 0;
}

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
    // A lifted element sorts one above the overlay; the bubble and the hands one further, so no lifted
    // element covers the text or the hand that points at it.
    RaiseAboveLifted(_speechView->GetNode());
    RaiseAboveLifted(_elementPointer->GetNode());
}

void TutorialView::RaiseAboveLifted(Engine::Node& node) const {
    UI::Canvas* canvas = node.GetComponent<UI::Canvas>();
    if (canvas == nullptr) canvas = &node.AddComponent<UI::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(LiftedSortingLayer);
    canvas->SetSortingOrder((_canvas != nullptr ? _canvas->SortingOrder() : 0) + 2);
}

void TutorialView::LateUpdate() {
    if (!_container->ActiveSelf() || _hiding) return;
    // At rest first, so the bubble keeps off where the hands stand, not where they bounce to.
    std::vector<std::pair<const ElementPointerData*, Engine::Node*>> placed;
    const auto follow = [&](const ElementPointerData& data, Engine::Node& hand) {
        // A hand whose element is not (or no longer) there points at nothing: it hides until the element shows.
        const bool found = PlacePointer(data, hand);
        hand.SetActive(found);
        if (found) placed.emplace_back(&data, &hand);
    };
    if (_pointerData) follow(*_pointerData, _elementPointer->GetNode());
    for (auto& [key, further] : _additionalPointersData)
        if (Engine::Node* node = further.Pointer.Get(); node != nullptr && further.Shown) follow(further.Data, *node);
    if (_speechView->GetNode().ActiveSelf()) PlaceNarrator();
    for (auto [data, node] : placed) BouncePointer(*data, *node);
}

void TutorialView::OnDestroy() {
    _backdropClick.Disconnect();
    _confirmClick.Disconnect();
    _bounce.Kill();
    _tween.Kill();
}

void TutorialView::MarkTargetMissing(const std::string& tag) {
    if (_missingTarget.empty()) _missingTarget = tag.empty() ? std::string("?") : tag;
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

    // The hand before the bubble: the bubble keeps off the element it points at.
    Engine::Node& pointer = _elementPointer->GetNode();
    pointer.SetActive(options.ElementPointer.has_value());
    _pointerData = options.ElementPointer;
    if (options.ElementPointer) AnimatePointer(*options.ElementPointer, pointer);

    if (narrator) {
        if (_audioPlayer) _audioPlayer->Play(NarrowSoundId, false, false);
        _speechView->Show();
        _speechView->UpdateView(options.Narrator->Speech, options.Narrator->ConfirmText, options.Narrator->Image);
        SetNarratorPosition(options.Narrator->Position);
    } else {
        _narratorPosition.reset();
    }

    EnsureTween();
    _hiding = false;
    _container->SetActive(true);
    _tween.PlayForward();
}

void TutorialView::HideTutorial() {
    EnsureTween();
    // The fading step stays where it stood.
    _hiding = true;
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
    // A copy of a hidden hand stays hidden.
    const bool shown = pointer.ActiveSelf();
    AnimatePointer(data, pointer);
    _additionalPointersData.emplace(&data, FurtherPointer{data, Engine::Ref<Engine::Node>(&pointer), shown});
}

void TutorialView::RemovePointer(const ElementPointerData& data) {
    auto found = _additionalPointersData.find(&data);
    if (found == _additionalPointersData.end()) return;
    if (Engine::Node* pointer = found->second.Pointer.Get()) Engine::Destroy(*pointer);
    _additionalPointersData.erase(found);
}

bool TutorialView::PullElement(Engine::Node& element, bool interactive) {
    // Named twice before a hide (in one step or two): lifted once, taking clicks if either asks.
    for (PulledElement& lifted : _pulledElements) {
        if (lifted.Element.Get() != &element) continue;
        if (interactive && !lifted.Interactive) MakeInteractive(lifted);
        return true;
    }
    // Lifted again in the frame of its hide, the overlay's own canvas and raycasters of the last lift are still
    // there until the frame ends: they are no part of the element, and stand aside for the new ones.
    UI::Canvas* canvas = nullptr;
    bool ownRaycaster = false;
    for (UI::Canvas* found : element.GetComponents<UI::Canvas>()) {
        if (BeingRemoved(*found)) found->SetEnabled(false);
        else if (canvas == nullptr) canvas = found;
    }
    for (UI::GraphicRaycaster* found : element.GetComponents<UI::GraphicRaycaster>()) {
        if (BeingRemoved(*found)) found->SetEnabled(false);
        else ownRaycaster = true;
    }

    PulledElement record;
    record.Element = Engine::Ref<Engine::Node>(&element);
    record.Interactive = interactive;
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

    record.SaveGraphicRaycaster = ownRaycaster;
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

void TutorialView::MakeInteractive(PulledElement& record) {
    record.Interactive = true;
    Engine::Node* element = record.Element.Get();
    if (element == nullptr) return;
    element->AddComponent<UI::GraphicRaycaster>();
}

bool TutorialView::BeingRemoved(const Engine::Component& component) const {
    return std::any_of(_removing.begin(), _removing.end(),
                       [&](const Engine::Ref<Engine::Component>& removed) { return removed.Get() == &component; });
}

void TutorialView::Remove(Engine::Component& component) {
    std::erase_if(_removing, [](const Engine::Ref<Engine::Component>& removed) { return removed.Get() == nullptr; });
    _removing.emplace_back(&component);
    Engine::Destroy(component);
}

void TutorialView::RestorePulledElements() {
    for (const PulledElement& record : _pulledElements) {
        Engine::Node* element = record.Element.Get();
        if (element == nullptr) continue;
        if (!record.SaveGraphicRaycaster) {
            for (UI::GraphicRaycaster* raycaster : element->GetComponents<UI::GraphicRaycaster>()) {
                if (BeingRemoved(*raycaster)) continue;
                raycaster->SetEnabled(true);
                Remove(*raycaster);
            }
        }
        UI::Canvas* canvas = nullptr;
        for (UI::Canvas* found : element->GetComponents<UI::Canvas>())
            if (!BeingRemoved(*found)) canvas = canvas != nullptr ? canvas : found;
        if (canvas != nullptr) {
            if (record.SaveCanvas) {
                canvas->SetOverrideSorting(record.OverrideSortingOrder);
                canvas->SetSortingLayerName(record.SortingLayerName);
                canvas->SetSortingOrder(record.SortingOrder);
            } else {
                // Sorted with its parent again at once; the component goes at the end of the frame.
                canvas->SetOverrideSorting(false);
                Remove(*canvas);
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
    _narratorPosition = position;
    PlaceNarrator();
}

void TutorialView::PlaceNarrator() {
    // A viewport point: the bubble's anchor there, its pivot on it.
    auto* rect = _speechView->GetNode().GetComponent<UI::RectTransform>();
    if (rect == nullptr || !_narratorPosition) return;
    rect->SetAnchors(*_narratorPosition, *_narratorPosition);
    rect->SetAnchoredPosition({0, 0});
    Engine::Node* parentNode = rect->GetNode().Parent();
    auto* parent = parentNode != nullptr ? parentNode->GetComponent<UI::RectTransform>() : nullptr;
    if (parent == nullptr) return;

    // What the bubble covers on screen (target pixels, y down), its figure and button included.
    const Box plate = SubtreeBounds(_speechView->GetNode());
    if (plate.Empty()) return;
    const Render::Vector2 screen = UI::Canvas::ScreenSize();
    const float pixelsPerUnit = rect->Size().x > 0 ? (plate.max.x - plate.min.x) / rect->Size().x : 1.0f;
    const float margin = PlateMargin * pixelsPerUnit;
    const Render::Vector2 shift{ShiftInside(plate.min.x, plate.max.x, screen.x, margin),
                                ShiftInside(plate.min.y, plate.max.y, screen.y, margin)};
    const Box onScreen = plate.Moved({shift.x, shift.y});

    // A lifted element shows its children with it (a character's nameplate): the bubble keeps off them too.
    std::vector<Box> covered;
    for (const PulledElement& record : _pulledElements)
        if (Engine::Node* element = record.Element.Get(); element != nullptr)
            covered.push_back(SubtreeBounds(*element));
    const auto pointedAt = [&](const ElementPointerData& data, Engine::Node* hand) {
        if (Engine::Node* element = FindElement(data.Element)) covered.push_back(SubtreeBounds(*element));
        if (hand != nullptr && hand->ActiveInHierarchy())
            covered.push_back(SubtreeBounds(*hand).Grown(BounceDistance * pixelsPerUnit));
    };
    if (_pointerData && _elementPointer->GetNode().ActiveSelf()) pointedAt(*_pointerData, &_elementPointer->GetNode());
    for (const auto& [key, further] : _additionalPointersData) pointedAt(further.Data, further.Pointer.Get());
    std::erase_if(covered, [](const Box& box) { return box.Empty(); });

    // The nearest height at which it covers none of them; where there is none it stays, drawn above them.
    const float gap = margin;
    std::vector<float> moves{0};
    for (const Box& box : covered) {
        moves.push_back(box.max.y + gap - onScreen.min.y);
        moves.push_back(box.min.y - gap - onScreen.max.y);
    }
    std::sort(moves.begin(), moves.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
    float chosen = 0;
    for (float move : moves) {
        const Box candidate = onScreen.Moved({0, move});
        if (candidate.min.y < margin - 0.5f || candidate.max.y > screen.y - margin + 0.5f) continue;
        if (std::none_of(covered.begin(), covered.end(), [&](const Box& box) { return box.Overlaps(candidate); })) {
            chosen = move;
            break;
        }
    }

    const Render::Vector2 from = plate.Center();
    const auto start = parent->ScreenToLocal(from);
    const auto end = parent->ScreenToLocal({from.x + shift.x, from.y + shift.y + chosen});
    if (!start || !end) return;
    rect->SetAnchoredPosition({end->x - start->x, end->y - start->y});
}

void TutorialView::AnimatePointer(const ElementPointerData& data, Engine::Node& pointer) {
    if (!PlacePointer(data, pointer)) {
        Engine::Log::Warning("Tutorial element {0} not found", data.Element);
        pointer.SetActive(false);
        return;
    }
    // One bounce for every hand, started again with each new one.
    _bounce.Kill();
    _bouncePhase = 0;
    _bounce =
        Tween::To([this] { return _bouncePhase; }, [this](float phase) { _bouncePhase = phase; }, 1.0f, BounceSeconds)
            .SetLoops(-1, Tween::LoopType::Yoyo)
            .SetClock(Tween::Clock::Unscaled)
            .SetTarget(*this);
    BouncePointer(data, pointer);
}

bool TutorialView::PlacePointer(const ElementPointerData& data, Engine::Node& pointer) {
    Engine::Node* element = FindElement(data.Element);
    if (element == nullptr) return false;
    auto* rect = element->GetComponent<UI::RectTransform>();
    const UI::LocalRect bounds = rect != nullptr ? rect->Rect() : UI::LocalRect{};
    const PointerPlacement placement = PlacementFor(data.Orientation, bounds);
    pointer.SetLocalScale({placement.scale.x, placement.scale.y, 1});
    // Through the screen: the element may live in another canvas's world (the hub's, seen through its camera).
    Engine::Node* parent = pointer.Parent();
    auto* parentRect = parent != nullptr ? parent->GetComponent<UI::RectTransform>() : nullptr;
    const auto local = rect != nullptr && parentRect != nullptr
                           ? parentRect->ScreenToLocal(rect->LocalToScreen(placement.anchor))
                           : std::nullopt;
    if (local) {
        pointer.SetLocalPosition({local->x, local->y, pointer.LocalPosition().z});
    } else {
        pointer.SetWorldPosition(rect != nullptr
                                     ? rect->LocalToWorld(placement.anchor)
                                     : element->TransformPoint({placement.anchor.x, placement.anchor.y, 0}));
    }
    pointer.SetWorldRotation(placement.rotation);
    return true;
}

void TutorialView::BouncePointer(const ElementPointerData& data, Engine::Node& pointer) const {
    const Render::Vector2 bounce = PlacementFor(data.Orientation, UI::LocalRect{}).bounce;
    pointer.SetLocalPosition(pointer.LocalPosition() +
                             Engine::Vector3{bounce.x * _bouncePhase, bounce.y * _bouncePhase, 0});
}

}  // namespace Tidewell::Tutorials
