// Fuzzes the list text reader: the tolerant reading into a list that already
// holds elements of every kind, and the strict reading, whose result must
// write back to exactly the text it came from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/core/QVArray.hpp"
#include "game/core/QVArrayText.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  QVArray list{std::make_shared<GuardedNumber>(1), 2, "three", true, std::make_shared<QVArray>(QVArray{5})};
  list.updateContent(text);
  QVArray again;
  again.updateContent(list.getContentOnString());
  if (auto strict = QVArrayText::parseStrict(text)) {
    if (strict->getContentOnString() != text) std::abort();
  }
  return 0;
}
