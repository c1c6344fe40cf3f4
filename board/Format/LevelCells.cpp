/*
 * Translates between the cells of a level text and board slots, using one table each for elements,
 * decorators and floors. A table row gives a kind's name, the members it takes, its level range,
 * and a pair of functions that make a node and describe it again. Read finds rows by name, checks
 * the members against the row and then makes the node; Write asks each row in turn to describe the
 * node. Reading reports errors as text with a path, while writing throws std::invalid_argument. A
 * new kind needs a row whose two functions agree, or it will not survive a save and a load.
 */
#include "board/Format/LevelCells.h"

#include "board/Elements/Base/IDecorator.h"
#include "board/Elements/Decorators/BoxDecorator.h"
#include "board/Elements/Decorators/DirtDecorator.h"
#include "board/Elements/Decorators/RopeDecorator.h"
#include "board/Elements/Dummies/BlockDummy.h"
#include "board/Elements/Dummies/ContainerDummy.h"
#include "board/Elements/Dummies/EscortDummy.h"
#include "board/Elements/Dummies/RandomContainerDummy.h"
#include "board/Elements/Dummies/StripDummy.h"
#include "board/Elements/Floors/Pad.h"
#include "board/Elements/Floors/Strip.h"
#include "board/Elements/Pieces/Artifact.h"
#include "board/Elements/Pieces/ArtifactExit.h"
#include "board/Elements/Pieces/Barge.h"
#include "board/Elements/Pieces/Block.h"
#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Buoy.h"
#include "board/Elements/Pieces/Charge.h"
#include "board/Elements/Pieces/Chest.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/Container.h"
#include "board/Elements/Pieces/Destroyer.h"
#include "board/Elements/Pieces/Escort.h"
#include "board/Elements/Pieces/Iceberg.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Oil.h"
#include "board/Elements/Pieces/Plague.h"
#include "board/Elements/Pieces/Police.h"
#include "board/Elements/Pieces/RandomContainer.h"
#include "board/Elements/Pieces/Satellite.h"
#include "board/Elements/Pieces/Shell.h"
#include "board/Elements/Pieces/Spread.h"
#include "board/Elements/Pieces/Turtle.h"
#include "board/Elements/Pieces/Volcano.h"
#include "platform/json/Naming.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Tidewell::Game {

namespace {

// What a kind takes besides its name.
enum Takes : unsigned {
    TakesNothing = 0,
    TakesDirection = 1U << 0U,
    TakesLevel = 1U << 1U,
    TakesColor = 1U << 2U,
    // Includes the TakesColor bit plus one of its own, so a kind that needs a colour also counts
    // as taking one. Chip has both bits; buoy has only TakesColor, so its colour may be missing.
    NeedsColor = TakesColor | 1U << 3U,
    TakesMark = 1U << 4U,
    TakesColors = 1U << 5U,
    TakesSize = 1U << 6U,
};

// Carries a piece's members between the text and the node. The defaults are what a missing member
// means, and WritePiece leaves out a Down direction, a size of 1 and an unset mark for that
// reason, so both must change together.
struct Params {
    ElementDirection Direction = ElementDirection::Down;
    int Level = 0;
    int Size = 1;
    // No value means no colour, which buoys and boxes may have; it is not the same as the first
    // colour.
    std::optional<ElementColor> Color;
    bool Mark = false;
    std::vector<ElementColor> Colors;
};

// One table row. Make and Describe must mirror each other: what Make uses from Params, Describe
// has to fill in again, and Taken has to name it, or WritePiece drops it.
template <class Node>
struct Kind {
    std::string_view Name;
    unsigned Taken;
    // Both ends are inclusive and are looked at only for kinds with TakesLevel; the other rows
    // hold 0 and 0.
    int MinLevel;
    int MaxLevel;
    // Called after ReadPiece has checked the members, so it does not check ranges itself.
    std::shared_ptr<Node> (*Make)(const Params&);
    // The parameters of a node of exactly this kind; none for a node of another kind.
    std::optional<Params> (*Describe)(const Node&);
};

// No int exceeds this bound, so only the lower bound can refuse a level.
constexpr int AnyLevel = std::numeric_limits<int>::max();
// A block's dummies and a strip's cells lie on the board: at most a board's longest side.
constexpr int LongestSide = 12;

// Each name stands at its enum value, as the index is cast straight to ElementColor: "red" at
// index 2 is colour 2. Changing the order would change the meaning of the names.
constexpr std::array<std::string_view, 7> ColorNames{"purple", "blue", "red", "yellow", "green", "orange", "cyan"};
// Indexed by enum value like the colours. None has no name here, so the text cannot ask for it.
constexpr std::array<std::string_view, 4> DirectionNames{"down", "left", "up", "right"};

// Compares the dynamic type itself, because dynamic_cast alone would also accept a class derived
// from T and write it under the wrong kind. Returns null for other types.
template <class T, class Node>
const T* Exactly(const Node& node) {
    return typeid(node) == typeid(T) ? dynamic_cast<const T*>(&node) : nullptr;
}

// For nodes whose kind is known but whose state the text cannot hold. Throwing here gives a
// precise reason, where an empty result would only send WritePiece on to the next row.
[[noreturn]] void NoLevelContent(std::string_view what) {
    throw std::invalid_argument(std::string(what) + " is no level content");
}

// Element makers and describers, by what the kind takes.

template <class T>
std::shared_ptr<IElement> MakePlain(const Params& /*params*/) {
    return std::make_shared<T>();
}
// The type is all there is to save, so a match gives default parameters and no match gives none.
template <class T>
std::optional<Params> DescribePlain(const IElement& element) {
    if (!Exactly<T>(element)) return std::nullopt;
    return Params{};
}

template <class T>
std::shared_ptr<IElement> MakeDirected(const Params& params) {
    return std::make_shared<T>(params.Direction);
}
template <class T>
std::optional<Params> DescribeDirected(const IElement& element) {
    if (!Exactly<T>(element)) return std::nullopt;
    Params params;
    params.Direction = element.GetDirection();
    return params;
}

template <class T>
std::shared_ptr<IElement> MakeBooster(const Params& params) {
    // The second argument is Hint: pieces read from a level are real boosters.
    return std::make_shared<T>(params.Direction, false);
}
template <class T>
std::optional<Params> DescribeBooster(const IElement& element) {
    const auto* booster = Exactly<T>(element);
    if (!booster) return std::nullopt;
    // The text has no member for Hint, so writing such a piece would turn a preview into a real
    // booster on reading.
    if (booster->Hint) NoLevelContent("A hint copy");
    Params params;
    params.Direction = element.GetDirection();
    return params;
}

template <class T>
std::shared_ptr<IElement> MakeLeveled(const Params& params) {
    return std::make_shared<T>(params.Level);
}
// Needs T to have a public Level and a constructor from one int, which MakeLeveled calls.
template <class T>
std::optional<Params> DescribeLeveled(const IElement& element) {
    const auto* piece = Exactly<T>(element);
    if (!piece) return std::nullopt;
    Params params;
    params.Level = piece->Level;
    return params;
}

template <class T>
std::shared_ptr<IElement> MakeDirectedLeveled(const Params& params) {
    // Direction comes before level, so T has to take its constructor arguments in that order.
    return std::make_shared<T>(params.Direction, params.Level);
}
template <class T>
std::optional<Params> DescribeDirectedLeveled(const IElement& element) {
    const auto* piece = Exactly<T>(element);
    if (!piece) return std::nullopt;
    Params params;
    params.Direction = element.GetDirection();
    params.Level = piece->Level;
    return params;
}

template <class T>
std::shared_ptr<IElement> MakeContainer(const Params& params) {
    // Each container gets a list of its own, copied from the parameters.
    return std::make_shared<T>(std::make_shared<std::vector<ElementColor>>(params.Colors));
}
template <class T>
std::optional<Params> DescribeContainer(const IElement& element) {
    const auto* container = Exactly<T>(element);
    if (!container) return std::nullopt;
    Params params;
    // A null list is described like an empty one, so it comes back from the text as an empty list.
    if (container->Colors) params.Colors = *container->Colors;
    return params;
}

std::shared_ptr<IElement> MakeChip(const Params& params) {
    // The purple fallback is not reached through ReadPiece, because the chip row has NeedsColor
    // and a missing colour fails first.
    return std::make_shared<Chip>(params.Direction, params.Color.value_or(ElementColor::Purple), false, params.Mark);
}
std::optional<Params> DescribeChip(const IElement& element) {
    const auto* chip = Exactly<Chip>(element);
    if (!chip) return std::nullopt;
    if (chip->Hint) NoLevelContent("A hint copy");
    Params params;
    params.Direction = element.GetDirection();
    params.Color = chip->Color;
    params.Mark = chip->Mark;
    return params;
}

// The colour is handed on as an optional, so a buoy without one stays without one.
std::shared_ptr<IElement> MakeBuoy(const Params& params) { return std::make_shared<Buoy>(params.Level, params.Color); }
std::optional<Params> DescribeBuoy(const IElement& element) {
    const auto* buoy = Exactly<Buoy>(element);
    if (!buoy) return std::nullopt;
    Params params;
    params.Level = buoy->Level;
    params.Color = buoy->Color;
    return params;
}

// Names must be unique, as ReadPiece takes the first match. The order does not matter to
// WritePiece, since each Describe accepts one exact type. The array size must equal the number of
// rows: a spare entry would hold a null Describe, which WritePiece would call for any node the
// rows before it do not match.
const std::array<Kind<IElement>, 25> Elements{{
    {"chip", TakesDirection | NeedsColor | TakesMark, 0, 0, &MakeChip, &DescribeChip},
    {"joker", TakesDirection, 0, 0, &MakeBooster<Joker>, &DescribeBooster<Joker>},
    {"bomb", TakesDirection, 0, 0, &MakeBooster<Bomb>, &DescribeBooster<Bomb>},
    {"police", TakesDirection, 0, 0, &MakeBooster<Police>, &DescribeBooster<Police>},
    {"destroyer", TakesDirection, 0, 0, &MakeDirected<Destroyer>, &DescribeDirected<Destroyer>},
    {"artifact", TakesDirection, 0, 0, &MakeDirected<Artifact>, &DescribeDirected<Artifact>},
    {"artifactExit", TakesDirection, 0, 0, &MakeDirected<ArtifactExit>, &DescribeDirected<ArtifactExit>},
    {"barge", TakesDirection, 0, 0, &MakeDirected<Barge>, &DescribeDirected<Barge>},
    {"escort", TakesDirection | TakesLevel, 0, AnyLevel, &MakeDirectedLeveled<Escort>,
     &DescribeDirectedLeveled<Escort>},
    {"escortDummy", TakesDirection | TakesLevel, 0, AnyLevel, &MakeDirectedLeveled<EscortDummy>,
     &DescribeDirectedLeveled<EscortDummy>},
    {"shell", TakesDirection | TakesLevel, 1, 4, &MakeDirectedLeveled<Shell>, &DescribeDirectedLeveled<Shell>},
    {"turtle", TakesNothing, 0, 0, &MakePlain<Turtle>, &DescribePlain<Turtle>},
    {"iceberg", TakesNothing, 0, 0, &MakePlain<Iceberg>, &DescribePlain<Iceberg>},
    {"plague", TakesNothing, 0, 0, &MakePlain<Plague>, &DescribePlain<Plague>},
    {"satellite", TakesLevel, 1, 2, &MakeLeveled<Satellite>, &DescribeLeveled<Satellite>},
    {"volcano", TakesLevel, 1, 2, &MakeLeveled<Volcano>, &DescribeLeveled<Volcano>},
    {"chest", TakesLevel, 1, 2, &MakeLeveled<Chest>, &DescribeLeveled<Chest>},
    {"buoy", TakesLevel | TakesColor, 1, 3, &MakeBuoy, &DescribeBuoy},
    {"charge", TakesDirection | TakesLevel, 1, 2, &MakeDirectedLeveled<Charge>, &DescribeDirectedLeveled<Charge>},
    {"block", TakesDirection | TakesLevel, 0, LongestSide - 1, &MakeDirectedLeveled<Block>,
     &DescribeDirectedLeveled<Block>},
    {"blockDummy", TakesDirection, 0, 0, &MakeDirected<BlockDummy>, &DescribeDirected<BlockDummy>},
    {"container", TakesColors, 0, 0, &MakeContainer<Container>, &DescribeContainer<Container>},
    {"containerDummy", TakesNothing, 0, 0, &MakePlain<ContainerDummy>, &DescribePlain<ContainerDummy>},
    {"randomContainer", TakesColors, 0, 0, &MakeContainer<RandomContainer>, &DescribeContainer<RandomContainer>},
    {"randomContainerDummy", TakesNothing, 0, 0, &MakePlain<RandomContainerDummy>,
     &DescribePlain<RandomContainerDummy>},
}};

// Decorators: the ropes and dirt that traps make during play are no level content.

std::shared_ptr<IDecorator> MakeRope(const Params& params) {
    // The false marks a rope that no trap made, the only sort DescribeRope agrees to write.
    return std::make_shared<RopeDecorator>(params.Level, false);
}
std::optional<Params> DescribeRope(const IDecorator& decorator) {
    const auto* rope = Exactly<RopeDecorator>(decorator);
    if (!rope) return std::nullopt;
    if (rope->Trap) NoLevelContent("A trap's rope");
    Params params;
    params.Level = rope->Level;
    return params;
}

// As with ropes, false means that the dirt does not come from a trap.
std::shared_ptr<IDecorator> MakeDirt(const Params& /*params*/) { return std::make_shared<DirtDecorator>(false); }
std::optional<Params> DescribeDirt(const IDecorator& decorator) {
    const auto* dirt = Exactly<DirtDecorator>(decorator);
    if (!dirt) return std::nullopt;
    if (dirt->Trap) NoLevelContent("A trap's dirt");
    return Params{};
}

// The colour may be missing here too, since the box row has TakesColor and not NeedsColor.
std::shared_ptr<IDecorator> MakeBox(const Params& params) { return std::make_shared<BoxDecorator>(params.Color); }
std::optional<Params> DescribeBox(const IDecorator& decorator) {
    const auto* box = Exactly<BoxDecorator>(decorator);
    if (!box) return std::nullopt;
    Params params;
    params.Color = box->Color;
    return params;
}

// Describe is asked about the decorator alone; what it wraps is written separately by
// LevelCells::Write.
const std::array<Kind<IDecorator>, 3> Decorators{{
    {"rope", TakesLevel, 1, 3, &MakeRope, &DescribeRope},
    {"dirt", TakesNothing, 0, 0, &MakeDirt, &DescribeDirt},
    {"box", TakesColor, 0, 0, &MakeBox, &DescribeBox},
}};

// Floors.

template <class T>
std::shared_ptr<IFloor> MakeFloor(const Params& /*params*/) {
    return std::make_shared<T>();
}
template <class T>
std::optional<Params> DescribeFloor(const IFloor& floor) {
    if (!Exactly<T>(floor)) return std::nullopt;
    return Params{};
}

std::shared_ptr<IFloor> MakeStrip(const Params& params) {
    // Level and size are both ints next to each other, so swapping them would still compile.
    return std::make_shared<Strip>(params.Level, params.Size, params.Direction);
}
std::optional<Params> DescribeStrip(const IFloor& floor) {
    const auto* strip = Exactly<Strip>(floor);
    if (!strip) return std::nullopt;
    Params params;
    params.Direction = strip->Direction;
    params.Level = strip->Level;
    params.Size = strip->Size;
    return params;
}

// The strip is the one kind that takes a size, so ReadPiece checks sizes against the strip limits
// without a range in the row.
const std::array<Kind<IFloor>, 5> Floors{{
    {"oil", TakesNothing, 0, 0, &MakeFloor<Oil>, &DescribeFloor<Oil>},
    {"pad", TakesNothing, 0, 0, &MakeFloor<Pad>, &DescribeFloor<Pad>},
    {"spread", TakesNothing, 0, 0, &MakeFloor<Spread>, &DescribeFloor<Spread>},
    {"strip", TakesDirection | TakesLevel | TakesSize, 1, LongestSide, &MakeStrip, &DescribeStrip},
    {"stripDummy", TakesNothing, 0, 0, &MakeFloor<StripDummy>, &DescribeFloor<StripDummy>},
}};

// Also the size that WritePiece leaves out, so it has to stay equal to the default of
// Params::Size.
constexpr int MinStripSize = 1;
constexpr int MaxStripSize = 2;

// Names from outside are matched without regard to letter case, as every key of a level text is.
template <std::size_t N>
std::optional<std::size_t> IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    // The index found is the enum value the callers cast to: "Red" matches "red" and gives 2. A
    // name that is not listed gives no index.
    for (std::size_t i = 0; i < N; ++i)
        if (Json::EqualsIgnoreCase(names[i], name)) return i;
    return std::nullopt;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Returns the error text, or nothing on success; `out` is written only on success. ReadDirection
// works the same way.
std::optional<std::string> ReadColor(std::string_view name, ElementColor& out) {
    const auto index = IndexOf(ColorNames, name);
    if (!index) return Quoted(name) + " is no colour";
    out = static_cast<ElementColor>(*index);
    return std::nullopt;
}

std::optional<std::string> ReadDirection(std::string_view name, ElementDirection& out) {
    const auto index = IndexOf(DirectionNames, name);
    if (!index) return Quoted(name) + " is no direction";
    out = static_cast<ElementDirection>(*index);
    return std::nullopt;
}

std::string DirectionName(ElementDirection direction, std::string_view what) {
    // A negative value would wrap to a huge index, so the one comparison below covers both ends of
    // the range.
    const auto index = static_cast<std::size_t>(direction);
    if (index >= DirectionNames.size()) throw std::invalid_argument(std::string(what) + " without a direction");
    return std::string(DirectionNames[index]);
}

std::string ColorName(ElementColor color) {
    const auto index = static_cast<std::size_t>(color);
    // Stops a value without a name before it is used as an index.
    if (index >= ColorNames.size()) throw std::invalid_argument("A colour of value " + std::to_string(index));
    return std::string(ColorNames[index]);
}

std::string TakesNone(std::string_view member, std::string_view kind) {
    return std::string(member) + ": a " + std::string(kind) + " takes none";
}

// The node `piece` names, or why it names none ("level: missing").
template <class Node, std::size_t N>
std::optional<std::string> ReadPiece(const LevelPieceFormat& piece, const std::array<Kind<Node>, N>& kinds,
                                     std::string_view what, std::shared_ptr<Node>& out) {
    // The checks run in a fixed order and stop at the first error, whose text starts with the
    // member at fault so that callers can put the path in front. A member the kind does not take
    // is refused, not skipped, so a misplaced member cannot get lost unnoticed.
    if (piece.Kind.empty()) return "kind: missing";
    const Kind<Node>* kind = nullptr;
    for (const auto& candidate : kinds)
        if (Json::EqualsIgnoreCase(candidate.Name, piece.Kind)) {
            kind = &candidate;
            break;
        }
    if (kind == nullptr) return "kind: " + Quoted(piece.Kind) + " is no " + std::string(what);
    // Compares with the whole flag, as NeedsColor has two bits. For buoy the AND with NeedsColor
    // leaves just the TakesColor bit, which is not equal, so its colour stays optional.
    const auto takes = [kind](unsigned flag) { return (kind->Taken & flag) == flag; };
    Params params;
    // Without a direction the piece keeps Down from Params.
    if (piece.Direction) {
        if (!takes(TakesDirection)) return TakesNone("direction", kind->Name);
        if (auto error = ReadDirection(*piece.Direction, params.Direction)) return "direction: " + *error;
    }
    // A level has no default: a kind that takes one must be given it. For a shell, 5 gives "level:
    // 5 is outside 1 to 4", and a turtle with any level fails in the else branch.
    if (takes(TakesLevel)) {
        if (!piece.Level) return "level: missing";
        params.Level = *piece.Level;
        if (params.Level < kind->MinLevel || params.Level > kind->MaxLevel) {
            return "level: " + std::to_string(params.Level) + " is outside " + std::to_string(kind->MinLevel) + " to " +
                   std::to_string(kind->MaxLevel);
        }
    } else if (piece.Level) {
        return TakesNone("level", kind->Name);
    }
    if (piece.Color) {
        if (!takes(TakesColor)) return TakesNone("color", kind->Name);
        ElementColor color{};
        if (auto error = ReadColor(*piece.Color, color)) return "color: " + *error;
        params.Color = color;
    } else if (takes(NeedsColor)) {
        return "color: missing";
    }
    // Presence is tested, not the value, so even a false mark is refused on a kind without marks.
    if (piece.Mark) {
        if (!takes(TakesMark)) return TakesNone("mark", kind->Name);
        params.Mark = *piece.Mark;
    }
    // A container without this member is accepted and gets an empty list.
    if (piece.Colors) {
        if (!takes(TakesColors)) return TakesNone("colors", kind->Name);
        for (std::size_t i = 0; i < piece.Colors->size(); ++i) {
            ElementColor color{};
            if (auto error = ReadColor((*piece.Colors)[i], color))
                return "colors[" + std::to_string(i) + "]: " + *error;
            // Order and repeats are kept as the text gives them.
            params.Colors.push_back(color);
        }
    }
    if (piece.Size) {
        if (!takes(TakesSize)) return TakesNone("size", kind->Name);
        params.Size = *piece.Size;
        if (params.Size < MinStripSize || params.Size > MaxStripSize) {
            return "size: " + std::to_string(params.Size) + " is outside " + std::to_string(MinStripSize) + " to " +
                   std::to_string(MaxStripSize);
        }
    }
    // The only place that writes `out`, so after an error it still holds what the caller put in.
    out = kind->Make(params);
    return std::nullopt;
}

template <class Node, std::size_t N>
LevelPieceFormat WritePiece(const Node& node, const std::array<Kind<Node>, N>& kinds) {
    // Goes through the rows until one describes the node. A Describe can also throw, for a hint
    // copy or a trap's decorator, and that ends the search.
    for (const auto& kind : kinds) {
        const auto params = kind.Describe(node);
        if (!params) continue;
        const auto takes = [&kind](unsigned flag) { return (kind.Taken & flag) == flag; };
        LevelPieceFormat piece;
        piece.Kind = std::string(kind.Name);
        // Down is what reading assumes, so it is left out; any other direction is written by name.
        if (takes(TakesDirection) && params->Direction != ElementDirection::Down)
            piece.Direction = DirectionName(params->Direction, "A " + piece.Kind);
        // Written even when it is 0, because ReadPiece refuses a missing level for these kinds.
        if (takes(TakesLevel)) piece.Level = params->Level;
        // A buoy or box without a colour writes no member, which reads back as no colour.
        if (takes(TakesColor) && params->Color) piece.Color = ColorName(*params->Color);
        if (takes(TakesMark) && params->Mark) piece.Mark = true;
        if (takes(TakesColors)) {
            // Set even for an empty list, so a container's text shows that it has no colours.
            piece.Colors.emplace();
            for (const auto color : params->Colors) piece.Colors->push_back(ColorName(color));
        }
        if (takes(TakesSize) && params->Size != MinStripSize) piece.Size = params->Size;
        return piece;
    }
    // Reached when no row knows the exact type, such as a class derived from a listed one.
    throw std::invalid_argument("Unknown element type");
}

}  // namespace

// Returns nothing on success, or a path within the cell and a reason, such as "element.level:
// missing". On an error the slot may already be partly filled; BuildField then gives up the whole
// board, so a caller must not go on using such a slot.
std::optional<std::string> LevelCells::Read(const LevelCellFormat& cell, Slot& slot) {
    std::shared_ptr<IElement> element;
    if (cell.Element) {
        if (auto error = ReadPiece(*cell.Element, Elements, "element", element)) return "element." + *error;
    }
    // For "box, rope" over a chip, the rope is made first and wraps the chip, then the box wraps
    // the rope. The index counts down with a test before each step, so an empty list is fine with
    // an unsigned type.
    if (cell.Decorators) {
        // Listed outermost first, so they wrap from the last one outward.
        for (std::size_t i = cell.Decorators->size(); i-- > 0;) {
            std::shared_ptr<IDecorator> decorator;
            if (auto error = ReadPiece((*cell.Decorators)[i], Decorators, "decorator", decorator))
                return "decorators[" + std::to_string(i) + "]." + *error;
            // With no element in the cell the innermost decorator wraps null, and the decorators
            // alone become the slot's element.
            decorator->SetElement(element);
            element = decorator;
        }
    }
    // Set once the wrapping is done, so the slot gets the outermost decorator and not the bare
    // piece.
    if (element) slot.SetElement(element);
    if (cell.Floor) {
        std::shared_ptr<IFloor> floor;
        if (auto error = ReadPiece(*cell.Floor, Floors, "floor", floor)) return "floor." + *error;
        slot.SetFloor(floor);
    }
    // Must be set before the direction is read below, which is allowed only on an emitter.
    slot.Emitter = cell.Emitter.value_or(false);
    if (cell.EscortEmitter) {
        if (*cell.EscortEmitter < 0) return "escortEmitter: " + std::to_string(*cell.EscortEmitter) + " is negative";
        // Giving the member at all makes the cell an escort emitter, so a total of 0 counts too.
        slot.EscortEmitter = true;
        slot.EscortTotal = *cell.EscortEmitter;
    }
    if (cell.EmitDirection) {
        // Either sort of emitter will do. Without this member the slot keeps the direction it came
        // with.
        if (!slot.Emitter && !slot.EscortEmitter) return "emitDirection: the cell is no emitter";
        if (auto error = ReadDirection(*cell.EmitDirection, slot.EmitDirection)) return "emitDirection: " + *error;
    }
    if (cell.Turn) {
        if (auto error = ReadDirection(*cell.Turn, slot.TurnDirection)) return "turn: " + *error;
        // The flag follows a valid direction, so an unknown name does not mark the cell as
        // turning.
        slot.Turn = true;
    }
    if (cell.Route) {
        // A route joins two sides of a cell, one where it ends.
        if (cell.Route->size() > 2) return "route: " + std::to_string(cell.Route->size()) + " sides, at most 2";
        for (std::size_t i = 0; i < cell.Route->size(); ++i) {
            ElementDirection direction{};
            if (auto error = ReadDirection((*cell.Route)[i], direction))
                return "route[" + std::to_string(i) + "]: " + *error;
            // The sides keep the order of the text, and Write gives them back in the same order.
            slot.RouteDirections.push_back(direction);
        }
        // Set for an empty list as well; Write keeps that case by writing an empty list.
        slot.Route = true;
    }
    // These flags are assigned even when missing, so whatever the slot held before is replaced by
    // false.
    slot.Closed = cell.Closed.value_or(false);
    slot.Water = cell.Water.value_or(false);
    slot.Exit = cell.Exit.value_or(false);
    slot.TrapLock = cell.TrapLock.value_or(false);
    slot.TrapSleep = cell.TrapSleep.value_or(false);
    return std::nullopt;
}

// The inverse of Read. It throws for content the text cannot hold and does not change the slot.
LevelCellFormat LevelCells::Write(const Slot& slot) {
    LevelCellFormat cell;
    std::vector<LevelPieceFormat> decorators;
    auto element = slot.Element;
    // Peels the decorators from the outside in, which is the order the text lists them. The loop
    // ends at the first node that is not a decorator, or at null when the innermost one wraps
    // nothing.
    for (auto decorator = std::dynamic_pointer_cast<IDecorator>(element); decorator;
         decorator = std::dynamic_pointer_cast<IDecorator>(element)) {
        decorators.push_back(WritePiece<IDecorator>(*decorator, Decorators));
        element = decorator->GetElement();
    }
    // What is left after the peeling is the bare piece; a cell with decorators alone writes no
    // element.
    if (element) cell.Element = WritePiece<IElement>(*element, Elements);
    if (!decorators.empty()) cell.Decorators = std::move(decorators);
    if (slot.Floor) cell.Floor = WritePiece<IFloor>(*slot.Floor, Floors);
    if (slot.Emitter) cell.Emitter = true;
    // The total serves as the flag too, so 0 is written and not left out.
    if (slot.EscortEmitter) cell.EscortEmitter = slot.EscortTotal;
    // Limited to emitters, because Read refuses a direction on any other cell.
    if ((slot.Emitter || slot.EscortEmitter) && slot.EmitDirection != ElementDirection::Down)
        cell.EmitDirection = DirectionName(slot.EmitDirection, "An emitter");
    // Written even for Down, since the member's presence is what marks the cell as turning.
    if (slot.Turn) cell.Turn = DirectionName(slot.TurnDirection, "A turn arrow");
    if (slot.Route) {
        // The same limit as in Read, so no text is written that could not be read back.
        if (slot.RouteDirections.size() > 2) throw std::invalid_argument("A route through more than two sides");
        // Creates the list first, so a route without sides is still written and keeps its flag.
        cell.Route.emplace();
        for (const auto direction : slot.RouteDirections) cell.Route->push_back(DirectionName(direction, "A route"));
    }
    // False flags are left out of the cell, and Read takes a missing one as false.
    if (slot.Closed) cell.Closed = true;
    if (slot.Water) cell.Water = true;
    if (slot.Exit) cell.Exit = true;
    if (slot.TrapLock) cell.TrapLock = true;
    if (slot.TrapSleep) cell.TrapSleep = true;
    return cell;
}

}  // namespace Tidewell::Game
