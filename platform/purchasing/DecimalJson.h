#pragma once
// Decimal amounts in JSON: written as numbers, read from numbers or decimal texts, never rounded.
// JSON numbers travel as binary doubles, which hold every decimal of up to 15 significant digits exactly
// in their shortest text; an amount beyond that is written as its decimal text instead, so nothing is lost.
#include "platform/json/Codec.h"
#include "platform/json/Value.h"
#include "platform/purchasing/Decimal.h"

namespace IAP {

// The amount as a JSON number ("1.0", "0.99"), or as its text when no double carries it exactly.
Json::Value ToJsonNumber(Decimal value);
// A JSON number or decimal text as an amount; none for anything else or a number with more than six decimals.
std::optional<Decimal> FromJson(const Json::Value& value);

void EncodeValue(Json::Writer& writer, const Decimal& value);
void DecodeValue(Json::Reader& reader, Decimal& value);

}  // namespace IAP
