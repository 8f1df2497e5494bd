#include "lists/cExcelFile.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/value/CodePage.h"
#include "platform/value/Error.h"

namespace lists {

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
    if (file_->write(bytes) != bytes.size()) return 57;  // device I/O error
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
    if (const int16_t s = put(record(9, bof))) return s;
    return WriteDefaultFormats();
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

int16_t cExcelFile::SetFilePassword(const QString&) {
    return kInvalidCall;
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

}  // namespace lists
