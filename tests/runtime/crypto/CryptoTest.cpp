/*
 * Checks the SHA-256 and Base64 helpers against known input and output pairs, and that the decoder
 * refuses malformed text.
 */
#include <gtest/gtest.h>

#include "runtime/crypto/Crypto.hpp"

namespace {

TEST(Crypto, Sha256MatchesPublishedVectors) {
  struct Case {
    std::string in, hex;
  };
  // The 56-byte input leaves no room for the padding in its 64-byte block, so a second block is
  // needed; the million letters fill 15625 blocks exactly.
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::sha256Hex(c.in), c.hex) << c.in.substr(0, 20);
}

TEST(Crypto, Base64MatchesPublishedVectorsBothWays) {
  // The last plain text is given its length, since it starts with a zero byte.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
      {std::string("\0\xff\xfe", 3), "AP/+"},
  };
  for (const auto& [plain, coded] : cases) {
    EXPECT_EQ(rt::base64Encode(plain), coded);
    auto back = rt::base64Decode(coded);
    ASSERT_TRUE(back) << coded;
    EXPECT_EQ(*back, plain);
  }
}

// "Zh==" has the right shape, but its unused low bits are not zero: it would decode to the same
// byte as "Zg==".
TEST(Crypto, Base64RefusesAnythingButCanonicalText) {
  for (const char* bad : {"Zg=", "Z", "Zg==Zg==", "Z===", "Zm9v!", "Zm 9v", "Zm9v\n", "Zh==", "Zm9=", "=Zm9",
                          "Zm-v", "Zm_v"})
    EXPECT_FALSE(rt::base64Decode(bad)) << bad;
}

}  // namespace
