#pragma once
// The plural rule expression of a catalog ("n%10==1 && n%100!=11 ? 0 : ..."), parsed once and evaluated for
// each count. The grammar is C's, restricted to what plural rules use: unsigned integers, the variable n,
// ?: || && == != < > <= >= + - * / % !, and parentheses. Arithmetic is unsigned 64-bit and wraps; a division
// or remainder by zero gives 0. Text that is not such an expression, a number that does not fit in 64 bits,
// or a tree deeper than MaxDepth is refused, so a hostile catalog can neither crash nor exhaust the stack.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/i18n/Result.h"

namespace I18n {

class PluralExpression {
public:
    static constexpr int MaxDepth = 64;
    static constexpr std::size_t MaxLength = 1024;

    static Result<PluralExpression> Parse(std::string_view text);

    std::uint64_t Evaluate(std::uint64_t n) const;

private:
    enum class Op : std::uint8_t {
        Number,
        Variable,
        Not,
        Multiply,
        Divide,
        Remainder,
        Add,
        Subtract,
        Less,
        Greater,
        LessEqual,
        GreaterEqual,
        Equal,
        NotEqual,
        And,
        Or,
        Conditional,
    };
    struct Node {
        Op op;
        std::uint64_t value = 0;     // Number
        int a = -1, b = -1, c = -1;  // operands
    };
    class Parser;

    std::uint64_t Evaluate(int node, std::uint64_t n) const;

    std::vector<Node> _nodes;
    int _root = -1;
};

}  // namespace I18n
