#pragma once
// Grid, curve and list helpers of the board and the flying-reward effects.
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/render/Vector2.h"
#include "platform/render/Vector2Int.h"

namespace Tidewell {

class Utils {
public:
    Utils() = delete;

    // |a.x - b.x| + |a.y - b.y|.
    static int Manhattan(Render::Vector2Int a, Render::Vector2Int b);
    static float Manhattan(Render::Vector2 a, Render::Vector2 b);

    // from.x <= x < to.x and from.y <= y < to.y.
    static bool CoordsWithinBounds(int x, int y, Render::Vector2Int from, Render::Vector2Int to);
    static bool VectorWithinBounds(Render::Vector2Int v, Render::Vector2Int from, Render::Vector2Int to);

    // The cubic Bezier point at t (clamped to [0, 1]) by repeated interpolation; for any vector with + and * float.
    template <class V>
    static V Bezier(float t, V a, V b, V c, V d) {
        const V ab = Lerp(a, b, t);
        const V bc = Lerp(b, c, t);
        const V cd = Lerp(c, d, t);
        const V abc = Lerp(ab, bc, t);
        const V bcd = Lerp(bc, cd, t);
        return Lerp(abc, bcd, t);
    }

    // In place and stable: an element moves left past each neighbour that compares greater than it.
    // `comparison(x, y)` is negative, zero or positive as x sorts before, with or after y.
    template <class T, class Comparison>
    static void InsertionSort(std::vector<T>& list, Comparison comparison) {
        for (std::size_t i = 1; i < list.size(); ++i) {
            T item = std::move(list[i]);
            std::size_t j = i;
            for (; j > 0 && comparison(list[j - 1], item) > 0; --j) list[j] = std::move(list[j - 1]);
            list[j] = std::move(item);
        }
    }

    // From the source the caller names: the gameplay source for the board, the looks source for effects.
    template <class T>
    static void Shuffle(std::vector<T>& list, Engine::Random& source) {
        InternalShuffle(list, source);
    }
    // One seed, one order, on every platform.
    template <class T>
    static void SeededShuffle(std::vector<T>& list, int seed) {
        Engine::SubtractiveRandom generator(seed);
        InternalShuffle(list, generator);
    }

    // While n > 1: k uniform in [0, n), n lowered by one, elements k and n swapped.
    template <class T, class Generator>
    static void InternalShuffle(std::vector<T>& list, Generator& generator) {
        auto n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = Draw(generator, n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

private:
    template <class V>
    static V Lerp(V from, V to, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return from + (to - from) * t;
    }
    static int Draw(Engine::Random& generator, int n) { return generator.Index(n); }
    static int Draw(Engine::SubtractiveRandom& generator, int n) { return generator.Next(n); }
};

}  // namespace Tidewell
