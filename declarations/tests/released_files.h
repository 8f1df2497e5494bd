// The files of the declarations: the expected files of the exports (golden/, written
// by hand from the layouts the authority gives and the rows of the test month, and
// written again when a field is added), the files as first released (released/, their
// dBASE headers alone, which never change), and the fields a dBASE header lists, to
// hold a layout the rows make against either.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include "platform/value/testing/TestFolders.h"
#include "shell/modDBF.h"

namespace corvalt::declarations::released {

inline QByteArray GoldenFile(const char* name) {
    QFile f(corvalt::testing::testFolder("CORVALT_DECLARATIONS_GOLDEN") + QLatin1Char('/') + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A released file's header (released/): the layout first handed in.
inline QByteArray ReleasedFile(const char* name) {
    QFile f(corvalt::testing::testFolder("CORVALT_DECLARATIONS_RELEASED") + QLatin1Char('/') + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fields of a dBASE file as its header lists them: name, type, width, decimals.
inline modDBF::DBFLayout HeaderFields(const QByteArray& file) {
    modDBF::DBFLayout out;
    for (qsizetype at = 32; at + 32 <= file.size() && file[at] != '\x0D'; at += 32) {
        const QByteArray d = file.mid(at, 32);
        out.push_back({QString::fromLatin1(d.left(11).constData()), QString(QLatin1Char(d[11])), int(uchar(d[16])),
                       int(uchar(d[17]))});
    }
    return out;
}

// A record's length as the header gives it: the deletion mark and the fields' widths.
inline int RecordLength(const QByteArray& file) {
    return file.size() < 12 ? 0 : int(uchar(file[10])) | int(uchar(file[11])) << 8;
}

// "NAME T width.decimals" of each field, for a failure that names the field; the name
// in capitals, as the file writes it.
inline QStringList Described(const modDBF::DBFLayout& layout) {
    QStringList out;
    for (const auto& f : layout)
        out << QStringLiteral("%1 %2 %3.%4").arg(f.Name.toUpper(), f.Type).arg(f.Length).arg(f.Decimals);
    return out;
}

}  // namespace corvalt::declarations::released
