#pragma once
// The floating text of a hit, a dodge or a currency reward: placed by its caller, it rises by 1 over 1.5 s
// and fades out over its last half second, then destroys itself. Text is rich text (colour and inline-sprite
// tags). Template settings: _textMeshPro (the label, a world-space rich-text renderer).
#include "core/Views/View.h"
#include "core/Views/ViewFactory.h"
#include "platform/json/Fields.h"
#include "platform/richtext/RichTextRenderer.h"
#include "platform/ui/ComponentRef.h"

#include <string>

namespace Tidewell::Game {

class PopDamageView : public View {
public:
    using Factory = ViewFactory<PopDamageView>;

    void Initialize(const std::string& text);
    void SetFontSize(float size);

    RichText::RichTextRenderer* Label() const { return _textMeshPro.Get(); }
    // For a popup built by code rather than from its template.
    void SetLabel(RichText::RichTextRenderer& label) { _textMeshPro.Set(&label); }

    JSON_FIELDS(_textMeshPro)

private:
    UI::LayoutMember<RichText::RichTextRenderer> _textMeshPro;
};

}  // namespace Tidewell::Game
