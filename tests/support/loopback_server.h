#pragma once

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <thread>

// A web server on this machine that answers every GET with one handler.
class LoopbackServer {
public:
    explicit LoopbackServer(httplib::Server::Handler handler);
    // Over TLS, with a new self-signed certificate for the host, which is written to the file.
    LoopbackServer(httplib::Server::Handler handler, const std::string& certifiedHost,
                   const std::filesystem::path& file);
    ~LoopbackServer();

    const std::string& Address() const { return address; }  // Its host is "localhost".

private:
    void Listen(std::string_view scheme, httplib::Server::Handler handler);

    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::thread thread;
};
