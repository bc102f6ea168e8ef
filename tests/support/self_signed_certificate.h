/*
 * Makes a P-256 key and a certificate signed with that same key, valid for an hour either way from
 * now, and writes the certificate without the key as PEM.
 */
#pragma once

#include <openssl/pem.h>
#include <openssl/x509.h>

#include <filesystem>
#include <memory>

// A new key, and a certificate for the host that is also written to the file, for a client to trust.
struct SelfSignedCertificate {
    SelfSignedCertificate(const std::string& host, const std::filesystem::path& file) {
        // This points into the certificate, so adding to it changes the certificate, and it must
        // not be freed.
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        // The signature covers the fields set above, so it has to come last.
        X509_sign(certificate.get(), key.get(), EVP_sha256());

        // Freeing this at the constructor's end closes the file, which completes it.
        const std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new_file(file.c_str(), "w"), BIO_free);
        PEM_write_bio_X509(pem.get(), certificate.get());
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};
