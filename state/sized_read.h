#pragma once
#include <cstdint>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

namespace orvel {

// Reads a file of the size seen at opening through readChunk(char* into, std::size_t most), which
// answers the count read, 0 at the end or a negative number on an error. Only that size is read: a
// file that keeps growing cannot keep us here. Nothing when memory cannot hold it.
template <typename ReadChunk>
std::optional<std::string> ReadSizedFile(std::uint64_t size, ReadChunk&& readChunk) {
    try {
        std::string bytes(static_cast<std::size_t>(size), '\0');
        std::size_t filled = 0;
        while (filled < bytes.size()) {
            const auto got = readChunk(bytes.data() + filled, bytes.size() - filled);
            if (got < 0) return std::nullopt;
            if (got == 0) break;
            filled += static_cast<std::size_t>(got);
        }
        bytes.resize(filled);
        return bytes;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    } catch (const std::length_error&) {
        return std::nullopt;
    }
}

}  // namespace orvel
