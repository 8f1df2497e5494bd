/*
 * Turns a Windows-style request for a file to open into a Qt file dialog and writes the answer
 * back into the caller's own variables. GetOpenFileName drives it: it checks the two buffers,
 * works out the flags, takes the filter text through WindowsFilter, FilterPairs and QtNameFilter,
 * runs the dialog and translates the choice back. The pairs and the Qt name filters are built in
 * the same order, so an index found in one list also reads the other. The helpers are static and
 * keep no state between calls.
 */
#include "shell/cCommonDialog.h"

#include <algorithm>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/host/Subclasser.h"
#include "platform/value/Error.h"
#include "platform/widgets/FileDialogs.h"

namespace corvalt::shell {

namespace {

const QChar kNul(u'\0');

// A name or title buffer of 260 characters cannot hold a longer proposal.
void checkBuffer(const QString& text) {
    // A text of exactly 260 characters still passes; one of 261 raises error 5.
    if (text.size() > cCommonDialog::MaxPath)
        throw corvalt::Error(5, QStringLiteral("Corvalt.cCommonDialog"),
                             QStringLiteral("Invalid procedure call or argument"));
}

}  // namespace

QString cCommonDialog::WindowsFilter(const QString& filter) {
    QString out = filter;
    // "Text|*.txt" becomes "Text", NUL, "*.txt", NUL, NUL. A colon splits just as a bar does, so
    // neither can be part of a description or a pattern.
    out.replace(QLatin1Char('|'), kNul).replace(QLatin1Char(':'), kNul);
    out.append(kNul).append(kNul);
    return out;
}

std::vector<std::pair<QString, QString>> cCommonDialog::FilterPairs(const QString& windowsFilter) {
    std::vector<std::pair<QString, QString>> pairs;
    const QStringList parts = windowsFilter.split(kNul);
    // The bound drops a description that has nothing after it. "Text", NUL, "*.txt", NUL, NUL
    // splits into "Text", "*.txt" and two empty parts: one pair, then the empty part ends the
    // loop.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() || parts[i + 1].isEmpty()) break;
        pairs.emplace_back(parts[i], parts[i + 1]);
    }
    return pairs;
}

QString cCommonDialog::QtNameFilter(const std::pair<QString, QString>& pair) {
    // The pair "Text (all)" and "*.txt; *.csv" becomes "Text [all] (*.txt *.csv)".
    QStringList patterns = pair.second.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& p : patterns) p = p.trimmed();
    // Qt reads the patterns from the last parentheses, so the description keeps none of its own.
    QString description = pair.first;
    description.replace(QLatin1Char('('), QLatin1Char('[')).replace(QLatin1Char(')'), QLatin1Char(']'));
    return description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

int32_t cCommonDialog::RequestFlags(bool FileMustExist, bool MultiSelect, bool ReadOnly, bool HideReadOnly,
                                    int32_t flags) {
    // The options add bits but take none away: a bit already in flags stays set when its option is
    // false. With flags 0x20, FileMustExist and HideReadOnly, the hook bit goes and the result is
    // 0x1004.
    int32_t f = flags & ~(OFN_ENABLEHOOK | OFN_ENABLETEMPLATE);
    if (FileMustExist) f |= OFN_FILEMUSTEXIST;
    if (MultiSelect) f |= OFN_ALLOWMULTISELECT;
    if (ReadOnly) f |= OFN_READONLY;
    if (HideReadOnly) f |= OFN_HIDEREADONLY;
    return f;
}

QString cCommonDialog::GetFileTitle(const QString& sFile) {
    // lastIndexOf gives -1 for a separator that is absent, so a bare name has cut -1 and is taken
    // whole from position 0. The colon covers drive-relative paths: "C:a.txt" gives "a.txt".
    const qsizetype cut = std::max({sFile.lastIndexOf(QLatin1Char('\\')), sFile.lastIndexOf(QLatin1Char('/')),
                                    sFile.lastIndexOf(QLatin1Char(':'))});
    const QString title = sFile.mid(cut + 1);
    if (title.isEmpty() || title == QLatin1String(".") || title == QLatin1String("..")) return QString();
    for (QChar c : title)
        if (c < QChar(32) || QStringLiteral("*?\"<>|").contains(c)) return QString();
    return title;
}

bool cCommonDialog::GetOpenFileName(QString& FileName, QString& FileTitle, bool& FileMustExist,
                                    bool& MultiSelect, bool& ReadOnly, bool& HideReadOnly, QString& Filter,
                                    int32_t& FilterIndex, QString& InitDir, QString& DlgTitle,
                                    QString& DefaultExt, int32_t& Owner, int32_t& flags) {
    // Both checks come before anything is written, so a raised error leaves the caller's variables
    // as they were.
    checkBuffer(FileName);
    checkBuffer(FileTitle);
    const int32_t request = RequestFlags(FileMustExist, MultiSelect, ReadOnly, HideReadOnly, flags);
    const auto pairs = FilterPairs(WindowsFilter(Filter));

    QWidget* owner = Owner == -1 ? nullptr : corvalt::host::WindowFromHandle(Owner);
    QFileDialog dialog(owner, DlgTitle);
    dialog.setObjectName(QStringLiteral("cCommonDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Multiple selection takes precedence over FileMustExist: ExistingFiles accepts existing files
    // whether or not that option is set.
    if (request & OFN_ALLOWMULTISELECT)
        dialog.setFileMode(QFileDialog::ExistingFiles);
    else
        dialog.setFileMode((request & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!DefaultExt.isEmpty()) dialog.setDefaultSuffix(DefaultExt);
    QStringList nameFilters;
    for (const auto& pair : pairs) nameFilters << QtNameFilter(pair);
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        // FilterIndex counts from 1. A value outside the list, such as 0 or 4 with three filters,
        // starts at the first.
        const int start = (FilterIndex >= 1 && FilterIndex <= int(nameFilters.size())) ? FilterIndex : 1;
        dialog.selectNameFilter(nameFilters[start - 1]);
    }

    const QStringList chosen = InitDir.isEmpty() ? corvalt::widgets::ExecFileDialog(dialog, kind_, FileName)
                                                 : corvalt::widgets::ExecFileDialogIn(dialog, InitDir, FileName);
    if (chosen.isEmpty()) {
        FileName.clear();
        FileTitle.clear();
        Filter.clear();
        flags = 0;
        FilterIndex = -1;
        return false;
    }

    if (chosen.size() == 1) {
        FileName = QDir::toNativeSeparators(chosen.front());
        FileTitle = QFileInfo(chosen.front()).fileName();
    } else {
        // Several files: the name buffer starts with their folder, and there is no one title.
        FileName = QDir::toNativeSeparators(QFileInfo(chosen.front()).absolutePath());
        FileTitle.clear();
    }
    flags = request;
    // The match is by text, so of two pairs with the same Qt text the first position is reported.
    // Without name filters nothing matches, and FilterIndex becomes 0.
    const qsizetype picked = nameFilters.indexOf(dialog.selectedNameFilter());
    if (picked >= 0) {
        FilterIndex = int32_t(picked + 1);
        Filter = pairs[size_t(picked)].first + kNul + pairs[size_t(picked)].second;
    } else {
        FilterIndex = 0;
        Filter.clear();
    }
    // Read from the flags just stored, so an OFN_READONLY bit in the caller's flags turns ReadOnly
    // true even if it was passed as false.
    ReadOnly = (flags & OFN_READONLY) != 0;
    return true;
}

}  // namespace corvalt::shell
