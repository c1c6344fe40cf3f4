#pragma once
// JSON_DETAIL_FOR_EACH(macro, context, a, b, ...) expands to macro(context, a) macro(context, b) ...
// for up to a few hundred items (each rescan of the expansion chain handles one item).
#define JSON_DETAIL_PARENS ()
#define JSON_DETAIL_EXPAND(...) \
    JSON_DETAIL_EXPAND3(JSON_DETAIL_EXPAND3(JSON_DETAIL_EXPAND3(JSON_DETAIL_EXPAND3(__VA_ARGS__))))
#define JSON_DETAIL_EXPAND3(...) \
    JSON_DETAIL_EXPAND2(JSON_DETAIL_EXPAND2(JSON_DETAIL_EXPAND2(JSON_DETAIL_EXPAND2(__VA_ARGS__))))
#define JSON_DETAIL_EXPAND2(...) \
    JSON_DETAIL_EXPAND1(JSON_DETAIL_EXPAND1(JSON_DETAIL_EXPAND1(JSON_DETAIL_EXPAND1(__VA_ARGS__))))
#define JSON_DETAIL_EXPAND1(...) \
    JSON_DETAIL_EXPAND0(JSON_DETAIL_EXPAND0(JSON_DETAIL_EXPAND0(JSON_DETAIL_EXPAND0(__VA_ARGS__))))
#define JSON_DETAIL_EXPAND0(...) __VA_ARGS__

#define JSON_DETAIL_FOR_EACH(macro, context, ...) \
    __VA_OPT__(JSON_DETAIL_EXPAND(JSON_DETAIL_FOR_EACH_STEP(macro, context, __VA_ARGS__)))
#define JSON_DETAIL_FOR_EACH_STEP(macro, context, first, ...) \
    macro(context, first) __VA_OPT__(JSON_DETAIL_FOR_EACH_AGAIN JSON_DETAIL_PARENS(macro, context, __VA_ARGS__))
#define JSON_DETAIL_FOR_EACH_AGAIN() JSON_DETAIL_FOR_EACH_STEP
