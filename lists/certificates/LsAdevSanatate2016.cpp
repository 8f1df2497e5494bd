/*
 * Fills the sick-leave health certificate on a grid template and supplies shared blocks that take
 * their row numbers as parameters. The window's controls are read into HealthChoices, which set
 * the month window of the SQL over live and archived certificates; the results are written as
 * person, day-table and last-certificate blocks. Blocks that insert rows return how many, and the
 * caller adds these shifts to the template rows below them, so the order of the calls matters. The
 * last-certificate column reads its codes back from the cells the day table wrote. Once the grid
 * has been prepared, an early stop has to go through EndFillingOnStop, directly or by
 * StopAfterFailure.
 */
#include "lists/certificates/LsAdevSanatate2016.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/certificates/AdevDrawn.h"
#include "lists/certificates/TemplateCertificate.h"
#include "platform/print/TabulorGrid.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/wfZorvexInterface.h"
#include "time/sickleave/mod_FB.h"

namespace corvalt::lists {

namespace mod_FB = corvalt::time::mod_FB;

}  // namespace corvalt::lists

namespace corvalt::lists::mod_LsAdev {

namespace {

// The table rows of the form, before any row is inserted.
constexpr int kCols = 28;
// The lines take rows 20 to 30, so the closing row 31 is kDayFirst + kDayLines; the three numbers
// have to change together.
constexpr int kDayFirst = 20, kDayLines = 11;
constexpr int kLastClose = 31;
// The co-insured lines are rows 35 to 37, directly above the purpose row, which is therefore where
// extra co-insured rows are inserted. The signature rows 39 to 46 lie below both growing blocks.
constexpr int kHireRow = 33, kCoTitle = 34, kCoLines = 3, kPurposeRow = 38;
constexpr int kSignFirst = 39, kSignRows = 8;

// Goes as it stands between the parentheses of a NOT IN, so each code keeps its own quotes and its
// leading zero.
const char* const kExcluded = "'05', '06', '07', '09', '17', '51', '91', '92'";

// One source of certificates joined to the personal rows of their month, for the unit,
// the window and the employee.
QString source(bool archived, const QString& columns, const HealthChoices& c, const QString& more) {
    // With a month count of 0 the window is 0 to -1, a range no month satisfies, so the statement
    // stays valid and returns no rows.
    const SickLeaveWindow w = SickLeaveMonths(GCf_A_s, GCf_L_s, c.months, c.includingCurrent);
    // The personal number finds the certificates of each employee number the person has held in
    // the unit; the employee number is the fallback for a blank one. Only the personal number is
    // text from the data, hence the quoting.
    const QString who = c.cnp.trimmed().isEmpty()
                            ? QStringLiteral("F.Marca = ") + QString::number(c.marca)
                            : QStringLiteral("P.CNP = '") + DBUtils::QuoteSql(c.cnp) + QLatin1Char('\'');
    // The archive join also matches year and month. Without them a certificate would pair with
    // each archived month of the employee and its days would be summed several times.
    return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") +
           (archived ? QStringLiteral("pArhFoiBoala F JOIN pArhPerson P ON P.Cod_Unit = F.Cod_Unit AND P.Marca = "
                                      "F.Marca AND P.Anul = F.Anul AND P.Luna = F.Luna")
                     : QStringLiteral("pFoiBoala F JOIN pPerson P ON P.Cod_Unit = F.Cod_Unit AND P.Marca = F.Marca")) +
           QStringLiteral(" WHERE F.Cod_Unit = ") + QString::number(CCod_Unit) +
           QStringLiteral(" AND F.Anul * 12 + F.Luna >= ") + QString::number(w.first) +
           QStringLiteral(" AND F.Anul * 12 + F.Luna <= ") + QString::number(w.last) + QStringLiteral(" AND ") + who +
           more;
}

// The statement is logged before it runs, so a failing one is in the log too. A corvalt::Error is
// reported here and becomes null; callers only have to stop, not report again.
std::shared_ptr<stravon::DBRecordset> run(const QString& sql, const char* routine) {
    modApp::WriteExecLog(sql);
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& err) {
        ReportRecordsetError(QStringLiteral("Eroare la obtinerea recordset-ului mod_LsAdev::") + QLatin1String(routine),
                             err);
        return nullptr;
    }
}

// Width 1 draws the line and -1 takes it away, so the same call serves a block that is shown and
// one that is switched off.
void border(corvalt::print::TabulorGrid* g, int r, int c, int side, bool on) {
    TemplateStep([&] { g->SetBordersWidth(r, c, r, c, side, on ? 1 : -1); });
}

void merge(corvalt::print::TabulorGrid* g, int r, int c1, int c2) {
    TemplateStep([&] { g->SetCoveredCellsRowCol(r, c1, r, c2); });
}

}  // namespace

QString DottedDate(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

void PictureInCell(corvalt::print::TabulorGrid* g, int r, int c, const QByteArray& bytes) {
    TemplateStep([&] {
        g->SetCellKind(0, r, c, 52603);
        g->SetCellPicture(r, c, bytes, 2);
    });
}

// The total is reset here but the rows are appended, so the caller passes an empty vector. A blank
// day sum counts as 0 and still gives a row. An employee without sick leave returns true with no
// rows; only a null recordset returns false.
bool DayTable(bool exclude, std::vector<std::pair<QString, QString>>& rows, double& total) {
    const auto rs = GetRcsLsAdevZileCodIAS(exclude);
    if (!rs) return false;
    total = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        const corvalt::Value days = rs->Fields()->Item(QStringLiteral("ZBCal"))->Value();
        const double d = BlankValue(days) ? 0 : days.toDouble();
        total += d;
        rows.emplace_back(rs->GetFldAsString(QStringLiteral("CodIAS")), DaysText(d));
    }
    return true;
}

// Months are numbered on one line, so a window crosses the year end without special cases:
// December 2019 is 24240 and January 2020 is 24241. For March 2020 (24243) and a count of 12, the
// window is 24231 to 24242, March 2019 to February 2020; with the current month it is 24232 to
// 24243. A count of 0 or less gives the default window, whose first month is after its last.
SickLeaveWindow SickLeaveMonths(int year, int month, int count, bool includingCurrent) {
    const int32_t c = year * 12 + month;
    if (count <= 0) return {};
    return includingCurrent ? SickLeaveWindow{c - count + 1, c} : SickLeaveWindow{c - count, c - 1};
}

// At most six digits are taken, so the conversion cannot overflow; a seventh digit is ignored. A
// sign or a letter in front gives no match and so 0.
int LeadingNumber(const QString& text) {
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^\\s*(\\d{1,6})")).match(text);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Each control is looked up by name and type, and one that is not found leaves its default. The
// month box is accepted either as a bound text box or as a plain line edit.
HealthChoices ReadHealthChoices(AdevWindow& w) {
    HealthChoices c;
    if (auto* box = w.control<fernholt::DBTextBox>(QStringLiteral("DBtx_NrL")))
        c.months = LeadingNumber(box->Text());
    else if (auto* line = w.control<QLineEdit>(QStringLiteral("DBtx_NrL")))
        c.months = LeadingNumber(line->text());
    if (auto* box = w.control<fernholt::DBCheckBox>(QStringLiteral("ck_IncLC"))) c.includingCurrent = box->Value() != 0;
    if (auto* box = w.control<zenthor::TextDate>(QStringLiteral("TxDt_DataAdev"))) {
        const QStringList parts =
            box->CDateYMD().split(QRegularExpression(QStringLiteral("[^0-9]")), Qt::SkipEmptyParts);
        // The parts are taken as year, month, day. Anything but three numbers leaves the date
        // invalid, which later prints as an empty cell.
        if (parts.size() == 3) c.date = QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
    }
    if (auto* serv = w.control<QLineEdit>(QStringLiteral("Tx_Serv"))) c.purpose = serv->text();
    const auto pers = w.Employees();
    // The grid may stand before its first or after its last row; then the personal number stays
    // empty and the employee number 0.
    if (pers && !pers->Eof() && !pers->Bof()) {
        c.cnp = pers->GetFldAsString(QStringLiteral("CNP"));
        c.marca = pers->GetFldAsLong(QStringLiteral("Marca"));
    }
    return c;
}

// For March 2020 with the current month, D is 1 April: a certificate of 20 March gives 20 March
// and one of 5 April gives 31 March. One dated 1 April gives 1 April, or 31 March with
// `dayBeforeFromD`. Without the current month the result is 29 February, whatever the certificate
// date, even an invalid one.
QDate SickLeavePeriodEnd(int year, int month, bool includingCurrent, const QDate& certificate, bool dayBeforeFromD) {
    const QDate monthStart(year, month, 1);
    if (!includingCurrent) return monthStart.addDays(-1);
    const QDate d = monthStart.addMonths(1);
    if (!certificate.isValid()) return QDate();
    const bool past = dayBeforeFromD ? certificate >= d : certificate > d;
    return past ? d.addDays(-1) : certificate;
}

// A null type index becomes -1, which matches no WHEN because the indexes start at 0, and so
// reaches the ELSE. That ELSE keeps the expression from being null; a null would make the NOT IN
// test of DaysPerCodeSql drop the certificate silently.
QString EffectiveCodeSql() {
    QString byIndex = QStringLiteral("CASE COALESCE(F.CodBoala, -1)");
    for (int16_t i = 0; i < mod_FB::kNrTipuriFB; ++i)
        byIndex += QStringLiteral(" WHEN %1 THEN '%2'").arg(i).arg(mod_FB::GetCodIAS(i));
    byIndex += QStringLiteral(" ELSE '' END");
    return QStringLiteral("CASE WHEN TRIM(COALESCE(F.CodIAS, '')) <> '' THEN TRIM(F.CodIAS) ELSE ") + byIndex +
           QStringLiteral(" END");
}

// UNION ALL is needed: a plain UNION would merge equal rows, so two certificates of 5 days under
// the same code would sum to 5 instead of 10. Grouping happens outside the union, so a code found
// in both the live and the archived table gives one row.
QString DaysPerCodeSql(const HealthChoices& c, bool exclude) {
    const QString code = EffectiveCodeSql();
    const QString columns = code + QStringLiteral(" AS CodIAS, F.ZBCal AS ZBCal");
    const QString more = exclude ? QStringLiteral(" AND ") + code + QStringLiteral(" NOT IN (") +
                                       QLatin1String(kExcluded) + QLatin1Char(')')
                                 : QString();
    return QStringLiteral("SELECT X.CodIAS, SUM(X.ZBCal) AS ZBCal FROM (") + source(false, columns, c, more) +
           QStringLiteral(" UNION ALL ") + source(true, columns, c, more) +
           QStringLiteral(") X GROUP BY X.CodIAS ORDER BY X.CodIAS");
}

// The code is compared through the same expression DaysPerCodeSql groups by, so a code shown in
// the day table finds the certificates that were counted under it. Among equal end dates the later
// start wins.
QString LastCertificateSql(const HealthChoices& c, const QString& code) {
    const QString columns = QStringLiteral(
        "F.Cod_Diag AS cod_diag, TRIM(CASE WHEN TRIM(COALESCE(F.Se_CCMi, '')) <> '' THEN F.Se_CCMi ELSE "
        "COALESCE(F.Se_CCM, '') END) AS se_ccm, TRIM(CASE WHEN TRIM(COALESCE(F.Nr_CCMi, '')) <> '' THEN F.Nr_CCMi "
        "ELSE COALESCE(F.Nr_CCM, '') END) AS nr_ccm, F.D_InFB AS D_InFB, F.D_SfFB AS D_SfFB, F.DataAcordCM AS "
        "DataAcordCM");
    const QString more = QStringLiteral(" AND ") + EffectiveCodeSql() + QStringLiteral(" = '") +
                         DBUtils::QuoteSql(code.trimmed()) + QLatin1Char('\'');
    // Certificates without an end date last, on both engines.
    return QStringLiteral("SELECT X.cod_diag, X.se_ccm, X.nr_ccm, X.D_InFB, X.D_SfFB, X.DataAcordCM FROM (") +
           source(false, columns, c, more) + QStringLiteral(" UNION ALL ") + source(true, columns, c, more) +
           QStringLiteral(") X ORDER BY CASE WHEN X.D_SfFB IS NULL THEN 1 ELSE 0 END, X.D_SfFB DESC, X.D_InFB DESC "
                          "LIMIT 1");
}

// The choices are read again from the current form at each call, not from the window handed to the
// builder, so both readings follow the controls as they stand at that moment. With no form the
// result is null, which the callers treat as a stop.
std::shared_ptr<stravon::DBRecordset> GetRcsLsAdevZileCodIAS(bool exclude) {
    if (!FormObj()) return nullptr;
    return run(DaysPerCodeSql(ReadHealthChoices(*FormObj()), exclude), "GetRcsLsAdevZileCodIAS");
}

std::shared_ptr<stravon::DBRecordset> GetRcsLsAdevUltimulCM(const QString& code) {
    if (!FormObj()) return nullptr;
    return run(LastCertificateSql(ReadHealthChoices(*FormObj()), code), "GetRcsLsAdevUltimulCM");
}

// The tolerance lets a sum of fractions that misses a whole number by rounding error print as
// whole. Other values lose their padding zeros: 2.5 is formatted as 2.5000 and printed as 2.5.
QString DaysText(double days) {
    if (std::fabs(days - std::round(days)) < 1e-9) return QString::number(std::llround(days));
    return QString::number(days, 'f', 4).remove(QRegularExpression(QStringLiteral("0+$")));
}

void EndFillingOnStop(corvalt::print::TabulorGrid* g) {
    if (!g) return;
    TemplateStep([&] { g->SetBatchDraw(false); });
    TemplateStep([&] { g->SetRepaint(true); });
}

void StopAfterFailure(corvalt::print::TabulorGrid* g) {
    wfZorvexInterface::SetTextLCD(QString());
    wfZorvexInterface::SetBusy(false);
    EndFillingOnStop(g);
}

// Returns 0 when the insertion did not succeed, so the shift the callers add to later rows matches
// the real grid.
int InsertRowsLike(corvalt::print::TabulorGrid* g, int at, int count, int model) {
    if (count <= 0) return 0;
    bool ok = false;
    TemplateStep([&] { ok = g->InsertRows(at, count); });
    if (!ok) return 0;
    // A model at or below the insertion point has moved down with the rest. With 2 rows inserted
    // at 31, model 30 stays at 30, while model 31 would now be row 33.
    const int from = model >= at ? model + count : model;
    const int height = g->sheet().row(from).height;
    // The model's merges are collected first, so that no merging happens while the sheet's own
    // list is being walked. Only merges that lie within the one row are repeated.
    std::vector<std::pair<int, int>> spans;
    for (const corvalt::print::Span& s : g->sheet().spans())
        if (s.r1 == from && s.r2 == from) spans.emplace_back(s.c1, s.c2);
    for (int r = at; r < at + count; ++r) {
        TemplateStep([&] { g->CopyBlock(from, 1, from, g->GetColCount(), r, 1); });
        for (auto [c1, c2] : spans) merge(g, r, c1, c2);
        TemplateStep([&] { g->SetRowHeight(r, height); });
    }
    return count;
}

std::vector<std::pair<QString, QString>> CoInsuredOf(const std::shared_ptr<stravon::DBRecordset>& rs) {
    std::vector<std::pair<QString, QString>> out;
    TemplateStep([&] {
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            out.emplace_back(rs->GetFldAsString(QStringLiteral("PINume")),
                             rs->GetFldAsString(QStringLiteral("CNP_PersIn")));
        // The callers go on reading the employee's own fields from this recordset, so it has to be
        // back on a row after the walk.
        rs->MoveFirst();
    });
    return out;
}

// With the title in row 34, 3 lines and 5 persons, 2 rows are inserted at 38 on the model of row
// 37, and the block ends at row 39. The block is only hidden when off, so nothing below it moves
// and the shift is 0.
int CoInsuredBlock(corvalt::print::TabulorGrid* g, int title, int lines, bool on,
                   const std::shared_ptr<stravon::DBRecordset>& rs) {
    if (!on) {
        TemplateStep([&] { g->HideRows(title, title + lines, true); });
        border(g, title, 6, 4, false);
        for (int r = title + 1; r <= title + lines; ++r) {
            border(g, r, 10, 4, false);
            border(g, r, 22, 4, false);
        }
        return 0;
    }
    const auto people = CoInsuredOf(rs);
    const int extra = InsertRowsLike(g, title + lines + 1, std::max(0, int(people.size()) - lines), title + lines);
    const int last = title + lines + extra;
    TemplateStep([&] { g->HideRows(title, last, false); });
    border(g, title, 6, 4, true);
    for (int r = title + 1; r <= last; ++r) {
        border(g, r, 10, 4, true);
        border(g, r, 22, 4, true);
    }
    const int32_t sex = rs->GetFldAsLong(QStringLiteral("Sex"));
    PutCell(g, title, 3, [&] { return BySex(sex, QStringLiteral("Domnul"), QStringLiteral("Doamna")); });
    PutCell(g, title, 6, [&] { return rs->GetFldAsString(QStringLiteral("Nume")); });
    // Lines beyond the last person are written empty, so no template text remains in them.
    for (int k = 0; title + 1 + k <= last; ++k) {
        const bool has = size_t(k) < people.size();
        PutCell(g, title + 1 + k, 10, [&] { return has ? people[size_t(k)].first : QString(); });
        PutCell(g, title + 1 + k, 22, [&] { return has ? people[size_t(k)].second : QString(); });
    }
    return extra;
}

// The merges are made in both cases; `on` only decides the texts and the lines, so the row keeps
// one layout.
void HireDateRow(corvalt::print::TabulorGrid* g, int row, int lastCol, bool on,
                 const std::shared_ptr<stravon::DBRecordset>& rs) {
    merge(g, row, 3, 5);
    merge(g, row, 6, 16);
    merge(g, row, 17, 26);
    merge(g, row, 27, lastCol);
    const int32_t sex = rs->GetFldAsLong(QStringLiteral("Sex"));
    PutCell(g, row, 3, [&] { return on ? BySex(sex, QStringLiteral("Domnul"), QStringLiteral("Doamna")) : QString(); });
    PutCell(g, row, 6, [&] { return on ? rs->GetFldAsString(QStringLiteral("Nume")) : QString(); });
    PutCell(g, row, 17, [&] {
        return on ? QStringLiteral("este") + BySex(sex, QStringLiteral(" angajatul "), QStringLiteral(" angajata ")) +
                        QStringLiteral("societatii noastre din data de")
                  : QString();
    });
    PutCell(g, row, 27, [&] { return on ? rs->GetFldAsString(QStringLiteral("DataUnit")) : QString(); });
    border(g, row, 6, 4, on);
    border(g, row, 27, 4, on);
}

void PurposeRow(corvalt::print::TabulorGrid* g, int row, const QString& purpose, int32_t sex) {
    // An empty purpose leaves the row exactly as the template has it.
    if (purpose.isEmpty()) return;
    PutCell(g, row, 3, [&] {
        return QStringLiteral("Prezenta serveste sus-numit") + BySex(sex, QStringLiteral("ului"), QStringLiteral("ei")) +
               QStringLiteral(" la: ") + purpose;
    });
}

// The caller has to tell two empty results apart: a code without a certificate returns true and
// leaves its cell blank, while a failed reading returns false and stops the form.
bool LastCertificateText(const QString& code, QString& text) {
    text.clear();
    const auto rs = GetRcsLsAdevUltimulCM(code);
    if (!rs) return false;
    if (rs->Eof()) return true;
    TemplateStep([&] {
        text = QStringLiteral("Seria:") + rs->GetFldAsString(QStringLiteral("se_ccm")) + QStringLiteral(" Nr:") +
               rs->GetFldAsString(QStringLiteral("nr_ccm")) + QStringLiteral(" Cod diag:") +
               rs->GetFldAsString(QStringLiteral("cod_diag")) + QStringLiteral(" Valabil pana:") +
               FormatDate(rs->Fields()->Item(QStringLiteral("D_SfFB"))->Value());
    });
    return true;
}

corvalt::print::TabulorGrid* BeginHealthForm(const QString& gridName, const QString& templateName) {
    corvalt::print::TabulorGrid* g = BeginBuild(gridName);
    if (!g) return nullptr;
    if (ReloadTemplate(g, templateName)) return g;
    // BeginBuild has already started the filling here, so a template that fails to load must end
    // it; when BeginBuild itself returns null there is no grid to restore.
    EndFillingOnStop(g);
    return nullptr;
}

// The row numbers are those of the template, so the co-insured block comes last: it may insert
// rows at title + 4. On the 2016 form that is row 38, the purpose row, and a purpose written
// afterwards would land on an inserted line.
int WritePersonBlocks(corvalt::print::TabulorGrid* g, const PersonRows& rows,
                      const std::shared_ptr<stravon::DBRecordset>& rs, const HealthChoices& choices, bool hireDate,
                      bool coInsured) {
    const int32_t sex = rs->GetFldAsLong(QStringLiteral("Sex"));
    PutCell(g, rows.name, 10, [&] { return BySex(sex, QStringLiteral("domnul"), QStringLiteral("doamna")); });
    PutCell(g, rows.name, 13, [&] { return rs->GetFldAsString(QStringLiteral("Nume")); });
    IdentityRows(g, rs, IdentityPlace{rows.name + 1});
    HireDateRow(g, rows.hire, rows.hireLastCol, hireDate, rs);
    PurposeRow(g, rows.purpose, choices.purpose, sex);
    return CoInsuredBlock(g, rows.coInsured, kCoLines, coInsured, rs);
}

// With first row 20, 11 lines and 13 codes, 2 rows are inserted at 31, before the closing row, and
// rows 20 to 32 are filled. With fewer codes the spare lines are blanked, which
// WriteLastCertificates relies on to skip them.
int WriteDayTable(corvalt::print::TabulorGrid* g, const DayTableRows& t,
                  const std::vector<std::pair<QString, QString>>& days) {
    const int shift = InsertRowsLike(g, t.first + t.lines, std::max(0, int(days.size()) - t.lines), t.first + t.lines - 1);
    for (int r = t.first; r < t.first + t.lines + shift; ++r) {
        const size_t i = size_t(r - t.first);
        const bool has = i < days.size();
        PutCell(g, r, 5, [&] { return has ? days[i].first : QString(); });
        PutCell(g, r, 9, [&] { return has ? days[i].second : QString(); });
        merge(g, r, 16, t.lastCol);
        border(g, r, 16, 3, true);
        border(g, r, 16, 4, true);
        PutCell(g, r, 16, [] { return QString(); });
        if (t.heights) TemplateStep([&] { g->SetRowHeight(r, 0); });
    }
    return shift;
}

// Runs after WriteDayTable and takes its result as `shift`. The closing row is passed already
// moved, while the heading row lies above the insertion and keeps its number. A failed reading
// returns at once with the earlier rows already written, and the caller ends the filling.
bool WriteLastCertificates(corvalt::print::TabulorGrid* g, const DayTableRows& t, int shift, int headingRow,
                           int closingRow, const QString& heading) {
    merge(g, headingRow, 16, t.lastCol);
    PutCell(g, headingRow, 16, [&] { return heading; });
    for (int side : {2, 3, 4}) border(g, headingRow, 16, side, true);
    merge(g, closingRow, 16, t.lastCol);
    border(g, closingRow, 16, 3, true);
    border(g, closingRow, 16, 4, true);
    for (int r = t.first; r < t.first + t.lines + shift; ++r) {
        // The code comes from the cell, not from the list of days, so column 5 must still hold the
        // bare code. There is one query for each row that has a code.
        const QString code = g->GetCellValue(r, 5);
        QString text;
        if (!code.isEmpty() && !LastCertificateText(code, text)) return false;
        merge(g, r, 16, t.lastCol);
        border(g, r, 16, 3, true);
        border(g, r, 16, 4, true);
        PutCell(g, r, 16, [&] { return text; });
        if (t.heights) TemplateStep([&] { g->SetRowHeight(r, code.isEmpty() ? 0 : 40); });
    }
    return true;
}

bool HasRegister(const std::shared_ptr<stravon::DBRecordset>& unit) {
    const corvalt::Value ra = unit->Fields()->Item(QStringLiteral("ra"))->Value();
    return !BlankValue(ra) && ra.toText().trimmed() != QLatin1String("0");
}

// The blocks are filled from the lower insertion point to the upper one: the co-insured rows
// first, then the day table. That way the template row numbers still hold when each block is
// written, and only the signatures need both shifts.
void LsAdevSanatate2016(AdevWindow& window, const BuilderCall& call) {
    // A flag list shorter than four is accepted; a missing flag reads as false.
    auto flag = [&](size_t i) { return i < call.flags.size() && call.flags[i]; };
    // The flags go by position: the co-insured persons, the last-certificate column, the hire-date
    // sentence, and the leaving out of the kExcluded codes.
    const bool cuCoasig = flag(0), cuUltCM = flag(1), cuDataAng = flag(2), fara567 = flag(3);
    corvalt::print::TabulorGrid* g = BeginHealthForm(QStringLiteral("Tabulor2"), QStringLiteral("AdeverintaSanatate2016"));
    if (!g) return;
    const HealthChoices choices = ReadHealthChoices(window);
    const QString headerFile = QStringLiteral("antet_adevsan.jpg");
    // Decided once, before anything is written: the same answer hides the unit's text rows here
    // and places the picture at the end.
    const bool header = PictureUsable(AntetPath(headerFile));

    PutCell(g, 4, 3, [&] { return call.nrAdev >= 1 ? QString::number(call.nrAdev) : QString(); });
    PutCell(g, 4, 9, [&] { return DottedDate(choices.date); });
    // The same seven cells the other branch fills with the unit's data, emptied before their rows
    // are hidden.
    const std::pair<int, int> unitCells[] = {{1, 2}, {2, 2}, {3, 2}, {3, 15}, {2, 15}, {2, 23}, {3, 23}};
    if (header) {
        for (auto [r, c] : unitCells) PutCell(g, r, c, [] { return QString(); });
        TemplateStep([&] { g->HideRows(1, 3, true); });
        TemplateStep([&] { g->SetMargins(0, 120, 0, 0); });
    } else {
        const auto unit = UnitRows(4);
        if (!unit) return EndFillingOnStop(g);
        auto text = [&](const char* f) { return unit->GetFldAsString(QLatin1String(f)); };
        // Each unit row writes the same cells, so the last one read is what stays.
        for (; !unit->Eof(); unit->MoveNext()) {
            PutCell(g, 1, 2, [&] { return text("denunit"); });
            PutCell(g, 2, 2, [&] { return text("adrloc"); });
            PutCell(g, 3, 2,
                    [&] { return StreetText(text("adrstr")) + QStringLiteral(", NR. ") + text("adrnr"); });
            PutCell(g, 3, 15, [&] { return QStringLiteral("R.C. ") + (HasRegister(unit) ? text("reg") : QString()); });
            PutCell(g, 2, 15, [&] { return QStringLiteral("COD FISCAL ") + text("codfiscal"); });
            PutCell(g, 2, 23, [&] { return QStringLiteral("TEL. ") + text("telefon"); });
            PutCell(g, 3, 23, [&] { return QStringLiteral("FAX. ") + text("fax"); });
        }
    }

    const auto rs = GetRcsLsAdevSan();
    if (StopsOn(rs)) return EndFillingOnStop(g);
    // Insertions here happen at row 38, below the day table, so rows 16 to 31 keep their numbers
    // for the steps that follow.
    const int coShift = WritePersonBlocks(g, {6, kHireRow, kCols, kPurposeRow, kCoTitle}, rs, choices, cuDataAng, cuCoasig);

    PutCell(g, 17, 6, [&] {
        return DottedDate(SickLeavePeriodEnd(GCf_A_s, GCf_L_s, choices.includingCurrent, choices.date, false));
    });

    // The day table: one code a row, rows inserted before its closing row for the codes
    // the table's lines do not hold.
    const DayTableRows table{kDayFirst, kDayLines, 25, true};
    std::vector<std::pair<QString, QString>> days;
    double total = 0;
    if (!DayTable(fara567, days, total)) return StopAfterFailure(g);
    const int dayShift = WriteDayTable(g, table, days);
    // Under the default rounding mode a half goes to the even number: a total of 12.5 prints as 12
    // and 13.5 as 14, while the lines of the table keep their fractions.
    PutCell(g, 16, 27, [&] { return DaysText(std::nearbyint(total)); });
    PutCell(g, 16, 23, [&] { return QString::number(choices.months); });
    // The certificates are only queried when the flag asks for them. With 2 inserted rows the
    // closing row passed is 33.
    if (cuUltCM &&
        !WriteLastCertificates(g, table, dayShift, 19, kLastClose + dayShift,
                               QStringLiteral("Seria si numarul certificatului de concediu medical anterior, pentru "
                                              "codul de diagnostic ..... valabil pana la .....")))
        return StopAfterFailure(g);

    // The signers, capacity above name, from the left and the right column.
    const int top = kSignFirst + dayShift + coShift;
    LoadAdevSemnaturi();
    // Eight rows hold four signers of two rows each in both columns. With 2 rows inserted by each
    // block they start at row 43.
    for (int r = top; r < top + kSignRows; ++r) {
        PutCell(g, r, 3, [] { return QString(); });
        PutCell(g, r, 16, [] { return QString(); });
    }
    int printed = 0;
    for (int side = 0; side < 2; ++side) {
        const int col = side == 0 ? 3 : 16;
        int n = 0;
        // A signer counts only when the capacity is filled in; a name alone is skipped. Filled
        // slots close up: with slots 0 and 2 in use, the second signer goes to top + 2 and leaves
        // no gap.
        for (size_t k = 0; k < 4; ++k) {
            const QString role = AdevSemnaturi[size_t(side)][1][k];
            if (role.trimmed().isEmpty()) continue;
            PutCell(g, top + 2 * n, col, [&] { return role; });
            PutCell(g, top + 2 * n + 1, col, [&] { return AdevSemnaturi[size_t(side)][0][k]; });
            ++n;
            ++printed;
        }
    }
    // The signature picture of the user's account is used only when neither column printed a
    // signer, since it covers rows from `top` on, where the left column would stand.
    if (printed == 0) {
        QString account;
        TemplateStep([&] { account = wfZorvexInterface::GetUserName().Account; });
        const QByteArray bytes = drawn::BytesOf(AntetPath(QStringLiteral("SemnaturaAS2016_") + account + QStringLiteral(".bmp")));
        if (!bytes.isEmpty()) {
            TemplateStep([&] { g->SetCoveredCellsRowCol(top, 3, top + 6, 14); });
            PictureInCell(g, top, 3, bytes);
        }
    }
    if (header) SetHeaderPictureIfUsable(g, headerFile, 2);
    EndBuild(g);
}

void RegisterLsAdevSanatate2016() { RegisterBuilder(QStringLiteral("LsAdevSanatate2016"), LsAdevSanatate2016); }

namespace {
// Initialising this constant performs the registration along with the program's other statics, so
// the builder can be found by name without an explicit call. The comma expression only supplies a
// value to store.
const bool registered = (RegisterLsAdevSanatate2016(), true);
}

}  // namespace corvalt::lists::mod_LsAdev
