// Symmetric encryption for stores. One password always gives the same bytes for the same input, because the
// encrypted preference store finds its records by their enciphered keys. So this hides what is stored from a
// casual look; it neither hides equal records nor detects tampering.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/files.h"

namespace plumbay {

// The data is damaged, or was enciphered with another key, or the cryptography library cannot be loaded.
class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ICryptoProvider {
 public:
  virtual ~ICryptoProvider() = default;

  virtual Bytes EncryptBytes(ByteSpan clearBytes) const = 0;
  virtual Bytes DecryptBytes(ByteSpan cipherBytes) const = 0;
  virtual std::string GetEncryptedString(std::string_view clearString) const = 0;
  virtual std::string GetDecryptedString(std::string_view cipherString) const = 0;

  Bytes EncryptString(std::string_view text) const { return EncryptBytes(AsBytes(text)); }
  // Ill-formed UTF-8 becomes U+FFFD.
  std::string DecryptString(ByteSpan cipherBytes) const;
};

// Derives a key and a vector from a password, once. Empty passwords, salts and data throw
// std::invalid_argument. The text forms are Base64. Safe on any thread.
class CryptoProviderBase : public ICryptoProvider {
 public:
  explicit CryptoProviderBase(std::string_view password);
  CryptoProviderBase(std::string_view password, ByteSpan salt);

  // Securely random, and without zeros.
  static Bytes GetSalt(uint8_t length);

  Bytes EncryptBytes(ByteSpan clearBytes) const override;
  Bytes DecryptBytes(ByteSpan cipherBytes) const override;
  std::string GetEncryptedString(std::string_view clearString) const override;
  std::string GetDecryptedString(std::string_view cipherString) const override;

 private:
  virtual Bytes Encrypt(ByteSpan clearData, ByteSpan key, ByteSpan iv) const = 0;
  virtual Bytes Decrypt(ByteSpan cipherData, ByteSpan key, ByteSpan iv) const = 0;

  Bytes _keyBytes;
  Bytes _iv;
};

// AES-256 in CBC mode with PKCS #7 padding, and no framing.
class AesCryptoProvider : public CryptoProviderBase {
 public:
  using CryptoProviderBase::CryptoProviderBase;
  using CryptoProviderBase::DecryptBytes;
  using CryptoProviderBase::EncryptBytes;

  // With a key of 32 bytes and a vector of 16.
  static Bytes EncryptBytes(ByteSpan clearData, ByteSpan key, ByteSpan iv);
  static Bytes DecryptBytes(ByteSpan cipherData, ByteSpan key, ByteSpan iv);

 private:
  Bytes Encrypt(ByteSpan clearData, ByteSpan key, ByteSpan iv) const override;
  Bytes Decrypt(ByteSpan cipherData, ByteSpan key, ByteSpan iv) const override;
};

// With blocks of 128 bits, Rijndael is AES.
using RijndaelCryptoProvider = AesCryptoProvider;

// Enciphers nothing.
class MockCryptoProvider : public ICryptoProvider {
 public:
  Bytes EncryptBytes(ByteSpan bytes) const override { return {bytes.begin(), bytes.end()}; }
  Bytes DecryptBytes(ByteSpan bytes) const override { return {bytes.begin(), bytes.end()}; }
  std::string GetEncryptedString(std::string_view text) const override { return std::string(text); }
  std::string GetDecryptedString(std::string_view text) const override { return std::string(text); }
};

}  // namespace plumbay
