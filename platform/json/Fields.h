#pragma once
// A record declares its JSON fields once, in declaration order, as a template over a visitor:
//
//     struct DailyBonus {
//         int Id = 0;
//         std::vector<Reward> Rewards;
//         JSON_FIELDS(Id, Rewards)
//     };
//
// JSON_FIELDS_DERIVED(Base, ...) lists the base's fields first. A record may also write the template
// by hand when a key differs from the member: `template <class V> void Fields(V& v) { v("Key", member); }`.
// Members that are not listed (callbacks, caches) are neither read nor written.
#include "platform/json/Detail/ForEach.h"

#define JSON_DETAIL_FIELD(visitor, name) visitor(#name, name);
#define JSON_FIELDS(...)                                                  \
    template <class JsonVisitor>                                          \
    void Fields(JsonVisitor& jsonVisitor) {                               \
        JSON_DETAIL_FOR_EACH(JSON_DETAIL_FIELD, jsonVisitor, __VA_ARGS__) \
    }
#define JSON_FIELDS_DERIVED(Base, ...)                                    \
    template <class JsonVisitor>                                          \
    void Fields(JsonVisitor& jsonVisitor) {                               \
        Base::Fields(jsonVisitor);                                        \
        JSON_DETAIL_FOR_EACH(JSON_DETAIL_FIELD, jsonVisitor, __VA_ARGS__) \
    }
