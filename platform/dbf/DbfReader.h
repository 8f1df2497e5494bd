// A reader of dBASE tables (level III, no memo): the files our DBF writer makes
// and those of other programs. The whole file is read at Open; records are then
// visited by position, fields found by name without regard to case (other
// programs write the names in upper case) and read as text:
//   C  the characters in the file's code page, trailing blanks removed;
//   N, F  the number as written, blanks removed ("" for a blank field);
//   D  "yyyy-mm-dd", or "" for a blank date;
//   L  "T" or "F", or "" when not set.
// The code page comes from the file's language byte where it names one; the
// bytes 0 (none) and 1 (which our writer sets whatever it writes in) mean the
// installation's code page (corvalt::CodePage::current()).
// Every failure raises corvalt::Error (number kDbfError) naming the file, and the
// record or field where there is one.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace corvalt {

class DbfReader {
public:
    static constexpr int kDbfError = 30100;

    struct Field {
        QString name;
        char type = 'C';
        int length = 0;
        int decimals = 0;
        int offset = 0;  // within the record, after the deletion mark
    };

    // Opens the file for reading; mode 1 is the only mode (read only).
    void Open(const QString& path, int mode = 1);
    bool IsOpen() const { return open_; }
    void Close();

    int GetRecordCount() const;
    // Makes record `position` (0 .. count - 1) the current one.
    void Seek(int position);
    // True when the current record carries the deletion mark.
    bool IsDeleted() const;
    // The field's index, or -1 when the file has no field of that name.
    int GetFieldIndex(const QString& name) const;
    // The value of field `index` in the current record, as text.
    void GetValue(int index, QString& value) const;
    QString GetValue(int index) const;

    const std::vector<Field>& Fields() const { return fields_; }
    // The code page the texts are read in.
    const QString& CodePageName() const { return codePage_; }

private:
    [[noreturn]] void fail(const QString& description) const;
    const char* record() const;

    bool open_ = false;
    QString path_;
    QByteArray data_;
    std::vector<Field> fields_;
    int count_ = 0;
    int headerSize_ = 0;
    int recordSize_ = 0;
    int current_ = -1;
    QString codePage_;
};

}  // namespace corvalt
