/*
 * Builds and runs the SQL behind the bank payment lists and makes those lists callable by name.
 * The helpers return pieces of text that RcsDiveBanci joins with the amount field, the condition
 * and the window's filters, in one of four shapes chosen by the list code. Unit, year, month and
 * the archive switch are globals read while the text is built, so they must be set beforehand.
 * Registration runs by itself at program start.
 */
#include <QStringList>

#include "lists/bank/BankCodes.h"
#include "lists/bank/BankExportLists.h"
#include "lists/ListClauses.h"
#include "lists/bank/PaymentListLayout.h"
#include "lists/bank/modLsDive.h"
#include "lists/bank/modLsDiveSql.h"
#include "shell/Globals.h"
#include "shell/modApp.h"

namespace corvalt::lists::modLsDive {

namespace {

// Goes into table names after "p": pArhCorvalt when InArh is set, pCorvalt otherwise. pPerson is
// written without it, so accounts come from the same table for an archived month too.
QString infix() {
    return InArh ? QStringLiteral("Arh") : QString();
}

// `condition` follows ">0" directly, so it must be empty or start with " AND ". The amount is
// tested row by row: of 500, 0 and -50 only 500 stays, so a negative amount does not lower a
// bank's sum either.
QString paidRows(const QString& field, const QString& condition) {
    // Vacant posts are never paid, in any form.
    return field + QStringLiteral(">0") + condition + QStringLiteral(" AND Ps.Marca <= ") +
           GCf_Vacant.toInvariantString() + QStringLiteral(" AND Ps.InAct=0 ");
}

// The tables are joined by commas, so without the Anul and Luna pairs a person would match rows of
// other months and appear several times. The text ends without a blank; what follows must begin
// with one.
QString monthPay() {
    const QString a = infix();
    return QStringLiteral(" FROM pPerson Pn,p") + a + QStringLiteral("Corvalt Ps,p") + a + QStringLiteral("Extensii Ex") +
           QStringLiteral(" WHERE Pn.Cod_Unit=") + QString::number(CCod_Unit) +
           QStringLiteral(" AND Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca = Pn.Marca AND Ps.Anul=") +
           QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna = ") + QString::number(GCf_L_s) +
           QStringLiteral(" AND Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Marca = Ps.Marca AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna");
}

}  // namespace

QString BankNameCase() {
    // The position is the value of Pn.CodBanca: 0 gives 'Fara banca', 8 'BRD', 23 'First Bank'. A
    // name inserted before the end would shift the labels of the codes after it.
    static const char* const names[] = {"Fara banca", "BancPost",     "BCR",       "Raiffeissen", "MIND",
                                        "Finans",     "ING",          "Tiriac",    "BRD",         "RBS",
                                        "Unicredit",  "Transilvania", "Alpha",     "Leumi",       "Romexterra",
                                        "Garanti",    "Millenium",    "SanPaolo",  "CEC Bank",    "Banca Romaneasca",
                                        "OTP",        "Patria bank",  "Libra Bank", "First Bank"};
    QString s = QStringLiteral("CASE Pn.CodBanca");
    for (int code = 0; code < int(std::size(names)); ++code)
        s += QStringLiteral(" WHEN %1 THEN '%2'").arg(code).arg(QLatin1String(names[code]));
    // Null and codes from 24 up match no WHEN and end here.
    return s + QStringLiteral(" ELSE 'Alta banca' END AS Banca");
}

// Gives null when the statement fails. The selected fields differ by branch: work place and CoSF
// come with the last two shapes alone.
Rows RcsDiveBanci(int16_t code, const QString& field, const QString& condition) {
    const QString a = infix();
    const QString year = QString::number(GCf_A_s), month = QString::number(GCf_L_s);
    QString sql;
    if (code == diveList::ExcelByBanks || code == diveList::BrdPaymentOrders) {
        sql = QStringLiteral("SELECT Pn.Marca,Ps.Nume_Pren,Pn.CNP,Pn.ContPers,") + field +
              QStringLiteral(" AS RestPlata, ") + BankNameCase() + monthPay() + QStringLiteral(" AND Pn.CodBanca in (") +
              modLsStPl::CodeList(CodBanciSel) + QStringLiteral(") AND ") + paidRows(field, condition) + GetExtraWhereDive();
    } else if (code == diveList::BanksSummary) {
        // Grouped by code and not by label, so codes 24 and 30 would give two rows, both 'Alta
        // banca'.
        sql = QStringLiteral("SELECT sum(") + field + QStringLiteral(") AS RestPlata, ") + BankNameCase() + monthPay() +
              QStringLiteral(" AND ") + paidRows(field, condition) + GetExtraWhereDive() +
              // The rows in the order of the codes on either engine.
              QStringLiteral(" group by Pn.CodBanca order by Pn.CodBanca");
    } else if (code == bank::Brd) {
        // Takes people of any bank code but 0 whose account is not blank. The left outer join
        // keeps an employee whose work place has no LocMunca row for the month; Den_LocM is Null
        // then.
        sql = QStringLiteral("SELECT Pn.Marca,Ps.Nume_Pren,Pn.CNP, rtrim(ltrim(coalesce(Pn.ContPers,''))) AS ContPers,") +
              field + QStringLiteral(" AS RestPlata, ") + BankNameCase() +
              QStringLiteral(", Ex.CoSF, Ps.Cod_LocM, Lm.Den_LocM FROM pPerson Pn inner join p") + a +
              QStringLiteral("Corvalt Ps on Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca = Pn.Marca and Ps.Anul=") + year +
              QStringLiteral(" AND Ps.Luna = ") + month + QStringLiteral(" inner join p") + a +
              QStringLiteral("Extensii Ex on Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Marca = Ps.Marca AND Ex.Anul=Ps.Anul AND "
                             "Ex.Luna=Ps.Luna left outer join p") +
              a +
              QStringLiteral("LocMunca Lm on Lm.Cod_Unit=Ps.Cod_Unit AND Lm.Cod_LocM=Ps.Cod_LocM AND Lm.Anul=Ps.Anul "
                             "AND Lm.Luna=Ps.Luna WHERE Pn.Cod_Unit=") +
              QString::number(CCod_Unit) +
              QStringLiteral(" AND Pn.CodBanca<>0 and rtrim(ltrim(coalesce(Pn.ContPers,'')))<>'' AND ") +
              paidRows(field, condition) + GetExtraWhereDive() + GetOrderByDive();
    } else {
        // These comma joins are inner ones: someone whose work place or function has no row for
        // the month drops out, unlike in the branch above.
        sql = QStringLiteral("SELECT Pn.Marca,Ps.Nume_Pren,Pn.CNP,Pn.ContPers,") + field +
              QStringLiteral(" AS RestPlata,Ps.Cod_LocM,Lm.Den_LocM,Ps.Cod_Func,Fu.Den_Func,Ex.zDeleg,Ex.CoSF FROM pPerson "
                             "Pn,p") +
              a + QStringLiteral("Corvalt Ps,p") + a + QStringLiteral("Extensii Ex,p") + a + QStringLiteral("LocMunca Lm,p") +
              a + QStringLiteral("Functii Fu WHERE Pn.Cod_Unit=") + QString::number(CCod_Unit) +
              QStringLiteral(" AND Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca = Pn.Marca AND Ps.Anul=") + year +
              QStringLiteral(" AND Ps.Luna = ") + month +
              QStringLiteral(" AND Ex.Cod_Unit = Ps.Cod_Unit AND Ex.Marca = Ps.Marca AND Ex.Anul = Ps.Anul AND Ex.Luna = "
                             "Ps.Luna AND Lm.Cod_Unit = Ps.Cod_Unit AND Lm.Cod_LocM = Ps.Cod_LocM AND Lm.Anul = Ps.Anul "
                             "AND Lm.Luna = Ps.Luna AND Fu.Cod_Unit = Ps.Cod_Unit AND Fu.Cod_Func = Ps.Cod_Func AND "
                             "Fu.Anul = Ps.Anul AND Fu.Luna = Ps.Luna AND Pn.CodBanca in (") +
              QString::number(code) + QStringLiteral(") AND ") + paidRows(field, condition) + GetExtraWhereDive() +
              GetOrderByDive();
    }
    modApp::WriteExecLog(sql);
    return FetchListRows(sql, QStringLiteral("Eroare la obtinerea recordsetului RcsDiveBanci  - ["),
                         QStringLiteral("Eroare la obtinerea recordsetului RcsDivebanci !"));
}

void RegisterBankListBuilders() {
    // Wraps a builder without parameters in the signature RegisterBuilder takes, ignoring any
    // arguments. The pointer is captured by value because the lambda can outlive this call.
    const auto reg = [](const char* name, void (*builder)()) {
        RegisterBuilder(QLatin1String(name), [builder](const std::vector<corvalt::Value>&) { builder(); });
    };
    reg("LsExpBancPost", &LsExpBancPost);
    reg("LsExpBCR", &LsExpBCR);
    reg("LsExpReiffesen", &LsExpReiffesen);
    reg("LsExpBRD", &LsExpBRD);
    reg("LsExpBTransilvania", &LsExpBTransilvania);
    reg("LsExpING", &LsExpING);
    reg("LsExpBRDNou", &LsExpBRDNou);
    reg("LsExpBRDTxt", &LsExpBRDTxt);
    reg("LsExpBancaRomaneasca", &LsExpBancaRomaneasca);
    reg("LsExpBRDCsv", &LsExpBRDCsv);
    reg("LsExpBRDVisa", &LsExpBRDVisa);
    reg("LsExpBRDSiVisa", &LsExpBRDSiVisa);
    reg("LsCentralizatorBanci", &LsCentralizatorBanci);
    reg("LsExpRaifNou", &LsExpRaifNou);
    RegisterBuilder(QStringLiteral("LsDiveFaraBsiNeg"), [](const std::vector<corvalt::Value>& args) {
        LsDiveFaraBsiNeg(args.empty() ? int16_t(0) : args.front().toInt16());
    });
    // A missing argument becomes -1 here but 0 in the registration above, so the two defaults must
    // be kept apart.
    RegisterBuilder(QStringLiteral("LsDiveBanci"), [](const std::vector<corvalt::Value>& args) {
        LsDiveBanci(args.empty() ? int16_t(-1) : args.front().toInt16());
    });
}

namespace {
// The comma expression registers the lists while this constant is initialised. What
// RegisterBuilder writes to must be usable by then, as the order of static initialisation between
// source files is not fixed.
const bool registered = (RegisterBankListBuilders(), true);
}

}  // namespace corvalt::lists::modLsDive
