// Text in the installation's ANSI code page: the files the program writes for
// other software (DBF tables, text exports, bank files) hold one byte per
// character in that code page, Windows-1250 by default. Conversion goes through
// iconv. The comma-below letters Ș ș Ț ț, which Windows-1250 lacks, are written
// as Ş ş Ţ ţ; any other character the code page lacks is an error naming it,
// never a silent substitute (the lenient form, for diagnostic files, writes "?"
// and counts it).
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/value/Error.h"

namespace corvalt {

// A text that the code page cannot hold, bytes it cannot read, or a code page
// that iconv does not know. Number 5 (invalid argument).
class CodePageError : public Error {
public:
    static constexpr int Number = 5;
    CodePageError(const QString& description, char32_t character = 0)
        : Error(Number, QStringLiteral("CodePage"), description), character_(character) {}

    // The character that could not be written; 0 for the other failures.
    char32_t character() const noexcept { return character_; }

private:
    char32_t character_;
};

class CodePage {
public:
    static constexpr const char* Default = "CP1250";

    // The installation's code page, as iconv names it ("CP1250" unless set).
    static QString current();
    // Replaces the installation's code page (at start-up, before other threads
    // convert). A name iconv does not know, or a code page that does not write the
    // ASCII letters, digits and blanks as themselves, one byte each, is refused:
    // false, and the setting stays.
    static bool setCurrent(const QString& name);

    // The text in the current code page, or in `codePage`. Raises CodePageError
    // naming the first character that the code page lacks (after the comma-below
    // letters have been tried as their cedilla forms).
    static QByteArray encode(const QString& text);
    static QByteArray encode(const QString& text, const QString& codePage);

    // The lenient form, for diagnostic files (traces, test-mode dumps) only: a
    // character the code page lacks, after the comma-below letters, is written as
    // "?" and counted in `substituted`. Data files use encode. An unknown code page
    // still raises.
    static QByteArray encodeLenient(const QString& text, qsizetype* substituted = nullptr);
    static QByteArray encodeLenient(const QString& text, const QString& codePage,
                                    qsizetype* substituted = nullptr);

    // Bytes of the current code page, or of `codePage`, as text. Raises
    // CodePageError naming the offset of the first byte that the code page does not
    // define, or of an incomplete sequence at the end.
    static QString decode(const QByteArray& bytes);
    static QString decode(const QByteArray& bytes, const QString& codePage);
};

}  // namespace corvalt
