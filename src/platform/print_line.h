#pragma once

#include <string_view>

enum class PrintResult {
  written,     // Standard output took the whole line.
  no_listener, // It is closed, absent, or a pipe whose reader has gone.
  lost,        // It is there, but took only some of the line, or none.
};

// Hands the UTF-8 `text` and a line feed to standard output in one unbuffered
// write, which is never retried. A Windows console gets the characters whatever
// its code page, which is left alone; anything else gets the bytes unchanged.
// A failed write never kills the process: on POSIX, SIGPIPE and SIGXFSZ are
// ignored from the first call on.
PrintResult print_line(std::string_view text);
