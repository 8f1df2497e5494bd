/*
 * Holds the steps that certificate builders share: loading the template into the grid, reading
 * fields and the window's date as text, fetching the unit's rows and filling the identity cells. A
 * builder calls ReloadTemplate first, since loading a layout comes before any cell is filled, and
 * gives up when it returns false. Cells are written through PutCell, which hands both the reading
 * of the value and the writing to TemplateStep. Failures in loading or querying are reported here,
 * so callers only have to stop.
 */
#include "lists/certificates/TemplateCertificate.h"

#include <QRegularExpression>

#include "controls/text/TextDate.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBConnection.h"
#include "lists/TemplateFiles.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "platform/print/TabulorGrid.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::mod_LsAdev {

// Returns false when the builder must stop. Except for a null grid, the user has then seen a
// message, and the busy state and status text were cleared before the message box opened.
bool ReloadTemplate(corvalt::print::TabulorGrid* grid, const QString& name) {
    if (!grid) return false;
    QString error;
    const QString folder = lists::HostTemplateFolder(&error);
    if (folder.isEmpty()) {
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QString());
        wfCommon::MsgBoxEx(QStringLiteral("Macheta adeverintei lipseste sau nu poate fi citita:"), error, 16,
                           QStringLiteral("Corvalt"));
        return false;
    }
    // Folder and name are joined without a separator, so the folder must already end in one.
    const QString path = folder + name + QStringLiteral(".ogl");
    try {
        grid->SetOption(13, 0, QString());
        grid->LoadLayoutFile(path);
    } catch (const corvalt::Error&) {
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QString());
        wfCommon::MsgBoxEx(QStringLiteral("Macheta adeverintei lipseste sau nu poate fi citita:"), path, 16,
                           QStringLiteral("Corvalt"));
        return false;
    }
    return true;
}

// Text made only of spaces counts as blank, the number 0 does not. The null and empty tests come
// first, so toText is reached only for a value that holds something.
bool BlankValue(const corvalt::Value& v) { return v.isNull() || v.isEmpty() || v.toText().trimmed().isEmpty(); }

QString TrimmedField(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    const corvalt::Value v = rs->Fields()->Item(QLatin1String(name))->Value();
    return BlankValue(v) ? QString() : v.toText().trimmed();
}

// Turns the control's year-month-day text around: "2005-06-30" becomes "30.06.2005". Whatever is
// not a digit separates the parts, and their digits are kept as they are. A missing control, or a
// text without exactly three numbers, gives an empty string.
QString WindowDate(AdevWindow& window, const QString& name) {
    auto* box = window.control<zenthor::TextDate>(name);
    if (!box) return QString();
    const QStringList parts = box->CDateYMD().split(QRegularExpression(QStringLiteral("[^0-9]")), Qt::SkipEmptyParts);
    return parts.size() == 3 ? parts[2] + QLatin1Char('.') + parts[1] + QLatin1Char('.') + parts[0] : QString();
}

std::shared_ptr<stravon::DBRecordset> UnitRows(int type, const QString& traced) {
    const QString sql = UnitBlockSql(type);
    // traced replaces the statement in the log only; the one executed is always sql.
    modApp::WriteExecLog(traced.isEmpty() ? sql : traced);
    std::shared_ptr<stravon::DBRecordset> unit;
    try {
        unit = DBConn->Execute(sql);
    } catch (const corvalt::Error& err) {
        ReportRecordsetError(QStringLiteral("Eroare la obtinerea recordset-ului mod_LsAdev::UnitBlock"), err);
    }
    // After a failed query unit is still null and goes through StopsOn like any other result, so
    // callers have a single null to test.
    return StopsOn(unit) ? nullptr : unit;
}

void PutCell(corvalt::print::TabulorGrid* grid, int row, int col, const std::function<QString()>& text) {
    TemplateStep([&] { grid->SetCellValue(row, col, text()); });
}

// Fills three rows starting at at.row. Only the columns of the document's kind, series and number
// vary between templates; the others are fixed. With row 7 and columns 13, 17 and 20 these are the
// cells that person fills in the seniority certificate, which formats the issue date with its own
// dotted.
void IdentityRows(corvalt::print::TabulorGrid* g, const std::shared_ptr<stravon::DBRecordset>& rs,
                  const IdentityPlace& at) {
    const int r = at.row;
    PutCell(g, r, 4, [&] { return rs->GetFldAsString(QStringLiteral("CNP")); });
    PutCell(g, r, at.kindCol, [&] { return modLsUtils::GetAITip_Den(rs->GetFldAsLong(QStringLiteral("AI_Tip")), false); });
    PutCell(g, r, at.seriesCol, [&] { return TrimmedField(rs, "AI_Ser"); });
    PutCell(g, r, at.numberCol, [&] { return TrimmedField(rs, "AI_Nr"); });
    PutCell(g, r + 1, 2, [&] { return IssuerText(rs->GetFldAsString(QStringLiteral("AI_Elib"))); });
    PutCell(g, r + 1, 13, [&] { return FormatDate(rs->Fields()->Item(QStringLiteral("AI_DatEl"))->Value()); });
    PutCell(g, r + 1, 21, [&] { return TrimmedField(rs, "Adr_Loc"); });
    PutCell(g, r + 2, 3, [&] { return TrimmedField(rs, "Adr_Str"); });
    PutCell(g, r + 2, 14, [&] { return TrimmedField(rs, "Adr_Nr"); });
    PutCell(g, r + 2, 17, [&] { return TrimmedField(rs, "Adr_Bloc"); });
    PutCell(g, r + 2, 20, [&] { return TrimmedField(rs, "Adr_Ap"); });
    PutCell(g, r + 2, 24, [&] { return CountyText(rs->GetFldAsLong(QStringLiteral("Adr_Sec")), TrimmedField(rs, "Adr_Jud")); });
}

}  // namespace corvalt::lists::mod_LsAdev
