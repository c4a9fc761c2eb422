#pragma once

// Sends HTTPS requests beside the frame loop. The server's certificate is checked by the standard rules, and every
// request ends: with its answer, at the time-out, or when the answer outgrows its bound.

#include "engine/Pending.h"

#include <string>
#include <utility>
#include <vector>

class QNetworkAccessManager;

namespace vc {

struct HttpRequest {
    std::string Method = "GET";
    /// Anything but an https address fails without touching the network, so an unset host needs no special case.
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
};

struct HttpResponse {
    /// 0 when no answer began.
    int Code = 0;
    std::string Body;
    /// Empty exactly when the whole answer arrived with a 2xx status.
    std::string Error;
    /// False only when the request certainly never reached the host: it was refused here, or no connection to the
    /// host could be made. Once it may have been sent, a failure says nothing of whether the host acted on it.
    bool MayHaveArrived = false;

    bool Succeeded() const { return Error.empty(); }
};

class HttpClient {
public:
    struct Options {
        /// For the whole exchange, in real time: an answer that trickles in does not extend it.
        float TimeoutSeconds = 10;
        std::size_t MaxAnswerBytes = 1 << 20;
        /// A PEM file of certificate authorities that are trusted besides the system's.
        std::string ExtraAuthorityFile;
    };

    explicit HttpClient(Options options);
    /// Why no certificate authority can be taken from `authorityFile`, or nothing when some can.
    static std::string AuthorityTrouble(const std::string& authorityFile);
    ~HttpClient();

    /// The request runs to its end whether or not its result is kept.
    Pending<HttpResponse> Send(const HttpRequest& request);

private:
    Options _options;
    std::unique_ptr<QNetworkAccessManager> _network;
};

} // namespace vc
