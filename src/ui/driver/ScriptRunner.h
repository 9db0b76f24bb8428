#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

namespace ui {

class TestDriver;

// The scripted headless mode: one command per line, run through a TestDriver.
//
//   tap PATH               a tap at the centre of the object (as a player's finger)
//   longpress PATH [S]     held S seconds (default 0.6), then released
//   type PATH TEXT         focus the input field by a tap, replace its text, press Enter
//   drag PATH DX DY        press at the centre, move by (DX, DY) canvas pixels, release
//   wheel PATH DY          mouse-wheel notches over the object (DY > 0 scrolls up)
//   back                   the back key for the next frame
//   frames N               step N frames (1/30 s each)
//   seconds S              step frames for S seconds
//   print PATH             print the text shown there
//   toasts                 print the toasts shown, one per line ("(no toasts)" when none)
//   dialog                 print the open dialog as "[title] content" ("(no dialog)")
//   screenshot FILE        write what the screen shows as a PNG
//   expect PATH TEXT       fail unless the text shown there is TEXT (tags included or not)
//
// Blank lines and lines starting with # are skipped. PATH is the object path from the scene
// root (MainCanvas/LoginPanels/OkButton); it may hold spaces when it is quoted ("a/Scroll
// View/b"), and without quotes the longest run of words naming an object is taken as the path.
// In TEXT, \n stands for a line break and \\ for a backslash.
//
// Printed output goes to `out`; errors to `err` as "FILE:LINE: message". The run stops at the
// first failing line: a path that does not exist, an object not shown, an expect that does not
// hold, an unknown command or a screenshot that cannot be written.
class ScriptRunner {
 public:
  ScriptRunner(TestDriver& driver, std::ostream& out, std::ostream& err);

  // 0 when every line succeeded, 1 when a line failed, 2 when the file cannot be read.
  int RunFile(const std::filesystem::path& file);
  int Run(std::istream& in, std::string_view sourceName);

 private:
  // Throws on failure.
  void RunLine(std::string_view line);
  std::string TakePath(std::string_view& rest, bool restIsText) const;

  TestDriver& driver_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace ui
