#pragma once

// A certificate authority made on the spot, and the server certificates it issues. Its key is never stored.

#include <memory>
#include <string>

namespace vc::backend {

/// Both in PEM form.
struct ServerIdentity {
    std::string Certificate;
    std::string PrivateKey;
};

class CertificateAuthority {
public:
    CertificateAuthority();
    ~CertificateAuthority();

    /// What a client must trust, in PEM form.
    std::string Certificate() const;

    /// With a negative number of days, the certificate has expired that long ago.
    ServerIdentity Issue(const std::string& host, int validDays) const;

private:
    struct Signed;
    std::unique_ptr<Signed> _root;
};

} // namespace vc::backend
