/*
 * Serves HTTPS on loopback and answers each request with what a handler returns, including answers
 * that break off, never end or never come. One thread runs the event loop, and each accepted
 * connection is a coroutine on it that shakes hands, reads one request, calls the handler and
 * delivers the answer. The handler therefore runs on that thread, and one that blocks holds up the
 * other connections.
 */
#include "backend/HttpsServer.h"

// Asio's coroutine header uses std::exchange without including it.
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <thread>

namespace vc::backend {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::use_awaitable;
using asio::ip::tcp;
using Stream = asio::ssl::stream<tcp::socket>;

// Feedback may carry a screenshot.
constexpr std::size_t MaxRequestBytes = 32 << 20;
constexpr std::size_t FillerBytes = 16 << 10;

// Names are put in lower case so that a lookup does not depend on the client's spelling:
// "Content-Type" is found as "content-type". Of fields that repeat, the last one stays.
Request ToRequest(const http::request<http::string_body>& message) {
    Request request{std::string(message.method_string()), std::string(message.target()), {}, message.body()};
    for (const auto& field : message) {
        std::string name(field.name_string());
        for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        request.Headers[name] = std::string(field.value());
    }
    return request;
}

asio::awaitable<void> Deliver(Stream& stream, Answer answer) {
    // Without the closing handshake of TLS, which would wait for the client's part of it.
    if (answer.Delivery == Answer::EDelivery::Hangup) co_return stream.next_layer().close();
    if (answer.Delivery != Answer::EDelivery::Never) {
        http::response<http::string_body> message;
        message.result(static_cast<unsigned>(answer.Status));
        message.set(http::field::content_type, answer.ContentType);
        message.keep_alive(false);
        message.body() = answer.Body;
        // This sets the Content-Length. Without it the body lasts until the connection ends, so
        // the filler sent below counts as more of the body.
        if (answer.Delivery == Answer::EDelivery::Whole) message.prepare_payload();
        co_await http::async_write(stream, message, use_awaitable);
    }
    // Both loops end with an error once the client hangs up.
    std::string filler(FillerBytes, ' ');
    while (answer.Delivery == Answer::EDelivery::Endless)
        co_await asio::async_write(stream, asio::buffer(filler), use_awaitable);
    // What the client sends is read and dropped, because a pending read is what notices that it
    // has hung up.
    while (answer.Delivery == Answer::EDelivery::Never)
        co_await stream.async_read_some(asio::buffer(filler), use_awaitable);
    co_await stream.async_shutdown(use_awaitable);
}

// The stream is taken by value so that it lives in the coroutine's frame, where Deliver can refer
// to it. The handler is the Listener's own and outlives the coroutine.
asio::awaitable<void> Serve(Stream stream, const HttpsServer::Handler& handler) {
    co_await stream.async_handshake(Stream::server, use_awaitable);
    boost::beast::flat_buffer buffer;
    http::request_parser<http::string_body> parser;
    // Must precede the read, since Beast's default limit for a request is 1 MB.
    parser.body_limit(MaxRequestBytes);
    co_await http::async_read(stream, buffer, parser, use_awaitable);
    Answer answer = handler(ToRequest(parser.get()));
    co_await Deliver(stream, std::move(answer));
}

} // namespace

struct HttpsServer::Listener {
    // Port 0 lets the system choose a free one, which Port() then tells.
    Listener(int port, Handler handle)
        : handler(std::move(handle)),
          acceptor(loop, {asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)}) {}

    asio::awaitable<void> Accept() {
        for (;;) {
            auto socket = co_await acceptor.async_accept(use_awaitable);
            socket.set_option(tcp::no_delay(true));
            // A broken connection ends its own coroutine and nothing else.
            asio::co_spawn(loop, Serve(Stream(std::move(socket), tls), handler), asio::detached);
        }
    }

    Handler handler;
    asio::ssl::context tls{asio::ssl::context::tls_server};
    asio::io_context loop;
    tcp::acceptor acceptor;
    // Declared last and so destroyed first: its destructor joins the thread while the loop, the
    // TLS context and the handler that it uses still exist.
    std::jthread thread;
};

HttpsServer::HttpsServer(int port, const ServerIdentity& identity, Handler handler)
    : _listener(std::make_unique<Listener>(port, std::move(handler))) {
    _listener->tls.use_certificate_chain(asio::buffer(identity.Certificate));
    _listener->tls.use_private_key(asio::buffer(identity.PrivateKey), asio::ssl::context::pem);
    // The accepting coroutine is queued before the thread starts, because run() returns at once
    // when the loop has no work. The certificate and key are in place by then as well.
    asio::co_spawn(_listener->loop, _listener->Accept(), asio::detached);
    _listener->thread = std::jthread([&loop = _listener->loop] { loop.run(); });
}

// The accept loop never runs out of work, so without the stop the join that follows, when the
// Listener is destroyed, would wait forever.
HttpsServer::~HttpsServer() {
    _listener->loop.stop();
}

int HttpsServer::Port() const {
    return _listener->acceptor.local_endpoint().port();
}

} // namespace vc::backend
