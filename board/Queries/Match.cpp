/*
 * Works out a match's shape and its key cells from the cells' positions and fall numbers.
 * MatchSlot asks Type first and then reads LastFalled or Center, and each answer is cached on
 * first use. The caches hold indices into _slots, so they stay right only while that list is
 * unchanged.
 */
#include "board/Queries/Match.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Tidewell::Game {

void Match::RequireCells() const {
    if (_slots.empty()) throw std::invalid_argument("Empty array");
}

MatchType Match::Type() const {
    if (!_type) {
        RequireCells();
        const auto first = _slots.front()->Position;
        bool otherX = false;
        bool otherY = false;
        // Cells that differ in both x and y make a cross, so an L or T shape counts as one; a
        // single cell counts as a line.
        for (const auto& slot : _slots) {
            otherX = otherX || slot->Position.x != first.x;
            otherY = otherY || slot->Position.y != first.y;
        }
        _type = otherX && otherY ? MatchType::Cross : MatchType::Line;
    }
    return *_type;
}

const std::shared_ptr<Slot>& Match::Center() const {
    if (!_center) {
        RequireCells();
        auto low = _slots.front()->Position;
        auto high = low;
        for (const auto& slot : _slots) {
            low.x = std::min(low.x, slot->Position.x);
            low.y = std::min(low.y, slot->Position.y);
            high.x = std::max(high.x, slot->Position.x);
            high.y = std::max(high.y, slot->Position.y);
        }
        // Halves round down: columns 2 to 5 give middle column 3.
        const Render::Vector2Int middle{low.x + (high.x - low.x) / 2, low.y + (high.y - low.y) / 2};
        std::size_t best = 0;
        int bestDistance = -1;
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            const auto position = _slots[i]->Position;
            const int distance = std::abs(position.x - middle.x) + std::abs(position.y - middle.y);
            // The strict comparison keeps the earlier cell when two are equally near.
            if (bestDistance < 0 || distance < bestDistance) {
                best = i;
                bestDistance = distance;
                if (distance == 0) break;
            }
        }
        _center = best;
    }
    return _slots[*_center];
}

const std::shared_ptr<Slot>& Match::LastFalled() const {
    if (!_lastFalled) {
        RequireCells();
        std::size_t last = 0;
        for (std::size_t i = 1; i < _slots.size(); ++i) {
            if (_slots[i]->FallId > _slots[last]->FallId) last = i;
        }
        _lastFalled = last;
    }
    return _slots[*_lastFalled];
}

const std::shared_ptr<Slot>& Match::MatchSlot() const {
    switch (Type()) {
        case MatchType::Cross:
            return LastFalled();
        case MatchType::Line:
            return Center();
    }
    throw std::out_of_range("Unknown match type");
}

}  // namespace Tidewell::Game
