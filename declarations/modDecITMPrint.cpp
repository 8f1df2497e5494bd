// The printed form of the labour-inspectorate declaration, drawn cell by cell into the
// list window's grid.
#include <QDate>
#include <QListWidget>
#include <QTime>
#include <QWidget>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/PrintoutPreview.h"
#include "declarations/modDecITM.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using corvalt::Value;
using corvalt::print::TabulorGrid;

namespace modDecITM {

namespace itmprint {

// SelLsDecITM sets this before the drawing and clears it afterwards. The grid lookup, the column
// widths and the list settings all read it, so LsDecITM called outside the dispatcher finds no
// window and ends in the error of listGrid.
QWidget* gListForm = nullptr;  // the list window being printed, while the dispatcher runs

// The static is built at the first call and handed out by reference, so SetPreview assigns to the
// same object that LsDecITM later passes to ShowPrintout.
PreviewHook& previewHook() {
    static PreviewHook h;
    return h;
}

// Finds the grid by its object name among the window's children. It raises instead of giving null,
// so callers may use the result untested but must be ready for a corvalt::Error.
TabulorGrid* listGrid() {
    auto* g = gListForm ? gListForm->findChild<TabulorGrid*>(QStringLiteral("xSgr_Lst1")) : nullptr;
    if (!g) throw corvalt::Error(730, QStringLiteral("modDecITM"), QStringLiteral("xSgr_Lst1 lipseste"));
    return g;
}

// A null and an empty value both print as a blank cell; whole() prints "0" for the same two cases.
QString shownText(const Value& v) {
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

// The drawing of one form: rows appended one after the other, each of height h.
class Sheet {
public:
    // The grid is borrowed, not owned, and must outlive the sheet.
    Sheet(TabulorGrid* g, int h, const QFont& font) : g_(g), h_(h), font_(font) {}

    // Appends `count` rows; gives the first.
    int rows(int count) {
        // The new rows go after the last one: with 10 rows in the grid, rows(2) inserts 11 and 12
        // and returns 11. Callers reach the second row of such a block as r + 1.
        const int first = g_->GetRowCount() + 1;
        g_->InsertRows(first, count);
        for (int r = first; r < first + count; ++r) g_->SetRowHeight(r, h_);
        return first;
    }
    // The text in the cell merged over c1..c2 and rows r..r2.
    void cell(int r, int c1, int c2, const QString& text, int align = 0, int r2 = 0) {
        // Zero stands for "the same row as r", so a one-row cell can leave r2 out.
        if (!r2) r2 = r;
        // A single cell is not merged; a range is merged first, and its text then goes into the
        // top left cell.
        if (c2 > c1 || r2 > r) g_->SetCoveredCellsRowCol(r, c1, r2, c2);
        g_->SetCellValue(r, c1, text);
        // Alignment 0 leaves the cell as the grid has it.
        if (align) g_->SetCellAlignment(0, 0, r, c1, align);
        g_->SetWordWrap(r, c1, r2, c2, true);
    }
    // Every cell of the rows with a left and a bottom line, the last one a right line.
    void boxed(int r1, int r2 = 0) {
        // No top line is drawn here. A box takes it from the bottom line of the row above, which
        // is why the headings in front of a box call under(), or are boxed themselves.
        if (!r2) r2 = r1;
        g_->SetBordersWidth(r1, 1, r2, 19, 1, 1);
        g_->SetBordersWidth(r1, 1, r2, 19, 4, 1);
        g_->SetBordersWidth(r1, 19, r2, 19, 3, 1);
    }
    void under(int r) { g_->SetBordersWidth(r, 1, r, 19, 4, 1); }
    // Appends its own row and fills it across all 19 columns, so the caller needs neither a row
    // number nor a separate rows() call.
    void line(const QString& text, int align = 0) { cell(rows(1), 1, 19, text, align); }
    TabulorGrid* grid() const { return g_; }

private:
    TabulorGrid* g_;
    int h_;
    QFont font_;
};

QString countyName(const Value& v) {
    // A numeric code is used directly, any other value is parsed from its text. Text that is not a
    // number parses to 0, and that 0 is what GetJudet_Den then receives.
    return OthersUtils::GetJudet_Den(int16_t(v.isNumeric() ? v.toInt32() : shownText(v).toInt()));
}

QString whole(const Value& v) {
    if (v.isNull() || v.isEmpty()) return QStringLiteral("0");
    // The cast to a 64-bit integer after rounding keeps decimals and exponents out of the text, so
    // 1235.0 prints as 1235.
    return QString::number(qint64(modGenerals::RoundHalfUp(v, 0)));
}

}  // namespace itmprint
using namespace itmprint;

void SetPreview(PreviewHook preview) {
    previewHook() = std::move(preview);
}

void SelLsDecITM(QWidget* window) {
    // Must come before the form is drawn, because LsDecITM takes no window and reaches it through
    // this pointer.
    gListForm = window;
    auto* lst = window ? window->findChild<QListWidget*>(QStringLiteral("Lst")) : nullptr;
    // Without a list or a selected item the text stays empty, matches no printout and leads to the
    // "Neimplementat" message.
    const QString chosen = lst && lst->currentItem() ? lst->currentItem()->text() : QString();
    if (chosen == QLatin1String("Declaratie fiscala lunara"))
        LsDecITM(QString());
    else
        wfCommon::MsgBoxEx(QStringLiteral("Neimplementat ..."), QString(), 64, QStringLiteral("Corvalt"), 0);
    // LsDecITM handles a corvalt::Error itself, so control comes back here after such a failure
    // too and the pointer does not outlast the printout.
    gListForm = nullptr;
}

std::shared_ptr<stravon::DBRecordset> GetRcsITM(const QString& extraWhere) {
    Host().logDebug(QStringLiteral("modDecITM::GetRcsITM()"));
    try {
        // The table is aliased because MonthCondition qualifies its columns with that name.
        // extraWhere is appended as it stands after the finished condition, so a non-empty one
        // must bring its own leading blank and AND.
        return DBConn->Execute(QStringLiteral("SELECT * FROM p") + (InArh ? QStringLiteral("Arh") : QString()) +
                               QStringLiteral("XITM AS XITM") + MonthCondition(QStringLiteral("XITM")) + extraWhere);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului - modDecITM::GetRcsITM"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea datelor pt. ITM ..."), e.numberAndDescription(), 16,
                           QStringLiteral("Corvalt"), 0);
        // Null means a failure the clerk has already seen, so the caller can stop silently; a
        // month without a row comes back as an empty recordset instead.
        return nullptr;
    }
}

void CapLsITM() {
    TabulorGrid* g = listGrid();
    // The width of one "X", measured in the list window, is the unit for the columns, so they grow
    // with the window's font.
    const double w = modLsUtils::GetTextWidth(gListForm, 0, 0, QStringLiteral("X"));
    // Columns are added after the existing ones, while the form addresses columns 1 to 19 by
    // number. The two agree when the grid has no columns yet: a count of 0 gives first = 1 and a
    // last column of 19.
    const int first = g->GetColCount() + 1;
    g->InsertCols(first, 19);
    for (int c = first; c < first + 19; ++c) modXSgrFunc::SetColWidth(g, Value(int32_t(c)), w, 3.5);
}

void LsDecITM(const QString& extraWhere) {
    auto rs = GetRcsITM(extraWhere);
    if (!rs) return;
    if (rs->IsEmpty()) {
        // An empty month gets a status text, not a message box, and returns before the grid is
        // touched.
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
        return;
    }
    rs->MoveFirst();
    // Declared outside the try so that the handler can empty a half-drawn sheet. It stays null
    // when the grid itself was not found.
    TabulorGrid* g = nullptr;
    try {
        g = listGrid();
        // Reads from the row the recordset stands on, hence the MoveFirst before it. The reference
        // to rs is valid because both lambdas stay inside this function.
        auto f = [&rs](const char* name) { return rs->Fields()->Item(Value(QLatin1String(name)))->Value(); };
        // Numbers missing from the row count as 0, which decides several choices below: no Rectif
        // prints INITIALA, no Falim prints NU, no CodProc marks 0.75 %.
        auto num = [&f](const char* name) {
            const Value v = f(name);
            return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
        };
        wfZorvexInterface::SetBusy(true);
        const QFont font = modLsUtils::GetListFont(gListForm);
        g->SetLandscape(modLsUtils::IsLandscape(gListForm));
        modLsUtils::GetRowsPerPage(gListForm, g, 2);
        // Text that does not parse as a number gives 0, and zero or a negative spacing falls back
        // to 1, so the row height is not computed from a useless factor.
        double spacing = WindowControls(gListForm).Value(QStringLiteral("DBcb_Spat")).toText().trimmed().toDouble();
        if (spacing <= 0) spacing = 1;
        const int h = modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(gListForm, 0, 0, QStringLiteral("X")), spacing);
        modLsUtils::SetPageMargins(g);
        ClearFooterLines(g, font);
        // Set for the time of the printout; both the normal end and the error handler reset it, so
        // it does not carry over to the next list.
        LsPageRows = std::vector<int32_t>{1};
        // The columns must exist before the first cell, since each row of the form merges and
        // borders cells up to column 19.
        CapLsITM();

        const int size = int(modGenerals::RoundHalfUp(Value(font.pointSizeF()), 0));
        // A non-zero GCf_PersFiz makes the identification row print CNPA instead of CF.
        const bool natural = GCf_PersFiz.isNumeric() && GCf_PersFiz.toDouble() != 0;
        // The prefix and suffix texts carry their own blanks, so the three parts are joined
        // without a separator. The result serves both the page header and the name row of section
        // A.
        const QString name = GetPrefText(int32_t(num("Pref"))) + shownText(f("Den")) + GetSufText(int32_t(num("Suf")));
        const QString monthName = modGenerals::GetMonthName(GCf_L_s, false, 0, 10);
        g->SetHeaderText(1, 1, name, size, false);
        g->SetHeaderText(1, 3, QStringLiteral("Inspectoratul Teritorial de Munca"), size, false);
        g->SetHeaderText(2, 1, QStringLiteral("Nr. __________ / data __________"), size, false);
        g->SetHeaderText(2, 3, countyName(f("CodJud")), size, false);
        g->SetHeaderText(3, 1,
                         QStringLiteral("Listat la : ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
                             QStringLiteral(" Ora : ") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")),
                         size, false);
        g->SetHeaderText(3, 3, QStringLiteral("Nr. ________________________________"), size, false);
        g->SetHeaderText(4, 1, QStringLiteral("Pagina: $P/$N"), size, false);
        g->SetHeaderText(4, 3, num("Rectif") == 0 ? QStringLiteral("INITIALA") : QStringLiteral("RECTIFICATIVA"), size,
                         false);
        g->SetHeaderText(5, 2, QStringLiteral("DECLARATIE FISCALA"), size, true);
        g->SetHeaderText(6, 2, QStringLiteral("privind stabilirea comisionului ITM"), size, true);
        g->SetHeaderText(7, 2, QStringLiteral("luna : ") + monthName + QStringLiteral(" ") + QString::number(GCf_A_s),
                         size, true);
        // Column 0 and row 0 are not part of the form, whose cells count from 1.
        g->HideCols(0, 0, true);
        g->HideRows(0, 0, true);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati, se genereaza lista ..."));

        Sheet s(g, h, font);
        int r = s.rows(1);
        s.cell(r, 1, 19, QStringLiteral("A. Date de identificarea ale angajatorului"));
        // This bottom line is also the upper edge of the boxed row that follows.
        s.under(r);
        r = s.rows(1);
        s.cell(r, 1, 6, QStringLiteral("Cod de identificare fiscala"));
        // The 64-bit cast matters here: a 13-digit personal code is far beyond int32, yet below
        // 2^53, so the double from num() still holds it exactly. A missing code prints as 0.
        s.cell(r, 7, 19, QString::number(qint64(num(natural ? "CNPA" : "CF"))));
        s.boxed(r);
        r = s.rows(2);
        // Label and name each cover two rows to leave room for a long name to wrap, so the box
        // must cover both rows as well.
        s.cell(r, 1, 5, QStringLiteral("Denumire / Nume si prenume"), 0, r + 1);
        s.cell(r, 6, 19, name, 0, r + 1);
        s.boxed(r, r + 1);
        r = s.rows(1);
        s.cell(r, 1, 2, QStringLiteral("Judet"));
        s.cell(r, 3, 7, countyName(f("CodJud")));
        s.cell(r, 8, 10, QStringLiteral("Localitate"));
        s.cell(r, 11, 19, shownText(f("Loc")));
        s.boxed(r);
        r = s.rows(1);
        s.cell(r, 1, 2, QStringLiteral("Sector"));
        s.cell(r, 3, 3, whole(f("Sect")));
        s.cell(r, 4, 5, QStringLiteral("Strada"));
        s.cell(r, 6, 14, shownText(f("Str")));
        s.cell(r, 15, 16, QStringLiteral("Numar"));
        s.cell(r, 17, 19, shownText(f("Nr")));
        s.boxed(r);
        // The field names are parameters because the liquidator's address has the same layout
        // under names ending in L. The row number is returned so that the caller decides on
        // borders: the employer's row is boxed, the liquidator's is not.
        const auto addressRow = [&s, &f](const char* bl, const char* sc, const char* ap, const char* cp) {
            const int row = s.rows(1);
            s.cell(row, 1, 2, QStringLiteral("Bloc"));
            s.cell(row, 3, 5, shownText(f(bl)));
            s.cell(row, 6, 7, QStringLiteral("Scara"));
            s.cell(row, 8, 9, shownText(f(sc)));
            s.cell(row, 10, 11, QStringLiteral("Apart."));
            s.cell(row, 12, 13, shownText(f(ap)));
            s.cell(row, 14, 16, QStringLiteral("Cod postal"));
            s.cell(row, 17, 19, shownText(f(cp)));
            return row;
        };
        const auto phoneRow = [&s, &f](const char* tel, const char* mail) {
            const int row = s.rows(1);
            s.cell(row, 1, 2, QStringLiteral("Telef."));
            s.cell(row, 3, 5, shownText(f(tel)));
            s.cell(row, 6, 7, QStringLiteral("E-mail"));
            s.cell(row, 8, 19, shownText(f(mail)));
            return row;
        };
        s.boxed(addressRow("Bl", "Sc", "Ap", "CP"));
        s.boxed(phoneRow("Tel", "eMail"));
        r = s.rows(1);
        s.cell(r, 1, 2, QStringLiteral("Banca"));
        s.cell(r, 3, 10, shownText(f("Banca")));
        s.cell(r, 11, 12, QStringLiteral("Cont"));
        s.cell(r, 13, 19, shownText(f("IBAN")));
        s.boxed(r);
        s.line(QString());

        // Year and month become one running month number, so periods compare across years:
        // December 2005 is 2005 * 12 + 12 = 24072, January 2006 is 24073, February 2006 is 24074.
        // The bankruptcy block below therefore appears from February 2006 on.
        const int32_t period = int32_t(GCf_A_s) * 12 + GCf_L_s;
        if (period > 24073) {
            const bool bankrupt = num("Falim") > 0;
            s.line(QStringLiteral("Stare de faliment : ") + (bankrupt ? QStringLiteral("DA") : QStringLiteral("NU")));
            if (bankrupt) {
                r = s.rows(1);
                // Draws the line under the "Stare de faliment" row, which is r - 1 now that the
                // next row has been added.
                g->SetBordersWidth(r - 1, 1, r - 1, 19, 4, 1);
                s.cell(r, 1, 5, QStringLiteral("Denumire lichidator:"));
                s.cell(r, 6, 19, shownText(f("DenL")));
                r = s.rows(1);
                s.cell(r, 1, 2, QStringLiteral("Judet:"));
                s.cell(r, 3, 7, countyName(f("CodJudL")));
                s.cell(r, 8, 10, QStringLiteral("Localitate:"));
                s.cell(r, 11, 19, shownText(f("LocL")));
                r = s.rows(1);
                s.cell(r, 1, 2, QStringLiteral("Sector:"));
                s.cell(r, 3, 3, whole(f("SectL")));
                s.cell(r, 4, 5, QStringLiteral("Strada:"));
                s.cell(r, 6, 14, shownText(f("StrL")));
                s.cell(r, 15, 16, QStringLiteral("Numar:"));
                s.cell(r, 17, 19, shownText(f("NrL")));
                addressRow("BlL", "ScL", "ApL", "CPL");
                phoneRow("TelL", "eMailL");
                s.line(QStringLiteral("C.N.P. / C.U.I. : ") + QString::number(qint64(num("CFL"))));
                const Value d = f("DataIncL");
                QString date;
                // Null, empty and blank text are all ruled out before toDate is called; in those
                // cases the date stays empty and the sentence is printed without it.
                if (!d.isNull() && !d.isEmpty() && !shownText(d).trimmed().isEmpty()) {
                    int y = 0, m = 0, day = 0;
                    d.toDate().ymd(y, m, day);
                    // Day and month are padded to two digits and the year to four, to match the
                    // printed pattern: 5 March 2006 gives 05/03/2006.
                    date = QStringLiteral("%1/%2/%3")
                               .arg(day, 2, 10, QLatin1Char('0'))
                               .arg(m, 2, 10, QLatin1Char('0'))
                               .arg(y, 4, 10, QLatin1Char('0'));
                }
                r = s.rows(1);
                s.cell(r, 1, 19,
                       QStringLiteral("Data intrarii in procedura de lichidare : ") + date +
                           QStringLiteral(" (zz/ll/aaaa)"),
                       2);
                s.under(r);
            } else {
                // The liquidator block takes seven rows: name, county, street, building, phone,
                // fiscal code and date. Seven blank ones replace it, so section B starts at the
                // same row either way; a row added above needs one more here.
                for (int i = 0; i < 7; ++i) s.line(QString());
            }
            s.line(QString());
        }

        s.line(QStringLiteral("B. Date privind comisionul datorat :"));
        // The codes are those of GetCodProcITM: 0 marks 0.75 %, 1 marks 0.25 %, and -1 stands for
        // any other rate, which gets a third pair of cells.
        const int32_t code = int32_t(num("CodProc"));
        r = s.rows(1);
        s.cell(r, 1, 6, QStringLiteral("Procent comision :"));
        s.cell(r, 7, 8, QStringLiteral("0.75 %"), 1);
        s.cell(r, 9, 9, code == 0 ? QStringLiteral("X") : QString(), 1);
        s.cell(r, 10, 11, QStringLiteral("0.25 %"), 1);
        s.cell(r, 12, 12, code == 1 ? QStringLiteral("X") : QString(), 1);
        // The last column of the bordered part of this row: 12 with the two fixed rates, 15 when
        // the third rate is shown.
        int lastDrawn = 12;
        if (code == -1) {
            // The code -1 does not tell the rate, so it is taken from the month's setting and
            // shown with two decimals, 0.5 as "0.50 %".
            const double rate = MonthRate(GCf_Cu_ITM).toDouble();
            s.cell(r, 13, 14, QString::number(rate, 'f', 2) + QStringLiteral(" %"), 1);
            s.cell(r, 15, 15, QStringLiteral("X"), 1);
            s.cell(r, 16, 19, QString());
            lastDrawn = 15;
        } else {
            s.cell(r, 13, 19, QString());
            // The left line of column 13 closes the frame after column 12; the cells beyond it
            // stay open.
            g->SetBordersWidth(r, 13, r, 13, 1, 1);
        }
        for (int side : {1, 2, 4}) g->SetBordersWidth(r, 1, r, lastDrawn, side, 1);
        // With the third rate the frame ends at column 15 and needs its own right line, as column
        // 16 gets no left one.
        if (lastDrawn == 15) g->SetBordersWidth(r, 15, r, 15, 3, 1);
        r = s.rows(1);
        s.cell(r, 1, 19, QStringLiteral("- lei (RON)-"), 2);
        s.under(r);
        r = s.rows(1);
        s.cell(r, 1, 19, monthName + QStringLiteral(" ") + QString::number(GCf_A_s), 1);
        s.boxed(r);
        r = s.rows(2);
        s.cell(r, 1, 3, QStringLiteral("Nr. salariati*"), 1, r + 1);
        s.cell(r, 4, 7, QStringLiteral("Fond lunar de salarii realizat**"), 1, r + 1);
        s.cell(r, 8, 19, QStringLiteral("Comision"), 1, r + 1);
        s.boxed(r, r + 1);
        r = s.rows(1);
        s.cell(r, 1, 3, QStringLiteral("1"), 1);
        s.cell(r, 4, 7, QStringLiteral("2"), 1);
        s.cell(r, 8, 19, QStringLiteral("3"), 1);
        s.boxed(r);
        // One block of four rows: the headcount and the wage fund span all four, while the
        // commission side splits into one row due, one row paid and two rows for the difference,
        // whose label is long enough to wrap.
        r = s.rows(4);
        s.cell(r, 1, 3, whole(f("NrAng")), 2, r + 3);
        s.cell(r, 4, 7, whole(f("FS")), 2, r + 3);
        s.cell(r, 8, 15, QStringLiteral("a. Datorat"));
        s.cell(r, 16, 19, whole(f("ComDat")), 2);
        s.cell(r + 1, 8, 15, QStringLiteral("b. Din care achitat"));
        s.cell(r + 1, 16, 19, whole(f("ComAch")), 2);
        s.cell(r + 2, 8, 15, QStringLiteral("c. Diferenta de plata/de recuperat de catre angajator, (a-b)"), 0, r + 3);
        // The subtraction uses the unrounded amounts and the result is rounded once. With 10.6 due
        // and 5.4 paid the form shows 11, 5 and a difference of 5, from 5.2. It turns negative
        // when more was paid than is due.
        const Value difference = Value(f("ComDat").toCurrency() - f("ComAch").toCurrency());
        s.cell(r + 2, 16, 19, whole(difference), 2, r + 3);
        s.boxed(r, r + 3);
        // The row height is fixed, so a long note gets several merged rows to wrap in; r + 3 has
        // to agree with the four rows requested.
        r = s.rows(4);
        s.cell(r, 1, 19,
               QStringLiteral("* se completeaza cu numarul de salariati ai angajatorului ale caror contracte individuale "
                              "de munca sunt in vigoare in ultima zi a lunii pentru care se depune declaratia fiscala. "
                              "Numarul de salariati va cuprinde si salariatii ale caror contracte individuale de munca "
                              "sunt suspendate in ultima zi a lunii pentru care se depune declaratia fiscala."),
               0, r + 3);
        r = s.rows(4);
        s.cell(r, 1, 19,
               QStringLiteral("** se completeaza cu suma reprezentand cheltuiala cu salariile din luna pentru care se "
                              "depune declaratia, inclusiv concediile medicale platite din fondul de salarii al "
                              "angajatorului, astfel cum rezulta din statul de plata al acestuia."),
               0, r + 3);

        // True for January 2006 alone, whose declaration also reports December of the year before;
        // GCf_A_s - 1 is then 2005. The column numbers 4 and 5 continue the 1 to 3 of the main
        // table.
        if (period == 24073) {
            r = s.rows(1);
            s.cell(r, 1, 19,
                   modGenerals::GetMonthName(12, false, 0, 10) + QStringLiteral(" ") + QString::number(GCf_A_s - 1), 1);
            s.boxed(r);
            r = s.rows(1);
            s.cell(r, 1, 9, QStringLiteral("Comision datorat"), 1);
            s.cell(r, 10, 19, QStringLiteral("din care achitat in luna decembrie***"), 1);
            s.boxed(r);
            r = s.rows(1);
            s.cell(r, 1, 9, QStringLiteral("4"), 1);
            s.cell(r, 10, 19, QStringLiteral("5"), 1);
            s.boxed(r);
            r = s.rows(1);
            s.cell(r, 1, 9, whole(f("ComDatIni")), 2);
            s.cell(r, 10, 19, whole(f("ComAchIni")), 2);
            s.boxed(r);
            r = s.rows(2);
            s.cell(r, 1, 19,
                   QStringLiteral("*** se completeaza numai in situatia in care angajatorul a achitat in cursul lunii "
                                  "decembrie 2005, total sau partial, comisionul datorat pentru luna decembrie 2005"),
                   0, r + 1);
        }

        // From here to the signature no row is boxed or underlined.
        r = s.rows(2);
        s.cell(r, 1, 19,
               QStringLiteral("     Prezenta declaratie constituie titlu de creanta si instiintare de plata de la data "
                              "depunerii / transmiterii la inspectoratul teritorial de munca, in conditiile legii."),
               0, r + 1);
        s.line(QStringLiteral("     Prezenta declaratie devine titlu executoriu in conditiile legii"));
        r = s.rows(2);
        s.cell(r, 1, 19,
               QStringLiteral("     Sub sanctiunile aplicate falsului in declaratii declar ca am examinat aceasta "
                              "declaratie si in conformitate cu informatiile furnizate, o declar corecta si completa."),
               0, r + 1);
        s.line(QString());
        r = s.rows(1);
        s.cell(r, 1, 14,
               QStringLiteral("Numele ") + shownText(f("NRep")).trimmed() + QStringLiteral("     Prenumele ") +
                   shownText(f("PRep")).trimmed());
        s.cell(r, 15, 19, QStringLiteral("Data ..................."), 2);
        s.line(QStringLiteral("Functia / Calitatea ") + shownText(f("FRep")).trimmed());
        r = s.rows(1);
        s.cell(r, 12, 18, QStringLiteral("Semnatura si stampila"));

        // The order matters: the sheet is made ready, shown, and emptied only after ShowPrintout
        // returns, because a preview hook may write its PDF from the drawn cells.
        declarations::ReadyPrintout(g);
        declarations::ShowPrintout(g, previewHook());
        modLsUtils::ClearListGrid(g);
        LsPageRows.reset();
    } catch (const corvalt::Error& e) {
        // Busy state is lifted before the message box appears. The sheet is cleared afterwards, so
        // a failure halfway leaves no partial form in the list window.
        wfZorvexInterface::SetBusy(false);
        Host().logError(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description(),
                        QStringLiteral("modDecITM::LsDecITM"));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - modDecITM::LsDecITM"),
                           QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description(),
                           0, QString(), 0);
        // The test is needed because listGrid itself may have raised, in which case there is no
        // grid to empty.
        if (g) modLsUtils::ClearListGrid(g);
        LsPageRows.reset();
    }
}

}  // namespace modDecITM

}  // namespace corvalt::declarations
