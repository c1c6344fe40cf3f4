#pragma once
// Boards for tests, written as one would draw them: one string per row, top row first, cells apart by
// spaces. A cell is  [cell marks] [decorators:] piece [/floor]  and the board is linked (neighbours and
// exit nodes) once every cell is in.
//
//   #        no cell (a hole)                  .        an empty cell
// Cell marks, before the rest:  @ ghost   ! closed   ~ water   * emitter (launching down; *< *^ *> launch
//   left, up, right)   @d ghost of an emitter launching d   +d turn arrow to d   & rope trap   % sleep trap
//   $ exit   =dd route through the cell, its two directions in order
//   {n escort emitter releasing n cars, which face down or the direction written after n
// Pieces (n is a level digit, [c] colour letters, d a direction  v < ^ >  that defaults to down):
//   p b r y g o c   chip: purple blue red yellow green orange cyan; then ? for a hint copy, m for a mark
//   J B P           joker, bomb, police (then ? for a hint copy)
//   D  F  G  W      destroyer, artifact, artifact exit, barge
//   En Yn           escort and escort car of level n
//   Sn T I Z        shell of level n, turtle, iceberg, plague
//   An Vn Hn        satellite, volcano, chest of level n
//   Un[c] Qn        buoy of level n (coloured when a colour follows), charge of level n
//   Kn k            block of level n, block dummy
//   N[c] n M[c] m   container with its wanted colours and its dummy; random container and its dummy
// Decorators, outermost first, each ending in a colon:
//   Rn:  rope of level n (Rnt: a trap rope)   D:  dirt (Dt: a trap)   X:  box   Xc:  box of colour c
// Floors after a slash:  /o oil   /p pad   /s spread   /tn strip of level n (one lane, then d; a final 2 for
// two lanes)   /u strip dummy
//
// So  "R2:r/o"  is a red chip in a rope of level 2 on oil, and  "~."  an empty water cell.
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
#include "board/Slot.h"

#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tidewell::Game::Testing {

class TextBoard {
public:
    // Throws std::invalid_argument naming the cell for anything it cannot read, and for rows of unequal length.
    explicit TextBoard(const std::vector<std::string>& rows) {
        std::vector<std::vector<std::string>> cells;
        for (const auto& row : rows) {
            std::istringstream words(row);
            std::vector<std::string> tokens;
            for (std::string token; words >> token;) tokens.push_back(token);
            if (!cells.empty() && tokens.size() != cells.front().size()) Fail(row, "rows of unequal length");
            cells.push_back(tokens);
        }
        const int height = static_cast<int>(cells.size());
        const int width = height == 0 ? 0 : static_cast<int>(cells.front().size());
        Field = std::make_shared<SlotMatrix>(Render::Vector2Int{width, height}, nullptr);
        for (int row = 0; row < height; ++row) {
            for (int x = 0; x < width; ++x) Place(cells[row][x], {x, height - 1 - row});
        }
        for (const auto& slot : *Field) {
            if (!slot) continue;
            slot->UpdateSideNodes();
            slot->UpdateExitNodes();
        }
    }

    Slot& At(int x, int y) const {
        auto& slot = Field->Item(x, y);
        if (!slot) throw std::invalid_argument("no cell at " + std::to_string(x) + "," + std::to_string(y));
        return *slot;
    }
    std::shared_ptr<IElement> Element(int x, int y) const { return At(x, y).Element; }
    template <class T>
    std::shared_ptr<T> Get(int x, int y) const {
        return std::dynamic_pointer_cast<T>(At(x, y).Element);
    }

    std::shared_ptr<SlotMatrix> Field;

private:
    [[noreturn]] static void Fail(const std::string& token, const std::string& why) {
        throw std::invalid_argument("board cell \"" + token + "\": " + why);
    }

    // Reads one part of a cell's text from `at` onward.
    struct Reader {
        const std::string& token;
        std::size_t at = 0;

        bool Done() const { return at >= token.size(); }
        char Peek() const { return Done() ? '\0' : token[at]; }
        bool Take(char c) {
            if (Peek() != c) return false;
            ++at;
            return true;
        }
        int Number() {
            if (Done() || token[at] < '0' || token[at] > '9') Fail(token, "a level digit is missing");
            return token[at++] - '0';
        }
        std::optional<ElementColor> Color() {
            const auto color = ColorOf(Peek());
            if (color) ++at;
            return color;
        }
        std::shared_ptr<std::vector<ElementColor>> Colors() {
            auto colors = std::make_shared<std::vector<ElementColor>>();
            while (const auto color = Color()) colors->push_back(*color);
            return colors;
        }
        ElementDirection Direction() { return OptionalDirection().value_or(ElementDirection::Down); }
        ElementDirection RequiredDirection() {
            const auto direction = OptionalDirection();
            if (!direction) Fail(token, "a direction is missing");
            return *direction;
        }
        std::optional<ElementDirection> OptionalDirection() {
            switch (Peek()) {
                case 'v':
                    ++at;
                    return ElementDirection::Down;
                case '<':
                    ++at;
                    return ElementDirection::Left;
                case '^':
                    ++at;
                    return ElementDirection::Up;
                case '>':
                    ++at;
                    return ElementDirection::Right;
                default:
                    return std::nullopt;
            }
        }
    };

    static std::optional<ElementColor> ColorOf(char letter) {
        switch (letter) {
            case 'p':
                return ElementColor::Purple;
            case 'b':
                return ElementColor::Blue;
            case 'r':
                return ElementColor::Red;
            case 'y':
                return ElementColor::Yellow;
            case 'g':
                return ElementColor::Green;
            case 'o':
                return ElementColor::Orange;
            case 'c':
                return ElementColor::Cyan;
            default:
                return std::nullopt;
        }
    }

    void Place(const std::string& token, Render::Vector2Int position) {
        if (token == "#") return;
        auto slot = std::make_shared<Slot>();
        slot->Field = Field;
        slot->Position = position;
        Field->Item(position) = slot;

        Reader marks{token};
        for (bool reading = true; reading;) {
            switch (marks.Peek()) {
                case '@':
                    ++marks.at;
                    slot->Ghost = true;
                    slot->EmitDirection = marks.OptionalDirection().value_or(ElementDirection::None);
                    break;
                case '!':
                    ++marks.at;
                    slot->Closed = true;
                    break;
                case '~':
                    ++marks.at;
                    slot->Water = true;
                    break;
                case '*':
                    ++marks.at;
                    slot->Emitter = true;
                    slot->EmitDirection = marks.OptionalDirection().value_or(ElementDirection::Down);
                    break;
                case '+':
                    ++marks.at;
                    slot->Turn = true;
                    slot->TurnDirection = marks.RequiredDirection();
                    break;
                case '&':
                    ++marks.at;
                    slot->TrapLock = true;
                    break;
                case '%':
                    ++marks.at;
                    slot->TrapSleep = true;
                    break;
                case '$':
                    ++marks.at;
                    slot->Exit = true;
                    break;
                case '=': {
                    ++marks.at;
                    slot->Route = true;
                    const auto first = marks.RequiredDirection();
                    slot->RouteDirections = {first, marks.RequiredDirection()};
                    break;
                }
                case '{':
                    ++marks.at;
                    slot->EscortEmitter = true;
                    slot->EscortTotal = marks.Number();
                    slot->EmitDirection = marks.OptionalDirection().value_or(ElementDirection::Down);
                    break;
                default:
                    reading = false;
                    break;
            }
        }
        std::string rest = token.substr(marks.at);
        if (const auto slash = rest.find('/'); slash != std::string::npos) {
            slot->SetFloor(ReadFloor(token, rest.substr(slash + 1)));
            rest.resize(slash);
        }
        std::vector<std::string> parts;
        for (std::size_t colon; (colon = rest.find(':')) != std::string::npos; rest.erase(0, colon + 1)) {
            parts.push_back(rest.substr(0, colon));
        }
        std::shared_ptr<IElement> element = ReadPiece(token, rest);
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            auto decorator = ReadDecorator(token, *part);
            decorator->SetElement(element);
            element = decorator;
        }
        slot->SetElement(element);
    }

    static std::shared_ptr<IFloor> ReadFloor(const std::string& token, const std::string& text) {
        Reader r{text};
        std::shared_ptr<IFloor> floor;
        if (r.Take('o')) {
            floor = std::make_shared<Oil>();
        } else if (r.Take('p')) {
            floor = std::make_shared<Pad>();
        } else if (r.Take('s')) {
            floor = std::make_shared<Spread>();
        } else if (r.Take('t')) {
            const int level = r.Number();
            const auto direction = r.Direction();
            floor = std::make_shared<Strip>(level, r.Take('2') ? 2 : 1, direction);
        } else if (r.Take('u')) {
            floor = std::make_shared<StripDummy>();
        }
        if (!floor || !r.Done()) Fail(token, "unknown floor \"" + text + "\"");
        return floor;
    }

    static std::shared_ptr<BaseDecorator> ReadDecorator(const std::string& token, const std::string& text) {
        Reader r{text};
        std::shared_ptr<BaseDecorator> decorator;
        if (r.Take('R')) {
            const int level = r.Number();
            decorator = std::make_shared<RopeDecorator>(level, r.Take('t'));
        } else if (r.Take('D')) {
            decorator = std::make_shared<DirtDecorator>(r.Take('t'));
        } else if (r.Take('X')) {
            decorator = std::make_shared<BoxDecorator>(r.Color());
        }
        if (!decorator || !r.Done()) Fail(token, "unknown decorator \"" + text + "\"");
        return decorator;
    }

    static std::shared_ptr<IElement> ReadPiece(const std::string& token, const std::string& text) {
        if (text.empty() || text == ".") return nullptr;
        Reader r{text};
        std::shared_ptr<IElement> piece;
        if (const auto color = r.Color()) {
            const bool hint = r.Take('?');
            const bool mark = r.Take('m');
            piece = std::make_shared<Chip>(r.Direction(), *color, hint, mark);
        } else {
            switch (text[r.at++]) {
                case 'J': {
                    const bool hint = r.Take('?');
                    piece = std::make_shared<Joker>(r.Direction(), hint);
                    break;
                }
                case 'B': {
                    const bool hint = r.Take('?');
                    piece = std::make_shared<Bomb>(r.Direction(), hint);
                    break;
                }
                case 'P': {
                    const bool hint = r.Take('?');
                    piece = std::make_shared<Police>(r.Direction(), hint);
                    break;
                }
                case 'D':
                    piece = std::make_shared<Destroyer>(r.Direction());
                    break;
                case 'F':
                    piece = std::make_shared<Artifact>(r.Direction());
                    break;
                case 'G':
                    piece = std::make_shared<ArtifactExit>(r.Direction());
                    break;
                case 'W':
                    piece = std::make_shared<Barge>(r.Direction());
                    break;
                case 'E': {
                    const int level = r.Number();
                    piece = std::make_shared<Escort>(r.Direction(), level);
                    break;
                }
                case 'Y': {
                    const int level = r.Number();
                    piece = std::make_shared<EscortDummy>(r.Direction(), level);
                    break;
                }
                case 'S': {
                    const int level = r.Number();
                    piece = std::make_shared<Shell>(r.Direction(), level);
                    break;
                }
                case 'T':
                    piece = std::make_shared<Turtle>();
                    break;
                case 'I':
                    piece = std::make_shared<Iceberg>();
                    break;
                case 'Z':
                    piece = std::make_shared<Plague>();
                    break;
                case 'A':
                    piece = std::make_shared<Satellite>(r.Number());
                    break;
                case 'V':
                    piece = std::make_shared<Volcano>(r.Number());
                    break;
                case 'H':
                    piece = std::make_shared<Chest>(r.Number());
                    break;
                case 'U': {
                    const int level = r.Number();
                    piece = std::make_shared<Buoy>(level, r.Color());
                    break;
                }
                case 'Q': {
                    const int level = r.Number();
                    piece = std::make_shared<Charge>(r.Direction(), level);
                    break;
                }
                case 'K': {
                    const int level = r.Number();
                    piece = std::make_shared<Block>(r.Direction(), level);
                    break;
                }
                case 'k':
                    piece = std::make_shared<BlockDummy>(r.Direction());
                    break;
                case 'N':
                    piece = std::make_shared<Container>(r.Colors());
                    break;
                case 'n':
                    piece = std::make_shared<ContainerDummy>();
                    break;
                case 'M':
                    piece = std::make_shared<RandomContainer>(r.Colors());
                    break;
                case 'm':
                    piece = std::make_shared<RandomContainerDummy>();
                    break;
                default:
                    break;
            }
        }
        if (!piece || !r.Done()) Fail(token, "unknown piece \"" + text + "\"");
        return piece;
    }
};

// The pieces of a board as TextBoard reads them, one string per row, top row first, cells apart by one space:
// "#" a hole, "." an empty cell, else the piece's letter (a chip's colour, then ? for a hint copy; J B P,
// then ? for a hint copy; D F G W; E Y) and its direction unless that is down or none, after the letter of
// each decorator and a colon (R D X). Pieces of other kinds draw as "x".
inline std::string DrawPiece(const std::shared_ptr<IElement>& element) {
    if (!element) return ".";
    if (const auto decorator = std::dynamic_pointer_cast<IDecorator>(element)) {
        const char* letter = std::dynamic_pointer_cast<RopeDecorator>(element)   ? "R:"
                             : std::dynamic_pointer_cast<DirtDecorator>(element) ? "D:"
                                                                                 : "X:";
        return letter + DrawPiece(decorator->GetElement());
    }
    std::string text = "x";
    if (const auto chip = std::dynamic_pointer_cast<Chip>(element)) {
        text = std::string(1, "pbrygoc"[static_cast<int>(chip->Color)]) + (chip->Hint ? "?" : "");
    } else if (const auto joker = std::dynamic_pointer_cast<Joker>(element)) {
        text = joker->Hint ? "J?" : "J";
    } else if (const auto bomb = std::dynamic_pointer_cast<Bomb>(element)) {
        text = bomb->Hint ? "B?" : "B";
    } else if (const auto police = std::dynamic_pointer_cast<Police>(element)) {
        text = police->Hint ? "P?" : "P";
    } else if (std::dynamic_pointer_cast<Destroyer>(element)) {
        text = "D";
    } else if (std::dynamic_pointer_cast<ArtifactExit>(element)) {
        text = "G";
    } else if (std::dynamic_pointer_cast<Artifact>(element)) {
        text = "F";
    } else if (std::dynamic_pointer_cast<Barge>(element)) {
        text = "W";
    } else if (std::dynamic_pointer_cast<Escort>(element)) {
        text = "E";
    } else if (std::dynamic_pointer_cast<EscortDummy>(element)) {
        text = "Y";
    }
    switch (element->GetDirection()) {
        case ElementDirection::Left:
            return text + "<";
        case ElementDirection::Up:
            return text + "^";
        case ElementDirection::Right:
            return text + ">";
        case ElementDirection::Down:
        case ElementDirection::None:
            break;
    }
    return text;
}

inline std::vector<std::string> Draw(const SlotMatrix& field) {
    std::vector<std::string> rows;
    const auto size = field.Size();
    for (int y = size.y - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < size.x; ++x) {
            if (x > 0) row += ' ';
            const auto& slot = field.Item(x, y);
            row += slot ? DrawPiece(slot->Element) : "#";
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace Tidewell::Game::Testing
