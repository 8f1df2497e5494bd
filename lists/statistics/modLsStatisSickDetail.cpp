#include "lists/statistics/modLsStatisSickDetail.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/statistics/modLsStatisColumns.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfZorvexInterface.h"
#include "time/sickleave/mod_FB.h"

namespace corvalt::lists {

namespace mod_FB = corvalt::time::mod_FB;

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::modLsStatis {

namespace {

double leading(const QString& text) {
    static const QRegularExpression lead(QStringLiteral("^\\s*([+-]?(\\d+(\\.\\d*)?|\\.\\d+))"));
    const QRegularExpressionMatch m = lead.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

QString monthText(int index) {
    return modGenerals::LunAn(((index - 1) % 12) + 1, (index - 1) / 12, QStringLiteral("."));
}

QString dayText(const Value& v) {
    if (v.isNull() || v.isEmpty()) return QString();
    corvalt::Date d;
    if (v.isDate())
        d = v.toDate();
    else if (!corvalt::Date::fromIso(v.toText().trimmed(), d))
        return v.toText();
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

constexpr int kCodes = 24;

class SickDetail : public ColumnsList {
public:
    SickDetail() : ColumnsList(2) {
        const WindowControls w(Window());
        months_ = int(leading(w.Text(QStringLiteral("DBtx_LuniCum"))));
        inclusive_ = w.Value(QStringLiteral("DBck_InclusLC")).toDouble() != 0;
        working_ = GCf_A_s * 12 + GCf_L_s;
    }
    ~SickDetail() {
        if (drawingOff_) drawing(true);
    }
    QString Sql() const override {
        const QString filters = AccessWhere() + QLatin1Char(' ') + GetExtraWhere();
        // One employee's certificates stay together whatever the order chosen: by
        // name, by number or by CNP, then the employee, then month and first day.
        const WindowControls w(Window());
        QString lead = QStringLiteral("Nume,Marca,");
        if (w.Value(WindowControls::ElementName(QStringLiteral("x_Ord"), 2)).toBool())
            lead = QStringLiteral("Marca,");
        else if (w.Value(WindowControls::ElementName(QStringLiteral("x_Ord"), 3)).toBool())
            lead = QStringLiteral("CNP,Marca,");
        return SickCertificatesSql(working_, months_, inclusive_, InArh, filters, lead);
    }
    QString FailMessage() const override { return QStringLiteral("Eroare la obtinerea recordsetului ..."); }
    QString FailContext() const override { return QStringLiteral("GetRcsStatisFoiBDet"); }

protected:
    bool Landscape() const override { return true; }
    bool HasClosingLine() const override { return false; }
    void WindowMargins() override {
        const WindowControls w(Window());
        const Value section = w.ID(QStringLiteral("DBcb_SSect"));
        const bool chosen = !(section.isNull() || section.isEmpty()) && section.toText().trimmed() != QLatin1String("-1");
        grid()->SetMargins(0, std::nearbyint(leading(w.Text(QStringLiteral("dbtx_margS")))) + (chosen ? 15 : 0), 0,
                           std::floor(leading(w.Text(QStringLiteral("dbtx_margJ")))));
    }
    QString Title() const override { return QStringLiteral("Lista certificatelor medicale la angajati in perioada"); }
    void Titles() override {
        for (int line = 1; line <= 4; ++line) grid()->SetHeaderText(line, 3, QString(), 8, false);
        const int size = int(std::lround(font().pointSizeF() > 0 ? font().pointSizeF() : 8.25));
        grid()->SetHeaderText(2, 2, Title(), size, true);
        const int first = inclusive_ ? working_ - months_ + 1 : working_ - months_;
        const int last = inclusive_ ? working_ : working_ - 1;
        grid()->SetHeaderText(inclusive_ ? 3 : 7, 2, monthText(first) + QStringLiteral(" - ") + monthText(last), size,
                              true);
    }
    void Captions() override {
        // The rows of a page, measured on the empty grid (the measuring clears it).
        QWidget* w = Window();
        // No drawing while the grid fills; the repaint comes back when the walk ends.
        drawing(false);
        grid()->SetLandscape(true);
        height_ = modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(w, 0, 0, QStringLiteral("X")),
                                            modGenerals::Val(WindowControls(w).Value(QStringLiteral("DBcb_Spat")).toText()));
        perPage_ = modLsUtils::GetRowsPerPageRH(w, grid(), height_) - 1;
        grid()->SetTextFont(3, 0, 0, font());
        SetSickColumns(grid(), modLsUtils::GetTextWidth(w, 0, 0, QStringLiteral("X")));
        grid()->RecalcLayout();
    }
    void PersonCells(int, stravon::DBRecordset&) override {}

    void Walk(stravon::DBRecordset& rs) override {
        int count = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) ++count;
        rs.MoveFirst();
        grid()->InsertRows(grid()->GetRowCount() + 1, 2 * count);
        struct Progress {
            Progress() { wfZorvexInterface::Wrk().ShowProgress(0, 0, 0, 100); }
            ~Progress() { wfZorvexInterface::Wrk().HideProgress(); }
        } progress;

        startPerson(rs);
        int cur = 1;
        const int perPage = perPage_;
        const int16_t height = height_;
        int left = perPage;
        const auto headerAndCaptions = [&] {
            personHeader(cur);
            left -= 2;
            cur += 2;
            certificateCaptions(cur);
            left -= 3;
            cur += 2;
        };
        const auto summaryOfFinished = [&](bool breakAfter) {
            if (left > 6) {
                cur += 1;
            } else {
                grid()->SetPageBreak(2, cur + 1, true);
                left = perPage;
                cur += 1;
                personHeader(cur);
                cur += 2;
            }
            summary(cur);
            if (breakAfter) grid()->SetPageBreak(2, cur + 7, true);
            cur += 6;
        };
        headerAndCaptions();
        while (!rs.Eof()) {
            const int64_t marca = int64_t(number(rs, "Marca"));
            if (marca != marca_) {
                summaryOfFinished(true);
                startPerson(rs);
                cur += 1;
                left = perPage;
                headerAndCaptions();
            } else if (left <= 1) {
                grid()->SetPageBreak(2, cur + 1, true);
                cur += 1;
                left = perPage;
                headerAndCaptions();
            }
            certificate(cur + 1, rs);
            cur += 2;
            left -= 2;
            rs.MoveNext();
        }
        summaryOfFinished(false);
        for (int r = 1; r <= grid()->GetRowCount(); ++r) grid()->SetRowHeight(r, height);
        drawing(true);
    }

private:
    // The grid is shared by every list of the window: after a list, refused or not,
    // it draws again.
    void drawing(bool on) {
        drawingOff_ = !on;
        grid()->SetAutoRefresh(on);
        grid()->SetBatchDraw(!on);
        grid()->SetRepaint(on);
    }

    // The person's totals and code table from its certificates, the records left
    // where the person starts.
    void startPerson(stravon::DBRecordset& rs) {
        const int32_t start = rs.RecNo();
        marca_ = int64_t(number(rs, "Marca"));
        name_ = text(rs, "Nume");
        cnp_ = text(rs, "CNP");
        wfZorvexInterface::Wrk().SetProgressText(QStringLiteral("Marca : ") + QString::number(marca_) +
                                                 QStringLiteral(" - ") + name_);
        codes_ = {};
        paid_ = 0;
        calendar_ = 0;
        while (!rs.Eof() && int64_t(number(rs, "Marca")) == marca_) {
            paid_ += int(std::lround(number(rs, "ZBU") + number(rs, "ZBA")));
            calendar_ += int(std::lround(number(rs, "ZBCal")));
            addToCodes(rs);
            rs.MoveNext();
        }
        rs.Move(start);
    }
    QString code(stravon::DBRecordset& rs) const {
        return mod_FB::CodIASEfectiv(text(rs, "CodIAS"), int16_t(number(rs, "CodBoala"))).trimmed();
    }
    void addToCodes(stravon::DBRecordset& rs) {
        const QString c = code(rs);
        if (!AddSickCodeDays(c, number(rs, "ZBCal"), number(rs, "ZBU") + number(rs, "ZBA"), codes_))
            // Counted in the person's days, shown in no code column.
            Host().logWarn(QStringLiteral("Cod indemnizatie fara coloana in lista: '%1', marca %2")
                                  .arg(c)
                                  .arg(marca_),
                              QStringLiteral("LsStatisFoiBDet"));
    }
    void personHeader(int r) {
        DrawSickPersonBox(grid(), r, name_, cnp_, QString::number(paid_), QString::number(calendar_), nullptr);
    }
    void certificateCaptions(int r) { DrawSickCaptions(grid(), r); }
    void certificate(int r, stravon::DBRecordset& rs) {
        SickLine l;
        l.series = text(rs, "Se_CCM");
        l.number = text(rs, "Nr_CCM");
        l.code = code(rs);
        l.from = dayText(rs.Fields()->Item(QStringLiteral("D_InFB"))->Value());
        l.to = dayText(rs.Fields()->Item(QStringLiteral("D_SfFB"))->Value());
        l.fund = FundText(text(rs, "CodIAS"), l.code, number(rs, "Aviz"));
        l.employerDays = numberText(number(rs, "ZBU"));
        l.fundDays = numberText(number(rs, "ZBA"));
        l.employerAmount = numberText(number(rs, "LBU"));
        l.fundAmount = numberText(number(rs, "LBA"));
        l.base = DailyBaseText(number(rs, "BazaZil"), working_);
        l.paid = numberText(number(rs, "ZBU") + number(rs, "ZBA"));
        l.calendar = numberText(number(rs, "ZBCal"));
        l.cnpChild = text(rs, "cnpcopil");
        DrawSickLine(grid(), r, l);
    }
    void summary(int r) {
        DrawSickCodeSummary(grid(), r, codes_, paid_, calendar_);
        for (int k = 0; k < 2; ++k) {
            grid()->SetCoveredCellsRowCol(r + 5 + k, 11, r + 5 + k, 16);
            grid()->SetCellValue(r + 5 + k, 11, GCf_Semn[size_t(k)][0].toText().trimmed());
            grid()->SetCellAlignment(0, 0, r + 5 + k, 11, 1);
        }
    }

    int16_t height_ = 0;
    int perPage_ = 0;
    int months_ = 0;
    bool inclusive_ = true;
    int working_ = 0;
    int64_t marca_ = -1;
    bool drawingOff_ = false;
    QString name_, cnp_;
    int paid_ = 0, calendar_ = 0;
    SickCodeTable codes_{};
};

const Registration detailed(2, 1, [](int) { LsStatisFoiBDet(); });

}  // namespace

namespace {

void mergeCells(corvalt::print::TabulorGrid* g, int r1, int c1, int r2, int c2) {
    if (r1 != r2 || c1 != c2) g->SetCoveredCellsRowCol(r1, c1, r2, c2);
}
void centreCell(corvalt::print::TabulorGrid* g, int r, int c) {
    g->SetCellAlignment(0, 0, r, c, 1);
}
void rightCell(corvalt::print::TabulorGrid* g, int r, int c) {
    g->SetCellAlignment(0, 0, r, c, 2);
}

}  // namespace

void SetSickColumns(corvalt::print::TabulorGrid* g, double charWidth) {
    g->HideCols(0, 0, true);
    g->HideRows(0, 0, true);
    g->InsertCols(g->GetColCount() + 1, 23);
    const auto width = [&](int col, double characters) {
        modXSgrFunc::SetColWidth(g, Value(col), charWidth, characters);
    };
    width(1, 7);
    width(2, 11);
    for (int c = 3; c <= 23; ++c) width(c, 6);
    const auto align = [g](int col, int h, int v) {
        if (h >= 0) g->SetCellAlignment(1, 0, 0, col, h);
        if (v >= 0) g->SetCellAlignment(1, 1, 0, col, v);
    };
    align(1, 0, 4);
    align(2, 0, 4);
    for (int c : {3, 4, 6}) align(c, 1, 4);
    align(8, 0, -1);
    align(10, 2, -1);
    align(11, 2, -1);
    for (int c : {13, 15, 17, 18, 19, 20, 21, 22, 23}) align(c, 2, 4);
}

bool AddSickCodeDays(const QString& code, double calendar, double paid, SickCodeTable& table) {
    const int position = SummaryPosition(code);
    if (position < 1) return false;
    table[size_t(position)].calendar += int(std::lround(calendar));
    table[size_t(position)].paid += int(std::lround(paid));
    return true;
}

void DrawSickPersonBox(corvalt::print::TabulorGrid* g, int r, const QString& name, const QString& cnp,
                       const QString& paid, const QString& calendar, const QFont* valueFont) {
    g->InsertRows(g->GetRowCount() + 1, 2);
    const struct {
        int from, to;
        const char* caption;
    } cells[] = {{1, 8, "Nume si prenume angajat"}, {9, 12, "CNP"}, {13, 15, "Zile platite"},
                 {16, 18, "Zile calendaristice"}};
    const QString values[] = {name, cnp, paid, calendar};
    for (int i = 0; i < 4; ++i) {
        mergeCells(g, r, cells[i].from, r, cells[i].to);
        mergeCells(g, r + 1, cells[i].from, r + 1, cells[i].to);
        g->SetCellValue(r, cells[i].from, QLatin1String(cells[i].caption));
        centreCell(g, r, cells[i].from);
        g->SetCellValue(r + 1, cells[i].from, values[i]);
        if (i < 2) {
            centreCell(g, r + 1, cells[i].from);
            if (valueFont) g->SetTextFont(0, r + 1, cells[i].from, *valueFont);
        } else {
            rightCell(g, r + 1, cells[i].from);
            g->SetCellAlignment(0, 1, r + 1, cells[i].from, 4);
        }
        g->SetBordersWidth(r, cells[i].to, r + 1, cells[i].to, 3, i == 3 ? 2 : 1);
        g->SetBordersWidth(r, cells[i].from, r, cells[i].to, 4, 1);
    }
    g->SetBordersWidth(r, 1, r + 1, 1, 1, 2);
    g->SetBordersWidth(r, 1, r, 18, 2, 2);
    g->SetBordersWidth(r + 1, 1, r + 1, 18, 4, 2);
}

void DrawSickCaptions(corvalt::print::TabulorGrid* g, int r) {
    g->InsertRows(g->GetRowCount() + 1, 3);
    const int a = r + 1, b = r + 2;
    const struct {
        int r1, c1, r2, c2;
        const char* text;
        bool top, bottom;
    } cells[] = {{a, 1, a, 2, "Certificat medical", true, false},
                 {a, 3, b, 3, "Cod", true, true},
                 {a, 4, a, 7, "Perioada", true, false},
                 {a, 8, b, 9, "Suportat din", true, true},
                 {a, 10, b, 10, "Zile plata", true, true},
                 {a, 11, b, 12, "Suma plata", true, true},
                 {a, 13, b, 14, "Media zilnica", true, true},
                 {a, 15, b, 16, "Total zile platite", true, true},
                 {a, 17, b, 18, "Total zile calendaristice", true, true},
                 {a, 19, b, 20, "CNP copil/pacient", true, true},
                 {b, 1, b, 1, "Serie", false, true},
                 {b, 2, b, 2, "Numar", false, true},
                 {b, 4, b, 5, "Din data", false, true},
                 {b, 6, b, 7, "La data", false, true}};
    for (const auto& c : cells) {
        mergeCells(g, c.r1, c.c1, c.r2, c.c2);
        g->SetCellValue(c.r1, c.c1, QLatin1String(c.text));
        centreCell(g, c.r1, c.c1);
        if (c.r1 != c.r2) g->SetCellAlignment(0, 1, c.r1, c.c1, 4);
        if (c.top) g->SetBordersWidth(c.r1, c.c1, c.r1, c.c2, 2, 1);
        if (c.bottom) g->SetBordersWidth(c.r2, c.c1, c.r2, c.c2, 4, 1);
        if (c.c1 != 1 && c.c2 != 1 && !(c.r1 == b && c.c1 == 4)) g->SetBordersWidth(c.r1, c.c2, c.r2, c.c2, 3, 1);
    }
    g->SetBordersWidth(a, 1, b, 1, 1, 1);
    g->SetBordersWidth(a, 2, a, 2, 3, 1);
}

void DrawSickLine(corvalt::print::TabulorGrid* g, int r, const SickLine& l) {
    const int n = r + 1;
    for (int c : {1, 2, 3}) mergeCells(g, r, c, n, c);
    for (int c : {4, 6, 13, 15, 17, 19}) mergeCells(g, r, c, n, c + 1);
    mergeCells(g, r, 8, r, 9);
    mergeCells(g, n, 8, n, 9);
    mergeCells(g, r, 11, r, 12);
    mergeCells(g, n, 11, n, 12);
    g->SetCellValue(r, 1, l.series);
    g->SetCellValue(r, 2, l.number);
    g->SetCellValue(r, 3, l.code);
    g->SetCellValue(r, 4, l.from);
    g->SetCellValue(r, 6, l.to);
    g->SetCellValue(r, 8, QStringLiteral("Fond salarii"));
    g->SetCellValue(n, 8, l.fund);
    g->SetCellValue(r, 10, l.employerDays);
    g->SetCellValue(n, 10, l.fundDays);
    g->SetCellValue(r, 11, l.employerAmount);
    g->SetCellValue(n, 11, l.fundAmount);
    g->SetCellValue(r, 13, l.base);
    g->SetCellValue(r, 15, l.paid);
    g->SetCellValue(r, 17, l.calendar);
    g->SetCellValue(r, 19, l.cnpChild);
    g->SetBordersWidth(r, 2, n, 20, 3, 1);
    g->SetBordersWidth(r, 2, n, 20, 4, 1);
    g->SetBordersWidth(r, 1, n, 1, 1, 1);
    g->SetBordersWidth(r, 1, n, 1, 4, 1);
}

void DrawSickCodeSummary(corvalt::print::TabulorGrid* g, int r, const SickCodeTable& codes, int paid, int calendar) {
    g->InsertRows(g->GetRowCount() + 1, 7);
    static const char* const heads[20] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10",
                                          "11", "12", "13", "14", "15", "51", "91", "16", "92", "17"};
    const int a = r + 1, b = r + 2, c = r + 3;
    const struct {
        int row;
        const char* caption;
    } captions[] = {{a, "Cod indemnizatie"}, {b, "Zile calend."}, {c, "Zile platite"}};
    for (const auto& k : captions) {
        mergeCells(g, k.row, 1, k.row, 2);
        g->SetCellValue(k.row, 1, QLatin1String(k.caption));
    }
    for (int i = 0; i < 20; ++i) {
        g->SetCellValue(a, 3 + i, QLatin1String(heads[i]));
        centreCell(g, a, 3 + i);
        g->SetCellValue(b, 3 + i, QString::number(codes[size_t(i + 1)].calendar));
        g->SetCellValue(c, 3 + i, QString::number(codes[size_t(i + 1)].paid));
        rightCell(g, b, 3 + i);
        rightCell(g, c, 3 + i);
    }
    g->SetCellValue(a, 23, QStringLiteral("TOTAL"));
    centreCell(g, a, 23);
    g->SetCellValue(b, 23, QString::number(calendar));
    g->SetCellValue(c, 23, QString::number(paid));
    rightCell(g, b, 23);
    rightCell(g, c, 23);
    g->SetBordersWidth(a, 1, a, 23, 2, 2);
    g->SetBordersWidth(a, 1, b, 23, 4, 1);
    g->SetBordersWidth(c, 1, c, 23, 4, 2);
    g->SetBordersWidth(b, 1, c, 1, 1, 2);
    g->SetBordersWidth(a, 1, c, 22, 3, 1);
    g->SetBordersWidth(a, 23, c, 23, 3, 2);
}

QString ResolveArchiveMarker(const QString& text, bool archive) {
    QString s = text;
    s.replace(QStringLiteral("[@Arh]"), archive ? QStringLiteral("Arh") : QString(), Qt::CaseInsensitive);
    return s;
}

QString SickCertificatesSelect(bool archive) {
    static const QString select = QStringLiteral(
        "SELECT Ps.Cod_Unit,Ps.Anul,Ps.Luna,Ps.Marca,"
        "RTRIM(LTRIM(COALESCE(Pn.Nume,''))) || ' ' || RTRIM(LTRIM(COALESCE(Pn.Prenume,''))) AS Nume"
        ",Pn.CNP,Ex.CoSF,Ps.Cod_LocM,Ps.TipAnga,Ps.TipContr,Ps.Cod_Func"
        ",FB.Se_CCM,FB.Nr_CCM,FB.CodBoala,FB.CodIAS,FB.D_InFB,FB.D_SfFB,FB.BazaZil,FB.ZBU,FB.LBU,FB.ZBA,FB.LBA,"
        "FB.ZBCal,FB.Aviz, FB.cnpcopil,Pn.DataUnit"
        ",COALESCE(CP.Den_CoPl,'-nedefinit') AS DenCP"
        ",COALESCE(LM.Den_LocM,'-nedefinit') AS DenLM"
        ",COALESCE(Fu.Den_Func,'-nedefinit') AS DenFu"
        " FROM pPerson AS Pn"
        " JOIN p[@Arh]Corvalt AS Ps ON (Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca)"
        " JOIN p[@Arh]Extensii AS Ex"
        " ON (Ps.Cod_Unit=Ex.Cod_Unit AND Ps.Anul=Ex.Anul AND Ps.Luna=Ex.Luna AND Ps.Marca=Ex.Marca)"
        " JOIN p[@Arh]FoiBoala AS FB"
        " ON (Ps.Cod_Unit=FB.Cod_Unit AND Ps.Anul=FB.Anul AND Ps.Luna=FB.Luna AND Ps.Marca=FB.Marca)"
        " LEFT JOIN p[@Arh]CoPlata AS CP"
        " ON (Ex.Cod_Unit=CP.Cod_Unit AND Ex.Anul=CP.Anul AND Ex.Luna=CP.Luna AND Ex.CoSF=CP.Cod_CoPl)"
        " LEFT JOIN p[@Arh]LocMunca AS LM"
        " ON (Ps.Cod_Unit=LM.Cod_Unit AND Ps.Anul=LM.Anul AND Ps.Luna=LM.Luna AND Ps.Cod_LocM=LM.Cod_LocM)"
        " LEFT JOIN p[@Arh]Functii AS Fu"
        " ON (Ps.Cod_Unit=Fu.Cod_Unit AND Ps.Anul=Fu.Anul AND Ps.Luna=Fu.Luna AND Ps.Cod_Func=Fu.Cod_Func)");
    return ResolveArchiveMarker(select, archive);
}

QString SickCertificatesSql(int working, int months, bool including, bool archived, const QString& conditions,
                           const QString& orderLead) {
    const auto part = [&](bool archive, const QString& range) {
        return SickCertificatesSelect(archive) + QStringLiteral(" WHERE FB.Cod_Unit=") + QString::number(CCod_Unit) +
               range + QStringLiteral(" AND FB.CodBoala<>1 ") + QStringLiteral(" AND Ps.InAct=0 ") + conditions;
    };
    const auto range = [](int after, int upTo) {
        return QStringLiteral(" AND FB.Anul*12+FB.Luna > %1 AND FB.Anul*12+FB.Luna <= %2").arg(after).arg(upTo);
    };
    QString s;
    if (!including)
        s = part(true, range(working - months - 1, working - 1));
    else if (archived)
        s = part(true, range(working - months, working));
    else
        s = part(true, range(working - months, working - 1)) + QStringLiteral(" UNION ALL ") +
            part(false, QStringLiteral(" AND FB.Anul*12+FB.Luna = %1").arg(working));
    return QStringLiteral("SELECT * FROM (") + s + QStringLiteral(") FBD ORDER BY ") + orderLead +
           QStringLiteral("Anul,Luna,D_InFB");
}

std::shared_ptr<stravon::DBRecordset> GetRcsStatisFoiBDet(int32_t marca, int months, bool including) {
    const QString sql = SickCertificatesSql(GCf_A_s * 12 + GCf_L_s, months, including, InArh,
                                            QStringLiteral(" AND FB.Marca=") + QString::number(marca), QString());
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele."));
    modApp::WriteExecLog(sql);
    try {
        int32_t affected = 0;
        auto rs = DBConn->Execute(sql, affected, 0);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse ..."));
        return rs;
    } catch (const corvalt::Error& e) {
        const QString detail = QString::number(e.number()) + QStringLiteral(" - ") + e.description();
        wfZorvexInterface::SetTextLCD(QString());
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului::GetRcsStatisFoiBDet"), detail);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordsetului ..."), detail, 16,
                           QStringLiteral("Corvalt"));
        return nullptr;
    }
}

int SummaryPosition(const QString& code) {
    static const struct {
        const char* from;
        const char* to;
    } remap[] = {{"16", "18"}, {"92", "19"}, {"17", "20"}, {"51", "16"}, {"91", "17"}};
    QString mapped = code.trimmed();
    for (const auto& m : remap)
        if (mapped == QLatin1String(m.from)) {
            mapped = QLatin1String(m.to);
            break;
        }
    bool ok = false;
    const int position = mapped.toInt(&ok);
    return ok && position >= 1 && position <= kCodes ? position : 0;
}

QString DailyBaseText(double base, int working) {
    return QString::number(base, 'f', working > mod_FB::kIanuarie2011 ? 2 : 4);
}

QString FundText(const QString& storedCode, const QString& code, double aviz) {
    if (storedCode.trimmed().isEmpty()) return QStringLiteral("Asigurari");
    const QString c = code.trimmed();
    if (c == QLatin1String("02") || c == QLatin1String("03") || c == QLatin1String("04") ||
        (aviz > 0 && (c == QLatin1String("10") || c == QLatin1String("11"))))
        return QStringLiteral("F.A.A.M.B.P");
    return QStringLiteral("F.N.U.A.S.S");
}

void LsStatisFoiBDet() {
    SickDetail().Run();
}

std::shared_ptr<stravon::DBRecordset> GetRcsStatisFoiBDet() {
    SickDetail list;
    return list.Query(list.Sql());
}

}  // namespace corvalt::lists::modLsStatis
