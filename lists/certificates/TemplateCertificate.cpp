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

namespace mod_LsAdev {

bool ReloadTemplate(corvalt::print::TabulorGrid* grid, const QString& name) {
    if (!grid) return false;
    const QString path = lists::HostTemplateFolder() + name + QStringLiteral(".ogl");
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

bool BlankValue(const corvalt::Value& v) { return v.isNull() || v.isEmpty() || v.toText().trimmed().isEmpty(); }

QString TrimmedField(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    const corvalt::Value v = rs->Fields()->Item(QLatin1String(name))->Value();
    return BlankValue(v) ? QString() : v.toText().trimmed();
}

QString WindowDate(AdevWindow& window, const QString& name) {
    auto* box = window.control<zenthor::TextDate>(name);
    if (!box) return QString();
    const QStringList parts = box->CDateYMD().split(QRegularExpression(QStringLiteral("[^0-9]")), Qt::SkipEmptyParts);
    return parts.size() == 3 ? parts[2] + QLatin1Char('.') + parts[1] + QLatin1Char('.') + parts[0] : QString();
}

std::shared_ptr<stravon::DBRecordset> UnitRows(int type, const QString& traced) {
    const QString sql = UnitBlockSql(type);
    modApp::WriteExecLog(traced.isEmpty() ? sql : traced);
    std::shared_ptr<stravon::DBRecordset> unit;
    try {
        unit = DBConn->Execute(sql);
    } catch (const corvalt::Error& err) {
        ReportRecordsetError(QStringLiteral("Eroare la obtinerea recordset-ului mod_LsAdev::UnitBlock"), err);
    }
    return StopsOn(unit) ? nullptr : unit;
}

void PutCell(corvalt::print::TabulorGrid* grid, int row, int col, const std::function<QString()>& text) {
    TemplateStep([&] { grid->SetCellValue(row, col, text()); });
}

void IdentityRows(corvalt::print::TabulorGrid* g, const std::shared_ptr<stravon::DBRecordset>& rs, int top) {
    const int a = top, b = top + 1, c = top + 2;
    PutCell(g, a, 4, [&] { return rs->GetFldAsString(QStringLiteral("CNP")); });
    PutCell(g, a, 13, [&] { return modLsUtils::GetAITip_Den(rs->GetFldAsLong(QStringLiteral("AI_Tip")), false); });
    PutCell(g, a, 17, [&] { return TrimmedField(rs, "AI_Ser"); });
    PutCell(g, a, 20, [&] { return TrimmedField(rs, "AI_Nr"); });
    PutCell(g, b, 2, [&] { return IssuerText(rs->GetFldAsString(QStringLiteral("AI_Elib"))); });
    PutCell(g, b, 13, [&] { return FormatDate(rs->Fields()->Item(QStringLiteral("AI_DatEl"))->Value()); });
    PutCell(g, b, 21, [&] { return TrimmedField(rs, "Adr_Loc"); });
    PutCell(g, c, 3, [&] { return TrimmedField(rs, "Adr_Str"); });
    PutCell(g, c, 14, [&] { return TrimmedField(rs, "Adr_Nr"); });
    PutCell(g, c, 17, [&] { return TrimmedField(rs, "Adr_Bloc"); });
    PutCell(g, c, 20, [&] { return TrimmedField(rs, "Adr_Ap"); });
    PutCell(g, c, 24, [&] { return CountyText(rs->GetFldAsLong(QStringLiteral("Adr_Sec")), TrimmedField(rs, "Adr_Jud")); });
}

}  // namespace mod_LsAdev
