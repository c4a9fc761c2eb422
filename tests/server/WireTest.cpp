/*
 * Checks the encoding of requests, replies and values: what is encoded comes back unchanged, and
 * malformed bytes are refused. SampleRequests supplies valid messages, which the tests compare,
 * shorten, lengthen or mutate. The last test sends such bytes through a live RoomService and also
 * decodes damaged replies as a client would.
 */
#include "server/TestPeer.h"
#include "support/Mutate.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <utility>

namespace vc::wire {
namespace {

using namespace std::string_literals;

// Chosen at the edges: the lowest int, text outside ASCII, empty and zero-filled lists, and
// 1e-40f, which is below the normal range of a float.
const NetValues EveryKindOfValue{std::numeric_limits<int>::min(),
                                 true,
                                 0.1f,
                                 "Привіт"s,
                                 ""s,
                                 std::vector<std::uint8_t>{0, 255},
                                 std::vector<int>{},
                                 Vector3{1e-40f, -2, 3},
                                 Quaternion{0.5f, 0.5f, -0.5f, 0.5f},
                                 std::vector<Vector3>(2),
                                 std::vector<Quaternion>(2)};

std::vector<std::string> SampleRequests() {
    const RoomProperties properties{{"order0", 1}, {"creator", true}};
    std::vector<std::string> samples;
    for (const auto& request : std::initializer_list<ToService>{
             Hello{}, Heartbeat{}, JoinLobby{}, CreateRoom{"a;b", "n", 3, properties}, JoinRoom{"a;b", "m"},
             LeaveRoom{}, SetProperties{properties}, SetOpen{true}, SetMaster{2}, LoadScene{"Board"},
             CreateObject{"Car"}, Call{1, "Roll", true, EncodeValues(EveryKindOfValue)},
             Stream{0, "Timer", EncodeValues({1.5f})}, Subscribe{"General", "Ann"}, ChatLine{"hi"}})
        samples.push_back(EncodeRequest(request));
    return samples;
}

TEST(Wire, CarriesEveryKindOfValueExactly) {
    EXPECT_EQ(DecodeValues(EncodeValues(EveryKindOfValue)), EveryKindOfValue);
    // Compares bytes rather than messages, so the encoder must give the same bytes for the same
    // content.
    for (const auto& bytes : SampleRequests()) EXPECT_EQ(EncodeRequest(DecodeRequest(bytes).value()), bytes);
}

TEST(Wire, RefusesWhatIsNotExactlyOneMessage) {
    for (const auto& bytes : SampleRequests()) {
        EXPECT_FALSE(DecodeRequest(bytes + '\0'));
        // Tries every shorter prefix, the empty one included.
        for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(DecodeRequest(bytes.substr(0, size)));
    }
    // The s suffix keeps zero bytes in the literals; a plain literal converted to a string would
    // end at the first one.
    const std::map<std::string, std::string> values{
        {"not a number", EncodeValues({std::numeric_limits<float>::quiet_NaN()}).bytes},
        {"beyond an int", "\x81\x82\x00\x1a\x80\x00\x00\x00"s},
        {"not UTF-8", "\x81\x82\x03\x61\xff"s},
        {"unknown kind", "\x81\x82\x17\x00"s},
        {"huge length", "\x81\x82\x03\x7b\x7f\xff\xff\xff\xff\xff\xff\xff"s},
        {"deep nesting", std::string(60'000, '\x81')},
    };
    for (const auto& [name, bytes] : values) EXPECT_FALSE(DecodeValues({bytes})) << name;
}

// At its best under the sanitizers.
TEST(Wire, NoBytesFromAPeerHarmTheServiceOrAClient) {
    // The fixed seed repeats the same run, so a failure can be reproduced.
    std::mt19937 random(1);
    const auto samples = SampleRequests();
    server::RoomService service;
    std::unique_ptr<server::TestPeer> peers[4];
    for (int round = 0; round < 200'000; ++round) {
        auto& peer = peers[random() % std::size(peers)];
        // Hung-up peers are replaced, or the later rounds would soon reach no open connection.
        if (!peer || peer->hungUp) peer = std::make_unique<server::TestPeer>(service);
        const auto& sample = samples[random() % samples.size()];
        const auto choice = random() % 8;
        // Of eight choices five send a valid sample, two a mutated one and one random bytes, so
        // the service also gets into states that only valid requests lead to.
        service.Receive(*peer, choice < 5 ? sample : choice < 7 ? Mutate(sample, random) : RandomBytes(random));
        service.Advance(0.2);

        // Taking the frames out means each reply is examined once and the store does not grow over
        // the rounds.
        for (const auto& reply : std::exchange(peer->frames, {})) {
            ASSERT_TRUE(DecodeReply(reply));
            // The result is ignored: a damaged reply may decode or be refused, but it must not
            // crash the decoder.
            DecodeReply(Mutate(reply, random));
        }
        if (round % 4 == 0) {
            DecodeReply(RandomBytes(random));
            DecodeValues({Mutate(EncodeValues(EveryKindOfValue).bytes, random)});
        }
    }
}

} // namespace
} // namespace vc::wire
