#pragma once
// Label markup to runs. The tags:
//   <color=red> <color=#RGB> <color=#RRGGBB> <color=#RRGGBBAA> ... </color>   (names as Render::Color)
//   <alpha=#00> ... <alpha=#ff>        the alpha from that point on
//   <size=120%> <size=1.2em> <size=7> ... </size>   relative to the label's size, or in its units
//   <pos=85%> <pos=40>                 the next run starts at that fraction of the width, or x
//   <align="center"> (left, center, right; also unquoted) ... </align>
//   <sprite name=coin> <sprite name="check_mark">   an inline sprite
//   <style=gold> ... </style>          a named style from the table; unknown styles are ignored
//   a line break: "\n", or a backslash followed by "n" as typed in a catalog
// Tag names are case-insensitive and values may be quoted. A closing tag ends the latest opening of
// its kind, whatever opened since (so "<align><size></align></size>" is fine); one with nothing to
// close is dropped. Anything else in angle brackets, and any tag whose value does not read, shows as
// written. Text runs never are empty; adjacent text with the same attributes is one run.
#include "platform/richtext/Run.h"
#include "platform/richtext/StyleTable.h"

#include <string_view>
#include <vector>

namespace RichText {

std::vector<Run> Parse(std::string_view markup, const StyleTable* styles = nullptr);

// The text without its tags (sprites and unknown tags as they would show: sprites vanish).
std::string PlainText(const std::vector<Run>& runs);

}  // namespace RichText
