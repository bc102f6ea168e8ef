#include "support/loopback_server.h"

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdlib>

LoopbackServer::LoopbackServer(httplib::Server::Handler handler) : server(std::make_unique<httplib::Server>()) {
    Listen("http", std::move(handler));
}

LoopbackServer::LoopbackServer(httplib::Server::Handler handler, const std::string& certifiedHost,
                               const std::filesystem::path& file) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(certifiedHost.c_str()), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new_file(file.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(pem.get(), certificate.get());
    server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    Listen("https", std::move(handler));
}

LoopbackServer::~LoopbackServer() {
    server->stop();
    thread.join();
}

void LoopbackServer::Listen(std::string_view scheme, httplib::Server::Handler handler) {
    setenv("no_proxy", "localhost", 1);
    server->Get(".*", std::move(handler));
    address = fmt::format("{}://localhost:{}", scheme, server->bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
}
