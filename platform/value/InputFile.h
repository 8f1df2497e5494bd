// The whole of an input file the clerk chose (a card-reader file, a fund's table, an
// ERP output file, a work place's script), read at once. Only a regular file is
// read: a folder, a pipe or a device of that name is refused before it is opened (a
// pipe that nobody writes into would hold the program forever).
#pragma once

#include <QByteArray>
#include <QString>

namespace corvalt {

// True with the file's bytes; false with `error` (in the system's words) when the
// file is missing, is no regular file, cannot be opened or cannot be read to its end.
bool ReadInputFile(const QString& path, QByteArray& bytes, QString* error = nullptr);

}  // namespace corvalt
