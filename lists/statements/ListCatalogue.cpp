/*
 * Builds the "code-text" strings, joined by semicolons, that fill the type and sub-type choices of
 * the payroll lists. SubTypeItems picks a builder or a fixed string by type number, and the
 * builders put together constant pieces and pieces that depend on the edition number and the
 * configuration switches. The database is asked in two places: for the name of the leave advances
 * and in Probe304, whose answer a caller can hand back as `offer304`. Nothing is kept between
 * calls, so a changed setting shows the next time a string is built.
 */
#include "lists/statements/ListCatalogue.h"

#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "shell/Globals.h"

namespace corvalt::lists {

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::catalogue {

namespace {

// A switch is on above zero: Null, empty, 0 and a negative number such as -1 all count as off.
bool on(const Value& v) {
    return !v.isNull() && !v.isEmpty() && v.toDouble() > 0;
}

// A missing edition reads as 0, which matches none of the editions tested here (99, 252, 255), so
// the standard lists result.
int32_t edition() {
    return GCf_ModCReal.isNull() || GCf_ModCReal.isEmpty() ? 0 : GCf_ModCReal.toInt32();
}

// The edition 99 prefix ends with a semicolon because the fixed list after it starts without one;
// the later pieces open with their own. A new item needs that leading semicolon, or it runs into
// the text before it.
QString statements(bool offer304) {
    QString s;
    if (edition() == 99) s += QStringLiteral("200-Redus, fara detalii (1rd);201-Redus, cu detalii (2rd);");
    s += QStringLiteral("1-Extinse (4rd);2-Extinse (5rd);5-Minimale;6-Rest plata neg.;7-Centralizator;"
                        "8-Indemn. ef. lucr.");
    s += QStringLiteral(";9-Ext. cu ISBz (4rd);10-Ext. cu ISBz (5rd);11-Ext. ISBzEf (4rd);12-Ext. ISBzEf (5rd);"
                        "190-Stat de functii;199-Zile foi boala cu contributii");
    s += QStringLiteral(";200-Redus, fara detalii (1rd); 202-Liniar, format xls, fara nivel de detaliere");
    s += QStringLiteral(";300-Extinse (2rd); 301-Persoane Ord4/2017+OUG3/2018; 302-Baze CAS OUG3/2018+OUG8/2018");
    s += QStringLiteral(";303 -Persoane OUG3/2018 scutite de impozit");
    if (offer304) s += QStringLiteral("; 304 -Nr pers/zile pt calc. NrMed pt handicap");
    s += QStringLiteral(";305-Persoane cu realizat sub salar minim");
    s += QStringLiteral(";306-Parinti platiti pt supraveghere (75%)");
    s += QStringLiteral(";307-Persoane pe somaj tehnic");
    s += QStringLiteral(";311-Somaj tehnic - Cerere");
    s += QStringLiteral(";312-Somaj tehnic - Declaratie");
    s += QStringLiteral(";310-Somaj tehnic - Lista angajati");
    s += QStringLiteral(";313-Ordonanta 16/2022 - Lista angajati");
    s += QStringLiteral(";314-Centralizator in lb engleza");
    return s;
}

QString advances(stravon::DBConnection& conn) {
    QString s;
    // Unlike on(), this test takes every non-zero number, so -1 counts as planned. It has an
    // effect only while the advances themselves are on.
    const bool planned =
        !GCf_CuAvansPlan.isNull() && !GCf_CuAvansPlan.isEmpty() && GCf_CuAvansPlan.toDouble() != 0;
    if (on(GCf_CuAvans))
        s += planned ? QStringLiteral("0-Planificat;1-Ridicat;2-Planificat/Ridicat;") : QStringLiteral("1-Ridicat;");
    if (on(GCf_CuAvaCon)) {
        const QString fn = QStringLiteral("Corvalt_NumeListaPremiiAvans");
        // The function is looked up before it is called, so a database without it gets the fixed
        // name. If it answers "Vacanta", the item becomes "3-Vacanta;".
        if (stravon::Dialect::ObjectExists(conn, fn)) {
            // shared_from_this() requires that the connection is already owned by a shared_ptr;
            // one created on the stack cannot be passed here.
            const Value name = stravon::CallFunction(conn.shared_from_this(), fn,
                                                     {Value(QStringLiteral("AvaCon")), Value(int32_t(2))});
            s += QStringLiteral("3-") + name.toText() + QLatin1Char(';');
        } else {
            s += QStringLiteral("3-Concediu;");
        }
    }
    s += QStringLiteral("4-Alte avansuri");
    if (on(GCf_CuRestPlCard)) s += QStringLiteral(";5-Ridicat(fara card)");
    s += QStringLiteral(";6-Ridicat redus;");
    return s;
}

QString paySlips() {
    QString s = QStringLiteral("0-Lichidare;1-Avans;2-Particulari;3-Premiu 1;4-Premiu 2");
    if (on(GCf_CuStimul)) s += QStringLiteral(";6-Stimulente");
    if (on(GCf_CuPremCon)) s += QStringLiteral(";7-Pr. concediu");
    if (on(GCf_CuPremVac)) s += QStringLiteral(";8-Pr. vacanta");
    if (on(GCf_CuPremAn)) s += QStringLiteral(";9-Pr. anual");
    if (edition() == 255) s += QStringLiteral(";10-Tervald;11-Tervald 2016");
    // An assignment, not an addition: edition 99 drops the items gathered so far, optional ones
    // included, and keeps these two plus item 999.
    if (edition() == 99) s = QStringLiteral("252-Lichidare;253-Bonus fidelitate");
    s += QStringLiteral(";999-Lichidare model detaliat");
    return s;
}

QString bonuses() {
    const bool e99 = edition() == 99;
    // The suffix lands on the advance item just before it: under edition 99 item 2 reads "2-In
    // avans (1) - Pranz tesa", elsewhere "2-In avans (1)".
    auto named = [e99](const char* suffix) { return e99 ? QString::fromLatin1(suffix) : QString(); };
    QString s = QStringLiteral("0-Alte drepturi") + QStringLiteral(";1-Brut (1);2-In avans (1)") +
                named(" - Pranz tesa") + QStringLiteral(";3-Brut (2);4-In avans (2)") + named(" - Beneficii") +
                QStringLiteral(";30-Brut (3);31-In avans (3)") + named(" - VOUCHERE ") +
                QStringLiteral(";40-Brut (4);41-In avans (4)") + named(" - Fidelitate/Sf AN") +
                QStringLiteral(";50-Brut (5);51-In avans (5)") + named(" - Avantaje impozabile") +
                QStringLiteral(";60-Brut (6);61-In avans (6)") + named(" - Cadouri neimpozabile") +
                QStringLiteral(";5-Total brut (1+2+3+4+5+6);6-Total in avans (1+2+3+4+5+6);");
    if (on(GCf_CuPremProc)) s += QStringLiteral("7-Procentual;");
    if (on(GCf_CuPremCon)) s += QStringLiteral("8-Concediu;");
    if (on(GCf_CuPremVac)) s += QStringLiteral("9-Vacanta;");
    if (on(GCf_CuPremAn)) s += QStringLiteral("10-Anuale;");
    if (on(GCf_CuStimul)) s += QStringLiteral("12-Stimulente;13-Stimulente net;");
    if (on(GCf_CuPremSpec)) s += QStringLiteral("14-Speciale;");
    s += QStringLiteral("15-Premiu net (1);16-Premiu net (2);");
    if (on(GCf_CuPremVac)) s += QStringLiteral("17-Vacanta net;");
    if (on(GCf_CuPremCon)) s += QStringLiteral("18-Concediu net;");
    if (on(GCf_CuPremAn)) s += QStringLiteral("19-Anuale net;");
    if (on(GCf_CuPremCadou)) s += QStringLiteral("20-Speciale(neim + pl.contrib);");
    s += QStringLiteral("21-Avantaje/Beneficii;22-Voucher vacanta (lei pentru turism);");
    // The pieces from "5-Total brut" on end with a semicolon, so one is left over at the end
    // whichever switches are on.
    s.chop(1);
    return s;
}

}  // namespace

QString TypeItems() {
    QString s = QStringLiteral("0-State de plata;1-Avansuri;2-Foi de boala;3-Fluturasi");
    if (edition() != 252) s += QStringLiteral(";4-Premii;5-Sporuri");
    // The health-insurance contributions list, which the dispatcher runs as type 6.
    s += QStringLiteral(";6-As. sanatate");
    return s;
}

std::optional<QString> SubTypeItems(int type, bool offer304, stravon::DBConnection& conn) {
    // Types 4 and 5 are answered under edition 252 too, although TypeItems does not offer them
    // there.
    switch (type) {
        case 0:
            return statements(offer304);
        case 1:
            return advances(conn);
        case 2:
            return QStringLiteral("0-Angajator;1-Asigurari;2-Total;3-Detaliat;4-Redus");
        case 3:
            return paySlips();
        case 4:
            return bonuses();
        case 5:
            return GetSporItems();
        case 6:
            return QStringLiteral("0-As. sanatate");
        default:
            return std::nullopt;
    }
}

QString GetSporItems() {
    // GCf_Sp: column 0 the slot's active flag, column 3 its name in reports.
    QStringList items;
    // The second index is the slot and the first picks its data, so the slots are bounded by
    // cols(), and rows() must exceed 3 for the name to exist. Slot 4 named "Noapte" gives
    // "4-Noapte".
    for (int i = 0; i < 30 && i < GCf_Sp.cols() && GCf_Sp.rows() > 3; ++i)
        if (on(GCf_Sp(0, i))) items << QString::number(i) + QLatin1Char('-') + GCf_Sp(3, i).toText().trimmed();
    return items.join(QLatin1Char(';')) + QStringLiteral(";100-Lei in zile libere");
}

std::optional<bool> Probe304(stravon::DBConnection& conn) {
    if (GCf_CuFdSolidaritate != 1 && GCf_CuFdSolidaritate != 2) return std::nullopt;
    // Every kind other than Scalar gives true. Callers must read the contained value, since an
    // optional that holds false still tests as true.
    return stravon::Dialect::FunctionKind(conn, QStringLiteral("CalculNumarMediuHand_personal")) !=
           stravon::Dialect::RoutineKind::Scalar;
}

}  // namespace corvalt::lists::catalogue
