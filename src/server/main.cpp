// The room and chat service. docs/hosting.md tells how to run it.

#include "server/sockets/WebSocketServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QUrl>

#include <sys/resource.h>

#include <cstdio>
#include <stdexcept>

namespace {

// Turns the command line into the server's options, or throws std::invalid_argument with a message
// that main prints. The bounds start from their defaults and are described before any --limit is
// applied, so the help shows the defaults.
vc::server::ServerOptions ReadOptions(const QCoreApplication& application) {
    const QCommandLineOption listen("listen", "The address to serve on; port 0 takes any free port.", "HOST:PORT");
    const QCommandLineOption certificate("certificate", "Speak TLS with this PEM certificate chain.", "FILE");
    const QCommandLineOption key("key", "The certificate's PEM private key.", "FILE");
    const QCommandLineOption untilIdle("until-idle", "Stop once the last client has gone.");
    const QCommandLineOption limit("limit", "Change a bound; may be given again for others.", "NAME=NUMBER");
    vc::server::ServiceSettings limits;
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromStdString(
        "Vellocarta's room and chat service. SIGTERM stops it.\nBounds, with their defaults:\n" + limits.Describe()));
    parser.addHelpOption();
    parser.addOptions({listen, certificate, key, untilIdle, limit});
    // Ends the process by itself for --help or an unknown option.
    parser.process(application);

    // The scheme is there only so that QUrl can split host from port. A missing --listen leaves
    // the host empty, and a missing port reads as -1. Both are refused below, while port 0 is
    // allowed.
    const QUrl address("ws://" + parser.value(listen), QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty() || address.port() < 0 || !parser.positionalArguments().empty())
        throw std::invalid_argument("expected --listen HOST:PORT; see --help");
    if (parser.value(certificate).isEmpty() != parser.value(key).isEmpty())
        throw std::invalid_argument("--certificate and --key go together");
    for (const QString& setting : parser.values(limit)) {
        const auto parts = setting.split('=');
        // "rooms=50" becomes the name "rooms" and the value "50". With no equals sign, or more
        // than one, the value is passed as empty, which Set refuses. If a name is given twice, the
        // later figure holds.
        const auto error = limits.Set(parts.front().toStdString(), parts.size() == 2 ? parts.back().toStdString() : "");
        if (error) throw std::invalid_argument("--limit " + *error);
    }
    return {address.host().toStdString(),
            static_cast<unsigned short>(address.port()),
            parser.value(certificate).toStdString(),
            parser.value(key).toStdString(),
            parser.isSet(untilIdle),
            limits};
}

/// The usual soft limit would end at about a thousand clients.
void AllowAllFileDescriptors() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // A process may raise its soft limit up to the hard one without privileges. If either call
    // fails, the service runs on with the limit it has.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

} // namespace

int main(int argc, char** argv) try {
    const QCoreApplication application(argc, argv);
    const auto options = ReadOptions(application);
    AllowAllFileDescriptors();
    vc::server::Serve(options, [&](unsigned short port) {
        std::printf("Listening on %s:%u\n", options.host.c_str(), port);
        // Output to a pipe or file is buffered, so without the flush a program waiting for this
        // line might not see it.
        std::fflush(stdout);
    });
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "vellocarta-server: %s\n", error.what());
    return 1;
}
