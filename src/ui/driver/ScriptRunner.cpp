/*
 * Reads a script line by line and turns its commands into calls on the TestDriver. Run skips blank
 * and comment lines and hands the rest to RunLine, which takes off the command word and lets the
 * chosen branch split the remainder with TakePath, Number or Integer. Failures travel as
 * exceptions from the parser or the driver up to Run, which reports the position and stops. The
 * pieces are mostly string_views into the current line, so none may be kept past it.
 */
#include "ui/driver/ScriptRunner.h"

#include <charconv>
#include <fstream>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "ui/driver/TestDriver.h"

namespace ui {

namespace {

// Marks a mistake in the script line itself. Run catches std::exception, so these and the driver's
// errors are reported alike.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Also strips '\r', so a script with CRLF line ends reads the same. The result points into the
// caller's characters.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first word and leaves the trimmed remainder in `rest`: "tap a b" gives "tap" and
// "a b". Empty input gives an empty word.
std::string_view TakeWord(std::string_view& rest) {
  rest = Trim(rest);
  const std::size_t end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
  return word;
}

// Works left to right and consumes pairs, so two backslashes followed by n give a backslash and an
// n, not a line break. A backslash before another character, or at the end, stays as it is.
std::string Unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      if (s[i + 1] == 'n') {
        out += '\n';
        ++i;
        continue;
      }
      if (s[i + 1] == '\\') {
        out += '\\';
        ++i;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

// The whole word must be used up: "12px" parses as 12 but uses 2 of 4 characters, so it is
// refused. What std::stof throws ends in the same error.
float Number(std::string_view word, std::string_view what) {
  const std::string text(word);
  try {
    std::size_t used = 0;
    const float v = std::stof(text, &used);
    if (used == text.size()) return v;
  } catch (const std::exception&) {
  }
  throw ScriptError(std::string(what) + ": \"" + text + "\" is not a number");
}

// Accepts plain digits that fit an int; an empty word, a leading '+', a negative value or trailing
// characters throw.
int Integer(std::string_view word, std::string_view what) {
  int v = 0;
  const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc() || ptr != word.data() + word.size() || v < 0) {
    throw ScriptError(std::string(what) + ": \"" + std::string(word) + "\" is not a count");
  }
  return v;
}

void PrintLines(std::ostream& out, const std::string& text) { out << text << '\n'; }

}  // namespace

ScriptRunner::ScriptRunner(TestDriver& driver, std::ostream& out, std::ostream& err)
    : driver_(driver), out_(out), err_(err) {}

int ScriptRunner::RunFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    err_ << file.string() << ": cannot read the script\n";
    return 2;
  }
  return Run(in, file.string());
}

int ScriptRunner::Run(std::istream& in, std::string_view sourceName) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before the skip below, so the reported number matches the line in the file.
    ++number;
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    try {
      RunLine(trimmed);
    } catch (const std::exception& e) {
      // Flushed first so that earlier output comes before the error when both streams share a
      // terminal.
      out_.flush();
      err_ << sourceName << ":" << number << ": " << e.what() << "\n";
      return 1;
    }
  }
  return 0;
}

// Takes the path off the front of `rest` and leaves what follows it. A quoted path ends at its
// closing quote; an unquoted one is either the whole remainder or, with `restIsText`, the longest
// prefix that the driver can find.
std::string ScriptRunner::TakePath(std::string_view& rest, bool restIsText) const {
  rest = Trim(rest);
  if (rest.empty()) throw ScriptError("a path is missing");
  if (rest.front() == '"') {
    const std::size_t close = rest.find('"', 1);
    if (close == std::string_view::npos) throw ScriptError("the quoted path has no closing quote");
    std::string path(rest.substr(1, close - 1));
    rest = Trim(rest.substr(close + 1));
    return path;
  }
  if (!restIsText) {
    // The rest holds numbers after the path: the path is everything up to them.
    std::string path(rest);
    rest = {};
    return path;
  }
  // The longest run of words that names an object; the remainder is the text.
  std::vector<std::size_t> cuts;
  // For "Panel/Name Field hello" the cuts are 10, 16 and 22. They are tried from the longest down,
  // so if "Panel/Name Field" exists it wins at 16 over "Panel/Name", and "hello" is the text.
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == ' ') cuts.push_back(i);
  }
  cuts.push_back(rest.size());
  for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
    const std::string_view candidate = rest.substr(0, *it);
    if (driver_.Find(candidate)) {
      std::string path(candidate);
      // Drops just the one separating space; further leading spaces stay in the text, whereas the
      // quoted form trims them.
      rest = *it < rest.size() ? rest.substr(*it + 1) : std::string_view();
      return path;
    }
  }
  // Nothing names an object: report the first word as the missing path.
  std::string_view copy = rest;
  std::string path(TakeWord(copy));
  rest = copy;
  return path;
}

void ScriptRunner::RunLine(std::string_view line) {
  std::string_view rest = line;
  const std::string command(TakeWord(rest));

  // Commands whose path is followed by numbers take the numbers from the end.
  auto trailingNumbers = [&](int count) {
    // Peels words off the end and inserts each at the front to keep their order: with a count of
    // 2, "My List 10 -5" gives "10" and "-5" and leaves "My List" as the path.
    std::vector<std::string_view> words;
    std::string_view r = rest;
    for (int i = 0; i < count; ++i) {
      r = Trim(r);
      const std::size_t at = r.find_last_of(" \t");
      if (at == std::string_view::npos) throw ScriptError(command + ": expected a path and " + std::to_string(count) + " number(s)");
      words.insert(words.begin(), r.substr(at + 1));
      r = r.substr(0, at);
    }
    rest = r;
    return words;
  };

  if (command == "tap") {
    const std::string path = TakePath(rest, false);
    const TestDriver::TapResult r = driver_.Tap(path);
    // A tap that lands on something else is only noted; the script goes on.
    if (!r.reached) {
      err_ << "note: tap " << path << " went to "
           << (r.hit ? r.hit->Path().substr(1) : std::string("nothing")) << "\n";
    }
  } else if (command == "longpress") {
    float seconds = 0.6f;
    std::string_view r = Trim(rest);
    // The whole remainder is tried as an object first. "List/Item 2" is therefore a path if such
    // an object exists, and otherwise "List/Item" held for 2 seconds.
    if (const std::size_t at = r.find_last_of(' '); at != std::string_view::npos && !driver_.Find(r)) {
      // A last word that is a number is the hold time; otherwise it is part of the path.
      try {
        seconds = Number(r.substr(at + 1), "longpress");
        rest = r.substr(0, at);
      } catch (const ScriptError&) {
      }
    }
    driver_.LongPress(TakePath(rest, false), seconds);
  } else if (command == "type") {
    const std::string path = TakePath(rest, true);
    driver_.Type(path, Unescape(rest));
  } else if (command == "drag") {
    const auto n = trailingNumbers(2);
    const Vec2 offset{Number(n[0], "drag"), Number(n[1], "drag")};
    driver_.Drag(TakePath(rest, false), offset);
  } else if (command == "wheel") {
    const auto n = trailingNumbers(1);
    const float dy = Number(n[0], "wheel");
    driver_.Wheel(TakePath(rest, false), {0, dy});
  } else if (command == "back") {
    driver_.engine().PressBack();
  } else if (command == "frames") {
    driver_.StepFrames(Integer(Trim(rest), "frames"));
  } else if (command == "seconds") {
    const float s = Number(Trim(rest), "seconds");
    if (s < 0) throw ScriptError("seconds: a negative time");
    driver_.StepSeconds(s);
  } else if (command == "print") {
    PrintLines(out_, driver_.TextAt(TakePath(rest, false)));
  } else if (command == "toasts") {
    const std::vector<std::string> toasts = driver_.Toasts();
    if (toasts.empty()) out_ << "(no toasts)\n";
    for (const std::string& t : toasts) PrintLines(out_, t);
  } else if (command == "dialog") {
    const auto dialog = driver_.Dialog();
    if (!dialog) {
      out_ << "(no dialog)\n";
    } else {
      out_ << "[" << dialog->title << "] " << dialog->content << '\n';
    }
  } else if (command == "screenshot") {
    const std::string file(Trim(rest));
    if (file.empty()) throw ScriptError("screenshot: a file name is missing");
    driver_.Screenshot(file);
  } else if (command == "expect") {
    const std::string path = TakePath(rest, true);
    // Run has trimmed the line, so the wanted text never ends in a space or tab. With nothing
    // after the path, the text must be empty.
    const std::string want = Unescape(rest);
    driver_.Require(path);
    const std::string shown = driver_.TextAt(path);
    const std::string visible = driver_.VisibleTextAt(path);
    if (shown != want && visible != want) {
      throw ScriptError("expect " + path + ": shows \"" + shown + "\", expected \"" + want + "\"");
    }
  } else {
    throw ScriptError("unknown command \"" + command + "\"");
  }
}

}  // namespace ui
