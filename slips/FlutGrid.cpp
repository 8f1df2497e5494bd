// The grid slips of models 11, 252 and 253, drawn into the window's sheet.
#include <QColor>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/wfZorvexInterface.h"
#include "slips/frmC_Flut.h"

namespace slips {

namespace {

constexpr bool kTrue = true;
// The marker cells' grey and the captions' black, as the sheet's colour styles take them.
const qint64 kGrey = qint64(205) | (qint64(205) << 8) | (qint64(205) << 16);

QString field(stravon::DBRecordset& rs, const char* name) {
    return rs.Fields()->Item(QLatin1String(name))->Value().toText();
}
// For tests against zero, since a zero amount can be written in more than one way as text.
double number(stravon::DBRecordset& rs, const char* name) {
    return rs.Fields()->Item(QLatin1String(name))->Value().toDouble();
}

}  // namespace

// Makes one pass over rcsFlut, which must be set, and writes a block of 50 rows for each record
// into the sheet through T; Tipareste() is called once the sheet is complete. The amounts come
// ready from the record: nothing is added up here.
void frmC_Flut::LstFlut_Tervald2016() {
    stravon::DBRecordset& rs = *rcsFlut;
    auto& wrk = wfZorvexInterface::Wrk();
    wfZorvexInterface::SetTextLCD(QStringLiteral("Procesare fluturasi Tervald 2016 ..."));
    wrk.ShowProgress(0, 0, 0, 0);
    // Comes before the first T, so the sheet commands below find the sheet loaded.
    ensureLoaded();
    modLsUtils::EnableGridCommands(grid_, false);
    rs.MoveLast();
    // The loop reads forward to the end, so it has to begin on the first record wherever the
    // recordset stood.
    rs.MoveFirst();
    modApp::WriteExecLog(QStringLiteral("LstFlut_Tervald2016 0.1"));
    T(54, {9});
    const int widths[] = {20, 30, 200, 180, 80, 50, 20, 90, 20};
    // The array counts from 0 and the columns from 1: column 3 takes widths[2], 200. Columns 1 and
    // 9 get no text; the content lies in columns 2 to 8.
    for (int c = 1; c <= 9; ++c) T(9, {c, widths[c - 1]});
    // Set once for whole columns, ahead of the rows; the align helper in the loop then changes
    // single cells where a row differs.
    for (const auto& [col, align] : {std::pair{2, 2}, {6, 2}, {7, 1}, {8, 2}}) T(20, {1, 0, 0, col, align});
    T(62, {0, 0, kTrue});
    T(63, {0, 0, kTrue});
    T(74, {0, 0, 0, 0});
    T(79, {false});
    T(130, {6, 1, QString()});
    T(85, {0});
    T(28, {kTrue});
    wrk.SetProgressText(QStringLiteral("Va rugam sa asteptati, se genereaza fluturasii ..."));

    // Numbers the months in one unbroken run, so that a change of law is a single comparison:
    // December 2017 is 2017 * 12 + 12 = 24216 and January 2018 is 24217.
    const int period = GCf_A_s * 12 + GCf_L_s;
    int32_t n = 1;
    int32_t R = 1;
    while (!rs.Eof()) {
        Host().logDebug(QStringLiteral("ff 0"), QString());
        const QString marca = field(rs, "marca");
        wrk.SetProgressText(QStringLiteral("Nr. fluturas : %1, Marca : %2 - %3")
                                .arg(n)
                                .arg(marca, field(rs, "Nume_Pren")));
        // A slip takes 50 rows: the opening marker at R, three heading rows, 43 numbered lines at
        // R + 4 to R + 46, two foot rows and the closing marker at R + 49. This 50, the 49 of the
        // end row and the step of R must change together.
        T(1, {R, 50});
        auto height = [&](int row, int h) { T(8, {row, h}); };
        auto merge = [&](int row, int c1, int c2) { T(36, {row, c1, row, c2}); };
        // The vertical flag changes only the second argument, so a cell that needs both directions
        // takes two calls, as in the foot rows.
        auto align = [&](int row, int col, int value, bool vertical = false) { T(20, {0, vertical ? 1 : 0, row, col, value}); };
        auto text = [&](int row, int col, const QString& t) { T(14, {row, col, t}); };
        auto frame = [&](int r1, int c1, int r2, int c2) { T(64, {r1, c1, r2, c2, 0, 1}); };
        // The same command as frame, but for one cell, with the grey in place of 0 and a last
        // value of 0 instead of 1.
        auto grey = [&](int row, int col) { T(64, {row, col, row, col, kGrey, 0}); };
        // The markers first, at both ends of the slip.
        height(R, 40);
        merge(R, 2, 3);
        // For marca 123 the first slip has "@STX_MARCA=123@" in row 1 and "@ETX_MARCA=123@" in row
        // 50. Both are built from the same value, so the two ends of a slip can be matched.
        text(R, 2, QStringLiteral("@STX_MARCA=") + marca + QLatin1Char('@'));
        grey(R, 2);
        const int end = R + 49;
        height(end, 25);
        merge(end, 2, 3);
        text(end, 2, QStringLiteral("@ETX_MARCA=") + marca + QLatin1Char('@'));
        grey(end, 2);
        // Sent for the second slip and later ones, with R at 51, 101 and so on; the first slip
        // starts on row 1 and does without it.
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
        // The month is not padded: March 2018 reads "Luna 3.2018".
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
        // The condition covers both tests before the choice is made: an empty code or " 0 "
        // (trimmed to "0") takes Den_Func, a code such as "12" takes Den_Mese. The name is then
        // cut to 80 characters.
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
            merge(r, 3, total ? 6 : 5);
            // A total stretches its label over column 6 as well, which is the quantity's column,
            // so the total lines pass no quantity.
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
        // Quantities are passed by address so that null can mean none; they need names here
        // because the address of a temporary cannot be taken.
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
        // 24292 is April 2024, so from May 2024 the line shows three benefit figures joined by
        // slashes. Earlier months keep the unemployment caption, with 0.50% up to December 2017
        // and 0.00% after it.
        if (period > 24292)
            line(27, QStringLiteral("Avantaje (Asig. san.,7Card...)TOTAL / DEDUCTIBIL / NEDEDUCTIBIL"), nullptr,
                 f("beneficii") + QStringLiteral("/") + f("beneficii_deductibile") + QStringLiteral("/") +
                     f("beneficii_nedeductibile"));
        else
            line(27,
                 period < 24217 ? QStringLiteral("Contributie fond somaj (0.50%*CB)")
                                : QStringLiteral("Contributie fond somaj (0.00%*CB)"),
                 nullptr, f("Lei_Somaj"));
        line(28,
             period < 24217 ? QStringLiteral("Contributie individuala C.A.S. (10.50%*CB)")
                            : QStringLiteral("Contributie pensii (25.00%*(CB+Avantaje neded))"),
             nullptr, f("Lei_Sociale"));
        line(29,
             period < 24217   ? QStringLiteral("Contributie asigurari de sanatate (5.50%*CB)")
             : period < 24289 ? QStringLiteral("Contributie asigurari de sanatate (10.00%*CB)")
                              : QStringLiteral("Contributie sanatate (10.00%*(CB+Avantaje neded+Tichete Masa))"),
             nullptr, f("Lei_Sanatate"));
        line(30, QStringLiteral("*** VENIT NET *** (26-28-29)"), nullptr, f("Lei_VenitNet"), QStringLiteral("="), true);
        // The slash stands in the sign column because quantity and amount are here two deductions
        // side by side, the basic and the supplementary.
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

        // The foot repeats marca and name in two tall rows, 48 and 49 on the first slip, directly
        // above the closing marker.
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
        // The field helpers read the current record, so the move has to come after the last text
        // of the slip.
        rs.MoveNext();
        ++n;
        R += 50;
        Host().logDebug(QStringLiteral("ff 4"), QString());
    }
    wrk.HideProgress();
    wfZorvexInterface::SetTextLCD(QStringLiteral("Fluturasi generati ..."));
    T(12, {3, 0, 0, kTrue});
    // Takes back the T(28) with true sent before the loop; the two calls enclose the filling of
    // the sheet and belong together.
    T(28, {false});
    T(82, {kTrue});
    T(75, {6, false});
    // Comes last, when the sheet holds every slip and its closing settings.
    Tipareste();
}

void frmC_Flut::LstFlutLichidare() {}
void frmC_Flut::LstFlutBonusFidelitate() {}
void frmC_Flut::FlutLichidare() {}
void frmC_Flut::FlutBonusFidelitate() {}
void frmC_Flut::startGridBuild() {}

}  // namespace slips
