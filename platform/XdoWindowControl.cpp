#include "platform/XdoWindowControl.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern "C" {
#include <xdo.h>
}

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "base/Text.h"
#include "platform/SendKeys.h"

namespace zax {
namespace {

// --- The X error handler -------------------------------------------------
// Errors on our own connection are expected (a window closes while we look
// at it) and only noted; those of any other connection in the process go to
// the handler that was there before.

std::atomic<Display*> ourDisplay{nullptr};
XErrorHandler previousHandler = nullptr;
int windowControls = 0;  // how many use the handler
std::mutex handlerLock;

int onXError(Display* display, XErrorEvent* error) {
  if (display == ourDisplay.load()) return 0;
  return previousHandler ? previousHandler(display, error) : 0;
}

void installErrorHandler() {
  std::lock_guard lock(handlerLock);
  if (windowControls++ == 0) previousHandler = XSetErrorHandler(onXError);
}

// The last window control gone: the handler that was there before is back,
// unless somebody has put up a handler of their own since.
void removeErrorHandler() {
  std::lock_guard lock(handlerLock);
  if (--windowControls > 0) return;
  const XErrorHandler current = XSetErrorHandler(previousHandler);
  if (current != onXError) XSetErrorHandler(current);
  previousHandler = nullptr;
}

// How long a window manager gets to make a window active.
constexpr auto kActivationWait = std::chrono::milliseconds(1000);
constexpr auto kActivationPoll = std::chrono::milliseconds(10);
// Between two keystrokes, so the receiver sees them apart.
constexpr useconds_t kKeyDelayMicroseconds = 12000;

Display* displayOf(const xdo* handle) { return handle ? handle->xdpy : nullptr; }

// The first value of a root window property of type `type`; 0 when missing.
unsigned long rootProperty(Display* display, const char* name, Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom property = XInternAtom(display, name, False);
  unsigned long value = 0;
  if (XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1, False, type,
                         &actualType, &format, &count, &after, &data) == Success &&
      data && count > 0 && format == 32) {
    value = reinterpret_cast<unsigned long*>(data)[0];
  }
  if (data) XFree(data);
  return value;
}

bool windowExists(Display* display, Window window) {
  XWindowAttributes attributes;
  return window != None && XGetWindowAttributes(display, window, &attributes) != 0;
}

// The bytes of a window's text property `name` (of any type); "" when it
// has none or the window is gone.
std::string textProperty(Display* display, Window window, const char* name) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string text;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False,
                         AnyPropertyType, &actualType, &format, &count, &after, &data) == Success &&
      data && format == 8) {
    text.assign(reinterpret_cast<char*>(data), count);
  }
  if (data) XFree(data);
  return text;
}

// A window's title as a window manager shows it: _NET_WM_NAME, else WM_NAME.
std::string windowName(Display* display, Window window) {
  std::string title = textProperty(display, window, "_NET_WM_NAME");
  return title.empty() ? textProperty(display, window, "WM_NAME") : title;
}

// Whether a window's title is the wanted one; case does not count.
bool titleIs(const std::string& title, std::string_view wanted) {
  return toUpper(title) == toUpper(wanted);
}

// The process that says it shows `window` (_NET_WM_PID); 0 when it does not say.
unsigned long windowProcess(Display* display, Window window) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  unsigned long pid = 0;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False,
                         XA_CARDINAL, &actualType, &format, &count, &after, &data) == Success &&
      data && count > 0 && format == 32) {
    pid = reinterpret_cast<unsigned long*>(data)[0];
  }
  if (data) XFree(data);
  return pid;
}

// Whether the window manager holds `window` minimised (WM_STATE Iconic).
bool isMinimised(Display* display, Window window) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom state = XInternAtom(display, "WM_STATE", False);
  bool iconic = false;
  if (XGetWindowProperty(display, window, state, 0, 1, False, state, &actualType, &format, &count,
                         &after, &data) == Success &&
      data && count > 0 && format == 32) {
    iconic = reinterpret_cast<unsigned long*>(data)[0] == IconicState;
  }
  if (data) XFree(data);
  return iconic;
}

bool isViewable(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

// The class part of a window's WM_CLASS; "" when it has none.
std::string windowClass(Display* display, Window window) {
  XClassHint hint{};
  std::string text;
  if (XGetClassHint(display, window, &hint) != 0) {
    if (hint.res_class) text = hint.res_class;
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
  }
  return text;
}

// Every window below `parent` that `wanted` takes, in the order libxdo's
// search gives them: a window's children first, then each child's own. A
// window that has closed meanwhile has nothing below it.
template <typename Wanted>
void collectBelow(Display* display, Window parent, const Wanted& wanted,
                  std::vector<unsigned long>& found) {
  Window root = None, above = None;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, parent, &root, &above, &children, &count) == 0) return;
  const std::vector<Window> below(children, children + count);
  if (children) XFree(children);
  for (const Window child : below) {
    if (wanted(child)) found.push_back(child);
  }
  for (const Window child : below) collectBelow(display, child, wanted, found);
}

}  // namespace

XdoWindowControl::XdoWindowControl() {
  installErrorHandler();
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return;
  xdo_ = xdo_new(nullptr);
  ourDisplay = displayOf(xdo_);
}

XdoWindowControl::~XdoWindowControl() {
  if (xdo_) {
    Display* display = displayOf(xdo_);
    xdo_free(xdo_);  // closes the display as well
    ourDisplay.compare_exchange_strong(display, nullptr);
  }
  removeErrorHandler();
}

std::optional<WindowId> XdoWindowControl::activateTitle(std::string_view title) {
  const auto windows = windowsTitled(title);
  if (windows.empty()) return std::nullopt;
  return activateWindow(windows.front()) ? std::optional<WindowId>(windows.front()) : std::nullopt;
}

std::optional<WindowId> XdoWindowControl::activateOwnedTitle(std::string_view title,
                                                             const WindowOwner& owner) {
  for (const auto window : windowsTitled(title)) {
    if (ownedBy(window, owner)) {
      return activateWindow(window) ? std::optional<WindowId>(window) : std::nullopt;
    }
  }
  return std::nullopt;
}

// A minimised window counts too: activating it brings it back, as a click
// on its task bar button does (Omni ZAX starts its speech program so).
std::vector<unsigned long> XdoWindowControl::windowsTitled(std::string_view title) {
  std::vector<unsigned long> titled;
  if (!xdo_ || title.empty()) return titled;
  Display* display = displayOf(xdo_);
  for (const auto window : windowsOf(0, false)) {
    if (!titleIs(windowName(display, window), title)) continue;
    if (isViewable(display, window) || isMinimised(display, window)) titled.push_back(window);
  }
  return titled;
}

// The window says it belongs to the owner's process, or carries its class.
bool XdoWindowControl::ownedBy(unsigned long window, const WindowOwner& owner) {
  Display* display = displayOf(xdo_);
  if (owner.process > 0 &&
      windowProcess(display, window) == static_cast<unsigned long>(owner.process)) {
    return true;
  }
  return !owner.windowClass.empty() && windowClass(display, window) == owner.windowClass;
}

std::optional<WindowId> XdoWindowControl::activateTask(TaskId task) {
  if (!xdo_ || !processRunning(task)) return std::nullopt;
  for (const auto window : windowsOf(task, true)) {
    if (activateWindow(window)) return window;
  }
  return std::nullopt;
}

bool XdoWindowControl::taskRunning(TaskId task) { return processRunning(task); }

bool XdoWindowControl::sendKeys(WindowId target, std::string_view keys) {
  if (!xdo_) return false;
  const auto strokes = parseSendKeys(keys);
  if (!strokes) return false;
  bool sent = true;
  for (const auto& stroke : *strokes) {
    // Asked afresh before each keystroke: the one before may have closed a
    // dialog, or the user may have clicked into another program meanwhile.
    if (!sameProgram(frontWindow(), target)) return false;
    sent = xdo_send_keysequence_window(xdo_, CURRENTWINDOW, stroke.c_str(),
                                       kKeyDelayMicroseconds) == XDO_SUCCESS &&
           sent;
    // Every keystroke has reached the server and gone out to the window.
    XSync(displayOf(xdo_), False);
  }
  return sent;
}

// The window the keyboard's keystrokes go to: the one the window manager
// calls active; without a window manager, the top-level window that has
// the keyboard. None when there is none.
unsigned long XdoWindowControl::frontWindow() {
  if (windowManagerActivates()) {
    return rootProperty(displayOf(xdo_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
  }
  Window window = None;
  if (xdo_get_focused_window_sane(xdo_, &window) != XDO_SUCCESS) {
    return None;
  }
  return window;
}

// `window` is `target`, or both say they belong to the same process.
bool XdoWindowControl::sameProgram(unsigned long window, unsigned long target) {
  if (window == None || target == None) return false;
  if (window == target) return true;
  Display* display = displayOf(xdo_);
  const unsigned long process = windowProcess(display, window);
  return process != 0 && process == windowProcess(display, target);
}

bool XdoWindowControl::activateWindow(unsigned long window) {
  Display* display = displayOf(xdo_);
  if (!display || !windowExists(display, window)) return false;
  if (!windowManagerActivates()) return focusWindow(window);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.display = display;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = 2;  // asked for by the user, as a pager or task bar does
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(display);
  const auto deadline = std::chrono::steady_clock::now() + kActivationWait;
  while (std::chrono::steady_clock::now() < deadline) {
    if (rootProperty(display, "_NET_ACTIVE_WINDOW", XA_WINDOW) == window) return true;
    std::this_thread::sleep_for(kActivationPoll);
  }
  return false;
}

// On a display without a window manager nobody else arranges the windows:
// raising the window and giving it the keyboard is all activation means.
bool XdoWindowControl::focusWindow(unsigned long window) {
  Display* display = displayOf(xdo_);
  XRaiseWindow(display, window);
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
  Window focused = None;
  int revert = 0;
  XGetInputFocus(display, &focused, &revert);  // a round trip: the focus is set or refused
  return focused == window;
}

// A window manager that runs (its check window is alive) and says it
// activates windows on request.
bool XdoWindowControl::windowManagerActivates() {
  Display* display = displayOf(xdo_);
  const Window check = rootProperty(display, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  if (!windowExists(display, check)) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool supported = false;
  const Atom wanted = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  if (XGetWindowProperty(display, DefaultRootWindow(display),
                         XInternAtom(display, "_NET_SUPPORTED", False), 0, 4096, False, XA_ATOM,
                         &type, &format, &count, &after, &data) == Success &&
      data) {
    const auto* atoms = reinterpret_cast<Atom*>(data);
    for (unsigned long i = 0; i < count && !supported; ++i) supported = atoms[i] == wanted;
  }
  if (data) XFree(data);
  return supported;
}

// libxdo's own search is not used: it frees a list twice when a window
// closes while it walks the tree, and windows close on a desktop at any time.
std::vector<unsigned long> XdoWindowControl::windowsOf(int task, bool onlyVisible) {
  std::vector<unsigned long> windows;
  Display* display = displayOf(xdo_);
  if (!display) return windows;
  const auto wanted = [&](Window window) {
    return (!onlyVisible || isViewable(display, window)) &&
           (task <= 0 || windowProcess(display, window) == static_cast<unsigned long>(task));
  };
  collectBelow(display, DefaultRootWindow(display), wanted, windows);
  return windows;
}

}  // namespace zax
