/*
 * Turns the compiler's type names into short readable ones, by demangling a type_info's name or
 * cutting it out of a function signature, then dropping namespaces.
 */
#include "platform/inject/TypeId.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Inject {

std::string detail::Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence the free deleter; on failure the mangled name is
    // returned.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

std::string detail::NameInSignature(const char* signature) {
    // "... [with T = A::B]" (g++) or "... [T = A::B]" (clang).
    const std::string text(signature);
    const auto start = text.find("T = ");
    const auto end = text.rfind(']');
    if (start == std::string::npos || end == std::string::npos || end < start) return text;
    return ShortTypeName(text.substr(start + 4, end - start - 4));
}

std::string ShortTypeName(const std::string& full) {
    // Drop namespaces outside template arguments: "A::B<C::D>" -> "B<C::D>".
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        // For A::B<C::D>, start moves to 3 at the outer ::, while the inner one, at depth 1, is
        // ignored.
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

std::string NameOf(const std::type_info& type) { return ShortTypeName(detail::Demangle(type.name())); }

}  // namespace Inject
