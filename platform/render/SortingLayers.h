#pragma once
// Named sorting layers, in draw order: a layer later in the list draws over every earlier one,
// whatever the orders inside the layers. "Default" (id 0) and "UI" (id 1) always exist, in that order.
// Ids never change; Add puts a new layer last, AddBefore in front of another. One registry per
// program, main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Render {

class SortingLayers {
public:
    static constexpr int DefaultId = 0;
    static constexpr int UiId = 1;

    static std::optional<int> Find(std::string_view name);
    // The id of a layer; an unknown name is logged (once per name) and gives Default.
    static int IdOf(std::string_view name);
    // The name of a layer; an unknown id gives "Default".
    static const std::string& NameOf(int id);
    // Its position in the draw order, 0 first; an unknown id ranks as Default.
    static int Rank(int id);
    // A known name keeps its id and place.
    static int Add(std::string name);
    // In front of `before`, or last when `before` is unknown.
    static int AddBefore(std::string name, std::string_view before);
    static std::vector<std::string> Names();
    // Back to "Default" and "UI" only (tests).
    static void Reset();
};

}  // namespace Render
