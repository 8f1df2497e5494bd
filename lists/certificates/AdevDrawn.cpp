#include "lists/certificates/AdevDrawn.h"

#include <QFile>

#include <cmath>
#include <QRegularExpression>

#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/certificates/AdevSalRecordsets.h"
#include "lists/certificates/LsAdevSal.h"
#include "lists/certificates/mod_LsAdev.h"
#include "platform/print/CellPainter.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Regional.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists {

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::mod_LsAdev::drawn {

void Page::label(int row, int c1, int c2, const QString& text, int align) const {
    Step([&] {
        if (c2 > c1) g->SetCoveredCellsRowCol(row, c1, row, c2);
        g->SetCellValue(row, c1, text);
        if (align >= 0) g->SetCellAlignment(0, 0, row, c1, align);
    });
}

void Page::boldLabel(int row, int c1, int c2, const QString& text, int align) const {
    label(row, c1, c2, text, align);
    Step([&] { g->SetTextFont(0, row, c1, bold); });
}

void Page::value(int row, int c1, int c2, const QString& text, int align) const {
    boldLabel(row, c1, c2, text, align);
    Step([&] { g->SetBordersWidth(row, c1, row, c2, 4, 1); });
}

void Page::lines(int r1, int c1, int r2, int c2, std::initializer_list<int> sides) const {
    for (int side : sides) Step([&] { g->SetBordersWidth(r1, c1, r2, c2, side, 1); });
}

void Page::title(int row, int cols) const {
    label(row, 1, cols, QStringLiteral("ADEVERINTA"), kCentre);
    Step([&] {
        QFont big = bold;
        big.setPointSize(18);
        g->SetTextFont(0, row, 1, big);
        g->SetRowHeight(row, 35);
    });
}

int32_t CurrentMarca() {
    AdevWindow* w = FormObj();
    const auto rs = w ? w->Employees() : nullptr;
    if (!rs || rs->Bof() || rs->Eof()) return 0;
    return rs->GetFldAsLong(QStringLiteral("Marca"));
}

std::shared_ptr<stravon::DBRecordset> Query(const QString& sql) {
    modApp::WriteExecLog(sql);
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error&) {
        return nullptr;
    }
}

corvalt::print::TabulorGrid* BeginCertificate(AdevWindow& w) {
    corvalt::print::TabulorGrid* g = w.printGrid(1);
    if (!g) return nullptr;
    Step([&] { g->Clear(3); });
    Step([&] { g->SetLandscape(false); });
    wfZorvexInterface::SetTextLCD(QStringLiteral("Va rugam sa asteptati. Se aduc datele..."));
    return g;
}

void StartDrawing(corvalt::print::TabulorGrid* g) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Va rugam sa asteptati. Se genereaza lista..."));
    wfZorvexInterface::SetBusy(true);
    Step([&] { modLsUtils::EnableGridCommands(g, false); });
}

void PurposeText(const Page& p, int r, int cols, const QString& text) {
    corvalt::print::TabulorGrid* g = p.g;
    Step([&] { g->SetCoveredCellsRowCol(r, 1, r + 1, cols); });
    Step([&] { g->SetCellValue(r, 1, text); });
    Step([&] { g->SetCellAlignment(0, 1, r, 1, 0); });
    FitMerged(p, r, 1, r + 1, cols);
    Step([&] {
        if (g->GetRowHeight(r) < g->GetRowHeight(r - 1)) g->SetRowHeight(r, g->GetRowHeight(r - 1));
    });
}

void PageHeader(const Page& p) {
    const QString antet = AntetPath(QStringLiteral("antet.jpg"));
    if (!PictureUsable(antet)) {
        Step([&] { TextPageHeader(p.g, p.bold); });
        return;
    }
    for (int line = 1; line <= 5; ++line)
        for (int part = 1; part <= 3; ++part)
            Step([&] { p.g->SetHeaderText(line, part, QString(), p.bold.pointSize(), false); });
    Step([&] { p.g->SetHeaderPicture(antet, 2); });
}

void Finish(const Page& p, int mode) {
    Step([&] { p.g->SetBatchDraw(false); });
    Step([&] { p.g->SetRepaint(true); });
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::SetTextLCD(QString());
    Step([&] { p.g->PrintPreview(mode); });
    modLsUtils::ClearListGrid(p.g);
}

void FitMerged(const Page& p, int r1, int c1, int r2, int c2) {
    corvalt::print::TabulorGrid* g = p.g;
    Step([&] {
        g->AutoFitRows(r1, c1, r2, c2);
        const QString text = g->GetCellValue(r1, c1);
        if (text.isEmpty()) return;
        double width = -2 * corvalt::print::CellPainter::kPadX;
        for (int c = c1; c <= c2; ++c) width += g->GetColWidth(c);
        const double h = corvalt::print::textHeight(corvalt::print::styleFont(g->sheet().style(r1, c1)), text, width, true);
        const int need = int(std::ceil(h + 2 * corvalt::print::CellPainter::kPadY + 1));
        int have = 0;
        for (int r = r1; r <= r2; ++r) have += g->GetRowHeight(r);
        if (have < need) g->SetRowHeight(r1, g->GetRowHeight(r1) + need - have);
    });
}

void SetUpPage(const Page& p, int cols, int rows, double left, double top, double right, double bottom) {
    corvalt::print::TabulorGrid* g = p.g;
    Step([&] { g->HideCols(0, 0, true); });
    Step([&] { g->HideRows(0, 0, true); });
    Step([&] { g->SetMargins(left, top, right, bottom); });
    Step([&] { g->SetTextFont(3, 0, 0, p.regular); });
    Step([&] { g->SetCellAlignment(3, 1, 0, 0, 8); });
    Step([&] {
        g->InsertCols(g->GetColCount() + 1, cols);
        g->SetColWidth(-1, 10);
    });
    Step([&] {
        g->InsertRows(g->GetRowCount() + 1, rows);
        g->SetRowHeight(-1, 25);
    });
}

QString NumberText(AdevWindow& w) {
    const QString nr = WindowText(w, QStringLiteral("DBtx_NrAdev"));
    return nr.isEmpty() || nr == QLatin1String("0") ? QString() : nr;
}

QString CertificateDate(AdevWindow& w) {
    auto* box = w.control<zenthor::TextDate>(QStringLiteral("TxDt_DataAdev"));
    if (!box) return QString();
    const QStringList parts =
        box->CDateYMD().split(QRegularExpression(QStringLiteral("[^0-9]")), Qt::SkipEmptyParts);
    if (parts.size() != 3) return QString();
    return parts[2].rightJustified(2, QLatin1Char('0')) + QLatin1Char('.') + parts[1].rightJustified(2, QLatin1Char('0')) +
           QLatin1Char('.') + parts[0];
}

void NumberRow(const Page& p, AdevWindow& w, int r) {
    p.boldLabel(r, 1, 3, QStringLiteral("Nr."));
    p.value(r, 4, 13, NumberText(w), kRight);
    p.boldLabel(r, 14, 14, QStringLiteral("/"), kCentre);
    p.value(r, 15, 24, CertificateDate(w), kCentre);
}

void PersonRows(const Page& p, const std::shared_ptr<stravon::DBRecordset>& rs, int r, const QString& joined,
                const QString& end) {
    const bool woman = IsWoman(rs);
    p.label(r, 4, 32, QStringLiteral("Prin prezenta se adevereste ca ") + (woman ? QStringLiteral("D-na") : QStringLiteral("D-nul")));
    p.value(r, 33, 64, rs->GetFldAsString(QStringLiteral("Nume")).left(30));
    p.label(r, 65, 65, QStringLiteral(","), kCentre);
    p.label(r + 1, 1, 4, QStringLiteral("CNP"));
    p.value(r + 1, 5, 17, Trimmed(rs, "CNP"));
    p.label(r + 1, 18, 34, QStringLiteral(", act de identitate"));
    QString kind;
    Step([&] { kind = modLsUtils::GetAITip_Den(rs->GetFldAsLong(QStringLiteral("AI_Tip")), false); });
    p.value(r + 1, 35, 38, kind);
    p.label(r + 1, 39, 44, QStringLiteral("seria"), kCentre);
    p.value(r + 1, 45, 48, Trimmed(rs, "AI_Ser"));
    p.label(r + 1, 49, 53, QStringLiteral("nr."), kCentre);
    p.value(r + 1, 54, 64, Trimmed(rs, "AI_Nr"));
    p.label(r + 1, 65, 65, QStringLiteral(","), kCentre);
    p.label(r + 2, 1, 10, QStringLiteral("eliberat de"));
    p.value(r + 2, 11, 41, Trimmed(rs, "AI_Elib").toUpper());
    p.label(r + 2, 42, 52, QStringLiteral("la data de"), kCentre);
    p.value(r + 2, 53, 64, Slashed(FieldValue(rs, "AI_DatEl")));
    p.label(r + 2, 65, 65, QStringLiteral(","), kCentre);
    p.label(r + 3, 1, 25, QStringLiteral("cu domiciliul in localitatea"));
    p.value(r + 3, 26, 64, Trimmed(rs, "Adr_Loc"));
    p.label(r + 3, 65, 65, QStringLiteral(","), kCentre);
    p.label(r + 4, 1, 6, QStringLiteral("strada"));
    p.value(r + 4, 7, 37, Trimmed(rs, "Adr_Str"));
    p.label(r + 4, 38, 42, QStringLiteral(", nr."));
    p.value(r + 4, 43, 50, Trimmed(rs, "Adr_Nr"));
    p.label(r + 4, 51, 56, QStringLiteral(", bloc"));
    p.value(r + 4, 57, 64, Trimmed(rs, "Adr_Bloc"));
    p.label(r + 4, 65, 65, QStringLiteral(","), kCentre);
    p.label(r + 5, 1, 6, QStringLiteral("apart."));
    p.value(r + 5, 7, 11, Trimmed(rs, "Adr_Ap"));
    p.label(r + 5, 12, 27, QStringLiteral(", judetul/sectorul"));
    int32_t sector = 0;
    Step([&] { sector = rs->GetFldAsLong(QStringLiteral("Adr_Sec")); });
    p.value(r + 5, 28, 49, CountyText(sector, Trimmed(rs, "Adr_Jud")));
    int32_t left = 0;
    Step([&] { left = rs->GetFldAsLong(QStringLiteral("Plecat")); });
    p.label(r + 5, 50, 65,
            (left == 0 ? QStringLiteral(", este angajat") : QStringLiteral(", a fost angajat")) +
                (woman ? QStringLiteral("a") : QString()) + QStringLiteral(" la"));
    p.value(r + 6, 1, 41, GCf_DenUnit.toText().trimmed());
    p.label(r + 6, 42, 54, QStringLiteral(", de la data de"));
    p.boldLabel(r + 6, 55, 64, joined, kCentre);
    p.label(r + 6, 65, 65, end, kCentre);
}

QString Plain(const corvalt::Currency& amount) {
    QString t = amount.toString();
    t.replace(QLatin1Char('.'), corvalt::Regional::current().decimalSeparator);
    return t;
}

corvalt::Currency AmountOf(const Value& v) {
    if (v.isNull() || v.isEmpty()) return corvalt::Currency();
    if (v.type() == Value::Type::String && v.toText().trimmed().isEmpty()) return corvalt::Currency();
    return v.toCurrency();
}

QString Plain(const Value& v) {
    if (v.isNull() || v.isEmpty()) return QString();
    if (v.type() == Value::Type::String && v.toText().trimmed().isEmpty()) return QString();
    return Plain(v.toCurrency());
}

QString Slashed(const Value& v, const QString& empty) {
    if (v.isNull() || v.isEmpty() || v.toText().trimmed().isEmpty()) return empty;
    QString out = FormatDate(v);
    if (out.isEmpty()) return empty;
    out.replace(QLatin1Char('.'), corvalt::Regional::current().dateSeparator);
    return out;
}

bool IsWoman(const std::shared_ptr<stravon::DBRecordset>& rs) {
    const Value v = FieldValue(rs, "Sex");
    if (v.isNull() || v.isEmpty() || v.toText().trimmed().isEmpty()) return true;
    return v.toInt32() != 0;
}

QString Trimmed(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field) {
    const Value v = FieldValue(rs, field);
    return v.isNull() || v.isEmpty() ? QString() : v.toText().trimmed();
}

Value FieldValue(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field) {
    if (!rs) return Value();
    const auto& f = rs->Fields()->Item(QLatin1String(field));
    return f ? f->Value() : Value();
}

QString UnitRowSql() {
    return QStringLiteral(
               "SELECT denunit, CAST(rj AS VARCHAR(10)) || '/' || CAST(rn AS VARCHAR(10)) || '/' || "
               "CAST(ra AS VARCHAR(10)) AS reg, codfiscal, adrloc, adrstr, adrnr, adrjud, telefon, fax FROM CFGCorvalt "
               "WHERE codnod = ") +
           QString::number(CCod_Unit);
}

QByteArray BytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void PictureCell(corvalt::print::TabulorGrid* g, int row, int col, const QByteArray& bytes) {
    Step([&] { g->SetCellAlignment(0, 0, row, col, kCentre); });
    Step([&] {
        g->SetCellKind(0, row, col, 52603);
        g->SetCellPicture(row, col, bytes, 2);
    });
}

void TraceMissingPicture() {
    // The file could not be opened for reading (error 53, file not found).
    modApp::WriteExecLog(QStringLiteral("Err.Number = 53"));
}

}  // namespace corvalt::lists::mod_LsAdev::drawn
