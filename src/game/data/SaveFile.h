#pragma once

namespace QLX {
class IIOStream;
}  // namespace QLX

/// The record's file, in the writable directory.
inline constexpr const char* kSaveName = "vertigan.save";

/// Replaces "vertigan.save" in the writable directory with the `SaveState`. A failure is logged
/// and leaves the earlier file whole.
bool SaveGameData();

/// Why the latest save failed, in the system's words; empty while saving works.
const char* GetSaveFailure();

/// Resets the `SaveState`, then reads "vertigan.save" if there is one. One that is no regular file,
/// cannot be read to its end or lacks one of the record's blocks is kept aside whole as
/// "vertigan.save.bad", or as the first of ".bad.2" to ".bad.10" that is free, and said once. What
/// could be read of it stands.
void LoadGameData();
/// The same, with the record read from `file`, which stands open at "vertigan.save".
void LoadGameDataFrom(QLX::IIOStream& file);
