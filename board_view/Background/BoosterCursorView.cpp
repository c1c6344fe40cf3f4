/*
 * Arming a booster shows one shared body node and loads the matching skeleton into it; disarming
 * only hides the node. The skeleton component is created on the first successful load and reused
 * afterwards. Separately, Update moves the view's own node to the pointer, in canvas space or
 * camera space.
 */
#include "board_view/Background/BoosterCursorView.h"

#include <stdexcept>

#include "board_view/Background/BoosterCursorViewMediator.h"
#include "platform/engine/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<BoosterCursorView> registration;
const UI::ComponentRegistration<BoosterCursorViewMediator> mediator;

// The canvas the view sits under, if any: its world is the interface's.
const UI::Canvas* CanvasOf(const Engine::Node& node) {
    // The walk starts at the node itself and stops at the nearest canvas, whose root is returned,
    // so nested canvases share one space.
    for (const Engine::Node* up = &node; up != nullptr; up = up->Parent())
        if (const auto* canvas = up->GetComponent<UI::Canvas>()) return canvas->RootCanvas();
    return nullptr;
}
}  // namespace

const std::string& BoosterCursorView::GetBoosterSkeletonDataAsset(BoosterType boosterType) const {
    switch (boosterType) {
        case BoosterType::Police:
            return _hummerSkeletonDataAsset;
        case BoosterType::Bomb:
            return _racketSkeletonDataAsset;
        case BoosterType::Joker:
            return _gloveSkeletonDataAsset;
    }
    // Reached only by a value outside the three cases, such as one cast from an integer.
    throw std::out_of_range("boosterType");
}

void BoosterCursorView::OnBoosterActivation(BoosterType boosterType) {
    _animationBody->SetActive(true);
    const std::string& asset = GetBoosterSkeletonDataAsset(boosterType);
    if (!_resources) return;
    Skeleton::SkeletonDataResult data = Skeleton::SkeletonJson::Load(*_resources, asset);
    if (!data) return;  // logged by the reader
    // The pointer is null until the first load succeeds; later boosters swap the data instead of
    // adding a second component.
    if (_skeletonAnimation == nullptr) {
        _skeletonAnimation = &_animationBody->AddComponent<Skeleton::SkeletonAnimation>(data.Data);
        _skeletonAnimation->SetShowCaption(false);
    } else {
        _skeletonAnimation->SetSkeletonData(data.Data);
    }
    _skeletonAnimation->SetInitialSkinName("default");
    // Comes last, since it builds the skeleton from the data and skin name set above.
    _skeletonAnimation->Initialize(true);
}

// The type is not needed, as all boosters share the one body.
void BoosterCursorView::OnBoosterDeactivate(BoosterType obj) {
    (void)obj;
    _animationBody->SetActive(false);
}

void BoosterCursorView::Update() {
    Render::Graphics* graphics = Render::Graphics::Current();
    if (graphics == nullptr) return;
    const Render::Vector2 pointer = graphics->GetInput().PointerPosition();
    Engine::Vector3 world;
    // The canvas takes precedence over the main camera; with neither, the view stays where it was.
    if (const UI::Canvas* canvas = CanvasOf(GetNode())) world = canvas->ScreenToWorld(pointer);
    else if (const Render::Camera* camera = Render::Camera::Main()) world = camera->ScreenToWorld(pointer);
    else return;
    // Keeps the tool on the z = 0 plane, whatever depth the conversion gave.
    world.z = 0;
    GetNode().SetWorldPosition(world);
}

}  // namespace Tidewell::Game
