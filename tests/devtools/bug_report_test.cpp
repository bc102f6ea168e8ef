/*
 * Sends real mail to a small SMTP server that runs on its own thread on this machine and notes
 * every line it hears. Creating a MailServer also points the mail settings at it, so a test
 * creates one and then sends. Finish joins the thread and hands out the notes, which must not be
 * read earlier, as the thread is still writing them.
 */
#include "devtools/bug_report.h"

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/settings.h"
#include "support/game_test.h"
#include "support/self_signed_certificate.h"

namespace {

using testing::HasSubstr;

// Takes one client on this machine through STARTTLS, a login and a mail.
class MailServer {
public:
    // Untrusted changes only what the client is told to trust, while the server behaves as in
    // Friendly. WithoutTls leaves STARTTLS out of the greeting, and RefusesLogin answers the login
    // with 535.
    enum class Manner { Friendly, Untrusted, WithoutTls, RefusesLogin };

    MailServer(Manner manner, const std::filesystem::path& file) : manner(manner), own("localhost", file) {
        // Writing to a client that has hung up would otherwise raise SIGPIPE and end the whole
        // test run.
        std::signal(SIGPIPE, SIG_IGN);
        setenv("no_proxy", "localhost", 1);
        // Port 0 lets the system pick a free port, which getsockname reads back for the settings.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        Settings::Current().mail = {"localhost", ntohs(address.sin_port), "bugs@game.example", "robot", "open-sesame"};
        Settings::Current().servers.trustedCertificates = manner == Manner::Untrusted ? "" : file.string();
        // The thread starts last, when the socket is listening and the settings are in place. A
        // client that connects before accept is reached waits in the queue.
        thread = std::thread([this] { Serve(); });
    }
    ~MailServer() {
        Finish();
        close(listener);
    }

    // Everything that the client said.
    const std::string& Finish() {
        shutdown(listener, SHUT_RDWR);
        if (thread.joinable()) thread.join();
        return heard;
    }

private:
    // Serves a single client until it says QUIT or closes the connection, which Hear reports as an
    // empty line.
    void Serve() {
        const int client = accept(listener, nullptr, nullptr);
        if (client < 0) return;
        stream.reset(BIO_new_socket(client, BIO_CLOSE));
        Say("220 ready");
        for (std::string line = Hear(); !line.empty() && !line.starts_with("QUIT"); line = Hear()) Answer(line);
        Say("221 bye");
        stream.reset();
    }

    // Gives each command its reply. After STARTTLS the client greets again and gets the same
    // offer, now over TLS. DATA is answered twice: 354 before the text, and 250 once the line with
    // a lone dot has ended it.
    void Answer(const std::string& line) {
        if (line.starts_with("EHLO"))
            return Say(manner == Manner::WithoutTls ? "250-hello\r\n250 AUTH PLAIN"
                                                    : "250-hello\r\n250-STARTTLS\r\n250 AUTH PLAIN");
        if (line.starts_with("STARTTLS")) return StartTls();
        if (line.starts_with("AUTH")) {
            // The empty challenge asks for the credentials, so one more line has to be read before
            // the verdict.
            Say("334 ");
            Hear();
            return Say(manner == Manner::RefusesLogin ? "535 no" : "235 welcome");
        }
        if (line.starts_with("DATA")) {
            Say("354 go on");
            for (std::string text = Hear(); !text.empty() && text != ".\r\n";) text = Hear();
        }
        Say("250 ok");
    }

    void StartTls() {
        // This reply has to leave in plain text, so it comes before the TLS layer is put on the
        // stream.
        Say("220 go ahead");
        const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
        SSL_CTX_use_certificate(context.get(), own.certificate.get());
        SSL_CTX_use_PrivateKey(context.get(), own.key.get());
        // The plain stream is released into the new chain, which then owns it, so resetting does
        // not free it. The session holds its own reference to the context, which may go at the end
        // of this method.
        stream.reset(BIO_push(BIO_new_ssl(context.get(), 0), stream.release()));
    }

    void Say(const std::string& line) { BIO_puts(stream.get(), (line + "\r\n").c_str()); }
    std::string Hear() {
        std::string line;
        // Reading one byte at a time takes nothing beyond the line break. After STARTTLS the next
        // bytes belong to the TLS handshake and must stay unread.
        for (char c = 0; c != '\n' && BIO_read(stream.get(), &c, 1) == 1;) line += c;
        heard += line;
        return line;
    }

    Manner manner;
    SelfSignedCertificate own;
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::unique_ptr<BIO, decltype(&BIO_free_all)> stream{nullptr, BIO_free_all};
    std::string heard;
    std::thread thread;
};

using BugReport = GameTest;
using Manner = MailServer::Manner;

TEST_F(BugReport, ReachesTheServerNumberedAndWithTheSave) {
    Boot({{"Coins", 4321}, {"NumTimesSentBugReport", 1}});
    MailServer server(Manner::Friendly, home / "root.pem");
    bool done = false;
    // One report was sent before, so this is the 2nd. The lone dot in the text has to travel as
    // two, because a single one would end the mail there and lose "badly".
    EXPECT_TRUE(Global::SendSaveDataToDevTeam("It broke\n.\nbadly", [&] { done = true; }));
    ASSERT_TRUE(RunUntil([&] { return done; }, 600));
    for (const char* part :
         {"RCPT TO:<bugs@game.example>", "(2nd Report From User: ", "\r\n..\r\nbadly", "4321", "Mail Bot"}) {
        EXPECT_THAT(server.Finish(), HasSubstr(part));
    }
    EXPECT_EQ(Logged("Failed to send mail"), 0);
}

TEST_F(BugReport, ASubjectCannotAddAHeader) {
    MailServer server(Manner::Friendly, home / "root.pem");
    EXPECT_TRUE(Global::SendSmtpMail("Hello\r\nBcc: spy@else.example", "Text", nullptr, nullptr));
    // The carriage return and the line feed each become a space, so the Bcc stays part of the
    // subject and starts no header.
    EXPECT_THAT(server.Finish(), HasSubstr("Subject: Hello  Bcc: spy@else.example\r\n"));
}

TEST_F(BugReport, AFailedSendIsNeverReportedAsSent) {
    std::string calls;
    const auto send = [&] {
        return Global::SendSmtpMail(
            "Text", [&] { calls += "sent"; }, [&] { calls += "failed"; });
    };
    // Without a server the send is refused at once: it returns false, and the failure callback has
    // already run by then.
    EXPECT_FALSE(send()) << "no server is set";
    EXPECT_EQ(calls, "failed");

    for (const auto manner : {Manner::Untrusted, Manner::WithoutTls, Manner::RefusesLogin}) {
        MailServer server(manner, home / "root.pem");
        calls.clear();
        // Here the send does get under way and returns true, so the failure arrives later through
        // the callback.
        EXPECT_TRUE(send());
        ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 600));
        EXPECT_EQ(calls, "failed");
        EXPECT_EQ(server.Finish().find("AUTH") != std::string::npos, manner == Manner::RefusesLogin)
            << "logs in over TLS only";
    }
    // One failure without a server and one for each of the three manners make 4. The password must
    // appear in none of the log lines.
    EXPECT_EQ(Logged("Failed to send mail because"), 4);
    EXPECT_EQ(Logged("open-sesame"), 0);
}

}  // namespace
