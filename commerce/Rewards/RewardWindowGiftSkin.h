#pragma once
// The skins of the reward window's gift box.
namespace Tidewell::Purchasing::RewardWindowGiftSkin {

inline constexpr const char* Purple = "default";
inline constexpr const char* Red = "red";
inline constexpr const char* Green = "green";
inline constexpr const char* Orange = "orange";
inline constexpr const char* Blue = "blue";
inline constexpr const char* Pink = "pink";

}  // namespace Tidewell::Purchasing::RewardWindowGiftSkin
