#pragma once
// The one-cell moves the hint fall has under way: its share of Game.FallingElements, which the board's own
// fall counts in too. The clean-up takes back this share alone, so real pieces falling meanwhile keep their
// count, and a move it cut short ends without counting once its view answers. One per game scene.
namespace Tidewell::Game {

class HintMoves {
public:
    // A move begins; its ticket tells its end whether it still counts.
    unsigned int Begin() {
        ++_running;
        return _pass;
    }
    // The move of `ticket` ends: true when it still counts, false when the clean-up cut it short.
    bool End(unsigned int ticket) {
        if (ticket != _pass || _running == 0) return false;
        --_running;
        return true;
    }
    // Cuts every running move short; answers how many there were.
    int CutShort() {
        const int running = _running;
        _running = 0;
        ++_pass;
        return running;
    }
    int Running() const { return _running; }

private:
    int _running = 0;
    unsigned int _pass = 0;
};

}  // namespace Tidewell::Game
