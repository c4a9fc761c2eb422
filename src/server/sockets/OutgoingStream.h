#pragma once

// The layer between a client's WebSocket stream and its socket, which writes what is sent to the client. A message is
// written by the thread that made it, as soon as that thread lets go of the service: the frames of one call go out
// one after the other, with no other thread to wake, and those that have piled up go out in one system call.

#include "server/Peer.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/websocket/teardown.hpp>

#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace vc::server {

using FrameHeader = std::array<unsigned char, 10>;

/// Writes the header of a whole, unmasked binary frame with `length` bytes of payload, and returns its size: 2 bytes,
/// or 4 or 10 with the longer lengths, most significant byte first.
inline std::size_t BinaryFrameHeader(std::size_t length, FrameHeader& header) {
    header[0] = 0x82;
    std::size_t lengthBytes = 0;
    if (length < 126) {
        header[1] = static_cast<unsigned char>(length);
    } else {
        lengthBytes = length <= 0xffff ? 2 : 8;
        header[1] = lengthBytes == 2 ? 126 : 127;
    }
    for (std::size_t i = 0; i < lengthBytes; ++i)
        header[2 + i] = static_cast<unsigned char>(length >> (8 * (lengthBytes - 1 - i)));
    return 2 + lengthBytes;
}

/// The server frames its messages itself, as the stream would: binary, whole, unmasked. The stream's own writes (the
/// handshake's reply, pongs and the closing frame) pass through here too and take their turn in the same queue, so no
/// two writes meet on the socket and a pong never lands inside a message.
///
/// Any thread may add messages and write them; the queue and the socket's state are guarded by one lock. A plain
/// socket is written straight from the calling thread, without waiting; what it does not take at once, and all that
/// goes through TLS, is written by the socket's own thread, which is the only one that starts operations on it. Only
/// that thread closes the socket, and only while it holds the lock, so no other thread writes to a descriptor that
/// has been closed and given to somebody else.
template <class Next> class OutgoingStream {
public:
    using Error = boost::system::error_code;
    using executor_type = typename Next::executor_type;
    using next_layer_type = Next;

    template <class... Args> explicit OutgoingStream(Args&&... args) : _next(std::forward<Args>(args)...) {}

    executor_type get_executor() { return _next.get_executor(); }
    Next& next_layer() { return _next; }
    const Next& next_layer() const { return _next; }

    /// Whatever owns this stream is kept alive by each write under way.
    void SetOwner(std::weak_ptr<void> owner) { _owner = std::move(owner); }

    /// Shown everything that is read, before the stream sees it; returning false fails the read. Called on the
    /// socket's thread.
    void SetReadCheck(std::function<bool(std::string_view)> check) { _readCheck = std::move(check); }

    /// From any thread. A message after the closing frame would break the protocol, so it is dropped, as it is once
    /// writing has failed. Returns whether a `Flush` is owed: true for the first message since the last one.
    bool Push(Frame payload, std::size_t byteLimit) {
        const std::scoped_lock lock(_mutex);
        if (_closing) return false;
        if (_waitingBytes + payload->size() > byteLimit) {
            // A client that reads too slowly is let go.
            FailLocked(boost::asio::error::no_buffer_space);
            return false;
        }
        auto& waiting = (_opened ? _queue : _unopened).emplace_back();
        waiting.headerSize = BinaryFrameHeader(payload->size(), waiting.header);
        waiting.payload = std::move(payload);
        _waitingBytes += waiting.Bytes();
        return !std::exchange(_flushOwed, true);
    }

    /// From any thread: writes what waits.
    void Flush() {
        const std::scoped_lock lock(_mutex);
        _flushOwed = false;
        WriteLocked();
    }

    /// On the socket's thread, once the handshake is done: the messages that came before it are written.
    void Open() {
        const std::scoped_lock lock(_mutex);
        _opened = true;
        std::move(_unopened.begin(), _unopened.end(), std::back_inserter(_queue));
        _unopened.clear();
        WriteLocked();
    }

    /// On the socket's thread. The read under way then fails, which tells the owner.
    void Close() {
        const std::scoped_lock lock(_mutex);
        CloseLocked();
    }

    /// On the socket's thread, as the stream tears the connection down: it closes the socket itself.
    void StopWriting() {
        const std::scoped_lock lock(_mutex);
        StopLocked(boost::asio::error::operation_aborted);
    }

    template <class Buffers, class Token> auto async_read_some(const Buffers& buffers, Token&& token) {
        return boost::asio::async_initiate<Token, void(Error, std::size_t)>(
            [this](auto handler, const Buffers& buffers) {
                _next.async_read_some(
                    buffers, [this, buffers, handler = std::move(handler)](Error error, std::size_t bytes) mutable {
                        if (!error && !Passes(buffers, bytes)) error = boost::asio::error::connection_aborted;
                        std::move(handler)(error, bytes);
                    });
            },
            token, buffers);
    }

    /// Completes once all of `buffers` is written, after whatever was waiting before them.
    template <class Buffers, class Token> auto async_write_some(const Buffers& buffers, Token&& token) {
        return boost::asio::async_initiate<Token, void(Error, std::size_t)>(
            [this](auto handler, const Buffers& buffers) { Borrow(buffers, std::move(handler)); }, token, buffers);
    }

private:
    static constexpr unsigned char CloseFrame = 0x88;
    static constexpr bool WritesDirectly =
        std::is_same_v<Next, boost::asio::basic_stream_socket<boost::asio::ip::tcp, executor_type>>;
    /// Buffers per system call; two a message.
    static constexpr std::size_t GatheredBuffers = 64;

    /// A handler of the stream's, told when its bytes are written.
    class Completion {
    public:
        Completion() = default;
        template <class Handler>
        explicit Completion(Handler handler) : _held(std::make_unique<Held<Handler>>(std::move(handler))) {}

        explicit operator bool() const { return _held != nullptr; }
        void operator()(Error error, std::size_t bytes) { std::exchange(_held, nullptr)->Call(error, bytes); }

    private:
        struct Base {
            virtual ~Base() = default;
            virtual void Call(Error error, std::size_t bytes) = 0;
        };
        template <class Handler> struct Held final : Base {
            explicit Held(Handler handler) : handler(std::move(handler)) {}
            void Call(Error error, std::size_t bytes) override { std::move(handler)(error, bytes); }
            Handler handler;
        };
        std::unique_ptr<Base> _held;
    };

    /// A message, or the stream's own bytes with their handler.
    struct Waiting {
        FrameHeader header{};
        std::size_t headerSize = 0;
        Frame payload;
        std::vector<boost::asio::const_buffer> borrowed;
        Completion done;

        std::size_t Bytes() const {
            return payload ? headerSize + payload->size() : boost::asio::buffer_size(borrowed);
        }
    };

    /// Keeps the owner alive for a write to come on the socket's thread. Should that thread's event loop end first,
    /// the queue is let go, as the stream's handlers in it may hold the owner.
    class Pending {
    public:
        explicit Pending(OutgoingStream& stream) : _stream(&stream), _owner(stream._owner.lock()) {}
        Pending(Pending&& other) noexcept
            : _stream(std::exchange(other._stream, nullptr)), _owner(std::move(other._owner)) {}
        Pending& operator=(Pending&&) = delete;
        ~Pending() {
            if (!_stream) return;
            const std::scoped_lock lock(_stream->_mutex);
            _stream->_queue.clear();
        }

        /// The owner is held until this is destroyed.
        OutgoingStream& Take() { return *std::exchange(_stream, nullptr); }

    private:
        OutgoingStream* _stream;
        std::shared_ptr<void> _owner;
    };

    template <class Buffers> bool Passes(const Buffers& buffers, std::size_t bytes) const {
        if (!_readCheck) return true;
        for (auto it = boost::asio::buffer_sequence_begin(buffers); bytes > 0; ++it) {
            const boost::asio::const_buffer buffer = *it;
            const auto step = std::min(bytes, buffer.size());
            if (!_readCheck(std::string_view(static_cast<const char*>(buffer.data()), step))) return false;
            bytes -= step;
        }
        return true;
    }

    template <class Buffers, class Handler> void Borrow(const Buffers& buffers, Handler handler) {
        Waiting waiting;
        for (auto it = boost::asio::buffer_sequence_begin(buffers); it != boost::asio::buffer_sequence_end(buffers);
             ++it)
            if (boost::asio::const_buffer buffer = *it; buffer.size() > 0) waiting.borrowed.push_back(buffer);
        const std::scoped_lock lock(_mutex);
        waiting.done = Completion(std::move(handler));
        if (_stopped || waiting.borrowed.empty())
            return Complete(std::move(waiting.done), _stopped ? boost::asio::error::broken_pipe : Error(), 0);
        if (*static_cast<const unsigned char*>(waiting.borrowed.front().data()) == CloseFrame) _closing = true;
        _waitingBytes += waiting.Bytes();
        _queue.push_back(std::move(waiting));
        WriteLocked();
    }

    /// The stream's handlers run on its own thread, and never inside the call that started them.
    void Complete(Completion done, Error error, std::size_t bytes) {
        boost::asio::post(get_executor(),
                          [done = std::move(done), error, bytes]() mutable { std::move(done)(error, bytes); });
    }

    void WriteLocked() {
        if (_writing || _stopped || _queue.empty()) return;
        if constexpr (WritesDirectly) {
            if (WriteNowLocked()) return;
        }
        // Only the socket's thread may start an operation on it.
        _writing = true;
        boost::asio::post(get_executor(), [pending = Pending(*this)]() mutable {
            auto& stream = pending.Take();
            const std::scoped_lock lock(stream._mutex);
            stream.StartWriteLocked();
        });
    }

    /// Returns false if the socket takes no more for now.
    bool WriteNowLocked() {
        const int socket = boost::beast::get_lowest_layer(_next).native_handle();
        while (!_queue.empty()) {
            GatherLocked();
            std::array<iovec, GatheredBuffers> vectors{};
            std::size_t count = 0;
            for (const auto& buffer : _gathered) vectors[count++] = {const_cast<void*>(buffer.data()), buffer.size()};
            msghdr message{};
            message.msg_iov = vectors.data();
            message.msg_iovlen = count;
            const auto written = ::sendmsg(socket, &message, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) {
                FailLocked(Error(errno, boost::system::system_category()));
                return true;
            }
            Consume(static_cast<std::size_t>(written));
        }
        return true;
    }

    void StartWriteLocked() {
        if (_stopped || _queue.empty()) {
            _writing = false;
            _queue.clear();
            return;
        }
        GatherLocked();
        _next.async_write_some(_gathered, [pending = Pending(*this)](Error error, std::size_t bytes) mutable {
            pending.Take().OnWritten(error, bytes);
        });
    }

    void OnWritten(Error error, std::size_t bytes) {
        const std::scoped_lock lock(_mutex);
        _writing = false;
        if (_stopped) {
            _queue.clear();
            return;
        }
        if (error) return FailLocked(error);
        Consume(bytes);
        WriteLocked();
    }

    /// Puts the queue's first buffers in `_gathered`, from where the last write ended.
    void GatherLocked() {
        auto& buffers = _gathered;
        buffers.clear();
        for (const auto& waiting : _queue) {
            if (waiting.payload) {
                buffers.emplace_back(waiting.header.data(), waiting.headerSize);
                buffers.push_back(boost::asio::buffer(*waiting.payload));
            } else {
                buffers.insert(buffers.end(), waiting.borrowed.begin(), waiting.borrowed.end());
            }
            if (buffers.size() >= GatheredBuffers) break;
        }
        buffers.resize(std::min(buffers.size(), GatheredBuffers));
        for (std::size_t skip = _frontWritten, i = 0; skip > 0; ++i) {
            const auto step = std::min(skip, buffers[i].size());
            buffers[i] += step;
            skip -= step;
        }
    }

    void Consume(std::size_t bytes) {
        while (bytes > 0) {
            auto& front = _queue.front();
            const auto left = front.Bytes() - _frontWritten;
            if (bytes < left) {
                _frontWritten += bytes;
                return;
            }
            bytes -= left;
            _frontWritten = 0;
            _waitingBytes -= front.Bytes();
            if (front.done) Complete(std::move(front.done), {}, front.Bytes());
            _queue.pop_front();
        }
    }

    /// A socket that cannot be written to is of no more use. Closing it ends the read under way, which tells the
    /// owner; but only the socket's own thread may close it.
    void FailLocked(Error error) {
        StopLocked(error);
        boost::asio::post(get_executor(), [pending = Pending(*this)]() mutable { pending.Take().Close(); });
    }

    void CloseLocked() {
        StopLocked(boost::asio::error::operation_aborted);
        if (std::exchange(_socketClosed, true)) return;
        Error ignored;
        boost::beast::get_lowest_layer(_next).close(ignored);
    }

    /// Nothing more is written. A write under way keeps its buffers until it ends.
    void StopLocked(Error error) {
        _closing = _stopped = true;
        for (auto& waiting : _queue)
            if (waiting.done) Complete(std::move(waiting.done), error, 0);
        if (!_writing) _queue.clear();
        _unopened.clear();
        _waitingBytes = 0;
        _frontWritten = 0;
    }

    Next _next;
    std::weak_ptr<void> _owner;
    std::function<bool(std::string_view)> _readCheck;
    std::mutex _mutex;
    std::deque<Waiting> _queue;
    /// What was sent before the handshake was done.
    std::deque<Waiting> _unopened;
    /// What the write under way, or the one about to start, sends; its room is kept from write to write.
    std::vector<boost::asio::const_buffer> _gathered;
    std::size_t _frontWritten = 0;
    std::size_t _waitingBytes = 0;
    bool _opened = false, _flushOwed = false, _writing = false;
    /// No more messages are taken once the closing frame waits; nothing more is written once stopped.
    bool _closing = false, _stopped = false, _socketClosed = false;
};

template <class Next>
void teardown(boost::beast::role_type role, OutgoingStream<Next>& stream, boost::system::error_code& error) {
    using boost::beast::websocket::teardown;
    stream.StopWriting();
    teardown(role, stream.next_layer(), error);
}

template <class Next, class Handler>
void async_teardown(boost::beast::role_type role, OutgoingStream<Next>& stream, Handler&& handler) {
    using boost::beast::websocket::async_teardown;
    stream.StopWriting();
    async_teardown(role, stream.next_layer(), std::forward<Handler>(handler));
}

} // namespace vc::server
