#pragma once
// Tweens of a node's transform. Each targets its node: it dies with the node, and
// KillTweensOf(node) finds it. Each starts from the node's value when it starts (see ValueTween.h),
// and the value tweens take SetRelative and From like any other.
//     Tween::MoveLocal(card, {0, 40, 0}, 0.35).SetRelative().SetEase(Tween::Ease::InOutCubic);
//     Tween::Scale(star, 0.0f, 1.2).From().SetEase(Tween::Ease::OutBack);
// - MoveLocal / Move: local / world position; the X and Y forms move that axis alone.
// - Scale: local scale, all three axes (a float) or per axis; ScaleX / ScaleY one axis.
// - RotateLocal / Rotate: local / world rotation about z in degrees, straight from the start angle
//   to the one given (0 → 180 passes 90; no wrapping to the shorter way).
// - PunchScale: shakes the local scale by punch and back (vibrato: half swings per second, at least
//   2; elasticity 0..1: how far it swings to the other side).
// - PathLocal / Path: along cubic Bézier segments in local / world space; points hold, per segment,
//   its end point, then the control point leaving the previous point, then the one arriving. The
//   curve is sampled resolution times per segment and travelled at an even speed. Path points that
//   are not a multiple of three are a programming error.
#include "platform/engine/Vector3.h"
#include "platform/tween/Handle.h"

#include <vector>

namespace Engine {
class Node;
}

namespace Tween {

Handle MoveLocal(Engine::Node& node, Engine::Vector3 to, double seconds);
Handle MoveLocalX(Engine::Node& node, float x, double seconds);
Handle MoveLocalY(Engine::Node& node, float y, double seconds);
Handle Move(Engine::Node& node, Engine::Vector3 to, double seconds);
Handle MoveX(Engine::Node& node, float x, double seconds);
Handle MoveY(Engine::Node& node, float y, double seconds);

Handle Scale(Engine::Node& node, float to, double seconds);
Handle Scale(Engine::Node& node, Engine::Vector3 to, double seconds);
Handle ScaleX(Engine::Node& node, float x, double seconds);
Handle ScaleY(Engine::Node& node, float y, double seconds);

Handle RotateLocal(Engine::Node& node, float degrees, double seconds);
Handle Rotate(Engine::Node& node, float degrees, double seconds);

Handle PunchScale(Engine::Node& node, Engine::Vector3 punch, double seconds, int vibrato = 10, float elasticity = 1);
Handle PunchScale(Engine::Node& node, float punch, double seconds, int vibrato = 10, float elasticity = 1);

Handle PathLocal(Engine::Node& node, std::vector<Engine::Vector3> points, double seconds, int resolution = 10);
Handle Path(Engine::Node& node, std::vector<Engine::Vector3> points, double seconds, int resolution = 10);

}  // namespace Tween
