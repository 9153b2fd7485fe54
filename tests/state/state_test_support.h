#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "state/state_file.h"

namespace orvel::test {

using Bytes = std::string;

// Raw bytes, written as numbers so that tables read like a hex dump.
Bytes Hex(std::initializer_list<int> bytes);
Bytes Le16(std::uint16_t value);
Bytes Le32(std::int32_t value);
Bytes Le64(std::uint64_t value);
// text in UTF-16 little-endian units (ASCII-only text, or the units given one by one below).
Bytes Utf16(const std::string& ascii);
Bytes Units(std::initializer_list<std::uint16_t> units);

// The fields of one record; the two strings are given encoded (prefix and body), so that a test
// can use any length form.
struct RecordFields {
    std::uint8_t onTop = 1;
    std::int32_t reservedInteger = 0;
    std::int32_t roundingDigits = -1;
    std::int32_t numberFormat = 0;
    std::int32_t left = 100;
    std::int32_t top = 200;
    Bytes faceName = Hex({7}) + "Verdana";
    std::int32_t height = -13;
    std::uint8_t italic = 0;
    std::int32_t weight = 0;
    Bytes reservedText = Hex({0});
    std::uint8_t degrees = 0;
};
Bytes Encode(const RecordFields& fields);

// A whole record, different from any a first start writes, that a failed save must leave as it is.
Bytes OldStateFile();
// A whole record different from the old one, that a save puts in its place.
Bytes NewStateFile();

// A fresh folder, removed with everything in it at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }
    // Names of the entries in the folder, sorted.
    std::string Listing() const;

private:
    std::string path_;
};

void WriteFile(const std::string& path, const Bytes& bytes);
Bytes ReadFile(const std::string& path);

// A test parameter's description as a test name: letters and digits kept, the rest '_'.
std::string TestName(const std::string& description);

}  // namespace orvel::test
