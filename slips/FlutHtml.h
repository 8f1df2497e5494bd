// The XHTML pay slip written for e-mail: one document per employee, the slip's
// lines as rows of a five-column table. Lines are ended by CR LF and the file is
// UTF-8. The slip texts are written with "&", "<" and ">" escaped, so that every
// file is well-formed whatever a name or label holds.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace slips {

// The head (care 0) or the tail (any other value), each one line.
QString GetHtmlString(int care);
// The head row: the employee ("Marca 12 - Popescu Ion", the number alone when the name
// is not known) on the left, the slip's month ("Luna 05.2024") on the right; and the
// separator row.
QString HtmlHeadRow(int32_t marca, const QString& name, const QString& period);
QString HtmlSeparatorRow();
// The row of a slip line of type `tipLinie` with its texts C1..C5; empty for a type
// that has no row.
QString HtmlLineRow(int tipLinie, const QStringList& texts);
// "&", "<" and ">" as entities.
QString EscapeHtml(const QString& text);
// The file of an employee's slip: his number and name, "12 - Popescu Ion.xhtml" ("12.xhtml"
// without a name). A character a file name cannot hold ("/", "\\", ":", "*", "?", '"',
// "<", ">", "|", a control character) becomes "_", runs of blanks one blank, and leading
// dots go, so that the name never leaves the export folder.
QString HtmlFileName(int32_t marca, const QString& name);

}  // namespace slips
