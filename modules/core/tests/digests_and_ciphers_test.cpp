/*
 * Checks digests, CRC, gzip, AES and Base64 against answers from outside this code: published
 * vectors, the gzip command and openssl. That way an error made alike in both directions, which a
 * round trip would miss, still shows. Files are written to the test's own folder through the
 * fixture. Bad input is tried beside good, since some calls throw and others return an empty
 * result.
 */
#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "modules/core/checksums/crc.h"
#include "modules/core/checksums/hash_utils.h"
#include "modules/core/compression/gzip_utils.h"
#include "modules/core/crypto/base64.h"
#include "modules/core/crypto/crypto_provider.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using enum HashAlgorithmType;

class FileChecks : public EngineTest {
 protected:
  // Returns the path so that a call can stand directly as an argument.
  std::filesystem::path Write(const std::string& name, ByteSpan bytes) {
    EXPECT_FALSE(WriteFile(Folder() / name, bytes));
    return Folder() / name;
  }

  // The seed is fixed, so runs see the same bytes. Noise barely compresses, which keeps the
  // compressed form about as long as the data.
  static Bytes Noise(size_t size) {
    Random random(1);
    Bytes bytes(size);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random.NextBits());
    return bytes;
  }
};

TEST(Digests, AgreeWithThePublishedVectors) {
  const std::pair<HashAlgorithmType, const char*> cases[] = {
      {MD5, "900150983cd24fb0d6963f7d28e17f72"},
      {SHA1, "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {SHA256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {SHA384,
       "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed"
       "8086072ba1e7cc2358baeca134c825a7"},
      {SHA512,
       "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
       "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"}};
  for (const auto& [type, digest] : cases) EXPECT_EQ(HashUtils::GetHashDefaultEncoding("abc", type), digest);
  // From iconv and the openssl command.
  EXPECT_EQ(HashUtils::GetHashUnicodeEncoding("Ж😀", MD5), "663085c96674a1d280fa5687d4bd7b2c");
}

TEST_F(FileChecks, FilesAreComparedAndListedByDigest) {
  Write("files/a", AsBytes("same"));
  Write("files/b", AsBytes("same"));
  Write("files/deeper/c", AsBytes("other"));
  const auto folder = Folder() / "files";
  EXPECT_TRUE(HashUtils::CompareFilesByHash(folder, "a", "b", SHA1));
  EXPECT_FALSE(HashUtils::CompareFilesByHash(folder, "a", "deeper/c", SHA1));
  // Two missing files are not equal files.
  EXPECT_FALSE(HashUtils::CompareFilesByHash(folder, "none", "none", SHA1));
  // Only a and b are listed, as the search does not go down into "deeper". A missing folder gives
  // no list at all, which differs from an empty one.
  EXPECT_EQ(HashUtils::GetHashAllFilesInDirectory(folder, SHA1)->size(), 2u);
  EXPECT_FALSE(HashUtils::GetHashAllFilesInDirectory(folder / "none", SHA1));
}

TEST_F(FileChecks, TheCrcIsTheStandardOneAndFailuresAreThrown) {
  const auto path = Write("digits", AsBytes("123456789"));
  EXPECT_EQ(CrcCalculator::GetCrc(AsBytes("123456789")), 0xCBF43926);
  EXPECT_TRUE(CrcValidator::IsFileValidAsync(path, 0xCBF43926).get());
  EXPECT_FALSE(CrcValidator::IsFileValid(path, 0));
  EXPECT_THROW(CrcValidator::IsFileValidAsync(Folder() / "none", 0).get(), std::filesystem::filesystem_error);

  const std::stop_source cancellation;
  // Stopped before the work begins, so the outcome does not hang on timing. The error surfaces in
  // get().
  cancellation.request_stop();
  EXPECT_THROW(CrcCalculator::GetCrcAsync(path, cancellation.get_token()).get(), std::system_error);
}

// A pipe in a file's place would hold the reader up until something writes to it, perhaps for ever.
TEST_F(FileChecks, OnlyARegularFileIsChecked) {
  const auto pipe = Folder() / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // A pipe, a folder and a device that never runs out: opening or reading them could block, fail
  // or go on without end.
  for (const std::filesystem::path& notAFile : {pipe, Folder() / ".", std::filesystem::path("/dev/zero")}) {
    EXPECT_THROW(CrcCalculator::GetCrc(notAFile), std::filesystem::filesystem_error) << notAFile;
  }
  // The size is odd, so reading in blocks of a power of two ends with a partial one, which must
  // count in full.
  const Bytes data = Noise(1'200'001);
  EXPECT_EQ(CrcCalculator::GetCrc(Write("data", data)), CrcCalculator::GetCrc(data));
}

TEST_F(FileChecks, CompressedDataOpensWithTheGzipCommandAndHere) {
  for (const size_t size : {0, 1, 16 * 1024, 100'000}) {
    const Bytes data = Noise(size);
    const Bytes compressed = GZipUtils::Compress(data);
    // The command replaces data.gz with data, and -f lets it overwrite the data left by the round
    // before.
    ASSERT_EQ(std::system(Format("gzip -df '{0}'", Write("data.gz", compressed).string()).c_str()), 0);
    EXPECT_EQ(ReadFile(Folder() / "data"), data);
    EXPECT_EQ(GZipUtils::DecompressWeb(compressed), data);
    // One byte short cuts into the length at the end of a gzip stream, after all the data, and
    // must still be noticed.
    EXPECT_THROW(GZipUtils::DecompressFile(ByteSpan(compressed).first(compressed.size() - 1)), GZipError);
  }
  EXPECT_THROW(GZipUtils::DecompressFile(AsBytes("not gzip")), GZipError);
  // Empty input gives no result and no error, unlike the compressed form of empty data, which is a
  // stream of its own.
  EXPECT_FALSE(GZipUtils::DecompressFile({}));
}

TEST(Ciphers, AgreeWithTheOpensslCommand) {
  // "openssl kdf" (PBKDF2, SHA1, 1000 rounds, the default salt) gave key and vector for "openssl enc".
  const std::string expected = "Qh0qCd/KH6TQqAi6AmW41rXEoGl6Wg0iuC9j+NPsVQU=";
  const AesCryptoProvider aes("secret");
  // Sixteen bytes fill one AES block exactly, and the padding adds another: 32 bytes, or 44
  // characters in Base64.
  EXPECT_EQ(aes.GetEncryptedString("Sixteen letters!"), expected);
  EXPECT_EQ(aes.GetDecryptedString(expected), "Sixteen letters!");
  // The salt goes into the key, so the right pass phrase alone does not open the text.
  EXPECT_THROW(AesCryptoProvider("secret", AsBytes("pepper")).GetDecryptedString(expected), CryptoError);
}

TEST(Ciphers, RefuseWhatIsEmptyOrMalformed) {
  EXPECT_THAT([] { AesCryptoProvider("", {}); },
              testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("null or empty password")));
  EXPECT_THROW(AesCryptoProvider("secret", {}), std::invalid_argument);
  EXPECT_THROW(AesCryptoProvider("secret").EncryptString(""), std::invalid_argument);
  // In turn: padding missing, too much padding, data after the padding, a foreign character, and
  // padding alone.
  for (const char* text : {"YQ", "Y===", "YQ==YQ==", "Y*==", "===="}) {
    EXPECT_THROW(FromBase64(text), FormatError) << text;
  }
  EXPECT_EQ(FromBase64("YQ=="), ToBytes("a"));
  // With 255 bytes, plain random ones would include a zero in about 63 of 100 runs, so a salt that
  // allowed zeros would soon be caught.
  EXPECT_THAT(CryptoProviderBase::GetSalt(255), testing::Each(testing::Ne(0)));
}

}  // namespace
}  // namespace plumbay
