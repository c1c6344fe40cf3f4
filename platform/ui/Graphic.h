#pragma once
// The base of what a canvas draws and the pointer hits: a colour, a raycast-target flag, and a mesh
// built in the node's local space. Subclasses either build their mesh (OnPopulateMesh, rebuilt after
// SetVerticesDirty or when the rect changes) or draw themselves (override Draw).
// The colour drawn is colour × renderer colour × the alpha of the canvas groups above; the renderer
// colour is what selectables tint and toggles fade, so the authored colour stays as set.
// The node needs a RectTransform (the layout loader gives every node one). The mesh on screen is kept
// from frame to frame and built again only when the mesh, its place on screen, the tint or the texture
// change.
#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"
#include "platform/render/Transform2D.h"
#include "platform/ui/CanvasDrawContext.h"
#include "platform/ui/JsonCodecs.h"
#include "platform/ui/LocalRect.h"
#include "platform/ui/MeshBuilder.h"

#include <memory>

namespace UI {

class Canvas;
class RectTransform;

class Graphic : public Engine::Component {
public:
    Render::Color GetColor() const { return _color; }
    void SetColor(Render::Color color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    Render::Color RendererColor() const { return _rendererColor; }
    void SetRendererColor(Render::Color color) { _rendererColor = color; }
    void SetRendererAlpha(float alpha) { _rendererColor.a = alpha; }

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;

    // The mesh is rebuilt before the next draw.
    void SetVerticesDirty() { _meshDirty = true; }

    // Whether the pointer at `local` (already inside the rect) hits this graphic; all of the rect here.
    virtual bool HitTest(Render::Vector2 local, const LocalRect& rect) const;
    // Builds the mesh when due and submits it.
    virtual void Draw(const CanvasDrawContext& context);

    template <class V>
    void Fields(V& v) {
        v("color", _color);
        v("raycastTarget", _raycastTarget);
    }

protected:
    // A quad of the colour over the rect by default.
    virtual void OnPopulateMesh(MeshBuilder& mesh, const LocalRect& rect);
    virtual std::shared_ptr<Render::Texture> MainTexture() const { return nullptr; }
    // colour × renderer colour × group alpha, without the colour: what multiplies vertex colours.
    Render::Color Tint(float groupAlpha) const;
    // Maps a built mesh to the screen and submits it.
    static void SubmitMesh(const CanvasDrawContext& context, const MeshBuilder& mesh,
                           std::shared_ptr<Render::Texture> texture, Render::Color tint);

private:
    Render::Color _color = Render::Color::White();
    Render::Color _rendererColor = Render::Color::White();
    bool _raycastTarget = true;
    bool _meshDirty = true;
    LocalRect _meshRect;
    MeshBuilder _mesh;
    // The mesh as last submitted, and what it was made from.
    Render::CheckedMesh _screenMesh;
    std::shared_ptr<Render::Texture> _screenTexture;
    bool _screenStale = true;
    Render::Transform2D _screenMap;
    Render::Color _screenTint;
};

}  // namespace UI
