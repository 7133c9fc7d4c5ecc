#pragma once

#include <QString>
#include <QStringList>

#include <QByteArray>
#include <QList>

#include <optional>

// The storage operations the crash-point tests interrupt, each on the program folder set, with
// the small folder each starts from.
namespace CrashPointOperations {

// Every operation's name.
QStringList names();
// Fills the program folder with what operation `name` starts from.
void prepare(const QString& name);
// What operation `name` changes, as the next start finds it: after a crash or a failure, all of
// it old or all of it new.
QList<QByteArray> state(const QString& name);
// Runs operation `name`: whether it reported success; nothing for an unknown name.
std::optional<bool> run(const QString& name);

} // namespace CrashPointOperations
