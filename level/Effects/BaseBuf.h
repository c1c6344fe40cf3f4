#pragma once
// One buff: what a shot carries to an enemy for a while (burning, stun, slowing, the air hit) or a shield the
// hero wears for the whole battle. Buffs are shared objects (std::make_shared): an earth wave hands the very
// same ones to every enemy it hits, so their fields and OnBufEnd are shared by those enemies. A routine that
// Update starts keeps its buff alive until it ends.
#include "level/Battle/SpellType.h"
#include "level/Effects/Buf.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

#include <memory>

namespace Engine {
class Node;
}

namespace Tidewell::Game {

class BaseEnemy;
class PlayerGameController;

class BaseBuf : public std::enable_shared_from_this<BaseBuf> {
public:
    BaseBuf() = default;
    BaseBuf(const BaseBuf&) = delete;
    BaseBuf& operator=(const BaseBuf&) = delete;
    virtual ~BaseBuf() = default;

    // Every enemy that applied the buff listens.
    Engine::Event<> OnBufEnd;
    SpellType Type = SpellType::ModAttack;
    Tidewell::Game::Buf Buf = Tidewell::Game::Buf::Arson;
    float Duration = 0;  // seconds; an enemy starts Update only when it is above 0
    float TickPerSecond = 0;
    float HpDelta = 0;  // damage per tick

    // Run by the enemy as a routine on itself. Base: one frame, then the end.
    virtual Engine::Routine Update(BaseEnemy& enemy);
    // For the shields, once the hero wears them.
    virtual void SetPermanentPlayerUpdate(PlayerGameController& player);
    virtual void SetPermanentEnemyUpdate(BaseEnemy& enemy);
    virtual void ApplyVisyalState(Engine::Node& viewParent);

protected:
    // Seconds between two ticks: infinite when TickPerSecond is 0 (or below), so such a buff never ticks (the engine's
    // waits take no infinite time: callers end instead).
    double TickInterval() const;

    float _startTime = 0;  // game time when the buff began
};

}  // namespace Tidewell::Game
