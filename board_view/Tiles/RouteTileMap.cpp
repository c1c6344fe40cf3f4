/*
 * Picks and draws at most one frame tile for each cell corner of a route grid. DrawMap walks the
 * corners and asks ChooseTiles, which packs the four cells around a corner into a four-bit mask.
 * The mask settles the basic shape, and tests on the sides each route cell joins refine it into
 * bends, ends and dividing lines. Those tests ignore the direction of travel, so a route walked
 * backwards gives the same frame.
 */
#include "board_view/Tiles/RouteTileMap.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<RouteTileMap> registration;

using D = ElementDirection;

// Compares without order: in Up and out Left matches the pair Left, Up just as in Left and out Up
// does.
bool Pair(D in, D out, D a, D b) { return (in == a && out == b) || (in == b && out == a); }

// A cell's route, for the side tests; none where the cell is no route cell.
struct Cell {
    const RouteComponent* route = nullptr;
    explicit operator bool() const { return route != nullptr; }
    bool Has(D direction) const {
        return route != nullptr && (route->DirectionIn == direction || route->DirectionOut == direction);
    }
    bool End() const { return route != nullptr && route->EndPoint; }
};

// Folds a position outside the grid and a cell without a route into the same empty Cell. Every
// side test is false for it, so ChooseTiles can read x - 1 and y - 1 at the grid's edge without
// checks of its own.
Cell RouteAt(const RouteGrid& map, int x, int y) {
    const RouteComponent* cell = map.At(x, y);
    return Cell{cell != nullptr && cell->DirectionIn != D::None ? cell : nullptr};
}

}  // namespace

// The side tests of a cell; false for a cell that is no route cell.
#define ROUTE_TEST(Name)                                                                          \
    bool Name(const Cell& cell) {                                                                 \
        return cell && RouteTileMap::Is##Name(cell.route->DirectionIn, cell.route->DirectionOut); \
    }

namespace {
// The macro puts "Is" before the name, so Horizontal(cell) calls RouteTileMap::IsHorizontal; a new
// test needs its static member as well.
ROUTE_TEST(Horizontal)
ROUTE_TEST(Vertical)
ROUTE_TEST(LeftUp)
ROUTE_TEST(RightDown)
ROUTE_TEST(RightUp)
ROUTE_TEST(LeftDown)
ROUTE_TEST(Corner)
}  // namespace

#undef ROUTE_TEST

bool RouteTileMap::IsHorizontal(Direction in, Direction out) { return Pair(in, out, D::Left, D::Right); }
bool RouteTileMap::IsVertical(Direction in, Direction out) { return Pair(in, out, D::Up, D::Down); }
bool RouteTileMap::IsLeftUp(Direction in, Direction out) { return Pair(in, out, D::Left, D::Up); }
bool RouteTileMap::IsRightDown(Direction in, Direction out) { return Pair(in, out, D::Right, D::Down); }
bool RouteTileMap::IsRightUp(Direction in, Direction out) { return Pair(in, out, D::Right, D::Up); }
bool RouteTileMap::IsLeftDown(Direction in, Direction out) { return Pair(in, out, D::Left, D::Down); }
// True for the four bends and false for straight cells. A side that is None matches neither group,
// so Left with None is no corner.
bool RouteTileMap::IsCorner(Direction in, Direction out) {
    const auto vertical = [](D d) { return d == D::Up || d == D::Down; };
    const auto horizontal = [](D d) { return d == D::Left || d == D::Right; };
    return (vertical(in) && horizontal(out)) || (horizontal(in) && vertical(out));
}

// The member's name itself becomes the settings key, so renaming a list also renames its key in
// the layout data. Both Fields and ForEachList go through here: a list left out would be neither
// read from the settings nor visited by the layer.
void RouteTileMap::ForEachNamed(const std::function<void(const char*, TileList&)>& visit) {
#define ROUTE_LIST(name) visit(#name, name);
    ROUTE_LIST(_topSideTiles)
    ROUTE_LIST(_rightSideTiles)
    ROUTE_LIST(_bottomSideTiles)
    ROUTE_LIST(_leftSideTiles)
    ROUTE_LIST(_topLeftCornerTiles)
    ROUTE_LIST(_topRightCornerTiles)
    ROUTE_LIST(_bottomRightCornerTiles)
    ROUTE_LIST(_bottomLeftCornerTiles)
    ROUTE_LIST(_topLeftInnerCornerTiles)
    ROUTE_LIST(_topRightInnerCornerTiles)
    ROUTE_LIST(_bottomRightInnerCornerTiles)
    ROUTE_LIST(_bottomLeftInnerCornerTiles)
    ROUTE_LIST(_leftConnectionTiles)
    ROUTE_LIST(_rightConnectionTiles)
    ROUTE_LIST(_topDoubleSideTiles)
    ROUTE_LIST(_rightDoubleSideTiles)
    ROUTE_LIST(_bottomDoubleSideTiles)
    ROUTE_LIST(_leftDoubleSideTiles)
    ROUTE_LIST(_topDoubleInnerCornerTiles)
    ROUTE_LIST(_rightDoubleInnerCornerTiles)
    ROUTE_LIST(_bottomDoubleInnerCornerTiles)
    ROUTE_LIST(_leftDoubleInnerCornerTiles)
    ROUTE_LIST(_bottomRightDoubleHorizontalCornerTiles)
    ROUTE_LIST(_bottomLeftDoubleHorizontalCornerTiles)
    ROUTE_LIST(_topRightDoubleHorizontalCornerTiles)
    ROUTE_LIST(_topLeftDoubleHorizontalCornerTiles)
    ROUTE_LIST(_bottomLeftDoubleVerticalCornerTiles)
    ROUTE_LIST(_bottomRightDoubleVerticalCornerTiles)
    ROUTE_LIST(_topLeftDoubleVerticalCornerTiles)
    ROUTE_LIST(_topRightDoubleVerticalCornerTiles)
    ROUTE_LIST(_bottomDoubleCornerTiles)
    ROUTE_LIST(_topDoubleCornerTiles)
    ROUTE_LIST(_leftDoubleCornerTiles)
    ROUTE_LIST(_rightDoubleCornerTiles)
    ROUTE_LIST(_bottomLeftHorizontalEndpointTiles)
    ROUTE_LIST(_bottomRightHorizontalEndpointTiles)
    ROUTE_LIST(_topLeftHorizontalEndpointTiles)
    ROUTE_LIST(_topRightHorizontalEndpointTiles)
    ROUTE_LIST(_topLeftVerticalEndpointTiles)
    ROUTE_LIST(_topRightVerticalEndpointTiles)
    ROUTE_LIST(_bottomLeftVerticalEndpointTiles)
    ROUTE_LIST(_bottomRightVerticalEndpointTiles)
    ROUTE_LIST(_topLeftInnerDoubleCornerTiles)
    ROUTE_LIST(_topRightInnerDoubleCornerTiles)
    ROUTE_LIST(_bottomLeftInnerDoubleCornerTiles)
    ROUTE_LIST(_bottomRightInnerDoubleCornerTiles)
    ROUTE_LIST(_topLeftHorizontalInnerCornerTiles)
    ROUTE_LIST(_topRightHorizontalInnerCornerTiles)
    ROUTE_LIST(_bottomLeftHorizontalInnerCornerTiles)
    ROUTE_LIST(_bottomRightHorizontalInnerCornerTiles)
    ROUTE_LIST(_bottomLeftHorizontalDoubleEndpointTiles)
    ROUTE_LIST(_bottomRightHorizontalDoubleEndpointTiles)
    ROUTE_LIST(_topLeftHorizontalDoubleEndpointTiles)
    ROUTE_LIST(_topRightHorizontalDoubleEndpointTiles)
    ROUTE_LIST(_topLeftVerticalDoubleEndpointTiles)
    ROUTE_LIST(_topRightVerticalDoubleEndpointTiles)
    ROUTE_LIST(_bottomLeftVerticalDoubleEndpointTiles)
    ROUTE_LIST(_bottomRightVerticalDoubleEndpointTiles)
#undef ROUTE_LIST
}

// Corner (x, y) is the lower-left corner of cell (x, y), so that cell is the upper right one of
// the four. The mask holds upper left, upper right, lower left and lower right from the highest
// bit down. For a single route cell at (0, 0) that is no end, corner (0, 0) gives 0b0100 and the
// bottom-left corner, and corner (1, 1) gives 0b0010 and the top-right corner.
const TileList* RouteTileMap::ChooseTiles(const RouteGrid& map, int x, int y) {
    const Cell ul = RouteAt(map, x - 1, y), ur = RouteAt(map, x, y), ll = RouteAt(map, x - 1, y - 1),
               lr = RouteAt(map, x, y - 1);
    const int mask = (ul ? 8 : 0) | (ur ? 4 : 0) | (ll ? 2 : 0) | (lr ? 1 : 0);
    switch (mask) {
        // The two set cells touch only at this corner, so one tile has to carry the edges of both.
        case 0b1001:
            return &_leftConnectionTiles;
        case 0b0110:
            return &_rightConnectionTiles;
        // With three cells set, the special tiles are for two neighbours whose routes do not join
        // across their shared edge, so that a dividing line meets the inner corner. With ul
        // joining left and up above a horizontal ll, neither route uses the edge between them. The
        // three tests exclude each other, as each wants a different shape of ll; any other mix
        // takes the plain inner corner. The next three masks follow the same pattern, turned.
        case 0b1011:  // UR missing
            if (LeftUp(ul) && RightDown(ll)) return &_bottomRightHorizontalInnerCornerTiles;
            if (Horizontal(ll) && LeftUp(ul)) return &_topRightDoubleHorizontalCornerTiles;
            if (Vertical(ll) && RightDown(lr)) return &_bottomRightDoubleVerticalCornerTiles;
            return &_topRightInnerCornerTiles;
        case 0b1110:  // LR missing
            if (RightUp(ul) && LeftDown(ll)) return &_topRightHorizontalInnerCornerTiles;
            if (Horizontal(ul) && LeftDown(ll)) return &_bottomLeftDoubleHorizontalCornerTiles;
            if (Vertical(ul) && RightUp(ur)) return &_topRightDoubleVerticalCornerTiles;
            return &_bottomRightInnerCornerTiles;
        case 0b1101:  // LL missing
            if (LeftUp(ur) && RightDown(lr)) return &_topLeftHorizontalInnerCornerTiles;
            if (Horizontal(ur) && RightDown(lr)) return &_bottomRightDoubleHorizontalCornerTiles;
            if (Vertical(ur) && LeftUp(ul)) return &_topLeftDoubleVerticalCornerTiles;
            return &_bottomLeftInnerCornerTiles;
        case 0b0111:  // UL missing
            if (RightUp(ur) && LeftDown(lr)) return &_bottomLeftHorizontalInnerCornerTiles;
            if (Horizontal(lr) && RightUp(ur)) return &_topLeftDoubleHorizontalCornerTiles;
            if (Vertical(lr) && LeftDown(ll)) return &_bottomLeftDoubleVerticalCornerTiles;
            return &_topLeftInnerCornerTiles;
        // A lone cell that is an end is asked whether it joins the side edge touching this corner,
        // here the left edge of lr. An end joining left and down takes the horizontal piece, one
        // joining up and down the vertical piece. For ll and ul the edge in question is the right
        // one.
        case 0b0001:
            if (lr.End()) return lr.Has(D::Left) ? &_topLeftHorizontalEndpointTiles : &_bottomLeftVerticalEndpointTiles;
            return &_topLeftCornerTiles;
        case 0b0010:
            if (ll.End())
                return ll.Has(D::Right) ? &_topRightHorizontalEndpointTiles : &_bottomRightVerticalEndpointTiles;
            return &_topRightCornerTiles;
        case 0b1000:
            if (ul.End())
                return ul.Has(D::Right) ? &_bottomRightHorizontalEndpointTiles : &_topRightVerticalEndpointTiles;
            return &_bottomRightCornerTiles;
        case 0b0100:
            if (ur.End()) return ur.Has(D::Left) ? &_bottomLeftHorizontalEndpointTiles : &_topLeftVerticalEndpointTiles;
            return &_bottomLeftCornerTiles;
        // Two neighbours make a straight side unless their routes bend apart, here ll to the left
        // and down and lr to the right and down. That test comes first, so two ends that also bend
        // apart still take the double corner. The test for two ends looks at the flags alone, not
        // at the directions. The next three masks do the same for the other sides.
        case 0b0011:
            if (LeftDown(ll) && RightDown(lr)) return &_bottomDoubleCornerTiles;
            if (lr.End() && ll.End()) return &_topLeftVerticalDoubleEndpointTiles;
            return &_topSideTiles;
        case 0b1010:
            if (LeftUp(ul) && LeftDown(ll)) return &_leftDoubleCornerTiles;
            if (ul.End() && ll.End()) return &_topRightHorizontalDoubleEndpointTiles;
            return &_rightSideTiles;
        case 0b1100:
            if (LeftUp(ul) && RightUp(ur)) return &_topDoubleCornerTiles;
            if (ur.End() && ul.End()) return &_bottomLeftVerticalDoubleEndpointTiles;
            return &_bottomSideTiles;
        case 0b0101:
            if (RightUp(ur) && RightDown(lr)) return &_rightDoubleCornerTiles;
            if (ur.End() && lr.End()) return &_topLeftHorizontalDoubleEndpointTiles;
            return &_leftSideTiles;
        // All four cells are route cells, so there is no outer edge here and only lines between
        // routes remain. The first match wins, and the bends come before the straight lines
        // because they say more about the shape.
        case 0b1111:
            // Nested bends: ur joins ul and lr and so passes around the corner, while ll turns
            // away from it. The line between them bends as well.
            if (LeftDown(ur) && LeftDown(ll)) return &_topRightInnerDoubleCornerTiles;
            if (RightDown(ul) && RightDown(lr)) return &_topLeftInnerDoubleCornerTiles;
            if (LeftUp(lr) && LeftUp(ur)) return &_bottomRightInnerDoubleCornerTiles;
            if (RightUp(lr) && RightUp(ul)) return &_bottomLeftInnerDoubleCornerTiles;
            if (RightUp(ur) && RightUp(ll)) return &_bottomLeftInnerDoubleCornerTiles;
            if (LeftUp(ul) && LeftUp(lr)) return &_bottomRightInnerDoubleCornerTiles;
            // A route turning back on itself: it passes from ul through ur and lr to ll, so the
            // line between its two arms comes in from the left and stops at this corner. The next
            // three tests are the same turn, open to the right, the top and the bottom.
            if (LeftDown(ur) && LeftUp(lr)) return &_leftDoubleInnerCornerTiles;
            if (RightDown(ul) && RightUp(ll)) return &_rightDoubleInnerCornerTiles;
            if (LeftUp(lr) && RightUp(ll)) return &_topDoubleInnerCornerTiles;
            if (LeftDown(ur) && RightDown(ul)) return &_bottomDoubleInnerCornerTiles;
            // One horizontal cell in the upper row and one in the lower row, in any columns, mean
            // a horizontal line. This goes before the vertical tests: with ul and lr horizontal,
            // ur vertical and ll a bend, both would match and the horizontal line is taken.
            if ((Horizontal(ul) && Horizontal(ll)) || (Horizontal(ur) && Horizontal(lr)) ||
                (Horizontal(ur) && Horizontal(ll)) || (Horizontal(lr) && Horizontal(ul))) {
                return &_bottomDoubleSideTiles;
            }
            // A vertical cell next to a bend in the other column counts as well as two vertical
            // ones, so the line goes on beside a route that is just turning.
            if (Vertical(ul) && (Vertical(ur) || Corner(ur))) return &_leftDoubleSideTiles;
            if (Vertical(lr) && (Vertical(ll) || Corner(ll))) return &_leftDoubleSideTiles;
            if (Vertical(lr) && (Vertical(ul) || Corner(ul))) return &_leftDoubleSideTiles;
            if (Vertical(ur) && (Vertical(ll) || Corner(ll))) return &_leftDoubleSideTiles;
            // Reached when only one row is straight. With ul and ur horizontal above ll joining
            // left and down and lr joining right and down, no earlier test matches, yet the upper
            // route still needs its line.
            if ((Horizontal(ul) && Horizontal(ur)) || (Horizontal(ll) && Horizontal(lr))) {
                return &_bottomDoubleSideTiles;
            }
            return nullptr;
        // The cases above cover all masks from 1 to 15, so only a corner without route cells gets
        // here.
        default:
            return nullptr;
    }
}

void RouteTileMap::DrawMap(const RouteGrid& map) {
    // The loops include the far edge because there is one more corner than cells each way: a grid
    // of 3 by 2 cells has 4 by 3 corners. Stopping earlier would leave the frame open on the right
    // and at the top.
    for (int x = 0; x <= map.Width(); ++x) {
        for (int y = 0; y <= map.Height(); ++y) {
            const TileList* list = ChooseTiles(map, x, y);
            // An empty list counts like no list, so a layout can leave out pieces it has no tiles
            // for.
            if (list != nullptr && !list->empty()) {
                DrawRandomTile(*list, {static_cast<float>(x) * _tileSize.x, static_cast<float>(y) * _tileSize.y});
            }
        }
    }
}

}  // namespace Tidewell::Game
