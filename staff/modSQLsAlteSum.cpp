// The other-sums window's two statements and the advances window's one: amounts
// as entered, the card switches as flags.
#include "schema/OtherSums.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "staff/ModSQLs.h"
#include "staff/ModSQLsCommon.h"

#include <optional>

namespace corvalt::staff {

namespace ModSQLs {

using namespace internal;

namespace {

// The elements of "Alte sume"'s table (schema/OtherSums.h) that the table holds, each
// from its box, in the order of their rows.
void otherSums(Update& u, const Form& f, schema::MonthTable table) {
    // Both statements of the window call this with their own table, so the filter splits the one
    // list between them. A row added to kOtherSums reaches the statement of its table with no
    // change here.
    for (const schema::OtherSum& e : schema::kOtherSums)
        if (e.table == table) u.set(QLatin1String(e.column), f.num(QLatin1String(e.box)));
}

}  // namespace

// Composes the UPDATE of the employee's Corvalt month row from the boxes of frmC_AlteSum and
// returns its text without running it. A corvalt::Error does not leave the function: the caller
// then gets what failText returns.
QString UpdAlteSumCorvalt() {
    Dump dump("UpdAlteSumCorvalt.txt", "UpdAlteSumCorvalt");
    Update u(DBUtils::MonthTable(QStringLiteral("Corvalt")));
    // Declared outside the try, as u is, so that the handler can still reach it. It stays empty
    // when Form::Of raises, and the failure is then told without an employee.
    std::optional<Form> f;
    try {
        f.emplace(Form::Of(QStringLiteral("frmC_AlteSum")));
        // Each pair is the column, then the box it is read from. The two names often differ
        // (DifRestPl comes from DBtx_DifRestP), so neither can be derived from the other.
        amounts(u, *f,
                {{"Diferente", "DBtx_Diferente"},
                 {"RegulImpo", "DBtx_RegulImpo"},
                 {"DifRestPl", "DBtx_DifRestP"},
                 {"DifRestPl2", "DBtx_DifRestP2"},
                 {"ValTichMasa", "DBtx_TichMasa"},
                 {"LeiMobilitate", "DBtx_MobilitateLC"},
                 {"LeiHrana", "DBtx_HranaLC"},
                 {"LeiChirie", "DBtx_ChirieLC"},
                 {"LeiTurism", "DBtx_TurismLC"},
                 {"LeiPensieLC", "DBtx_PensieLC"},
                 {"LeiPensieDedTOT", "DBtx_PensieDedTOT"},
                 {"LeiSanatateLC", "DBtx_SanatateLC"},
                 {"LeiSanatateDedTOT", "DBtx_SanatateDedTOT"},
                 {"LeiTeleMunca", "DBtx_TeleMuncaLC"},
                 {"LeiSportLC", "DBtx_SportLC"},
                 {"LeiSportDedTOT", "DBtx_SportDedTOT"},
                 {"LeiSportAngajatLC", "DBtx_LeiSportAngajatLC"},
                 {"LeiSportAngajatDedTOT", "DBtx_LeiSportAngajatDedTOT"},
                 {"LeiEDUAngajatLC", "DBtx_LeiEDUAngajatLC"},
                 {"LeiEDUAngajatDed", "DBtx_LeiEDUAngajatDed"},
                 {"LeiEduUnitateLC", "DBtx_EDUUnitateLC"},
                 {"LeiEduUnitateLC_nrcopii", "DBtx_EDUUnitateLC_nrcopii"},
                 {"Dobanda1", "DBtx_Dobanda1"},
                 {"Dobanda2", "DBtx_Dobanda2"},
                 {"LeiTransport", "DBtx_LeiTransport"}});
        sameName(u, *f,
                 {"DiurnaRO_zile", "DiurnaRO_total", "DiurnaRO_ded", "DiurnaStrain_zile",
                  "DiurnaStrain_total", "DiurnaStrain_ded", "DiurnaTotal_ded"});
        otherSums(u, *f, schema::MonthTable::Corvalt);
        // The WHERE clause closes the text, so every assignment has to be set before this. The
        // employee is the one the form shows.
        const QString sql = u.finish(marcaWhere(f->marca()));
        // Only the text exists at this point: the log entry tells that the statement was composed,
        // not that a row was changed.
        modApp::WriteExecLog(sql);
        dump.write(QStringLiteral("UpdAlteSumCorvalt="), sql);
        return sql;
    } catch (const corvalt::Error& e) {
        // u holds the assignments made before the error, so the partial text shows how far the
        // composing got.
        return failText(
            QStringLiteral("UpdAlteSumCorvalt"), u.text(), e,
            employeeLine(f ? &*f : nullptr,
                         QStringLiteral("Eroare la generarea sirului de update AlteSumCorvalt Marca:"),
                         "DBtx_Nume"));
    }
}

// Composes the second statement of the same window, for the employee's Extensii row; saving the
// window whole takes this one and UpdAlteSumCorvalt. Unlike that one, it writes neither the
// execution log nor a dump. Its date test counts months as year * 12 + month: December 2007 gives
// 24096 and is left out, January 2008 gives 24097 and passes.
QString UpdAlteSumExtensii() {
    Update u(DBUtils::MonthTable(QStringLiteral("Extensii")));
    std::optional<Form> f;
    try {
        f.emplace(Form::Of(QStringLiteral("frmC_AlteSum")));
        const Form& w = *f;
        // A percent and its amount share one control array, the percent at element 0 and the
        // amount at element 1. For "DBtx_Adaos", ProcAdaos is read from element 0 and Adaos from
        // element 1.
        auto pair = [&](const char* percent, const char* amount, const char* array) {
            const QString a = QLatin1String(array);
            u.set(QLatin1String(percent), w.num(Form::el(a, 0)));
            u.set(QLatin1String(amount), w.num(Form::el(a, 1)));
        };
        pair("ProcAdaos", "Adaos", "DBtx_Adaos");
        pair("ProcDimin", "Dimin", "DBtx_Dimin");
        pair("ProcPenal", "Penal", "DBtx_Penal");
        pair("PrPremProc", "PremProc", "DBtx_PremProc");
        amounts(u, w,
                {{"ComExam", "DBtx_ComExam"},
                 {"AlteFond", "DBtx_AlteFond"},
                 {"AlteImpo", "DBtx_AlteImpo"},
                 {"AlteDed", "DBtx_AlteDed"},
                 {"PrimaSanDedLC", "DBtx_PrimaSanDedLC"},
                 {"PrimaSanDedTOT", "DBtx_PrimaSanDedTOT"},
                 {"Neimpo", "DBtx_Neimpo"},
                 {"DifCiSom", "DBtx_DifSom"},
                 {"DifCiCAS", "DBtx_DifCAS"},
                 {"DifCiAsS", "DBtx_DifAsS"},
                 {"DifImp", "DBtx_DifImp"}});
        sameName(u, w, {"LDCMFS", "ZDCMFS", "LDCMCAS", "ZDCMCAS"});
        amounts(u, w, {{"PensFacPlus", "DBtx_PensFac"}});
        // Cumulated other deductions from January 2008.
        if (on(GCf_CuAlteDed) && int(GCf_A_s) * 12 + int(GCf_L_s) > 24096)
            amounts(u, w, {{"AlteDedEfCum", "DBtx_AlteDedEfCum"}});
        // With a switch off, its column is left out of the UPDATE altogether, so the row keeps the
        // value it had instead of being set to zero.
        if (on(GCf_CuDifBCCiSom)) sameName(u, w, {"DifBCCiSom"});
        if (on(GCf_CuDifBCCiAsS)) sameName(u, w, {"DifBCCiAsS"});
        if (on(GCf_CuDifBCCiCAS)) sameName(u, w, {"DifBCCiCAS"});
        if (on(GCf_CuDifBCImpozit)) sameName(u, w, {"DifBCImpozit", "DifBCImpozit_FDed"});
        // Benef is also written by UpdAvansExtensii, to the same table but from the box
        // DBtx_Benef. Where both statements run on one row, the later one decides the value.
        amounts(u, w, {{"ValTichCadou", "DBtx_TichCadou"}, {"Benef", "DBtx_Avantaje"}});
        otherSums(u, w, schema::MonthTable::Extensii);
        return u.finish(marcaWhere(w.marca(), true));
    } catch (const corvalt::Error& e) {
        return failText(
            QStringLiteral("UpdAlteSumExtensii "), QStringLiteral(" ") + u.text(), e,
            employeeLine(f ? &*f : nullptr,
                         QStringLiteral("Eroare la generarea sirului de update AlteSumExtensii - Marca:"),
                         "DBtx_Nume"));
    }
}

// Composes the UPDATE of the advances in the Extensii month row from the boxes of frmC_Avans, and
// returns the text without running it. Failures are answered through failText, as in the two
// functions above.
QString UpdAvansExtensii() {
    Dump dump("UpdAvansExtensii.txt", "UpdAvansExtensii");
    Update u(DBUtils::MonthTable(QStringLiteral("Extensii")));
    std::optional<Form> f;
    try {
        f.emplace(Form::Of(QStringLiteral("frmC_Avans")));
        const Form& w = *f;
        // An amount with its card switch: "<switch>=<flag>,<amount>=<value>".
        auto carded = [&](const char* amountCol, const char* cardCol, const QString& card, const QString& box,
                          const char* before = nullptr, const QString& beforeBox = QString()) {
            // The optional column goes ahead of the switch and the amount. For StimAva the order
            // is Stimulente, StimAvaPC, StimAva; with no such column, as for Avans, only the last
            // two are set.
            if (before) u.set(QLatin1String(before), w.num(beforeBox));
            u.set(QLatin1String(cardCol), w.flag(card));
            u.set(QLatin1String(amountCol), w.num(box));
        };
        // The planned advance has no card switch, so it is set directly.
        u.set(QStringLiteral("AvaPlan"), w.num(QStringLiteral("DBtx_AvaPlan")));
        carded("Avans", "AvansPC", QStringLiteral("ck_AvansPC"), QStringLiteral("DBtx_Avans"));
        carded("AvaCon", "AvaConPC", QStringLiteral("ck_AvaConPC"), QStringLiteral("DBtx_AvaCon"));
        carded("AlteAvans", "AlteAvansPC", QStringLiteral("ck_AlteAvaPC"), QStringLiteral("DBtx_AlteAva"));
        // The control arrays count from 0 and the columns from 1: i = 0 sets PremBrut1, PremAva1PC
        // and PremAva1 from the elements 0, i = 1 the columns numbered 2 from the elements 1.
        for (int i = 0; i < 2; ++i) {
            // The composed names are kept in locals because carded takes bare pointers, valid only
            // while these arrays live.
            const QByteArray brut = "PremBrut" + QByteArray::number(i + 1);
            const QByteArray card = "PremAva" + QByteArray::number(i + 1) + "PC";
            const QByteArray ava = "PremAva" + QByteArray::number(i + 1);
            carded(ava.constData(), card.constData(), Form::el(QStringLiteral("ck_PremAvaPC"), i),
                   Form::el(QStringLiteral("DBtx_PremAv"), i), brut.constData(),
                   Form::el(QStringLiteral("DBtx_PremBr"), i));
        }
        carded("PremConNet", "PremConNetPC", QStringLiteral("ck_PremConNetPC"),
               QStringLiteral("DBtx_PrCoNet"), "PremCon", QStringLiteral("DBtx_PrCoBr"));
        carded("StimAva", "StimAvaPC", QStringLiteral("ck_StimAvaPc"), QStringLiteral("DBtx_StimAva"),
               "Stimulente", QStringLiteral("DBtx_Stimulente"));
        carded("PremVacAva", "PremVacAvaPC", QStringLiteral("ck_PremVacAvaPC"),
               QStringLiteral("DBtx_PremVacAva"), "PremVac", QStringLiteral("DBtx_PremVac"));
        carded("PremAnAva", "PremAnAvaPC", QStringLiteral("ck_PremAnAvaPC"), QStringLiteral("DBtx_PremAnAva"),
               "PremAn", QStringLiteral("DBtx_PremAn"));
        amounts(u, w,
                {{"Benef", "DBtx_Benef"},
                 {"PremSpec", "DBtx_PremSpec"},
                 {"PremCadou", "DBtx_PremCadou"},
                 {"PremSpecNI", "DBtx_PremSpecPers"}});
        // Other editions neither read these boxes nor name the columns, so their rows keep what
        // they hold there.
        if (edition() == 252)
            sameName(u, w, {"B_TotalR", "B_Sarb", "B_Pomp", "B_SfAn", "B_1", "B_2", "B_3", "B_Comp"});
        const QString sql = u.finish(marcaWhere(w.marca()));
        // Reached only when the text was composed whole; after an error this line is not written
        // to the dump.
        dump.write(QStringLiteral("UpdAvansExtensii="), sql);
        return sql;
    } catch (const corvalt::Error& e) {
        return failText(
            QStringLiteral("UpdAvansExtensii"), u.text(), e,
            employeeLine(f ? &*f : nullptr,
                         QStringLiteral("Eroare la generarea sirului de update AvansExtensii - Marca:"),
                         "DBtx_Nume"));
    }
}

}  // namespace ModSQLs

}  // namespace corvalt::staff
