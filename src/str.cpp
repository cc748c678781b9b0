#include <string_view>
#include <vector>

#include "platform/print_line.h"
#include "platform/split.h"

int main() {
  constexpr std::string_view s = "мама мыла раму с мылом";
  const std::vector<std::string_view> words = split(s, " ");

  int status = 0;
  for (const std::string_view str : words) {
    // Having no listener is not a failure: `str | head -1` must succeed.
    if (print_line(str) == PrintResult::lost) {
      status = 1;
    }
  }
  return status;
}
