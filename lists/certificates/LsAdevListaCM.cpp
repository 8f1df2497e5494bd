// The list of an employee's medical certificates on Tabulor1: landscape, the page
// heading with the period, the employee's box and the table heading on every page, two
// lines per certificate, the days per code (on a page of its own, under the box again,
// when the page has fewer than 7 rows left), the signers, the preview.
#include "lists/certificates/LsAdevListaCM.h"

#include <QFont>

#include <cmath>

#include "controls/bound/DBCheckBox.h"
#include "data/DBRecordset.h"
#include "lists/certificates/LsAdevSal.h"
#include "lists/certificates/AdevDrawn.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Regional.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfZorvexInterface.h"
#include "time/sickleave/mod_FB.h"

namespace corvalt::lists {

namespace mod_FB = corvalt::time::mod_FB;

using corvalt::Value;
using namespace mod_LsAdev::drawn;

}  // namespace corvalt::lists

namespace corvalt::lists::mod_LsAdev {

namespace {

constexpr int kHeadingSize = 8;

// A date of a record: a date value or its ISO text; false for none.
bool dateOf(const Value& v, corvalt::Date& d) {
    if (v.isNull() || v.isEmpty()) return false;
    if (v.isDate()) {
        d = v.toDate().datePart();
        return true;
    }
    return corvalt::Date::fromIso(v.toText().trimmed(), d);
}

corvalt::Date firstDayOf(int index) {
    return corvalt::Date::fromYmd((index - 1) / 12, (index - 1) % 12 + 1, 1);
}

QString dotted(const corvalt::Date& d) {
    return FormatDate(Value(d));
}

double numberOf(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field) {
    const Value v = FieldValue(rs, field);
    if (v.isNull() || v.isEmpty() || v.toText().trimmed().isEmpty()) return 0;
    return v.toDouble();
}

QString storedCode(const std::shared_ptr<stravon::DBRecordset>& rs) {
    const Value v = FieldValue(rs, "CodIAS");
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

QString codeOf(const std::shared_ptr<stravon::DBRecordset>& rs) {
    return mod_FB::CodIASEfectiv(storedCode(rs), int16_t(numberOf(rs, "CodBoala"))).trimmed();
}

// "#####0.0000" with the system's decimal separator; nothing for no value.
QString dailyBase(const std::shared_ptr<stravon::DBRecordset>& rs) {
    const Value v = FieldValue(rs, "BazaZil");
    if (Plain(v).isEmpty()) return QString();
    return QString::number(AmountOf(v).toDouble(), 'f', 4)
        .replace(QLatin1Char('.'), corvalt::Regional::current().decimalSeparator);
}

// The two lines of the current certificate in rows r and r + 1.
void certificateLines(corvalt::print::TabulorGrid* g, int r, const std::shared_ptr<stravon::DBRecordset>& rs) {
    modLsStatis::SickLine l;
    l.series = Trimmed(rs, "Se_CCM");
    l.number = Trimmed(rs, "Nr_CCM");
    l.code = codeOf(rs);
    l.from = Slashed(FieldValue(rs, "D_InFB"));
    l.to = Slashed(FieldValue(rs, "D_SfFB"));
    l.fund = modLsStatis::FundText(storedCode(rs), l.code, numberOf(rs, "Aviz"));
    l.employerDays = Plain(FieldValue(rs, "ZBU"));
    l.fundDays = Plain(FieldValue(rs, "ZBA"));
    l.employerAmount = Plain(FieldValue(rs, "LBU"));
    l.fundAmount = Plain(FieldValue(rs, "LBA"));
    l.base = dailyBase(rs);
    l.paid = Plain(AmountOf(FieldValue(rs, "ZBU")) + AmountOf(FieldValue(rs, "ZBA")));
    l.calendar = Plain(FieldValue(rs, "ZBCal"));
    l.cnpChild = Trimmed(rs, "CNPCopil");
    modLsStatis::DrawSickLine(g, r, l);
}

// The grid filling and the host's busy state of one build, ended on every way out:
// the grid draws again, the progress window is gone, the busy flag is off.
class Filling {
public:
    explicit Filling(corvalt::print::TabulorGrid* g) : g_(g) {}
    ~Filling() {
        if (filling_) end();
        if (progress_) wfZorvexInterface::Wrk().HideProgress();
        wfZorvexInterface::SetBusy(false);
    }
    void begin() {
        filling_ = true;
        Step([&] { g_->SetAutoRefresh(false); });
        Step([&] { g_->SetBatchDraw(true); });
        Step([&] { g_->SetRepaint(false); });
    }
    void end() {
        filling_ = false;
        Step([&] { g_->SetBatchDraw(false); });
        Step([&] { g_->SetAutoRefresh(true); });
        Step([&] { g_->SetRepaint(true); });
    }
    void showProgress(const QString& text) {
        progress_ = true;
        wfZorvexInterface::Wrk().ShowProgress(0, 0, 0, 100);
        wfZorvexInterface::Wrk().SetProgressText(text);
    }
    void hideProgress() {
        if (!progress_) return;
        progress_ = false;
        wfZorvexInterface::Wrk().HideProgress();
    }

private:
    corvalt::print::TabulorGrid* g_;
    bool filling_ = false;
    bool progress_ = false;
};

// The signers of rows 1 to 4 of the signature grid after the last row: each side's
// entries two rows apart, the role above the name, from the first of 8 rows added.
void signers(corvalt::print::TabulorGrid* g) {
    LoadAdevSemnaturi();
    const int s = g->GetRowCount() + 1;
    Step([&] { g->InsertRows(s, 8); });
    for (int r = s; r < s + 8; ++r) Step([&] { g->SetRowHeight(r, modLsUtils::CalcRowHeight(15, 1)); });
    for (int side = 0; side < 2; ++side) {
        const int c1 = side == 0 ? 2 : 11, c2 = side == 0 ? 10 : 18;
        int placed = 0;
        for (size_t k = 0; k < 4; ++k) {
            const QString role = AdevSemnaturi[size_t(side)][1][k].trimmed();
            if (role.isEmpty()) continue;
            const QString texts[2] = {role, AdevSemnaturi[size_t(side)][0][k].trimmed()};
            for (int i = 0; i < 2; ++i) {
                const int row = s + 2 * placed + i;
                Step([&] { g->SetCoveredCellsRowCol(row, c1, row, c2); });
                Step([&] { g->SetCellValue(row, c1, texts[i]); });
                Step([&] { g->SetCellAlignment(0, 0, row, c1, kLeft); });
            }
            ++placed;
        }
    }
}

// The blank rows after the last text would print as a page of their own: they go.
void trimBlankTail(corvalt::print::TabulorGrid* g) {
    const int rows = g->GetRowCount();
    int last = rows;
    const auto blank = [g](int r) {
        for (int c = 1; c <= g->GetColCount(); ++c)
            if (!g->GetCellValue(r, c).isEmpty()) return false;
        return true;
    };
    while (last > 0 && blank(last)) --last;
    if (last < rows) g->DeleteRows(last + 1, rows);
}

// The page heading: the landscape picture or the unit's lines the measuring wrote, no
// date or page number, the title and the period centred in bold.
void heading(corvalt::print::TabulorGrid* g, const QString& period) {
    const QString picture = AntetPath(QStringLiteral("antet_peisaj.jpg"));
    if (PictureUsable(picture)) {
        Step([&] { g->SetHeaderPicture(picture, 2); });
        for (int line = 1; line <= 5; ++line)
            Step([&] { g->SetHeaderText(line, 1, QString(), kHeadingSize, false); });
    } else {
        // No picture of an earlier certificate stays.
        Step([&] { g->SetHeaderPicture(QString(), 2); });
    }
    for (int line = 1; line <= 5; ++line) Step([&] { g->SetHeaderText(line, 3, QString(), kHeadingSize, false); });
    QFont font(QStringLiteral("Arial Narrow"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    const QString texts[2] = {QStringLiteral("Lista certificatelor medicale la angajati in perioada"), period};
    for (int i = 0; i < 2; ++i) {
        Step([&] { g->SetHeaderText(6 + i, 2, texts[i], kHeadingSize, true); });
        Step([&] { g->SetHeaderFooterFont(0, 6 + i, 2, font); });
    }
}

// After the preview nothing of the list stays on the grid for the next certificate:
// heading lines 1 to 7, the picture, the footer the measuring wrote, the cells.
void emptyAfterPreview(corvalt::print::TabulorGrid* g) {
    for (int line = 1; line <= 7; ++line)
        for (int part = 1; part <= 3; ++part)
            Step([&] { g->SetHeaderText(line, part, QString(), kHeadingSize, false); });
    Step([&] { g->SetHeaderPicture(QString(), 2); });
    for (int line = 1; line <= 3; ++line)
        for (int part = 1; part <= 3; ++part)
            Step([&] { g->SetFooterText(line, part, QString(), kHeadingSize, false); });
    Step([&] { modLsUtils::ClearListGrid(g); });
}

}  // namespace

QString PeriodTextCM(int working, int months, bool including, const Value& joined) {
    const int first = including ? working - months + 1 : working - months;
    // E: the last day of the working month, or of the month before it.
    const corvalt::Date end(firstDayOf(including ? working + 1 : working).serial() - 1);
    const corvalt::Date start = firstDayOf(first);
    corvalt::Date unit;
    if (dateOf(joined, unit) && unit > start) return dotted(unit) + QStringLiteral(" - ") + dotted(end);
    return QStringLiteral("01.") + modGenerals::LunAn(int16_t(start.month()), int16_t(start.year()), QStringLiteral(".")) +
           QStringLiteral(" - ") + dotted(end);
}

void SetColoaneCM(corvalt::print::TabulorGrid* g) {
    Step([&] { modLsStatis::SetSickColumns(g, 6); });
}

void PutAntetAngCM(corvalt::print::TabulorGrid* g, int row, const QString& name, const QString& cnp, int paidDays,
                   int calendarDays) {
    QFont font(QStringLiteral("Arial Narrow"), 10, QFont::Bold);
    Step([&] {
        modLsStatis::DrawSickPersonBox(g, row, name, cnp, QString::number(paidDays), QString::number(calendarDays),
                                       &font);
    });
}

void PutCapTabelCM(corvalt::print::TabulorGrid* g, int row) {
    Step([&] { modLsStatis::DrawSickCaptions(g, row); });
}

void AddSumeCodCM(stravon::DBRecordset& rs, modLsStatis::SickCodeTable& sums) {
    // The record as the list's helpers read it, without owning it.
    const std::shared_ptr<stravon::DBRecordset> r(&rs, [](stravon::DBRecordset*) {});
    // A code without a slot (an empty one too) adds nothing.
    modLsStatis::AddSickCodeDays(codeOf(r), numberOf(r, "ZBCal"), numberOf(r, "ZBU") + numberOf(r, "ZBA"), sums);
}

void PutTotalCodCM(corvalt::print::TabulorGrid* g, int row, const modLsStatis::SickCodeTable& sums, int paidDays,
                   int calendarDays) {
    Step([&] { modLsStatis::DrawSickCodeSummary(g, row, sums, paidDays, calendarDays); });
}

void LsAdevListaCM(AdevWindow& w, const BuilderCall&) {
    corvalt::print::TabulorGrid* g = w.printGrid(1);
    if (!g) return;
    const int months = int(modGenerals::Val(WindowText(w, QStringLiteral("DBtx_NrL"))));
    const auto* box = w.control<fernholt::DBCheckBox>(QStringLiteral("ck_IncLC"));
    const bool including = box && box->Value() > 0;
    const int32_t marca = CurrentMarca();
    Filling filling(g);
    wfZorvexInterface::SetBusy(true);
    // No month asked: no certificate, in the working month too.
    if (months < 1) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
        return;
    }
    const auto rs = modLsStatis::GetRcsStatisFoiBDet(marca, months, including);
    if (StopsOn(rs)) return;

    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se genereaza lista."));
    Step([&] { modLsUtils::ClearListGrid(g); });
    Step([&] { modLsUtils::EnableGridCommands(g, false); });
    Step([&] { g->SetLandscape(true); });
    Step([&] { modLsUtils::SetPageMargins(g); });
    const int16_t height = modLsUtils::CalcRowHeight(15, 1);
    int perPage = 49;
    Step([&] { perPage = modLsUtils::GetRowsPerPageRH(w.form(), g, height) - 1; });
    SetColoaneCM(g);
    rs->MoveFirst();
    const QString name = Trimmed(rs, "Nume");
    const QString cnp = Trimmed(rs, "CNP");
    filling.begin();
    heading(g, PeriodTextCM(GCf_A_s * 12 + GCf_L_s, months, including, FieldValue(rs, "DataUnit")));

    int count = 0;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) ++count;
    Step([&] { g->InsertRows(g->GetRowCount() + 1, 2 * count); });
    filling.showProgress(QStringLiteral("Marca : ") + QString::number(marca) + QStringLiteral(" - ") + name);

    modLsStatis::SickCodeTable sums{};
    int paid = 0, calendar = 0;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        paid += int(std::lround(numberOf(rs, "ZBU") + numberOf(rs, "ZBA")));
        calendar += int(std::lround(numberOf(rs, "ZBCal")));
        AddSumeCodCM(*rs, sums);
    }

    int cur = 1;
    int left = perPage;
    const auto employeeBox = [&] {
        PutAntetAngCM(g, cur, name, cnp, paid, calendar);
        left -= 2;
        cur += 2;
    };
    const auto tableHeading = [&] {
        PutCapTabelCM(g, cur);
        left -= 3;
        cur += 2;
    };
    const auto newPage = [&] {
        Step([&] { g->SetPageBreak(2, cur + 1, true); });
        left = perPage;
        cur += 1;
    };
    employeeBox();
    tableHeading();
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        if (left <= 1) {
            newPage();
            employeeBox();
            tableHeading();
        }
        cur += 1;
        Step([&] { certificateLines(g, cur, rs); });
        cur += 1;
        left -= 2;
    }
    // The code block is never cut by a page: with fewer than 7 rows left it opens the
    // next page under the box.
    if (left < 7) {
        newPage();
        employeeBox();
    } else {
        cur += 1;
    }
    PutTotalCodCM(g, cur, sums, paid, calendar);

    filling.hideProgress();
    for (int r = 1; r <= g->GetRowCount(); ++r) Step([&] { g->SetRowHeight(r, height); });
    filling.end();
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::SetTextLCD(QString());

    signers(g);
    Step([&] { trimBlankTail(g); });
    Step([&] { g->PrintPreview(0); });
    emptyAfterPreview(g);
}

void RegisterLsAdevListaCM() { RegisterBuilder(QStringLiteral("LsAdevListaCM"), &LsAdevListaCM); }

namespace {
const bool registered = (RegisterLsAdevListaCM(), true);
}

}  // namespace corvalt::lists::mod_LsAdev
