// Test support for the importers: damaged copies of a valid input file, made from a
// fixed seed so that every run tries the same inputs (bytes changed, inserted or
// dropped, lines cut, dropped or repeated, fields made too long, the file cut short,
// other line ends, other encodings, an empty file), and the state of a folder to
// compare before and after an import. The random numbers are our own (splitmix64),
// so that the inputs are the same with every compiler and library.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace corvalt::testing {

class InputMutations {
public:
    explicit InputMutations(uint64_t seed) : state_(seed) {}

    // A number in [0, n).
    uint32_t below(uint32_t n) {
        if (n == 0) return 0;
        return uint32_t(next() % n);
    }
    bool oneIn(uint32_t n) { return below(n) == 0; }

    // A damaged copy of `valid`; `kind` names what was done to it. The first copy of
    // a series is the empty file.
    QByteArray mutate(const QByteArray& valid, QString* kind = nullptr) {
        QByteArray out = valid;
        QString what;
        if (made_++ == 0 || valid.isEmpty()) {
            what = QStringLiteral("empty");
            out.clear();
        } else {
            // One to three damages, so that some reach past the first check that fails.
            const int damages = 1 + int(below(3));
            QStringList kinds;
            for (int i = 0; i < damages && !out.isEmpty(); ++i) kinds << damage(out);
            what = kinds.join(QLatin1Char('+'));
        }
        if (kind) *kind = what;
        return out;
    }

    // The same for a binary file whose first `header` bytes describe the rest (a
    // table's header): one time in three the damage falls inside the header, else
    // anywhere; numbers there grow, shrink or turn to nonsense.
    QByteArray mutateBinary(const QByteArray& valid, int header, QString* kind = nullptr) {
        if (made_ == 0 || valid.isEmpty() || header <= 0 || !oneIn(3)) return mutate(valid, kind);
        ++made_;
        QByteArray out = valid;
        const int at = int(below(uint32_t(std::min<qsizetype>(header, out.size()))));
        QString what;
        switch (below(4)) {
            case 0: out[at] = char(0xFF); what = QStringLiteral("header byte 0xFF"); break;
            case 1: out[at] = char(0); what = QStringLiteral("header byte 0"); break;
            case 2: out[at] = char(uchar(out[at]) + 1 + below(4)); what = QStringLiteral("header byte up"); break;
            default: out[at] = char(uchar(out[at]) - 1 - below(4)); what = QStringLiteral("header byte down"); break;
        }
        if (kind) *kind = what + QStringLiteral(" at ") + QString::number(at);
        return out;
    }

private:
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // The offsets at which the lines of `bytes` start.
    static std::vector<qsizetype> lineStarts(const QByteArray& bytes) {
        std::vector<qsizetype> starts{0};
        for (qsizetype i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
                if (i + 1 < bytes.size()) starts.push_back(i + 1);
        return starts;
    }
    // The line [start, end) that holds a random offset, its break not counted.
    void randomLine(const QByteArray& bytes, qsizetype& start, qsizetype& end) {
        const std::vector<qsizetype> starts = lineStarts(bytes);
        const size_t i = below(uint32_t(starts.size()));
        start = starts[i];
        end = i + 1 < starts.size() ? starts[i + 1] : bytes.size();
        while (end > start && (bytes[end - 1] == '\n' || bytes[end - 1] == '\r')) --end;
    }

    QString damage(QByteArray& b) {
        const uint32_t size = uint32_t(b.size());
        switch (below(13)) {
            case 0: {
                const qsizetype at = below(size);
                b[at] = char(below(256));
                return QStringLiteral("byte changed");
            }
            case 1: {
                // A digit for another digit, a letter for a digit: the shape stays.
                for (int tries = 0; tries < 16; ++tries) {
                    const qsizetype at = below(size);
                    if (b[at] >= '0' && b[at] <= '9') {
                        b[at] = oneIn(4) ? char('A' + below(26)) : char('0' + below(10));
                        return QStringLiteral("digit changed");
                    }
                }
                return QStringLiteral("no digit");
            }
            case 2:
                b.insert(below(size + 1), char(below(256)));
                return QStringLiteral("byte inserted");
            case 3:
                b.remove(below(size), 1);
                return QStringLiteral("byte dropped");
            case 4: {
                qsizetype start = 0, end = 0;
                randomLine(b, start, end);
                const qsizetype cut = start + below(uint32_t(end - start + 1));
                b.remove(cut, end - cut);
                return QStringLiteral("line cut");
            }
            case 5: {
                qsizetype start = 0, end = 0;
                randomLine(b, start, end);
                qsizetype next = end;
                while (next < b.size() && (b[next] == '\r' || b[next] == '\n')) ++next;
                if (oneIn(2))
                    b.remove(start, next - start);
                else
                    b.insert(start, b.mid(start, next - start));
                return QStringLiteral("line dropped or repeated");
            }
            case 6: {
                // A field too long: a run of one character where a field is.
                const char fill = oneIn(2) ? char('0' + below(10)) : oneIn(2) ? 'X' : ' ';
                b.insert(below(size + 1), QByteArray(1 + int(below(oneIn(8) ? 5000 : 300)), fill));
                return QStringLiteral("field too long");
            }
            case 7:
                b.truncate(below(size));
                return QStringLiteral("cut short");
            case 8: {
                // Other line ends: LF alone, CR alone, none at all.
                const QByteArray to = std::vector<QByteArray>{"\n", "\r", "", "\r\r\n"}[below(4)];
                b.replace("\r\n", to);
                return QStringLiteral("line ends");
            }
            case 9: {
                // Another encoding: UTF-8 letters, UTF-16 with its mark, bytes no code
                // page of the program maps, NUL bytes.
                switch (below(4)) {
                    case 0: b.insert(below(size + 1), QByteArray("\xC8\x99\xC5\xA3\xC4\x83")); break;
                    case 1: {
                        QByteArray wide("\xFF\xFE");
                        for (char c : b) wide.append(c).append('\0');
                        b = wide;
                        break;
                    }
                    case 2: b.insert(below(size + 1), QByteArray("\x81\x83\x88\x90\x98")); break;
                    default: b.insert(below(size + 1), QByteArray(1 + int(below(4)), '\0')); break;
                }
                return QStringLiteral("encoding");
            }
            case 10: {
                // Lines swapped: the order of the records changes.
                qsizetype s1 = 0, e1 = 0;
                randomLine(b, s1, e1);
                const QByteArray line = b.mid(s1, e1 - s1);
                b.remove(s1, e1 - s1);
                b.insert(below(uint32_t(b.size()) + 1), line);
                return QStringLiteral("line moved");
            }
            case 11: {
                // A separator or sign where a value is.
                static const char signs[] = {',', '/', ':', '-', '+', '.', '\'', ';', '|', '\t'};
                b[below(size)] = signs[below(sizeof signs)];
                return QStringLiteral("sign");
            }
            default: {
                // A blank line, or trailing blanks on a line.
                qsizetype start = 0, end = 0;
                randomLine(b, start, end);
                if (oneIn(2))
                    b.insert(start, QByteArray("\r\n"));
                else
                    b.insert(end, QByteArray(1 + int(below(8)), ' '));
                return QStringLiteral("blank");
            }
        }
    }

    uint64_t state_;
    int made_ = 0;
};

// What a folder holds: each file's name, size and content digest, sorted by name.
inline QStringList FolderState(const QString& folder) {
    QStringList out;
    const QDir dir(folder);
    for (const QFileInfo& fi : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                 QDir::Name)) {
        QString line = fi.fileName() + QLatin1Char(' ') + QString::number(fi.size());
        if (fi.isFile() && !fi.isSymLink()) {
            QFile f(fi.filePath());
            if (f.open(QIODevice::ReadOnly))
                line += QLatin1Char(' ') +
                        QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex());
        } else {
            line += fi.isDir() ? QStringLiteral(" dir") : QStringLiteral(" other");
        }
        out << line;
    }
    return out;
}

// What may stand at the path of an input file instead of a file that can be read:
// nothing, a folder, a pipe that nobody writes into (opening it would wait for ever).
struct UnreadableInput {
    const char* name;
    std::function<bool(const QString& path)> make;  // false when it could not be made
};
inline std::vector<UnreadableInput> UnreadableInputs() {
    return {
        {"missing", [](const QString&) { return true; }},
        {"a folder of that name", [](const QString& path) { return QDir().mkpath(path); }},
        {"a pipe nobody writes into",
         [](const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        // The system administrator reads every file: the case is there for the others.
        {"a file it may not read",
         [](const QString& path) {
             QFile f(path);
             return geteuid() != 0 && f.open(QIODevice::WriteOnly) && f.write("x") == 1 &&
                    f.setPermissions(QFileDevice::WriteOwner);
         }},
    };
}
// Whatever stands at the path goes: a file, a folder, a pipe.
inline void ClearPath(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

// Writes the bytes to the file, replacing what it held (a folder or a pipe of that
// name goes first: a pipe would hold the writer until someone reads it).
inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    if (!QFileInfo(path).isFile()) ClearPath(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(bytes) == bytes.size();
}

}  // namespace corvalt::testing
