#pragma once

#include <QString>

#include <functional>

#include "engine/core/start_refusal.h"

/// A small key-value file in the data folder, apart from the database. Changes reach the disk soon by themselves.
namespace Preferences {

bool HasKey(const QString& key);
int GetInt(const QString& key, int def = 0);
QString GetString(const QString& key, const QString& def = "");

void SetInt(const QString& key, int value);
void SetString(const QString& key, const QString& value);
void DeleteKey(const QString& key);

/// Writes the changes to disk now. False, with a log line, when that fails.
bool Save();

/// Whether the file can be kept: the data folder holds none yet, or a plain file of the user's own by that name, and
/// the same for the lock file of its writes; each with no other name, and one that its owner may read. Anything else
/// is neither read nor written, nor changed. False with the reason in `why`.
///
/// A file that the user has made read-only is the user's choice, and counts, whoever runs the program: it is read,
/// and never written. A change then holds until the program ends, and Save says false.
[[nodiscard]] bool CanKeep(StartRefusal& why);

/// From now on, the first change of a run that can't be kept, as the file can only be read, is told to `handler` with
/// the flaw that says so.
void RefusedChanges(std::function<void(const FileFlaw& flaw)> handler);

}  // namespace Preferences
