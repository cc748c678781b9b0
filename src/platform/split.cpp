/*
 * Shrinks one view past each separator found, collecting what precedes it.
 */
#include "split.h"

#include <cstddef>

std::vector<std::string_view> split(std::string_view text,
                                    std::string_view separator) {
  // An empty separator would match at 0 forever and remove nothing.
  if (separator.empty()) {
    return {text};
  }

  std::vector<std::string_view> pieces;
  std::size_t end;
  while ((end = text.find(separator)) != std::string_view::npos) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}
