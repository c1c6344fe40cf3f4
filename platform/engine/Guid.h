#pragma once
// Random (version 4) GUIDs and their text form, lower-case 8-4-4-4-12 ("3f2c5a1e-...").
#include <array>
#include <cstdint>
#include <string>

namespace Engine {

class Guid {
public:
    // A fresh GUID from the system's entropy source.
    static Guid New();

    // The 16 bytes in the order of the text form.
    const std::array<std::uint8_t, 16>& Bytes() const { return _bytes; }
    std::string ToString() const;

    bool operator==(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

}  // namespace Engine
