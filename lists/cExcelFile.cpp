#include "lists/cExcelFile.h"

#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/value/CodePage.h"
#include "platform/value/Error.h"

namespace corvalt::lists {

namespace {

constexpr int16_t kDoesNotFit = 6;
constexpr int16_t kInvalidCall = 5;

// A value that does not fit its field.
struct DoesNotFit {};

void u16(QByteArray& b, uint32_t v) {
    b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}

uint8_t byteOf(int64_t v) {
    if (v < 0 || v > 255) throw DoesNotFit{};
    return uint8_t(v);
}

int16_t shortOf(int64_t v) {
    if (v < -32768 || v > 32767) throw DoesNotFit{};
    return int16_t(v);
}

// The cell's row or column, 1 to 65536, as the 16-bit value written.
uint16_t place(int32_t v) {
    return uint16_t(uint32_t(v - 1) & 0xFFFF);
}

// A text of at most 255 characters in the installation's code page, after its length byte.
QByteArray counted(const QString& text) {
    if (text.size() > 255) throw DoesNotFit{};
    QByteArray bytes;
    try {
        bytes = corvalt::CodePage::encode(text);
    } catch (const corvalt::CodePageError&) {
        throw DoesNotFit{};
    }
    if (bytes.size() > 255) throw DoesNotFit{};
    return char(uint8_t(bytes.size())) + bytes;
}

uint8_t rotateRight8(uint8_t v, int n) {
    return uint8_t((v >> n) | (v << (8 - n)));
}

uint16_t rotateLeft16(uint16_t v, int n) {
    return uint16_t((v << n) | (v >> (16 - n)));
}

// The password's 16-bit key, from its last character to its first, seven bits each.
uint16_t passwordKey(const QByteArray& password) {
    uint16_t key = 0;
    uint16_t base = 0x8000;
    uint16_t end = 0xFFFF;
    for (qsizetype i = password.size() - 1; i >= 0; --i) {
        uint8_t c = uint8_t(password[i]) & 0x7F;
        for (int bit = 0; bit < 8; ++bit) {
            base = rotateLeft16(base, 1);
            if (base & 1) base ^= 0x1020;
            if (c & 1) key ^= base;
            c >>= 1;
            end = rotateLeft16(end, 1);
            if (end & 1) end ^= 0x1020;
        }
    }
    return uint16_t(key ^ end);
}

// The password's verifier: its length and each character turned left within 15 bits
// by its place.
uint16_t passwordVerifier(const QByteArray& password) {
    uint16_t v = uint16_t(password.size()) ^ 0xCE4B;
    for (qsizetype i = 0; i < password.size(); ++i) {
        const uint32_t c = uint8_t(password[i]);
        const int n = int((i + 1) % 15);
        v ^= uint16_t(((c << n) | (c >> (15 - n))) & 0x7FFF);
    }
    return v;
}

// The 16 bytes the record data is mixed with: the password filled up to 16 bytes,
// each mixed with the key's low or high byte and turned two bits left.
QByteArray obfuscationBytes(const QByteArray& password, uint16_t key) {
    static const uint8_t fill[15] = {0xBB, 0xFF, 0xFF, 0xBA, 0xFF, 0xFF, 0xB9, 0x80,
                                     0x00, 0xBE, 0x0F, 0x00, 0xBF, 0x0F, 0x00};
    QByteArray k = password;
    for (int i = 0; k.size() < 16; ++i) k.append(char(fill[i]));
    for (int i = 0; i < 16; ++i) {
        const uint8_t b = uint8_t(k[i]) ^ uint8_t(i & 1 ? key >> 8 : key & 0xFF);
        k[i] = char(uint8_t((b << 2) | (b >> 6)));
    }
    return k;
}

QByteArray record(uint16_t number, const QByteArray& data) {
    QByteArray b;
    u16(b, number);
    u16(b, uint32_t(data.size()));
    return b + data;
}

const char* const kFormats[24] = {"General",
                                  "0",
                                  "0.00",
                                  "#,##0",
                                  "#,##0.00",
                                  "#,##0\\ \"$\";\\-#,##0\\ \"$\"",
                                  "#,##0\\ \"$\";[Red]\\-#,##0\\ \"$\"",
                                  "#,##0.00\\ \"$\";\\-#,##0.00\\ \"$\"",
                                  "#,##0.00\\ \"$\";[Red]\\-#,##0.00\\ \"$\"",
                                  "0%",
                                  "0.00%",
                                  "0.00E+00",
                                  "dd/mm/yy",
                                  "dd/\\ mmm\\ yy",
                                  "dd/\\ mmm",
                                  "mmm\\ yy",
                                  "h:mm\\ AM/PM",
                                  "h:mm:ss\\ AM/PM",
                                  "hh:mm",
                                  "hh:mm:ss",
                                  "dd/mm/yy\\ hh:mm",
                                  "##0.0E+0",
                                  "mm:ss",
                                  "@"};

}  // namespace

cExcelFile::cExcelFile() = default;

cExcelFile::~cExcelFile() = default;

QByteArray cExcelFile::MKI(int16_t x) {
    QByteArray b;
    u16(b, uint16_t(x));
    return b;
}

int16_t cExcelFile::put(const QByteArray& bytes) {
    if (!file_ || !file_->isOpen()) return 52;  // bad file name or number
    QByteArray out = bytes;
    if (!key_.isEmpty()) {
        // Record headers stay plain; each data byte is mixed with the key byte of its
        // place, counted from the record's data start plus its length, and turned
        // three bits right.
        const qint64 at = file_->pos();
        for (qsizetype i = 0; i + 4 <= out.size();) {
            const uint32_t len = uint8_t(out[i + 2]) | (uint32_t(uint8_t(out[i + 3])) << 8);
            const qint64 dataAt = at + i + 4;
            for (uint32_t j = 0; j < len && i + 4 + qsizetype(j) < out.size(); ++j) {
                const uint8_t k = uint8_t(key_[int((dataAt + len + j) & 0x0F)]);
                out[i + 4 + j] = char(rotateRight8(uint8_t(out[i + 4 + j]) ^ k, 3));
            }
            i += 4 + len;
        }
    }
    if (file_->write(out) != out.size()) return 57;  // device I/O error
    return 0;
}

int16_t cExcelFile::CreateFile(const QString& fileName) {
    if (file_) file_->close();
    if (QFile::exists(fileName) && !QFile::remove(fileName)) return 75;  // path/file access error
    file_ = std::make_unique<QFile>(fileName);
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file_.reset();
        return 75;
    }
    breaks_.clear();
    QByteArray bof;
    u16(bof, 2);
    u16(bof, 10);
    key_.clear();
    if (const int16_t s = put(record(9, bof))) return s;
    if (const int16_t s = WriteDefaultFormats()) return s;
    // The texts' code page, so that a spreadsheet program reads the letters as written.
    if (const uint16_t cp = codePageNumber(corvalt::CodePage::current())) {
        QByteArray d;
        u16(d, cp);
        return put(record(66, d));
    }
    return 0;
}

int16_t cExcelFile::WriteDefaultFormats() {
    QByteArray count;
    u16(count, 23);
    QByteArray b = record(31, count);
    for (const char* f : kFormats) b += record(30, counted(QLatin1String(f)));
    return put(b);
}

int16_t cExcelFile::CloseFile() {
    if (!file_) return 0;
    QByteArray b;
    if (!breaks_.empty()) {
        std::vector<uint16_t> rows = breaks_;
        std::sort(rows.begin(), rows.end());
        QByteArray data;
        u16(data, uint32_t(rows.size()));
        for (uint16_t r : rows) u16(data, r);
        b += record(27, data);
    }
    b += record(10, QByteArray());
    const int16_t s = put(b);
    file_->close();
    file_.reset();
    return s;
}

int16_t cExcelFile::InsertHorizPageBreak(int32_t row) {
    breaks_.push_back(place(row));
    return 0;
}

int16_t cExcelFile::WriteValue(int32_t valueType, int32_t cellFontUsed, int32_t alignment, int32_t hiddenLocked,
                               int32_t row, int32_t col, const corvalt::Value& value, int32_t cellFormat) {
    try {
        QByteArray head;
        u16(head, place(row));
        u16(head, place(col));
        head.append(char(byteOf(hiddenLocked)));
        head.append(char(byteOf(int64_t(cellFontUsed) + cellFormat)));
        head.append(char(byteOf(alignment)));
        switch (valueType) {
            case Integer: {
                const int16_t v = value.toInt16();
                // The format's integer cell holds 0 to 65535: a negative one goes as a number.
                if (v >= 0) {
                    QByteArray d = head;
                    u16(d, uint16_t(v));
                    return put(record(2, d));
                }
                return WriteValue(Number, cellFontUsed, alignment, hiddenLocked, row, col, corvalt::Value(double(v)),
                                  cellFormat);
            }
            case Number: {
                QByteArray d = head;
                const double v = value.toDouble();
                char bytes[8];
                const quint64 bits = qToLittleEndian(std::bit_cast<quint64>(v));
                std::memcpy(bytes, &bits, 8);
                d.append(bytes, 8);
                return put(record(3, d));
            }
            case Text:
                return put(record(4, head + counted(value.toText())));
            default:
                return 0;
        }
    } catch (const DoesNotFit&) {
        return kDoesNotFit;
    } catch (const corvalt::Error& e) {
        return int16_t(e.number());
    }
}

int16_t cExcelFile::XWriteValue(int32_t row, int32_t col, const corvalt::Value& value, int32_t valueType,
                                int32_t cellFontUsed, int32_t alignment, int32_t hiddenLocked, int32_t cellFormat) {
    return WriteValue(valueType, cellFontUsed, alignment, hiddenLocked, row, col, value, cellFormat);
}

int16_t cExcelFile::SetMargin(int32_t margin, double value) {
    try {
        QByteArray d;
        const quint64 bits = qToLittleEndian(std::bit_cast<quint64>(value));
        d.append(reinterpret_cast<const char*>(&bits), 8);
        return put(record(uint16_t(shortOf(margin)), d));
    } catch (const DoesNotFit&) {
        return kDoesNotFit;
    }
}

int32_t cExcelFile::SetColumnWidth(int32_t firstColumn, int32_t lastColumn, int32_t width) {
    try {
        QByteArray d;
        d.append(char(byteOf(int64_t(firstColumn) - 1)));
        d.append(char(byteOf(int64_t(lastColumn) - 1)));
        u16(d, uint16_t(shortOf(int64_t(width) * 256)));
        return put(record(36, d));
    } catch (const DoesNotFit&) {
        return kDoesNotFit;
    }
}

int16_t cExcelFile::SetFont(const QString& name, int32_t height, int32_t format) {
    try {
        QByteArray d;
        u16(d, uint16_t(shortOf(int64_t(height) * 20)));
        d.append(char(byteOf(format)));
        d.append('\0');
        return put(record(49, d + counted(name)));
    } catch (const DoesNotFit&) {
        return kDoesNotFit;
    }
}

int16_t cExcelFile::SetHeader(const QString& text) {
    try {
        return put(record(20, counted(text)));
    } catch (const DoesNotFit&) {
        return kDoesNotFit;
    }
}

int16_t cExcelFile::SetFooter(const QString& text) {
    try {
        return put(record(21, counted(text)));
    } catch (const DoesNotFit&) {
        return kDoesNotFit;
    }
}

int16_t cExcelFile::SetFilePassword(const QString& password) {
    if (password.isEmpty() || !key_.isEmpty()) return kInvalidCall;
    // Printable ASCII only: a spreadsheet program turns the letters beyond it into
    // bytes in a code page of its own choosing, and the file would not open.
    if (password.size() > 15) return kDoesNotFit;
    for (const QChar c : password)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return kDoesNotFit;
    const QByteArray bytes = password.toLatin1();
    const uint16_t key = passwordKey(bytes);
    QByteArray d;
    u16(d, key);
    u16(d, passwordVerifier(bytes));
    if (const int16_t s = put(record(47, d))) return s;
    key_ = obfuscationBytes(bytes, key);
    return 0;
}

uint16_t cExcelFile::codePageNumber(const QString& codePage) {
    const QString name = codePage.trimmed().toUpper();
    static const QRegularExpression windows(QStringLiteral("^(?:CP|WINDOWS-|MS|IBM)-?(\\d{3,5})$"));
    if (const auto m = windows.match(name); m.hasMatch()) return uint16_t(m.captured(1).toUInt());
    static const QRegularExpression iso(QStringLiteral("^ISO-?8859-(\\d{1,2})$"));
    if (const auto m = iso.match(name); m.hasMatch()) return uint16_t(28590 + m.captured(1).toUInt());
    if (name == QLatin1String("UTF-8") || name == QLatin1String("UTF8")) return 65001;
    return 0;
}

void cExcelFile::PrintGridLines(bool on) {
    QByteArray d;
    u16(d, on ? 1 : 0);
    put(record(43, d));
}

void cExcelFile::ProtectSpreadsheet(bool on) {
    QByteArray d;
    u16(d, on ? 1 : 0);
    put(record(18, d));
}

}  // namespace corvalt::lists
