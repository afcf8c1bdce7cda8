// libcrypto, opened when the first digest, cipher or Base64 text is made rather than with the program: none
// is needed before the first frame. The fields are named after the library's functions. Private to this
// module.
#pragma once

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace plumbay {

struct CryptoLibrary {
  // The soname of OpenSSL 3.
  static constexpr const char* Soname = "libcrypto.so.3";
  static constexpr const char* MissingError = "The cryptography library (libcrypto) cannot be loaded";

  decltype(&ERR_clear_error) err_clear_error;
  decltype(&RAND_bytes) rand_bytes;
  decltype(&PKCS5_PBKDF2_HMAC_SHA1) pkcs5_pbkdf2_hmac_sha1;
  decltype(&EVP_aes_256_cbc) evp_aes_256_cbc;
  decltype(&EVP_CIPHER_CTX_new) evp_cipher_ctx_new;
  decltype(&EVP_CIPHER_CTX_free) evp_cipher_ctx_free;
  decltype(&EVP_CipherInit_ex) evp_cipher_init_ex;
  decltype(&EVP_CipherUpdate) evp_cipher_update;
  decltype(&EVP_CipherFinal_ex) evp_cipher_final_ex;
  decltype(&EVP_EncodeBlock) evp_encode_block;
  decltype(&EVP_DecodeBlock) evp_decode_block;
  decltype(&EVP_md5) evp_md5;
  decltype(&EVP_sha1) evp_sha1;
  decltype(&EVP_sha256) evp_sha256;
  decltype(&EVP_sha384) evp_sha384;
  decltype(&EVP_sha512) evp_sha512;
  decltype(&EVP_MD_CTX_new) evp_md_ctx_new;
  decltype(&EVP_MD_CTX_free) evp_md_ctx_free;
  decltype(&EVP_MD_CTX_get0_md) evp_md_ctx_get0_md;
  decltype(&EVP_MD_get_size) evp_md_get_size;
  decltype(&EVP_DigestInit_ex) evp_digest_init_ex;
  decltype(&EVP_DigestUpdate) evp_digest_update;
  decltype(&EVP_DigestFinal_ex) evp_digest_final_ex;
};

// Opens the library on the first call, from any thread; null if it or one of its functions is missing.
const CryptoLibrary* OpenCrypto();

// The library, for an operation that fails with an Error when it cannot be loaded.
template <class Error>
const CryptoLibrary& Crypto() {
  const CryptoLibrary* library = OpenCrypto();
  if (!library) throw Error(CryptoLibrary::MissingError);
  return *library;
}

}  // namespace plumbay
