/*
 * Carries amounts through JSON by way of the shortest text of a double, so that binary error does
 * not enter the amount. Writing tries a number first and reads it back the way FromJson would; the
 * two codec functions at the end apply the same pair to a writer and a reader.
 */
#include "platform/purchasing/DecimalJson.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace IAP {

namespace {

// The shortest text that reads back as the same double.
std::string Shortest(double value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (error != std::errc()) return {};
    return std::string(buffer, end);
}

}  // namespace

Json::Value ToJsonNumber(Decimal value) {
    const std::string text = value.ToString();
    const double number = std::strtod(text.c_str(), nullptr);
    // An exponent form fails Parse too: the shortest form of 0.0001 is 1e-04, so that amount goes
    // out as the text "0.0001".
    auto back = Decimal::Parse(Shortest(number));
    if (back && *back == value) return Json::Value(number);
    return Json::Value(text);
}

std::optional<Decimal> FromJson(const Json::Value& value) {
    if (value.IsInt()) return Decimal::FromUnits(value.AsInt());
    if (value.IsDouble()) return Decimal::Parse(Shortest(value.AsDouble()));
    if (value.IsString()) return Decimal::Parse(value.AsString());
    return std::nullopt;
}

void EncodeValue(Json::Writer& writer, const Decimal& value) { writer.WriteRaw(ToJsonNumber(value)); }

void DecodeValue(Json::Reader& reader, Decimal& value) {
    Json::Value raw;
    reader.ReadRaw(raw);
    if (reader.Failed()) return;
    // On failure the caller's value keeps what it held.
    if (auto decimal = FromJson(raw)) value = *decimal;
    else reader.Fail("expected a decimal amount");
}

}  // namespace IAP
