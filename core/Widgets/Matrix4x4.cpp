/*
 * Builds node transforms, chains them by multiplication and maps points through them. Since points
 * are columns, a * b applies b first and then a, so a parent's matrix goes on the left of its
 * child's. Inverse gives the way back from the outer space to the inner one.
 */
#include "core/Widgets/Matrix4x4.h"

#include <cmath>
#include <numbers>

namespace Tidewell {

Matrix4x4 Matrix4x4::TRS(Engine::Vector3 position, float degrees, Engine::Vector3 scale) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Matrix4x4 result;
    // The columns are the scaled, rotated axes, and the last one is the translation. With position
    // (10, 0, 0), 90 degrees and scale 2, the point (1, 0, 0) scales to (2, 0, 0), turns to (0, 2,
    // 0) and lands at about (10, 2, 0).
    result.m = {{{c * scale.x, -s * scale.y, 0, position.x},
                 {s * scale.x, c * scale.y, 0, position.y},
                 {0, 0, scale.z, position.z},
                 {0, 0, 0, 1}}};
    return result;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.m[row][k] * b.m[k][column];
            result.m[row][column] = sum;
        }
    }
    return result;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Gauss-Jordan with partial pivoting, in double for the small scales of deep trees.
    double work[4][8];
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            work[row][column] = m[row][column];
            // The right half starts as the identity and receives the same row steps as the left,
            // so it holds the inverse once the left half has become the identity.
            work[row][column + 4] = row == column ? 1 : 0;
        }
    }
    for (int column = 0; column < 4; ++column) {
        int pivot = column;
        // The largest remaining entry becomes the divisor, which avoids a zero on the diagonal and
        // limits rounding error.
        for (int row = column + 1; row < 4; ++row) {
            if (std::abs(work[row][column]) > std::abs(work[pivot][column])) pivot = row;
        }
        // No usable pivot means the matrix flattens some direction, as a scale of 0 on one axis
        // does.
        if (std::abs(work[pivot][column]) < 1e-12) return Identity();
        if (pivot != column) {
            for (int k = 0; k < 8; ++k) std::swap(work[pivot][k], work[column][k]);
        }
        const double divisor = work[column][column];
        for (int k = 0; k < 8; ++k) work[column][k] /= divisor;
        // Clears the column above and below the pivot, so no back substitution is needed.
        for (int row = 0; row < 4; ++row) {
            if (row == column) continue;
            const double factor = work[row][column];
            if (factor == 0) continue;
            for (int k = 0; k < 8; ++k) work[row][k] -= factor * work[column][k];
        }
    }
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) result.m[row][column] = static_cast<float>(work[row][column + 4]);
    }
    return result;
}

Engine::Vector3 Matrix4x4::MultiplyPoint(Engine::Vector3 p) const {
    const float x = m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3];
    const float y = m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3];
    const float z = m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3];
    float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    // A zero w would divide by zero; the undivided coordinates are returned instead.
    if (w == 0) w = 1;
    return {x / w, y / w, z / w};
}

}  // namespace Tidewell
