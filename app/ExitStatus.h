#pragma once
// The program's exit statuses, the same for the window and the console.

namespace zax {

inline constexpr int kExitNormal = 0;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitEnded = 3;  ///< a mood limit ended the program

}  // namespace zax
