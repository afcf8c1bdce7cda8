/*
 * Derives an AES key and vector from a password and runs data through OpenSSL's cipher with them.
 * The public calls of CryptoProviderBase refuse empty data and pass the stored key and vector to
 * the private virtual Encrypt or Decrypt. AesCryptoProvider sends those to its static overloads,
 * and both directions meet in RunAes. The text forms wrap the same path in Base64. Key and vector
 * are set only in the constructor, and each run makes its own cipher context, so const calls share
 * no changing state.
 */
#include "modules/core/crypto/crypto_provider.h"

#include <memory>

#include "engine/base/strings.h"
#include "modules/core/crypto/base64.h"
#include "modules/core/crypto/crypto_library.h"

namespace plumbay {
namespace {

// Stored records depend on these.
constexpr std::string_view DefaultSalt = "Qorbel Tanwix";
constexpr int DerivationRounds = 1000;

constexpr size_t KeySize = 32;
constexpr size_t BlockSize = 16;

// The values are passed on as the `enc` argument of EVP_CipherInit_ex, where 1 enciphers and 0
// deciphers, so they must not be renumbered.
enum class Direction { Decrypt = 0, Encrypt = 1 };

int SizeOf(ByteSpan bytes) { return static_cast<int>(bytes.size()); }

ByteSpan NotEmpty(ByteSpan bytes) {
  if (bytes.empty()) throw std::invalid_argument("There is no data to encrypt or decrypt");
  return bytes;
}

Bytes RunAes(Direction direction, ByteSpan input, ByteSpan key, ByteSpan iv) {
  // OpenSSL gets bare pointers and reads 32 and 16 bytes from them unasked, so a shorter span
  // would be read past its end.
  if (key.size() != KeySize || iv.size() != BlockSize)
    throw std::invalid_argument("Wrong key or vector size");
  const CryptoLibrary& crypto = Crypto<CryptoError>();
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(crypto.evp_cipher_ctx_new(),
                                                                               crypto.evp_cipher_ctx_free);
  // Padding adds 1 to 16 bytes, so one extra block is enough. Enciphering 20 bytes gives a body of
  // 16 and a tail of 16; deciphering those 32 gives 16 and 4, because the last block is held back
  // until its padding is checked.
  Bytes output(input.size() + BlockSize);
  int body = 0;
  int tail = 0;
  const bool succeeded =
      cipher &&
      crypto.evp_cipher_init_ex(cipher.get(), crypto.evp_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                static_cast<int>(direction)) &&
      crypto.evp_cipher_update(cipher.get(), output.data(), &body, input.data(), SizeOf(input)) &&
      crypto.evp_cipher_final_ex(cipher.get(), output.data() + body, &tail);
  if (!succeeded) {
    // Left in the queue, the error would be blamed on the next connection of this thread.
    crypto.err_clear_error();
    throw CryptoError("The data has a bad length or bad padding");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

// The trip through UTF-32 is what replaces ill-formed sequences. The deciphered bytes are a
// temporary, which lives until the whole expression has been evaluated, so the view of them stays
// valid.
std::string ICryptoProvider::DecryptString(ByteSpan cipherBytes) const {
  return ToUtf8(ToUtf32(AsText(DecryptBytes(cipherBytes))));
}

CryptoProviderBase::CryptoProviderBase(std::string_view password)
    : CryptoProviderBase(password, AsBytes(DefaultSalt)) {}

CryptoProviderBase::CryptoProviderBase(std::string_view password, ByteSpan salt) {
  if (password.empty()) throw std::invalid_argument("null or empty password");
  if (salt.empty()) throw std::invalid_argument("null or empty salt");

  // One derivation yields 48 bytes: the first 32 become the key and the last 16 the vector.
  // Another split or order would make existing records undecipherable.
  Bytes derived(KeySize + BlockSize);
  if (!Crypto<CryptoError>().pkcs5_pbkdf2_hmac_sha1(password.data(), static_cast<int>(password.size()),
                                                    salt.data(), SizeOf(salt), DerivationRounds,
                                                    SizeOf(derived), derived.data())) {
    throw CryptoError("The key could not be derived");
  }
  _keyBytes.assign(derived.begin(), derived.begin() + KeySize);
  _iv.assign(derived.begin() + KeySize, derived.end());
}

Bytes CryptoProviderBase::GetSalt(uint8_t length) {
  const CryptoLibrary& crypto = Crypto<CryptoError>();
  Bytes salt(length);
  for (uint8_t& byte : salt) {
    // Each byte starts as zero, so it is drawn at least once, and again for as long as a zero
    // comes up. A length of 0 gives an empty salt, which the constructor refuses.
    while (byte == 0) {
      if (crypto.rand_bytes(&byte, 1) != 1) throw CryptoError("There is no secure random source");
    }
  }
  return salt;
}

Bytes CryptoProviderBase::EncryptBytes(ByteSpan clearBytes) const {
  return Encrypt(NotEmpty(clearBytes), _keyBytes, _iv);
}

Bytes CryptoProviderBase::DecryptBytes(ByteSpan cipherBytes) const {
  return Decrypt(NotEmpty(cipherBytes), _keyBytes, _iv);
}

std::string CryptoProviderBase::GetEncryptedString(std::string_view clearString) const {
  return ToBase64(EncryptString(clearString));
}

std::string CryptoProviderBase::GetDecryptedString(std::string_view cipherString) const {
  return DecryptString(FromBase64(cipherString));
}

Bytes AesCryptoProvider::EncryptBytes(ByteSpan clearData, ByteSpan key, ByteSpan iv) {
  return RunAes(Direction::Encrypt, clearData, key, iv);
}

Bytes AesCryptoProvider::DecryptBytes(ByteSpan cipherData, ByteSpan key, ByteSpan iv) {
  return RunAes(Direction::Decrypt, cipherData, key, iv);
}

Bytes AesCryptoProvider::Encrypt(ByteSpan clearData, ByteSpan key, ByteSpan iv) const {
  return EncryptBytes(clearData, key, iv);
}

Bytes AesCryptoProvider::Decrypt(ByteSpan cipherData, ByteSpan key, ByteSpan iv) const {
  return DecryptBytes(cipherData, key, iv);
}

}  // namespace plumbay
