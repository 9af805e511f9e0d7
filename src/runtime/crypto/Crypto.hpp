#pragma once
// SHA-256 as 64 lowercase hex digits, and standard Base64 with "=" padding.
#include <optional>
#include <string>
#include <string_view>

namespace rt {

std::string sha256Hex(std::string_view bytes);
std::string base64Encode(std::string_view bytes);
// Empty optional for text that is not valid Base64.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace rt
