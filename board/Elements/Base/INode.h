#pragma once
// Anything that lies on the board: an element in a slot or a floor tile under one. Goals are asked about nodes.
namespace Tidewell::Game {

class INode {
public:
    INode() = default;
    INode(const INode&) = default;
    INode& operator=(const INode&) = default;
    virtual ~INode() = default;
};

}  // namespace Tidewell::Game
