#pragma once
// A layout file read and expanded: the layouts it places are put in, their overrides applied, so
// each node carries its final settings and the file it came from (for messages).
#include "platform/json/Value.h"

#include <string>
#include <vector>

namespace UI {

struct NodeSpec {
    struct ComponentSpec {
        std::string type;
        Json::Value settings;  // an object
        std::string file;      // the file that set it last
    };

    std::string file;
    Json::Value fields;  // name, tag, active and the rect transform's keys
    std::vector<ComponentSpec> components;
    std::vector<NodeSpec> children;

    // Its "name", or "" when it has none.
    std::string Name() const;
};

class LayoutTemplate {
public:
    LayoutTemplate(std::string name, std::string file, NodeSpec root)
        : _name(std::move(name)), _file(std::move(file)), _root(std::move(root)) {}

    // "Layouts/WindowFrame" and "Layouts/WindowFrame.json".
    const std::string& Name() const { return _name; }
    const std::string& File() const { return _file; }
    const NodeSpec& Root() const { return _root; }

private:
    std::string _name;
    std::string _file;
    NodeSpec _root;
};

}  // namespace UI
