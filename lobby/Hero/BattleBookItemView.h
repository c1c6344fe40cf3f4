#pragma once
// The Battle slot of the books window: a book view with the plate under it that names the passive effect
// the slot gives its school's book (plain plate and no name when the slot is empty).
#include <optional>
#include <string>

#include "core/Items/BookItemView.h"
#include "core/Player/MagicSchool.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Meta {

class BattleBookItemView : public BookItemView {
public:
    using BookItemView::Initialize;
    void Initialize(const std::optional<BookItem>& data, Engine::Node* dragItemParent) override;

    const UI::SpriteRef& GetPassivePlateSprite(std::optional<MagicSchool> school) const;
    static std::string GetPassivePlateLabel(std::optional<MagicSchool> school);

    JSON_FIELDS_DERIVED(BookItemView, _passivePlate, _normalPlate, _firePlate, _earthPlate, _airPlate, _passiveName)

private:
    UI::LayoutMember<UI::Image> _passivePlate;
    UI::SpriteRef _normalPlate;
    UI::SpriteRef _firePlate;
    UI::SpriteRef _earthPlate;
    UI::SpriteRef _airPlate;
    UI::LayoutMember<UI::Label> _passiveName;
};

}  // namespace Tidewell::Meta
