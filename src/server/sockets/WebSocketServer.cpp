#include "server/sockets/WebSocketServer.h"

#include "server/RoomService.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <algorithm>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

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

/// The service is not safe to share between threads, so each call into it holds the lock: one thread at a time, each
/// one seeing what the one before it left.
class SharedService {
public:
    template <class Call> auto operator()(Call call) {
        const std::scoped_lock lock(_mutex);
        return call(_service);
    }

private:
    std::mutex _mutex;
    RoomService _service;
};

/// One client's connection. Its stream is used only on its shard's thread, so the service's calls to it are posted
/// there, each holding the session. Its last handler, which holds it too, tells the service that it has closed: so
/// the service never names a session that has gone.
template <class Transport> class Session final : public Peer, public std::enable_shared_from_this<Session<Transport>> {
public:
    template <class... Tls>
    Session(SharedService& service, Socket socket, Tls&... tls)
        : _service(service), _shard(socket.get_executor()), _stream(std::move(socket), tls...) {
        _stream.binary(true);
        _stream.auto_fragment(false);
        _stream.read_message_max(wire::MaxRequestBytes);
    }

    /// Called with the service held. The service knows the peer from here on, so its limit on silence also bounds the
    /// handshakes.
    void Start(RoomService& service, const std::string& address) {
        service.Open(*this, address);
        InShard([](Session& self) {
            if constexpr (std::is_same_v<Transport, TlsSocket>)
                self._stream.next_layer().async_handshake(asio::ssl::stream_base::server, self.Then(&Session::Upgrade));
            else
                self.Upgrade();
        });
    }

    /// Called with the service held, so the frames line up in the order that the service sent them, whichever thread
    /// it was on. They are written later, on the shard's thread, so that no socket is written to while the service is
    /// held.
    void Send(const Frame& frame) override {
        const std::scoped_lock lock(_outboxMutex);
        _outbox.push_back(frame);
        if (_outbox.size() == 1) InShard([](Session& self) { self.EmptyOutbox(); });
    }

    void HangUp() override {
        InShard([](Session& self) { self.Disconnect(); });
    }

private:
    template <class Work> void InShard(Work work) {
        asio::post(_shard, [self = this->shared_from_this(), work] { work(*self); });
    }

    auto Then(void (Session::*next)()) {
        return [self = this->shared_from_this(), next](Error error, std::size_t = 0) {
            if (!error) return (*self.*next)();
            self->Disconnect();
            self->_service([&](RoomService& service) { service.Close(*self); });
        };
    }

    void Upgrade() { _stream.async_accept(Then(&Session::Read)); }
    void Read() { _stream.async_read(_input, Then(&Session::OnRead)); }
    void Write() { _stream.async_write(asio::buffer(*_queue.front()), Then(&Session::OnWritten)); }

    void OnRead() {
        _service([this](RoomService& service) {
            service.Receive(*this, {static_cast<const char*>(_input.data().data()), _input.size()});
        });
        _input.clear();
        if (_input.capacity() > RestingBufferBytes) _input.shrink_to_fit();
        Read();
    }

    void EmptyOutbox() {
        std::vector<Frame> frames;
        {
            const std::scoped_lock lock(_outboxMutex);
            frames.swap(_outbox);
        }
        for (const auto& frame : frames) Enqueue(frame);
    }

    void Enqueue(const Frame& frame) {
        _queuedBytes += frame->size();
        if (_queuedBytes > Limits::QueuedOutputBytes) return Disconnect();
        _queue.push_back(frame);
        if (_queue.size() == 1) Write();
    }

    void OnWritten() {
        _queuedBytes -= _queue.front()->size();
        _queue.pop_front();
        if (!_queue.empty()) Write();
    }

    /// The read under way then fails, which tells the service.
    void Disconnect() {
        Error ignored;
        beast::get_lowest_layer(_stream).close(ignored);
    }

    SharedService& _service;
    const asio::io_context::executor_type _shard;
    beast::websocket::stream<Transport, false> _stream;
    beast::flat_buffer _input;
    std::deque<Frame> _queue;
    std::size_t _queuedBytes = 0;
    std::mutex _outboxMutex;
    std::vector<Frame> _outbox;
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

/// Two threads share the sockets' work well. More cost more than they give: a client's message goes mostly to clients
/// on other shards, and each thread woken for it costs time.
unsigned ShardCount() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, 2u);
}

/// The clients' streams are dealt out to shards, each an event loop on a thread of its own, which share the sending
/// and receiving, most of it the kernel's work. A shard that receives a message hands it to the service itself. The
/// timer and the listening socket run on the thread that calls `Run`.
class Listener {
public:
    explicit Listener(const ServerOptions& options)
        : _untilIdle(options.untilIdle), _tls(LoadTls(options)),
          _acceptor(_io, *tcp::resolver(_io).resolve(options.host, std::to_string(options.port)).begin()) {
        for (unsigned i = 0; i < ShardCount(); ++i) _shards.emplace_back(1);
    }

    unsigned short Port() const { return _acceptor.local_endpoint().port(); }

    void Run() {
        _signals.async_wait([this](Error, int) { _io.stop(); });
        Accept();
        AwaitTick();
        std::vector<std::jthread> threads;
        for (auto& shard : _shards) threads.emplace_back([this, &shard] { RunUntilStopped(shard); });
        RunUntilStopped(_io);
        for (auto& shard : _shards) shard.stop();
        threads.clear();
        if (_failure) std::rethrow_exception(_failure);
    }

private:
    /// A failure on any thread stops them all, and is raised on the one that called `Run`.
    void RunUntilStopped(asio::io_context& context) {
        try {
            const auto busy = asio::make_work_guard(context);
            context.run();
        } catch (...) {
            const std::scoped_lock lock(_failureMutex);
            if (!_failure) _failure = std::current_exception();
            _io.stop();
        }
    }

    void Accept() {
        _accepting = true;
        _acceptor.async_accept(_shards[_nextShard].get_executor(), [this](Error error, Socket socket) {
            // Most likely there are no file descriptors left: trying again at once would spin, so the next tick does.
            _accepting = false;
            if (error) return;
            _nextShard = (_nextShard + 1) % _shards.size();
            Admit(std::move(socket));
            Accept();
        });
    }

    void Admit(Socket socket) {
        Error error;
        const auto address = socket.remote_endpoint(error).address().to_string();
        if (error) return;
        socket.set_option(tcp::no_delay(true), error);
        _service([&](RoomService& service) {
            if (service.PeerCount() >= Limits::Connections) return;
            _idleLeft = IdleSeconds;
            if (_tls)
                std::make_shared<Session<TlsSocket>>(_service, std::move(socket), *_tls)->Start(service, address);
            else
                std::make_shared<Session<Socket>>(_service, std::move(socket))->Start(service, address);
        });
    }

    void AwaitTick() {
        _timer.expires_after(std::chrono::round<std::chrono::milliseconds>(Tick));
        _timer.async_wait([this](Error) {
            const auto peers = _service([](RoomService& service) {
                service.Advance(Tick.count());
                return service.PeerCount();
            });
            if (peers == 0) _idleLeft -= Tick.count();
            if (_untilIdle && _idleLeft <= 0) return _io.stop();
            if (!_accepting) Accept();
            AwaitTick();
        });
    }

    bool _untilIdle;
    bool _accepting = false;
    double _idleLeft = FirstClientWaitSeconds;
    SharedService _service;
    std::optional<asio::ssl::context> _tls;
    std::deque<asio::io_context> _shards;
    std::size_t _nextShard = 0;
    asio::io_context _io{1};
    asio::signal_set _signals{_io, SIGTERM, SIGINT};
    asio::steady_timer _timer{_io};
    tcp::acceptor _acceptor;
    std::mutex _failureMutex;
    std::exception_ptr _failure;
};

} // namespace

void Serve(const ServerOptions& options, const std::function<void(unsigned short port)>& onListening) {
    Listener listener(options);
    onListening(listener.Port());
    listener.Run();
}

} // namespace vc::server
