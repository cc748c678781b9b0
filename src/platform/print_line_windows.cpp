#include "print_line.h"

#include <windows.h>

#include <string>

namespace {

bool is_console(HANDLE handle) {
  DWORD mode;
  return GetConsoleMode(handle, &mode);
}

std::wstring to_utf16(std::string_view utf8) {
  // UTF-16 never needs more code units than UTF-8 has bytes.
  std::wstring utf16(utf8.size(), L'\0');
  const int size = static_cast<int>(utf8.size());
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, utf16.data(), size);
  utf16.resize(static_cast<std::size_t>(length));
  return utf16;
}

PrintResult classify_last_error() {
  switch (GetLastError()) {
  case ERROR_INVALID_HANDLE: // Closed or absent.
  case ERROR_BROKEN_PIPE:    // These three all mean that the reader has gone.
  case ERROR_NO_DATA:
  case ERROR_PIPE_NOT_CONNECTED:
    return PrintResult::no_listener;
  default:
    return PrintResult::lost;
  }
}

// WriteConsoleW and WriteFile differ only in the unit that they count.
PrintResult write_once(auto write, HANDLE handle, const auto& line) {
  const DWORD size = static_cast<DWORD>(line.size());
  DWORD count = 0;
  if (!write(handle, line.data(), size, &count, nullptr)) {
    return classify_last_error();
  }
  return count == size ? PrintResult::written : PrintResult::lost;
}

} // namespace

PrintResult print_line(std::string_view text) {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  const std::string line = std::string(text) + '\n';
  if (is_console(output)) {
    return write_once(WriteConsoleW, output, to_utf16(line));
  }
  return write_once(WriteFile, output, line);
}
