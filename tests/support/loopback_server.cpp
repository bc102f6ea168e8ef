/*
 * Runs a web server on a free local port, in a thread that lives as long as the object.
 */
#include "support/loopback_server.h"

#include <fmt/format.h>

#include <cstdlib>

#include "support/self_signed_certificate.h"

LoopbackServer::LoopbackServer(httplib::Server::Handler handler) : server(std::make_unique<httplib::Server>()) {
    Listen("http", std::move(handler));
}

LoopbackServer::LoopbackServer(httplib::Server::Handler handler, const std::string& certifiedHost,
                               const std::filesystem::path& file) {
    const SelfSignedCertificate own(certifiedHost, file);
    server = std::make_unique<httplib::SSLServer>(own.certificate.get(), own.key.get());
    Listen("https", std::move(handler));
}

LoopbackServer::~LoopbackServer() {
    // Stopping makes the listening call return; without it the join would wait for ever.
    server->stop();
    thread.join();
}

void LoopbackServer::Listen(std::string_view scheme, httplib::Server::Handler handler) {
    // Keeps a proxy set in the environment from taking the requests to localhost.
    setenv("no_proxy", "localhost", 1);
    server->Get(".*", std::move(handler));
    // Binding before the thread starts makes the port known for the address.
    address = fmt::format("{}://localhost:{}", scheme, server->bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
}
