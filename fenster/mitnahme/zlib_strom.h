#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A zlib stream (RFC 1950) of the bytes, compressed with deflate (RFC 1951)
// in one block of the fixed Huffman codes: matches of 3 to 258 bytes are found
// through hash chains within the last 32 KiB. Plain pictures with large areas
// of one colour shrink to a few percent; no outside library is needed.
// Throws std::length_error for more than 4 GiB - 2 bytes.
std::vector<std::uint8_t> zlib_komprimieren(std::span<const std::uint8_t> daten);

// Adler-32 of the bytes, the zlib stream's check value.
std::uint32_t adler32(std::span<const std::uint8_t> daten);
