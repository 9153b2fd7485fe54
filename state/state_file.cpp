/*
 * Turns the window state and calculation settings into one flat record and back. Loading takes the
 * whole file into memory and walks it with a RecordReader; saving builds the record in a string
 * and hands it over in one call. The record carries no field names or version, so LoadState and
 * SaveState must list the same fields in the same order.
 */
#include "state/state_file.h"

#include <utility>

#include "state/face_name.h"
#include "state/file_bytes.h"
#include "state/record_reader.h"
#include "state/record_writer.h"

namespace orvel {
namespace {

// Any nonzero byte counts as true, though saving writes only 0 or 1.
bool ReadFlag(RecordReader& in, bool& out) {
    std::uint8_t byte;
    if (!in.ReadByte(byte)) return false;
    out = byte != 0;
    return true;
}

}  // namespace

StateFile::StateFile(std::string path) : StateFile(path, path) {}

StateFile::StateFile(std::string loadPath, std::string savePath)
    : loadPath_(std::move(loadPath)), savePath_(std::move(savePath)) {}

bool StateFile::LoadState(WindowState& state, CalcSettings& settings) {
    const std::optional<std::string> bytes = ReadFileBytes(loadPath_);
    if (!bytes) return false;
    RecordReader in(*bytes);
    std::string face;
    // The && chain runs left to right and stops at the first failure, so its order is the file's
    // layout.
    const bool complete = ReadFlag(in, state.onTop) && in.ReadInt32(reservedInteger) &&
                          in.ReadInt32(settings.roundingDigits) && in.ReadInt32(settings.numberFormat) &&
                          in.ReadInt32(state.position.x) && in.ReadInt32(state.position.y) &&
                          in.ReadString(face) && in.ReadInt32(state.font.height) &&
                          in.ReadByte(state.font.italic) && in.ReadInt32(state.font.weight) &&
                          in.ReadString(reservedText) && ReadFlag(in, settings.degrees);
    if (!complete) return false;
    // The face waits for a complete record: after a short one the font keeps the name it had.
    SetFaceName(state.font, face);
    return true;
}

void StateFile::RemoveAbandonedSaves() {
    // Without a state file there is nothing of its own to remove, and the current folder is not its.
    if (!savePath_.empty()) orvel::RemoveAbandonedSaves(savePath_);
}

bool StateFile::SaveState(WindowState& state, const CalcSettings& settings, const Rect& capturedWindowRect) {
    // Set before the write, so state holds the new rectangle and corner even when the save fails.
    state.windowRect = capturedWindowRect;
    state.position = {capturedWindowRect.left, capturedWindowRect.top};

    std::string record;
    AppendByte(record, state.onTop ? 1 : 0);
    AppendInt32(record, reservedInteger);
    AppendInt32(record, settings.roundingDigits);
    AppendInt32(record, settings.numberFormat);
    AppendInt32(record, state.position.x);
    AppendInt32(record, state.position.y);
    AppendString(record, FaceName(state.font));
    AppendInt32(record, state.font.height);
    AppendByte(record, state.font.italic);
    AppendInt32(record, state.font.weight);
    AppendString(record, reservedText);
    AppendByte(record, settings.degrees ? 1 : 0);
    return ReplaceFileBytes(savePath_, record);
}

}  // namespace orvel
