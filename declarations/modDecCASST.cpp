/*
 * Keeps the employer row of the technical-unemployment declaration in step with the ordinary one
 * and refills its insured rows. SolveRecXA12ST reads the ordinary row, then either refreshes the
 * copy already there or inserts a blank one and fills it, both through UpdXA12STfrXA12.
 * PrelSoTehRows deletes the month's insured rows and runs the statement composed by
 * PrelSoTehInsert. The unit, year and month come from the globals CCod_Unit, GCf_A_s and GCf_L_s,
 * so these must be set before a call.
 */
#include "declarations/modDecCASST.h"

#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "declarations/DeclarationFieldLists.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

namespace modDecCAS {

std::function<void()> BeforeSoTehMonthRecheck;

namespace {

using corvalt::Value;


// "Arh" and "XA12ST" give pArhXA12ST; an empty prefix gives pXA12ST.
QString table(const QString& prefix, const char* name) {
    return QStringLiteral("p") + prefix + QLatin1String(name);
}

// Read from InArh at the moment of the call. UpdXA12STfrXA12 names its table this way while
// SolveRecXA12ST uses the prefix it was given, so a caller passes the prefix that agrees with
// InArh; otherwise the INSERT and the UPDATE would go to different tables.
QString prefixNow() {
    return InArh ? QStringLiteral("Arh") : QString();
}

// Starts with a space, to follow a table name directly, and its columns carry no alias, so it
// suits statements on one table.
QString monthWhere() {
    return QStringLiteral(" WHERE Cod_Unit=%1 AND AN=%2 AND LN=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
}

// The literal comes with its own quotes; callers add none.
QString text(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    Value v = rs->Fields()->Item(QLatin1String(name))->Value();
    const Value blank = modGenerals::NzBlank(v);
    return QLatin1Char('\'') + DBUtils::QuoteSql(blank.toText()) + QLatin1Char('\'');
}

// A number column's value as a literal; what is not a number counts as 0.
QString number(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name, const char* ifNull = "0") {
    // Null or empty gives `ifNull`, but a text that is no number gives 0 even where `ifNull` is
    // something else. A whole 12 is written "12", while 12.5 becomes "12.5000".
    Value v = rs->Fields()->Item(QLatin1String(name))->Value();
    if (v.isNull() || v.isEmpty()) return QLatin1String(ifNull);
    bool ok = false;
    const double d = v.toText().trimmed().toDouble(&ok);
    return ok ? QString::number(d, 'f', d == double(qint64(d)) ? 0 : 4) : QStringLiteral("0");
}

// Months are compared as year x 12 + month: September 2008 is 2008 x 12 + 9 = 24105.
bool monthChanged() {
    return modGenerals::GetAnXLnCFG(CCod_Unit) != int32_t(GCf_A_s) * 12 + GCf_L_s;
}

// Only tells; the transaction is the caller's business. SolveRecXA12ST rolls back before calling
// it, so no transaction stays open while the box waits.
void tellMonthChanged() {
    wfCommon::MsgBoxEx(QStringLiteral("S-a schimbat anul / luna de lucru ..."),
                       QStringLiteral("Iesiti din program si reintrati pt. actualizarea parametrilor."), 64,
                       kTitle, 0);
}

}  // namespace

// Only updates, so the target row must exist already and `ordinary` must stand on a row.
bool UpdXA12STfrXA12(const std::shared_ptr<stravon::DBRecordset>& ordinary) {
    try {
        QString rj = ordinary->Fields()->Item(QStringLiteral("Rj"))->Value().toText().trimmed();
        // A star and the last two characters: "123" becomes "*23", "5" becomes "*5" and an empty
        // value "*".
        rj = QStringLiteral("*") + rj.right(2);
        QStringList sets{QStringLiteral("Den=") + text(ordinary, "Den"),
                         QStringLiteral("CF=") + number(ordinary, "CF"),
                         QStringLiteral("Rj='") + DBUtils::QuoteSql(rj) + QLatin1Char('\''),
                         QStringLiteral("Rn=") + number(ordinary, "Rn"),
                         QStringLiteral("Ra=") + number(ordinary, "Ra"),
                         QStringLiteral("CNPA=") + number(ordinary, "CNPA")};
        // These columns have the same name in both tables, so one name serves as source and
        // target.
        for (const char* c : {"A_Loca", "A_Str", "A_Nr", "A_Bl", "A_Sc", "A_Et", "A_Ap"})
            sets << QLatin1String(c) + QLatin1Char('=') + text(ordinary, c);
        // A null DCZZ, DCLL or DCAA gives 1, 1 and 1900 instead of the usual 0.
        sets << QStringLiteral("A_Sect=") + number(ordinary, "A_Sect")
             << QStringLiteral("Telefon=") + text(ordinary, "Telefon")
             << QStringLiteral("E_mail=") + text(ordinary, "E_mail")
             << QStringLiteral("A_Jud=") + text(ordinary, "A_Jud")
             << QStringLiteral("CodCaen=") + text(ordinary, "CodCaen")
             << QStringLiteral("DCZZ=") + number(ordinary, "DCZZ", "1")
             << QStringLiteral("DCLL=") + number(ordinary, "DCLL", "1")
             << QStringLiteral("DCAA=") + number(ordinary, "DCAA", "1900");
        for (const char* c : {"SNume", "SPrenume", "SFunc"})
            sets << QLatin1String(c) + QLatin1Char('=') + text(ordinary, c);
        DBConn->Execute(QStringLiteral("UPDATE ") + table(prefixNow(), "XA12ST") + QStringLiteral(" SET ") +
                        sets.join(QLatin1Char(',')) +
                        QStringLiteral(" WHERE Cod_Unit=%1 AND An=%2 AND Ln=%3")
                            .arg(CCod_Unit)
                            .arg(GCf_A_s)
                            .arg(GCf_L_s));
        return true;
    } catch (const corvalt::Error& e) {
        // Told here and raised again under this function's name. Without the raise SolveRecXA12ST
        // would release its transaction and keep a blank row.
        Host().logError(QStringLiteral("Eroare la actualizarea XA12ST din XA12 - modDecCAS::UpdXA12STfrXA12"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(
            QStringLiteral("Eroare la actualizarea XA12ST din XA12 ...\r\n\r\n") + e.numberAndDescription(),
            QString(), 16, kTitle, 0);
        throw corvalt::Error(e.number(), QStringLiteral("UpdXA12STfrXA12"), e.description());
    }
}

bool SolveRecXA12ST(const QString& prefix) {
    const bool archived = !prefix.isEmpty();
    // Declared outside the try so that the catch can reach it; null until the insertion begins.
    std::unique_ptr<stravon::DBSavepoint> transaction;
    try {
        auto ordinary =
            DBConn->Execute(QStringLiteral("SELECT * FROM ") + table(prefix, "XA12") + monthWhere());
        if (!ordinary || ordinary->IsEmpty()) {
            wfCommon::MsgBoxEx(
                QStringLiteral("Nu exista inregistrare pentru angajator...\r\n\r\nVa rugam generati intai "
                               "declaratia CAS simpla."),
                QString(), 16, kTitle, 0);
            return false;
        }
        ordinary->MoveFirst();
        auto exists = DBConn->Execute(QStringLiteral("SELECT Cod_Unit,An,Ln FROM ") +
                                      table(prefix, "XA12ST") + monthWhere());
        // An existing copy is refreshed before the working month is looked at, and without a
        // savepoint, since it takes a single UPDATE.
        if (exists && !exists->IsEmpty()) return UpdXA12STfrXA12(ordinary);
        // An archived month is not the working month, so the test is left out for it.
        if (!archived && monthChanged()) {
            tellMonthChanged();
            return true;
        }
        // Covers both the blank INSERT and the UPDATE that fills it: a failure in the second takes
        // the first away too.
        transaction = std::make_unique<stravon::DBSavepoint>(*DBConn);
        bool insert = archived;
        if (!archived) {
            auto n = DBConn->Execute(
                QStringLiteral("SELECT COUNT(*) AS NrInreg FROM CFGCorvalt WHERE CodNod=%1 AND "
                               "AnDeLucru=%2 AND LunaDeLucru=%3")
                    .arg(CCod_Unit)
                    .arg(GCf_A_s)
                    .arg(GCf_L_s));
            // The working month's row is inserted only when the configuration has exactly one
            // record for this unit, year and month. With none or two nothing is inserted, and the
            // answer is still true.
            insert = n && !n->IsEmpty() && n->GetFldAsLong(QStringLiteral("NrInreg")) == 1;
        }
        if (insert) {
            // UpdXA12STfrXA12 does not write Accept_NrM, NrM, FS, FSN, FSD, FSS, CasVir, Accept145
            // or CASS145. They start with the values given here, and a later refresh leaves them
            // alone.
            DBConn->Execute(
                QStringLiteral("INSERT INTO ") + table(prefix, "XA12ST") +
                QStringLiteral(" (Cod_Unit,AN,LN,Den,CF,Rj,Ra,Rn,Accept_NrM,NrM,FS,FSN,FSD,FSS,CasVir,"
                               "Accept145,CASS145,CNPA,A_Loca,A_Str,A_Nr,A_Bl,A_Sc,A_Et,A_Ap,Telefon,A_Jud,"
                               "A_Sect,E_mail) VALUES (%1,%2,%3,'',0,'',0,0,1,0,0,0,0,0,0,1,0,0,'','','','',"
                               "'','','',NULL,'',0,'')")
                    .arg(CCod_Unit)
                    .arg(GCf_A_s)
                    .arg(GCf_L_s));
            UpdXA12STfrXA12(ordinary);
        }
        if (archived) {
            transaction->Release();
            return true;
        }
        if (BeforeSoTehMonthRecheck) BeforeSoTehMonthRecheck();
        // The month may have been closed since the first test; the new row is then withdrawn
        // before the clerk is told.
        if (monthChanged()) {
            transaction->Rollback();
            tellMonthChanged();
            return true;
        }
        transaction->Release();
        return true;
    } catch (const corvalt::Error& e) {
        modDeclaratii::RollbackAfterFailure(transaction.get());
        Host().logError(QStringLiteral("Eroare la inserarea inregistrarii pt. declaratia CAS A12 ST - "
                                       "modDecCAS::SolveRecXA12ST"),
                        e.numberAndDescription());
        modGenerals::ErrBox(QStringLiteral("modDeclCAS::SolveXA12ST()"), QString(), false, e);
        return false;
    }
}

QString PrelSoTehInsert() {
    // Decimals of the wage are cut, not rounded: 600.75 gives 600. With 600, a norm of 21 and 10
    // days, the wage part is 600 x 10 / 21 = 285.71, rounded to 286.
    const QString salMin = QString::number(qint64(MonthRate(GCf_SalMin).toDouble()));
    const QString p = prefixNow();
    // The minimum wage as a whole number: its ".0" in the rows' expression makes the
    // server divide in decimal arithmetic.
    const std::pair<const char*, QString> constants[] = {{"SALMIN", salMin}, {"ZINORM", QString::number(GCf_ZiNorm)}};
    // Inner joins: an employee without an Extensii row for the month is left out. Ps and Ex are
    // matched on year and month too, pPerson only on unit and Marca.
    const QString from =
        QStringLiteral("pPerson Pn JOIN %1 Ps ON Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca JOIN %2 Ex ON "
                       "Ps.Cod_Unit=Ex.Cod_Unit AND Ps.Anul=Ex.Anul AND Ps.Luna=Ex.Luna AND Ps.Marca=Ex.Marca WHERE "
                       "Ps.Cod_Unit=%3 AND Ps.Anul=%4 AND Ps.Luna=%5 AND Ex.ZSoTeh<>0")
            .arg(table(p, "Corvalt"), table(p, "Extensii"))
            .arg(CCod_Unit)
            .arg(GCf_A_s)
            .arg(GCf_L_s);
    return TechUnemploymentInsert(corvalt::schema::kInsuredPension, table(p, "XA11ST"), from,
                                  [&constants](const QString& s) { return FillConstants(s, constants); });
}

bool PrelSoTehRows() {
    auto& wrk = wfZorvexInterface::Wrk();
    wrk.ShowProgress(2, 0, 0, 0);
    // Outside the try, so the log can show the statement composed last. It is empty when the norm
    // test fails, and still the DELETE if composing the INSERT raises.
    QString statement;
    try {
        // A norm of 0 would divide by zero on one engine and give null on another.
        if (GCf_ZiNorm == 0)
            throw corvalt::Error(11, QStringLiteral("PrelSoTeh"), QStringLiteral("Division by zero"));
        stravon::DBSavepoint transaction(*DBConn);
        try {
            wrk.SetProgressText(QStringLiteral("Asteptati... se sterg inregistrarile vechi..."));
            // Deleting first lets the take-over be run again without doubling rows; whatever the
            // month's rows held is replaced.
            statement = QStringLiteral("DELETE FROM ") + table(prefixNow(), "XA11ST") + monthWhere();
            Host().logDebug(statement);
            DBConn->Execute(statement);
            wrk.SetProgressText(QStringLiteral("Asteptati... se preiau asiguratii..."));
            statement = PrelSoTehInsert();
            Host().logDebug(statement);
            DBConn->Execute(statement);
            transaction.Release();
        } catch (const corvalt::Error&) {
            // Rolled back here, while the savepoint is still in scope; the outer catch then logs
            // and tells.
            if (transaction.IsOpen()) transaction.Rollback();
            throw;
        }
    } catch (const corvalt::Error& e) {
        // Hidden before the message, so the progress display does not stay up behind the box.
        wrk.HideProgress();
        Host().logError(QStringLiteral("Eroare la preluarea asiguratilor Ofrm_DecCas1ST::PrelSoTeh"),
                        e.numberAndDescription());
        Host().logError(QStringLiteral("sqlStmt[") + statement + QStringLiteral("]"));
        wfCommon::MsgBoxEx(
            QStringLiteral("Eroare la preluarea asiguratilor ...\r\n\r\n") + e.numberAndDescription(),
            QString(), 16, kTitle, 0);
        return false;
    }
    wrk.HideProgress();
    return true;
}

}  // namespace modDecCAS

}  // namespace corvalt::declarations
