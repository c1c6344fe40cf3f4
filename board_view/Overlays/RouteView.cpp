/*
 * Turns a cell's two route sides into a sprite and a rotation, works out whether the cell is an
 * end point, and runs the repeating highlight. Awake builds the nodes and sprites the rest relies
 * on, so it has to run before Initialize. Initialize stores the sides, picks the picture through
 * AdjustRoute and then hands the view to the shared route frame. The highlight sits on a node of
 * its own, so it doesn't turn with the track.
 */
#include "board_view/Overlays/RouteView.h"

#include "board_view/BoardViewArt.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Overlays/CommonRouteView.h"
#include "platform/engine/Node.h"
#include "platform/render/Graphics.h"
#include "platform/tween/Ease.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<RouteView> registration;

using D = ElementDirection;

// The match is ordered: {Down, Up} counts as vertical, {Up, Down} does not, so a slot has to list
// its sides in the order the checks use.
bool Is(const RouteView::Pair& d, D first, D second) { return d[0] == first && d[1] == second; }

}  // namespace

bool RouteView::CheckStraightRoute(const Pair& d) { return Is(d, D::Down, D::Up) || Is(d, D::Left, D::Right); }
bool RouteView::CheckStraightVerticalRoute(const Pair& d) { return Is(d, D::Down, D::Up); }
bool RouteView::CheckDownLeftRoute(const Pair& d) { return Is(d, D::Down, D::Left); }
bool RouteView::CheckLeftUpRoute(const Pair& d) { return Is(d, D::Left, D::Up); }
bool RouteView::CheckUpRightRoute(const Pair& d) { return Is(d, D::Up, D::Right); }

void RouteView::Awake() {
    Engine::Node& track = GetNode().CreateChild("Track");
    _renderer = &BoardViewArt::AddPicture(track, "Picture", _routeTurn, 1, FieldViewUtils::Layers::Floor - 2);
    _turn = _renderer->GetSprite();
    if (Render::Graphics* graphics = Render::Graphics::Current()) _straight = graphics->Sprites().Get(_routeStraight);
    _highlight =
        &BoardViewArt::AddPicture(GetNode(), "Highlight", _highlightSprite, 1, FieldViewUtils::Layers::Floor - 1);
    _highlight->SetAlpha(0);
    _highlight->GetNode().SetActive(false);
}

void RouteView::Initialize(const Slot& slot) {
    _directions = {slot.RouteDirections.size() > 0 ? slot.RouteDirections[0] : D::None,
                   slot.RouteDirections.size() > 1 ? slot.RouteDirections[1] : D::None};
    _endPoint = false;
    for (D side : _directions) {
        // A None side is skipped, so a cell with one listed side is an end point only if that
        // side's neighbour is missing or off the route.
        if (side == D::None) continue;
        const std::shared_ptr<Slot> next = slot.GetRelative(side);
        if (next == nullptr || !next->Route) _endPoint = true;
    }
    AdjustRoute(_directions);
    _renderer->SetSortingOrder(398);
    if (_commonRouteView != nullptr) _commonRouteView->Register(this);
}

void RouteView::AdjustRoute(const std::array<ElementDirection, 2>& directions) {
    // The picture turns on its own node so the view's node keeps the cell's placement.
    Engine::Node& track = *_renderer->GetNode().Parent();
    if (CheckStraightRoute(directions)) {
        _renderer->SetSprite(_straight);
        if (!CheckStraightVerticalRoute(directions)) track.SetLocalRotation(90);
        return;
    }
    _renderer->SetSprite(_turn);
    if (CheckDownLeftRoute(directions)) {
        track.SetLocalRotation(0);
    } else if (CheckLeftUpRoute(directions)) {
        track.SetLocalRotation(-90);
    } else if (CheckUpRightRoute(directions)) {
        track.SetLocalRotation(180);
    } else {
        // Reached by {Down, Right} and by any other pair the checks above don't name.
        track.SetLocalRotation(90);
    }
}

Engine::Routine RouteView::HightlightRoute() {
    co_await Engine::WaitSeconds{HighlightCooldown};
    Render::SpriteRenderer* highlight = _highlight;
    highlight->GetNode().SetActive(true);
    highlight->SetAlpha(0);
    // Fades up to 0.65 in 0.45 seconds and back in the same time. At order 8 the fade starts 8 ×
    // 0.025 = 0.2 seconds late, so the light travels along the route.
    Tween::To([highlight] { return highlight->Alpha(); }, [highlight](float alpha) { highlight->SetAlpha(alpha); },
              0.65f, 0.45)
        .SetDelay(static_cast<double>(_order) * 0.025)
        .SetEase(Tween::Ease::InOutCubic)
        .SetLoops(2, Tween::LoopType::Yoyo)
        .SetTarget(highlight->GetNode())
        .OnComplete([highlight] { highlight->GetNode().SetActive(false); });
    // The next 3-second wait runs alongside the fade. Delay plus 0.9 seconds of fading stays under
    // 3 seconds up to order 83.
    StartRoutine(HightlightRoute());
}

}  // namespace Tidewell::Game
