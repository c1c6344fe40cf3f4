/*
 * Keeps one shared list of enabled cameras and one target size. OnEnable and OnDisable maintain
 * the list that Main and All read, while Projection combines the current size with the camera's
 * own position and view.
 */
#include "platform/render/Camera.h"

#include <algorithm>

namespace Render {

namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

int targetWidth = 720;
int targetHeight = 1280;

}  // namespace

OrthoProjection Camera::Projection() const {
    const Engine::Vector3 position = GetNode().WorldPosition();
    return {{position.x, position.y}, _orthographicSize, _viewport, targetWidth, targetHeight};
}

Camera* Camera::Main() {
    const auto& cameras = EnabledCameras();
    for (Camera* camera : cameras) {
        if (camera->GetNode().Tag() == MainTag) return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = EnabledCameras();
    // Sorts a copy: the shared list must stay in enabling order for Main's fallback.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->_depth < b->_depth; });
    return cameras;
}

void Camera::SetTargetSize(int width, int height) {
    // A 0×0 target is stored as 1×1, so a ratio of the sides never divides by zero.
    targetWidth = std::max(1, width);
    targetHeight = std::max(1, height);
}

int Camera::TargetWidth() { return targetWidth; }

int Camera::TargetHeight() { return targetHeight; }

void Camera::OnEnable() { EnabledCameras().push_back(this); }

// The list holds bare pointers, so a camera must leave it before it is destroyed.
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

}  // namespace Render
