/*
 * Builds the pieces of a pay slip's XHTML page as strings: the document head, the head rows, a
 * separator, one table row per slip line and the document tail. The pieces fit together in that
 * order, because the head opens a table which the rows fill and the tail closes. Nothing is kept
 * between calls and no file is touched; the caller joins or writes the strings. Texts that come
 * from data pass through EscapeHtml before they enter a cell, and the cells of a row always span
 * five columns together.
 */
#include "slips/FlutHtml.h"

namespace corvalt::slips {

// Care 0 ends with html, body, table and tbody open, and any other value closes these four in
// reverse order. A tag opened in one branch needs its end in the other, or the document is no
// longer well-formed.
QString GetHtmlString(int care) {
    if (care != 0) return QStringLiteral("   </tbody> ") + QStringLiteral(" </table> ") + QStringLiteral("</body> </html>");
    return QStringLiteral("<!DOCTYPE html>") + QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">") +
           QStringLiteral("<head>") + QStringLiteral("  <meta charset=\"UTF-8\" />") +
           QStringLiteral("  <style type=\"text/css\">") +
           QStringLiteral("    table { width: 100%; table-layout: auto; border-collapse: collapse; font-family: "
                          "Arial, sans-serif; font-size: 8pt; }") +
           QStringLiteral("    th, td { border: 0px solid #000; padding: 1px; vertical-align: middle; }") +
           QStringLiteral("    th { color: #cdcdcd; text-align: left; }") +
           QStringLiteral("    th[align=\"right\"] { color: #cdcdcd; text-align: right; }") +
           QStringLiteral("    td[align=\"center\"] { text-align: center; }") +
           QStringLiteral("    td[align=\"right\"] { text-align: right; }") +
           QStringLiteral("    td[align=\"left\"] { text-align: left; }") + QStringLiteral("  </style>") +
           QStringLiteral("</head>") + QStringLiteral("<body>") +
           QStringLiteral(" <table border=\"0\" width=\"100%\">") + QStringLiteral("   <tbody>");
}

// The first row spans 4 + 1 columns and the optional second one 5. An address of blanks is trimmed
// to nothing and gives no second row. The number is filled in before the heading is joined on, so
// a "%1" inside a heading stays plain text.
QString HtmlHeadRow(int32_t marca, const QString& heading, const QString& address) {
    const QString mail = address.trimmed();
    return QStringLiteral(" <thead><tr><th colspan=\"4\" align=\"left\">") + QStringLiteral("@STX_MARCA=%1@").arg(marca) +
           QStringLiteral("</th><th align=\"right\">") + EscapeHtml(heading.trimmed()) + QStringLiteral("</th></tr>") +
           (mail.isEmpty() ? QString()
                           : QStringLiteral("<tr><th colspan=\"5\" align=\"left\">") + EscapeHtml(mail) +
                                 QStringLiteral("</th></tr>")) +
           QStringLiteral("</thead> ");
}

QString HtmlSeparatorRow() {
    return QStringLiteral(
        "<tr style=\"border-top: 1px solid #cdcdcd;height: 5px;\"><td align=\"Left\" colspan=\"5\"></td></tr>");
}

// The ampersand must go first: replaced last, it would turn the "&lt;" just made into "&amp;lt;".
// So "A<B&C" becomes "A<B&amp;C" and then "A&lt;B&amp;C". Quotes stay as they are, so the result
// suits the text of an element, not an attribute value.
QString EscapeHtml(const QString& text) {
    QString s = text;
    s.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    s.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    s.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return s;
}

QString HtmlLineRow(int tipLinie, const QStringList& texts) {
    // A text beyond the end of the list gives an empty cell, so a short list still yields a full
    // row. The index is not checked for negative values.
    auto c = [&](int i) { return i < texts.size() ? EscapeHtml(texts[i]) : QString(); };
    switch (tipLinie) {
        case 11:
            return QStringLiteral("<tr><td align=\"left\" colspan=\"5\">") + c(0) + QStringLiteral("</td></tr>");
        case 12:
            return QStringLiteral("<tr><td align=\"right\" colspan=\"5\">") + c(0) + QStringLiteral("</td></tr>");
        case 13:
            return QStringLiteral("<tr><td align=\"center\" colspan=\"5\">") + c(0) + QStringLiteral("</td></tr>");
        case 21:
            return QStringLiteral("<tr> <td align=\"left\" colspan=\"3\">") + c(0) + QStringLiteral("</td>") +
                   QStringLiteral("<td colspan=\"2\" align=\"right\">") + c(1) + QStringLiteral("</td> </tr>");
        // Both types share one row of 3 + 1 + 1 columns; the alignment of the first cell alone
        // differs.
        case 31:
        case 32:
            return QStringLiteral("<tr> <td align=\"") +
                   (tipLinie == 31 ? QStringLiteral("left") : QStringLiteral("center")) +
                   QStringLiteral("\" colspan=\"3\">") + c(0) + QStringLiteral("</td>") +
                   QStringLiteral("<td align=\"center\">") + c(1) + QStringLiteral("</td>") +
                   QStringLiteral("<td align=\"right\">") + c(2) + QStringLiteral("</td></tr>");
        case 41:
            return QStringLiteral("<tr> <td align=\"left\">") + c(0) + QStringLiteral("</td>") +
                   QStringLiteral("<td align=\"right\" colspan=\"2\">") + c(1) + QStringLiteral("</td>") +
                   QStringLiteral("<td align=\"center\">") + c(2) + QStringLiteral("</td>") +
                   QStringLiteral("<td align=\"right\">") + c(3) + QStringLiteral("</td></tr>");
        case 51:
            return QStringLiteral("<tr> <td align=\"left\">") + c(0) + QStringLiteral("</td>") +
                   QStringLiteral("<td align=\"center\">") + c(1) + QStringLiteral("</td>") +
                   QStringLiteral("<td align=\"right\">") + c(2) + QStringLiteral("</td>") +
                   QStringLiteral("<td align=\"center\">") + c(3) + QStringLiteral("</td>") +
                   QStringLiteral("<td align=\"right\">") + c(4) + QStringLiteral("</td></tr>");
        // The caller takes the empty string as "no row" and writes nothing for the line.
        default:
            return QString();
    }
}

// Number 123 gives "@STX_MARCA=123@.xhtml", with the same mark that HtmlHeadRow puts inside the
// document.
QString HtmlFileName(int32_t marca) {
    return QStringLiteral("@STX_MARCA=%1@.xhtml").arg(marca);
}

}  // namespace corvalt::slips
