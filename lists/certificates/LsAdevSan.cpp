// The health-insurance status certificate on Tabulor1: the order's reference and the
// employer's identity (or the header picture), the employee and his insurance since the
// hire date, at least three lines of co-insured persons, the validity statements, the
// purpose, the optional table of the sick-leave days of twelve months with its period
// sentence, and the legal representatives.
#include "lists/certificates/LsAdevSan.h"

#include <QGuiApplication>
#include <QScreen>

#include "controls/bound/DBCheckBox.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/certificates/LsAdevSal.h"
#include "lists/certificates/AdevDrawn.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists {

using corvalt::Value;
using namespace mod_LsAdev::drawn;

}  // namespace corvalt::lists

namespace corvalt::lists::mod_LsAdev {

namespace {

// Width of the page in grid columns. The column numbers used below, such as the closing commas at
// 67 and the last table span 57 to 67, are laid out for this value, so changing it means reworking
// them too.
constexpr int kCols = 67;

// A window without the box counts as unticked. Both the sentence in sickDays and the query in
// GetRcsLsAdevZileCM ask here, so the printed period and the rows fetched follow the same choice.
bool includingCurrent(AdevWindow& w) {
    const auto* box = w.control<fernholt::DBCheckBox>(QStringLiteral("ck_IncLC"));
    return box && box->Value() != 0;
}

// "mm/yyyy" of a month index.
QString monthText(int32_t index) {
    // An index is year * 12 + month with months 1 to 12, so 1 is taken off before dividing.
    // December 2023 is 24288: 24287 / 12 gives 2023 and the remainder 11 gives month 12. Without
    // the subtraction it would read as month 0 of 2024.
    const int32_t y = (index - 1) / 12, m = (index - 1) % 12 + 1;
    return QStringLiteral("%1/%2").arg(m, 2, 10, QLatin1Char('0')).arg(y, 4, 10, QLatin1Char('0'));
}

// Rows enough for row `r`: the grid is grown before a row beyond it is written.
void rowsUpTo(corvalt::print::TabulorGrid* g, int r) {
    // The first row the grid lacks. With 40 rows and r = 43 this is 41, and three rows are
    // inserted at the end, each 25 high; a grid that already reaches r is left alone, so calling
    // this repeatedly is harmless.
    const int from = g->GetRowCount() + 1;
    if (r < from) return;
    Step([&] { g->InsertRows(from, r - from + 1); });
    for (int k = from; k <= r; ++k) Step([&] { g->SetRowHeight(k, 25); });
}

// An underlined value without its text (the employer's rows under the header picture keep
// their look but no line).
void blankValue(const Page& p, int row, int c1, int c2, int align) { p.boldLabel(row, c1, c2, QString(), align); }

// The co-insured persons from row r, at least three lines; the row after the last.
int coInsured(const Page& p, const std::shared_ptr<stravon::DBRecordset>& rs, int r) {
    int j = 0;
    Step([&] { rs->MoveFirst(); });
    while (!rs->Eof() || j < 3) {
        ++j;
        rowsUpTo(p.g, r);
        QString name, cnp;
        if (!rs->Eof()) {
            // Both fields are read before MoveNext, since they belong to the current record. The
            // name is cut to 30 characters.
            name = rs->GetFldAsString(QStringLiteral("PINume")).left(30);
            cnp = rs->GetFldAsString(QStringLiteral("CNP_PersIn"));
            rs->MoveNext();
        }
        p.label(r, 4, 18, QString::number(j) + QStringLiteral(". Nume, prenume,"));
        p.value(r, 19, 49, name);
        p.label(r, 51, 54, QStringLiteral("CNP"));
        p.value(r, 55, 67, cnp);
        ++r;
    }
    // The same recordset also carries the employee's own fields, so it is put back on its first
    // record for whoever reads it next.
    Step([&] { rs->MoveFirst(); });
    return r;
}

// The table of the sick-leave days from row I; false when its query failed.
bool sickDays(const Page& p, AdevWindow& w, int I) {
    corvalt::print::TabulorGrid* g = p.g;
    const bool including = includingCurrent(w);
    // This wording holds the row until the days are known; once the query has succeeded, the
    // sentence with the exact period and the total is written into the same cells.
    p.label(I, 4, kCols,
            including ? QStringLiteral("In ultimele 12 luni, inclusiv luna curenta, a beneficiat de zile de concediu dupa "
                                       "cum urmeaza:")
                      : QStringLiteral("In ultimele 12 luni, fara luna curenta, a beneficiat de zile de concediu dupa cum "
                                       "urmeaza:"));
    // H is the head row and H + 1 to H + 6 are the six month rows, so the table ends at I + 7.
    // LsAdevSan counts on this height when it places the signers.
    const int H = I + 1;
    rowsUpTo(g, H + 6);
    Step([&] { g->SetRowHeight(H, 40); });
    // Two blocks of year, month and days side by side: spans 0 to 2 on the left, 3 to 5 on the
    // right. Together they cover the columns 1 to 67 without a gap.
    static const int spans[6][2] = {{1, 12}, {13, 23}, {24, 34}, {35, 45}, {46, 56}, {57, 67}};
    static const char* const heads[6] = {"Anul", "Luna", "Numar zile concediu medical",
                                         "Anul", "Luna", "Numar zile concediu medical"};
    // The whole frame is drawn before the query runs, so months without a record remain as empty,
    // ruled cells.
    for (int r = H; r <= H + 6; ++r)
        for (int i = 0; i < 6; ++i) {
            p.label(r, spans[i][0], spans[i][1], r == H ? QLatin1String(heads[i]) : QString());
            p.lines(r, spans[i][0], r, spans[i][1], {2, 3, 4});
            if (i == 0) p.lines(r, spans[i][0], r, spans[i][1], {1});
        }
    // The head's three-line texts are not cut by the row's 40.
    for (const auto& span : spans) FitMerged(p, H, span[0], H, span[1]);
    const auto rs = GetRcsLsAdevZileCM();
    // The head and the empty frame are already on the grid at this point; the caller has to clear
    // them when it gets false.
    if (!rs) return false;
    // An employee without pay rows in the window gets the empty table and 0 days.
    int64_t days = 0;
    int k = 0;
    // The table has twelve places, so reading stops after twelve records, and later ones are
    // neither drawn nor added to the total.
    for (; !rs->Eof() && k < 12; rs->MoveNext()) {
        ++k;
        // The left block fills downwards first, then the right one. Record 6 goes to row H + 6 on
        // the left, record 8 to row H + 2 from span 3 on.
        const int row = k <= 6 ? H + k : H + k - 6;
        const int first = k <= 6 ? 0 : 3;
        const QString texts[3] = {Trimmed(rs, "Anul"), Trimmed(rs, "Luna"), Trimmed(rs, "Zile")};
        for (int i = 0; i < 3; ++i) p.label(row, spans[first + i][0], spans[first + i][1], texts[i], kRight);
        bool ok = false;
        // The cell shows the text as it came, while the total takes its whole part: "2.7" adds 2,
        // and an empty or non-numeric text adds nothing.
        const double d = texts[2].toDouble(&ok);
        if (ok) days += int64_t(d);
    }
    int32_t from = 0, to = 0;
    // Computed from the same month and the same tick as the query, so the printed period covers
    // the months searched even when some of them brought no record.
    SickDaysWindow(GCf_A_s * 12 + GCf_L_s, including, from, to);
    p.label(I, 4, kCols,
            QStringLiteral("In perioada:") + monthText(from) + QStringLiteral(" - ") + monthText(to) +
                QStringLiteral(" a beneficiat de ") + QString::number(days) +
                QStringLiteral(" zile de concediu pentru incapacitate temporar\u00e3 de munc\u00e3 dupa cum urmeaza:"));
    // Fitted again because the new sentence differs in length from the one first written in this
    // row.
    FitMerged(p, I, 4, I, kCols);
    return true;
}

// Draws the legal representatives in two columns, from column 1 and from column 40, up to four on
// a side. A capacity stands above its name, and a blank row follows each pair.
void signers(const Page& p, int S) {
    p.label(S, 1, 23, QStringLiteral("Reprezentant legal"));
    // Must come before the loop, which reads the AdevSemnaturi this call loads.
    LoadAdevSemnaturi();
    for (int side = 0; side < 2; ++side) {
        const int c = side == 0 ? 1 : 40;
        int r = S + 1;
        // When the right side has a first signer it starts two rows lower, so the sides are
        // staggered. With S = 30 the left pairs stand at rows 31 and 34, the right ones at 33 and
        // 36.
        if (side == 1 && !AdevSemnaturi[1][1][0].trimmed().isEmpty()) r += 2;
        for (int k = 0; k < 4; ++k) {
            const QString capacity = AdevSemnaturi[size_t(side)][1][size_t(k)];
            // The capacity decides whether a signer is drawn. A blank one is skipped together with
            // its name and uses up no rows, so the next signer moves up.
            if (capacity.trimmed().isEmpty()) continue;
            rowsUpTo(p.g, r + 1);
            p.boldLabel(r, c, c + 25, capacity);
            p.boldLabel(r + 1, c, c + 25, AdevSemnaturi[size_t(side)][0][size_t(k)]);
            r += 3;
        }
    }
}

// The person rows title + 2 to title + 7, up to "are calitatea de"; the row after them.
int personBlock(const Page& p, const std::shared_ptr<stravon::DBRecordset>& rs, int title) {
    // The recordset must stand on a record of the employee. The rows are written without rowsUpTo,
    // so the page has to reach title + 7 already. The block ends in mid-sentence, and both callers
    // continue it in the returned row, title + 8, with "salariat".
    const bool woman = IsWoman(rs);
    int r = title + 2;
    p.label(r, 4, 37, QStringLiteral("Prin prezenta se certifica faptul ca ") + (woman ? QStringLiteral("D-na") : QStringLiteral("D-nul")));
    p.value(r, 38, 66, rs->GetFldAsString(QStringLiteral("Nume")).left(29));
    p.label(r, 67, 67, QStringLiteral(","), kCentre);
    ++r;
    p.label(r, 1, 4, QStringLiteral("CNP"));
    p.value(r, 5, 17, Trimmed(rs, "CNP"));
    p.label(r, 18, 34, QStringLiteral(", act de identitate"));
    QString kind;
    Step([&] { kind = modLsUtils::GetAITip_Den(rs->GetFldAsLong(QStringLiteral("AI_Tip")), false); });
    p.value(r, 35, 38, kind);
    p.label(r, 39, 44, QStringLiteral("seria"), kCentre);
    p.value(r, 45, 49, Trimmed(rs, "AI_Ser"));
    p.label(r, 50, 54, QStringLiteral("nr."), kCentre);
    p.value(r, 55, 66, Trimmed(rs, "AI_Nr"));
    p.label(r, 67, 67, QStringLiteral(","), kCentre);
    ++r;
    p.label(r, 1, 10, QStringLiteral("eliberat de"));
    p.value(r, 11, 43, Trimmed(rs, "AI_Elib").toUpper());
    p.label(r, 44, 54, QStringLiteral("la data de"), kCentre);
    p.value(r, 55, 66, Slashed(FieldValue(rs, "AI_DatEl")));
    p.label(r, 67, 67, QStringLiteral(","), kCentre);
    ++r;
    p.label(r, 1, 25, QStringLiteral("cu domiciliul in localitatea"));
    p.value(r, 26, 66, Trimmed(rs, "Adr_Loc"));
    p.label(r, 67, 67, QStringLiteral(","), kCentre);
    ++r;
    p.label(r, 1, 6, QStringLiteral("strada"));
    p.value(r, 7, 37, Trimmed(rs, "Adr_Str"));
    p.label(r, 38, 42, QStringLiteral(", nr."));
    p.value(r, 43, 51, Trimmed(rs, "Adr_Nr"));
    p.label(r, 52, 57, QStringLiteral(", bloc"));
    p.value(r, 58, 66, Trimmed(rs, "Adr_Bloc"));
    p.label(r, 67, 67, QStringLiteral(","), kCentre);
    ++r;
    p.label(r, 1, 6, QStringLiteral("apart."));
    p.value(r, 7, 11, Trimmed(rs, "Adr_Ap"));
    p.label(r, 12, 27, QStringLiteral(", judetul/sectorul"));
    int32_t sector = 0;
    Step([&] { sector = rs->GetFldAsLong(QStringLiteral("Adr_Sec")); });
    p.value(r, 28, 50, CountyText(sector, Trimmed(rs, "Adr_Jud")));
    p.label(r, 51, 51, QStringLiteral(","));
    p.label(r, 53, 67, QStringLiteral("are calitatea de"));
    ++r;
    return r;
}

}  // namespace

// Both ends are inclusive, hence 11 and not 12. For March 2024 (24291) without the current month,
// last is 24290 and first 24279, that is 03/2023 to 02/2024.
void SickDaysWindow(int32_t current, bool including, int32_t& first, int32_t& last) {
    last = including ? current : current - 1;
    first = last - 11;
}

// The months are compared as year * 12 + month, the index SickDaysWindow returns, so a window
// across a year's end needs no special case. The alias Zile is the name sickDays reads.
QString GetRcsLsAdevZileCMSql(int32_t marca, int32_t first, int32_t last) {
    auto part = [&](const char* table) {
        return QStringLiteral("SELECT Anul, Luna, ZB_Cal AS Zile FROM ") + QLatin1String(table) +
               QStringLiteral(" WHERE Cod_Unit = ") + QString::number(CCod_Unit) + QStringLiteral(" AND Marca = ") +
               QString::number(marca) + QStringLiteral(" AND Anul * 12 + Luna >= ") + QString::number(first) +
               QStringLiteral(" AND Anul * 12 + Luna <= ") + QString::number(last);
    };
    // UNION ALL keeps the records of both tables as they are, without merging equal ones. The
    // ORDER BY applies to the whole union, by year and then month; sickDays relies on it, as it
    // fills its places in the order received.
    return part("pCorvalt") + QStringLiteral(" UNION ALL ") + part("pArhCorvalt") + QStringLiteral(" ORDER BY 1, 2");
}

// Takes the employee from CurrentMarca() and the tick from the open window. Null means that there
// is no window or that the query failed; the failure has been reported by then, so the caller need
// not do it. An empty recordset is a valid result.
std::shared_ptr<stravon::DBRecordset> GetRcsLsAdevZileCM() {
    AdevWindow* w = FormObj();
    if (!w) return nullptr;
    int32_t first = 0, last = 0;
    SickDaysWindow(GCf_A_s * 12 + GCf_L_s, includingCurrent(*w), first, last);
    const QString sql = GetRcsLsAdevZileCMSql(CurrentMarca(), first, last);
    // Logged before it is executed, so that a statement that fails is in the log as well.
    modApp::WriteExecLog(sql);
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& err) {
        ReportRecordsetError(QStringLiteral("Eroare la obtinerea recordset-ului mod_LsAdev::GetRcsLsAdevZileCM"), err);
        return nullptr;
    }
}

// Draws from top to bottom with a running row, because the co-insured list has no fixed length and
// everything below it shifts. The first flag asks for the sick-leave table; an empty flag list
// means no table.
void LsAdevSan(AdevWindow& w, const BuilderCall& call) {
    const bool table = !call.flags.empty() && call.flags[0];
    // One spare row where there is no table. It is added above the title, after the co-insured
    // list and after the validity statements, so the page with the table is packed closer.
    const int T = table ? 0 : 1;
    Page p;
    // Screens above 96 dots per inch draw the page in 8 points.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const bool dense = screen && screen->logicalDotsPerInchX() > 96;
    if (dense) {
        p.regular.setPointSize(8);
        p.bold.setPointSize(8);
    }
    p.g = BeginCertificate(w);
    corvalt::print::TabulorGrid* g = p.g;
    if (!g) return;
    const auto rs = GetRcsLsAdevSan();
    if (StopsOn(rs)) return;
    StartDrawing(g);
    // Decides who supplies the employer's identity: with a usable picture the labels and values of
    // rows 4 to 6 are written empty, otherwise they are filled from the globals.
    const bool picture = PictureUsable(AntetPath(QStringLiteral("antet.jpg")));
    Step([&] { g->SetAutoRefresh(false); });
    Step([&] { g->SetRepaint(false); });
    Step([&] { g->SetBatchDraw(true); });
    SetUpPage(p, kCols, 40, dense ? 40 : 60, 120, dense ? 5 : 10, dense ? 40 : 50);
    if (dense) {
        Step([&] { g->SetOption(28, 1, QString()); });
        Step([&] { g->SetOption(36, 1, QString()); });
    }
    p.boldLabel(1, 3, 22, QStringLiteral("Ordin 581 din 19/09/2014"));
    p.boldLabel(1, 42, 44, QStringLiteral("Nr."));
    p.value(1, 45, 53, WindowText(w, QStringLiteral("DBtx_NrAdev")), kRight);
    p.boldLabel(1, 54, 54, QStringLiteral("/"), kCentre);
    p.value(1, 55, 67, CertificateDate(w), kCentre);
    p.boldLabel(3, 55, 67, QStringLiteral("ANEXA Nr. 2"), kRight);
    p.boldLabel(4, 1, 20, picture ? QString() : QStringLiteral("Denumirea angajatorului"));
    p.boldLabel(5, 1, 39, picture ? QString() : QStringLiteral("Cod fiscal (CUI/CNP angajator/persoana fizica)"));
    p.boldLabel(6, 1, 36, picture ? QString() : QStringLiteral("Nr. de inregistrare la Registrul Comertului"));
    if (picture) {
        // The picture carries the employer's identity.
        blankValue(p, 4, 21, 66, kCentre);
        blankValue(p, 5, 40, 51, kCentre);
        blankValue(p, 6, 37, 51, kCentre);
    } else {
        p.value(4, 21, 66, GCf_DenUnit.toText().trimmed());
        p.value(5, 40, 51, GCf_CodFiscal);
        p.value(6, 37, 51, GCf_RC.isNull() || GCf_RC.isEmpty() ? QString() : GCf_RC.toText());
    }
    const int title = 8 + T;
    p.title(title, kCols);
    // Sets the bold size for what follows the title, whichever size was chosen above for the
    // screen.
    p.bold.setPointSize(10);
    const bool woman = IsWoman(rs);
    int r = personBlock(p, rs, title);
    p.label(r, 1, kCols,
            QStringLiteral("salariat incepand cu data de ") + rs->GetFldAsString(QStringLiteral("DataUnit")) +
                QStringLiteral(" si i s-a retinut si virat lunar contributia pentru asigurari sociale de sanatate, "
                               "potrivit Legii nr. 95/2006 privind reforma in domeniul sanatatii, cu modificarile si "
                               "completarile ulterioare."));
    // The sentence is one text across the full width, so its row has to be fitted to the wrapped
    // lines.
    FitMerged(p, r, 1, r, kCols);
    ++r;
    p.label(r, 4, kCols, QStringLiteral("Persoana mai sus mentionata figureaza in evidentele noastre cu urmatorii"));
    ++r;
    p.label(r, 1, kCols, QStringLiteral("coasigurati (sot/sotie, parinti, aflati in intretinere) :"));
    // Less 1, r is the last co-insured row. If that is 21, the statements start at 22 with the
    // table; without it T leaves one row blank.
    r = coInsured(p, rs, r + 1) - 1;
    r += T + 1;
    rowsUpTo(g, r + 2);
    p.label(r, 3, 66, QStringLiteral("Prezenta adeverinta are o perioada de valabilitate de 3 luni de la data emiterii."));
    p.label(r + 1, 3, 66, QStringLiteral("Sub sanctiunile aplicate faptei de fals in acte publice, declar ca datele din"));
    p.label(r + 2, 3, 66, QStringLiteral("adeverinta  sunt corecte si complete."));
    const int P = r + T + 3;
    // The rows must exist before the purpose block P + 2 to P + 5 is merged below.
    rowsUpTo(g, P + 5);
    p.label(P, 4, 31, QStringLiteral("Prezenta serveste sus-numit") + (woman ? QStringLiteral("ei") : QStringLiteral("ului")) +
                          QStringLiteral(" la"));
    const QString serv = WindowText(w, QStringLiteral("Tx_Serv"));
    // For the page without a table: the merged purpose ends at P + 5, one row stays blank and the
    // signers begin at P + 7.
    int S = P + 7;
    if (table) {
        p.boldLabel(P, 32, kCols, serv);
        if (!sickDays(p, w, P + 2)) {
            // Nothing half drawn is shown: the grid is emptied again.
            Step([&] { g->SetBatchDraw(false); });
            Step([&] { g->SetRepaint(true); });
            wfZorvexInterface::SetBusy(false);
            wfZorvexInterface::SetTextLCD(QString());
            modLsUtils::ClearListGrid(g);
            return;
        }
        // The table starts at P + 2 and ends at P + 9, so the signers begin at P + 11 after one
        // blank row. A change in the table's height has to be repeated here.
        S = P + 2 + 1 + 8;
    } else {
        Step([&] { g->SetCoveredCellsRowCol(P + 2, 1, P + 5, kCols); });
        // The block is merged first, so the text goes into its top left cell alone.
        p.boldLabel(P + 2, 1, 1, serv);
        Step([&] { g->SetCellAlignment(0, 1, P + 2, 1, 0); });
    }
    rowsUpTo(g, S);
    signers(p, S);
    Step([&] { g->SetBatchDraw(false); });
    PageHeader(p);
    Finish(p, 0);
}

// The client's form of the same certificate. It shares personBlock and coInsured with LsAdevSan
// but does not look at the flags: there is no sick-leave table, the employer's rows are filled
// even when a header picture exists, and the number comes from the call instead of the window's
// box.
void LsAdevSan_Brevik(AdevWindow& w, const BuilderCall& call) {
    Page p;
    p.g = BeginCertificate(w);
    corvalt::print::TabulorGrid* g = p.g;
    if (!g) return;
    const auto rs = GetRcsLsAdevSan();
    if (StopsOn(rs)) return;
    StartDrawing(g);
    Step([&] { g->SetAutoRefresh(false); });
    Step([&] { g->SetRepaint(false); });
    Step([&] { g->SetBatchDraw(true); });
    SetUpPage(p, kCols, 37, 40, 150, 10, 100);
    p.boldLabel(1, 3, 22, QStringLiteral("Ordin 903 din 19/11/2007"));
    p.boldLabel(1, 50, 52, QStringLiteral("Nr."));
    p.value(1, 53, 57, QString::number(call.nrAdev), kRight);
    p.boldLabel(1, 58, 58, QStringLiteral("/"), kCentre);
    p.value(1, 59, 67, CertificateDate(w), kCentre);
    p.boldLabel(3, 3, 13, QStringLiteral("ANEXA Nr. 1^1"), kRight);
    p.boldLabel(4, 1, 20, QStringLiteral("Denumirea angajatorului"));
    p.value(4, 21, 51, GCf_DenUnit.toText().trimmed());
    p.boldLabel(5, 1, 39, QStringLiteral("Cod fiscal (CUI/CNP angajator/persoana fizica)"));
    // An empty fiscal code reads 0.
    const QString fiscal = GCf_CodFiscal.trimmed();
    p.value(5, 40, 51, QStringLiteral(" RO") + (fiscal.isEmpty() ? QStringLiteral("0") : fiscal));
    p.boldLabel(6, 1, 36, QStringLiteral("Nr. de inregistrare la Registrul Comertului"));
    p.value(6, 37, 51, GCf_RC.isNull() || GCf_RC.isEmpty() ? QString() : GCf_RC.toText().trimmed());
    const int title = 9;
    p.title(title, kCols);
    const bool woman = IsWoman(rs);
    int r = personBlock(p, rs, title);
    // Here the sentence is split by hand into three rows of normal height, so no fitting is
    // needed.
    for (const char* line : {"salariat si i s-a retinut si virat lunar contributia pentru asigurari sociale de",
                             "sanatate, potrivit Legii nr. 95/2006 privind reforma in domeniul sanatatii, cu",
                             "modificarile si completarile ulterioare."})
        p.label(r++, 1, kCols, QLatin1String(line));
    p.label(r++, 4, kCols, QStringLiteral("Persoana mai sus mentionata figureaza in evidentele noastre cu urmatorii"));
    p.label(r, 1, kCols, QStringLiteral("coasigurati (sot/sotie, parinti, aflati in intretinere) :"));
    // The returned row is used as it is, so the statements follow directly under the list. With
    // three co-insured lines from row 22 they start at 25, and P is 29.
    r = coInsured(p, rs, r + 1);
    rowsUpTo(g, r + 2);
    p.label(r, 1, 64, QStringLiteral("Prezenta adeverinta are o perioada de valabilitate de 3 luni de la data emiterii."));
    p.label(r + 1, 1, 64, QStringLiteral("Sub sanctiunile aplicate faptei de fals in acte publice, declar ca datele din"));
    p.label(r + 2, 1, 64, QStringLiteral("adeverinta  sunt corecte si complete."));
    const int P = r + 4;
    // Reaches S + 2, the second signer row and the last one written, as S is P + 4.
    rowsUpTo(g, P + 6);
    p.label(P, 4, 31, QStringLiteral("Prezenta serveste sus-numit") + (woman ? QStringLiteral("ei") : QStringLiteral("ului")) +
                          QStringLiteral(" la"));
    Step([&] { g->SetCoveredCellsRowCol(P + 1, 1, P + 3, 66); });
    p.boldLabel(P + 1, 1, 1, WindowText(w, QStringLiteral("Tx_Serv")), kCentre);
    Step([&] { g->SetCellAlignment(0, 1, P + 1, 1, 0); });
    const int S = P + 4;
    p.label(S, 1, 23, QStringLiteral("Reprezentant legal"));
    // Null and empty values both become an empty text, so an unset signer leaves a blank label.
    auto text = [](const Value& v) { return v.isNull() || v.isEmpty() ? QString() : v.toText().trimmed(); };
    // The signer is taken from GCf_Semn, two texts one above the other, and not from the
    // AdevSemnaturi that signers() uses.
    p.boldLabel(S + 1, 1, 16, text(GCf_Semn[0][0]));
    p.boldLabel(S + 2, 1, 16, text(GCf_Semn[1][0]));
    Step([&] { g->SetBatchDraw(false); });
    // With a usable picture this header text is emptied, and that happens before PageHeader runs.
    if (PictureUsable(AntetPath(QStringLiteral("antet.jpg")))) Step([&] { g->SetHeaderText(1, 2, QString(), 8, false); });
    PageHeader(p);
    Finish(p, 0);
}

// The name is the key the builder is registered under, separate from "LsAdevSan", so both builders
// can be registered side by side.
void RegisterLsAdevSanClient() { RegisterBuilder(QStringLiteral("LsAdevSanClient"), &LsAdevSan_Brevik); }

namespace {
// The comma expression runs the registration while the file's statics are initialised; the
// constant itself carries no information.
const bool clientRegistered = (RegisterLsAdevSanClient(), true);
}

void RegisterLsAdevSan() { RegisterBuilder(QStringLiteral("LsAdevSan"), &LsAdevSan); }

namespace {
// Same mechanism as for the client's builder. The function stays callable from outside, so the
// registration can be repeated later.
const bool registered = (RegisterLsAdevSan(), true);
}

}  // namespace corvalt::lists::mod_LsAdev
