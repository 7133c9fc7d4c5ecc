#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

// A library the program can do without (zip files, QR codes, the camera), loaded the first time a
// rarely used feature wants it rather than linked: each such library, with those it brings, slowed
// every start.
namespace OptionalLibrary {

// One function to find: its name, and the function pointer that takes its address.
using Function = std::pair<const char*, void*>;

// Loads the library `fileName` (its name on the system, such as "libzip.so.4", or a path) and finds
// each of `functions`. True when it loaded and every one is there; the library then stays loaded
// to the end. False when it is missing, cannot be loaded or lacks a function: the feature is not
// available.
bool load(const QString& fileName, std::initializer_list<Function> functions);

} // namespace OptionalLibrary
