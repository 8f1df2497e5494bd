/*
 * Builds pay slips as blocks of rows in a spreadsheet grid, one block for each record of rows_.
 * Every grid command goes by its number through T, and the builders wrap the usual ones in small
 * local helpers for height, merge, text and frame. One builder holds its whole loop and uses a
 * fixed block of 50 rows; the other two share buildClientSlips, which prepares the grid, runs a
 * body method for each record, moves the record on and closes the grid. The bodies append below
 * whatever the grid holds, and pass state through the members bonus_ and lastRow_.
 */
#include "slips/GridSlipLayouts.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::slips {

namespace {

constexpr bool kTrue = true;
// The marker cells' grey and the captions' black, as the sheet's colour styles take them.
const qint64 kGrey = qint64(205) | (qint64(205) << 8) | (qint64(205) << 16);

// Reads the record rows_ stands on, so the same name gives the next employee's text after
// MoveNext.
QString field(stravon::DBRecordset& rs, const char* name) {
    return rs.Fields()->Item(QLatin1String(name))->Value().toText();
}
// The numeric twin of field, for tests against zero: a text such as "0.00" is zero as a number but
// does not equal "0" as text.
double number(stravon::DBRecordset& rs, const char* name) {
    return rs.Fields()->Item(QLatin1String(name))->Value().toDouble();
}

}  // namespace

// Loads the grid before each command, so load_ runs many times for one slip and a caller of T need
// not load first. The returned value matters to callers that ask for counts, as startClientSlip
// does with command 4.
QVariant GridSlipLayouts::T(int dispId, QVariantList args) {
    load_();
    return grid_.invoke(dispId, args);
}

// The settings before a build: no margins, portrait, print parameter 6.
void GridSlipLayouts::pageSettings() {
    T(62, {0, 0, kTrue});
    T(63, {0, 0, kTrue});
    T(74, {0, 0, 0, 0});
    T(79, {false});
    T(130, {6, 1, QString()});
    T(85, {0});
}

// Walks rows_ once and draws 50 rows for each record: the markers at both ends, the heading, 43
// numbered lines, then the employee's number and name in tall cells. No amount is added up here;
// the sums named in the labels are only text, and the values come ready from the fields.
void GridSlipLayouts::Tervald2016() {
    stravon::DBRecordset& rs = rows_;
    auto& wrk = wfZorvexInterface::Wrk();
    wfZorvexInterface::SetTextLCD(QStringLiteral("Procesare fluturasi Tervald 2016 ..."));
    wrk.ShowProgress(0, 0, 0, 0);
    // Loaded explicitly because the next call takes grid_ itself and does not pass through T.
    load_();
    modLsUtils::EnableGridCommands(&grid_, false);
    rs.MoveLast();
    rs.MoveFirst();
    modApp::WriteExecLog(QStringLiteral("LstFlut_Tervald2016 0.1"));
    T(54, {9});
    // Grid columns count from 1 and the array from 0, so column 1 takes widths[0]. Columns 1 and 9
    // stay empty as margins; the texts use columns 2 to 8.
    const int widths[] = {20, 30, 200, 180, 80, 50, 20, 90, 20};
    for (int c = 1; c <= 9; ++c) T(9, {c, widths[c - 1]});
    // The same command as the align helper below, but with a leading 1 and row 0, so it addresses
    // the whole of columns 2, 6, 7 and 8. The helper later sets single cells apart from this.
    for (const auto& [col, align] : {std::pair{2, 2}, {6, 2}, {7, 1}, {8, 2}}) T(20, {1, 0, 0, col, align});
    pageSettings();
    // Turned on for the build; the call with false after the loop is its counterpart, so the two
    // must stay paired.
    T(28, {kTrue});
    wrk.SetProgressText(QStringLiteral("Va rugam sa asteptati, se genereaza fluturasii ..."));

    // Year and month as one number that can be compared: month 12 of 2017 gives 2017 * 12 + 12 =
    // 24216, and month 1 of 2018 gives 24217. The label choices below depend on it.
    const int period = GCf_A_s * 12 + GCf_L_s;
    int32_t n = 1;
    // First row of the current slip. The first slip takes rows 1 to 50, the second starts at 51.
    int32_t R = 1;
    while (!rs.Eof()) {
        Host().logDebug(QStringLiteral("ff 0"), QString());
        const QString marca = field(rs, "marca");
        // The number and the name go into one arg call, which fills both places in a single pass;
        // in chained calls a percent sign followed by a digit in the first text could be taken for
        // a place marker.
        wrk.SetProgressText(QStringLiteral("Nr. fluturas : %1, Marca : %2 - %3")
                                .arg(n)
                                .arg(marca, field(rs, "Nume_Pren")));
        // The slip's 50 rows are made before anything else, since the heights, merges and texts
        // below address rows R to R + 49.
        T(1, {R, 50});
        auto height = [&](int row, int h) { T(8, {row, h}); };
        auto merge = [&](int row, int c1, int c2) { T(36, {row, c1, row, c2}); };
        auto align = [&](int row, int col, int value, bool vertical = false) { T(20, {0, vertical ? 1 : 0, row, col, value}); };
        auto text = [&](int row, int col, const QString& t) { T(14, {row, col, t}); };
        // Frame and grey use the same command and differ in the last two arguments: 0 and 1 for a
        // frame, the colour and 0 for a grey fill.
        auto frame = [&](int r1, int c1, int r2, int c2) { T(64, {r1, c1, r2, c2, 0, 1}); };
        auto grey = [&](int row, int col) { T(64, {row, col, row, col, kGrey, 0}); };
        // The markers first, at both ends of the slip.
        height(R, 40);
        merge(R, 2, 3);
        // For employee 123 this reads "@STX_MARCA=123@". The closing marker on the slip's last row
        // carries the same number, so both must be built from the same marca.
        text(R, 2, QStringLiteral("@STX_MARCA=") + marca + QLatin1Char('@'));
        grey(R, 2);
        const int end = R + 49;
        height(end, 25);
        merge(end, 2, 3);
        text(end, 2, QStringLiteral("@ETX_MARCA=") + marca + QLatin1Char('@'));
        grey(end, 2);
        // Left out for the first slip, which has nothing above it.
        if (R != 1) T(120, {2, R, kTrue});

        int row = R + 1;
        height(row, 25);
        merge(row, 2, 3);
        align(row, 2, 0);
        frame(row, 2, row + 1, 2);
        text(row, 2, QStringLiteral("S.C. Brenlow SRL"));
        merge(row, 4, 5);
        align(row, 4, 0);
        frame(row, 4, row + 1, 4);
        text(row, 4, field(rs, "Den_LocM"));
        frame(row, 5, row, 6);
        merge(row, 7, 8);
        text(row, 7, QStringLiteral("Luna %1.%2").arg(GCf_L_s).arg(GCf_A_s));
        row = R + 2;
        height(row, 25);
        merge(row, 2, 7);
        align(row, 2, 0);
        text(row, 2, field(rs, "Angajat"));
        row = R + 3;
        height(row, 25);
        merge(row, 2, 4);
        align(row, 2, 0);
        const QString codMese = field(rs, "cod_Mese").trimmed();
        // A work code that is blank or "0" after trimming means none is set, and the job title
        // comes from Den_Func; with a code such as "12" it comes from Den_Mese. The title is cut
        // to 80 characters.
        const QString job = codMese.isEmpty() || codMese == QLatin1String("0") ? field(rs, "Den_Func") : field(rs, "Den_Mese");
        text(row, 2, job.left(80));
        merge(row, 5, 6);
        align(row, 5, 1);
        text(row, 5, QStringLiteral("* SALAR DE BAZA *"));
        text(row, 7, QStringLiteral("="));
        text(row, 8, field(rs, "SalBaza"));

        // One numbered line: label, quantity (null for none), the sign column, amount.
        auto line = [&](int k, const QString& label, const QString* quantity, const QString& amount,
                        const QString& sign = QStringLiteral("="), bool total = false, bool amountBy105 = false) {
            const int r = R + 3 + k;
            height(r, 25);
            text(r, 2, QString::number(k));
            // A total's label also covers column 6, the quantity's place, so a total must be
            // called with no quantity.
            merge(r, 3, total ? 6 : 5);
            if (total) {
                align(r, 3, 1);
                frame(r, 3, r, 3);
            }
            text(r, 3, label);
            if (quantity) text(r, 6, *quantity);
            if (!sign.isEmpty()) text(r, 7, sign);
            if (k == 1) T(128, {r, 8, 14, 5, 4});
            if (amountBy105) T(105, {r, 8, amount});
            else text(r, 8, amount);
        };
        auto f = [&](const char* name) { return field(rs, name); };
        const QString noSign;
        line(1, QStringLiteral("Spor munca in 4 Schimburi"), nullptr, f("Lei_Sp5"));
        line(2, QStringLiteral("Plata Variabila - CONC"), nullptr, f("Lei_Sp0"));
        line(3, QStringLiteral("Plata Variabila - Productivitate"), nullptr, f("Lei_Sp3"));
        line(4, QStringLiteral("Plata Variabila - OTD"), nullptr, f("Lei_Sp6"));
        line(5, QStringLiteral("Plata Variabila - Performanta Individuala (absenteism, conduita si sanctiuni)"), nullptr,
             f("Lei_Sp8"));
        line(6,
             QStringLiteral("Plata Variabila: Total luna (3+4+5+6): ") + f("Sp_total1") +
                 QStringLiteral(" / Diferenta: ") + f("Lei_Sp29") + QStringLiteral(" / Acordat: "),
             nullptr, f("Sp_total2"));
        // The quantities are named variables because line takes a pointer; the text returned by f
        // is a temporary whose address cannot be passed.
        const QString oreRegie = f("Ore_Regie"), oreNoapte = f("Ore_noapte"), oreSupli = f("Ore_Supli"),
                      empty, zComp = f("ZCompConc"), zSoTeh = f("ZSoTeh"), ded = f("lei_dedpersbzef");
        line(7, QStringLiteral("Realizat pentru timpul efectiv lucrat, excluzand ore suplimentare"), &oreRegie,
             f("Lei_Regie"));
        line(8, f("Text_noapte"), &oreNoapte, f("Lei_Noapte"));
        line(9, QStringLiteral("Ore suplimentare"), &oreSupli, f("Lei_Supli"));
        line(10, QStringLiteral("Spor 100% pentru ore suplimentare"), &oreSupli, f("Lei_Supli"));
        line(11, QStringLiteral("Total realizat din munca suplimentar (10+11)"), &empty, f("Lei_Supli2"));
        line(12, f("Text_Conc"), nullptr, f("Lei_Conc"));
        line(13, f("Text_EvFam"), nullptr, f("Lei_EvFam"));
        line(14, f("Text_Boala"), nullptr, f("Lei_Boala"), QStringLiteral("="), false, true);
        line(15, QStringLiteral("Penalizari"), nullptr, f("Lei_Penalizari"));
        line(16, QStringLiteral("Diferenta la salar in forma bruta"), nullptr, f("Lei_DifSalar"));
        line(17, QStringLiteral("Bonus de recomandare"), nullptr, f("lei_bonusrecomand"));
        line(18, QStringLiteral("Alte drepturi (nastere, deces, pensionare, RIF)"), nullptr, f("lei_AlteDrepturi"));
        line(19, QStringLiteral("Premii cu plata contributii (Craciun, Paste)"), nullptr, f("lei_premii"));
        line(20, QStringLiteral("Alte sporuri (E-Star, Cond. speciale, echipa lunii)"), nullptr, f("lei_altesporuri"));
        line(21, QStringLiteral("Beneficii (Asigurari)"), nullptr, f("lei_beneficii"));
        line(22, QStringLiteral("Compensare concedii"), &zComp, f("LeiCompConc"));
        line(23, QStringLiteral("Premiu suplimentar / Tichete cadou"), nullptr,
             f("lei_sp10") + QStringLiteral(" / ") + f("ValTichCadou"));
        line(24, QStringLiteral("Diferente tichete de  masa"), nullptr, f("lei_sp9"));
        line(25, QStringLiteral("Somaj tehnic (75%)"), &zSoTeh, f("LeiSoTeh"));
        line(26, QStringLiteral("Castig brut (CB)  (1+6+7+8+11+12+13+14+15+16+17+18+19+20+21+22+23+24+25)"), nullptr,
             f("Lei_CB"), QStringLiteral("="), true);
        if (period > 24292)
            line(27, QStringLiteral("Avantaje (Asig. san.,7Card...)TOTAL / DEDUCTIBIL / NEDEDUCTIBIL"), nullptr,
                 f("beneficii") + QStringLiteral("/") + f("beneficii_deductibile") + QStringLiteral("/") +
                     f("beneficii_nedeductibile"));
        else
            line(27,
                 period < 24217 ? QStringLiteral("Contributie fond somaj (0.50%*CB)")
                                : QStringLiteral("Contributie fond somaj (0.00%*CB)"),
                 nullptr, f("Lei_Somaj"));
        // The percentages are only words in the label; the amount comes from Lei_Sociale whatever
        // the month. A change of rate therefore needs a new label choice here, and one on each
        // other line that prints a rate.
        line(28,
             period < 24217 ? QStringLiteral("Contributie individuala C.A.S. (10.50%*CB)")
                            : QStringLiteral("Contributie pensii (25.00%*(CB+Avantaje neded))"),
             nullptr, f("Lei_Sociale"));
        // Three periods: below 24217, from there to 24288 (month 12 of 2023), and from 24289
        // (month 1 of 2024), when the label names a wider base.
        line(29,
             period < 24217   ? QStringLiteral("Contributie asigurari de sanatate (5.50%*CB)")
             : period < 24289 ? QStringLiteral("Contributie asigurari de sanatate (10.00%*CB)")
                              : QStringLiteral("Contributie sanatate (10.00%*(CB+Avantaje neded+Tichete Masa))"),
             nullptr, f("Lei_Sanatate"));
        line(30, QStringLiteral("*** VENIT NET *** (26-28-29)"), nullptr, f("Lei_VenitNet"), QStringLiteral("="), true);
        // The quantity column holds the basic deduction and the amount column the supplementary
        // one, with a slash as the sign between them, so the row reads in the order of its label.
        line(31, QStringLiteral("Deducere personala de baza / suplimentara"), &ded, f("lei_dedperssuplief"),
             QStringLiteral("/"));
        line(32, QStringLiteral("Deducere sindicala"), nullptr, f("lei_dedsindicatef"), noSign);
        line(33, QStringLiteral("Alte deduceri (Asig. sanatate, 7Card ...) "), nullptr, f("lei_dedaltele"), noSign);
        line(34, QStringLiteral("Venituri scutite"), nullptr, f("SumeScutImp"));
        line(35, QStringLiteral("Valoare tichete de masa"), nullptr, f("Lei_Tichete"));
        line(36, QStringLiteral("*** VENIT BAZA DE CALCUL *** (30-31-32-33-34+35)"), nullptr, f("Lei_venitBC"),
             QStringLiteral("="), true);
        line(37,
             period < 24217 ? QStringLiteral("Impozit luna curenta (16%*Venit BC)")
                            : QStringLiteral("Impozit luna curenta (10%*Venit BC)"),
             nullptr, f("Lei_impozit"));
        line(38, QStringLiteral("Avans ridicat"), nullptr, f("Lei_avans"));
        line(39, QStringLiteral("Alte sume in avans"), nullptr, f("alteavans"));
        line(40, QStringLiteral("TOTAL RETINERI SI DATORII"), nullptr, f("lei_retineri"));
        Host().logDebug(QStringLiteral("ff 1"), QString());
        line(41, QStringLiteral("Premii fara plata contributii"), nullptr, f("lei_premii2"));
        const QString expenses = f("lei_cheltuieliprof"), difference = f("lei_difrestpl");
        if (number(rs, "lei_cheltuieliprof") == 0)
            line(42, QStringLiteral("Diferenta la rest plata"), nullptr, difference);
        else if (number(rs, "lei_difrestpl") != 0)
            line(42, QStringLiteral("CheltProf/Dif rest plata"), nullptr, expenses + QStringLiteral("/") + difference);
        else
            line(42, QStringLiteral("CheltProf"), nullptr, expenses);
        line(43, QStringLiteral("*** REST DE PLATA *** (26-21-28-29-37-38-39-40+41+42)"), nullptr, f("lei_RestPl"),
             QStringLiteral("="), true);

        row = R + 47;
        height(row, 200);
        merge(row, 4, 6);
        align(row, 4, 2);
        align(row, 4, 8, true);
        text(row, 4, marca);
        row = R + 48;
        height(row, 80);
        merge(row, 4, 6);
        align(row, 4, 2);
        align(row, 4, 4, true);
        text(row, 4, f("Nume_Pren"));
        Host().logDebug(QStringLiteral("ff 2"), QString());
        Host().logDebug(QStringLiteral("ff 3"), QString());
        rs.MoveNext();
        ++n;
        // Must equal the number of rows made at the top of the loop, or the next slip would
        // overlap this one or leave a gap.
        R += 50;
        Host().logDebug(QStringLiteral("ff 4"), QString());
    }
    wrk.HideProgress();
    wfZorvexInterface::SetTextLCD(QStringLiteral("Fluturasi generati ..."));
    T(12, {3, 0, 0, kTrue});
    T(28, {false});
    T(82, {kTrue});
    T(75, {6, false});
}

// The two client slips with the header picture share their preparation and ending.
void GridSlipLayouts::startGridBuild() {
    auto& wrk = wfZorvexInterface::Wrk();
    wfZorvexInterface::SetTextLCD(QStringLiteral("Procesare fluturasi Sarvenia ..."));
    wrk.ShowProgress(0, 0, 0, 0);
    load_();
    // Ten "X" of the list window's font a column; rows by the font and the spacing.
    const int w = int(std::lround(modLsUtils::GetTextWidth(listWindow_, 0, 0, QStringLiteral("X"))));
    const double textHeight = std::round(modLsUtils::GetTextHeight(listWindow_, 0, 0, QStringLiteral("X")));
    bool ok = false;
    // A text that is not a number, and a spacing of zero or less, fall back to 1, so the row
    // height is never worked out from such a value.
    double spacing = WindowControls(listWindow_).Value(QStringLiteral("DBcb_Spat")).toText().trimmed().toDouble(&ok);
    if (!ok || spacing <= 0) spacing = 1;
    const int rowHeight = modLsUtils::CalcRowHeight(textHeight, spacing);
    modLsUtils::EnableGridCommands(&grid_, false);
    // Leaves rows_ on its first record, where the loop of buildClientSlips begins.
    rows_.MoveLast();
    rows_.MoveFirst();
    pageSettings();
    // This call and the next are undone in reverse order at the end of buildClientSlips.
    T(82, {false});
    T(28, {kTrue});
    // Asks for 12 columns starting one past the number that command 5 returns. When that is 0 they
    // are columns 1 to 12, the ones sized below and filled by the slips.
    T(2, {T(5).toInt() + 1, 12});
    T(12, {3, 0, 0, kTrue});
    for (int c = 1; c <= 12; ++c) T(9, {c, 10 * w});
    // Set after the loop, which gives all twelve columns the same width, so that columns 6 and 7,
    // between the two blocks, keep their own.
    T(9, {6, 70});
    T(9, {7, 10});
    // Columns 5 and 12 hold the amounts of the left and the right block.
    T(20, {1, 0, 0, 5, 2});
    T(20, {1, 0, 0, 12, 2});
    T(8, {-1, rowHeight});
    wrk.SetProgressText(QStringLiteral("Va rugam sa asteptati, se genereaza fluturasii ..."));
}

namespace {

// The default pattern has no decimals and forces its last digit, so zero appears as "0" and not as
// a blank.
QString whole(const corvalt::Value& v, const char* pattern = "######0") {
    return corvalt::Format(v, QLatin1String(pattern));
}

}  // namespace

// Runs either client slip from preparation to ending. The body methods draw the current record and
// never move it; the moving is done here, after the slip has read its fields.
void GridSlipLayouts::buildClientSlips(bool bonus) {
    startGridBuild();
    auto& wrk = wfZorvexInterface::Wrk();
    int32_t i = 1;
    while (!rows_.Eof()) {
        wrk.SetProgressText(QStringLiteral("Nr. fluturas : %1, Marca : %2 - %3")
                                .arg(i)
                                .arg(field(rows_, "Marca"), field(rows_, "Nume_Pren")));
        bonus ? FlutBonusFidelitate() : FlutLichidare();
        rows_.MoveNext();
        ++i;
    }
    // A column is put in front only after the last slip, because the bodies address columns 1 to
    // 12 and the new one shifts them to 2 to 13. The next call gives it its width.
    T(2, {1, 1});
    T(9, {1, 40});
    wrk.HideProgress();
    wfZorvexInterface::SetTextLCD(QStringLiteral("Fluturasi generati ..."));
    T(28, {false});
    T(116, {3, 0, 0, QFont(QStringLiteral("Arial"), 10, QFont::Bold)});
    if (!bonus) T(75, {6, false});
    T(82, {kTrue});
}

void GridSlipLayouts::Lichidare() {
    buildClientSlips(false);
}

void GridSlipLayouts::BonusFidelitate() {
    buildClientSlips(true);
}

// Draws the part common to both client slips, rows S to S + 6: start marker, picture beside five
// identity rows, and a tall spacer. Returns S, from which the bodies count their rows, starting at
// S + 7. The caller sets bonus_ beforehand, as it decides how the marker row is merged.
int32_t GridSlipLayouts::startClientSlip(const QString& periodText) {
    // The header picture, read again for every slip.
    QString error;
    // The path and the file are checked before any row is made, so a slip that fails here adds
    // nothing to the grid.
    const QString path = wfZorvexInterface::HostPath(QStringLiteral("Antet/Antet_fluturas.bmp"), &error);
    if (path.isEmpty()) throw corvalt::Error(76, QStringLiteral("Ofrm_Flut"), error);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw corvalt::Error(53, QStringLiteral("Ofrm_Flut"), QStringLiteral("File not found: ") + path);
    const QByteArray picture = file.readAll();
    // The slip goes below the last used row: with 60 rows in the grid S is 61. On an empty grid N
    // is 0 and the command after this is left out.
    const int32_t N = T(4).toInt();
    if (N > 0) T(120, {2, N + 1, kTrue});
    // Provisional value; the body replaces it with the slip's own last row.
    lastRow_ = N;
    const int32_t S = N + 1;
    stravon::DBRecordset& rs = rows_;
    const QString marca = field(rs, "Marca");
    auto row = [&](int r, int h) {
        T(1, {r, 1});
        T(8, {r, h});
    };
    row(S, 180);
    if (!bonus_) T(36, {S, 1, S, 12});
    T(14, {S, 1, QStringLiteral("@STX_MARCA=") + marca + QLatin1Char('@')});
    T(64, {S, 1, S, 1, kGrey, 0});
    const QString level = field(rs, "NivelSalQ");
    const struct {
        int c1, c2;
        QString text;
    } ident[] = {
        {7, 12, field(rs, "Nume_Pren")},
        {7, 8, QStringLiteral("Marca ")},
        {7, 11, field(rs, "Den_LocM")},
        {7, 11, periodText},
        {7, 11, level.trimmed().isEmpty() ? QString() : QStringLiteral("Nivel salarial: ") + level},
    };
    // Each entry gets its row even when its text is empty, as for an employee without a salary
    // level, so the picture always has rows S + 1 to S + 5 beside it.
    for (int k = 0; k < 5; ++k) {
        const int r = S + 1 + k;
        row(r, 20);
        T(36, {r, ident[k].c1, r, ident[k].c2});
        if (k == 4) T(20, {0, 0, r, 7, 0});
        if (!ident[k].text.isEmpty()) T(14, {r, 7, ident[k].text});
        if (k == 1) T(14, {r, 9, marca});
    }
    T(36, {S + 1, 1, S + 5, 6});
    T(11, {0, S + 1, 1, 52603});
    T(172, {S + 1, 1, picture, 2});
    row(S + 6, 180);
    return S;
}

// Draws the left block first, downwards from S + 7 with a varying number of rows, then the closing
// sentence and the end marker, and last the right block, which makes no rows and writes into those
// already there.
void GridSlipLayouts::FlutLichidare() {
    bonus_ = false;
    const int32_t S = startClientSlip(modGenerals::GetMonthName(GCf_L_s, false, 0, 10).trimmed() +
                                      QLatin1Char(' ') + QString::number(GCf_A_s));
    stravon::DBRecordset& rs = rows_;
    auto v = [&](const char* name) { return rs.Fields()->Item(QLatin1String(name))->Value(); };
    // A sum of columns; a column without a value (an employee without dependants)
    // counts 0.
    auto d = [&](std::initializer_list<const char*> names) {
        double sum = 0;
        for (const char* n : names) {
            const corvalt::Value x = v(n);
            if (!x.isNull() && !x.isEmpty()) sum += x.toDouble();
        }
        return sum;
    };
    auto amount = [&](double x, const char* pattern = "######0") { return whole(corvalt::Value(x), pattern); };
    int32_t r = S + 7;
    // One row of the left block: label over columns 1 to 4, amount in column 5.
    auto left = [&](const QString& label, const std::optional<QString>& value, int h = 25) {
        // Makes one row on every call, also with an empty label and no value; such calls are the
        // block's blank rows. The position r moves on here and nowhere inside the right block.
        T(1, {r, 1});
        T(8, {r, h});
        T(36, {r, 1, r, 4});
        if (!label.isEmpty()) T(14, {r, 1, label});
        if (value) T(14, {r, 5, *value});
        ++r;
    };
    const std::optional<QString> none;
    left(QStringLiteral("Salar brut de incadrare"), whole(v("Salar")));
    left(QStringLiteral("Salar net de incadrare"), whole(v("SalNeg")));
    left(QString(), none);
    const int mksal = v("mksal").toInt32();
    // Overtime counts as time worked: 160 hours and 8 of overtime give "Total lucrat 168 ore".
    const QString hours = amount(d({"oreefluc", "OreSup0", "OreSup1", "OreSup2"}));
    left(mksal == 1   ? QStringLiteral("Total lucrat ") + hours + QStringLiteral(" ore")
         : mksal == 2 ? QStringLiteral("Total lucrat ") + hours + QStringLiteral(" ore, ") + whole(v("zileefluc")) +
                            QStringLiteral(" zile ")
                      : QString(),
         none);
    // With mksal other than 1 or 2 the label is empty, but the amount is still written, unlike the
    // row above, which then stays blank.
    left(mksal == 1   ? QStringLiteral("Realizat net pe ore lucrate")
         : mksal == 2 ? QStringLiteral("Realizat net pe zile lucrate")
                      : QString(),
         whole(v("SalEfLuc")));
    left(QStringLiteral("Spor Suplimentare ") + amount(d({"OreSup0", "OreSup1", "OreSup2"}), "##0") +
             QStringLiteral(" ore, Suma "),
         whole(v("LeiSupli")));
    left(QStringLiteral("Spor de noapte ") + whole(v("OreNoapte"), "##0") + QStringLiteral(" ore, Suma "),
         whole(v("LeiNoapte")));
    left(QStringLiteral("Delegatii ") + whole(v("zdeleg"), "##0") + QStringLiteral(" zile, Suma "), whole(v("LeiDeleg")));
    left(QStringLiteral("Evenimente/Obligatii ") + amount(d({"zevfam", "zoblig", "zstudii"}), "##0") +
             QStringLiteral(" zile, Suma "),
         amount(d({"leievfam", "leioblig", "leistudii"})));
    left(QStringLiteral("Concediu odihna ") + whole(v("zconc"), "##0") + QStringLiteral(" zile, Suma "),
         whole(v("leiconc")));
    // This row exists only when leave was paid out, so the rest of the left block then stands one
    // row lower; the right block does not follow it.
    if (v("leicompconc").toDouble() != 0)
        left(QStringLiteral("Compensare concediu ") + whole(v("zcompconc"), "##0") + QStringLiteral(" zile, Suma "),
             whole(v("leicompconc")), 20);
    left(QString(), none);
    for (int slot = 0; slot < 30; ++slot) {
        const QString lei = QStringLiteral("lei_Sp") + QString::number(slot);
        // Read before the tests, so all thirty columns lei_Sp0 to lei_Sp29 are asked for, also
        // those of inactive slots.
        const double amountOfSlot = rs.Fields()->Item(lei)->Value().toDouble();
        const bool active = GCf_Sp(0, slot).toDouble() > 0;
        const bool keep = GCf_Sp(19, slot).toDouble() > 0;
        // An inactive slot is never shown. An active one with amount 0 appears only when its keep
        // setting is above 0; with an amount other than 0 it appears either way.
        if (!active || !(keep || amountOfSlot != 0)) continue;
        QString name = GCf_Sp(2, slot).toText();
        while (name.endsWith(QLatin1Char(' '))) name.chop(1);
        // The comparison is exact once trailing spaces are gone, so a slot given another name
        // prints as an ordinary line. For these two the tax-free part is added and then shown
        // alone: 300 in the slot and 200 in premspec give 500 and 200.
        if (name == QLatin1String("B Fidelitate") || name == QLatin1String("B Sfarsit an")) {
            left(name + QStringLiteral(" / beneficii "), amount(v("premspec").toDouble() + amountOfSlot));
            left(QStringLiteral("din care neimpozabile "), whole(v("premspec")));
        } else {
            left(name, amount(amountOfSlot));
        }
    }
    left(QStringLiteral("Realizat NET "), whole(v("Net_nec")));
    left(QStringLiteral("Realizat BRUT"), whole(v("Brut_r")));
    left(QStringLiteral("Concediu boala ") + amount(d({"ZB_Uni", "ZB_CAS"}), "#0") + QStringLiteral(" zile, Suma "),
         amount(d({"LB_Uni", "LB_CAS"})));
    left(QStringLiteral("Somaj Tehnic ") + whole(v("ZSoTeh"), "#0") + QStringLiteral(" zile, Suma "),
         whole(v("LeiSoTeh"), "#0"));
    if (v("altedrept").toDouble() > 0)
        left(QStringLiteral("Alte drepturi (masa tesa) "), whole(v("altedrept"), "#0"));
    else
        left(QString(), none);
    left(QString(), none);
    // Total, deductible part and their difference fill three rows: 500 and 300 give 500, 300 and
    // 200. Without any amount the three rows are still made, but blank.
    const double vouchers = d({"leiturism", "leisanatatelc", "diurnaro_total", "diurnastrain_total"});
    const double deductible = d({"leiturismdedlc", "leisanatatededlc", "DiurnaTotal_ded"});
    const bool anyVoucher = vouchers > 0;
    left(anyVoucher ? QStringLiteral("Voucher/Asig.med./Diurna totale ") : QString(),
         anyVoucher ? std::optional<QString>(amount(vouchers, "#0")) : none);
    left(anyVoucher ? QStringLiteral("Voucher/Asig.med./Diurna ded. ") : QString(),
         anyVoucher ? std::optional<QString>(amount(deductible, "#0")) : none);
    left(anyVoucher ? QStringLiteral("Voucher/Asig.med./Diurna neded. ") : QString(),
         anyVoucher ? std::optional<QString>(amount(vouchers - deductible, "#0")) : none);
    T(1, {r, 3});
    T(8, {r, 25});
    r += 3;
    // The leave left at the month's real last day.
    const double paidOut = v("zcompconc").toDouble();
    const QString days = paidOut != 0 ? whole(v("zcompconc")) : whole(v("coramas"));
    // Day and month are padded to two digits and the day is the month's last: month 2 of 2024
    // gives "29.02.2024".
    const QString sentence = QStringLiteral("Pana la data de %1.%2.%3 mai aveti %4 zile de concediu ramase.")
                                 .arg(modGenerals::GetZileLuna(GCf_A_s, GCf_L_s), 2, 10, QLatin1Char('0'))
                                 .arg(GCf_L_s, 2, 10, QLatin1Char('0'))
                                 .arg(GCf_A_s)
                                 .arg(days);
    T(1, {r, 1});
    T(8, {r, 30});
    T(36, {r, 1, r, 12});
    T(20, {0, 0, r, 1, 1});
    T(20, {0, 1, r, 1, 4});
    T(14, {r, 1, sentence});
    T(80, {r, 4, r, 1, 0, 1});
    ++r;
    T(1, {r, 1});
    T(8, {r, 30});
    T(36, {r, 1, r, 12});
    T(14, {r, 1, QStringLiteral("@ETX_MARCA=") + field(rs, "Marca") + QLatin1Char('@')});
    T(64, {r, 1, r, 1, kGrey, 0});
    // Kept before the right block is drawn, for the comparison that sets lastRow_ at the end.
    const int32_t last = r;

    // The right block, in rows the left block made.
    auto right = [&](int32_t at, const QString& label, const QString& value) {
        T(36, {at, 8, at, 11});
        T(14, {at, 8, label});
        T(14, {at, 12, value});
    };
    auto rate = [](const corvalt::Value& x) { return corvalt::Format(x, QStringLiteral("#0.00")); };
    right(S + 9, QStringLiteral("TOTAL REALIZAT BRUT "), whole(v("CastigBrut")));
    // Down to S + 23 the right block uses fixed rows, so without this amount row S + 10 stays
    // blank on the right and nothing moves up.
    if (v("sumadedcas").toDouble() > 0)
        right(S + 10, QStringLiteral("Suma ded. din contributii (OUG 168) "), whole(v("sumadedcas")));
    right(S + 11, QStringLiteral("CAS (pensii) ") + rate(GCf_C_CASin) + QLatin1Char('%'), amount(d({"CiCAS", "DifCiCAS"})));
    right(S + 12, QStringLiteral("CASS (sananate) ") + rate(GCf_Ca_AsS) + QLatin1Char('%'),
          amount(d({"CiAsS", "DifCiAsS"})));
    right(S + 13, QStringLiteral("Somaj ") + rate(GCf_Ca_Som) + QLatin1Char('%'), amount(d({"CiSom", "DifCiSom"})));
    right(S + 14, QStringLiteral("Deducere pers de baza ") + whole(v("NrPrsIntr"), "#0") + QStringLiteral(" pers. "),
          whole(v("DedPersBzEf")));
    right(S + 15,
          QStringLiteral("Deducere pers suplimentara ") + amount(d({"nrcopiiminori"}), "#0") + QStringLiteral(" pers. "),
          whole(v("DedPersSupliEf")));
    right(S + 16, QStringLiteral("Alte deduceri (pensie privata)"), amount(d({"DedSupliEf", "AlteDedEf"})));
    right(S + 17, QStringLiteral("Alte sume scutite de impozit"), whole(v("sumescutimp")));
    right(S + 18, QStringLiteral("Alte sume impozitate"), amount(d({"ValTichMasa", "ValTichCadou"})));
    right(S + 19, QStringLiteral("Impozit"), whole(v("Impozit")));
    // The net as the pay makes it: the tax (Impozit) holds its difference (DifImp) already.
    right(S + 21, QStringLiteral("TOTAL REALIZAT NET"),
          amount(v("CastigBrut").toDouble() -
                 d({"CiCAS", "DifCiCAS", "CiAsS", "DifCiAsS", "CiSom", "DifCiSom", "Impozit"})));
    // PremAva1 and PremAva5 are not in this sum, because they get lines of their own just below;
    // adding them here would show them twice.
    right(S + 23, QStringLiteral("Avansuri"),
          amount(d({"PremVacAva", "PremConNet", "PremAnAva", "Avans", "PremAva2", "PremAva3", "PremAva4", "PremAva6",
                    "StimAva", "AlteAvans", "AvaCon"})));
    // From here the rows depend on three optional lines. With none, the deductions stand on S +
    // 24, the pay on S + 26 and the meal vouchers on S + 28; with all three, on S + 26, S + 29 and
    // S + 31.
    int32_t at = S + 24;
    if (v("PremAva1").toDouble() > 0) right(at++, QStringLiteral("Masa tesa"), whole(v("PremAva1")));
    if (v("PremAva5").toDouble() > 0) right(at++, QStringLiteral("Avantaje acordate in avans"), whole(v("PremAva5")));
    right(at, QStringLiteral("Retineri"), whole(v("Retineri")));
    if (v("premspec").toDouble() > 0) right(++at, QStringLiteral("Premiu neimpozabil "), whole(v("premspec")));
    at += 2;
    right(at, QStringLiteral("REST PLATA "), whole(v("RestPl")));
    at += 2;
    right(at, QStringLiteral("***Valoare tichete de masa"), whole(v("ValTichMasa")));
    lastRow_ = std::max(last, at);
}

// A slip of fixed size, rows S to S + 29, with one amount and a line of thanks. The period always
// names April; only the year follows the chosen month's settings.
void GridSlipLayouts::FlutBonusFidelitate() {
    bonus_ = true;
    const int32_t S = startClientSlip(QStringLiteral("Aprilie ") + QString::number(GCf_A_s));
    // Makes rows S + 7 to S + 28 before the texts, which are then placed by fixed offsets; the end
    // marker takes the next row.
    for (int k = 7; k <= 28; ++k) {
        T(1, {S + k, 1});
        T(8, {S + k, 25});
    }
    T(36, {S + 10, 1, S + 10, 6});
    T(20, {0, 0, S + 10, 1, 2});
    T(14, {S + 10, 1, QStringLiteral("BONUS FIDELITATE")});
    T(36, {S + 10, 8, S + 10, 11});
    T(14, {S + 10, 8, field(rows_, "lei_sp7")});
    T(36, {S + 13, 2, S + 13, 11});
    T(20, {0, 0, S + 13, 2, 1});
    T(14, {S + 13, 2, QStringLiteral("VA MULTUMIM PENTRU LOIALITATE")});
    const int32_t end = S + 29;
    T(1, {end, 1});
    T(8, {end, 30});
    T(36, {end, 1, end, 12});
    T(14, {end, 1, QStringLiteral("@ETX_MARCA=") + field(rows_, "Marca") + QLatin1Char('@')});
    T(64, {end, 1, end, 1, kGrey, 0});
    lastRow_ = end;
}

}  // namespace corvalt::slips
