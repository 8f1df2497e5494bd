/*
 * Decodes dBASE tables from a copy of the whole file held in memory. Open checks the header
 * against the real size, turns the 32-byte descriptors into fields with offsets, and sets open_
 * last, so a failed Open leaves the reader closed. Seek then picks a record, record() turns its
 * position into a pointer into data_, and IsDeleted and GetValue read from there. Open alone
 * leaves no current record, so reading a value needs a Seek first. Errors leave through fail(),
 * which puts the path before the message.
 */
#include "platform/dbf/DbfReader.h"

#include "platform/value/CodePage.h"
#include "platform/value/InputFile.h"
#include "platform/value/Error.h"

namespace corvalt {

namespace {

// Low byte first: 0x41 0x01 gives 0x0141, which is 321. The casts to uchar matter because a plain
// char may be signed, and a byte from 0x80 up would turn negative.
int u16(const QByteArray& d, int at) {
    return int(uchar(d[at])) | (int(uchar(d[at + 1])) << 8);
}
// Widened before the shift, so a count with its top bit set stays positive.
qint64 u32(const QByteArray& d, int at) {
    return qint64(u16(d, at)) | (qint64(u16(d, at + 2)) << 16);
}

// The language bytes of the code pages a Romanian office meets.
QString codePageOf(uchar languageByte) {
    switch (languageByte) {
        case 0x02: return QStringLiteral("CP850");
        case 0x03:
        case 0x57: return QStringLiteral("CP1252");
        case 0x64: return QStringLiteral("CP852");
        case 0x26:
        case 0x65: return QStringLiteral("CP866");
        case 0xC8: return QStringLiteral("CP1250");
        case 0xC9: return QStringLiteral("CP1251");
        default: return CodePage::current();
    }
}

}  // namespace

void DbfReader::fail(const QString& description) const {
    throw Error(kDbfError, QStringLiteral("DbfReader"), path_ + QStringLiteral(": ") + description);
}

void DbfReader::Open(const QString& path, int mode) {
    Close();
    // Set before the first check, since fail() puts path_ into its message.
    path_ = path;
    if (mode != 1) fail(QStringLiteral("mod de deschidere necunoscut %1").arg(mode));
    QString unread;
    if (!ReadInputFile(path, data_, &unread)) fail(unread);
    // The 32 header bytes and at least one more; the fixed offsets read below, up to 29, lie
    // within them.
    if (data_.size() < 33) fail(QStringLiteral("fisierul nu este o tabela dBASE"));
    const uchar version = uchar(data_[0]);
    if ((version & 0x07) != 0x03) fail(QStringLiteral("fisierul nu este o tabela dBASE III"));
    const qint64 count = u32(data_, 4);
    headerSize_ = u16(data_, 8);
    recordSize_ = u16(data_, 10);
    if (headerSize_ < 33 || headerSize_ > data_.size() || recordSize_ < 1)
        fail(QStringLiteral("antetul fisierului este deteriorat"));
    codePage_ = codePageOf(uchar(data_[29]));

    // Lengths 10 and 8 give the offsets 1 and 11 and leave used at 19.
    int used = 1;  // the deletion mark
    // The second condition stops the walk at the end of the header when the closing carriage
    // return is missing, so records are not taken for descriptors.
    for (int at = 32; at + 32 <= headerSize_ && data_[at] != '\r'; at += 32) {
        Field f;
        QByteArray name = data_.mid(at, 11);
        const int end = name.indexOf('\0');
        if (end >= 0) name.truncate(end);
        f.name = QString::fromLatin1(name).trimmed();
        f.type = char(QChar::fromLatin1(data_[at + 11]).toUpper().toLatin1());
        f.length = uchar(data_[at + 16]);
        f.decimals = uchar(data_[at + 17]);
        // The decimals byte serves as the high byte: length 44 with decimals 1 gives 300.
        if (f.type == 'C') f.length += f.decimals * 256;  // long character fields of some writers
        f.offset = used;
        used += f.length;
        fields_.push_back(f);
    }
    // A record may be longer than its fields but not shorter; this keeps the reads of GetValue
    // inside the record.
    if (fields_.empty() || used > recordSize_) fail(QStringLiteral("descrierea campurilor este deteriorata"));
    // Computed in 64 bits, as count is a qint64. Extra bytes after the last record are accepted.
    // Past this test each record lies wholly in data_, which record() relies on.
    if (headerSize_ + count * recordSize_ > data_.size())
        fail(QStringLiteral("fisierul are mai putine inregistrari decat anunta antetul (%1)").arg(count));
    count_ = int(count);
    current_ = -1;
    open_ = true;
}

void DbfReader::Close() {
    open_ = false;
    data_.clear();
    fields_.clear();
    count_ = 0;
    current_ = -1;
}

int DbfReader::GetRecordCount() const {
    if (!open_) fail(QStringLiteral("fisierul nu este deschis"));
    return count_;
}

// Positions count from 0, the messages from 1. Deleted records keep their positions and can be
// reached like the others.
void DbfReader::Seek(int position) {
    if (!open_) fail(QStringLiteral("fisierul nu este deschis"));
    if (position < 0 || position >= count_)
        fail(QStringLiteral("inregistrarea %1 nu exista (%2 inregistrari)").arg(position + 1).arg(count_));
    current_ = position;
}

// The pointer leads into data_ and dies with the next Open or Close. The record has no terminator,
// so callers go by offset and length.
const char* DbfReader::record() const {
    if (!open_) fail(QStringLiteral("fisierul nu este deschis"));
    if (current_ < 0) fail(QStringLiteral("nici o inregistrare curenta"));
    return data_.constData() + headerSize_ + qint64(current_) * recordSize_;
}

bool DbfReader::IsDeleted() const {
    return record()[0] == '*';
}

int DbfReader::GetFieldIndex(const QString& name) const {
    if (!open_) fail(QStringLiteral("fisierul nu este deschis"));
    const QString wanted = name.trimmed();
    // With duplicate names the first field wins.
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name.compare(wanted, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

void DbfReader::GetValue(int index, QString& value) const {
    const char* rec = record();
    if (index < 0 || index >= int(fields_.size()))
        fail(QStringLiteral("campul %1 nu exista").arg(index));
    const Field& f = fields_[size_t(index)];
    const QByteArray raw(rec + f.offset, f.length);
    switch (f.type) {
        case 'C': {
            // Leading blanks stay, as they belong to the text.
            QByteArray bytes = raw;
            while (!bytes.isEmpty() && (bytes.endsWith(' ') || bytes.endsWith('\0'))) bytes.chop(1);
            // A decoding error is raised again through fail(), so that it names the file, record
            // and field.
            try {
                value = CodePage::decode(bytes, codePage_);
            } catch (const Error& e) {
                fail(QStringLiteral("inregistrarea %1, campul %2: ").arg(current_ + 1).arg(f.name) + e.description());
            }
            return;
        }
        case 'D': {
            const QByteArray d = raw.trimmed();
            if (d.isEmpty() || d == "00000000") {
                value.clear();
                return;
            }
            if (d.size() != 8) fail(QStringLiteral("inregistrarea %1, campul %2: data invalida").arg(current_ + 1).arg(f.name));
            // 20240131 becomes 2024-01-31.
            value = QString::fromLatin1(d.left(4) + '-' + d.mid(4, 2) + '-' + d.mid(6, 2));
            return;
        }
        case 'L': {
            const char c = char(QChar::fromLatin1(raw.isEmpty() ? ' ' : raw[0]).toUpper().toLatin1());
            value = (c == 'T' || c == 'Y') ? QStringLiteral("T") : (c == 'F' || c == 'N') ? QStringLiteral("F") : QString();
            return;
        }
        default:  // N, F and any other field as written
            value = QString::fromLatin1(raw.trimmed());
            return;
    }
}

QString DbfReader::GetValue(int index) const {
    QString v;
    GetValue(index, v);
    return v;
}

}  // namespace corvalt
