/*
 * Writes 32-bit pixels as an uncompressed PNG. The size is checked, rows are unpacked into
 * unfiltered scanlines, Stored wraps these in a zlib stream, Chunk frames each part with length
 * and checksum, and the finished bytes go to disk in one write. Failure returns false with a
 * message in error.
 */
#include "platform/png_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace qv {

namespace {

constexpr std::size_t kMaxStoredBlock = 65535;

const std::array<std::uint32_t, 256>& CrcTable() {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

std::uint32_t Crc(const std::string& bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = CrcTable()[(c ^ b) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler(const std::string& bytes) {
    std::uint32_t a = 1, b = 0;
    // Bytes must be unsigned here: as a signed char, 0xFF would add -1 and not 255. Both sums stay
    // below 65521 and so fit their 16-bit halves.
    for (unsigned char v : bytes) {
        a = (a + v) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

void Big32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFFu));
}

void Chunk(std::string& out, const char* type, const std::string& data) {
    // The length counts the data alone, while the checksum covers type and data: IEND has length 0
    // but a checksum over four bytes.
    Big32(out, static_cast<std::uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    Big32(out, Crc(body));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string Stored(const std::string& raw) {
    std::string z = "\x78\x01";
    std::size_t at = 0;
    // The test comes last so that empty input still gets its final block. 70000 bytes become
    // blocks of 65535 and 4465, only the second marked last.
    do {
        std::size_t n = std::min(kMaxStoredBlock, raw.size() - at);
        bool last = at + n == raw.size();
        z.push_back(last ? '\x01' : '\x00');
        // Length, then its complement, both low byte first: 4465 gives 71 11 8E EE in hex.
        z.push_back(static_cast<char>(n & 0xFFu));
        z.push_back(static_cast<char>(n >> 8));
        z.push_back(static_cast<char>(~n & 0xFFu));
        z.push_back(static_cast<char>((~n >> 8) & 0xFFu));
        z.append(raw, at, n);
        at += n;
    } while (at < raw.size());
    Big32(z, Adler(raw));
    return z;
}

}  // namespace

bool WritePngFile(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels,
                  std::string& error) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        error = path + ": no picture to write";
        return false;
    }
    std::string header;
    Big32(header, static_cast<std::uint32_t>(width));
    Big32(header, static_cast<std::uint32_t>(height));
    // The explicit length keeps the zero bytes, which would otherwise end the literal early.
    header +=
        std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter choice, no interlace

    std::string raw;
    raw.reserve(static_cast<std::size_t>(height) * (static_cast<std::size_t>(width) * 4 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0');  // no filter on this row
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                     static_cast<std::size_t>(x)];
            // Red sits in the lowest bits and goes out first: 0x80402010 is written as 10 20 40
            // 80, alpha last.
            for (int shift = 0; shift < 32; shift += 8)
                raw.push_back(static_cast<char>((p >> shift) & 0xFFu));
        }
    }

    std::string png = "\x89PNG\r\n\x1a\n";
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", Stored(raw));
    Chunk(png, "IEND", "");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Flushed here so that a failure to write buffered bytes is still reported; the stream's
    // destructor would not return it.
    if (!out || !out.write(png.data(), static_cast<std::streamsize>(png.size())) || !out.flush()) {
        error = path + ": cannot write the file (" + std::strerror(errno) + ")";
        return false;
    }
    return true;
}

}  // namespace qv
