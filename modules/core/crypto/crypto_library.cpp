/*
 * Binds the OpenSSL functions of this module to a table of pointers at run time. OpenCrypto hands
 * Fill to the shared loader, and Crypto in the header turns its null result into the caller's
 * exception.
 */
#include "modules/core/crypto/crypto_library.h"

#include "engine/base/system_library.h"

namespace plumbay {
namespace {

bool Fill(const SystemLibrary& library, CryptoLibrary& crypto) {
  // The chain stops at the first name that is not found and reports failure for the whole table. A
  // field added to CryptoLibrary needs its lookup here too, because nothing else in this module
  // sets the pointers. EVP_MD_CTX_get0_md and EVP_MD_get_size exist only from OpenSSL 3 on, which
  // fits the soname.
  return library.Find("ERR_clear_error", crypto.err_clear_error) &&
         library.Find("RAND_bytes", crypto.rand_bytes) &&
         library.Find("PKCS5_PBKDF2_HMAC_SHA1", crypto.pkcs5_pbkdf2_hmac_sha1) &&
         library.Find("EVP_aes_256_cbc", crypto.evp_aes_256_cbc) &&
         library.Find("EVP_CIPHER_CTX_new", crypto.evp_cipher_ctx_new) &&
         library.Find("EVP_CIPHER_CTX_free", crypto.evp_cipher_ctx_free) &&
         library.Find("EVP_CipherInit_ex", crypto.evp_cipher_init_ex) &&
         library.Find("EVP_CipherUpdate", crypto.evp_cipher_update) &&
         library.Find("EVP_CipherFinal_ex", crypto.evp_cipher_final_ex) &&
         library.Find("EVP_EncodeBlock", crypto.evp_encode_block) &&
         library.Find("EVP_DecodeBlock", crypto.evp_decode_block) &&
         library.Find("EVP_md5", crypto.evp_md5) && library.Find("EVP_sha1", crypto.evp_sha1) &&
         library.Find("EVP_sha256", crypto.evp_sha256) && library.Find("EVP_sha384", crypto.evp_sha384) &&
         library.Find("EVP_sha512", crypto.evp_sha512) &&
         library.Find("EVP_MD_CTX_new", crypto.evp_md_ctx_new) &&
         library.Find("EVP_MD_CTX_free", crypto.evp_md_ctx_free) &&
         library.Find("EVP_MD_CTX_get0_md", crypto.evp_md_ctx_get0_md) &&
         library.Find("EVP_MD_get_size", crypto.evp_md_get_size) &&
         library.Find("EVP_DigestInit_ex", crypto.evp_digest_init_ex) &&
         library.Find("EVP_DigestUpdate", crypto.evp_digest_update) &&
         library.Find("EVP_DigestFinal_ex", crypto.evp_digest_final_ex);
}

}  // namespace

const CryptoLibrary* OpenCrypto() { return OpenSystemLibrary<CryptoLibrary, Fill>(); }

}  // namespace plumbay
