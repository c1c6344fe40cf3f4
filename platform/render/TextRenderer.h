#pragma once
// Plain text in the world at its node: the font size is the em size in world units, scaled by the
// node's world y scale; the pivot is a fraction of the text block from its bottom-left corner (y up),
// (0.5, 0.5) by default; lines are aligned inside the block. Rich text (colour and sprite tags) is
// RichText::RichTextRenderer.
#include "platform/render/Color.h"
#include "platform/render/DrawCommands.h"
#include "platform/render/RendererComponent.h"

#include <string>

namespace Render {

class TextRenderer : public RendererComponent {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    TextAlign Alignment() const { return _align; }
    void SetAlignment(TextAlign align) { _align = align; }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }

    void Submit(DrawContext& context) override;

private:
    std::string _text;
    float _fontSize = 0.5f;
    Color _color = Color::White();
    TextAlign _align = TextAlign::Center;
    Vector2 _pivot{0.5f, 0.5f};
};

}  // namespace Render
