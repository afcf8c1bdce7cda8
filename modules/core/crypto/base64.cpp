/*
 * Converts bytes to Base64 text and back with OpenSSL's block functions, which count only whole
 * groups of three bytes and four characters, so the exact lengths are worked out here.
 */
#include "modules/core/crypto/base64.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "modules/core/crypto/crypto_library.h"

namespace plumbay {

std::string ToBase64(ByteSpan bytes) {
  // With room for the zero that OpenSSL appends.
  Bytes text((bytes.size() + 2) / 3 * 4 + 1);
  // The returned length leaves out the appended zero, so this drops it.
  text.resize(
      Crypto<FormatError>().evp_encode_block(text.data(), bytes.data(), static_cast<int>(bytes.size())));
  return std::string(AsText(text));
}

Bytes FromBase64(std::string_view text) {
  const std::string trimmed = Trim(text);
  const std::string digits = TrimEnd(trimmed, "=");
  const int padding = static_cast<int>(trimmed.size() - digits.size());

  // OpenSSL decodes "=" as zero bits wherever it stands.
  Bytes bytes(trimmed.size());
  const int size = Crypto<FormatError>().evp_decode_block(bytes.data(), AsBytes(trimmed).data(),
                                                          static_cast<int>(trimmed.size()));
  if (size < padding || padding > 2 || Contains(digits, "="))
    throw FormatError("The text is not valid Base64");
  // The decoder counts padding as data: "QQ==" gives size 3 with padding 2, which leaves one byte.
  bytes.resize(size - padding);
  return bytes;
}

}  // namespace plumbay
