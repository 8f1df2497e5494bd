/*
 * Reads a whole file into memory after checking that the path names an existing regular file, and
 * reports failures as text.
 */
#include "platform/value/InputFile.h"

#include <QFile>
#include <QFileInfo>

namespace corvalt {

bool ReadInputFile(const QString& path, QByteArray& bytes, QString* error) {
    bytes.clear();
    // Clears the bytes again, so a read that breaks off half way leaves nothing partial behind.
    auto fail = [&](const QString& text) {
        bytes.clear();
        if (error) *error = text;
        return false;
    };
    const QFileInfo info(path);
    if (!info.exists()) return fail(QStringLiteral("fisierul nu exista"));
    if (!info.isFile()) return fail(QStringLiteral("nu este un fisier obisnuit"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail(QStringLiteral("fisierul nu poate fi deschis (") + file.errorString() + ')');
    // An empty result does not tell an empty file from a failed read, hence the look at
    // file.error() afterwards.
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("fisierul nu poate fi citit (") + file.errorString() + ')');
    if (error) error->clear();
    return true;
}

}  // namespace corvalt
