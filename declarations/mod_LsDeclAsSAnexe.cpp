// The printed annexes a, b and d of the health declaration, built cell by cell into
// the lists window's grid on the frame every declaration listing follows: the column
// header, the titles, one row per record with its running number, the closing rows,
// the blank row and the representative's signature, with the page counter that sets
// the page breaks. Annex a: the insured persons with their total row, in the 2006-01
// form (11 columns) or the 2007-10 form (9 columns); annex b: the co-insured persons;
// annex d: the entries or the exits of the month.
#include <QFont>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "declarations/PageTexts.h"
#include "declarations/PrintoutPreview.h"
#include "declarations/AsSListWindow.h"
#include "declarations/modDeclAsS.h"
#include "declarations/mod_LsDeclAsS.h"
#include "platform/host/Logger.h"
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

namespace modDeclAsS {

using corvalt::Value;
using corvalt::print::TabulorGrid;

namespace {

// Months are counted as year * 12 + month, so 2006-01 is 2006 * 12 + 1 = 24073 and 2007-10 is 2007
// * 12 + 10 = 24094. These are compared with Period(), which has to use the same count; a form
// holds from its month onward until the next one takes over.
constexpr int k2006L01 = 24073;
constexpr int k2007L10 = 24094;

// Written by PrintListing as soon as the page is measured and handed out by AnnexARowsPerPage. It
// is 0 until a first listing has been measured, and afterwards holds the figure of the latest
// listing, whichever annex that was.
int& lastRowsPerPage() {
    static int rows = 0;
    return rows;
}

// A function-local static, so the hook exists from its first use and lasts for the whole run. It
// is an empty function until SetAssPreview stores one; RunAssPreview hands it on to ShowPrintout.
std::function<void(TabulorGrid*)>& previewHook() {
    static std::function<void(TabulorGrid*)> hook;
    return hook;
}

bool nothing(const Value& v) {
    return v.isNull() || v.isEmpty();
}

QString amount(double v) {
    return QString::number(qint64(modGenerals::RoundHalfUp(Value(v), 0)));
}

// Day and month are padded to two digits and the year is left as it is: 5 March 2007 gives
// 05/03/2007. A missing date gives an empty string.
QString dateText(const Value& v) {
    if (nothing(v)) return QString();
    const corvalt::Date d = v.toDate();
    return QStringLiteral("%1/%2/%3").arg(d.day(), 2, 10, QLatin1Char('0')).arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.year());
}

// One header cell, or a merged block from (r1, c1) to (r2, c2), both ends included and counted
// from 1. The text goes into the top left cell. A heading that spans several columns has width 0,
// because the headings below it set the widths of those columns.
struct Heading {
    int r1, c1, r2, c2;
    const char* text;
    double width;  // characters of "X"; 0 keeps the column's width
    int align;     // column alignment, -1 none
    int bottom;    // bottom border weight
};

// clang-format off
const std::vector<Heading> k2007L10Head = {
    {1, 1, 2, 1, "Nr. Crt.", 5.5, -1, 2},
    {1, 2, 2, 2, "Cod numeric personal", 13.5, 2, 2},
    {1, 3, 2, 3, "Nume", 31, -1, 2},
    {1, 4, 2, 4, "Prenume", 31, -1, 2},
    {1, 5, 2, 5, "Ctg. asig.", 5, -1, 2},
    {1, 6, 2, 6, "Suma datorata", 12, 2, 2},
    {1, 7, 2, 7, "Suma virata", 12, 2, 2},
    {1, 8, 2, 8, "Data angajarii", 11, 1, 2},
    {1, 9, 2, 9, "Data plecarii", 11, 1, 2},
};
// Two levels of headings: the two amount groups take row 1 with a thin bottom line, and their
// parts take rows 2 and 3. The other headings run through all three rows. Columns 6 to 9 must stay
// in the order SDT, SDL, SVT, SVL in which LsAx3a writes the amounts.
const std::vector<Heading> k2006L01Head = {
    {1, 1, 3, 1, "Nr. Crt.", 5.5, -1, 2},
    {1, 2, 3, 2, "Cod numeric personal", 13.5, 2, 2},
    {1, 3, 3, 3, "Nume", 31, -1, 2},
    {1, 4, 3, 4, "Prenume", 31, -1, 2},
    {1, 5, 3, 5, "Ctg. asig.", 5, -1, 2},
    {1, 6, 1, 7, "Suma datorata", 0, -1, 1},
    {2, 6, 3, 6, "Total din care :", 12, 2, 2},
    {2, 7, 3, 7, "Luna curenta", 12, 2, 2},
    {1, 8, 1, 9, "Suma totala virata", 0, -1, 1},
    {2, 8, 3, 8, "Total din care :", 12, 2, 2},
    {2, 9, 3, 9, "Luna curenta", 12, 2, 2},
    {1, 10, 3, 10, "Data angajarii", 11, 1, 2},
    {1, 11, 3, 11, "Data plecarii", 11, 1, 2},
};
// Column 2 identifies the insured employee; columns 3 to 6, under the common heading, describe the
// co-insured person. The cells written in LsAx3b follow this order.
const std::vector<Heading> kAnnexBHead = {
    {1, 1, 2, 1, "Nr. Crt.", 5.5, -1, 2},
    {1, 2, 2, 2, "CNP angajat", 13.5, 2, 2},
    {1, 3, 1, 6, "Persoane co-asigurate", 0, -1, 1},
    {2, 3, 2, 3, "CNP", 13.5, -1, 2},
    {2, 4, 2, 4, "Nume", 31, -1, 2},
    {2, 5, 2, 5, "Prenume", 31, -1, 2},
    {2, 6, 2, 6, "Tip", 4, -1, 2},
};
// The groups cover rows 1 and 2, their parts rows 3 and 4. Amounts start at column 3, the
// employer's pair first and the insured persons' pair after it, which is the order of the field
// list in annexC.
const std::vector<Heading> kAnnexC2007L10Head = {
    {1, 1, 4, 1, "Nr. Crt.", 3.5, -1, 2},
    {1, 2, 4, 2, "Casa de asigurari de sanatate", 20, -1, 2},
    {1, 3, 2, 4, "Contributie angajator", 0, -1, 1},
    {1, 5, 2, 6, "Contributie asigurati", 0, -1, 1},
    {3, 3, 4, 3, "Suma datorata", 15, -1, 2},
    {3, 4, 4, 4, "Suma totala virata", 15, -1, 2},
    {3, 5, 4, 5, "Suma datorata", 15, -1, 2},
    {3, 6, 4, 6, "Suma totala virata", 15, -1, 2},
};
// Three levels: employer or insured in rows 1 to 3, due or paid in row 4, total or current month
// in rows 5 and 6. That makes 2 * 2 * 2 = 8 amount columns, 4 to 11, matching the eight fields
// annexC lists for this form.
const std::vector<Heading> kAnnexC2006L01Head = {
    {1, 1, 6, 1, "Nr. Crt.", 3.5, -1, 2},
    {1, 2, 6, 2, "Casa de asig. de san.", 7.5, -1, 2},
    {1, 3, 6, 3, "Data lich. drepturilor salariale", 11, -1, 2},
    {1, 4, 3, 7, "Contributie angajator", 0, -1, 2},
    {1, 8, 3, 11, "Contributie asigurati", 0, -1, 2},
    {4, 4, 4, 5, "Suma datorata", 0, -1, 1},
    {4, 6, 4, 7, "Suma totala virata", 0, -1, 1},
    {4, 8, 4, 9, "Suma datorata", 0, -1, 1},
    {4, 10, 4, 11, "Suma totala virata", 0, -1, 1},
    {5, 4, 6, 4, "Total Din care:", 13, 2, 2},
    {5, 5, 6, 5, "Luna curenta", 13, 2, 2},
    {5, 6, 6, 6, "Total Din care:", 13, 2, 2},
    {5, 7, 6, 7, "Luna curenta", 13, 2, 2},
    {5, 8, 6, 8, "Total Din care:", 13, 2, 2},
    {5, 9, 6, 9, "Luna curenta", 13, 2, 2},
    {5, 10, 6, 10, "Total Din care:", 13, 2, 2},
    {5, 11, 6, 11, "Luna curenta", 13, 2, 2},
};
const std::vector<Heading> kContract1Head = {
    {1, 1, 2, 1, "Nr. Crt.", 5.5, -1, 2},
    {1, 2, 2, 2, "Numele si prenumele salariatului", 60, -1, 2},
    {1, 3, 2, 3, "Cod numeric personal", 14, 2, 2},
};
// Here the co-insured person's name is one column, since GetRcsAx2Contr joins surname and first
// name into Nume_Pren, while annex b keeps them in two.
const std::vector<Heading> kContract2Head = {
    {1, 1, 2, 1, "Nr. Crt.", 5.5, -1, 2},
    {1, 2, 2, 2, "CNP angajat", 13.5, 1, 2},
    {1, 3, 1, 5, "Persoane co-asigurate", 0, -1, 1},
    {2, 3, 2, 3, "CNP", 13.5, 1, 2},
    {2, 4, 2, 4, "Numele si prenumele coasiguratului", 55, -1, 2},
    {2, 5, 2, 5, "Tip", 4, -1, 2},
};
// The fifth heading is set by the kind of list.
std::vector<Heading> annexDHead(bool entries) {
    // Returned by value, so whoever puts the address of this table into a Listing has to keep the
    // vector alive; LsAx3d does so with two statics. The texts are string literals and last for
    // the whole run.
    return {
        {1, 1, 3, 1, "Nr. Crt.", 5.5, -1, 2},
        {1, 2, 3, 2, "Numele si prenumele", 51, -1, 2},
        {1, 3, 3, 3, "Codul numeric personal", 13.5, 2, 2},
        {1, 4, 3, 4, "Ctg. asig.", 5, -1, 2},
        {1, 5, 3, 5, entries ? "Data intrarii in activitate" : "Data iesirii din activitate", 11, 1, 2},
        {1, 6, 3, 6, "Loc munca anterior (cod fiscal)", 11, -1, 2},
    };
}
// clang-format on

// The annex number of annexes b and d by the period; empty before 2006-01.
QString annexNumber(char letter) {
    // The later form is tested first, because its periods also pass the 2006-01 test. For the
    // letter b, period 24094 gives "Anexa nr. 1b)" and the month before, 24093, gives "Anexa nr.
    // 3b)".
    const int p = Period();
    if (p >= k2007L10) return QStringLiteral("Anexa nr. 1%1)").arg(QLatin1Char(letter));
    if (p >= k2006L01) return QStringLiteral("Anexa nr. 3%1)").arg(QLatin1Char(letter));
    return QString();
}

// Runs the query that build returns as SQL text. The text is built inside the try, so an Error
// raised while composing it is reported just like one from the database. After a failure the user
// has already been told and the result is null; other exception types pass through to the caller.
template <typename Build>
std::shared_ptr<stravon::DBRecordset> listQuery(const char* routine, const char* message, Build build) {
    Host().logDebug(QStringLiteral("modDeclAsS::%1()").arg(QLatin1String(routine)));
    try {
        return DBConn->Execute(build());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului - modDeclAsS::") + QLatin1String(routine),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QLatin1String(message), e.numberAndDescription(), 16, QStringLiteral("Corvalt"), 0);
        return nullptr;
    }
}

}  // namespace

// The joins are inner ones, so an insured person without co-insured gives no row, and one with
// three gives three. Sorting by the employee's CNP keeps the co-insured of one person together.
std::shared_ptr<stravon::DBRecordset> GetRcsAx3b(int16_t aCod_CAsS) {
    return listQuery("GetRcsAx3b", "Eroare la obtinerea coasiguratilor ...", [&] {
        QString sql = QStringLiteral("SELECT X3B.IdCoAs,X3B.Cod_Unit,X3B.An,X3B.Ln,X3B.Marca,X3A.CNP,X3B.CNPC,X3B.NumeC,"
                                     "X3B.PrenumeC,FN_CORV_GetTipCoAs(X3B.TipCoAs) AS Tip,CAsS.Codif FROM p%1XAs3a X3A "
                                     "JOIN p%1XAs3b X3B ON X3A.Cod_Unit=X3B.Cod_Unit AND X3A.An=X3B.An AND X3A.Ln=X3B.Ln "
                                     "AND X3A.Marca=X3B.Marca JOIN p%1CaseAsS CAsS ON X3A.Cod_Unit=CAsS.Cod_Unit AND "
                                     "X3A.An=CAsS.Anul AND X3A.Ln=CAsS.Luna AND X3A.Cod_CAsS=CAsS.Cod_CAsS")
                          .arg(Infix()) +
                      MonthCondition(QStringLiteral("X3B"));
        // The fund code 255 stands for every fund, so no condition is added for it. The added text
        // starts with AND, which relies on MonthCondition having opened the WHERE clause; the
        // other queries here are put together the same way.
        if (aCod_CAsS != 255) sql += QStringLiteral(" AND X3A.Cod_CAsS=%1").arg(aCod_CAsS);
        return sql + QStringLiteral(" ORDER BY X3A.CNP");
    });
}

// The filter is appended as it stands, so it must be empty or begin with " AND", as the text from
// AnnexDFilter does. The outer join keeps persons whose fund has no match, with a null Codif.
// LMant is a constant blank, so the column for the previous workplace prints without content. The
// full name is cut to 50 characters.
std::shared_ptr<stravon::DBRecordset> GetRcsAx3d(int16_t aCod_CAsS, const QString& filter) {
    return listQuery("GetRcsAx3d", "Eroare la obtinerea asiguratilor ...", [&] {
        QString sql = QStringLiteral("SELECT X3A.Id,X3A.Cod_Unit,X3A.An,X3A.Ln,X3A.Marca AS xMarca,X3A.Marca,X3A.CNP,"
                                     "SUBSTR(TRIM(X3A.Nume) || ' ' || TRIM(X3A.Prenume),1,50) AS NuPre,X3A.Cod_CAsS,"
                                     "CAsS.Codif,FN_CORV_GetTipAsig(%1,X3A.CtgAs) AS TipAsig,X3A.Ang,X3A.Pl,' ' AS LMant "
                                     "FROM p%2XAs3a X3A LEFT OUTER JOIN p%2CaseAsS CAsS ON X3A.Cod_Unit=CAsS.Cod_Unit AND "
                                     "X3A.An=CAsS.Anul AND X3A.Ln=CAsS.Luna AND X3A.Cod_CAsS=CAsS.Cod_CAsS")
                          .arg(Period())
                          .arg(Infix()) +
                      MonthCondition(QStringLiteral("X3A"));
        if (aCod_CAsS != 255) sql += QStringLiteral(" AND X3A.Cod_CAsS=%1").arg(aCod_CAsS);
        return sql + filter + QStringLiteral(" ORDER BY X3A.Nume,X3A.Prenume");
    });
}

// With detail -1 there is one row per fund, the employer's amounts beside the sums over that
// fund's insured persons. Any other value gives the overall figures, where aCod_CAsS plays no
// part.
std::shared_ptr<stravon::DBRecordset> GetRcsAx3c(int16_t aCod_CAsS, int16_t detail) {
    return listQuery("GetRcsAx3c", "Eroare la obtinerea datelor pentru angajator ...", [&] {
        const QString a = Infix();
        // Shared by both queries. COALESCE counts a missing amount as 0, so a person with gaps
        // still adds the amounts that are there.
        const QString sums = QStringLiteral("SUM(COALESCE(X3A.SDT,0)) AS sSDT,SUM(COALESCE(X3A.SDL,0)) AS sSDL,"
                                            "SUM(COALESCE(X3A.SVT,0)) AS sSVT,SUM(COALESCE(X3A.SVL,0)) AS sSVL");
        if (detail == -1) {
            // The three texts go into one arg call, which fills the places in a single pass; a
            // percent sign inside an inserted text is therefore not taken for a place of its own.
            // The join with the grouped sums is an inner one: a fund without insured persons in
            // the month gives no row.
            QString sql = QStringLiteral("SELECT X3C.Cod_Unit,X3C.An,X3C.Ln,X3C.Cod_CAsS,CAsS.Codif,X3C.DLich,X3C.SDTA,"
                                         "X3C.SDLA,X3C.SVTA,X3C.SVLA,t.sSDT,t.sSDL,t.sSVT,t.sSVL FROM p%1XAs3c X3C JOIN "
                                         "p%1CaseAsS CAsS ON X3C.Cod_Unit=CAsS.Cod_Unit AND X3C.An=CAsS.Anul AND "
                                         "X3C.Ln=CAsS.Luna AND X3C.Cod_CAsS=CAsS.Cod_CAsS JOIN (SELECT X3A.Cod_CAsS,%2 FROM "
                                         "p%1XAs3a X3A%3 GROUP BY X3A.Cod_CAsS) t ON t.Cod_CAsS=X3C.Cod_CAsS")
                              .arg(a, sums, MonthCondition(QStringLiteral("X3A"))) +
                          MonthCondition(QStringLiteral("X3C"));
            if (aCod_CAsS != 255) sql += QStringLiteral(" AND X3C.Cod_CAsS=%1").arg(aCod_CAsS);
            return sql + QStringLiteral(" ORDER BY CAsS.Codif");
        }
        // The subquery has no GROUP BY and so yields exactly one row, which the comma join puts
        // beside the employer record stored under code 255. With no insured persons in the month
        // its sums are null, and annexC prints them as 0. Without a 255 record the result is
        // empty. Codif is two constant blanks.
        return QStringLiteral("SELECT X3C.Cod_Unit,X3C.An,X3C.Ln,X3C.DLich,'  ' AS Codif,X3C.SDTA,X3C.SDLA,X3C.SVTA,"
                              "X3C.SVLA,t.sSDT,t.sSDL,t.sSVT,t.sSVL FROM p%1XAs3c X3C,(SELECT %2 FROM p%1XAs3a X3A%3) t")
                   .arg(a, sums, MonthCondition(QStringLiteral("X3A"))) +
               MonthCondition(QStringLiteral("X3C")) + QStringLiteral(" AND X3C.Cod_CAsS=255");
    });
}

std::shared_ptr<stravon::DBRecordset> GetRcsAx1Contr(int16_t aCod_CAsS) {
    // Before 2007-10 there is no such annex and the result is null with no message, which a caller
    // can't tell from a failed query. LsAx1Contr therefore tests the period itself before it asks.
    if (Period() < k2007L10) return nullptr;
    return listQuery("GetRcsAx1Contr_2007L10", "Eroare la obtinerea asiguratilor Anexa 1 la contract...", [&] {
        QString sql = QStringLiteral("SELECT DISTINCT X3A.Id,X3A.Cod_Unit,X3A.An,X3A.Ln,X3A.Marca AS xMarca,X3A.Marca,X3A.CNP,"
                                     "X3A.Nume,X3A.Prenume,TRIM(X3A.Nume) || ' ' || TRIM(X3A.Prenume) AS Nume_Pren,"
                                     "X3A.Cod_CAsS,CAsS.Codif FROM p%1XAs3a X3A LEFT OUTER JOIN p%1CaseAsS CAsS ON "
                                     "X3A.Cod_Unit=CAsS.Cod_Unit AND X3A.An=CAsS.Anul AND X3A.Ln=CAsS.Luna AND "
                                     "X3A.Cod_CAsS=CAsS.Cod_CAsS")
                          .arg(Infix()) +
                      MonthCondition(QStringLiteral("X3A"));
        if (aCod_CAsS != 255) sql += QStringLiteral(" AND X3A.Cod_CAsS=%1").arg(aCod_CAsS);
        return sql + QStringLiteral(" ORDER BY X3A.Nume,X3A.Prenume");
    });
}

// Like annex b in its joins and order, but with the co-insured person's name as one text and
// limited to periods from 2007-10. Earlier periods give null without a message.
std::shared_ptr<stravon::DBRecordset> GetRcsAx2Contr(int16_t aCod_CAsS) {
    if (Period() < k2007L10) return nullptr;
    return listQuery("GetRcsAx2Contr_2007L10", "Eroare la obtinerea coasiguratilor Anexa 2 la contract ...", [&] {
        QString sql = QStringLiteral("SELECT DISTINCT X3B.IdCoAs,X3B.Cod_Unit,X3B.An,X3B.Ln,X3B.Marca,X3A.CNP,X3B.CNPC,"
                                     "TRIM(X3B.NumeC) || ' ' || TRIM(X3B.PrenumeC) AS Nume_Pren,"
                                     "FN_CORV_GetTipCoAs(X3B.TipCoAs) AS Tip,CAsS.Codif FROM p%1XAs3a X3A JOIN p%1XAs3b X3B "
                                     "ON X3A.Cod_Unit=X3B.Cod_Unit AND X3A.An=X3B.An AND X3A.Ln=X3B.Ln AND "
                                     "X3A.Marca=X3B.Marca JOIN p%1CaseAsS CAsS ON X3A.Cod_Unit=CAsS.Cod_Unit AND "
                                     "X3A.An=CAsS.Anul AND X3A.Ln=CAsS.Luna AND X3A.Cod_CAsS=CAsS.Cod_CAsS")
                          .arg(Infix()) +
                      MonthCondition(QStringLiteral("X3B"));
        if (aCod_CAsS != 255) sql += QStringLiteral(" AND X3A.Cod_CAsS=%1").arg(aCod_CAsS);
        return sql + QStringLiteral(" ORDER BY X3A.CNP");
    });
}

// Keeps the persons whose hiring date (Ang) or leaving date (Pl) falls in the working month. Both
// year and month are compared, since the month alone would also let in the same month of other
// years. The leading " AND" lets GetRcsAx3d append the text directly after its own conditions.
QString AnnexDFilter(bool entries) {
    const QString column = entries ? QStringLiteral("X3A.Ang") : QStringLiteral("X3A.Pl");
    return QStringLiteral(" AND %1=%2 AND %3=%4")
        .arg(stravon::Dialect::YearOf(*DBConn, column))
        .arg(GCf_A_s)
        .arg(stravon::Dialect::MonthOf(*DBConn, column))
        .arg(GCf_L_s);
}

int AnnexARowsPerPage() {
    return lastRowsPerPage();
}

// Replaces the earlier hook for all later previews. The function is kept in a static, so whatever
// it captures must stay valid until another one is set.
void SetAssPreview(std::function<void(TabulorGrid*)> preview) {
    previewHook() = std::move(preview);
}

// The order matters: the grid is made ready, shown, and only then emptied. ShowPrintout has to be
// done with the grid when it returns, because its content is gone right afterwards.
void FinishAssListing(TabulorGrid* grid) {
    declarations::ReadyPrintout(grid);
    RunAssPreview(grid);
    modLsUtils::ClearListGrid(grid);
}

void RunAssPreview(TabulorGrid* grid) {
    declarations::ShowPrintout(grid, previewHook());
}

// Differs from the queries that go through listQuery in that the SQL is composed before the try:
// an Error raised while composing it reaches the caller, while one from running it is logged,
// shown and turned into null. CNP as the last sort key gives persons of the same name a fixed
// order.
std::shared_ptr<stravon::DBRecordset> GetRcsAx3a(int16_t aCod_CAsS) {
    Host().logDebug(QStringLiteral("modDeclAsS::GetRcsAx3a()"));
    const QString a = Infix();
    // The two arg calls run one after the other, each filling the lowest place number left: first
    // the period goes into %1, then the infix into both places marked %2. Swapping the calls would
    // put the infix into the function call and the period into the table names.
    QString sql = QStringLiteral("SELECT X3A.Id,X3A.Cod_Unit,X3A.An,X3A.Ln,X3A.Marca AS xMarca,X3A.Marca,X3A.CNP,X3A.Nume,"
                                 "X3A.Prenume,X3A.Cod_CAsS,CAsS.Codif,FN_CORV_GetTipAsig(%1,X3A.CtgAs) AS TipAsig,X3A.Ang,"
                                 "X3A.Pl,X3A.SDT,X3A.SDL,X3A.SVT,X3A.SVL FROM p%2XAs3a X3A LEFT OUTER JOIN p%2CaseAsS CAsS "
                                 "ON X3A.Cod_Unit=CAsS.Cod_Unit AND X3A.An=CAsS.Anul AND X3A.Ln=CAsS.Luna AND "
                                 "X3A.Cod_CAsS=CAsS.Cod_CAsS")
                      .arg(Period())
                      .arg(a) +
                  MonthCondition(QStringLiteral("X3A"));
    if (aCod_CAsS != 255) sql += QStringLiteral(" AND X3A.Cod_CAsS=%1").arg(aCod_CAsS);
    sql += QStringLiteral(" ORDER BY X3A.Nume,X3A.Prenume,X3A.CNP");
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului - modDeclAsS::GetRcsAx3a"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea asiguratilor ..."), e.numberAndDescription(), 16,
                           QStringLiteral("Corvalt"), 0);
        return nullptr;
    }
}

namespace {

// What one listing gives the frame.
struct Listing {
    const char* context;      // of the printout's failure
    const char* headContext;  // of the column header's failure
    // Also picks the form of that box: with 0 it shows "[number]description" under an empty title,
    // otherwise the error's own text under the title "Corvalt".
    int headIcon;             // of the header failure's box
    // Not owned. The table must live until PrintListing returns, so it is a constant of the
    // namespace or a static, not a local vector.
    const std::vector<Heading>* heads;
    // These must agree with the largest r2 and c2 in heads, for instance 3 and 11 for the 2006-01
    // form of annex a. headRows also enters the page counter, and columns sets how far the row
    // borders and the signature reach.
    int headRows, columns;
    QString annex, title5, title6, title7;
    // The right part of header line 2 in place of the page header's own, when given.
    QString line2Right;
    // The employee number in the status line while each row is built (rows of people).
    bool marcaStatus = true;
    // Columns 2 to the last of a data row.
    std::function<void(TabulorGrid*, int row, const std::shared_ptr<stravon::DBRecordset>&)> cells;
    // The rows after the data, each counted by the page counter; they get the given
    // row height. Empty: none.
    std::function<void(TabulorGrid*, int lastData, const std::function<int()>& append,
                       const std::function<void(int)>& counted)>
        closing;
};

// Needs at least one record, which rowsOrNothing has made sure of. It moves the recordset to its
// first row; PrintListing starts with its own MoveFirst, so the move does no harm to the printout.
QString firstCodif(const std::shared_ptr<stravon::DBRecordset>& rs) {
    rs->MoveFirst();
    const Value v = rs->Fields()->Item(QStringLiteral("Codif"))->Value();
    return nothing(v) ? QString() : v.toText();
}

// " - TOATE CASS" (or the text given) for every fund, else the county of the code.
QString fundOfTitle(int16_t fund, const QString& all, QString code) {
    return QStringLiteral(" - ") + (fund == 255 ? all : OthersUtils::GetJudetByCod2(code).toUpper());
}

// Builds the whole printout in the grid of the lists window and sends it to the preview. The
// caller must have checked that LsDeclForm is set and that rs holds at least one row. The page is
// measured first, since that empties the grid; then come the column header, the data, the closing
// rows and the signature.
void PrintListing(const Listing& l, const std::shared_ptr<stravon::DBRecordset>& rs) {
    QWidget* form = LsDeclForm->form();
    TabulorGrid* g = LsDeclForm->listGrid();
    try {
        wfZorvexInterface::SetBusy(true);
        const QFont font = modLsUtils::GetListFont(form);
        // The conversion expects a decimal point. Empty text, or text it can't read such as "1,5",
        // gives 0, and the next line turns anything not above 0 into single spacing.
        double spacing = WindowControls(form).Value(QStringLiteral("DBcb_Spat")).toText().trimmed().toDouble();
        if (spacing <= 0) spacing = 1;
        const int h = modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(form, 0, 0, QStringLiteral("X")), spacing);
        const int size = int(modGenerals::RoundHalfUp(Value(font.pointSizeF()), 0));
        // The page, its header and the titles.
        const auto pageTexts = [&] {
            // Called once before the measuring and once after it. The listing's own texts come
            // last, after the common page header is set and the old texts are cleared, so that
            // neither step overwrites them; that is also how line2Right takes the place of the
            // header's own text.
            g->SetLandscape(modLsUtils::IsLandscape(form));
            modLsUtils::SetPageMargins(g);
            SetDeclPageHeader(g, font);
            ClearPageTexts(g, font);
            g->SetHeaderText(1, 3, l.annex, size, false);
            if (!l.line2Right.isEmpty()) g->SetHeaderText(2, 3, l.line2Right, size, false);
            g->SetHeaderText(5, 2, l.title5, size, true);
            g->SetHeaderText(6, 2, l.title6, size, true);
            g->SetHeaderText(7, 2, l.title7, size, true);
        };
        pageTexts();
        // The rows a page holds, measured with the page header and the titles in place
        // (without them the page would be taken for seven lines taller than it is); the
        // measuring empties the grid, so the texts are set again.
        const int perPage = modLsUtils::GetRowsPerPage(form, g, 2);
        // Stored before any row is built, so the figure is there even if the rest of the listing
        // fails.
        lastRowsPerPage() = perPage;
        pageTexts();

        // The column header.
        try {
            // Columns and header rows go in after the measuring, which would have wiped them. The
            // data rows are later added below these headRows rows.
            g->SetTextFont(3, 0, 0, font);
            g->InsertCols(1, l.columns);
            g->InsertRows(1, l.headRows);
            g->SetFrozenRows(l.headRows, l.headRows);
            g->SetBordersWidth(1, 1, 1, l.columns, 2, 2);
            // The widths in the heading tables are multiples of this: 13.5 for a CNP column means
            // the room of thirteen and a half letters X in the list font.
            const double x = modLsUtils::GetTextWidth(form, 0, 0, QStringLiteral("X"));
            for (const Heading& hd : *l.heads) {
                g->SetCellValue(hd.r1, hd.c1, QLatin1String(hd.text));
                g->SetTextFont(0, hd.r1, hd.c1, font);
                if (hd.r2 > hd.r1 || hd.c2 > hd.c1) g->SetCoveredCellsRowCol(hd.r1, hd.c1, hd.r2, hd.c2);
                if (hd.width > 0) modXSgrFunc::SetColWidth(g, Value(int32_t(hd.c1)), x, hd.width);
                if (hd.align >= 0) g->SetCellAlignment(1, 0, 0, hd.c1, hd.align);
                // The fifth argument picks the side of the block and the sixth its weight; side 4
                // is the bottom. Headings over others carry weight 1 there, and those that end the
                // header carry 2. Side 1 is set just for blocks that start in column 1.
                g->SetBordersWidth(hd.r1, hd.c1, hd.r2, hd.c2, 4, hd.bottom);
                g->SetBordersWidth(hd.r1, hd.c1, hd.r2, hd.c2, 3, 1);
                if (hd.c1 == 1) g->SetBordersWidth(hd.r1, hd.c1, hd.r2, hd.c2, 1, 1);
            }
        } catch (const corvalt::Error& e) {
            // The error is not thrown on: after the message the listing continues, and the rows
            // are built under whatever part of the header was finished.
            const QString detail = QStringLiteral("[%1]%2").arg(e.number()).arg(e.description());
            Host().logError(detail, QLatin1String(l.headContext));
            wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - ") + QLatin1String(l.headContext),
                               l.headIcon ? e.numberAndDescription() : detail, l.headIcon,
                               l.headIcon ? QStringLiteral("Corvalt") : QString(), 0);
        }

        // The rows and the page counter D = P - K - 1.
        const int perData = perPage - l.headRows - 1;
        // Rows still free on the current page. With 40 rows to a page and 3 header rows, perData
        // is 40 - 3 - 1 = 36, and the header rows are taken off on every page, not just the first.
        int left = perData;
        // Adds one row at the end of the grid and returns its number, counted from 1. It does not
        // touch the page counter; a row takes up room on the page only when its number is then
        // passed to counted.
        const std::function<int()> append = [&] {
            const int r = g->GetRowCount() + 1;
            g->InsertRows(r, 1);
            g->SetRowHeight(r, h);
            return r;
        };
        // Call it once per row, after the row is appended. With perData 36 the 36th call brings
        // left to 0, sets a break before the next row, which may not exist yet, and starts again
        // at 36. Both functions refer to locals of PrintListing, so closing must not keep them
        // after it returns.
        const std::function<void(int)> counted = [&](int row) {
            if (--left < 1) {
                g->SetPageBreak(2, row + 1, true);
                left = perData;
            }
        };
        int number = 0;
        // Grid row of the last record, handed to closing. With 2 header rows and 5 records it ends
        // at 7. It can't stay 0 as long as rs has a row.
        int lastData = 0;
        if (!l.marcaStatus) wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati, se genereaza lista ..."));
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            // Reads the Marca field, so a listing whose query lacks that column has to switch
            // marcaStatus off, as annex c does.
            if (l.marcaStatus)
                wfZorvexInterface::SetTextLCD(QStringLiteral("Marca : ") +
                                              rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInvariantString());
            const int r = append();
            // The number runs through the whole list and does not restart on a new page.
            g->SetCellValue(r, 1, QString::number(++number));
            g->SetCellAlignment(0, 0, r, 1, 2);
            // Called with rs standing on the record to print; cells reads the fields but must not
            // move the recordset, or the loop would skip rows.
            l.cells(g, r, rs);
            g->SetBordersWidth(r, 1, r, l.columns, 3, 1);
            g->SetBordersWidth(r, 1, r, l.columns, 4, 1);
            g->SetBordersWidth(r, 1, r, 1, 1, 1);
            lastData = r;
            counted(r);
        }
        // Runs once, after the last data row and before the blank row. Rows it appends count
        // toward the page only if it calls counted for them itself.
        if (l.closing) l.closing(g, lastData, append, counted);
        const int blank = append();
        counted(blank);
        // The signature.
        const int rep = append();
        g->SetCellValue(rep, 1, QStringLiteral("Reprezentant legal,"));
        g->SetCoveredCellsRowCol(rep, 1, rep, l.columns);
        g->SetCellAlignment(0, 0, rep, 1, 2);
        // The same test counted would make, but without changing left, which is not used again.
        // With left at 1 this line is the last on the page, and the break sends the name to the
        // next one.
        if (left - 1 < 1) g->SetPageBreak(2, rep + 1, true);
        const int name = append();
        g->SetCellValue(name, 1, GetNumeRepLegal());
        g->SetCoveredCellsRowCol(name, 1, name, l.columns);
        g->SetCellAlignment(0, 0, name, 1, 2);

        // Still inside the try, so an Error during the preview is logged and shown with this
        // listing's context as well.
        FinishAssListing(g);
    } catch (const corvalt::Error& e) {
        wfZorvexInterface::SetBusy(false);
        const QString detail = QStringLiteral("[%1]%2").arg(e.number()).arg(e.description());
        Host().logError(detail, QLatin1String(l.context));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + QLatin1String(l.context), detail, 0,
                           QString(), 0);
    }
}

// The records, or null after a failure (told) or when there are none (said in the status line).
std::shared_ptr<stravon::DBRecordset> rowsOrNothing(const std::shared_ptr<stravon::DBRecordset>& rs) {
    // A null result passes through unchanged, because the query function has already reported its
    // failure. The callers therefore need just one test for null to cover both cases.
    if (rs && rs->IsEmpty()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
        return nullptr;
    }
    return rs;
}

}  // namespace

void LsAx3a(int16_t aCod_CAsS) {
    const int period = Period();
    // A period before 2006-01 or a missing lists window ends the call without a message. The
    // window is tested here because PrintListing uses LsDeclForm without a test of its own.
    if (period < k2006L01 || !LsDeclForm) return;
    const bool f2007 = period >= k2007L10;
    const auto rs = rowsOrNothing(GetRcsAx3a(aCod_CAsS));
    if (!rs) return;
    // Field names in the order of the amount columns, from column 6 on. Their number also sets the
    // size of the totals and the column in which the dates begin.
    const std::vector<const char*> amounts = f2007 ? std::vector<const char*>{"SDL", "SVL"}
                                                   : std::vector<const char*>{"SDT", "SDL", "SVT", "SVL"};
    // Shared by two functions: cells adds to the sums row by row, and closing prints them
    // afterwards. Both are stored as copies, so plain captured vectors would leave closing with
    // zeros.
    auto totals = std::make_shared<std::vector<double>>(amounts.size(), 0);
    Listing l;
    l.context = "frm_LsDeclAsS::LsAx3a";
    l.headContext = f2007 ? "modDeclAsS::CapLsAx3a_2007L10" : "modDeclAsS::CapLsAx3a_2006L01";
    l.headIcon = 16;
    l.heads = f2007 ? &k2007L10Head : &k2006L01Head;
    l.headRows = f2007 ? 2 : 3;
    l.columns = f2007 ? 9 : 11;
    l.annex = f2007 ? QStringLiteral("Anexa nr. 1a)") : QStringLiteral("Anexa nr. 3a)");
    l.title5 = QStringLiteral("LISTA NOMINALA");
    l.title6 = QStringLiteral("cuprinzand persoanele asigurate pentru care se plateste contributia de asigurari de "
                              "sanatate");
    const QString code = firstCodif(rs);
    // The 2007-10 form adds the county of the chosen fund, or "TOATE CASS" for code 255. The
    // 2006-01 form adds the bare fund code, and nothing for 255.
    l.title7 = QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
    if (f2007)
        l.title7 += fundOfTitle(aCod_CAsS, QStringLiteral("TOATE CASS"), code);
    else if (aCod_CAsS != 255)
        l.title7 += QStringLiteral(" - ") + code;
    l.cells = [amounts, totals](TabulorGrid* g, int r, const std::shared_ptr<stravon::DBRecordset>& rs) {
        const auto f = [&](const char* n) { return rs->Fields()->Item(QLatin1String(n))->Value(); };
        // Column 1 already holds the running number. The counter then puts the four texts in
        // columns 2 to 5 and the amounts from 6 on; the dates land in 8 and 9 with two amounts, in
        // 10 and 11 with four.
        int c = 2;
        for (const char* n : {"CNP", "Nume", "Prenume", "TipAsig"}) g->SetCellValue(r, c++, f(n).toText());
        for (size_t i = 0; i < amounts.size(); ++i) {
            const Value v = f(amounts[i]);
            const double d = nothing(v) ? 0 : v.toDouble();
            (*totals)[i] += d;
            g->SetCellValue(r, c++, amount(d));
        }
        g->SetCellValue(r, c++, dateText(f("Ang")));
        g->SetCellValue(r, c++, dateText(f("Pl")));
    };
    // Copied out so that the function stored in l captures a plain number and no reference to l
    // itself.
    const int columns = l.columns;
    l.closing = [totals, columns](TabulorGrid* g, int lastData, const std::function<int()>& append,
                                  const std::function<void(int)>& counted) {
        // The total row: its label covers columns 1 to 5, the sums start at 6 under their own
        // amounts, and the two date columns stay empty. Heavy lines under the last data row and
        // under this one set it apart. The row is counted, so a page break can fall right after
        // it.
        const int t = append();
        g->SetCellValue(t, 1, QStringLiteral("T O T A L"));
        g->SetCoveredCellsRowCol(t, 1, t, 5);
        g->SetBordersWidth(t, 1, t, 5, 1, 1);
        g->SetBordersWidth(t, 1, t, 5, 3, 1);
        for (size_t i = 0; i < totals->size(); ++i) {
            g->SetCellValue(t, 6 + int(i), amount((*totals)[i]));
            g->SetBordersWidth(t, 6 + int(i), t, 6 + int(i), 3, 1);
        }
        g->SetBordersWidth(t, columns, t, columns, 3, 1);
        g->SetBordersWidth(lastData, 1, lastData, columns, 4, 2);
        g->SetBordersWidth(t, 1, t, columns, 4, 2);
        counted(t);
    };
    PrintListing(l, rs);
}

void LsAx3b(int16_t aCod_CAsS) {
    if (!LsDeclForm) return;
    // No period test here: before 2006-01 the list can still be printed, with an empty annex
    // number.
    const auto rs = rowsOrNothing(GetRcsAx3b(aCod_CAsS));
    if (!rs) return;
    Listing l;
    l.context = "frm_LsDeclAsS::LsAx3b";
    l.headContext = "modDeclAsS::CapLsAx3b";
    l.headIcon = 0;
    l.heads = &kAnnexBHead;
    l.headRows = 2;
    l.columns = 6;
    l.annex = annexNumber('b');
    l.title5 = QStringLiteral("LISTA NOMINALA cuprinzand persoanele");
    l.title6 = QStringLiteral("aflate in intretinerea asiguratilor pentru care se plateste contributia de asigurari de "
                              "sanatate");
    l.title7 = QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
               fundOfTitle(aCod_CAsS, QStringLiteral("TOATE CASS"), firstCodif(rs));
    l.cells = [](TabulorGrid* g, int r, const std::shared_ptr<stravon::DBRecordset>& rs) {
        const auto f = [&](const char* n) { return rs->Fields()->Item(QLatin1String(n))->Value().toText(); };
        g->SetCellValue(r, 2, f("CNP"));
        g->SetCellValue(r, 3, f("CNPC"));
        // Aligned cell by cell, because the heading of this column sets no column alignment;
        // column 2 gets the same alignment from its heading.
        g->SetCellAlignment(0, 0, r, 3, 2);
        g->SetCellValue(r, 4, f("NumeC"));
        g->SetCellValue(r, 5, f("PrenumeC"));
        g->SetCellValue(r, 6, f("Tip"));
    };
    PrintListing(l, rs);
}

// Kind 1 prints entries, any other value exits. The kind decides the heading, the title and the
// date column, while the records are chosen by filter alone; the caller must therefore pass a
// filter for the same kind, such as AnnexDFilter(true) for kind 1.
void LsAx3d(int16_t aCod_CAsS, int16_t kind, const QString& filter) {
    if (!LsDeclForm) return;
    const bool entries = kind == 1;
    const auto rs = rowsOrNothing(GetRcsAx3d(aCod_CAsS, filter));
    if (!rs) return;
    // Built on the first call that gets here and kept from then on, since the Listing holds just a
    // pointer to one of the two tables.
    static const std::vector<Heading> entryHead = annexDHead(true), exitHead = annexDHead(false);
    Listing l;
    l.context = "modDeclAsS::LsAx3d";
    l.headContext = "modDeclAsS::CapLsAx3d";
    l.headIcon = 16;
    l.heads = entries ? &entryHead : &exitHead;
    l.headRows = 3;
    l.columns = 6;
    l.annex = annexNumber('d');
    l.title5 = QStringLiteral("LISTA");
    l.title6 = QStringLiteral("nominala cuprinzand personalul care ") +
               (entries ? QStringLiteral("intra in") : QStringLiteral("iese din")) + QStringLiteral(" activitate");
    l.title7 = QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
               fundOfTitle(aCod_CAsS, QStringLiteral("TOTAL"), firstCodif(rs));
    l.cells = [entries](TabulorGrid* g, int r, const std::shared_ptr<stravon::DBRecordset>& rs) {
        const auto f = [&](const char* n) { return rs->Fields()->Item(QLatin1String(n))->Value(); };
        g->SetCellValue(r, 2, f("NuPre").toText());
        g->SetCellValue(r, 3, f("CNP").toText());
        g->SetCellValue(r, 4, f("TipAsig").toText());
        g->SetCellValue(r, 5, dateText(f(entries ? "Ang" : "Pl")));
        g->SetCellValue(r, 6, f("LMant").toText());
    };
    // Appends nothing; it just makes the line under the last data row heavier to close the table.
    l.closing = [](TabulorGrid* g, int lastData, const std::function<int()>&, const std::function<void(int)>&) {
        g->SetBordersWidth(lastData, 1, lastData, 6, 4, 2);
    };
    PrintListing(l, rs);
}

namespace {

// Annex c, the detail (one row per fund, a TOTAL row for every fund) or the total
// printout. A missing date or fund code prints an empty cell.
void annexC(int16_t aCod_CAsS, bool total) {
    const int period = Period();
    if (period < k2006L01 || !LsDeclForm) return;
    const bool f2007 = period >= k2007L10;
    const auto rs = rowsOrNothing(GetRcsAx3c(aCod_CAsS, total ? 0 : -1));
    if (!rs) return;
    // In column order. Names ending in A come from the employer's record, those starting with a
    // small s are sums over the insured persons from the subquery in GetRcsAx3c.
    const std::vector<const char*> amounts =
        f2007 ? std::vector<const char*>{"SDLA", "SVTA", "sSDL", "sSVL"}
              : std::vector<const char*>{"SDTA", "SDLA", "SVTA", "SVLA", "sSDT", "sSDL", "sSVT", "sSVL"};
    auto totals = std::make_shared<std::vector<double>>(amounts.size(), 0);
    Listing l;
    l.context = f2007 ? (total ? "modDeclAsS::LsAx3cTot_2007L10" : "modDeclAsS::LsAx3c_2007L10")
                      : (total ? "modDeclAsS::LsAx3cTot_2006L01" : "modDeclAsS::LsAx3c_2006L01");
    l.headContext = f2007 ? "modDeclAsS::CapLsAx3c_2007L10" : "modDeclAsS::CapLsAx3c_2006L01";
    l.headIcon = 0;
    l.heads = f2007 ? &kAnnexC2007L10Head : &kAnnexC2006L01Head;
    l.headRows = f2007 ? 4 : 6;
    l.columns = f2007 ? 6 : 11;
    l.annex = f2007 ? QStringLiteral("Anexa nr. 1c)") : QStringLiteral("Anexa nr. 3c)");
    // The annex c queries return no Marca column, so the status line shows a general waiting text
    // instead.
    l.marcaStatus = false;
    l.title5 = QStringLiteral("CENTRALIZATOR");
    l.title6 = QStringLiteral("Referitor la obligatiile de plata ale angajatorului la FNUASS");
    l.title7 = QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
    // Column of the first amount. The 2006-01 form has a payment date in column 3, which pushes
    // the amounts to 4. The last amount must fall in the last column: 3 + 4 - 1 = 6 and 4 + 8 - 1
    // = 11.
    const int first = f2007 ? 3 : 4;
    l.cells = [=](TabulorGrid* g, int r, const std::shared_ptr<stravon::DBRecordset>& rs) {
        const auto f = [&](const char* n) { return rs->Fields()->Item(QLatin1String(n))->Value(); };
        const Value codif = f("Codif");
        QString code = nothing(codif) ? QString() : codif.toText();
        if (f2007)
            g->SetCellValue(r, 2, total ? QStringLiteral("TOTAL") : nothing(codif) ? QString() : OthersUtils::GetJudetByCod2(code));
        else
            g->SetCellValue(r, 2, code);
        if (!f2007) {
            g->SetCellValue(r, 3, dateText(f("DLich")));
            g->SetCellAlignment(0, 0, r, 3, 1);
        }
        for (size_t i = 0; i < amounts.size(); ++i) {
            const Value v = f(amounts[i]);
            const double d = nothing(v) ? 0 : v.toDouble();
            (*totals)[i] += d;
            g->SetCellValue(r, first + int(i), amount(d));
            g->SetCellAlignment(0, 0, r, first + int(i), 2);
        }
    };
    // The end of the table depends on the printout. The overall one gets a heavy line under its
    // data, the detail for code 255 gets a TOTAL row, and the detail for one fund gets no closing,
    // as its sums would repeat the single fund's row.
    const int columns = l.columns;
    if (total) {
        l.closing = [columns](TabulorGrid* g, int lastData, const std::function<int()>&, const std::function<void(int)>&) {
            g->SetBordersWidth(lastData, 1, lastData, columns, 4, 2);
        };
    } else if (aCod_CAsS == 255) {
        // The TOTAL row of every fund; the page counter does not count it.
        l.closing = [=](TabulorGrid* g, int, const std::function<int()>& append, const std::function<void(int)>&) {
            const int t = append();
            g->SetBordersWidth(t, 1, t, 1, 1, 1);
            g->SetCellValue(t, 2, QStringLiteral("TOTAL"));
            // The label also covers the date column of the 2006-01 form; the 2007-10 form has no
            // such column to cover.
            if (!f2007) g->SetCoveredCellsRowCol(t, 2, t, 3);
            g->SetBordersWidth(t, 2, t, f2007 ? 2 : 3, 3, 1);
            for (size_t i = 0; i < totals->size(); ++i) {
                g->SetCellValue(t, first + int(i), amount((*totals)[i]));
                g->SetCellAlignment(0, 0, t, first + int(i), 2);
                g->SetBordersWidth(t, first + int(i), t, first + int(i), 3, 1);
            }
            g->SetBordersWidth(t, 1, t, columns, 4, 2);
        };
    }
    PrintListing(l, rs);
}

}  // namespace

void LsAx1Contr(int16_t aCod_CAsS) {
    // Tested before the query, so an earlier period or a missing window ends quietly and is not
    // mistaken for a failed query.
    if (Period() < k2007L10 || !LsDeclForm) return;
    const auto rs = rowsOrNothing(GetRcsAx1Contr(aCod_CAsS));
    if (!rs) return;
    Listing l;
    l.context = "modDeclAsS::LsAx1Contr_2007L10";
    l.headContext = "modDeclAsS::CapLsAx1Contr_2007L10";
    l.headIcon = 16;
    l.heads = &kContract1Head;
    l.headRows = 2;
    l.columns = 3;
    l.annex = QStringLiteral("Anexa nr. 1");
    l.line2Right = QStringLiteral("la contract");
    l.cells = [](TabulorGrid* g, int r, const std::shared_ptr<stravon::DBRecordset>& rs) {
        g->SetCellValue(r, 2, rs->Fields()->Item(QStringLiteral("Nume_Pren"))->Value().toText());
        g->SetCellValue(r, 3, rs->Fields()->Item(QStringLiteral("CNP"))->Value().toText());
    };
    // A thick line under the data, then a first blank row (the frame adds the second).
    l.closing = [](TabulorGrid* g, int lastData, const std::function<int()>& append,
                   const std::function<void(int)>& counted) {
        g->SetBordersWidth(lastData, 1, lastData, 3, 4, 2);
        // The blank row is passed to counted at once, so it takes its place on the page like a
        // data row.
        counted(append());
    };
    PrintListing(l, rs);
}

void LsAx2Contr(int16_t aCod_CAsS) {
    if (Period() < k2007L10 || !LsDeclForm) return;
    const auto rs = rowsOrNothing(GetRcsAx2Contr(aCod_CAsS));
    if (!rs) return;
    Listing l;
    l.context = "modDeclAsS::LsAx2Contr_2007L10";
    l.headContext = "modDeclAsS::CapLsAx2Contr_2007L10";
    l.headIcon = 0;
    l.heads = &kContract2Head;
    l.headRows = 2;
    l.columns = 5;
    l.annex = QStringLiteral("Anexa nr. 2");
    l.line2Right = QStringLiteral("la contract");
    l.cells = [](TabulorGrid* g, int r, const std::shared_ptr<stravon::DBRecordset>& rs) {
        int c = 2;
        // The order must follow columns 2 to 5 of kContract2Head: the employee's CNP, then the
        // co-insured person's CNP, name and type.
        for (const char* n : {"CNP", "CNPC", "Nume_Pren", "Tip"})
            g->SetCellValue(r, c++, rs->Fields()->Item(QLatin1String(n))->Value().toText());
    };
    PrintListing(l, rs);
}

void LsAx3c(int16_t aCod_CAsS) {
    annexC(aCod_CAsS, false);
}

// The fund passed in does not change the result: the overall query takes the record under code 255
// whatever the argument is.
void LsAx3cTot(int16_t aCod_CAsS) {
    annexC(aCod_CAsS, true);
}

}  // namespace modDeclAsS

}  // namespace corvalt::declarations
