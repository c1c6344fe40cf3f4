/*
 * Adds a plate sprite and a caption to what the base view fills in. Both are chosen from the
 * book's school by the two lookups below, which take a missing school to mean an empty slot.
 */
#include "lobby/Hero/BattleBookItemView.h"

#include "core/Localization/T.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<BattleBookItemView> registration;
}  // namespace

void BattleBookItemView::Initialize(const std::optional<BookItem>& data, Engine::Node* dragItemParent) {
    BookItemView::Initialize(data, dragItemParent);
    const std::optional<MagicSchool> school = data ? std::optional<MagicSchool>(data->BookType) : std::nullopt;
    const UI::SpriteRef& plate = GetPassivePlateSprite(school);
    // A plate that carries a name is set by that name; otherwise the reference's own sprite is
    // passed on.
    if (!plate.Name().empty()) {
        _passivePlate->SetSprite(plate.Name());
    } else {
        _passivePlate->SetSprite(plate.Get());
    }
    _passiveName->SetText(GetPassivePlateLabel(school));
}

const UI::SpriteRef& BattleBookItemView::GetPassivePlateSprite(std::optional<MagicSchool> school) const {
    if (!school) return _normalPlate;
    switch (*school) {
        case MagicSchool::Fire:
            return _firePlate;
        case MagicSchool::Earth:
            return _earthPlate;
        case MagicSchool::Air:
            return _airPlate;
        case MagicSchool::Phisycal:
            break;
    }
    // Phisycal ends here with the empty slot's plate. The result refers to a member, so it is
    // valid only as long as this view.
    return _normalPlate;
}

std::string BattleBookItemView::GetPassivePlateLabel(std::optional<MagicSchool> school) {
    if (!school) return {};
    switch (*school) {
        case MagicSchool::Fire:
            return Localization::T::GetString("Ignite");
        case MagicSchool::Earth:
            return Localization::T::GetString("Earth wave");
        case MagicSchool::Air:
            return Localization::T::GetString("Tripple shoot");
        case MagicSchool::Phisycal:
            break;
    }
    // Blank text replaces the caption of the book shown before.
    return {};
}

}  // namespace Tidewell::Meta
