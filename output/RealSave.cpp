// The output window's save and delete, and the database's recalculation switch.
#include "output/RealSave.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <optional>

#include "controls/grid/DBGrid.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextTime.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "output/OutputBoxes.h"
#include "output/RealPanel.h"
#include "output/RealRecalc.h"
#include "output/RealChecks.h"
#include "output/RealEntry.h"
#include "output/RealWindow.h"
#include "output/mod_TimeClc.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Format.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/SavedRows.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::output {

namespace {

// RegisterOutputFunctions registers the routine under this name and RealValid calls it by the same
// constant. The log line in RealValid spells the name out on its own, so a rename has to touch
// that text too.
const QString kSwitch = QStringLiteral("CorvaltCalculProcReal");
constexpr int kNoRow = 3021;  // the row to change is no longer there

// The result is spliced unquoted into SQL lists, where a decimal comma would read as the separator
// between two values; hence the invariant text and not the one of the user's locale.
QString num(double v) {
    return corvalt::Value(v).toInvariantString();
}
// The surrounding quotes are added here, so a caller passes the bare text and must not quote it
// again. Codes, names, dates and padded texts go into the statements through this function.
QString q(const QString& s) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(s) + QLatin1Char('\'');
}
// The fragment begins with AND and covers only year and month, in spite of its name. It has to
// follow a condition on Cod_Unit, which the callers write themselves.
QString unitMonth() {
    return QStringLiteral(" AND Anul=") + QString::number(GCf_A_s) + QStringLiteral(" AND Luna=") +
           QString::number(GCf_L_s);
}
// The value trimmed and preceded by blanks up to n characters; a longer one cannot be stored.
QString rightAligned(const QString& value, int n) {
    const QString t = value.trimmed();
    // Raising here instead of cutting the text keeps a wrong code or account out of the tables.
    // Both saveCatalogue and RefreshRcs call this inside their try blocks, so the clerk gets the
    // message in a box.
    if (t.size() > n)
        throw corvalt::Error(13, QStringLiteral("RealValid"),
                             QStringLiteral("Valoarea '%1' depaseste %2 caractere").arg(t).arg(n));
    // With n = 4, "12" becomes two blanks and "12", and an empty text becomes four blanks. The
    // stored texts thus have one fixed width, and a comparison with them needs the same padding.
    return QString(n - t.size(), QLatin1Char(' ')) + t;
}
// Reads the recordset's current row and makes no end-of-rows test of its own. ExecDel and the rate
// lookup in RefreshRcs make that test before they call it.
QString fieldText(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    return rs->Fields()->Item(QLatin1String(name))->Value().toInvariantString();
}

}  // namespace

// The recalculation switch of the database: non-zero recomputes each employee's pay
// inputs as soon as his output is saved. Recomputing one employee is cheap, so it is on.
void RegisterOutputFunctions() {
    // RealValid calls this routine by name ahead of each save outside edition 254, and an error
    // from the call ends the save, so the registration has to come first. Connection and arguments
    // are ignored; the constant 1 is what turns recalculation on.
    stravon::RoutineRegistry::instance().AddFunction(
        kSwitch, [](stravon::DBConnection&, const stravon::RoutineArgs&) { return corvalt::Value(int32_t(1)); });
}

// BeforeStatement, when set, sees the SQL text before it runs, and an error raised there stops the
// statement. With mustMatch a statement that touched no row becomes error 3021; without it zero
// rows is a normal outcome, as for a product that has no phases to rename.
int32_t RealSave::exec(const QString& sql, bool mustMatch) {
    if (BeforeStatement) BeforeStatement(sql);
    int32_t affected = 0;
    DBConn->Execute(sql, affected, 1);
    if (mustMatch && affected == 0)
        throw corvalt::Error(kNoRow, QStringLiteral("RealValid"),
                             QStringLiteral("Inregistrarea nu mai exista (a fost stearsa intre timp)"));
    return affected;
}

// Shows the error and nothing more: undoing the work is left to the objects that hold the
// transaction, and the caller still has to return false so that the window stays in editing.
void RealSave::saveFailed(const corvalt::Error& e) {
    if (w_.quervana()) {
        w_.ck_ForFocus->setEnabled(false);
        MsgBox(QStringLiteral("Eroare la actualizare... RealValid"),
               QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("] - ") + e.description(), 16,
               QString());
        return;
    }
    Host().messageBox(QStringLiteral("Eroare la actualizare... RealValid\r\r") + QString::number(e.number()) +
                          QStringLiteral(" - ") + e.description(),
                      kTitle, 16);
}

// An employee's piece-work and time-work totals share one extension row, so both halves are
// recomputed whichever kind of record was saved. The default policy fits here, because recalc
// stays false in edition 254 and this is reached only with recalc set. The hook is called once for
// the pair.
void RealSave::recompute(int32_t marca) {
    if (BeforeStatement) BeforeStatement(QStringLiteral("RecalcAcord ") + QString::number(marca));
    RealRecalc::RecalcAcord(marca);
    RealRecalc::RecalcRegie(marca);
}

// Reads the percentage that RecalcAcord has written to the extension row, so it belongs after
// recompute and the commit. It only informs: 105 exactly passes, 105.01 puts the text on the
// display, and a missing row or a null says nothing.
void RealSave::CheckProcReal(int32_t marca) {
    const QString sql = QStringLiteral("SELECT ProcReal FROM pExtensii WHERE Cod_Unit=") + QString::number(CCod_Unit) +
                        unitMonth() + QStringLiteral(" AND Marca=") + QString::number(marca);
    try {
        modApp::WriteExecLog(sql);
        auto rs = DBConn->Execute(sql);
        if (!rs || rs->Eof()) return;
        const corvalt::Value proc = rs->Fields()->Item(QStringLiteral("ProcReal"))->Value();
        if (!proc.isNull() && proc.toDouble() > 105)
            wfZorvexInterface::Wrk().SetTextLCD(ModuleCode, 1,
                                                QStringLiteral("Procent realizare:") + proc.toInvariantString() +
                                                    QStringLiteral(" depaseste 105 pentru marca: ") +
                                                    QString::number(marca));
    } catch (const corvalt::Error& e) {
        // The record is already committed at this point, so a failing check is logged and does not
        // turn the save into a failure.
        Host().logError(e.numberAndDescription(), QStringLiteral("frm_Real::RealValid"));
    }
}

// Control runs from the switch to the save that fits the window's kind, and from there to browsing
// only on success. A refused check or a failed statement leaves the window in editing with the
// clerk's entries.
void RealSave::RealValid() {
    bool recalc = false;
    // Edition 254 recomputes nothing on saving: the whole month when the window closes.
    if (!w_.quervana()) try {
        modApp::WriteExecLog(QStringLiteral("select dbo.CorvaltCalculProcReal() as xxx "));
        const corvalt::Value v = stravon::CallFunction(DBConn, kSwitch);
        // A null answer counts as off. Any non-zero number counts as on.
        recalc = !v.isNull() && v.toDouble() != 0;
    } catch (const corvalt::Error& e) {
        // The saving state has not been set yet, so returning here leaves nothing to put back.
        saveFailed(e);
        return;
    }
    entry_.setSaving(true);
    // A disabled widget cannot take the focus, so it is enabled first. Taking the focus moves it
    // off the box being edited before that box is read; the widget is disabled again once the save
    // has ended.
    w_.ck_ForFocus->setEnabled(true);
    w_.ck_ForFocus->setFocus();
    const int k = w_.kind();
    bool done = false;
    switch (k) {
        case RealWindow::Acord:
            done = saveRecord(true, false, recalc);
            break;
        case RealWindow::Regie:
            done = saveRecord(false, false, recalc);
            break;
        case RealWindow::AcordRegie:
            // Check 5 comes before the choice of branch, and saveRecord then makes the checks of
            // that branch as well. The text "Acord" in the type list selects piece work; any other
            // text is saved as time work.
            if (checks_.ValRealiz(5))
                done = saveRecord(w_.pnl_->cb_TipReal->currentText() == QLatin1String("Acord"), true, recalc);
            break;
        case RealWindow::Produse:
        case RealWindow::Tarife:
            done = saveCatalogue(recalc);
            break;
        default:
            break;
    }
    entry_.setSaving(false);
    w_.ck_ForFocus->setEnabled(false);
    if (done) w_.backToBrowse();
}

// Works in four stages: the checks, the boxes turned into SQL texts, the statements in one
// transaction, and after the commit the percentage check and the list. Nothing is locked during
// the checks, and the list is touched only once the rows are stored.
bool RealSave::saveRecord(bool piece, bool combined, bool recalc) {
    RealPanel& p = *w_.pnl_;
    if (piece) {
        // The piece-work window checks first and works out the equivalents afterwards; the
        // combined window does it the other way round, so its checks run on freshly computed
        // values. Both orders end before the boxes are read into the statement texts below.
        if (!combined) {
            if (!checks_.ValRealiz(0)) return false;
            if (!w_.quervana()) entry_.CalcEchivalente(1);
        } else {
            entry_.CalcEchivalente(1);
            if (!checks_.ValRealiz(0)) return false;
        }
    } else if (!checks_.ValRealiz(3)) {
        return false;
    }
    const bool adding = w_.modEditare_ == 1;
    // A foreman may correct a record but not move it to another month. The test applies only to a
    // modification; for a new record the date is left to ValRealiz.
    if (!adding && w_.foreman_ && checks_.DataAltaLuna()) {
        w_.notice(piece && combined ? QStringLiteral("Nu puteti schimba luna/anul de realizare ... ")
                                 : QStringLiteral("Nu puteti schimba luna/anul de realizare..."),
               QStringLiteral("Apelati la SERVICIUL SALARIZARE"), 64);
        return false;
    }
    const int32_t marca = w_.rcsAngajati_->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32();
    const QString date = p.dateText();
    const QString a = p.Start(), b = p.End();
    // The table keeps hour and minute in separate number columns. For "07:30" the left two
    // characters give 7 and the right two give 30, and int drops the leading zero, so the
    // statement receives 7 and 30.
    const auto hh = [](const QString& t) { return QString::number(int(modGenerals::Val(t.left(2)))); };
    const auto mm = [](const QString& t) { return QString::number(int(modGenerals::Val(t.right(2)))); };
    const QString pieces = num(modGenerals::Val(p.DBtx_BucReal->text()));
    const bool euroColumn = GCf_CuSalVal > 0 || w_.quervana();
    // Without a currency the amount is a plain 0. A piece-work row still stores that 0 in
    // Real_Faza, while a time-work row leaves the column out of its list altogether.
    const QString euro = num(euroColumn ? modGenerals::Val(p.txFm_DecoNorm->text()) : 0);
    const QString lei = num(modGenerals::Val(p.DBtx_LeiNorm->text()));
    const QString echiv = p.txTm_TimpNorm->text();
    const QString proc = num(modGenerals::Val(p.DBtx_ProcReal->text()));
    const QString model = adding ? p.DBtx_Model->text().trimmed() : p.DBtx_Model->text();
    const QString faza = num(modGenerals::Val(p.DBtx_NrFaza->text()));
    const QString tarif = adding ? p.DBtx_CodTar->text().trimmed() : p.DBtx_CodTar->text();
    // The text list goes into AlteMarci and the numbers drive the copies, so the two are filled
    // together. Boxes with "101", nothing and "205" give "101,205" and the numbers 101 and 205;
    // empty boxes are passed over.
    QStringList list;
    std::vector<int32_t> coworkers;
    for (QLineEdit* m : p.DBtx_Marca)
        if (!m->text().isEmpty()) {
            list << m->text();
            coworkers.push_back(int32_t(modGenerals::Val(m->text())));
        }
    QString alte = list.join(QLatin1Char(','));
    QString user = w_.account_;
    try {
        // The signed-in account replaces the window's own when it can be read. If the host raises,
        // the window's account stays and the save goes on.
        user = wfZorvexInterface::GetUserName().Account;
    } catch (const corvalt::Error&) {
    }
    // The columns and values shared by the main row and its copies.
    QString cols, vals;
    // cols and vals must keep the same order, and so must the values list of the UPDATE branch,
    // which pairs with cols by position. The separator has to stay a comma and one blank, because
    // that branch splits cols on exactly this text. A new column therefore goes into three places.
    if (piece) {
        cols = QStringLiteral("Model, Nr_Faza, Data, Ora_Start, Min_Start, Ora_Stop, Min_Stop, Buc_Faza, Real_Faza, "
                              "LeiRz_Faza, Ore_Ech, Oper");
        vals = q(model) + QStringLiteral(", ") + faza + QStringLiteral(", ") + q(date) + QStringLiteral(", ") + hh(a) +
               QStringLiteral(", ") + mm(a) + QStringLiteral(", ") + hh(b) + QStringLiteral(", ") + mm(b) +
               QStringLiteral(", ") + pieces + QStringLiteral(", ") + euro + QStringLiteral(", ") + lei +
               QStringLiteral(", ") + q(echiv) + QStringLiteral(", ") + q(user);
        if (combined) {
            cols += QStringLiteral(", ProcReal_Faza");
            vals += QStringLiteral(", ") + proc;
        }
    } else {
        cols = QStringLiteral("Cod_Tarif, Data, Ora_Start, Min_Start, Ora_Stop, Min_Stop") +
               (euroColumn ? QStringLiteral(", Real_Faza") : QString()) + QStringLiteral(", LeiRz_Faza, Oper");
        vals = q(tarif) + QStringLiteral(", ") + q(date) + QStringLiteral(", ") + hh(a) + QStringLiteral(", ") + mm(a) +
               QStringLiteral(", ") + hh(b) + QStringLiteral(", ") + mm(b) +
               (euroColumn ? QStringLiteral(", ") + euro : QString()) + QStringLiteral(", ") + lei +
               QStringLiteral(", ") + q(user);
    }
    // The bracket is left open on purpose: each use appends its own last column, AlteMarci for the
    // main row and Real_IdSursa for a copy, and then closes the list.
    const QString head = QStringLiteral("INSERT INTO pRealizat (Cod_Unit, Anul, Luna, Marca, ") + cols;
    // Ends with a comma and a blank, so that vals can follow directly. The order matches the four
    // columns at the start of head.
    const auto keyValues = [](int32_t m) {
        return QString::number(CCod_Unit) + QStringLiteral(", ") + QString::number(GCf_A_s) + QStringLiteral(", ") +
               QString::number(GCf_L_s) + QStringLiteral(", ") + QString::number(m) + QStringLiteral(", ");
    };
    // Only the trace depends on this: copies of a time-work row saved from the combined window are
    // stored like the others but not written to the execution log.
    const bool traceCopies = piece || !combined;
    int32_t id = 0;
    // The employee's output and the pay inputs worked out from it: through the month's
    // door, its test and the statements in one transaction (a closing that begins
    // meanwhile waits for its end).
    keptRecord_.clear();
    // One condition serves the lock, the UPDATE, the merge, the re-reading and the copies taken
    // from the stored row, so they address the same record. It stays empty for a new record, whose
    // branches do not use it.
    const QString entryWhere = adding ? QString()
                                      : QStringLiteral(" WHERE Real_Id=%1 AND Cod_Unit=%2")
                                            .arg(w_.rcsRealizari_->Fields()->Item(QStringLiteral("Real_Id"))->Value().toInt32())
                                            .arg(CCod_Unit);
    try {
        // A record changed by another program since its modification began: the
        // question, with no lock held while the clerk decides; saved anyway, only what
        // the clerk changed is written over the other's.
        std::optional<shell::MonthSave> save;
        shell::RowImage before;
        bool anyway = false;
        // Takes at most two passes. The first locks the row and compares it with what the window
        // showed; on a difference the transaction is dropped and the clerk asked. After a yes, the
        // second pass opens a new transaction, locks again and goes on without another question.
        // Its image also holds what changed while the question was open, and the merge below
        // relies on that.
        for (;;) {
            save.emplace();
            if (!save->Begin(kTitle)) {
                saveRefused_ = true;
                return false;
            }
            // A new record has no stored row to compare with, and without an image of what was
            // shown there is nothing to compare, so neither takes the lock.
            if (adding || entry_.Shown().empty()) break;
            before = shell::LockRow(QStringLiteral("pRealizat"), entryWhere);
            if (anyway || shell::ChangedColumns(entry_.Shown(), before).isEmpty()) break;
            save.reset();
            const auto day = entry_.Shown().find(QStringLiteral("data"));
            const QString what = QStringLiteral("Datele realizarii marcii %1 din %2")
                                     .arg(marca)
                                     .arg(day == entry_.Shown().end() ? QString() : day->second.toDate().toIso());
            if (Host().messageBox(shell::ChangedSinceShown(what), kTitle, shell::kSaveAnywayButtons) != corvalt::host::IDYES)
                return false;
            anyway = true;
        }
        // Nested in the transaction of the month's save, so the release has to precede the commit.
        // An exception leaves it unreleased.
        stravon::DBSavepoint unit(*DBConn);
        // Saved anyway over another program's change: the copies from the record as
        // stored, not from the boxes.
        bool fromRecord = false;
        // Coworkers and fromRecord are captured by reference: the merge below may change both
        // after this definition, and the call has to see the changed values. Each copy carries the
        // id of its source in Real_IdSursa, by which later modifications and deletions find it. It
        // gets no AlteMarci of its own.
        const auto copies = [&](int32_t source) {
            for (int32_t c : coworkers) {
                const QString sql =
                    fromRecord ? head + QStringLiteral(", Real_IdSursa) SELECT Cod_Unit, Anul, Luna, ") +
                                     QString::number(c) + QStringLiteral(", ") + cols + QStringLiteral(", ") +
                                     QString::number(source) + QStringLiteral(" FROM pRealizat") + entryWhere
                               : head + QStringLiteral(", Real_IdSursa) VALUES (") + keyValues(c) + vals +
                                     QStringLiteral(", ") + QString::number(source) + QStringLiteral(")");
                if (traceCopies) modApp::WriteExecLog(sql);
                exec(sql);
                // Each co-worker is recomputed right after his copy is inserted, so that his
                // totals include it.
                if (recalc) recompute(c);
            }
        };
        if (adding && w_.quervana()) {
            // No co-workers in edition 254.
            exec(head + QStringLiteral(") VALUES (") + keyValues(marca) + vals + QStringLiteral(")"));
            if (BeforeStatement) BeforeStatement(QStringLiteral("identity"));
            auto rs = DBConn->Execute(stravon::Dialect::LastInsertKeySql(*DBConn));
            id = rs->Fields()->Item(QStringLiteral("identity"))->Value().toInt32();
        } else if (adding) {
            exec(head + QStringLiteral(", AlteMarci) VALUES (") + keyValues(marca) + vals + QStringLiteral(", ") +
                 q(alte) + QStringLiteral(")"));
            // The new key has to be read before recompute and the copies, since the copies are
            // inserts of their own and would change what the connection reports as its last key.
            if (BeforeStatement) BeforeStatement(QStringLiteral("identity"));
            auto rs = DBConn->Execute(stravon::Dialect::LastInsertKeySql(*DBConn));
            id = rs->Fields()->Item(QStringLiteral("identity"))->Value().toInt32();
            if (recalc) recompute(marca);
            copies(id);
        } else {
            id = w_.rcsRealizari_->Fields()->Item(QStringLiteral("Real_Id"))->Value().toInt32();
            const QStringList c = cols.split(QStringLiteral(", "));
            QStringList sets;
            {
                QStringList values;
                if (piece) {
                    values = {q(model), faza, q(date), hh(a), mm(a), hh(b), mm(b), pieces, euro, lei, q(echiv), q(user)};
                    if (combined) values << proc;
                } else {
                    values = {q(tarif), q(date), hh(a), mm(a), hh(b), mm(b)};
                    if (euroColumn) values << euro;
                    values << lei << q(user);
                }
                // Pairs by position: the first piece of cols, Model, meets the first value, and so
                // on to the last. A column without its value would shift the rest, or run past the
                // end of the list.
                for (int i = 0; i < c.size(); ++i) sets << c[i] + QLatin1Char('=') + values[i];
            }
            if (!w_.quervana()) sets << QStringLiteral("AlteMarci=") + q(alte);
            // A record deleted by somebody else matches no row, and the required match turns that
            // into an error instead of a save that stored nothing.
            exec(QStringLiteral("UPDATE pRealizat SET ") + sets.join(QStringLiteral(", ")) + entryWhere, true);
            // The UPDATE has just written the boxes over the whole row. KeepOthers gets the image
            // that was shown and the one read under the lock, and has to run before the row is
            // read back as the merged record.
            if (anyway) {
                shell::KeepOthers(QStringLiteral("pRealizat"), entryWhere, entry_.Shown(), before, {});
                // The co-workers' copies follow the record as it is now stored.
                const shell::RowImage merged = shell::ReadRow(QStringLiteral("pRealizat"), entryWhere);
                // Handed on to RefreshRcs, which writes these values over those of the boxes, so
                // that the list shows the merged record.
                keptRecord_ = merged;
                // The other program may have changed the co-workers, so the list is taken again
                // from the merged row: "101,205" gives 101 and 205, and a null gives nobody. The
                // copies made further down follow this list and not the boxes.
                if (const auto it = merged.find(QStringLiteral("altemarci")); it != merged.end() && !w_.quervana()) {
                    alte = it->second.isNull() ? QString() : it->second.toText().trimmed();
                    coworkers.clear();
                    for (const QString& m : alte.split(QLatin1Char(','), Qt::SkipEmptyParts))
                        coworkers.push_back(int32_t(modGenerals::Val(m)));
                }
                fromRecord = true;
            }
            // Edition 254 keeps no copies and recomputes nothing on saving, so its modification
            // ends here, before the steps for co-workers and the percentage check.
            if (w_.quervana()) {
                unit.Release();
                save->Commit();
                RefreshRcs(piece ? 0 : 3);
                return true;
            }
            if (recalc) recompute(marca);
            // The former co-workers lose their copies; those no longer listed are
            // recomputed once their copies are gone.
            std::vector<int32_t> former;
            {
                // Has to be read before the DELETE below, since Real_IdSursa on the copies is the
                // only thing these statements use to tell who had one.
                auto rs = DBConn->Execute(QStringLiteral("SELECT Marca FROM pRealizat WHERE Cod_Unit=") +
                                          QString::number(CCod_Unit) + QStringLiteral(" AND Real_IdSursa=") +
                                          QString::number(id));
                for (; rs && !rs->Eof(); rs->MoveNext())
                    former.push_back(rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32());
            }
            exec(QStringLiteral("DELETE FROM pRealizat WHERE Cod_Unit=") + QString::number(CCod_Unit) +
                 QStringLiteral(" AND Real_IdSursa=") + QString::number(id));
            // With former co-workers 101 and 205 and a new list of 205 and 310, only 101 is
            // recomputed here. The other two are recomputed by copies, once their new rows are in,
            // and the employee himself has already been done above.
            if (recalc)
                for (int32_t f : former)
                    if (std::find(coworkers.begin(), coworkers.end(), f) == coworkers.end() && f != marca) recompute(f);
            copies(id);
        }
        unit.Release();
        save->Commit();
    } catch (const corvalt::Error& e) {
        // Savepoint and month's save are declared inside the try block, so they are gone before
        // this handler runs and no transaction stays open while the message waits for the clerk.
        saveFailed(e);
        return false;
    }
    // RefreshRcs uses this key for the new row of the list and then sets it back to 0, so it must
    // be set before that call.
    if (adding) idRealNou_ = id;
    savedAlteMarci_ = alte;
    // The combined level's piece-work path keeps the host's wait window over the check.
    const bool wait = piece && combined;
    if (wait) wfZorvexInterface::Wrk().ShowProgress(0, 0, 0, 0);
    if (recalc) CheckProcReal(marca);
    // The code picks the list's columns: 0 for piece work in either window, 5 for time work in the
    // combined list, 3 for time work in its own.
    RefreshRcs(piece ? 0 : (combined ? 5 : 3));
    if (wait) wfZorvexInterface::Wrk().HideProgress();
    return true;
}

// Handles three catalogues: the products, the phases of the selected product, and the rates. The
// output records already valued from a changed row keep their amounts here, for no recomputation
// is started.
bool RealSave::saveCatalogue(bool) {
    RealPanel& p = *w_.pnl_;
    const int k = w_.kind();
    const bool adding = w_.modEditare_ == 1;
    const QString unit = QString::number(CCod_Unit);
    QString user = w_.account_;
    try {
        user = wfZorvexInterface::GetUserName().Account;
    } catch (const corvalt::Error&) {
    }
    int16_t refresh = 0;
    // The month's catalogue: through the month's door, the test and the statements in
    // one transaction.
    shell::MonthSave save;
    // Called by each branch only after its checks, and in the phase and rate branches after the
    // padding that may raise, so the transaction opens as late as possible. False means that the
    // month's door refused, which saveRefused_ records for the window.
    const auto begin = [&] {
        if (save.Begin(kTitle)) return true;
        saveRefused_ = true;
        return false;
    };
    try {
        if (k == RealWindow::Produse && w_.nivelLista_ == 1) {
            if (!checks_.ValRealiz(1)) return false;
            refresh = 1;
            const QString code = p.DBtx_Model->text().trimmed();
            if (!begin()) return false;
            // A product may take up to four statements, which have to succeed or fail together;
            // the phase and rate branches run a single one and need no savepoint.
            stravon::DBSavepoint work(*DBConn);
            if (adding) {
                exec(QStringLiteral("INSERT INTO pEProduse (Cod_Unit, Anul, Luna, Model, Den_Model) VALUES (") + unit +
                     QStringLiteral(", ") + QString::number(GCf_A_s) + QStringLiteral(", ") +
                     QString::number(GCf_L_s) + QStringLiteral(", ") + q(code) + QStringLiteral(", ") +
                     q(p.DBtx_DenMod->text().trimmed()) + QStringLiteral(")"));
            } else if (w_.quervana()) {
                // The code never changes: the name only.
                exec(QStringLiteral("UPDATE pEProduse SET Den_Model=") + q(p.DBtx_DenMod->text()) +
                         QStringLiteral(" WHERE Cod_Unit=") + unit + unitMonth() + QStringLiteral(" AND Model=") +
                         q(code),
                     true);
            } else {
                // The steps depend on their order. The code is changed first, found under its
                // former value; the name is then set on the row found under the new code. When the
                // two codes differ, the phases and the piece-work records of the month follow, so
                // that they still point to their product.
                const QString where = QStringLiteral(" WHERE Cod_Unit=") + unit + unitMonth();
                exec(QStringLiteral("UPDATE pEProduse SET Model=") + q(code) + where + QStringLiteral(" AND Model=") +
                         q(entry_.ModelVechi()),
                     true);
                exec(QStringLiteral("UPDATE pEProduse SET Den_Model=") + q(p.DBtx_DenMod->text()) + where +
                         QStringLiteral(" AND Model=") + q(code),
                     true);
                if (code != entry_.ModelVechi()) {
                    exec(QStringLiteral("UPDATE pProduse SET Model=") + q(code) + where + QStringLiteral(" AND Model=") +
                         q(entry_.ModelVechi()));
                    // The condition on Cod_Tarif keeps the change to piece-work rows; rows that
                    // carry a rate are left alone. No match is required, since a product may have
                    // no output yet.
                    exec(QStringLiteral("UPDATE pRealizat SET Model=") + q(code) + where +
                         QStringLiteral(" AND Model=") + q(entry_.ModelVechi()) + QStringLiteral(" AND Cod_Tarif IS NULL"));
                }
            }
            work.Release();
            if (!adding && !w_.quervana()) entry_.setModelVechi(code);
        } else if (k == RealWindow::Produse) {
            if (!checks_.ValRealiz(2)) return false;
            refresh = 2;
            // Comes from the selected row of the product list, because a phase is saved under the
            // product that is open and not under a code typed in a box.
            const QString model = fieldText(w_.rcsProduse_, "Model");
            // Padded to five places, so a norm time of "0:45" is stored with one blank in front.
            const QString timp = rightAligned(p.txTm_TimpNorm->text(), 5);
            const QString cc = rightAligned(p.DBtx_CCost->text().toUpper(), 4);
            const QString deco = num(modGenerals::Val(p.txFm_DecoNorm->text()));
            const QString buc = num(modGenerals::Val(p.txFm_BucNorm->text()));
            const QString faza = num(modGenerals::Val(p.DBtx_NrFaza->text()));
            // Edition 254's phases carry their unit of measure.
            const QString umCol = w_.quervana() ? QStringLiteral("UM, ") : QString();
            // Column and value each bring their own trailing comma and sit at the same place,
            // between Deco_Faza and Buc_Norm. Both are empty outside edition 254, which keeps the
            // two lists of the INSERT equal in length.
            const QString umVal = w_.quervana() ? q(p.unit()) + QStringLiteral(", ") : QString();
            const QString umSet = w_.quervana() ? QStringLiteral(", UM=") + q(p.unit()) : QString();
            if (!begin()) return false;
            if (adding)
                exec(QStringLiteral("INSERT INTO pProduse (Cod_Unit, Anul, Luna, Model, Nr_Faza, Oper, Desc_Faza, "
                                    "Deco_Faza, ") + umCol + QStringLiteral("Buc_Norm, Timp_Norm, CentCost) VALUES (") +
                     unit + QStringLiteral(", ") + QString::number(GCf_A_s) + QStringLiteral(", ") +
                     QString::number(GCf_L_s) + QStringLiteral(", ") + q(model) + QStringLiteral(", ") + faza +
                     QStringLiteral(", ") + q(user) + QStringLiteral(", ") + q(p.DBtx_DescFaza->text()) +
                     QStringLiteral(", ") + deco + QStringLiteral(", ") + umVal + buc + QStringLiteral(", ") + q(timp) +
                     QStringLiteral(", ") + q(cc) + QStringLiteral(")"));
            else
                exec(QStringLiteral("UPDATE pProduse SET Desc_Faza=") + q(p.DBtx_DescFaza->text().trimmed()) +
                         QStringLiteral(", Oper=") + q(user) + QStringLiteral(", Deco_Faza=") + deco + umSet +
                         QStringLiteral(", Buc_Norm=") + buc + QStringLiteral(", Timp_Norm=") + q(timp) +
                         QStringLiteral(", CentCost=") + q(cc) + QStringLiteral(" WHERE Cod_Unit=") + unit +
                         unitMonth() + QStringLiteral(" AND Model=") + q(model) + QStringLiteral(" AND Nr_Faza=") +
                         faza,
                     true);
        } else {
            // An existing rate is found by the code of the list's selected row, and its code is
            // not among the columns updated, so a modification cannot rename a rate.
            if (!checks_.ValRealiz(4)) return false;
            refresh = 4;
            const QString tarif = num(modGenerals::Val(p.txFm_DecoTar->text()));
            const QString cont = rightAligned(p.DBtx_Cont->text().toUpper(), 10);
            if (!begin()) return false;
            if (adding)
                exec(QStringLiteral("INSERT INTO pTarife (Cod_Unit, Anul, Luna, Cod_Tarif, Den_Tarif, Tarif, CentCost, "
                                    "Cont, Oper) VALUES (") +
                     unit + QStringLiteral(", ") + QString::number(GCf_A_s) + QStringLiteral(", ") +
                     QString::number(GCf_L_s) + QStringLiteral(", ") + q(p.DBtx_CodTar->text().trimmed()) +
                     QStringLiteral(", ") + q(p.DBtx_DenTar->text().trimmed().toUpper()) + QStringLiteral(", ") +
                     tarif + QStringLiteral(", ") + q(rightAligned(p.DBtx_CCost->text(), 4)) + QStringLiteral(", ") +
                     q(cont) + QStringLiteral(", ") + q(user) + QStringLiteral(")"));
            else
                exec(QStringLiteral("UPDATE pTarife SET Den_Tarif=") + q(p.DBtx_DenTar->text().trimmed()) +
                         QStringLiteral(", Tarif=") + tarif + QStringLiteral(", CentCost=") +
                         q(rightAligned(p.DBtx_CCost->text().toUpper(), 4)) + QStringLiteral(", Cont=") + q(cont) +
                         QStringLiteral(", Oper=") + q(user) + QStringLiteral(" WHERE Cod_Unit=") + unit +
                         unitMonth() + QStringLiteral(" AND Cod_Tarif=") + q(fieldText(w_.rcsTarife_, "Cod_Tarif")),
                     true);
        }
        // The list is refreshed only after this commit, so a failed save leaves it as it was.
        save.Commit();
    } catch (const corvalt::Error& e) {
        saveFailed(e);
        return false;
    }
    RefreshRcs(refresh);
    return true;
}

// A column that the recordset does not have is passed over without an error, which lets one
// routine fill lists of different shapes. Names are compared without regard to case, as the stored
// record used for the merge has its names in small letters.
void RealSave::writeRow(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name, const corvalt::Value& v) {
    for (const auto& f : *rs->Fields())
        if (f->Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            f->setValue(v);
            return;
        }
}

// Puts the saved values into the window's list without querying it again. The code chooses the
// recordset: 0, 3 and 5 the output records, 1 the products, 2 the phases, 4 the rates. The
// database is already committed, so an error here concerns the display alone.
void RealSave::RefreshRcs(int16_t kindCode) {
    RealPanel& p = *w_.pnl_;
    const bool adding = w_.modEditare_ == 1;
    std::shared_ptr<stravon::DBRecordset> rs;
    switch (kindCode) {
        case 0:
        case 3:
        case 5:
            rs = w_.rcsRealizari_;
            break;
        case 1:
            rs = w_.rcsProduse_;
            break;
        case 2:
            rs = w_.rcsFaze_;
            break;
        case 4:
            rs = w_.rcsTarife_;
            break;
        default:
            w_.notice(QStringLiteral("RefreshRcs - caz netratat !!!"), QString(), 48);
            return;
    }
    if (!rs) return;
    const auto t = [](const QString& s) { return corvalt::Value(s); };
    const auto d = [](double v) { return corvalt::Value(v); };
    try {
        if (adding) {
            rs->AddNew();
            if (kindCode == 0 || kindCode == 3 || kindCode == 5) {
                // The key comes from the insert just made; without it a later modification or
                // deletion of this row would address the wrong record. It is cleared at once, so
                // that it cannot be used for a second row.
                writeRow(rs, "Real_Id", corvalt::Value(idRealNou_));
                idRealNou_ = 0;
            } else {
                writeRow(rs, "Cod_Unit", corvalt::Value(int32_t(CCod_Unit)));
                writeRow(rs, "Anul", corvalt::Value(int32_t(GCf_A_s)));
                writeRow(rs, "Luna", corvalt::Value(int32_t(GCf_L_s)));
            }
        } else {
            rs->Edit();
        }
        QString user = w_.account_;
        const QString a = p.Start(), b = p.End();
        // Hours and minutes go in as numbers and again as the two texts de_la and pana_la, so the
        // parts and the interval shown agree. It reads the boxes, which are still filled while
        // this runs.
        const auto clock = [&] {
            corvalt::Date date;
            corvalt::Date::fromIso(p.dateText(), date);
            writeRow(rs, "Data", corvalt::Value(date));
            writeRow(rs, "Ora_Start", d(modGenerals::Val(a.left(2))));
            writeRow(rs, "Min_Start", d(modGenerals::Val(a.right(2))));
            writeRow(rs, "Ora_Stop", d(modGenerals::Val(b.left(2))));
            writeRow(rs, "Min_Stop", d(modGenerals::Val(b.right(2))));
            writeRow(rs, "de_la", t(a));
            writeRow(rs, "pana_la", t(b));
        };
        switch (kindCode) {
            case 0: {
                writeRow(rs, "Model", t(p.DBtx_Model->text()));
                writeRow(rs, "Nr_Faza", t(p.DBtx_NrFaza->text()));
                clock();
                writeRow(rs, "Buc_Faza", d(modGenerals::Val(p.DBtx_BucReal->text())));
                // The value of a piece is not in a box, so it is looked up in the month's
                // catalogue. A failed lookup, a phase that is not found or a null value leaves 0.
                double perPiece = 0;
                if (auto ph = RealRecalc::GetRcsModelFaza(p.DBtx_Model->text().trimmed(), p.DBtx_NrFaza->text(),
                                                          w_.recalcPolicy());
                    ph && !ph->Eof()) {
                    const corvalt::Value v = ph->Fields()->Item(QStringLiteral("Deco_Faza"))->Value();
                    perPiece = v.isNull() ? 0 : v.toDouble();
                }
                writeRow(rs, w_.quervana() ? "EuroPeBuc" : "DecoPeBuc", d(perPiece));
                if (GCf_CuSalVal > 0 || w_.quervana())
                    writeRow(rs, "Real_Faza", d(modGenerals::Val(p.txFm_DecoNorm->text())));
                writeRow(rs, "LeiRz_Faza", d(modGenerals::Val(p.DBtx_LeiNorm->text())));
                writeRow(rs, "Ore_Ech", t(p.txTm_TimpNorm->text()));
                writeRow(rs, "Oper", t(user));
                if (w_.kind() == RealWindow::AcordRegie) {
                    writeRow(rs, "TipReal", corvalt::Value(int32_t(p.cb_TipReal->currentIndex())));
                    writeRow(rs, "ProcReal_Faza", d(modGenerals::Val(p.DBtx_ProcReal->text())));
                }
                writeRow(rs, "AlteMarci", t(savedAlteMarci_));
                break;
            }
            case 3:
            case 5: {
                const QString code = p.DBtx_CodTar->text().trimmed();
                writeRow(rs, "Cod_tarif", t(code));
                // A rate that is not found leaves an empty name and 0, which makes the amounts
                // computed below 0 as well.
                double tarif = 0;
                QString name;
                if (auto r = RealRecalc::GetRcsTarife(code, w_.recalcPolicy()); r && !r->Eof()) {
                    tarif = r->Fields()->Item(QStringLiteral("Tarif"))->Value().toDouble();
                    name = fieldText(r, "Den_Tarif");
                }
                writeRow(rs, "Den_Tarif", t(name));
                writeRow(rs, "Tarif", d(tarif));
                clock();
                const corvalt::Currency span =
                    mod_TimeClc::GetInterval(int16_t(modGenerals::Val(a.left(2))), int16_t(modGenerals::Val(a.right(2))),
                                             int16_t(modGenerals::Val(b.left(2))), int16_t(modGenerals::Val(b.right(2))));
                writeRow(rs, "Ore", corvalt::Value(span));
                // The span goes into Ore as it is but has to pass through OreMinToOre before it is
                // multiplied by the rate, because hours and minutes written side by side are not a
                // decimal number of hours.
                const double value = mod_TimeClc::OreMinToOre(span).toDouble() * tarif;
                const double curs = GCf_CursSch.toDouble();
                if (GCf_CuSalVal > 0 || w_.quervana()) {
                    // In new lei the euro amount is rounded first and the lei amount is worked out
                    // from the rounded one. Eight hours at 1.2345678 give 9.8765424, kept as
                    // 9.876542; at an exchange rate of 4.9 that makes 48.3950558, kept as 48.3951.
                    // Outside new lei both stay unrounded.
                    const double e = GCf_InRon != 0 ? modGenerals::RoundHalfUp(corvalt::Value(value), 6) : value;
                    writeRow(rs, "Real_Faza", d(e));
                    writeRow(rs, "LeiRz_Faza",
                             d(GCf_InRon != 0 ? modGenerals::RoundHalfUp(corvalt::Value(curs * e), 4) : curs * e));
                } else {
                    // Without a currency the rate is itself in lei, so the product is the lei
                    // amount and no exchange rate is applied.
                    writeRow(rs, "LeiRz_Faza", d(value));
                }
                writeRow(rs, "Oper", t(user));
                writeRow(rs, "AlteMarci", t(savedAlteMarci_));
                // The combined list has one pair of columns for both kinds of work, so a time-work
                // row shows its rate code under Model and the rate's name under Nr_Faza.
                if (kindCode == 5) {
                    writeRow(rs, "TipReal", corvalt::Value(int32_t(1)));
                    writeRow(rs, "Model", t(code));
                    writeRow(rs, "Nr_Faza", t(name));
                }
                break;
            }
            case 1:
                writeRow(rs, "Model", t(p.DBtx_Model->text().trimmed()));
                writeRow(rs, "Den_Model", t(p.DBtx_DenMod->text().trimmed()));
                break;
            case 2: {
                // Product and phase number identify the row and the UPDATE does not change them,
                // so they are written only for a new phase.
                if (adding) {
                    writeRow(rs, "Model", t(fieldText(w_.rcsProduse_, "Model")));
                    writeRow(rs, "Nr_Faza", d(modGenerals::Val(p.DBtx_NrFaza->text())));
                }
                writeRow(rs, "Oper", t(user));
                writeRow(rs, "Desc_Faza", t(p.DBtx_DescFaza->text()));
                writeRow(rs, "Deco_Faza", d(modGenerals::Val(p.txFm_DecoNorm->text())));
                writeRow(rs, "Buc_Norm", d(modGenerals::Val(p.txFm_BucNorm->text())));
                writeRow(rs, "Timp_Norm", t(p.txTm_TimpNorm->text()));
                writeRow(rs, "CentCost", t(rightAligned(p.DBtx_CCost->text().toUpper(), 4)));
                if (w_.quervana()) writeRow(rs, "UM", t(p.unit()));
                break;
            }
            case 4:
                if (adding) writeRow(rs, "Cod_Tarif", t(p.DBtx_CodTar->text().trimmed()));
                writeRow(rs, "Den_tarif", t(p.DBtx_DenTar->text().trimmed()));
                writeRow(rs, "Tarif", d(modGenerals::Val(p.txFm_DecoTar->text())));
                writeRow(rs, "CentCost", t(rightAligned(p.DBtx_CCost->text().toUpper(), 4)));
                writeRow(rs, "Cont", t(rightAligned(p.DBtx_Cont->text().toUpper(), 10)));
                break;
        }
        // Saved over another program's change: the list shows the record as stored.
        if (!keptRecord_.empty() && (kindCode == 0 || kindCode == 3 || kindCode == 5)) {
            // Runs after the switch, so the stored values replace those just taken from the boxes.
            // The date is converted first, and a null date leaves the one from the box. Stored
            // columns that the list does not show are passed over by writeRow.
            for (const auto& [column, value] : keptRecord_) {
                if (column != QLatin1String("data"))
                    writeRow(rs, column.toLatin1().constData(), value);
                else if (!value.isNull())
                    writeRow(rs, "Data", corvalt::Value(value.toDate()));
            }
            const auto at = [this](const char* hour, const char* minute) {
                const auto h = keptRecord_.find(QLatin1String(hour)), m = keptRecord_.find(QLatin1String(minute));
                const auto two = [](const corvalt::Value& v) {
                    // Pads each part to two digits: hour 7 and minute 5 give "07:05", and a null
                    // counts as 00. If either column is missing from the stored record the whole
                    // text is empty.
                    return QStringLiteral("%1").arg(v.isNull() ? 0 : int(v.toDouble()), 2, 10, QLatin1Char('0'));
                };
                return h == keptRecord_.end() || m == keptRecord_.end() ? QString()
                                                                          : two(h->second) + QLatin1Char(':') + two(m->second);
            };
            writeRow(rs, "de_la", corvalt::Value(at("ora_start", "min_start")));
            writeRow(rs, "pana_la", corvalt::Value(at("ora_stop", "min_stop")));
            // Emptied after use, so that the next refresh shows its own record and not this one.
            keptRecord_.clear();
        }
        rs->Update();
    } catch (const corvalt::Error& e) {
        // The rows are saved; only the list's copy of them failed.
        if (rs->UpdatePending()) rs->Cancel();
        Host().logError(e.numberAndDescription(), QStringLiteral("frm_Real::RefreshRcs"));
        Host().messageBox(e.numberAndDescription(), kTitle, 16);
    }
}

// Asks twice, opens the month's door, deletes, commits, and only then takes the row out of the
// list. No transaction is open while the questions wait, and a failure on the way leaves the list
// unchanged.
void RealSave::ExecDel() {
    if (!w_.shown_ || w_.shown_->Eof()) return;
    const int k = w_.kind();
    // Separates output records, which may have copies and fall under the foreman's time limit,
    // from catalogue rows, which may be deleted only while nothing uses them.
    const bool record = k == RealWindow::Acord || k == RealWindow::Regie || k == RealWindow::AcordRegie;
    if (record && w_.foreman_ && !checks_.TermenMaistru()) return;
    const bool q254 = w_.quervana();
    const auto txt = [this](const char* n) { return fieldText(w_.shown_, n); };
    QString details;
    if (k == RealWindow::Acord || k == RealWindow::AcordRegie)
        details = QStringLiteral("Produs : ") + txt("Model").trimmed() + QStringLiteral(" - Faza : ") + txt("Nr_Faza") +
                  QStringLiteral(" - Buc : ") + txt("Buc_Faza") + QStringLiteral("\n") + QStringLiteral("Data : ") +
                  txt("Data") + QStringLiteral(" - Interval : ") + txt("de_la") + QStringLiteral(" - ") + txt("pana_la");
    else if (k == RealWindow::Regie)
        details = QStringLiteral("Tarif : ") + txt("Cod_Tarif").trimmed() + QStringLiteral(" Data : ") + txt("Data") +
                  QStringLiteral(" - Interval : ") + txt("de_la") + QStringLiteral(" - ") + txt("pana_la");
    else if (k == RealWindow::Produse && w_.nivelLista_ == 1)
        details = QStringLiteral("Produs :") + txt("Model").trimmed() + QStringLiteral(" - ") + txt("Den_Model").trimmed();
    else if (k == RealWindow::Produse)
        details = QStringLiteral("Model : ") + txt("Model").trimmed() + QStringLiteral(" - Faza : ") +
                  QLatin1Char(' ') + txt("Nr_Faza") + QStringLiteral(" - ") + txt("Desc_Faza").trimmed();
    else if (k == RealWindow::Tarife)
        details = QStringLiteral("Cod : ") + txt("Cod_Tarif").trimmed() + QStringLiteral(" - ") +
                  txt("Den_Tarif").trimmed() + QStringLiteral(" - Tarif : ") +
                  numberText(w_.shown_->Fields()->Item(QStringLiteral("Tarif"))->Value(), QStringLiteral("##0.000000")) +
                  (GCf_CuSalVal > 0 || q254 ? QStringLiteral(" euro") : QStringLiteral(" lei"));
    else
        return;
    const QString question = QStringLiteral("Stergeti inregistrarea ?");
    const QString atentie = QStringLiteral("Atentie");
    // Only the answer 6 goes on, here and at the second question; any other answer ends the
    // deletion before anything has been locked.
    if (w_.notice(question, details, 4 + 32 + 256, QStringLiteral("\n\n"), atentie) != 6) return;
    if (w_.notice(QStringLiteral("SIGUR ") + question.toLower(), details, 4 + 32 + 256, QStringLiteral("\n\n"), atentie) != 6)
        return;
    const QString unit = QString::number(CCod_Unit);
    try {
        shell::MonthSave save;
        if (!save.Begin(kTitle)) return;
        if (record) {
            const QString id = txt("Real_Id");
            const QString one = QStringLiteral("DELETE FROM pRealizat WHERE Cod_Unit=") + unit +
                                QStringLiteral(" AND Real_Id=") + id;
            // Copies point to their source through Real_IdSursa, so deleting by that column
            // removes the co-workers' rows together with the record they came from.
            const QString copies = QStringLiteral("DELETE FROM pRealizat WHERE Cod_Unit=") + unit +
                                   QStringLiteral(" AND Real_IdSursa=") + id;
            stravon::DBSavepoint work(*DBConn);
            if (q254) {
                // No copies for co-workers in edition 254; the row must still be there.
                exec(one, true);
            } else {
                if (k == RealWindow::Acord) modApp::WriteExecLog(one);
                modApp::WriteExecLog(copies);
                // No match is required here: a record that somebody else has already removed is
                // treated as deleted, and its row still leaves the list.
                exec(one);
                exec(copies);
            }
            work.Release();
        } else {
            // Limits both the search for users and the deletion to the unit and the working month,
            // so the same code used in another month neither blocks the deletion nor is touched by
            // it.
            const QString where = QStringLiteral(" WHERE Cod_Unit=") + unit + unitMonth();
            QString used, del, refusal;
            int icon = 64;
            if (k == RealWindow::Produse && w_.nivelLista_ == 1) {
                used = QStringLiteral("SELECT Model FROM pProduse") + where + QStringLiteral(" AND Model=") +
                       q(txt("Model"));
                del = QStringLiteral("DELETE FROM pEProduse") + where + QStringLiteral(" AND Model=") + q(txt("Model"));
                refusal = QStringLiteral("Produsul nu poate fi sters, deoarece are faze asociate");
            } else if (k == RealWindow::Produse) {
                // Product code and phase number together identify a phase, and the same condition
                // finds its output records and the phase itself. A phase of the same number under
                // another product is therefore not affected.
                const QString cond = QStringLiteral(" AND Model=") + q(txt("Model")) + QStringLiteral(" AND Nr_Faza=") +
                                     num(modGenerals::Val(txt("Nr_Faza")));
                used = QStringLiteral("SELECT Model,Nr_Faza FROM pRealizat") + where + cond;
                del = QStringLiteral("DELETE FROM pProduse") + where + cond;
                refusal = QStringLiteral("Faza nu poate fi stearsa, deoarece are realizari acord asociate");
            } else {
                const QString cond = QStringLiteral(" AND Cod_Tarif=") + q(txt("Cod_Tarif"));
                used = QStringLiteral("SELECT Cod_Tarif FROM pRealizat") + where + cond + QStringLiteral(" LIMIT 1");
                del = QStringLiteral("DELETE FROM pTarife") + where + cond;
                refusal = QStringLiteral("Tariful nu poate fi sters, deoarece are realizari regie asociate");
                icon = 48;
            }
            if (BeforeStatement) BeforeStatement(used);
            // Runs after the month's door has opened, in the same transaction as the DELETE that
            // follows. A single row found is enough to refuse.
            auto rs = DBConn->Execute(used);
            if (rs && !rs->Eof()) {
                w_.notice(refusal, QString(), icon);
                w_.visibilityRule(w_.shown_, true, k == RealWindow::Produse && w_.nivelLista_ == 1);
                w_.publish();
                // Leaves without a commit; nothing has been changed up to here.
                return;
            }
            exec(del);
        }
        save.Commit();
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("frm_Real::ExecDel"));
        w_.notice(e.numberAndDescription(), QString(), 16);
        return;
    }
    // The list follows only after the commit, since a row taken out earlier would look deleted
    // although the statement had failed.
    w_.shown_->Delete();
    w_.visibilityRule(w_.shown_, true, k == RealWindow::Produse && w_.nivelLista_ == 1);
    w_.publish();
}

}  // namespace corvalt::output
