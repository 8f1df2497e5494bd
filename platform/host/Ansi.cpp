/*
 * Converts text to and from code-page bytes, whole at first and piece by piece only when that
 * throws, so one bad character costs only itself. The record helpers build on these conversions.
 */
#include "platform/host/Ansi.h"

#include "platform/value/CodePage.h"

namespace corvalt::host {

QByteArray ToAnsi(const QString& text) {
    try {
        return corvalt::CodePage::encode(text);
    } catch (const corvalt::CodePageError&) {
    }
    // Some character is missing from the code page: write the others, '?' for it.
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is tried as one character, so it yields one '?' and not two.
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        try {
            out += corvalt::CodePage::encode(text.mid(i, n));
        } catch (const corvalt::CodePageError&) {
            out += '?';
        }
        i += n - 1;
    }
    return out;
}

QString FromAnsi(const QByteArray& bytes) {
    try {
        return corvalt::CodePage::decode(bytes);
    } catch (const corvalt::CodePageError&) {
    }
    QString out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        try {
            out += corvalt::CodePage::decode(bytes.mid(i, 1));
        } catch (const corvalt::CodePageError&) {
            out += QChar(QChar::ReplacementCharacter);
        }
    }
    return out;
}

void PutRecordText(QByteArray& record, int offset, int maxBytes, const QString& text) {
    if (maxBytes <= 0) return;
    // Leaves room for the zero byte: with maxBytes 4, "abcdef" is stored as "abc" and a zero.
    QByteArray bytes = ToAnsi(text).left(maxBytes - 1);
    if (record.size() < offset + maxBytes) record.append(QByteArray(offset + maxBytes - record.size(), '\0'));
    // Zeroes the rest of the field, so no tail of a longer earlier text remains.
    for (int i = 0; i < maxBytes; ++i) record[offset + i] = i < bytes.size() ? bytes[i] : '\0';
}

QString ReadRecordText(const QByteArray& record, int first, int last) {
    QByteArray bytes;
    for (int i = first; i <= last && i < record.size(); ++i) {
        if (record[i] == '\0') break;
        bytes.append(record[i]);
    }
    return FromAnsi(bytes);
}

}  // namespace corvalt::host
