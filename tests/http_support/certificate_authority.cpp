/*
 * Makes test certificates with P-256 keys and writes each pair as PEM files. An authority signs
 * itself when constructed, and Issue reads it back from disk to sign others, while SelfSigned
 * needs no authority. A step that fails its check throws.
 */
#include "tests/http_support/certificate_authority.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <memory>
#include <stdexcept>

namespace plumbay {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using File = std::unique_ptr<BIO, decltype(&BIO_free)>;

constexpr long SecondsPerDay = 24 * 60 * 60;

void Check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error("Cannot " + what);
}

File Open(const std::filesystem::path& path, const char* mode) {
  File file(BIO_new_file(path.c_str(), mode), BIO_free);
  Check(file != nullptr, "open " + path.string());
  return file;
}

void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  Check(extension != nullptr && X509_add_ext(certificate, extension, -1) == 1, "add an extension");
  // X509_add_ext stores a copy, so this one is still ours to free.
  X509_EXTENSION_free(extension);
}

// With no issuer, the certificate signs itself.
ServerIdentity Make(const std::filesystem::path& stem, const std::string& name, const CertificateTerms& terms,
                    bool isAuthority, X509* issuer = nullptr, EVP_PKEY* issuerKey = nullptr) {
  // Shared by all authorities in the process, so no two certificates of one issuer get the same
  // serial number.
  static std::atomic<long> serial = 1;
  const Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  Check(key != nullptr, "make a key");
  const Certificate certificate(X509_new(), X509_free);
  X509* made = certificate.get();
  X509_set_version(made, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(made), serial++);
  // Days count from now: a LastDay of -1 makes a certificate that ended 86400 seconds ago.
  X509_gmtime_adj(X509_getm_notBefore(made), terms.FirstDay * SecondsPerDay);
  X509_gmtime_adj(X509_getm_notAfter(made), terms.LastDay * SecondsPerDay);
  X509_NAME* subject = X509_get_subject_name(made);
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
  // This copies the name, so a self-signed certificate needs its subject filled in first.
  X509_set_issuer_name(made, issuer ? X509_get_subject_name(issuer) : subject);
  X509_set_pubkey(made, key.get());
  if (isAuthority) {
    // Without CA:TRUE and keyCertSign, clients would refuse the certificates that this one signs.
    AddExtension(made, made, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(made, made, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    // Hosts must be in OpenSSL's own form, such as DNS:localhost,IP:127.0.0.1. Clients match the
    // host against this list; the name is only the subject's label.
    AddExtension(made, issuer ? issuer : made, NID_subject_alt_name, terms.Hosts.c_str());
  }
  // Signing comes last because the signature covers all the fields set above. X509_sign returns
  // the signature's size, or 0 on failure.
  Check(X509_sign(made, issuerKey ? issuerKey : key.get(), EVP_sha256()) > 0, "sign " + name);

  // The endings are appended, not swapped in, so a name like a.test keeps its dot and gives
  // a.test.crt.
  ServerIdentity identity{.Certificate = stem.string() + ".crt", .Key = stem.string() + ".key"};
  // The temporary file closes at the end of the statement, so the certificate is written out
  // before its path is returned.
  Check(PEM_write_bio_X509(Open(identity.Certificate, "w").get(), made) == 1, "write " + name);
  // No cipher is given, so the key is stored unencrypted and loads without a password.
  Check(PEM_write_bio_PrivateKey(Open(identity.Key, "w").get(), key.get(), nullptr, nullptr, 0, nullptr,
                                 nullptr) == 1,
        "write the key of " + name);
  return identity;
}

}  // namespace

// _self is made from _folder, so the class must declare _folder first. The folder has to exist
// already, as opening a file does not create it.
CertificateAuthority::CertificateAuthority(std::filesystem::path folder)
    : _folder(std::move(folder)), _self(Make(_folder / "authority", "Test authority", {}, true)) {}

ServerIdentity CertificateAuthority::Issue(const std::string& name, const CertificateTerms& terms) const {
  const Certificate certificate(
      PEM_read_bio_X509(Open(_self.Certificate, "r").get(), nullptr, nullptr, nullptr), X509_free);
  const Key key(PEM_read_bio_PrivateKey(Open(_self.Key, "r").get(), nullptr, nullptr, nullptr),
                EVP_PKEY_free);
  Check(certificate && key, "read the authority");
  return Make(_folder / name, name, terms, false, certificate.get(), key.get());
}

ServerIdentity CertificateAuthority::SelfSigned(const std::filesystem::path& folder, const std::string& name,
                                                const CertificateTerms& terms) {
  return Make(folder / name, name, terms, false);
}

}  // namespace plumbay
