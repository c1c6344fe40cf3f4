#pragma once
// Space kept inside a layout group's rect. In layout data: {"left": 10, "right": 10, "top": 20,
// "bottom": 0}; each side within ±Limit, so the sums the layouts take never overflow.
#include "platform/json/Bounded.h"
namespace UI {

struct Padding {
    // Far beyond any screen, either way.
    static constexpr int Limit = 100000;

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }

    template <class V>
    void Fields(V& v) {
        Side l{left}, r{right}, t{top}, b{bottom};
        v("left", l);
        v("right", r);
        v("top", t);
        v("bottom", b);
    }
    friend bool operator==(const Padding&, const Padding&) = default;

private:
    using Side = Json::Bounded<int, -Limit, Limit>;
};

}  // namespace UI
