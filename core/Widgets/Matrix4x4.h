#pragma once
// A 4x4 matrix of a scene transform, for mapping points between the spaces of two nodes.
// Stored by rows: m[row][column]; points are columns (p' = M p).
#include <array>

#include "platform/engine/Vector3.h"

namespace Tidewell {

struct Matrix4x4 {
    std::array<std::array<float, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    static Matrix4x4 Identity() { return {}; }
    // Scale, then rotation about z (degrees), then translation: a node's local transform.
    static Matrix4x4 TRS(Engine::Vector3 position, float degrees, Engine::Vector3 scale);

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    // The inverse; the identity when the matrix has none.
    Matrix4x4 Inverse() const;
    // With the perspective division (w stays 1 for the transforms of a scene).
    Engine::Vector3 MultiplyPoint(Engine::Vector3 point) const;
};

}  // namespace Tidewell
