#pragma once
// A layout file read and expanded: the layouts it places are put in, their overrides applied, so
// each node carries its final settings and the file it came from (for messages).
#include "platform/json/Value.h"

#include <cstddef>
#include <string>
#include <vector>

namespace UI {

struct NodeDescription {
    struct ComponentDescription {
        std::string type;
        Json::Value settings;  // an object
        std::string file;      // the file that set it last
    };

    std::string file;
    Json::Value fields;  // name, tag, active and the rect transform's keys
    std::vector<ComponentDescription> components;
    std::vector<NodeDescription> children;

    // Its "name", or "" when it has none.
    std::string Name() const;
    // This node and all below it.
    std::size_t Count() const;
};

class LayoutTemplate {
public:
    LayoutTemplate(std::string name, std::string file, NodeDescription root)
        : _name(std::move(name)), _file(std::move(file)), _root(std::move(root)), _nodeCount(_root.Count()) {}

    // "Layouts/WindowFrame" and "Layouts/WindowFrame.json".
    const std::string& Name() const { return _name; }
    const std::string& File() const { return _file; }
    const NodeDescription& Root() const { return _root; }
    std::size_t NodeCount() const { return _nodeCount; }

private:
    std::string _name;
    std::string _file;
    NodeDescription _root;
    std::size_t _nodeCount;
};

}  // namespace UI
