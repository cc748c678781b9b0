#pragma once

#include <string_view>
#include <vector>

// Returns the pieces of `text` around each `separator`, matched left to right
// without overlap: k occurrences give k + 1 pieces, empty ones included. An
// empty separator occurs nowhere, so it gives the whole text as one piece.
// The pieces are views into `text`, and valid for as long as its storage is.
std::vector<std::string_view> split(std::string_view text,
                                    std::string_view separator);
