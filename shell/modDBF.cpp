/*
 * Builds a dBASE III file in a fixed order: CreaDBF opens the output, CreaDBFHeader writes the
 * 32-byte header and calls CreaDBFFields for one 32-byte descriptor per field, then PutDBFRec
 * appends the rows one by one. A running 1-based position passes by reference through all these
 * steps and tells each where its bytes go. The header length and the record count are not known
 * when the header is written, so putAt fills them in later without moving that position. Inner
 * helpers report trouble by throwing corvalt::Error; the step that catches it shows one message
 * and returns false, and CreaDBF then gives the file up.
 */
#include "shell/modDBF.h"

#include <QByteArray>
#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <exception>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/CodePage.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "platform/value/Regional.h"
#include "platform/value/Value.h"
#include "shell/Globals.h"

namespace corvalt::shell {

using corvalt::Value;

namespace modDBF {

namespace {

constexpr int kErrorIcon = 16;
constexpr int kMaxFields = 255;
constexpr char kHeaderEnd = 0x0D;
constexpr char kFileEnd = 0x1A;

// Kept in a function-local static and returned by reference, so SetMessageBox can assign through
// it and show reads the current handler at each message. It is empty until a handler is set.
MessageBoxHandler& messageBox() {
    static MessageBoxHandler handler;
    return handler;
}

void show(const QString& text, const QString& title) {
    if (const MessageBoxHandler& box = messageBox())
        box(text, title, kErrorIcon);
    else
        Host().messageBox(text, title, kErrorIcon);
}

QString number(qsizetype n) {
    return QString::number(n);
}

// Never returns, which lets callers use it in place of a return value. The error is caught by the
// nearest step, which puts the number and the description into its message.
[[noreturn]] void raise(int errorNumber, const QString& description) {
    throw corvalt::Error(errorNumber, QStringLiteral("modDBF"), description);
}

[[noreturn]] void raiseFileError(const QFileDevice& file) {
    raise(75, file.errorString());
}

// Writes `bytes` at the running 1-based position and advances it.
void put(QSaveFile& file, qint64& position, const QByteArray& bytes) {
    // Position 1 is the file's first byte, so the offset is position - 1. The seek is needed only
    // when putAt has moved the file: after the header length is patched the file stands at offset
    // 10 while the next record belongs behind the field list. A short write counts as a failure
    // too.
    if ((file.pos() != position - 1 && !file.seek(position - 1)) || file.write(bytes) != bytes.size())
        raiseFileError(file);
    position += bytes.size();
}

// Writes `bytes` at a 0-based offset, leaving the running position where it is.
void putAt(QSaveFile& file, qint64 offset, const QByteArray& bytes) {
    if (!file.seek(offset) || file.write(bytes) != bytes.size()) raiseFileError(file);
}

// The format stores its numbers low byte first on any machine: a header length of 97 becomes the
// bytes 61 00 in hexadecimal.
QByteArray littleEndian16(uint16_t v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray littleEndian32(uint32_t v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// ---- Field texts ----

bool isNothing(const Value& v) {
    return v.isNull() || v.isEmpty();
}

// Cuts and pads by characters, so "abc" in a field of 5 becomes "abc" and two blanks. PutDBFRec
// checks the width again in bytes after the encoding.
QString characterText(const Value& v, int length) {
    if (isNothing(v)) return QString(length, u' ');
    return v.toString().left(length).leftJustified(length, u' ');
}

// Right-aligns the number in the field: 2.5 with length 8 and 2 decimals gives four blanks and
// "2.50". Null and Empty are written as zero, not as blanks. That zero needs no width check,
// because CreaDBFFields has already required length >= decimals + 2, and "0.00" takes exactly 2 +
// 2 characters.
QString numericText(const Value& v, int length, int decimals) {
    const QString zeros(decimals, u'0');
    QString text;
    if (isNothing(v)) {
        text = decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + zeros;
    } else {
        // "." as decimal separator whatever the regional setting; halves away from zero.
        static const corvalt::Regional dot = corvalt::Regional::english();
        if (v.isObject()) raise(corvalt::ValueError::TypeMismatch, QStringLiteral("Type mismatch"));
        const Value n = v.isString() ? Value(v.toDouble()) : v;  // a text that is no number raises 13
        // Infinity and NaN have no digits to lay out in the field, so they are refused before the
        // formatting.
        if ((n.type() == Value::Type::Double || n.type() == Value::Type::Single) &&
            !std::isfinite(n.toDouble()))
            raise(corvalt::ValueError::Overflow, QStringLiteral("Overflow"));
        text = corvalt::Format(n, decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + zeros, dot);
        // A number cut or starred would be read as another amount: the record is refused.
        if (text.size() > length)
            raise(corvalt::ValueError::Overflow, QStringLiteral("numarul ") + text +
                                                     QStringLiteral(" nu incape in ") + number(length) +
                                                     QStringLiteral(" caractere"));
    }
    return text.rightJustified(length, u' ');
}

// Blank (8 blanks) for Null, Empty or a blank text, as dBASE writes a date left
// empty; any other value must be a date the reader can take back.
QString dateText(const Value& v) {
    const QString blank(8, u' ');
    if (isNothing(v)) return blank;
    // Declared as returning QString so that the branches below can write "return refuse()"; in
    // fact it always throws. PutDBFRec adds the record and the field to its text.
    auto refuse = [&]() -> QString {
        raise(corvalt::ValueError::TypeMismatch,
              QStringLiteral("\"") + v.toString() + QStringLiteral("\" nu este o data calendaristica"));
    };
    corvalt::Date d;
    if (v.isDate()) {
        d = v.toDate();
    } else if (v.isString()) {
        const QString s = v.toString();
        if (s.trimmed().isEmpty()) return blank;
        // Eight digits are the field's own form, yyyymmdd: kept when they are a date.
        static const QRegularExpression digits(QStringLiteral("^\\d{8}$"));
        // The pattern alone would let "20240230" through, so the calendar check follows: that text
        // is refused, while "20240229" is written as it stands.
        if (digits.match(s).hasMatch()) {
            if (!QDate::fromString(s, QStringLiteral("yyyyMMdd")).isValid()) return refuse();
            return s;
        }
        // Any other text goes through Value's own date conversion. Its error is replaced by the
        // refusal above, which quotes the text that could not be read.
        try {
            d = v.toDate();
        } catch (const corvalt::ValueError&) {
            return refuse();
        }
    } else {
        return refuse();
    }
    int year, month, day;
    // Each part is padded to its fixed width, so 5 March 2024 becomes "20240305" and fills the 8
    // bytes that CreaDBFFields demands for a D field.
    d.ymd(year, month, day);
    return QString::number(year).rightJustified(4, u'0') + QString::number(month).rightJustified(2, u'0') +
           QString::number(day).rightJustified(2, u'0');
}

// Refuses nothing: Null, Empty, a date and a text that does not convert to a number all give "F",
// while any number other than 0 gives "T".
QString logicalText(const Value& v) {
    bool truth = false;
    if (v.isBoolean()) {
        truth = v.toBool();
    } else if (v.isNumeric()) {
        truth = v.toDouble() != 0;
    } else if (v.isString()) {
        try {
            truth = v.toDouble() != 0;  // a numeric text counts as its number
        } catch (const corvalt::ValueError&) {
            truth = false;
        }
    }
    return truth ? QStringLiteral("T") : QStringLiteral("F");
}

// Counts on CreaDBFFields having accepted the layout: Type then holds exactly one character, so
// at(0) is valid, and the default branch can only be "L".
QString fieldText(const Value& v, const DBFField& field) {
    switch (field.Type.at(0).toUpper().unicode()) {
        case u'C':
            return characterText(v, field.Length);
        case u'N':
            return numericText(v, field.Length, field.Decimals);
        case u'D':
            return dateText(v);
        default:
            return logicalText(v);
    }
}

// ---- The steps ----

bool CreaDBFFields(const DBFLayout& layout, QSaveFile& file, qint64& position) {
    if (layout.size() > size_t(kMaxFields)) {
        show(QStringLiteral("Depasire numar de campuri, max. 254 ..."), QStringLiteral("CreaDBFFields"));
        return false;
    }
    auto refuse = [](const QString& text) {
        show(text, QStringLiteral("CreaDBFFields"));
        return false;
    };
    try {
        for (size_t row = 0; row < layout.size(); ++row) {
            const DBFField& field = layout[row];
            // The index shown in the messages counts from 0, so the first field of the layout is
            // field 0.
            const QString index = number(qsizetype(row));

            const QString name = field.Name.trimmed();
            if (name.isEmpty() || name.size() > 10)
                return refuse(QStringLiteral("Eroare lungime nume camp ") + index +
                              QStringLiteral(" : 1 - 10 ..."));
            const QChar first = name.at(0).toUpper();
            if (!((first >= u'A' && first <= u'Z') || first == u'_'))
                return refuse(QStringLiteral("Eroare nume camp ") + index +
                              QStringLiteral(" trebuie sa inceapa cu A - Z sau _ ..."));
            // The name was limited to 10 characters above, but the descriptor holds bytes, and a
            // code page may need more than one for a character. Hence the second check after the
            // encoding.
            QByteArray nameBytes = corvalt::CodePage::encode(name.toUpper());
            if (nameBytes.size() > 10)
                raise(5, QStringLiteral("Numele campului ") + index + QStringLiteral(" ocupa ") +
                             number(nameBytes.size()) + QStringLiteral(" octeti in codul de pagina ") +
                             corvalt::CodePage::current() + QStringLiteral(", max. 10"));
            // Padding 10 bytes at most to 11 leaves at least one zero behind the name, which ends
            // it for a reader.
            nameBytes.resize(11, '\0');
            put(file, position, nameBytes);

            if (field.Type.size() != 1) return refuse(QStringLiteral("Eroare lungime tip camp ") + index);
            const QChar type = field.Type.at(0).toUpper();
            if (type != u'C' && type != u'N' && type != u'D' && type != u'L')
                return refuse(QStringLiteral("Eroare tip camp ") + index +
                              QStringLiteral(" : C, N, D, L ..."));
            put(file, position, QByteArray(1, char(type.unicode())) + QByteArray(4, '\0'));

            const int length = field.Length;
            const int decimals = field.Decimals;
            // The upper limit also keeps the length within the single byte it gets in the
            // descriptor.
            if (type == u'C' && (length < 1 || length > 254))
                return refuse(QStringLiteral("Eroare lungime camp ") + index +
                              QStringLiteral(" : 1 - 254 ..."));
            if (type == u'D' && length != 8)
                return refuse(QStringLiteral("Eroare lungime camp tip DATA ") + index +
                              QStringLiteral(" : 8 ..."));
            if (type == u'L' && length != 1)
                return refuse(QStringLiteral("Eroare lungime camp tip LOGIC ") + index +
                              QStringLiteral(" : 1 ..."));
            // With decimals, two places of the field go to the leading digit and the point, so a
            // length of 8 allows at most 6. Without decimals the length - 2 rule is not applied,
            // and a field of length 1 is accepted.
            if (type == u'N') {
                // Negative decimals or a length below 1 would give a file that no reader lays out
                // as written; they are refused with the same messages.
                if (decimals < 0 || (decimals > 0 && (decimals > 15 || decimals > length - 2)))
                    return refuse(QStringLiteral("Eroare numar zecimale ") + index +
                                  QStringLiteral(" : max. lungime - 2, max. 15 ..."));
                if (length < 1 || length > 20)
                    return refuse(QStringLiteral("Eroare lungime camp tip NUMERIC ") + index +
                                  QStringLiteral(" : max. 20 ..."));
            }
            QByteArray sizes(16, '\0');
            sizes[0] = char(uint8_t(length));
            sizes[1] = char(uint8_t(decimals));
            put(file, position, sizes);
        }
        return true;
    } catch (const corvalt::Error& e) {
        show(QStringLiteral("Eroare CreaDBFFields: ") + number(e.number()) + u'\r' + e.description(),
             QStringLiteral("CreaDBFFields"));
        return false;
    }
}

bool CreaDBFHeader(const DBFLayout& layout, QSaveFile& file, qint64& position) {
    try {
        // Starts at 1 for the deletion mark that precedes the fields in each record: a C field of
        // 10 and an N field of 8 give 19 bytes.
        uint32_t recordLength = 1;
        for (const DBFField& field : layout) recordLength += uint32_t(field.Length);

        // The workstation's date, from the program's one local clock.
        int year = 0, month = 0, day = 0;
        corvalt::Date::today().ymd(year, month, day);
        // The zeros at offset 4 (record count) and offset 8 (header length) are placeholders. The
        // second is filled in below, the first by CreaDBF after the last row.
        QByteArray header(32, '\0');
        header[0] = 3;  // dBASE III, no memo
        header[1] = char(year % 100);
        header[2] = char(month);
        header[3] = char(day);
        header.replace(10, 2, littleEndian16(uint16_t(recordLength)));
        header[29] = 1;  // language byte
        put(file, position, header);

        if (!CreaDBFFields(layout, file, position)) return false;

        put(file, position, QByteArray(1, kHeaderEnd));
        // position - 1 is the number of bytes written so far, hence the offset of the first
        // record: two fields give 32 + 2 * 32 + 1 = 97. This must come after the end mark, which
        // is part of the header.
        putAt(file, 8, littleEndian16(uint16_t(position - 1)));
        return true;
    } catch (const corvalt::Error& e) {
        show(QStringLiteral("Eroare CreaDBFHeader: ") + number(e.number()) + u'\r' + e.description(),
             QStringLiteral("CreaDBFFields"));
        return false;
    }
}

// `record` is the 1-based number of the record in the file, named when a text
// cannot be written.
bool PutDBFRec(const std::vector<Value>& values, const DBFLayout& layout, QSaveFile& file, qint64& position,
               int32_t record) {
    try {
        // The record is collected in memory and written with a single put, so a value that is
        // refused leaves no part of its record in the file.
        QByteArray bytes(1, ' ');  // not deleted
        for (size_t i = 0; i < layout.size(); ++i) {
            const DBFField& field = layout[i];
            // A row with fewer columns than the layout ends here; a row with more is stopped in
            // CreaDBF.
            if (i >= values.size()) raise(9, QStringLiteral("Subscript out of range"));
            const QString where = QStringLiteral("Inregistrarea ") + number(record) +
                                  QStringLiteral(", campul ") + field.Name.trimmed().toUpper() +
                                  QStringLiteral(": ");
            QString text;
            // The helpers know neither the record nor the field, so their error is thrown again
            // with both in front, under the same number. The outer catch then shows it once.
            try {
                text = fieldText(values[i], field);
            } catch (const corvalt::Error& e) {
                raise(e.number(), where + e.description());
            }
            QByteArray encoded;
            try {
                encoded = corvalt::CodePage::encode(text);
            } catch (const corvalt::CodePageError& e) {
                raise(e.number(), where + e.description());
            }
            // A code page of several bytes per character could not keep the field's width.
            if (encoded.size() != field.Length)
                raise(5, where + QStringLiteral("textul ocupa ") + number(encoded.size()) +
                             QStringLiteral(" octeti in codul de pagina ") + corvalt::CodePage::current() +
                             QStringLiteral(", campul are ") + number(field.Length));
            bytes += encoded;
        }
        put(file, position, bytes);
        return true;
    } catch (const corvalt::Error& e) {
        show(QStringLiteral("Eroare scriere inregistrari: ") + number(e.number()) + u'\r' + e.description(),
             QStringLiteral("PutDBFRec"));
        return false;
    }
}

}  // namespace

void SetMessageBox(MessageBoxHandler handler) {
    // An empty handler is accepted and sends the messages back to the host's box.
    messageBox() = std::move(handler);
}

bool CreaDBF(const DBFLayout& layout, const std::shared_ptr<stravon::DBRecordset>& rst, const QString& folder,
             const QString& fileName) {
    QString dir = folder.trimmed();
    if (dir.isEmpty()) {
        show(QStringLiteral("Cale invalida ...  Calea nu poate fi vida ..."), QStringLiteral("CreaDBF"));
        return false;
    }
    if (!dir.endsWith(u'/')) dir += u'/';
    const QString path = dir + fileName;

    // Reports what is raised in this function itself. The header and record steps have shown their
    // own message when they return false, so that path does not pass through here.
    auto fail = [&](int errorNumber, const QString& description) {
        show(QStringLiteral("Eroare la generarea fisierului ") + path + QStringLiteral(" ...") +
                 number(errorNumber) + QStringLiteral(" - ") + description,
             QStringLiteral("CreaDBF"));
        return false;
    };
    try {
        if (!QFileInfo(dir).isDir()) raise(76, QStringLiteral("Path not found"));
        // Written to a temporary file beside the target; destroyed without commit() it is removed.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) raiseFileError(file);

        qint64 position = 1;
        bool result = CreaDBFHeader(layout, file, position);
        uint32_t written = 0;
        if (result) {
            // Tested after the header, so a mistake in the layout is reported before a missing
            // recordset.
            if (!rst) raise(91, QStringLiteral("Object variable or With block variable not set"));
            rst->MoveLast();
            rst->MoveFirst();
            const int32_t count = rst->RecCount();
            const std::shared_ptr<stravon::DBFields>& fields = rst->Fields();
            // After a record that fails no further record is written, but the rows are still walked.
            for (int32_t row = 0; row < count && !rst->Eof(); ++row) {
                // Without this check the additional columns would be dropped silently, since
                // PutDBFRec walks the layout and not the values.
                if (size_t(fields->Count()) > layout.size())
                    raise(9, QStringLiteral("Subscript out of range"));
                std::vector<Value> values;
                values.reserve(size_t(fields->Count()));
                for (int c = 0; c < fields->Count(); ++c) values.push_back(fields->Item(c)->Value());
                if (result) {
                    result = PutDBFRec(values, layout, file, position, row + 1);
                    if (result) ++written;
                }
                rst->MoveNext();
            }
        }
        if (!result) {
            file.cancelWriting();
            return false;
        }
        // The end mark follows the last record at the running position. The count can be written
        // only now: 3 records put 03 00 00 00 at offset 4. Both must precede commit, which gives
        // the file its final name.
        put(file, position, QByteArray(1, kFileEnd));
        putAt(file, 4, littleEndian32(written));
        if (!file.commit()) raiseFileError(file);
        return true;
    } catch (const corvalt::Error& e) {
        return fail(e.number(), e.description());
    } catch (const std::exception& e) {
        // Exceptions from outside the program's own error type carry no number, so the message
        // shows 0.
        return fail(0, QString::fromLocal8Bit(e.what()));
    }
}

}  // namespace modDBF

}  // namespace corvalt::shell
