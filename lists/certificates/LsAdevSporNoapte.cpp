// The night-work certificate on Tabulor1: the header picture or the unit's five text
// lines, the employee's identity and employment from the salary certificate's person
// row with the earliest hire date held, the optional lines, the purpose, the months of
// night-work increment with their total, and the signers or the user's signature.
#include "lists/certificates/LsAdevSporNoapte.h"

#include <algorithm>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/certificates/AdevSalRecordsets.h"
#include "lists/certificates/LsAdevSal.h"
#include "lists/certificates/AdevDrawn.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists {

using corvalt::Value;
using namespace mod_LsAdev::drawn;

}  // namespace corvalt::lists

namespace corvalt::lists::mod_LsAdev {

namespace {

constexpr int kCols = 65;

// One part of the months: the working month's tables or the archive's.
QString part(bool archive, bool grouped, int32_t marca) {
    const QString c = archive ? QStringLiteral("pArhCorvalt") : QStringLiteral("pCorvalt");
    const QString e = archive ? QStringLiteral("pArhExtensii") : QStringLiteral("pExtensii");
    // Up to June 2005 the archive holds the amounts before the 2005 redenomination.
    const QString amount = archive ? QStringLiteral("CASE WHEN C.Anul * 100 + C.Luna <= 200506 THEN "
                                                    "ROUND(E.LeiNoapte / 10000.0, 0) ELSE E.LeiNoapte END")
                                   : QStringLiteral("E.LeiNoapte");
    const QString columns = grouped ? QStringLiteral("C.Anul AS Anul, C.Luna AS Luna, MAX(C.Nume_Pren) AS Nume_Pren, SUM(") +
                                          amount + QStringLiteral(") AS LeiNoapte")
                                    : QStringLiteral("C.Anul AS Anul, C.Luna AS Luna, C.Nume_Pren AS Nume_Pren, ") +
                                          amount + QStringLiteral(" AS LeiNoapte");
    QString sql = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + c + QStringLiteral(" C INNER JOIN ") +
                  e +
                  QStringLiteral(" E ON E.Cod_Unit = C.Cod_Unit AND E.Anul = C.Anul AND E.Luna = C.Luna AND E.Marca = "
                                 "C.Marca WHERE C.Cod_Unit = ") +
                  QString::number(CCod_Unit) + QStringLiteral(" AND C.Marca = ") + QString::number(marca) +
                  QStringLiteral(" AND E.LeiNoapte > 0");
    if (grouped) sql += QStringLiteral(" GROUP BY C.Anul, C.Luna");
    return sql;
}

// The unit's five text lines over rows 1 to 5; false when the unit row cannot be read.
bool letterhead(const Page& p) {
    corvalt::print::TabulorGrid* g = p.g;
    Step([&] { g->SetMargins(70, 50, 25, 50); });
    const auto unit = Query(UnitRowSql());
    if (StopsOn(unit)) return false;
    Step([&] { g->InsertRows(1, 6); });
    const int last = g->GetColCount();
    for (int r = 1; r <= 5; ++r) Step([&] { g->SetCoveredCellsRowCol(r, 2, r, last); });
    // Every row of the unit writes the same cells: the last one stands.
    for (; !unit->Eof(); unit->MoveNext()) {
        auto f = [&](const char* name) { return unit->GetFldAsString(QLatin1String(name)); };
        p.label(1, 2, 2, f("denunit"));
        p.label(2, 2, 2,
                QStringLiteral("Adresa: ") + f("adrloc") + QStringLiteral(" ") + StreetText(f("adrstr")) +
                    QStringLiteral(", NR. ") + f("adrnr"));
        p.label(3, 2, 2, QStringLiteral("R.C. ") + f("reg"));
        p.label(4, 2, 2, QStringLiteral("COD FISCAL ") + f("codfiscal"));
        p.label(5, 2, 2, QStringLiteral("TEL. ") + f("telefon") + QStringLiteral(" FAX. ") + f("fax"));
    }
    return true;
}

// A row appended after the grid's last row.
int appended(const Page& p, int count = 1) {
    const int r = p.g->GetRowCount() + 1;
    Step([&] { p.g->InsertRows(r, count); });
    return r;
}

void cell(const Page& p, int r, int c1, int c2, const QString& text, int align, std::initializer_list<int> sides) {
    p.label(r, c1, c2, text, align);
    p.lines(r, c1, r, c2, sides);
}

// The table of the months and its total row.
void table(const Page& p, int32_t grouped) {
    corvalt::print::TabulorGrid* g = p.g;
    const int intro = appended(p, 2);
    p.boldLabel(intro, 1, kCols, QStringLiteral("In aceasta perioada a beneficiat de spor de noapte dupa cum urmeaza:"),
                kCentre);
    Step([&] { g->SetCellAlignment(0, 1, intro, 1, 4); });
    const int h = appended(p, 3);
    auto head = [&](int c1, int c2, const char* text, std::initializer_list<int> sides) {
        Step([&] { g->SetCoveredCellsRowCol(h, c1, h + 2, c2); });
        p.boldLabel(h, c1, c1, QLatin1String(text), kCentre);
        p.lines(h, c1, h + 2, c2, sides);
    };
    head(1, 5, "An", {1, 2, 3, 4});
    head(6, 15, "Luna", {2, 3, 4});
    head(16, 35, "Nume si prenume", {2, 3, 4});
    head(36, 42, "Spor noapte", {2, 3, 4});
    // The total is the exact sum of the months shown, made whole once at the end.
    corvalt::Currency total;
    const auto rs = GetRcsSporNoapte(grouped);
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        const int r = appended(p);
        const Value amount = FieldValue(rs, "LeiNoapte");
        int32_t m = 0;
        Step([&] { m = rs->GetFldAsLong(QStringLiteral("Luna")); });
        cell(p, r, 1, 5, Trimmed(rs, "Anul"), kRight, {1, 3, 4});
        cell(p, r, 6, 15, modGenerals::GetMonthName(int16_t(m), false, 0, 10), kRight, {3, 4});
        cell(p, r, 16, 35, rs->GetFldAsString(QStringLiteral("Nume_Pren")), kLeft, {3, 4});
        cell(p, r, 36, 42, Plain(amount), kRight, {3, 4});
        Step([&] { total += AmountOf(amount); });
    }
    const int t = appended(p);
    cell(p, t, 1, 35, QStringLiteral("T O T A L "), kRight, {1, 3, 4});
    cell(p, t, 36, 42, Plain(total.roundHalfEven(0)), kRight, {3, 4});
}

void signatures(const Page& p) {
    corvalt::print::TabulorGrid* g = p.g;
    const int s = g->GetRowCount() + 1;
    Step([&] { g->InsertRows(s, 20); });
    LoadAdevSemnaturi();
    int counter[2] = {s, s};
    bool any = false;
    for (int k = 0; k < 5; ++k)
        for (int side = 0; side < 2; ++side) {
            const QString capacity = AdevSemnaturi[size_t(side)][1][size_t(k)].trimmed();
            if (capacity.isEmpty()) continue;
            any = true;
            const int c = side == 0 ? 1 : 40;
            p.boldLabel(counter[side], c, c + 25, AdevSemnaturi[size_t(side)][1][size_t(k)]);
            p.boldLabel(counter[side] + 1, c, c + 25, AdevSemnaturi[size_t(side)][0][size_t(k)]);
            counter[side] += 4;
        }
    const int from = std::max(counter[0], counter[1]);
    Step([&] {
        if (from <= g->GetRowCount()) g->DeleteRows(from, g->GetRowCount());
    });
    if (any) return;
    QString account;
    Step([&] { account = wfZorvexInterface::GetUserName().Account; });
    const QByteArray bytes = BytesOf(AntetPath(QStringLiteral("SemnaturaAdevSal_") + account + QStringLiteral(".bmp")));
    if (bytes.isEmpty()) return;
    Step([&] { g->InsertRows(from, 8); });
    Step([&] { g->SetCoveredCellsRowCol(from, 3, from + 7, 14); });
    Step([&] {
        g->SetCellKind(0, from, 3, 52603);
        g->SetCellPicture(from, 3, bytes, 2);
    });
}

}  // namespace

QString GetRcsSporNoapteSql(bool grouped, int32_t marca) {
    return part(false, grouped, marca) + QStringLiteral(" UNION ALL ") + part(true, grouped, marca) +
           QStringLiteral(" ORDER BY 1, 2");
}

QString JoiningDateSql(int32_t marca) {
    const QString where = QStringLiteral(" WHERE Cod_Unit = ") + QString::number(CCod_Unit) +
                          QStringLiteral(" AND Marca = ") + QString::number(marca) +
                          QStringLiteral(" AND DataUnit IS NOT NULL");
    return QStringLiteral("SELECT MIN(D.DataUnit) AS DataUnit FROM (SELECT DataUnit FROM pPerson") + where +
           QStringLiteral(" UNION ALL SELECT DataUnit FROM pArhPerson") + where + QStringLiteral(") D");
}

std::shared_ptr<stravon::DBRecordset> GetRcsSporNoapte(int32_t grouped) {
    const QString sql = GetRcsSporNoapteSql(grouped != 0, CurrentMarca());
    modApp::WriteExecLog(sql);
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& err) {
        const QString detail = QString::number(err.number()) + QStringLiteral(" - ") + err.description();
        Host().logError(QStringLiteral("Eroare la obtienerea recordset-ului mod_LsAdevSporNoapte::GetRcsSporNoapte()"),
                        detail);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtienerea spor noapte ..."), detail, 0, QString());
        return nullptr;
    }
}

void LsAdevSporNoapte(AdevWindow& w, const BuilderCall& call) {
    auto flag = [&](size_t n) { return n >= 1 && n <= call.flags.size() && call.flags[n - 1]; };
    Page p;
    p.g = BeginCertificate(w);
    corvalt::print::TabulorGrid* g = p.g;
    if (!g) return;
    const auto rs = GetRcsLsAdevSal(flag(5) ? -1 : 0);
    if (StopsOn(rs)) return;
    const int32_t marca = CurrentMarca();
    StartDrawing(g);
    const bool picture = SetHeaderPictureIfUsable(g, QStringLiteral("antet_adevspornoapte.jpg"), 2);
    modApp::WriteExecLog(QStringLiteral("bCuAntet = ") + (picture ? QStringLiteral("True") : QStringLiteral("False")));
    Step([&] { g->SetBatchDraw(true); });
    SetUpPage(p, kCols, 12, 70, 120, 25, 50);
    // A stop leaves what was drawn until the next certificate clears the grid.
    auto stop = [&] { Step([&] { g->SetBatchDraw(false); }); };
    // The date of joining: the earliest hire date of the employee held.
    const auto join = Query(JoiningDateSql(marca));
    if (StopsOn(join)) return stop();
    const QString joined = Slashed(FieldValue(join, "DataUnit"));
    int r0 = 1;
    if (!picture) {
        if (!letterhead(p)) return stop();
        r0 = 7;
    }
    const bool woman = IsWoman(rs);
    NumberRow(p, w, r0);
    p.title(r0 + 2, kCols);
    PersonRows(p, rs, r0 + 4, joined, QStringLiteral("."));
    int32_t left = 0;
    Step([&] { left = rs->GetFldAsLong(QStringLiteral("Plecat")); });
    if (left == 1)
        p.label(r0 + 11, 1, kCols,
                QStringLiteral("Plecat din unitate cu data: ") + Slashed(FieldValue(rs, "dataplec")));
    auto line = [&](const QString& text) { p.label(appended(p), 1, kCols, text); };
    if (flag(2)) line(QStringLiteral("Locul de munca: ") + rs->GetFldAsString(QStringLiteral("den_locm")));
    if (flag(3)) line(QStringLiteral("Functia: ") + rs->GetFldAsString(QStringLiteral("den_func")));
    if (flag(6))
        line(QStringLiteral("Banca: ") + BankName(Trimmed(rs, "codbanca")) + QStringLiteral(" IBAN: ") +
             rs->GetFldAsString(QStringLiteral("contpers")));
    const QString serv = WindowText(w, QStringLiteral("Tx_Serv"));
    if (!serv.isEmpty()) {
        p.label(appended(p), 4, 31,
                QStringLiteral("Prezenta serveste sus-numit") + (woman ? QStringLiteral("ei") : QStringLiteral("ului")) +
                    QStringLiteral(" la:"));
        PurposeText(p, appended(p), kCols, serv);
    }
    table(p, flag(4) ? -1 : 0);
    signatures(p);
    Finish(p, 2);
}

void RegisterLsAdevSporNoapte() { RegisterBuilder(QStringLiteral("LsAdevSporNoapte"), &LsAdevSporNoapte); }

namespace {
const bool registered = (RegisterLsAdevSporNoapte(), true);
}

}  // namespace corvalt::lists::mod_LsAdev
