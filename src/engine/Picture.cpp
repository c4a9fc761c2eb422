/*
 * Accepts outside bytes only after checks on their length, signature and dimensions, then stores
 * the decoded pixels encoded anew as PNG. What Png and Url hand out is therefore that new
 * encoding, whatever format came in.
 */
#include "engine/Picture.h"

#include <QBuffer>
#include <QImageReader>

namespace vc {

std::optional<Picture> Picture::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > MaxBytes) return std::nullopt;
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    // The format is named, so that no other decoder ever sees a stranger's bytes.
    const char* format = data.startsWith("\x89PNG") ? "png" : data.startsWith("\xFF\xD8") ? "jpeg" : nullptr;
    if (!format) return std::nullopt;

    QBuffer source(&data);
    QImageReader reader(&source, format);
    reader.setAutoDetectImageFormat(false);
    // Asked before read(), so an oversized picture is refused without decoding its pixels. An
    // unknown size is invalid, which isEmpty also catches; 1024 by 1024 still passes.
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > MaxSide || size.height() > MaxSide) return std::nullopt;

    const QImage image = reader.read();
    QBuffer png;
    if (image.isNull() || !image.save(&png, "png")) return std::nullopt;
    return Picture({png.data().begin(), png.data().end()});
}

std::string Picture::Url() const {
    const QByteArray png(reinterpret_cast<const char*>(_png.data()), static_cast<qsizetype>(_png.size()));
    return "data:image/png;base64," + png.toBase64().toStdString();
}

} // namespace vc
