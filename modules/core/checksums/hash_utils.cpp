/*
 * Hashes texts and files through one Digest per input, which is set up for an algorithm, fed bytes
 * and finished once. Texts are first encoded to bytes and come back as hex, while files are fed
 * chunk by chunk and give raw bytes. A file that cannot be read gives an empty optional, but a
 * failure of the digest itself throws.
 */
#include "modules/core/checksums/hash_utils.h"

#include <fmt/format.h>

#include <memory>

#include "engine/base/strings.h"
#include "modules/core/checksums/file_chunks.h"
#include "modules/core/crypto/crypto_library.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;

const EVP_MD* AlgorithmOf(const CryptoLibrary& crypto, HashAlgorithmType type) {
  switch (type) {
    case HashAlgorithmType::SHA1:
      return crypto.evp_sha1();
    case HashAlgorithmType::SHA256:
      return crypto.evp_sha256();
    case HashAlgorithmType::SHA384:
      return crypto.evp_sha384();
    case HashAlgorithmType::SHA512:
      return crypto.evp_sha512();
    // MD5 lands here, and so would a value outside the enum.
    default:
      return crypto.evp_md5();
  }
}

class Digest {
 public:
  explicit Digest(HashAlgorithmType type) {
    // Members are initialised before this body runs, so a context that could not be allocated
    // shows up here as null, before the library is handed it.
    Check(_state && _crypto.evp_digest_init_ex(_state.get(), AlgorithmOf(_crypto, type), nullptr));
  }

  void Add(ByteSpan bytes) { Check(_crypto.evp_digest_update(_state.get(), bytes.data(), bytes.size())); }

  Bytes Finish() {
    // The size follows the algorithm held by the context, 16 bytes for MD5 and 32 for SHA256. The
    // buffer must have it before the final call writes there.
    Bytes digest(_crypto.evp_md_get_size(_crypto.evp_md_ctx_get0_md(_state.get())));
    Check(_crypto.evp_digest_final_ex(_state.get(), digest.data(), nullptr));
    return digest;
  }

 private:
  static void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The digest could not be computed");
  }

  // Must stay declared above _state, whose initialiser calls through it.
  const CryptoLibrary& _crypto = Crypto<std::runtime_error>();
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _state{_crypto.evp_md_ctx_new(),
                                                                 _crypto.evp_md_ctx_free};
};

std::string HexDigest(ByteSpan bytes, HashAlgorithmType type) {
  Digest digest(type);
  digest.Add(bytes);
  // Two digits per byte keep leading zeros: 0x0a gives 0a, so an MD5 digest has 32 characters.
  return fmt::format("{:02x}", fmt::join(digest.Finish(), ""));
}

std::optional<Bytes> DigestOfFile(const fs::path& path, HashAlgorithmType type) {
  Digest digest(type);
  try {
    // A read error part way through drops what was already added, so no digest of half a file gets
    // out.
    ForEachChunk(path, [&](ByteSpan chunk) { digest.Add(chunk); });
  } catch (const fs::filesystem_error&) {
    return std::nullopt;
  }
  return digest.Finish();
}

}  // namespace

std::string HashUtils::GetHashUtf8Encoding(std::string_view source, HashAlgorithmType type) {
  return HexDigest(AsBytes(source), type);
}

std::string HashUtils::GetHashUnicodeEncoding(std::string_view source, HashAlgorithmType type) {
  Bytes bytes;
  for (const char16_t unit : ToUtf16(source)) {
    // Low byte first, whatever the machine's own order: U+0041 gives 41 00.
    bytes.push_back(static_cast<uint8_t>(unit));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
  return HexDigest(bytes, type);
}

std::optional<std::vector<std::optional<Bytes>>> HashUtils::GetHashAllFilesInDirectory(
    const fs::path& path, HashAlgorithmType type) {
  std::error_code error;
  if (!fs::is_directory(path, error)) return std::nullopt;
  std::vector<std::optional<Bytes>> digests;
  for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
    // An entry whose kind cannot be queried counts as a file and still gets its place. The order
    // is the iterator's, which the standard leaves open.
    if (!entry.is_directory(error)) digests.push_back(DigestOfFile(entry, type));
  }
  return digests;
}

bool HashUtils::CompareFilesByHash(const fs::path& filePath0, const fs::path& filePath1,
                                   HashAlgorithmType type) {
  const std::optional<Bytes> first = DigestOfFile(filePath0, type);
  // Without the first test, two unreadable files would match as two empty optionals.
  return first && first == DigestOfFile(filePath1, type);
}

bool HashUtils::CompareFilesByHash(const fs::path& directoryPath, std::string_view fileName0,
                                   std::string_view fileName1, HashAlgorithmType type) {
  return CompareFilesByHash(directoryPath / fileName0, directoryPath / fileName1, type);
}

}  // namespace plumbay
