#include "platform/SendKeys.h"

#include <cctype>
#include <charconv>

#include "base/Text.h"

namespace zax {
namespace {

struct NamedKey {
  std::string_view name;  // upper case, as written between braces
  std::string_view key;   // the X key symbol
};

// clang-format off
constexpr NamedKey kNamedKeys[] = {
    {"ENTER", "Return"},      {"TAB", "Tab"},           {"ESC", "Escape"},
    {"ESCAPE", "Escape"},     {"BACKSPACE", "BackSpace"}, {"BS", "BackSpace"},
    {"BKSP", "BackSpace"},    {"DELETE", "Delete"},     {"DEL", "Delete"},
    {"INSERT", "Insert"},     {"INS", "Insert"},        {"HOME", "Home"},
    {"END", "End"},           {"PGUP", "Prior"},        {"PGDN", "Next"},
    {"UP", "Up"},             {"DOWN", "Down"},         {"LEFT", "Left"},
    {"RIGHT", "Right"},       {"BREAK", "Break"},       {"CAPSLOCK", "Caps_Lock"},
    {"NUMLOCK", "Num_Lock"},  {"SCROLLLOCK", "Scroll_Lock"}, {"HELP", "Help"},
    {"PRTSC", "Print"},       {"F1", "F1"},   {"F2", "F2"},   {"F3", "F3"},   {"F4", "F4"},
    {"F5", "F5"},   {"F6", "F6"},   {"F7", "F7"},   {"F8", "F8"},   {"F9", "F9"},
    {"F10", "F10"}, {"F11", "F11"}, {"F12", "F12"}, {"F13", "F13"}, {"F14", "F14"},
    {"F15", "F15"}, {"F16", "F16"},
};
// clang-format on

struct CharacterKey {
  char character;
  std::string_view key;
};

// Characters that stand for themselves but have X names of their own.
constexpr CharacterKey kCharacterKeys[] = {
    {' ', "space"},      {'!', "exclam"},       {'"', "quotedbl"},    {'#', "numbersign"},
    {'$', "dollar"},     {'%', "percent"},      {'&', "ampersand"},   {'\'', "apostrophe"},
    {'(', "parenleft"},  {')', "parenright"},   {'*', "asterisk"},    {'+', "plus"},
    {',', "comma"},      {'-', "minus"},        {'.', "period"},      {'/', "slash"},
    {':', "colon"},      {';', "semicolon"},    {'<', "less"},        {'=', "equal"},
    {'>', "greater"},    {'?', "question"},     {'@', "at"},          {'[', "bracketleft"},
    {'\\', "backslash"}, {']', "bracketright"}, {'^', "asciicircum"}, {'_', "underscore"},
    {'`', "grave"},      {'{', "braceleft"},    {'|', "bar"},         {'}', "braceright"},
    {'~', "asciitilde"},
};

std::optional<std::string> characterKey(char c) {
  if (std::isalnum(static_cast<unsigned char>(c))) return std::string(1, c);
  for (const auto& key : kCharacterKeys) {
    if (key.character == c) return std::string(key.key);
  }
  return std::nullopt;
}

std::optional<std::string> namedKey(std::string_view name) {
  if (name.size() == 1) return characterKey(name[0]);
  const std::string upper = toUpper(name);
  for (const auto& key : kNamedKeys) {
    if (key.name == upper) return std::string(key.key);
  }
  return std::nullopt;
}

class Parser {
 public:
  explicit Parser(std::string_view keys) : keys_(keys) {}

  std::optional<std::vector<std::string>> run() {
    if (!sequence("", false)) return std::nullopt;
    return std::move(strokes_);
  }

 private:
  // Keystrokes until the end, or until ")" inside a group; each gets
  // `held` (modifiers like "shift+") before it.
  bool sequence(const std::string& held, bool inGroup) {
    while (at_ < keys_.size()) {
      if (keys_[at_] == ')') {
        if (!inGroup) return false;
        ++at_;
        return true;
      }
      if (!stroke(held)) return false;
    }
    return !inGroup;
  }

  bool stroke(std::string held) {
    for (;;) {
      if (at_ >= keys_.size()) return false;  // a modifier with nothing to hold
      const char c = keys_[at_];
      if (c == '+')
        held += "shift+";
      else if (c == '^')
        held += "ctrl+";
      else if (c == '%')
        held += "alt+";
      else
        break;
      ++at_;
    }
    const char c = keys_[at_++];
    if (c == '(') return sequence(held, true);
    if (c == '~') return add(held + "Return", 1);
    if (c == '{') return braced(held);
    if (c == '}') return false;
    const auto key = characterKey(c);
    return key && add(held + *key, 1);
  }

  // {NAME} or {NAME n}; the name may be a single mark, even "}" as in "{}}".
  bool braced(const std::string& held) {
    const auto close = keys_.find('}', at_ + 1);
    if (close == std::string_view::npos) return false;
    std::string_view inside = keys_.substr(at_, close - at_);
    at_ = close + 1;
    int count = 1;
    if (const auto blank = inside.rfind(' '); blank != std::string_view::npos && blank > 0) {
      const auto number = inside.substr(blank + 1);
      const auto [end, error] =
          std::from_chars(number.data(), number.data() + number.size(), count);
      if (error != std::errc() || end != number.data() + number.size() || count < 0) return false;
      inside = inside.substr(0, blank);
    }
    const auto key = namedKey(inside);
    return key && add(held + *key, count);
  }

  bool add(const std::string& stroke, int count) {
    for (int i = 0; i < count; ++i) strokes_.push_back(stroke);
    return true;
  }

  std::string_view keys_;
  std::size_t at_ = 0;
  std::vector<std::string> strokes_;
};

}  // namespace

std::optional<std::vector<std::string>> parseSendKeys(std::string_view keys) {
  return Parser(keys).run();
}

}  // namespace zax
