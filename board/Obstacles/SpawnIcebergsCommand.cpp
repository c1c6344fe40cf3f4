/*
 * Refills the level's empty iceberg cells and schedules the finish signal, even when no cell
 * needed one.
 */
#include "board/Obstacles/SpawnIcebergsCommand.h"

#include "board/Elements/Pieces/Iceberg.h"

namespace Tidewell::Game {

void SpawnIcebergsCommand::Execute() {
    for (const auto& slot : _game.IcebergSlots) {
        if (!slot || slot->Element) continue;
        auto iceberg = std::make_shared<Iceberg>();
        slot->SetElement(iceberg);
        // Held until the spawn callback releases it; the callback owns the iceberg and needs
        // nothing from this command.
        iceberg->Catch();
        _elementSpawn->Fire(iceberg, true, [iceberg] { iceberg->Release(); });
    }
    _life.AfterPhysicsStep(_routineRunner, [finish = _spawnFinish] { finish->Fire(); });
}

}  // namespace Tidewell::Game
