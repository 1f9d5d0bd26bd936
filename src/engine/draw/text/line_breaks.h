#pragma once

#include <string>
#include <vector>

namespace wc {

// What a line should not end in the middle of. Unicode lets Chinese and Japanese break at nearly every character, and
// Thai at every word, which reads badly in a text of two or three lines.
enum class TextUnit {
  kWord,    // Korean, between spaces
  kPhrase,  // Japanese: a word with its particles and endings
  kClause,  // Chinese and Japanese up to a punctuation mark, Thai up to a space
};

struct ByteRange {
  std::size_t begin = 0, end = 0;
};

// The units of a valid UTF-8 text, in order; none if the text has nothing in their script.
std::vector<ByteRange> FindUnits(const std::string& text, TextUnit unit);

}  // namespace wc
