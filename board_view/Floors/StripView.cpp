/*
 * Creates the strip's picture in Awake and gives it a sorting order in Initialize, which needs
 * that picture to exist.
 */
#include "board_view/Floors/StripView.h"

#include "board_view/BoardViewArt.h"
#include "board_view/FieldViewUtils.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<StripView> registration;

}  // namespace

void StripView::Awake() { _renderer = &BoardViewArt::AddPicture(GetNode(), "Picture", _sprite, 0.9f, 0); }

void StripView::Initialize(const Strip& strip) {
    // For cell (0, 0) this is 400 + 111 = 511; dummy tiles follow the same formula.
    SetLayer(FieldViewUtils::Layers::Floor + FieldViewUtils::Layers::GetLayerOffset(&strip));
}

void StripView::Initialize(const StripDummy& stripDummy) {
    SetLayer(FieldViewUtils::Layers::Floor + FieldViewUtils::Layers::GetLayerOffset(&stripDummy));
}

}  // namespace Tidewell::Game
