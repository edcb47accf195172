#pragma once

#include <QByteArray>
#include <optional>

// A raw deflate stream, as a zip entry holds it, inflated with libdeflate.
namespace DeflateStream {
// The bytes `stream` inflates to, which must be exactly `size` of them.
// Nothing when the stream is damaged, ends before `size` bytes or would go
// past them: no more than `size` bytes are ever written, whatever the
// stream says.
std::optional<QByteArray> inflate(const QByteArray& stream, qint64 size);
}  // namespace DeflateStream
