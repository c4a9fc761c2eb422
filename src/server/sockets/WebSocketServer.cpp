#include "server/sockets/WebSocketServer.h"

#include "server/IncomingMeter.h"
#include "server/RoomService.h"
#include "server/sockets/OutgoingStream.h"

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

/// A client that the service has sent something to.
class Writer {
public:
    virtual void Flush() = 0;

protected:
    ~Writer() = default;
};

/// The clients that the service has sent something to in the call that this thread is in.
std::vector<std::shared_ptr<Writer>>& OwedFlushes() {
    thread_local std::vector<std::shared_ptr<Writer>> writers;
    return writers;
}

/// The service is not safe to share between threads, so each call into it holds the lock: one thread at a time, each
/// one seeing what the one before it left. What the call sent is written by the same thread once it has let go, so
/// that no socket is written to while the service is held.
class SharedService {
public:
    explicit SharedService(const ServiceSettings& settings) : _service(settings) {}

    template <class Call> auto operator()(Call call) {
        const FlushOnReturn flush;
        const std::scoped_lock lock(_mutex);
        return call(_service);
    }

private:
    /// Made before the lock, so it is destroyed after the lock is released.
    struct FlushOnReturn {
        ~FlushOnReturn() {
            auto& writers = OwedFlushes();
            for (const auto& writer : writers) writer->Flush();
            writers.clear();
        }
    };

    std::mutex _mutex;
    RoomService _service;
};

/// One client's connection. Its stream is used only on its shard's thread, so the service's calls to it other than
/// sending are posted there, each holding the session. Its read, which holds it too, tells the service that it has
/// closed: so the service never names a session that has gone. Its messages are written by the layer under the stream,
/// which any thread may call.
template <class Transport>
class Session final : public Peer, public Writer, public std::enable_shared_from_this<Session<Transport>> {
public:
    template <class... Tls>
    Session(SharedService& service, Socket socket, Tls&... tls)
        : _service(service), _shard(socket.get_executor()), _stream(std::move(socket), tls...) {
        _stream.read_message_max(wire::MaxRequestBytes);
    }

    /// Called with the service held. The service knows the peer from here on, so its limit on silence also bounds the
    /// handshakes. Returns false when it has no room for the peer, which is then let go.
    bool Start(RoomService& service, const std::string& address) {
        if (!service.Open(*this, address)) return false;
        _stream.next_layer().SetOwner(this->weak_from_this());
        _stream.next_layer().SetReadCheck([this](std::string_view bytes) { return _meter.Take(bytes, Now()); });
        InShard([](Session& self) {
            if constexpr (std::is_same_v<Transport, TlsSocket>)
                self._stream.next_layer().next_layer().async_handshake(asio::ssl::stream_base::server,
                                                                       self.Then(&Session::Upgrade));
            else
                self.Upgrade();
        });
        return true;
    }

    /// Called with the service held, so the frames line up in the order that the service sent them, whichever thread
    /// it was on.
    void Send(const Frame& frame) override {
        if (_stream.next_layer().Push(frame, Limits::QueuedOutputBytes))
            OwedFlushes().push_back(this->shared_from_this());
    }

    void HangUp() override {
        InShard([](Session& self) { self.Disconnect(); });
    }

    void Flush() override { _stream.next_layer().Flush(); }

private:
    static double Now() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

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

    void Upgrade() { _stream.async_accept(Then(&Session::Open)); }

    /// The service answers only what a client has said, so nothing waits before the handshake is done; should it, it
    /// waits until then.
    void Open() {
        _stream.next_layer().Open();
        Read();
    }

    void Read() { _stream.async_read(_input, Then(&Session::OnRead)); }

    void OnRead() {
        _service([this](RoomService& service) {
            service.Receive(*this, {static_cast<const char*>(_input.data().data()), _input.size()});
        });
        _input.clear();
        if (_input.capacity() > RestingBufferBytes) _input.shrink_to_fit();
        Read();
    }

    /// The read under way then fails, which tells the service.
    void Disconnect() { _stream.next_layer().Close(); }

    SharedService& _service;
    const asio::io_context::executor_type _shard;
    beast::websocket::stream<OutgoingStream<Transport>, false> _stream;
    beast::flat_buffer _input;
    IncomingMeter _meter;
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

/// Two threads share the sockets' work well. A third brings the delay under a millisecond, but at about 40% more CPU.
unsigned ShardCount() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, 2u);
}

/// The clients' streams are dealt out to shards, each an event loop on a thread of its own, which share the sending
/// and receiving, most of it the kernel's work. A shard that receives a message hands it to the service itself. The
/// timer and the listening socket run on the thread that calls `Run`.
class Listener {
public:
    explicit Listener(const ServerOptions& options)
        : _untilIdle(options.untilIdle), _service(options.limits), _tls(LoadTls(options)),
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
            const bool started =
                _tls ? std::make_shared<Session<TlsSocket>>(_service, std::move(socket), *_tls)->Start(service, address)
                     : std::make_shared<Session<Socket>>(_service, std::move(socket))->Start(service, address);
            if (started) _idleLeft = IdleSeconds;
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
