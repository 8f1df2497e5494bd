// The XHTML pay slip written for e-mail: one document per employee, the slip's
// lines as rows of a five-column table. Lines are ended by CR LF and the file is
// UTF-8. The slip texts are written with "&", "<" and ">" escaped, so that every
// file is well-formed whatever a name or label holds.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace corvalt::slips {

// The head (care 0) or the tail (any other value), each one line.
QString GetHtmlString(int care);
// The head row carrying "@STX_MARCA=<marca>@" and, at its right, `heading` (the
// unit's name); under it, when the employee has one, a row with his e-mail address.
// Then the separator row.
QString HtmlHeadRow(int32_t marca, const QString& heading = QString(), const QString& address = QString());
QString HtmlSeparatorRow();
// The row of a slip line of type `tipLinie` with its texts C1..C5; empty for a type
// that has no row.
QString HtmlLineRow(int tipLinie, const QStringList& texts);
// "&", "<" and ">" as entities.
QString EscapeHtml(const QString& text);
// "@STX_MARCA=<marca>@.xhtml".
QString HtmlFileName(int32_t marca);

}  // namespace corvalt::slips
