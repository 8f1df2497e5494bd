// The leave-day correction of the year: LsCorecConc, the correction in proportion
// to the days without work, and LsCorecConcTervald, the client edition by missing
// months and days without work that can store the correction in the month.
#include <QWidget>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "lists/AmountListsCommon.h"
#include "lists/ListClauses.h"
#include "lists/timesheet/modLsPontGroups.h"
#include "lists/timesheet/modLsPontLists.h"
#include "lists/timesheet/modLsPontaj.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/MonthWork.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsPont {

using corvalt::Value;
using namespace groups;

namespace {

// The store of the leave corrections, as the month's holder names it.
const QString kCorrectionsWork = QStringLiteral("Preluare corectii CO");
const QString kNoRecordset = QStringLiteral("Nu s-a putut obtine recodsetul...");
const QString kNoRows = QStringLiteral("Nu exista inregistrari pentru conditiile date...");
constexpr int kCritical = 16, kQuestion = 32, kInformation = 64, kYesNo = 4, kSecondDefault = 256;

QWidget* window() {
    if (!frmLsPont)
        throw corvalt::Error(91, QStringLiteral("modLsPont"), QStringLiteral("Fereastra listelor de pontaj lipseste"));
    return frmLsPont.data();
}

stravon::DBConnection& conn() {
    if (!DBConn) throw corvalt::Error(4002, QStringLiteral("modLsPont"), QStringLiteral("Conexiunea nu este deschisa"));
    return *DBConn;
}

// The days of unjustified and permitted absence hours, whole days cut down; an
// employee without hours per day has none.
QString idleDays(const QString& ps) {
    return QStringLiteral("CASE WHEN COALESCE(%1.Ore_Zi,0)=0 THEN 0 ELSE ").arg(ps) +
           stravon::Dialect::TruncateToZero(
               conn(), QStringLiteral("CAST(%1.OreNemot+%1.OreInvo AS DECIMAL(5,1))/%1.Ore_Zi").arg(ps)) +
           QStringLiteral(" END");
}

// The yearly sums per employee over the working tables and the archive: the days
// without work (with the suspension days when `suspension`), the working-day norms,
// the months counted and the suspension days.
QString yearSums(bool suspension) {
    const QString u = QString::number(CCod_Unit);
    const QString y = QString::number(GCf_A_s);
    auto part = [&](const char* prefix, const char* ps, const char* ex, const char* cfl) {
        const QString p = QLatin1String(prefix);
        const QString P = QLatin1String(ps), E = QLatin1String(ex), C = QLatin1String(cfl);
        return QStringLiteral("SELECT %1.Cod_Unit,%1.Anul,%1.Luna,%1.Marca,(%1.ZB_Uni+%1.ZB_CAS) AS ZBO,"
                              "(%1.ZCFS_CV+%1.ZCFS_FV) AS ZCFS,%1.zLipsa AS ZLipsa,%1.ZStudii AS ZStudii,")
                   .arg(P) +
               idleDays(P) +
               QStringLiteral(" AS ZInvNm,%1.ZSuspMan AS ZSuspMan,1 AS Nr,%2.ZiNorm AS ZiNorm FROM %3Corvalt %1,%3Extensii %4,"
                              "%3CfgLuna %2 WHERE %4.Cod_Unit=%1.Cod_Unit AND %4.Anul=%1.Anul AND %4.Luna=%1.Luna AND "
                              "%4.Marca=%1.Marca AND %2.Cod_Unit=%1.Cod_Unit AND %2.Anul=%1.Anul AND %2.Luna=%1.Luna AND "
                              "%1.Cod_Unit=%5 AND %1.Anul=%6")
                   .arg(P, C, p, E, u, y);
    };
    return QStringLiteral("(SELECT t.Cod_Unit AS xCU,t.Marca AS xMarca,SUM(t.ZBO+t.ZCFS+t.ZLipsa+") +
           (suspension ? QStringLiteral("t.ZSuspMan+") : QString()) +
           QStringLiteral("t.ZStudii+t.ZInvNm) AS Zile,SUM(t.ZiNorm) AS ZileLucratoare,SUM(t.Nr) AS NrLuni,"
                          "SUM(t.ZSuspMan) AS ZSusp FROM (") +
           part("p", "Ps", "Ex", "CfL") + QStringLiteral(" UNION ALL\r") + part("pArh", "APs", "AEx", "ACfL") +
           QStringLiteral(" ) t GROUP BY t.Cod_Unit,t.Marca) x ");
}

QString dateText(const Value& v) {
    if (v.isNull() || v.isEmpty()) return QString();
    corvalt::Date d;
    if (v.isDate())
        d = v.toDate();
    else if (!corvalt::Date::fromIso(v.toText().trimmed().left(10), d))
        return v.toText();
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

void width(Grid* g, int col, double x, double chars) {
    modXSgrFunc::SetColWidth(g, Value(int32_t(col)), x, chars);
}

struct HeadColumn {
    const char* caption;
    double width;
    bool right;
};

// A head of one row of captions, each over rows 1 to 2.
void flatHead(QWidget* w, Grid* g, const std::vector<HeadColumn>& cols, int firstSpan) {
    const QFont font = modLsUtils::GetListFont(w);
    const int n = int(cols.size());
    const double x = BeginHead(w, g, font, n);
    g->SetBordersWidth(1, 1, 1, n, 2, 2);
    g->SetBordersWidth(2, 1, 2, n, 4, 2);
    for (int i = 0; i < n; ++i) {
        const int c = i + 1;
        if (cols[size_t(i)].caption) {
            g->SetCellValue(1, c, QLatin1String(cols[size_t(i)].caption));
            g->SetCoveredCellsRowCol(1, c, 2, c + (c == 1 ? firstSpan - 1 : 0));
        }
        width(g, c, x, cols[size_t(i)].width);
        if (cols[size_t(i)].right) g->SetCellAlignment(1, 0, 0, c, 2);
    }
    g->SetTextFont(2, 1, 0, font);
}

// The rows of a correction list: headers, totals with the one sum of zCorCOx, and
// the person rows the list writes.
class CorrectionRun : public GroupWalk {
public:
    using PersonCells = std::function<void(Grid*, int row, stravon::DBRecordset&, int number)>;
    CorrectionRun(QWidget* w, Grid* g, bool client, PersonCells cells)
        : w_(w), g_(g), client_(client), cells_(std::move(cells)) {}

    void draw(stravon::DBRecordset& rs) {
        readLevels(w_);
        columns_ = g_->GetColCount();
        sumCol_ = client_ ? 12 : 27;
        walk(rs, client_);
        const int last = g_->GetRowCount();
        g_->SetBordersWidth(last, 1, last, columns_, 4, 2);
    }

private:
    int append() {
        const int r = g_->GetRowCount() + 1;
        g_->InsertRows(r, 1);
        return r;
    }
    void row(Row kind, const Group& grp, bool) override {
        const int r = append();
        const QString commission = QString::number(grp.cosf) + QStringLiteral(" - ") + grp.cosfName;
        const int level = WriteGroupRow(g_, r, kind, grp, commission, {columns_, sumCol_ - 1, pers_, pers_ || lm_ || cp_});
        if (level < 0) return;
        g_->SetCellValue(r, sumCol_, corvalt::Format(Value(sums_.at(level, 0)), QStringLiteral("######0")));
        sums_.clear(level);
    }
    void add(stravon::DBRecordset& rs) override { sums_.add(0, ValueField(rs, QStringLiteral("zCorCOx"))); }
    void person(stravon::DBRecordset& rs, int number) override { cells_(g_, append(), rs, number); }

    QWidget* w_;
    Grid* g_;
    bool client_;
    PersonCells cells_;
    LevelSums sums_{1};
    int columns_ = 0;
    int sumCol_ = 27;
};

// Opens, prepares and draws a correction list; false when nothing was drawn.
bool drawCorrection(Grid* g, const std::shared_ptr<stravon::DBRecordset>& rs, bool landscape, bool client,
                    const std::function<void()>& head, const CorrectionRun::PersonCells& cells) {
    if (!rs) {
        wfZorvexInterface::SetTextLCD(kNoRecordset);
        return false;
    }
    if (rs->Eof()) {
        wfZorvexInterface::SetTextLCD(kNoRows);
        return false;
    }
    QWidget* w = window();
    g->SetLandscape(landscape);
    modLsUtils::SetListHeader(g, modLsUtils::GetListFont(w));
    head();
    TitleLines(g, QStringLiteral("Lista de corectie a zilelor de concediu"));
    CorrectionRun(w, g, client, cells).draw(*rs);
    // No signature footer on a correction list.
    LsPageRows = std::vector<int32_t>{};
    g->RecalcLayout();
    g->PrintPreview(1, QString());
    LsPageRows.reset();
    return true;
}

QString text(stravon::DBRecordset& rs, const char* field) {
    return NumberText(ValueField(rs, QLatin1String(field)));
}

std::shared_ptr<stravon::DBRecordset> openRecordset(const QString& sql, const char* message, bool logged) {
    try {
        if (logged) Host().logDebug(sql, QString());
        return conn().Execute(sql);
    } catch (const corvalt::Error& e) {
        wfCommon::MsgBoxEx(QLatin1String(message), QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                           kCritical, kTitle, 0);
        return nullptr;
    }
}

}  // namespace

// ---- the correction in proportion to the days without work

QString CorecConcSql() {
    const QString y = QString::number(GCf_A_s);
    const QString m = QString::number(GCf_L_s);
    // The month's own rows: the archive twins in an archived month.
    const QString p = InArh ? QStringLiteral("pArh") : QStringLiteral("p");
    QString days;
    QStringList months;
    for (int k = 1; k <= 12; ++k) {
        const QString d = stravon::Dialect::LeaveMonthDays(conn(), QStringLiteral("Cs.CoEf"), k);
        days += d + QStringLiteral(" AS L%1, ").arg(k);
        months << d;
    }
    // The entitlement of the months counted less its share of the days without
    // work: -(days without work / working days) x entitlement / 12 x months, in
    // one division so that a half day rounds alike on both engines. A year without
    // working-day norms gives no correction.
    const QString correction = QStringLiteral(
        "COALESCE(ROUND(-(x.Zile*Ps.zCon_Ntot*x.NrLuni)/(12.00*NULLIF(x.ZileLucratoare,0)),0),0)");
    return QStringLiteral("SELECT Ps.Cod_Unit,Ps.Anul,Ps.Luna,Ex.CoSF,'' AS Den_CoPl, Ps.Cod_LocM, LM.Den_LocM, Ps.Cod_Func, "
                          "Fu.Den_Func, Ps.Marca, TRIM(Ps.Nume_Pren) || ' ' || COALESCE(Ps.Ind,'') AS Nume_Pren, "
                          "Ps.zCon_Ntot, x.ZileLucratoare, x.Zile, x.ZSusp, ") +
           days + QLatin1Char('(') + months.join(QLatin1Char('+')) + QStringLiteral(") AS TotalZConcEf, ") +
           QStringLiteral("Ps.ZCon_RTot AS ZCon_RTot, ") + correction + QStringLiteral(" AS zCorCOx, Ps.zCon_Ntot + ") +
           correction + QStringLiteral(" + Ps.ZCon_RTot AS TotalZileCOCuvenite, ") +
           QStringLiteral("LM.CodSAP AS CodSAP, LM.CentruCost AS CDC, pPerson.CNP AS CNP, pPerson.DataUnit AS DataUnit, "
                          "pPerson.DataPlec AS DataPlec") +
           QStringLiteral(" FROM ") + p + QStringLiteral("Corvalt Ps,") + p + QStringLiteral("Extensii Ex,") + p +
           QStringLiteral("CfgLuna CfL,") + p + QStringLiteral("LocMunca LM,") + p + QStringLiteral("Functii Fu, ") + p +
           QStringLiteral("ConcStat Cs, pPerson, ") +
           yearSums(true) +
           QStringLiteral("WHERE Ps.Cod_Unit=CfL.Cod_Unit AND Ps.Anul=CfL.Anul AND Ps.Luna=CfL.Luna"
                          " AND Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca"
                          " AND LM.Cod_Unit=Ps.Cod_Unit AND LM.Anul=Ps.Anul AND LM.Luna=Ps.Luna AND LM.Cod_LocM=Ps.Cod_LocM"
                          " AND Fu.Cod_Unit=Ps.Cod_Unit AND Fu.Anul=Ps.Anul AND Fu.Luna=Ps.Luna AND Fu.Cod_Func=Ps.Cod_Func"
                          " AND CfL.Cod_Unit=x.xCU"
                          " AND Ps.Cod_Unit = Cs.Cod_Unit and Cs.Marca = Ps.Marca and Ps.Anul = "
                          "Cs.Anul and Ps.Luna = Cs.Luna AND Ps.Marca = x.xMarca AND CfL.Anul = ") +
           y + QStringLiteral(" AND CfL.Luna = ") + m +
           QStringLiteral(" AND pPerson.Cod_Unit = Ps.Cod_Unit and pPerson.Marca = Ps.Marca ") +
           modLsStPl::AccessWhere(modLsStPl::SessionAccess()) +
           QStringLiteral(" ORDER BY Ex.CoSF, LM.Den_LocM, Ps.Nume_Pren");
}

std::shared_ptr<stravon::DBRecordset> RcsCorecConc() {
    return openRecordset(CorecConcSql(), "Eroare la obtinerea recordset-ului RcsCorecConcTervald", true);
}

void CapLsCorecConc() {
    try {
        QWidget* w = window();
        std::vector<HeadColumn> cols = {{"Nr. Crt.", 2, true},
                                        {"CDC", 5, false},
                                        {"Cod SAP", 8, false},
                                        {"Marca", 5, true},
                                        {"Nume si prenume", 25, false},
                                        {"CNP", 12, false},
                                        {"Data angajarii", 8, false},
                                        {"Data plecarii", 8, false},
                                        {"Zile CO cuvenit", 5, true},
                                        {"Total Zile Lucratoare", 5, true},
                                        {"Zile fara prest.", 5, true},
                                        {"Z. susp", 5, true}};
        static const char* const kMonths[] = {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11", "L12"};
        for (const char* l : kMonths) cols.push_back({l, 3, true});
        cols.push_back({"Tot. Conc Ef", 3, true});
        cols.push_back({"Conc Restant", 5, true});
        cols.push_back({"Cor. total", 5, true});
        cols.push_back({"Total CO Cuv.", 7, true});
        cols.push_back({"CO. Ramas", 7, true});
        flatHead(w, WindowGrid(w), cols, 1);
    } catch (const corvalt::Error& e) {
        Host().logError(Detail(e), QStringLiteral("frm_CfgLst1::CapLsCorecConc"));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - frm_CfgLst1::CapLsCorecConc"), Detail(e), 0,
                           QString(), 0);
    }
}

void LsCorecConc() {
    try {
        QWidget* w = window();
        Grid* g = WindowGrid(w);
        auto cells = [](Grid* g, int r, stravon::DBRecordset& rs, int number) {
            g->SetCellValue(r, 1, QString::number(number));
            g->SetCellAlignment(0, 0, r, 1, 2);
            g->SetCellValue(r, 2, rs.GetFldAsString(QStringLiteral("CDC")));
            g->SetCellValue(r, 3, rs.GetFldAsString(QStringLiteral("CodSAP")));
            g->SetCellValue(r, 4, text(rs, "Marca"));
            g->SetCellValue(r, 5, TextField(rs, QStringLiteral("Nume_Pren")));
            g->SetCellValue(r, 6, TextField(rs, QStringLiteral("CNP")));
            g->SetCellValue(r, 7, dateText(ValueField(rs, QStringLiteral("DataUnit"))));
            g->SetCellValue(r, 8, dateText(ValueField(rs, QStringLiteral("DataPlec"))));
            const char* const fields[] = {"zCon_Ntot", "ZileLucratoare", "Zile", "ZSusp"};
            for (int i = 0; i < 4; ++i) g->SetCellValue(r, 9 + i, text(rs, fields[i]));
            for (int k = 1; k <= 12; ++k) g->SetCellValue(r, 12 + k, text(rs, QStringLiteral("L%1").arg(k).toLatin1().constData()));
            g->SetCellValue(r, 25, text(rs, "TotalZConcEf"));
            g->SetCellValue(r, 26, text(rs, "ZCon_RTot"));
            g->SetCellValue(r, 27, text(rs, "zCorCOx"));
            g->SetCellValue(r, 28, text(rs, "TotalZileCOCuvenite"));
            const int32_t remaining = rs.GetFldAsLong(QStringLiteral("TotalZileCOCuvenite")) -
                                      rs.GetFldAsLong(QStringLiteral("TotalZConcEf"));
            g->SetCellValue(r, 29, QString::number(remaining));
        };
        if (drawCorrection(g, RcsCorecConc(), true, false, [] { CapLsCorecConc(); }, cells)) modLsUtils::ClearListGrid(g);
    } catch (const corvalt::Error& e) {
        Host().logError(Detail(e), QStringLiteral("modLsPon::LsCorecConc"));
        corvalt::host::HalmereMessageBox(
            QStringLiteral("Eroare la generarea listei - modLPon::LsCorecConc\n") + Detail(e), kTitle, kCritical);
    }
}

// ---- the client edition

QString CorecConcTervaldSql() {
    const QString u = QString::number(CCod_Unit);
    const QString y = QString::number(GCf_A_s);
    const QString m = QString::number(GCf_L_s);
    const QString p = InArh ? QStringLiteral("pArh") : QStringLiteral("p");
    const QString n = QStringLiteral("CAST(Ps.zCon_Ntot AS DECIMAL(5,2))");
    const QString months = QStringLiteral("-%1*(Ps.Luna-x.NrLuni)/12.0").arg(n);
    // A month without its average of working days gives no correction for the days
    // without work.
    const QString absence = QStringLiteral("COALESCE(-%1*x.Zile/(12.0*NULLIF(CfL.NMZL,0)),0)").arg(n);
    // The order by personal number reads the person row (always the current table).
    const QString order = GetOrderPontBy();
    const bool person = order.contains(QLatin1String("Pn."));
    return QStringLiteral("SELECT Ps.Cod_Unit,Ps.Anul,Ps.Luna,Ex.CoSF,'' AS Den_CoPl,Ps.Cod_LocM,LM.Den_LocM,Ps.Cod_Func,"
                          "Fu.Den_Func,Ps.Marca,Ps.Nume_Pren,Ps.zCon_Ntot,Ps.Luna-x.NrLuni AS LuniLipsa,x.Zile AS Zile,"
                          "ROUND(") +
           months + QLatin1Char('+') + absence + QStringLiteral(",0) AS zCorCOx,") + months +
           QStringLiteral(" AS zCorLuni,") + absence + QStringLiteral(" AS zCorAbs") + QStringLiteral(" FROM ") + p +
           QStringLiteral("Corvalt Ps,") + p + QStringLiteral("Extensii Ex,") + p + QStringLiteral("CfgLuna CfL,") + p +
           QStringLiteral("LocMunca LM,") + p + QStringLiteral("Functii Fu,") +
           (person ? QStringLiteral("pPerson Pn,") : QString()) + yearSums(false) +
           QStringLiteral("WHERE Ps.Cod_Unit=CfL.Cod_Unit AND Ps.Anul=CfL.Anul AND Ps.Luna=CfL.Luna"
                          " AND Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca"
                          " AND LM.Cod_Unit=Ps.Cod_Unit AND LM.Anul=Ps.Anul AND LM.Luna=Ps.Luna AND LM.Cod_LocM=Ps.Cod_LocM"
                          " AND Fu.Cod_Unit=Ps.Cod_Unit AND Fu.Anul=Ps.Anul AND Fu.Luna=Ps.Luna AND Fu.Cod_Func=Ps.Cod_Func"
                          " AND CfL.Cod_Unit=x.xCU AND Ps.Marca=x.xMarca AND CfL.Anul=") +
           y + QStringLiteral(" AND CfL.Luna=") + m + QStringLiteral(" AND Ps.Cod_Unit=") + u +
           (person ? QStringLiteral(" AND Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca") : QString()) + QLatin1Char(' ') +
           GetExtraWherePont() + QLatin1Char(' ') + order;
}

std::shared_ptr<stravon::DBRecordset> RcsCorecConcTervald() {
    return openRecordset(CorecConcTervaldSql(), "Eroare la obtinerea recordset-ului RcsCorecConcTervald", false);
}

void CapLsCorecConcTervald() {
    try {
        QWidget* w = window();
        Grid* g = WindowGrid(w);
        flatHead(w, g,
                 {{"Nr. Crt.", 2, false},
                  {nullptr, 2, false},
                  {nullptr, 3, true},
                  {"Nume si prenume", 30, false},
                  {"Marca", 5.5, true},
                  {"Functia", 30, false},
                  {"Z. CO cuv.", 8, true},
                  {"Luni lipsa", 6, true},
                  {"Zile lipsa", 6, true},
                  {"z. cor. luni", 9, true},
                  {"z. cor. z.abs.", 9, true},
                  {"Cor. total", 7, true}},
                 3);
    } catch (const corvalt::Error& e) {
        Host().logError(Detail(e), QStringLiteral("frm_CfgLst1::CapLsCorecConcTervald"));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - frm_CfgLst1::CapLsCorecConcTervald"),
                           Detail(e), 0, QString(), 0);
    }
}

namespace {

// Every listed employee's correction stored in zCon_Ctot of the working month, all
// or none: a failure rolls every update back and reaches the caller.
void storeCorrections(stravon::DBRecordset& rs) {
    stravon::DBConnection& c = conn();
    const QString key = QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND Anul=") +
                        QString::number(GCf_A_s) + QStringLiteral(" AND Luna=") + QString::number(GCf_L_s) +
                        QStringLiteral(" AND Marca=");
    // The whole month's rows: the month held while they are written (refused while
    // another work holds it, a run too), let go of however the store ends.
    const std::unique_ptr<shell::HeldMonth> held = shell::HoldWorkingMonth(kCorrectionsWork);
    if (!held) return;
    c.BeginTrans();
    try {
        rs.MoveFirst();
        while (!rs.Eof()) {
            QString value = NumberText(ValueField(rs, QStringLiteral("zCorCOx")));
            if (value.isEmpty()) value = QStringLiteral("0");
            c.Execute(QStringLiteral("UPDATE pCorvalt SET zCon_Ctot=") + value + key +
                      QString::number(IntField(rs, QStringLiteral("Marca"))));
            rs.MoveNext();
        }
        c.CommitTrans();
    } catch (...) {
        try {
            c.RollbackTrans();
        } catch (const corvalt::Error&) {
            // The failure that ended the updates is the one reported.
        }
        throw;
    }
}

}  // namespace

void LsCorecConcTervald() {
    try {
        QWidget* w = window();
        Grid* g = WindowGrid(w);
        auto rs = RcsCorecConcTervald();
        auto cells = [](Grid* g, int r, stravon::DBRecordset& rs, int number) {
            g->SetCoveredCellsRowCol(r, 2, r, 3);
            g->SetCellValue(r, 2, QString::number(number));
            g->SetCellAlignment(0, 0, r, 2, 2);
            g->SetCellValue(r, 4, TextField(rs, QStringLiteral("Nume_Pren")));
            g->SetCellValue(r, 5, text(rs, "Marca"));
            g->SetCellValue(r, 6, TextField(rs, QStringLiteral("Den_Func")));
            const char* const fields[] = {"zCon_Ntot", "LuniLipsa", "Zile", "zCorLuni", "zCorAbs", "zCorCOx"};
            for (int i = 0; i < 6; ++i) g->SetCellValue(r, 7 + i, text(rs, fields[i]));
        };
        if (!drawCorrection(g, rs, modLsUtils::IsLandscape(w), true, [] { CapLsCorecConcTervald(); }, cells)) return;
        modLsUtils::ClearListGrid(g);
        if (InArh) return;
        const QString warning = QStringLiteral("Atentie, valorile existente vor fi inlocuite ...");
        const int flags = kYesNo + kQuestion + kSecondDefault;
        if (wfCommon::MsgBoxEx(QStringLiteral("Doriti preluarea valorilor calculate pe campul Zile Corectie CO ?"), warning,
                               flags, kTitle, 0) != corvalt::host::IDYES ||
            wfCommon::MsgBoxEx(QStringLiteral("Sigur doriti preluarea valorilor calculate pe Zile Corectie CO ?"), warning,
                               flags, kTitle, 0) != corvalt::host::IDYES) {
            wfCommon::MsgBoxEx(QStringLiteral("Ati renuntat la preluarea valorilor calculate ..."), QString(), kInformation,
                               kTitle, 0);
            return;
        }
        storeCorrections(*rs);
    } catch (const corvalt::Error& e) {
        Host().logError(Detail(e), QStringLiteral("modLsPon::LsCorecConcTervald"));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - modLPon::LsCorecConcTervald"), Detail(e), 0,
                           QString(), 0);
    }
}

}  // namespace corvalt::lists::modLsPont
