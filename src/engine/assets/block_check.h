#pragma once
// The check a bundle read from its file keeps of each of its blocks, taken when
// the file is opened and held to the bytes each time an entry is read again. It
// only has to tell the bytes read later from those read at opening, inside one
// run, so it need not be the file's own CRC-32: it is CRC-32C (the Castagnoli
// polynomial), as strong against changed bytes, which the processor computes
// itself where it can, three blocks side by side. Elsewhere a table does it,
// eight bytes at a time. No file holds it.

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

// CRC-32C of the bytes.
uint32_t BlockCheck(std::span<const uint8_t> bytes);

// The check of each block of `blockSize` bytes in turn (the last may be shorter), into `out`,
// which holds one for each.
void BlockChecks(std::span<const uint8_t> bytes, size_t blockSize, std::span<uint32_t> out);

// The same as BlockCheck, always by the table, so that the two ways can be held to each other.
uint32_t BlockCheckByTable(std::span<const uint8_t> bytes);

}  // namespace engine
