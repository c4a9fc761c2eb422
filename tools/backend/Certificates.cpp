/*
 * Makes throwaway certificates with OpenSSL, in memory only. The authority builds one self-signed
 * Signed when it is constructed and keeps it, and every issued certificate is another Signed that
 * names this root as its issuer and is signed with its key. Only PEM text leaves, and a failed
 * check throws.
 */
#include "backend/Certificates.h"

#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace vc::backend {
namespace {

constexpr long SecondsInDay = 24 * 60 * 60;
constexpr int AuthorityDays = 30;

// The deleter is a plain function pointer, so each owner must be given the one that fits its type.
// It is not called for null.
template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("OpenSSL could not make a certificate");
}

// The text belongs to the BIO and has no terminating zero, so it is copied by its size before the
// BIO is freed.
template <class Write> std::string ToPem(Write write) {
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    Check(write(memory.get()) == 1);
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<std::size_t>(size)};
}

} // namespace

/// A fresh key and its certificate.
struct CertificateAuthority::Signed {
    Owned<EVP_PKEY> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Owned<X509> certificate{X509_new(), X509_free};

    /// Without an issuer, the certificate signs itself.
    Signed(const std::string& name, int validDays, int extension, const std::string& value, const Signed* issuer) {
        if (!issuer) issuer = this;
        X509* made = certificate.get();
        std::uint32_t serial = 0;
        Check(key && made && RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) == 1);
        X509_set_version(made, X509_VERSION_3);
        ASN1_INTEGER_set_uint64(X509_get_serialNumber(made), serial);
        // The start always lies a day before the end or earlier: 1 day gives yesterday to
        // tomorrow, and -3 days gives a span from four days ago to three days ago.
        X509_gmtime_adj(X509_getm_notBefore(made), (std::min(validDays, 0) - 1) * SecondsInDay);
        X509_gmtime_adj(X509_getm_notAfter(made), validDays * SecondsInDay);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
        // For a self-signed certificate this reads the subject set just above, so the two steps
        // cannot change places.
        X509_set_issuer_name(made, X509_get_subject_name(issuer->certificate.get()));
        X509_set_pubkey(made, key.get());
        const Owned<X509_EXTENSION> added(X509V3_EXT_conf_nid(nullptr, nullptr, extension, value.c_str()),
                                          X509_EXTENSION_free);
        // X509_add_ext stores a copy, so `added` still frees its own.
        Check(added && X509_add_ext(made, added.get(), -1) == 1);
        // Must stay last, since the signature covers all that was set before.
        Check(X509_sign(made, issuer->key.get(), EVP_sha256()) > 0);
    }

    std::string CertificatePem() const {
        return ToPem([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    }

    std::string KeyPem() const {
        return ToPem(
            [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    }
};

CertificateAuthority::CertificateAuthority()
    : _root(std::make_unique<Signed>("Vellocarta sandbox authority", AuthorityDays, NID_basic_constraints,
                                     "critical,CA:TRUE", nullptr)) {}

// Defined here, where Signed is complete, as the unique_ptr needs to delete it.
CertificateAuthority::~CertificateAuthority() = default;

std::string CertificateAuthority::Certificate() const {
    return _root->CertificatePem();
}

ServerIdentity CertificateAuthority::Issue(const std::string& host, int validDays) const {
    // Clients match the host against this extension. The "DNS:" form fits host names, not numeric
    // addresses.
    const Signed server(host, validDays, NID_subject_alt_name, "DNS:" + host, _root.get());
    return {server.CertificatePem(), server.KeyPem()};
}

} // namespace vc::backend
