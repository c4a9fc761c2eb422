// Serves the game's web services on this machine, and can start a game that uses them. See docs/services.md.

#include "backend/SandboxBackend.h"
#include "engine/storage/Files.h"

#include <QCommandLineParser>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <fmt/format.h>

namespace vc::backend {
namespace {

// Serves as both the wallet password and the push key.
constexpr auto Credential = "sandbox-not-a-secret";
constexpr auto SettingsFile = "/vellocarta/settings.ini";
constexpr std::size_t MaxSettingsBytes = 1 << 20;
constexpr std::size_t ShownFeedbackBytes = 400;

void DeclareOptions(QCommandLineParser& parser) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    parser.setApplicationDescription("Vellocarta's sandbox backend: HTTPS on the loopback interface.");
    parser.addHelpOption();
    parser.addOptions({
        {"folder", "Where the ledger and the game's settings are kept.", "path", data + "/vellocarta-backend"},
        {"port", "0 takes a free one.", "number", "8443"},
        {"gift", "Gems that every new account receives.", "number", "0"},
        {"app-version", "The latest version that the version file announces.", "number", "1.0"},
        {"multiplayer-version", "The protocol version that it announces.", "number", "25"},
    });
    parser.addPositionalArgument("command", "Starts the game with this backend's settings.", "[-- command...]");
}

// `toInt` gives 0 for text that is no number, so only `isNumber` tells `--port abc` from `--port
// 0`. The exception ends the program through `main` with status 1.
int Number(const QCommandLineParser& parser, const char* option, int most) {
    bool isNumber = false;
    const int number = parser.value(option).toInt(&isNumber);
    if (!isNumber || number < 0 || number > most)
        throw std::runtime_error(fmt::format("--{} takes a number from 0 to {}", option, most));
    return number;
}

/// The user's own settings, followed by those that point the game here.
void WriteSettings(const SandboxBackend& backend, const std::string& folder) {
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + SettingsFile;
    auto text = Files::Read(own.toStdString(), MaxSettingsBytes).value_or("");
    // Each setting opens its section anew, so `[Wallet]` is written five times, and a key that the
    // user has set as well appears twice. Ours come last, which counts on a reader that lets the
    // later value win.
    for (const auto& [section, key, value] : backend.ClientSettings())
        text += fmt::format("\n[{}]\n{} = {}\n", section, key, value);
    // The path below `folder` is the same as below the user's configuration folder, so a game
    // finds the file once XDG_CONFIG_HOME names `folder`.
    QDir().mkpath(QFileInfo(QString::fromStdString(folder + SettingsFile)).path());
    if (!Files::Write(folder + SettingsFile, text)) throw std::runtime_error("Cannot write " + folder + SettingsFile);
}

// Runs as the interceptor, on the server's thread and with the backend's lock held. It must work
// on the routes it is given: a call to `SandboxBackend::With` would lock the same mutex again.
Answer Serve(const Request& request, SandboxRoutes& routes, int gift) {
    Answer answer = routes.Handle(request);
    // Status 200 means that the account now exists, which `Reward` insists on. The gift is a
    // payment on top of the starting balance: 5 gems and a gift of 100 make 105.
    if (request.Path == "/create" && answer.Status == 200 && gift > 0)
        routes.Books().Reward(nlohmann::json::parse(request.Body).at("destination"), gift);
    // The steady polling would drown the rest.
    if (request.Method == "GET") return answer;
    // The answer to feedback echoes its text, so the log shows the message, cut to 400 bytes.
    const auto detail = request.Path == "/feedback" ? answer.Body.substr(0, ShownFeedbackBytes) : "";
    fmt::print(stderr, "backend: POST {} {} {}\n", request.Path, answer.Status, detail);
    return answer;
}

int Run(const QCommandLineParser& parser) {
    const auto folder = QDir(parser.value("folder")).absolutePath().toStdString();
    const int gift = Number(parser, "gift", 1'000'000);
    SandboxBackend backend({.Folder = folder,
                            .Port = Number(parser, "port", 65535),
                            .Routes = {"vellocar", Credential, Credential, parser.value("app-version").toStdString(),
                                       parser.value("multiplayer-version").toStdString()}});
    backend.Intercept([gift](const Request& request, SandboxRoutes& routes) { return Serve(request, routes, gift); });
    // Has to follow the backend's construction, because a free port is known only once the server
    // has it.
    WriteSettings(backend, folder);
    fmt::print(stderr, "backend: ready for games started with XDG_CONFIG_HOME={}\n", folder);

    QStringList command = parser.positionalArguments();
    // The event loop just keeps the process alive, as requests are answered on the server's
    // thread.
    if (command.isEmpty()) return QCoreApplication::exec();
    // The child process inherits this variable and so reads the settings written above.
    qputenv("XDG_CONFIG_HOME", folder.c_str());
    const QString program = command.takeFirst();
    // Blocks until the game ends, with `backend` still serving. A negative result means that the
    // program did not start or that it crashed; others are the game's own exit code.
    const int status = QProcess::execute(program, command);
    if (status < 0) throw std::runtime_error(program.toStdString() + " could not be run to its end");
    return status;
}

} // namespace
} // namespace vc::backend

int main(int argc, char** argv) {
    const QCoreApplication qt(argc, argv);
    QCommandLineParser parser;
    vc::backend::DeclareOptions(parser);
    // Prints the help or a complaint about unknown options and exits by itself, so nothing is
    // started in those cases.
    parser.process(qt);
    try {
        return vc::backend::Run(parser);
    } catch (const std::exception& error) {
        fmt::print(stderr, "backend: {}\n", error.what());
        return 1;
    }
}
