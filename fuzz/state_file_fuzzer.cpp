// LoadState on arbitrary file contents, then SaveState and a second LoadState: a record that
// loads must save to bytes that load back to the same record, and saving that record again must
// give the same bytes. No content may make the loader allocate much more than the file holds.
#include <sanitizer/allocator_interface.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "orvel/settings.h"
#include "fuzz/fuzz_check.h"
#include "state/face_name.h"
#include "state/state_file.h"

namespace {


// A folder of our own for the whole run, in memory when the system offers it.
std::string MakeFolder() {
    std::string folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm/orvel-state-fuzz.XXXXXX" : "/tmp/orvel-state-fuzz.XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) std::abort();
    return folder;
}

const std::string& StatePath() {
    static const std::string folder = MakeFolder();
    static const std::string path = folder + "/dataclc.dat";
    static const bool cleanupRegistered = std::atexit([] {
        std::remove(path.c_str());
        rmdir(folder.c_str());
    }) == 0;
    (void)cleanupRegistered;
    return path;
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    FUZZ_CHECK(out.good(), "the fuzzer's own file is written");
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The largest single allocation while watching; the sanitizer's hooks see every malloc and new.
std::size_t largestAllocation = 0;
bool watching = false;

void OnMalloc(const volatile void*, std::size_t size) {
    if (watching && size > largestAllocation) largestAllocation = size;
}
void OnFree(const volatile void*) {}

struct Loaded {
    bool ok = false;
    orvel::WindowState state;
    orvel::CalcSettings settings;
    std::int32_t reservedInteger = 0;
    std::string reservedText;
};

Loaded Load(const std::string& path) {
    Loaded loaded;
    orvel::StateFile file(path);
    loaded.ok = file.LoadState(loaded.state, loaded.settings);
    loaded.reservedInteger = file.reservedInteger;
    loaded.reservedText = file.reservedText;
    return loaded;
}

// Saves a loaded record with the window where the record put it.
std::string Save(const std::string& path, Loaded& loaded) {
    orvel::StateFile file(path);
    file.reservedInteger = loaded.reservedInteger;
    file.reservedText = loaded.reservedText;
    const orvel::Point at = loaded.state.position;
    // Only the corner is saved; a stored corner may lie anywhere, so no size is added to it.
    const orvel::Rect captured{at.x, at.y, at.x, at.y};
    FUZZ_CHECK(file.SaveState(loaded.state, loaded.settings, captured), "a loaded record saves");
    return ReadFile(path);
}

void CheckSameRecord(const Loaded& a, const Loaded& b) {
    FUZZ_CHECK(a.state.onTop == b.state.onTop, "on top survives");
    FUZZ_CHECK(a.reservedInteger == b.reservedInteger, "the reserved integer survives");
    FUZZ_CHECK(a.settings.roundingDigits == b.settings.roundingDigits, "rounding digits survive");
    FUZZ_CHECK(a.settings.numberFormat == b.settings.numberFormat, "the number format survives");
    FUZZ_CHECK(a.state.position.x == b.state.position.x && a.state.position.y == b.state.position.y,
               "the position survives");
    FUZZ_CHECK(orvel::FaceName(a.state.font) == orvel::FaceName(b.state.font), "the face name survives");
    FUZZ_CHECK(a.state.font.height == b.state.font.height, "the font height survives");
    FUZZ_CHECK(a.state.font.italic == b.state.font.italic, "the italic byte survives");
    FUZZ_CHECK(a.state.font.weight == b.state.font.weight, "the font weight survives");
    FUZZ_CHECK(a.reservedText == b.reservedText, "the reserved text survives");
    FUZZ_CHECK(a.settings.degrees == b.settings.degrees, "the angle unit survives");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = StatePath();
    WriteFile(path, data, size);

    largestAllocation = 0;
    watching = true;
    Loaded first = Load(path);
    watching = false;
    FUZZ_CHECK(largestAllocation <= 2 * size + 64, "the loader allocates no more than the file can justify");
    if (!first.ok) {
        FUZZ_CHECK(!first.settings.degrees, "a failed load never sets the angle unit");
        return 0;
    }
    FUZZ_CHECK(orvel::FaceName(first.state.font).size() < sizeof first.state.font.faceName, "the face name fits");

    const std::string firstBytes = Save(path, first);
    Loaded second = Load(path);
    FUZZ_CHECK(second.ok, "a saved record loads");
    CheckSameRecord(first, second);
    FUZZ_CHECK(Save(path, second) == firstBytes, "saving the same record gives the same bytes");
    return 0;
}
