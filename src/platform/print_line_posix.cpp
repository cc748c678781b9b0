#include "print_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

PrintResult print_line(std::string_view text) {
  // By default these kill the process instead of letting the write fail.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);

  const std::string line = std::string(text) + '\n';
  const ssize_t count = write(STDOUT_FILENO, line.data(), line.size());
  if (count >= 0) {
    return count == std::ssize(line) ? PrintResult::written : PrintResult::lost;
  }

  // EBADF would not prove it closed: a read-only descriptor gives that too.
  if (errno == EPIPE || fcntl(STDOUT_FILENO, F_GETFD) == -1) {
    return PrintResult::no_listener;
  }
  return PrintResult::lost;
}
