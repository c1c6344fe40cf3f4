#pragma once
// A rich-text label in the world (a popup's "+5 <sprite name=coin>"): markup in label units of world
// size, drawn at its node's world position, rotation and scale. The pivot is a fraction of the
// label's box from its bottom-left corner (y up); the box is the layout's width (or the text's own
// width when it is 0) by the text's height.
#include "platform/render/RendererComponent.h"
#include "platform/render/Vector2.h"
#include "platform/richtext/TextBlock.h"

#include <string>

namespace RichText {

class RichTextRenderer : public Render::RendererComponent {
public:
    const std::string& Markup() const { return _block.Markup(); }
    void SetMarkup(std::string markup) { _block.SetMarkup(std::move(markup)); }
    // fontSize, width and the rest in world units; pixelScale is set when drawn.
    const LayoutSettings& Settings() const { return _block.Settings(); }
    void SetSettings(const LayoutSettings& settings) { _block.SetSettings(settings); }
    void SetStyles(const StyleTable* styles) { _block.SetStyles(styles); }
    Render::Color GetColor() const { return _block.Settings().color; }
    void SetColor(Render::Color color);
    float Alpha() const { return _block.Settings().color.a; }
    void SetAlpha(float alpha);
    Render::Vector2 Pivot() const { return _pivot; }
    void SetPivot(Render::Vector2 pivot) { _pivot = pivot; }

    void Submit(Render::DrawContext& context) override;

private:
    TextBlock _block;
    Render::Vector2 _pivot{0.5f, 0.5f};
};

}  // namespace RichText
