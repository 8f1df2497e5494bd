// The open-file dialog through which a window asks the user for a file to open
// (the card-reader file of the electronic timekeeping, for one), with the
// Windows open-file flags and the "description|pattern|..." filter list its
// callers pass. The dialog is Qt's own (never the desktop's), so that it
// behaves alike everywhere.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

#include "shell/ShellNames.h"

class QFileDialog;

namespace corvalt::shell {

class cCommonDialog {
public:
    // `kind` is the kind of file asked for (corvalt::widgets::FileKind): an empty
    // InitDir starts the dialog in the last folder chosen for it, else in the export folder.
    explicit cCommonDialog(QString kind = QString()) : kind_(std::move(kind)) {}

    // Open-file flags as Windows numbers them.
    static constexpr int32_t OFN_READONLY = 0x1;
    static constexpr int32_t OFN_HIDEREADONLY = 0x4;
    static constexpr int32_t OFN_ENABLEHOOK = 0x20;
    static constexpr int32_t OFN_ENABLETEMPLATE = 0x40;
    static constexpr int32_t OFN_ALLOWMULTISELECT = 0x200;
    static constexpr int32_t OFN_FILEMUSTEXIST = 0x1000;
    // The longest file name and file title the dialog accepts.
    static constexpr int MaxPath = 260;

    // Asks for a file to open. True when the user chose one: FileName is its path,
    // FileTitle its name, Filter the chosen "description\0pattern" pair, FilterIndex
    // its 1-based position, flags the dialog's flags and ReadOnly whether they
    // carry OFN_READONLY. False (cancelled): empty names and Filter, FilterIndex -1,
    // flags 0. Owner is a window handle, -1 for none. A FileName or FileTitle
    // longer than 260 characters raises 5 before the dialog opens.
    bool GetOpenFileName(QString& FileName, QString& FileTitle, bool& FileMustExist, bool& MultiSelect,
                         bool& ReadOnly, bool& HideReadOnly, QString& Filter, int32_t& FilterIndex,
                         QString& InitDir, QString& DlgTitle, QString& DefaultExt, int32_t& Owner,
                         int32_t& flags);

    // The file's name without its folder; empty when it names no file.
    static QString GetFileTitle(const QString& sFile);

    // The filter as the dialog takes it: every "|" and ":" a NUL, two NULs at the end.
    static QString WindowsFilter(const QString& filter);
    // The (description, pattern) pairs of a filter in the dialog's form, up to the
    // first empty part; a description without a pattern is no pair.
    static std::vector<std::pair<QString, QString>> FilterPairs(const QString& windowsFilter);
    // The name filter Qt shows for a pair: "description (pattern ...)", the
    // ";"-separated patterns separated by blanks.
    static QString QtNameFilter(const std::pair<QString, QString>& pair);
    // The flags of the request: the options' bits and the caller's flags, never
    // the hook and template bits.
    static int32_t RequestFlags(bool FileMustExist, bool MultiSelect, bool ReadOnly, bool HideReadOnly,
                                int32_t flags);

private:
    QString kind_;
};

}  // namespace corvalt::shell
