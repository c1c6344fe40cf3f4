/*
 * Ties an animation state to a rig and turns the posed rig into draw commands. Initialize creates
 * the rig, and until then the setters do nothing and the getters give neutral values. Each Update
 * advances the state, applies it to the rig and recomputes the bone matrices, in that order.
 * Drawing chains three maps, bone to skeleton, skeleton to world and world to screen, and emits
 * one quad per visible slot. A caller with its own mapping can enter at SubmitTo and bypass the
 * camera.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Skeleton {

namespace {

constexpr float CaptionPixelSize = 14;
constexpr float CaptionGap = 4;
constexpr float PlainSlotSize = 0.2f;

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

float Degrees(float radians) { return radians * 180.0f / std::numbers::pi_v<float>; }

}  // namespace

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

void SkeletonAnimation::SetStartingAnimation(std::string name, bool loop) {
    _startingAnimation = std::move(name);
    _startingLoop = loop;
}

void SkeletonAnimation::Awake() { Initialize(false); }

// With overwrite, the old rig is destroyed, so pointers to its bones and slots die with it, and
// colour, alpha and flip return to their defaults. Without it, a second call changes nothing.
void SkeletonAnimation::Initialize(bool overwrite) {
    if (!_data || (_rig && !overwrite)) return;
    _state.SetData(_data);
    _rig = std::make_unique<Rig>(_data);
    if (!_initialSkin.empty()) _rig->SetSkin(_initialSkin);  // an unknown name is logged; "default" stays
    if (!_startingAnimation.empty()) {
        _state.SetAnimation(0, _startingAnimation, _startingLoop);
        // Poses the rig at once, so that it does not show the setup pose until the next Update.
        Apply();
    }
}

// The state writes only local poses; without the second step, drawing and bone queries would still
// use the previous matrices.
void SkeletonAnimation::Apply() {
    if (!_rig) return;
    _state.Apply(*_rig);
    _rig->UpdateWorldTransform();
}

void SkeletonAnimation::Update() {
    if (!_rig) return;
    // Handlers of the state's notices run inside this call, so an animation they set is already
    // posed by the Apply below.
    _state.Update(static_cast<float>(Engine::Time::DeltaTime()));
    Apply();
}

bool SkeletonAnimation::SetSkin(std::string_view name) { return _rig && _rig->SetSkin(name); }

const std::string& SkeletonAnimation::SkinName() const { return _rig ? _rig->SkinName() : Empty(); }

void SkeletonAnimation::SetToSetupPose() {
    if (!_rig) return;
    _rig->SetToSetupPose();
    _rig->UpdateWorldTransform();
}

Render::Color SkeletonAnimation::GetColor() const { return _rig ? _rig->Color() : Render::Color::White(); }

void SkeletonAnimation::SetColor(Render::Color color) {
    if (_rig) _rig->SetColor(color);
}

void SkeletonAnimation::SetAlpha(float alpha) {
    if (_rig) _rig->SetAlpha(alpha);
}

bool SkeletonAnimation::FlipX() const { return _rig && _rig->FlipX(); }

void SkeletonAnimation::SetFlipX(bool flip) {
    // Without a rig the flip is not remembered; set it after Initialize.
    if (!_rig) return;
    _rig->SetFlipX(flip);
    // Makes the flip visible to bone queries and drawing now, not only after the next Update.
    _rig->UpdateWorldTransform();
}

Render::Transform2D SkeletonAnimation::SkeletonToWorld() const {
    const Engine::Node& node = GetNode();
    const Engine::Vector3 position = node.WorldPosition();
    const Engine::Vector3 scale = node.LossyScale();
    return Render::Transform2D::Translation({position.x, position.y}) *
           Render::Transform2D::Rotation(node.WorldRotation()) * Render::Transform2D::Scaling({scale.x, scale.y});
}

// Uses the matrices of the last world update but the node's present transform; z is the node's
// own, since bones are flat.
std::optional<Engine::Vector3> SkeletonAnimation::BoneWorldPosition(std::string_view bone) const {
    if (!_rig) return std::nullopt;
    const Bone* found = _rig->FindBone(bone);
    if (found == nullptr) return std::nullopt;
    const Render::Vector2 world = SkeletonToWorld().Apply(found->WorldPosition());
    return Engine::Vector3{world.x, world.y, GetNode().WorldPosition().z};
}

std::string SkeletonAnimation::Caption() const {
    const std::string& animation = AnimationName();
    std::string caption = animation.empty() ? "-" : animation;
    if (!SkinName().empty()) caption += " \u00b7 " + SkinName();
    return caption;
}

void SkeletonAnimation::Submit(Render::DrawContext& context) {
    if (_drawnByCanvas) return;
    // The camera as an affine map of the world, read off three points.
    const Render::Vector2 origin = context.camera.WorldToScreen({0, 0, 0});
    const Render::Vector2 xAxis = context.camera.WorldToScreen({1, 0, 0}) - origin;
    const Render::Vector2 yAxis = context.camera.WorldToScreen({0, 1, 0}) - origin;
    // The columns are the screen images of the world's unit x and y, then the origin. If the
    // origin lands on (640, 360), x is (100, 0) and y is (0, -100), the world point (2, 1) lands
    // on (840, 260).
    const Render::Transform2D worldToScreen{xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
    SubmitTo(context.list, worldToScreen * SkeletonToWorld(), context.sprites);
}

void SkeletonAnimation::SubmitTo(Render::DrawList& list, const Render::Transform2D& skeletonToScreen,
                                 Render::SpriteLibrary* sprites) const {
    SubmitTo(list, skeletonToScreen, sprites, Order(), Render::Color::White());
}

void SkeletonAnimation::SubmitTo(Render::DrawList& list, const Render::Transform2D& skeletonToScreen,
                                 Render::SpriteLibrary* sprites, Render::DrawOrder order, Render::Color tint) const {
    // A fully transparent rig or tint ends the call here, so the caption is left out too.
    if (!_rig || _rig->Alpha() * tint.a <= 0) return;
    // These start inverted, so left <= right holds only once some quad has widened them. Screen y
    // grows downward, which makes the largest y the bottom.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::lowest();
    for (const Slot& slot : _rig->Slots()) {
        const std::string& spriteName = _rig->SpriteOf(slot);
        if (spriteName.empty()) continue;
        const Render::Color color = _rig->Color() * slot.Color() * tint;
        if (color.a <= 0) continue;
        const Render::Transform2D map = skeletonToScreen * _rig->Bones()[static_cast<std::size_t>(slot.Bone())].World();
        const Render::Vector2 xAxis{map.a, map.b};
        const Render::Vector2 yAxis{map.c, map.d};
        const float xLength = xAxis.Length();
        const float yLength = yAxis.Length();
        // A bone scaled to zero on an axis shows nothing, and the lengths are divisors further
        // down.
        if (xLength <= 0 || yLength <= 0) continue;

        Render::QuadDraw quad;
        // Without a sprite library each slot becomes an untextured square of this size, scaled by
        // its bone.
        Render::Vector2 size{PlainSlotSize, PlainSlotSize};
        if (sprites != nullptr) {
            Render::SpritePtr sprite = sprites->Get(spriteName);
            size = sprite->WorldSize();
            quad.texture = sprite->GetTexture();
            quad.source = sprite->TextureRect();
            // The sprite's pivot is measured from the bottom and the quad's from the top, so 0.25
            // becomes 0.75.
            quad.pivot = {sprite->Pivot().x, 1 - sprite->Pivot().y};
        }
        quad.position = {map.tx, map.ty};
        // Lengths carry no sign, so mirroring must be expressed by the angle and flipY. At 100
        // pixels per unit, a sprite 0.5 wide becomes 50 wide.
        quad.size = {size.x * xLength, size.y * yLength};
        quad.angle = Degrees(std::atan2(xAxis.y, xAxis.x));
        // On screen (y down) the picture's downward edge runs a quarter turn clockwise from its x axis;
        // a bone whose y axis points that way is mirrored.
        const Render::Vector2 down{-xAxis.y / xLength, xAxis.x / xLength};
        // For a flipped rig with x axis (-100, 0) and y axis (0, -100), the angle is 180, down is
        // (0, -1) and the product is 100, so flipY is set. Half a turn plus a vertical flip equals
        // the horizontal mirror.
        quad.flipY = yAxis.x * down.x + yAxis.y * down.y > 0;
        quad.color = color;

        const Render::Vector2 across = Render::Vector2{xAxis.x / xLength, xAxis.y / xLength} * quad.size.x;
        const Render::Vector2 along = down * quad.size.y;
        for (float u : {0.0f, 1.0f}) {
            for (float v : {0.0f, 1.0f}) {
                const Render::Vector2 corner = quad.position + across * (u - quad.pivot.x) + along * (v - quad.pivot.y);
                left = std::min(left, corner.x);
                right = std::max(right, corner.x);
                bottom = std::max(bottom, corner.y);
            }
        }
        // Moved from only here, after the corner loop has finished reading it.
        list.Quad(order, std::move(quad));
    }
    if (!_showCaption) return;
    Render::TextDraw caption;
    caption.text = Caption();
    caption.pixelSize = CaptionPixelSize;
    // Fades with the skeleton but stays white whatever the tint's hue.
    caption.color = Render::Color::White().WithAlpha(_rig->Alpha() * tint.a);
    caption.pivot = {0.5f, 0};
    caption.align = Render::TextAlign::Center;
    // Bounds from 100 to 300 with bottom 400 put the caption at (200, 404). When no slot was
    // drawn, it goes to the skeleton's origin instead.
    if (left <= right) {
        caption.position = {(left + right) / 2, bottom + CaptionGap};
    } else {
        caption.position = skeletonToScreen.Apply({0, 0});
    }
    list.Text(order, std::move(caption));
}

}  // namespace Skeleton
