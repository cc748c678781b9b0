// Usage: show_split TEXT SEPARATOR
// Prints each piece as OFFSET[PIECE]. The offset shows that it is not a copy.

#include <iostream>

#include "platform/split.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    return 2;
  }
  const std::string_view text = argv[1];
  for (const std::string_view piece : split(text, argv[2])) {
    std::cout << piece.data() - text.data() << '[' << piece << ']';
  }
}
