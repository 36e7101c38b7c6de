#pragma once
// Marks on the way from the program's start to its first paint, for
// finding where that time goes. With OMNIZAX_TIMING=1 in the environment
// each mark writes one line to standard error:
//
//   omnizax-timing MONOTONIC_NS MS_SINCE_START RSS_KB WHAT
//
// MONOTONIC_NS is CLOCK_MONOTONIC, so a parent that noted when it started
// the program can place the marks on its own time line; MS_SINCE_START
// counts from the kernel's start of the process (to its 10 ms tick), so the
// loading of the libraries before main() shows too. Without the variable a
// mark costs the test of one flag.

namespace zax {

/// Writes the mark `what` (plain text, no line break) when timing is on;
/// safe from any thread.
void startupMark(const char* what);

}  // namespace zax
