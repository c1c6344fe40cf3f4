#pragma once
// Space kept inside a layout group's rect. In layout data: {"left": 10, "right": 10, "top": 20,
// "bottom": 0}.
namespace UI {

struct Padding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }

    template <class V>
    void Fields(V& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
    friend bool operator==(const Padding&, const Padding&) = default;
};

}  // namespace UI
