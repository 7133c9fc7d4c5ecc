#pragma once

#include <QString>

// Paths below the program folder, walked one step at a time from the folder's own descriptor,
// never through a link: on a shared folder anyone may replace "Anagrafica" or "Documenti_Allegati"
// by a link to another user's folder, and nothing may then be read or written there.
namespace FolderPath {

// The descriptor of the folder `relative` ("Anagrafica", "a/b"; empty for `root` itself) below
// `root`, each step a real folder; missing steps are created when `create` says so. -1 with errno
// set otherwise (ELOOP for a link).
int openFolder(const QString& root, const QString& relative, bool create);

// The descriptor of the regular file `relative` below `root`, opened for reading; -1 with errno
// set when a step is a link or the file is not a regular one.
int openFile(const QString& root, const QString& relative);

// Whether some step of `path` below `root` (`path` itself included) is a link or the path leaves
// the folder with "..". A path outside `root` is not judged: false.
bool throughLink(const QString& root, const QString& path);

// throughLink() with the program folder as root.
bool throughLink(const QString& path);

} // namespace FolderPath
