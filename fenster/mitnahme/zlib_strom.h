#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A zlib stream (RFC 1950) of the bytes, compressed with deflate (RFC 1951):
// matches of 3 to 258 bytes within the last 32 KiB found through hash chains
// and taken lazily, as zlib's strongest level does, and blocks of 16384
// symbols, each written with Huffman codes made for its own symbols or with
// the fixed codes, whichever is shorter. Integer arithmetic and ties broken
// by symbol number make the stream the same bytes on every machine; no
// outside library is needed.
// Throws std::length_error for more than 4 GiB - 2 bytes.
std::vector<std::uint8_t> zlib_komprimieren(std::span<const std::uint8_t> daten);

// Adler-32 of the bytes, the zlib stream's check value.
std::uint32_t adler32(std::span<const std::uint8_t> daten);
