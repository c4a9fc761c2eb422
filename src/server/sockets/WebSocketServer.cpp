#include "server/sockets/WebSocketServer.h"

#include "server/RoomService.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace vc::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using Error = boost::system::error_code;
using Socket = asio::basic_stream_socket<tcp, asio::io_context::executor_type>;
using TlsSocket = beast::ssl_stream<Socket>;

constexpr std::chrono::duration<double> Tick{0.25};
constexpr double FirstClientWaitSeconds = 15;
constexpr double IdleSeconds = 2;
constexpr std::size_t RestingBufferBytes = 4096;

/// One client's connection. It lives for as long as it has an operation under way.
template <class Transport> class Session final : public Peer, public std::enable_shared_from_this<Session<Transport>> {
public:
    template <class... Tls>
    Session(RoomService& service, Socket socket, Tls&... tls) : _service(service), _stream(std::move(socket), tls...) {
        _stream.binary(true);
        _stream.auto_fragment(false);
        _stream.read_message_max(wire::MaxRequestBytes);
    }

    /// The service knows the peer from here on, so its limit on silence also bounds the handshakes.
    void Start(const std::string& address) {
        _service.Open(*this, address);
        if constexpr (std::is_same_v<Transport, TlsSocket>)
            _stream.next_layer().async_handshake(asio::ssl::stream_base::server, Then(&Session::Upgrade));
        else
            Upgrade();
    }

    void Send(const Frame& frame) override {
        _queuedBytes += frame->size();
        if (_queuedBytes > Limits::QueuedOutputBytes) return HangUp();
        _queue.push_back(frame);
        if (_queue.size() == 1) Write();
    }

    /// The read under way then fails, which tells the service.
    void HangUp() override {
        Error ignored;
        beast::get_lowest_layer(_stream).close(ignored);
    }

private:
    auto Then(void (Session::*next)()) {
        return [self = this->shared_from_this(), next](Error error, std::size_t = 0) {
            if (!error) return (*self.*next)();
            self->HangUp();
            self->_service.Close(*self);
        };
    }

    void Upgrade() { _stream.async_accept(Then(&Session::Read)); }
    void Read() { _stream.async_read(_input, Then(&Session::OnRead)); }
    void Write() { _stream.async_write(asio::buffer(*_queue.front()), Then(&Session::OnWritten)); }

    void OnRead() {
        _service.Receive(*this, {static_cast<const char*>(_input.data().data()), _input.size()});
        _input.clear();
        if (_input.capacity() > RestingBufferBytes) _input.shrink_to_fit();
        Read();
    }

    void OnWritten() {
        _queuedBytes -= _queue.front()->size();
        _queue.pop_front();
        if (!_queue.empty()) Write();
    }

    RoomService& _service;
    beast::websocket::stream<Transport, false> _stream;
    beast::flat_buffer _input;
    std::deque<Frame> _queue;
    std::size_t _queuedBytes = 0;
};

std::optional<asio::ssl::context> LoadTls(const ServerOptions& options) {
    if (options.certificate.empty()) return std::nullopt;
    asio::ssl::context context(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    Error error;
    if (context.use_certificate_chain_file(options.certificate, error))
        throw std::runtime_error(options.certificate + " is not a readable PEM certificate");
    if (context.use_private_key_file(options.key, asio::ssl::context::pem, error))
        throw std::runtime_error(options.key + " is not the certificate's PEM key");
    return context;
}

class Listener {
public:
    explicit Listener(const ServerOptions& options)
        : _untilIdle(options.untilIdle), _tls(LoadTls(options)),
          _acceptor(_io, *tcp::resolver(_io).resolve(options.host, std::to_string(options.port)).begin()) {}

    unsigned short Port() const { return _acceptor.local_endpoint().port(); }

    void Run() {
        _signals.async_wait([this](Error, int) { _io.stop(); });
        Accept();
        AwaitTick();
        _io.run();
    }

private:
    void Accept() {
        _accepting = true;
        _acceptor.async_accept(_io.get_executor(), [this](Error error, Socket socket) {
            // Most likely there are no file descriptors left: trying again at once would spin, so the next tick does.
            _accepting = false;
            if (error) return;
            Admit(std::move(socket));
            Accept();
        });
    }

    void Admit(Socket socket) {
        Error error;
        const auto address = socket.remote_endpoint(error).address().to_string();
        if (error || _service.PeerCount() >= Limits::Connections) return;
        socket.set_option(tcp::no_delay(true), error);
        _idleLeft = IdleSeconds;
        if (_tls)
            std::make_shared<Session<TlsSocket>>(_service, std::move(socket), *_tls)->Start(address);
        else
            std::make_shared<Session<Socket>>(_service, std::move(socket))->Start(address);
    }

    void AwaitTick() {
        _timer.expires_after(std::chrono::round<std::chrono::milliseconds>(Tick));
        _timer.async_wait([this](Error) {
            _service.Advance(Tick.count());
            if (_service.PeerCount() == 0) _idleLeft -= Tick.count();
            if (_untilIdle && _idleLeft <= 0) return _io.stop();
            if (!_accepting) Accept();
            AwaitTick();
        });
    }

    bool _untilIdle;
    bool _accepting = false;
    double _idleLeft = FirstClientWaitSeconds;
    RoomService _service;
    std::optional<asio::ssl::context> _tls;
    asio::io_context _io{1};
    asio::signal_set _signals{_io, SIGTERM, SIGINT};
    asio::steady_timer _timer{_io};
    tcp::acceptor _acceptor;
};

} // namespace

void Serve(const ServerOptions& options, const std::function<void(unsigned short port)>& onListening) {
    Listener listener(options);
    onListening(listener.Port());
    listener.Run();
}

} // namespace vc::server
