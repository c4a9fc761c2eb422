/*
 * Turns messages and value lists into CBOR bytes and back. `Writer` and `Reader` have matching
 * overloads for each kind of value, and `FieldsOf` gives both the same fields in the same order,
 * so a change to one side needs its match on the other. Decoding yields a whole value or nothing:
 * the first misfit makes each enclosing `Read` return false, and `Decode` discards what was filled
 * in so far.
 */
#include "platform/rooms/wire/Codec.h"

#include <QByteArray>
#include <QCborStreamReader>
#include <QCborStreamWriter>
#include <QString>

#include <limits>

// A record is a CBOR array of its fields, a variant the array [index, value]. The reader follows the type that it
// expects rather than the input, so no input can make it recurse deeply or allocate more than the input's own size.

namespace vc::wire {
namespace {

// Yields references, so `Reader` fills the record through the same tuple that `Writer` reads from.
// The order of the fields is the wire format, and both ends have to agree on it.
template <class T> auto FieldsOf(T& record) {
    using Plain = std::remove_const_t<T>;
    if constexpr (std::is_empty_v<Plain>)
        return std::tuple{};
    else if constexpr (std::is_same_v<Plain, Vector3>)
        return std::tie(record.x, record.y, record.z);
    else if constexpr (std::is_same_v<Plain, Quaternion>)
        return std::tie(record.w, record.x, record.y, record.z);
    else if constexpr (requires { record.first; })
        return std::tie(record.first, record.second);
    else
        return Plain::Fields(record);
}

class Writer {
public:
    std::string Bytes() const { return _bytes.toStdString(); }

    void Write(int value) { _cbor.append(value); }
    void Write(bool value) { _cbor.append(value); }
    void Write(float value) { _cbor.append(value); }
    void Write(ERefusal value) { Write(static_cast<int>(value)); }
    // Through QString, which mends a text that is not UTF-8 so that the other end can read it.
    void Write(const std::string& text) { _cbor.append(QString::fromStdString(text)); }
    // A byte string, which unlike text may hold any bytes and comes back unaltered.
    void Write(const Payload& payload) { _cbor.appendByteString(payload.bytes.data(), std::ssize(payload.bytes)); }
    void Write(const std::vector<std::uint8_t>& bytes) { Write(Payload{{bytes.begin(), bytes.end()}}); }
    // Goes out as a list of pairs, not as a CBOR map: one property "a" of 1 becomes [["a", 1]].
    void Write(const RoomProperties& properties) { WriteList(properties); }
    template <class T> void Write(const std::vector<T>& list) { WriteList(list); }

    template <class... Ts> void Write(const std::variant<Ts...>& choice) {
        // The index is the position of the type in the variant, so the third alternative is sent
        // as [2, value]. Reordering the alternatives changes the format.
        std::visit([&](const auto& value) { WriteArray(static_cast<int>(choice.index()), value); }, choice);
    }

    template <class Record> void Write(const Record& record) {
        std::apply([this](const auto&... fields) { this->WriteArray(fields...); }, FieldsOf(record));
    }

private:
    void WriteArray(const auto&... items) {
        // The count is given up front because `Reader` refuses arrays of unknown length.
        _cbor.startArray(sizeof...(items));
        (Write(items), ...);
        _cbor.endArray();
    }

    void WriteList(const auto& list) {
        _cbor.startArray(list.size());
        for (const auto& item : list) Write(item);
        _cbor.endArray();
    }

    QByteArray _bytes;
    QCborStreamWriter _cbor{&_bytes};
};

class Reader {
public:
    // `fromRawData` does not copy, so the bytes must outlive the reader.
    explicit Reader(std::string_view bytes)
        : _size(std::ssize(bytes)), _cbor(QByteArray::fromRawData(bytes.data(), _size)) {}

    bool AtEnd() const { return _cbor.currentOffset() == _size; }

    // Qt hands out a negative number as its magnitude. For -2147483648 that is 2147483648, and
    // less one it just fits; -2147483649 does not. A magnitude of 0 stands for -2^64, wraps round
    // when one is subtracted and is refused too.
    bool Read(int& value) {
        constexpr quint64 Largest = std::numeric_limits<int>::max();
        const bool fits = _cbor.isUnsignedInteger()
                              ? _cbor.toUnsignedInteger() <= Largest
                              : _cbor.isNegativeInteger() && quint64(_cbor.toNegativeInteger()) - 1 <= Largest;
        if (fits) value = static_cast<int>(_cbor.toInteger());
        return fits && _cbor.next();
    }

    bool Read(bool& value) {
        if (!_cbor.isBool()) return false;
        value = _cbor.toBool();
        return _cbor.next();
    }

    bool Read(float& value) {
        if (!_cbor.isFloat()) return false;
        value = _cbor.toFloat();
        // NaN and the infinities are refused, so no decoded float holds one.
        return std::isfinite(value) && _cbor.next();
    }

    bool Read(ERefusal& value) {
        int number = 0;
        // Checked before the cast, so the result lies between 0 and `Last`.
        if (!Read(number) || number < 0 || number > static_cast<int>(ERefusal::Last)) return false;
        value = static_cast<ERefusal>(number);
        return true;
    }

    bool Read(std::string& text) { return _cbor.isString() && ReadChunk(text) && QByteArrayView(text).isValidUtf8(); }

    bool Read(Payload& payload) { return _cbor.isByteArray() && ReadChunk(payload.bytes); }

    bool Read(std::vector<std::uint8_t>& bytes) {
        Payload payload;
        if (!Read(payload)) return false;
        bytes.assign(payload.bytes.begin(), payload.bytes.end());
        return true;
    }

    bool Read(RoomProperties& properties) {
        // Read as pairs with a changeable key, since the keys inside a map are const. A key that
        // comes twice is no error and ends up as one entry.
        std::vector<std::pair<std::string, RoomProperties::mapped_type>> entries;
        if (!Read(entries)) return false;
        properties.insert(entries.begin(), entries.end());
        return true;
    }

    template <class T> bool Read(std::vector<T>& list) {
        if (!Enter()) return false;
        // The list grows with the items actually read; the announced length reserves nothing.
        while (_cbor.hasNext())
            if (!Read(list.emplace_back())) return false;
        return Leave();
    }

    template <class... Ts> bool Read(std::variant<Ts...>& choice) {
        int index = 0;
        if (!Enter() || !Read(index)) return false;
        int candidate = 0;
        // For index 2 the comparisons with 0 and 1 fail, the third matches and its type is read,
        // and the fold stops. A negative or too large index matches nothing and gives false, as
        // does a value that fails to read.
        return ((candidate++ == index && Read(choice.template emplace<Ts>())) || ...) && Leave();
    }

    // The field count must match exactly: with too few the next `Read` finds no value, with too
    // many `Leave` still sees one.
    template <class Record> bool Read(Record& record) {
        return Enter() &&
               std::apply([this](auto&... fields) { return (this->Read(fields) && ...); }, FieldsOf(record)) && Leave();
    }

private:
    // Every item takes at least one byte, so a length beyond the whole input must be false.
    // `ReadChunk` relies on this before it resizes.
    bool HasPlausibleLength() const { return _cbor.isLengthKnown() && _cbor.length() <= quint64(_size); }
    bool Enter() { return _cbor.isArray() && HasPlausibleLength() && _cbor.enterContainer(); }
    bool Leave() { return _cbor.lastError() == QCborError::NoError && !_cbor.hasNext() && _cbor.leaveContainer(); }

    bool ReadChunk(std::string& bytes) {
        if (!HasPlausibleLength()) return false;
        bytes.resize(_cbor.length());
        auto chunk = _cbor.readStringChunk(bytes.data(), std::ssize(bytes));
        // The reader moves past a string only once a call has answered `EndOfString`, so the data
        // needs this second, empty call.
        if (chunk.status == QCborStreamReader::Ok) chunk = _cbor.readStringChunk(nullptr, 0);
        return chunk.status == QCborStreamReader::EndOfString && _cbor.lastError() == QCborError::NoError;
    }

    qsizetype _size;
    QCborStreamReader _cbor;
};

std::string Encode(const auto& value) {
    Writer writer;
    writer.Write(value);
    return writer.Bytes();
}

template <class T> std::optional<T> Decode(std::string_view bytes) {
    Reader reader(bytes);
    T value;
    // The value must use up the input: a valid message with one more byte behind it is refused.
    if (!reader.Read(value) || !reader.AtEnd()) return std::nullopt;
    return value;
}

} // namespace

std::string EncodeRequest(const ToService& message) {
    return Encode(message);
}

std::optional<ToService> DecodeRequest(std::string_view bytes) {
    // The size is checked before any parsing, so an oversized request costs no decoding.
    return bytes.size() <= MaxRequestBytes ? Decode<ToService>(bytes) : std::nullopt;
}

std::string EncodeReply(const ToClient& message) {
    return Encode(message);
}

std::optional<ToClient> DecodeReply(std::string_view bytes) {
    // `WebSocketConnection` gives its socket the same limit for incoming messages.
    return bytes.size() <= MaxReplyBytes ? Decode<ToClient>(bytes) : std::nullopt;
}

// The values are encoded on their own. Inside a message `Reader` takes such a payload as plain
// bytes, so only `DecodeValues` finds out whether its content is well formed.
Payload EncodeValues(const NetValues& values) {
    return {Encode(values)};
}

std::optional<NetValues> DecodeValues(const Payload& payload) {
    return Decode<NetValues>(payload.bytes);
}

} // namespace vc::wire
