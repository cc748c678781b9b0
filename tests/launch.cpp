// Usage: launch OUTPUT PROGRAM
// Runs PROGRAM with a kind of standard output that only Windows code can make,
// and exits with its status. For a console, also prints what it then holds.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Pass the failing call in directly: its error code is read here, and another call in between
// could overwrite it. Exits with 2 at once.
void require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "launch: %s: error %lu\n", what, GetLastError());
    std::exit(2);
  }
}

// The child can use a handle only if it inherits it, so each output opened below is created with
// this.
SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};

HANDLE open_pipe_without_reader() {
  HANDLE reader, writer;
  require(CreatePipe(&reader, &writer, &inheritable, 0), "CreatePipe");
  // The child would otherwise inherit the read end too, and its writes would still have a reader.
  require(CloseHandle(reader), "CloseHandle");
  return writer;
}

HANDLE open_read_only(const wchar_t* path) {
  // The handle is valid but writing to it is denied, so print_line gives lost, not no_listener.
  const HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ,
                                  &inheritable, OPEN_EXISTING, 0, nullptr);
  require(file != INVALID_HANDLE_VALUE, "CreateFile");
  return file;
}

// A write to a non-blocking pipe without room "succeeds" with a short count.
HANDLE open_small_pipe() {
  // In UTF-8 the first four lines of str take 9 + 9 + 9 + 3 = 30 bytes, which leaves 5 for the
  // last, of 11.
  const DWORD capacity = 35; // Room for all but the last line.
  HANDLE reader, writer;
  require(CreatePipe(&reader, &writer, &inheritable, capacity), "CreatePipe");
  // Nobody reads this pipe, so a blocking write would wait for room forever, and run with it. The
  // reader handle stays open so that the pipe is full, not broken.
  DWORD mode = PIPE_NOWAIT;
  require(SetNamedPipeHandleState(writer, &mode, nullptr, nullptr),
          "SetNamedPipeHandleState");
  return writer;
}

HANDLE open_console() {
  // CONOUT$ reaches the console even when launch's own output is redirected. Read access is for
  // show_console.
  const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     &inheritable, OPEN_EXISTING, 0, nullptr);
  require(console != INVALID_HANDLE_VALUE, "CONOUT$");
  // Code page 437 has no Cyrillic, so UTF-8 bytes sent unconverted would show up as other
  // characters.
  require(SetConsoleOutputCP(437), "SetConsoleOutputCP");
  return console;
}

// Prints the code page, then each row above the cursor as UTF-16 code units.
void show_console(HANDLE console) {
  std::printf("code page %u\n", GetConsoleOutputCP());
  CONSOLE_SCREEN_BUFFER_INFO info;
  require(GetConsoleScreenBufferInfo(console, &info),
          "GetConsoleScreenBufferInfo");
  for (SHORT y = 0; y < info.dwCursorPosition.Y; ++y) {
    std::wstring row(info.dwSize.X, L' ');
    DWORD count;
    require(ReadConsoleOutputCharacterW(console, row.data(),
                                        static_cast<DWORD>(row.size()), {0, y},
                                        &count),
            "ReadConsoleOutputCharacterW");
    // In a blank row npos + 1 wraps to 0, which erases it all.
    row.erase(row.find_last_not_of(L' ') + 1);
    std::printf("row");
    for (const wchar_t unit : row) {
      std::printf(" %04X", unit);
    }
    std::printf("\n");
  }
}

int run(const wchar_t* program, HANDLE output) {
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = output;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION child;
  require(CreateProcessW(program, nullptr, nullptr, nullptr, TRUE, 0, nullptr,
                         nullptr, &startup, &child),
          "CreateProcess");
  WaitForSingleObject(child.hProcess, INFINITE);
  DWORD status;
  require(GetExitCodeProcess(child.hProcess, &status), "GetExitCodeProcess");
  return static_cast<int>(status);
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
  require(argc == 3, "usage: launch OUTPUT PROGRAM");
  const std::wstring_view output = argv[1];
  const wchar_t* program = argv[2];

  if (output == L"null-handle") {
    return run(program, nullptr);
  }
  if (output == L"invalid-handle") {
    return run(program, INVALID_HANDLE_VALUE);
  }
  if (output == L"no-reader") {
    return run(program, open_pipe_without_reader());
  }
  if (output == L"read-only") {
    // The program doubles as a file that must exist anyway.
    return run(program, open_read_only(program));
  }
  if (output == L"small-pipe") {
    return run(program, open_small_pipe());
  }
  require(output == L"console", "unknown OUTPUT");
  const HANDLE console = open_console();
  const int status = run(program, console);
  // Must follow run, which returns only after the child has ended.
  show_console(console);
  return status;
}
