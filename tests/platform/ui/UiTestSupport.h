#pragma once
// Helpers for the interface tests: a harness at the reference size (one canvas unit a pixel), elements
// made in code, colours compared with a tolerance.
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace UI::Testing {

inline bool Near(Render::Color32 a, Render::Color32 b, int tolerance = 24) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(Render::Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// A child element at a fixed size and position (anchored at the parent's centre unless said).
inline RectTransform& Element(Engine::Node& parent, const std::string& name, Render::Vector2 size,
                              Render::Vector2 position = {}, Render::Vector2 anchor = {0.5f, 0.5f}) {
    RectTransform& rect = RectTransform::CreateChild(parent, name);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// A solid image element.
inline Image& Box(Engine::Node& parent, const std::string& name, Render::Vector2 size, Render::Vector2 position,
                  Render::Color color) {
    RectTransform& rect = Element(parent, name, size, position);
    Image& image = rect.GetNode().AddComponent<Image>();
    image.SetColor(color);
    return image;
}

// Screen point of a canvas point given from the screen's top-left (the harness canvas is the screen).
inline Render::Vector2 Screen(float x, float y) { return {x, y}; }

}  // namespace UI::Testing
