/*
 * Writes runs as markup and reads them back by cutting the text at each ESC, so that one piece
 * normally gives one run. Damaged pieces keep their text instead of making the whole reading fail.
 */
#include "platform/print/RichText.h"

#include <QStringList>

namespace corvalt::print {

namespace {
constexpr QChar kEsc(0x1B);
}

bool isMarkup(const QString& text) {
    return text.size() >= 2 && text[0] == kEsc && text[1] == u'[';
}

QString runsToMarkup(const TextRuns& runs) {
    QString out;
    for (const auto& r : runs) {
        out += kEsc;
        out += u'[';
        QStringList attrs;
        attrs << QStringLiteral("f=") + r.family << QStringLiteral("s=") + QString::number(r.size, 'g', 6);
        if (r.bold) attrs << QStringLiteral("b");
        if (r.italic) attrs << QStringLiteral("i");
        if (r.underline) attrs << QStringLiteral("u");
        out += attrs.join(u';');
        out += u']';
        out += r.text;
    }
    return out;
}

std::optional<TextRuns> markupToRuns(const QString& text) {
    if (!isMarkup(text)) return std::nullopt;
    TextRuns runs;
    const QStringList parts = text.split(kEsc, Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        TextRun run;
        const qsizetype close = part.indexOf(u']');
        // The first piece starts with "[" because isMarkup() passed, but it may lack "]"; it then
        // becomes a run of its own, as there is none before it to join.
        if (!part.startsWith(u'[') || close < 0) {
            run.text = part;  // a stray marker: keep the text
            if (!runs.empty()) {
                runs.back().text += part;
                continue;
            }
            runs.push_back(run);
            continue;
        }
        // In "[f=Arial;s=10;b]Total" the bracket closes at 15, so the 14 characters from 1 are the
        // attributes and "Total" starts at 16.
        const QStringList attrs = part.mid(1, close - 1).split(u';', Qt::SkipEmptyParts);
        for (const QString& a : attrs) {
            if (a.startsWith(u"f="))
                run.family = a.mid(2);
            else if (a.startsWith(u"s="))
                run.size = a.mid(2).toDouble();
            else if (a == u"b")
                run.bold = true;
            else if (a == u"i")
                run.italic = true;
            else if (a == u"u")
                run.underline = true;
        }
        if (run.size <= 0) run.size = 8.25;
        run.text = part.mid(close + 1);
        runs.push_back(run);
    }
    return runs;
}

}  // namespace corvalt::print
