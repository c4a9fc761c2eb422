// The layer that writes a client's messages, against a real socket whose reader falls behind or never reads.

#include "server/sockets/OutgoingStream.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace vc::server {
namespace {

namespace asio = boost::asio;
using Socket = asio::basic_stream_socket<asio::ip::tcp, asio::io_context::executor_type>;

/// A server's end and a reader's end on loopback, with small buffers on both, so that the socket soon takes no more.
struct Connection {
    Connection() {
        asio::ip::tcp::acceptor acceptor(io, {asio::ip::address_v4::loopback(), 0});
        reader.open(asio::ip::tcp::v4());
        reader.set_option(asio::socket_base::receive_buffer_size(4096));
        reader.connect(acceptor.local_endpoint());
        stream.emplace(acceptor.accept(io));
        stream->next_layer().set_option(asio::socket_base::send_buffer_size(4096));
        stream->SetOwner(owner);
        stream->Open();
    }

    /// As the service's caller does, from whatever thread.
    void Send(const std::string& payload, std::size_t byteLimit) {
        if (stream->Push(std::make_shared<const std::string>(payload), byteLimit)) stream->Flush();
    }

    /// Reads one frame as a WebSocket client would.
    std::string ReadFrame() {
        unsigned char head[2];
        asio::read(reader, asio::buffer(head));
        EXPECT_EQ(head[0], 0x82);
        std::size_t length = head[1] & 0x7f;
        if (length >= 126) {
            unsigned char extended[8];
            const std::size_t size = length == 126 ? 2 : 8;
            asio::read(reader, asio::buffer(extended, size));
            length = 0;
            for (std::size_t i = 0; i < size; ++i) length = length << 8 | extended[i];
        }
        std::string payload(length, '\0');
        asio::read(reader, asio::buffer(payload));
        return payload;
    }

    asio::io_context io;
    asio::ip::tcp::socket reader{io};
    std::shared_ptr<int> owner = std::make_shared<int>();
    std::optional<OutgoingStream<Socket>> stream;
};

/// Ends the event loop that another thread runs, before that thread is joined.
struct StopOnExit {
    asio::io_context& io;
    ~StopOnExit() { io.stop(); }
};

TEST(OutgoingStream, EveryMessageArrivesWholeAndInOrderThoughTheReaderFallsBehind) {
    Connection connection;
    std::vector<std::string> sent;
    for (int round = 0; round < 5; ++round)
        for (const std::size_t length : {0, 1, 125, 126, 65535, 65536, 70'000})
            sent.emplace_back(length, static_cast<char>('a' + sent.size() % 26));

    // The socket's own thread writes what the socket does not take at once, while this one goes on adding more.
    std::jthread loop([&] {
        const auto busy = asio::make_work_guard(connection.io);
        connection.io.run();
    });
    const StopOnExit stop{connection.io};
    for (const auto& payload : sent) connection.Send(payload, 16 << 20);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const auto frame = connection.ReadFrame();
        ASSERT_TRUE(frame == sent[i]) << "frame " << i << " has " << frame.size() << " bytes of '" << frame.substr(0, 1)
                                      << "', not " << sent[i].size() << " of '" << sent[i].substr(0, 1) << "'";
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(OutgoingStream, AReaderThatTakesNothingIsLetGoOnceItsQueuePassesTheLimit) {
    Connection connection;
    const std::string payload(64 * 1024, 'x');
    constexpr int Messages = 100;
    for (int i = 0; i < Messages; ++i) connection.Send(payload, 1 << 20);
    for (int i = 0; i < 100 && connection.stream->next_layer().is_open(); ++i)
        connection.io.run_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(connection.stream->next_layer().is_open());

    // What the socket took before the limit still arrives, and then the connection ends.
    std::size_t received = 0;
    boost::system::error_code error;
    for (std::array<char, 65536> buffer; !error;) received += connection.reader.read_some(asio::buffer(buffer), error);
    EXPECT_EQ(error, asio::error::eof);
    EXPECT_LT(received, Messages * payload.size() / 2);
}

TEST(FrameHeader, GrowsWithTheLengthAsTheProtocolSays) {
    using Bytes = std::vector<unsigned char>;
    const std::pair<std::size_t, Bytes> cases[] = {
        {0, {0x82, 0x00}},
        {125, {0x82, 0x7d}},
        {126, {0x82, 0x7e, 0x00, 0x7e}},
        {65535, {0x82, 0x7e, 0xff, 0xff}},
        {65536, {0x82, 0x7f, 0, 0, 0, 0, 0, 0x01, 0x00, 0x00}},
        {0x0102030405, {0x82, 0x7f, 0, 0, 0, 0x01, 0x02, 0x03, 0x04, 0x05}},
    };
    for (const auto& [length, expected] : cases) {
        FrameHeader header{};
        const auto size = BinaryFrameHeader(length, header);
        EXPECT_EQ(Bytes(header.begin(), header.begin() + size), expected) << length;
    }
}

} // namespace
} // namespace vc::server
