#pragma once

// A small HTTPS server on the loopback interface. It runs on a thread of its own and answers one request a connection.

#include "backend/Certificates.h"

#include <functional>
#include <map>

namespace vc::backend {

struct Request {
    std::string Method;
    std::string Path;
    /// By lower-case name.
    std::map<std::string, std::string> Headers;
    std::string Body;

    std::string Header(const std::string& name) const { return Headers.contains(name) ? Headers.at(name) : ""; }
};

struct Answer {
    /// `Endless` sends the head and filler without end, `Never` sends nothing and waits, `Hangup` closes the connection
    /// at once.
    enum class EDelivery { Whole, Endless, Never, Hangup };

    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    EDelivery Delivery = EDelivery::Whole;
};

class HttpsServer {
public:
    /// Called on the server's thread.
    using Handler = std::function<Answer(const Request&)>;

    /// Port 0 takes a free one.
    HttpsServer(int port, const ServerIdentity& identity, Handler handler);
    ~HttpsServer();

    int Port() const;

private:
    struct Listener;
    std::unique_ptr<Listener> _listener;
};

} // namespace vc::backend
