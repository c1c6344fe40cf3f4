#pragma once
// Small board levels made from a seed, as level texts (docs/level-format.md) the game's own reader takes: a
// row of emitters on top, a free row or two under it, a row of holes at the bottom that holds the pieces on the
// board (they would fall out over the open edge), then between them rows of chips in three or four colours with no
// line of three, and a few obstacles of the kinds the seed picks (ropes, boxes, dirt, pads, oil, icebergs,
// shells) in the way of a goal of chips of the level's first colour. One seed gives one text.
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace Tidewell::Game::Testing {

struct GeneratedLevel {
    int seed = 0;
    int width = 0;
    int height = 0;
    std::vector<std::string> kinds;  // the obstacle kinds placed
    std::string text;                // the level text with its waves
};

class LevelGenerator {
public:
    static GeneratedLevel Make(int seed) {
        std::mt19937 random(static_cast<std::uint32_t>(seed));
        auto below = [&random](int n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); };
        GeneratedLevel level;
        level.seed = seed;
        level.width = 4 + below(4);
        level.height = 7 + below(3);
        const int freeRows = 1 + below(2);

        // Three or four colours of the seven, in value order for the weights.
        std::array<int, 7> values{0, 1, 2, 3, 4, 5, 6};
        std::shuffle(values.begin(), values.end(), random);
        const int colorCount = 3 + below(2);
        std::vector<int> colors(values.begin(), values.begin() + colorCount);
        std::vector<int> weights(7, 0);
        for (const int color : colors) weights[static_cast<std::size_t>(color)] = 1 + below(3);

        // Up to two obstacle kinds.
        static const std::array<std::string, 7> Kinds{"rope", "box", "dirt", "pad", "oil", "iceberg", "shell"};
        std::vector<std::string> kinds;
        for (int i = below(3); i > 0; --i) {
            const auto& kind = Kinds[static_cast<std::size_t>(below(static_cast<int>(Kinds.size())))];
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
        }
        level.kinds = kinds;

        std::vector<std::vector<int>> grid(static_cast<std::size_t>(level.height),
                                           std::vector<int>(static_cast<std::size_t>(level.width), -1));
        auto at = [&grid](int c, int r) -> int& {
            return grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        };
        std::vector<std::string> cells;
        std::array<int, 7> placed{};  // obstacles of each kind
        std::array<int, 7> chips{};   // chips of each colour
        for (int r = 0; r < level.height; ++r) {
            std::string row = "[";
            for (int c = 0; c < level.width; ++c) {
                std::string cell;
                if (r == 0) {
                    cell = R"({"emitter":true})";
                } else if (r == level.height - 1) {
                    cell = "null";
                } else if (r <= freeRows) {
                    cell = "{}";
                } else {
                    // A colour that makes no line of three to the left or above.
                    int color = 0;
                    for (int tries = 0; tries < 16; ++tries) {
                        color = colors[static_cast<std::size_t>(below(colorCount))];
                        const bool row3 = c >= 2 && at(c - 1, r) == color && at(c - 2, r) == color;
                        const bool col3 = r >= 2 && at(c, r - 1) == color && at(c, r - 2) == color;
                        if (!row3 && !col3) break;
                    }
                    at(c, r) = color;
                    cell = Cell(kinds, below, color, placed, chips);
                }
                row += (c > 0 ? "," : "") + cell;
            }
            cells.push_back(row + "]");
        }

        // The goal: chips of the colour the board holds most of, which the generator gives first (the queue's
        // head) and keeps while the board shows it, so the launches themselves make up the goal once they match;
        // the obstacles stand in the way.
        const int goal = static_cast<int>(std::max_element(chips.begin(), chips.end()) - chips.begin());
        const std::string tasks = R"({"type":6,"data":{"type":)" + std::to_string(goal) + R"(,"amount":)" +
                                  std::to_string(3 + below(7)) + "}}";
        std::string weightsText;
        for (std::size_t i = 0; i < weights.size(); ++i) weightsText += (i > 0 ? "," : "") + std::to_string(weights[i]);
        std::string rows;
        for (std::size_t i = 0; i < cells.size(); ++i) rows += (i > 0 ? "," : "") + cells[i];
        level.text = R"({"wawes":[{"enemyCount":1,"enemies":{"blueShard":1},"dely":60}],"wawesCount":1,)"
                     R"("wawesForOneStar":1,"wawesForTwoStar":1,"wawesForThreeStar":1,)"
                     R"("generator":[)" +
                     weightsText + R"(],"fields":[{"width":)" + std::to_string(level.width) + R"(,"height":)" +
                     std::to_string(level.height) + R"(,"cells":[)" + rows + R"(],"colorsQueue":[)" +
                     std::to_string(goal) + R"(]}],)" + R"("settings":{"moves":)" + std::to_string(15 + below(16)) +
                     R"(,"colorSeed":)" + std::to_string(seed + 1) + R"(},"tasks":[)" + tasks + "]}";
        return level;
    }

private:
    static std::string ColorName(int color) {
        static const std::array<std::string, 7> Names{"purple", "blue", "red", "yellow", "green", "orange", "cyan"};
        return Names[static_cast<std::size_t>(color)];
    }

    // A chip cell, one in five of them holding an obstacle of one of the kinds; `chips` counts the chips left.
    template <class Below>
    static std::string Cell(const std::vector<std::string>& kinds, Below& below, int color, std::array<int, 7>& placed,
                            std::array<int, 7>& chips) {
        const std::string chip = R"("element":{"kind":"chip","color":")" + ColorName(color) + R"("})";
        if (kinds.empty() || below(5) != 0) {
            ++chips[static_cast<std::size_t>(color)];
            return "{" + chip + "}";
        }
        static const std::array<std::string, 7> Kinds{"rope", "box", "dirt", "pad", "oil", "iceberg", "shell"};
        const auto& kind = kinds[static_cast<std::size_t>(below(static_cast<int>(kinds.size())))];
        const auto index = static_cast<std::size_t>(std::find(Kinds.begin(), Kinds.end(), kind) - Kinds.begin());
        ++placed[index];
        if (kind == "rope" || kind == "dirt" || kind == "pad" || kind == "oil")
            ++chips[static_cast<std::size_t>(color)];
        if (kind == "rope") return "{" + chip + R"(,"decorators":[{"kind":"rope","level":1}]})";
        if (kind == "box") return R"({"decorators":[{"kind":"box","color":")" + ColorName(color) + R"("}]})";
        if (kind == "dirt") return "{" + chip + R"(,"decorators":[{"kind":"dirt"}]})";
        if (kind == "pad") return "{" + chip + R"(,"floor":{"kind":"pad"}})";
        if (kind == "oil") return "{" + chip + R"(,"floor":{"kind":"oil"}})";
        if (kind == "iceberg") return R"({"element":{"kind":"iceberg"}})";
        return R"({"element":{"kind":"shell","level":1}})";
    }
};

}  // namespace Tidewell::Game::Testing
