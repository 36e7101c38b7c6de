#pragma once
// How a started program shows its window, and how it is told: Omni ZAX
// starts the speech program and its installer with a style, and they read
// it from their environment.

#include <string>
#include <string_view>

namespace zax {

/// How a started program's window is shown.
enum class ShowStyle { normal, maximised, minimisedNoFocus };

/// The environment variable through which a started program learns how to
/// show its window: "normal", "maximised" or "minimised-no-focus". Our own
/// speech program and its installer honour it; other programs may ignore it.
inline constexpr const char* kWindowStyleVariable = "ZAX_WINDOW_STYLE";

struct WindowStyleName {
  ShowStyle style;
  std::string_view name;
};
inline constexpr WindowStyleName kWindowStyleNames[] = {
    {ShowStyle::normal, "normal"},
    {ShowStyle::maximised, "maximised"},
    {ShowStyle::minimisedNoFocus, "minimised-no-focus"},
};

/// The value of kWindowStyleVariable for `style`.
constexpr std::string_view windowStyleName(ShowStyle style) {
  for (const auto& row : kWindowStyleNames) {
    if (row.style == style) return row.name;
  }
  return "normal";
}

/// The environment entry ("NAME=value") that asks a started program for `style`.
inline std::string windowStyleEntry(ShowStyle style) {
  return std::string(kWindowStyleVariable) + "=" + std::string(windowStyleName(style));
}

/// The style a value of kWindowStyleVariable names; normal for anything else.
constexpr ShowStyle windowStyleNamed(std::string_view name) {
  for (const auto& row : kWindowStyleNames) {
    if (row.name == name) return row.style;
  }
  return ShowStyle::normal;
}

}  // namespace zax
