#pragma once
// The three lobby screens the screen panel moves between.
namespace Tidewell::Meta {

enum class MovePanelScreen {
    Hub = 0,
    RegionMap = 1,
    WorlMap = 2,
};

}  // namespace Tidewell::Meta
