// Certificates made on the spot, so that no key is ever kept: an authority, the server certificates it signs,
// and ones that nobody signs. Each lands as PEM files in a folder of the caller's.
#pragma once

#include <filesystem>
#include <string>

namespace plumbay {

// A certificate and its private key.
struct ServerIdentity {
  std::filesystem::path Certificate;
  std::filesystem::path Key;
};

struct CertificateTerms {
  // In the form of OpenSSL's subjectAltName setting.
  std::string Hosts = "IP:127.0.0.1,DNS:localhost";
  // Counted from now.
  int FirstDay = -1;
  int LastDay = 30;
};

class CertificateAuthority {
 public:
  // Writes its certificate and key into `folder`, which must exist.
  explicit CertificateAuthority(std::filesystem::path folder);

  // What a client is to trust.
  const std::filesystem::path& CertificateFile() const { return _self.Certificate; }

  // Writes the files into the authority's folder, named after `name`.
  ServerIdentity Issue(const std::string& name, const CertificateTerms& terms = {}) const;
  // Signed by its own key.
  static ServerIdentity SelfSigned(const std::filesystem::path& folder, const std::string& name,
                                   const CertificateTerms& terms = {});

 private:
  std::filesystem::path _folder;
  ServerIdentity _self;
};

}  // namespace plumbay
