/*
 * Builds the byte strings, files and folders that the state tests work with. The small encoders
 * turn numbers and text into little-endian bytes, and Encode strings them together into one
 * record, from which the old and new sample files are made. TempFolder gives a test a directory of
 * its own, while WriteFile and ReadFile move whole files and throw on failure, so that a broken
 * setup is not mistaken for a result.
 */
#include "state_test_support.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <stdexcept>

namespace orvel::test {

namespace fs = std::filesystem;

Bytes Hex(std::initializer_list<int> bytes) {
    Bytes out;
    for (int b : bytes) out += static_cast<char>(b);
    return out;
}

namespace {
Bytes LittleEndian(std::uint64_t value, int size) {
    Bytes out;
    // Lowest byte first; the shift binds tighter than the mask. With value 0x1234 and size 2 this
    // appends 34, then 12.
    for (int i = 0; i < size; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}
}  // namespace

Bytes Le16(std::uint16_t value) { return LittleEndian(value, 2); }
// Negative numbers come out in two's complement: -13 becomes F3 FF FF FF.
Bytes Le32(std::int32_t value) { return LittleEndian(static_cast<std::uint32_t>(value), 4); }
Bytes Le64(std::uint64_t value) { return LittleEndian(value, 8); }

Bytes Utf16(const std::string& ascii) {
    Bytes out;
    // The cast to an unsigned byte keeps a char above 127 from being sign-extended into the high
    // byte.
    for (char c : ascii) out += Le16(static_cast<std::uint8_t>(c));
    return out;
}

Bytes Units(std::initializer_list<std::uint16_t> units) {
    Bytes out;
    for (std::uint16_t unit : units) out += Le16(unit);
    return out;
}

Bytes Encode(const RecordFields& f) {
    // The order and widths here are the record's layout. The two strings go in as they are, since
    // they already carry their prefix.
    return Hex({f.onTop}) + Le32(f.reservedInteger) + Le32(f.roundingDigits) + Le32(f.numberFormat) +
           Le32(f.left) + Le32(f.top) + f.faceName + Le32(f.height) + Hex({f.italic}) + Le32(f.weight) +
           f.reservedText + Hex({f.degrees});
}

Bytes OldStateFile() {
    RecordFields fields;
    // The prefix 8 is the length of "old file"; change both together.
    fields.reservedText = Hex({8}) + "old file";
    return Encode(fields);
}

Bytes NewStateFile() {
    RecordFields fields;
    fields.onTop = 0;
    fields.reservedText = Hex({8}) + "new file";
    return Encode(fields);
}

TempFolder::TempFolder() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = fs::temp_directory_path() / ("orvel-state-" + std::to_string(random()));
        // create_directory returns false when the folder is already there, so a name in use leads
        // to another try; other failures throw.
        if (fs::create_directory(candidate)) {
            path_ = candidate.string();
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder() {
    // Errors go into this variable and are ignored, because an exception must not leave a
    // destructor.
    std::error_code error;
    // A test may have taken the write permission away.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path_, error);
}

std::string TempFolder::Listing() const {
    std::set<std::string> names;
    // The directory is walked in no fixed order; the set sorts the names so that tests can compare
    // the result with a literal.
    for (const auto& entry : fs::directory_iterator(path_)) names.insert(entry.path().filename().string());
    std::string out;
    for (const auto& name : names) out += (out.empty() ? "" : " ") + name;
    return out;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened ends up here too, as the write on a failed stream does
    // nothing and leaves it failed.
    if (!out) throw std::runtime_error("cannot write " + path);
}

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string TestName(const std::string& description) {
    std::string name;
    // GoogleTest allows only letters, digits and underscores here: "installed, run as root"
    // becomes "installed__run_as_root". Descriptions in one suite must still differ after this,
    // since test names have to be unique. The cast is needed because isalnum is undefined for
    // negative values.
    for (char c : description) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

}  // namespace orvel::test
