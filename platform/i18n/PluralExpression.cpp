/*
 * Compiles a plural rule's text into a flat vector of nodes and evaluates that tree for a count.
 * Parse hands an empty expression to a Parser, whose methods call one another from the loosest
 * operator to the tightest and append a node after its operands, so children have lower indices
 * than their parent. Those methods return a node index, or -1 after a failure, which each caller
 * passes straight up. Evaluate later starts at _root and follows the indices, holding no state
 * between calls.
 */
#include "platform/i18n/PluralExpression.h"

#include <algorithm>
#include <limits>
#include <string>

namespace I18n {

// Recursive descent over C's precedence levels, lowest first:
//   conditional := or [ "?" conditional ":" conditional ]
//   or := and { "||" and }            and := equality { "&&" equality }
//   equality := relation { ("==" | "!=") relation }
//   relation := sum { ("<" | ">" | "<=" | ">=") sum }
//   sum := product { ("+" | "-") product }
//   product := unary { ("*" | "/" | "%") unary }
//   unary := "!" unary | primary     primary := number | "n" | "(" conditional ")"
class PluralExpression::Parser {
public:
    Parser(std::string_view text, PluralExpression& out) : _text(text), _out(out) {}

    bool Run(std::string& error) {
        int root = Conditional();
        SkipBlanks();
        // A complete expression may still leave text behind: "1 2" stops after the 1 and is
        // refused here. With a negative root the error is already set.
        if (root >= 0 && _position != _text.size()) Fail("unexpected \"" + std::string(1, _text[_position]) + "\"");
        if (!_error.empty()) {
            error = _error;
            return false;
        }
        _out._root = root;
        return true;
    }

private:
    // Nesting guard: every level of parentheses, "!" or "?:" passes through here.
    struct Nesting {
        explicit Nesting(Parser& p) : parser(p) { ++parser._nesting; }
        ~Nesting() { --parser._nesting; }
        Parser& parser;
    };

    int Conditional() {
        Nesting guard(*this);
        // Checked on the way down, because parentheses add no node and Add would not notice them.
        // The outermost call counts as one level, so 63 nested pairs pass and a 64th is refused.
        if (_nesting > MaxDepth) return Fail("the expression is nested too deeply");
        int condition = Or();
        if (condition < 0 || !Accept("?")) return condition;
        int then = Conditional();
        if (then < 0) return -1;
        if (!Accept(":")) return Fail("\":\" expected");
        // Recursing for the last operand groups choices to the right: in "n==1 ? 0 : n==2 ? 1 : 2"
        // the second choice becomes the else operand of the first.
        int otherwise = Conditional();
        if (otherwise < 0) return -1;
        return Add(Op::Conditional, condition, then, otherwise);
    }

    int Or() { return Binary(&Parser::And, {{"||", Op::Or}}); }
    int And() { return Binary(&Parser::Equality, {{"&&", Op::And}}); }
    int Equality() { return Binary(&Parser::Relation, {{"==", Op::Equal}, {"!=", Op::NotEqual}}); }
    int Relation() {
        // Two-character operators first, so "<=" is not read as "<".
        return Binary(&Parser::Sum,
                      {{"<=", Op::LessEqual}, {">=", Op::GreaterEqual}, {"<", Op::Less}, {">", Op::Greater}});
    }
    int Sum() { return Binary(&Parser::Product, {{"+", Op::Add}, {"-", Op::Subtract}}); }
    int Product() { return Binary(&Parser::Unary, {{"*", Op::Multiply}, {"/", Op::Divide}, {"%", Op::Remainder}}); }

    struct Operator {
        std::string_view token;
        Op op;
    };

    // Parses one precedence level, with operand as the next tighter one. Each round wraps the tree
    // so far as the left operand, so "n-1-1" becomes (n-1)-1. Operators are tried in list order
    // and the first match wins.
    int Binary(int (Parser::*operand)(), std::initializer_list<Operator> operators) {
        int left = (this->*operand)();
        while (left >= 0) {
            const Operator* found = nullptr;
            for (const auto& candidate : operators)
                if (Accept(candidate.token)) {
                    found = &candidate;
                    break;
                }
            if (!found) break;
            int right = (this->*operand)();
            if (right < 0) return -1;
            left = Add(found->op, left, right);
        }
        return left;
    }

    int Unary() {
        SkipBlanks();
        // "!=" is an operator of its own and never starts an operand.
        if (Peek() == '!' && PeekAt(1) != '=') {
            ++_position;
            // A run of "!" recurses before any node exists, so it needs the nesting count as well.
            Nesting guard(*this);
            if (_nesting > MaxDepth) return Fail("the expression is nested too deeply");
            int operand = Unary();
            if (operand < 0) return -1;
            return Add(Op::Not, operand);
        }
        return Primary();
    }

    int Primary() {
        SkipBlanks();
        char c = Peek();
        if (c == 'n') {
            ++_position;
            return Add(Op::Variable);
        }
        if (c >= '0' && c <= '9') {
            std::uint64_t value = 0;
            while (Peek() >= '0' && Peek() <= '9') {
                auto digit = static_cast<std::uint64_t>(Peek() - '0');
                // Tests value * 10 + digit against the limit without computing it. After
                // 1844674407370955161 a digit 5 still fits, giving the highest 64-bit value, while
                // a 6 is refused.
                if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
                    return Fail("a number does not fit in 64 bits");
                value = value * 10 + digit;
                ++_position;
            }
            int node = Add(Op::Number);
            if (node >= 0) _out._nodes[static_cast<std::size_t>(node)].value = value;
            return node;
        }
        if (c == '(') {
            ++_position;
            int inner = Conditional();
            if (inner < 0) return -1;
            if (!Accept(")")) return Fail("\")\" expected");
            return inner;
        }
        // Peek gives a zero character at the end, but the text could hold one too, so the position
        // decides which message applies.
        if (_position >= _text.size()) return Fail("unexpected end");
        return Fail("unexpected \"" + std::string(1, c) + "\"");
    }

    // Appends a node and records the height of its subtree, a leaf being 1. This limits what the
    // nesting count misses: "1+1+1+..." is parsed in a loop, yet each sum sits one level above the
    // last, so 64 terms fit and 65 do not. Evaluate recurses along this height.
    int Add(Op op, int a = -1, int b = -1, int c = -1) {
        int depth = 1;
        for (int child : {a, b, c})
            if (child >= 0) depth = std::max(depth, _depths[static_cast<std::size_t>(child)] + 1);
        if (depth > MaxDepth) return Fail("the expression is nested too deeply");
        _out._nodes.push_back({op, 0, a, b, c});
        _depths.push_back(depth);
        return static_cast<int>(_out._nodes.size() - 1);
    }

    // Blanks are consumed even when the token does not match, which is harmless between tokens.
    // Near the end substr yields a shorter piece, which compares unequal.
    bool Accept(std::string_view token) {
        SkipBlanks();
        if (_text.substr(_position, token.size()) != token) return false;
        _position += token.size();
        return true;
    }
    void SkipBlanks() {
        while (_position < _text.size() && (_text[_position] == ' ' || _text[_position] == '\t' ||
                                            _text[_position] == '\n' || _text[_position] == '\r'))
            ++_position;
    }
    char Peek() const { return PeekAt(0); }
    char PeekAt(std::size_t ahead) const { return _position + ahead < _text.size() ? _text[_position + ahead] : '\0'; }
    int Fail(std::string message) {
        // The first message is the one nearest the cause, so later ones do not replace it.
        if (_error.empty()) _error = std::move(message);
        return -1;
    }

    std::string_view _text;
    PluralExpression& _out;
    // Runs parallel to _out._nodes: the entry at an index is the height of that node's subtree.
    std::vector<int> _depths;
    std::size_t _position = 0;
    int _nesting = 0;
    std::string _error;
};

Result<PluralExpression> PluralExpression::Parse(std::string_view text) {
    if (text.size() > MaxLength) return Result<PluralExpression>::Failure("Plural expression is too long");
    PluralExpression expression;
    std::string error;
    if (!Parser(text, expression).Run(error))
        return Result<PluralExpression>::Failure("Bad plural expression \"" + std::string(text) + "\": " + error);
    return expression;
}

// A default-made expression has no root and gives 0 for every count.
std::uint64_t PluralExpression::Evaluate(std::uint64_t n) const { return _root < 0 ? 0 : Evaluate(_root, n); }

std::uint64_t PluralExpression::Evaluate(int index, std::uint64_t n) const {
    const Node& node = _nodes[static_cast<std::size_t>(index)];
    // Operands are evaluated on demand. Leaves therefore never follow their -1 indices, and "&&",
    // "||" and "?:" skip the operand they do not need.
    auto a = [&] { return Evaluate(node.a, n); };
    auto b = [&] { return Evaluate(node.b, n); };
    switch (node.op) {
        case Op::Number:
            return node.value;
        case Op::Variable:
            return n;
        case Op::Not:
            return a() == 0 ? 1 : 0;
        case Op::Multiply:
            return a() * b();
        case Op::Divide: {
            std::uint64_t left = a(), right = b();
            return right == 0 ? 0 : left / right;
        }
        case Op::Remainder: {
            std::uint64_t left = a(), right = b();
            return right == 0 ? 0 : left % right;
        }
        case Op::Add:
            return a() + b();
        case Op::Subtract:
            // Wraps below zero: "n-2" for n = 1 is the highest 64-bit value, so "n-2 > 5" is true
            // there.
            return a() - b();
        case Op::Less:
            return a() < b() ? 1 : 0;
        case Op::Greater:
            return a() > b() ? 1 : 0;
        case Op::LessEqual:
            return a() <= b() ? 1 : 0;
        case Op::GreaterEqual:
            return a() >= b() ? 1 : 0;
        case Op::Equal:
            return a() == b() ? 1 : 0;
        case Op::NotEqual:
            return a() != b() ? 1 : 0;
        case Op::And:
            return a() != 0 && b() != 0 ? 1 : 0;
        case Op::Or:
            return a() != 0 || b() != 0 ? 1 : 0;
        case Op::Conditional:
            return a() != 0 ? b() : Evaluate(node.c, n);
    }
    return 0;
}

}  // namespace I18n
