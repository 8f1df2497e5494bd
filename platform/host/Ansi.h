// The host's records are byte strings of zero-terminated texts in the
// installation's ANSI code page (Windows-1250 unless set otherwise). These helpers
// write and read such texts.
#pragma once

#include <QByteArray>
#include <QString>

namespace corvalt::host {

// The text in the code page. The comma-below letters become their cedilla forms;
// any other character the code page lacks becomes '?' (a record never fails for a
// name).
QByteArray ToAnsi(const QString& text);
// The text of code-page bytes; a byte the code page does not define reads as U+FFFD.
QString FromAnsi(const QByteArray& bytes);

// Writes the text at `offset` of the record, cut to maxBytes - 1 bytes and followed
// by a zero byte; the record grows when it is too short.
void PutRecordText(QByteArray& record, int offset, int maxBytes, const QString& text);
// The text from byte `first` up to and including byte `last`, stopping early at the
// first zero byte or at the end of the record.
QString ReadRecordText(const QByteArray& record, int first, int last);

}  // namespace corvalt::host
