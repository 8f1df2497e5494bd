// The salary data window's load of the chosen employee.
#include "staff/DaSalLoad.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "pay/myModSF.h"
#include "pay/myModSFTax.h"
#include "platform/host/HalmereMessageBox.h"
#include "shell/DBUtils.h"
#include "shell/DailyTimesheetLink.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/modGenerals.h"
#include "staff/DaSalBoxes.h"
#include "staff/DaSalSave.h"
#include "staff/HireLeaveDays.h"
#include "staff/MissingDays.h"
#include "staff/ModSQLs.h"
#include "staff/MonthKeyRows.h"
#include "staff/PersonValues.h"
#include "staff/frmC_DaSalCommon.h"

namespace corvalt::staff {

using corvalt::Value;
using namespace dasal;

namespace {

QString table(const char* name) {
    return QStringLiteral("p") + (InArh ? QStringLiteral("Arh") : QString()) + QLatin1String(name);
}

bool hasRow(const std::shared_ptr<stravon::DBRecordset>& rs) {
    return rs && !rs->Eof();
}

}  // namespace

// The employee's month rows as the window shows them, for its save to tell whether
// someone (another clerk, the payroll run) stored them meanwhile. None read: the
// save finds nothing changed.
void DaSalLoad::remember(int32_t m) {
    r_.watched = DaSalSave::watchedRowsOf(m);
    try {
        ReadWatched(r_.watched);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_DaSal::DBtx_Marca_Validate"), e.numberAndDescription());
    }
}

// Steps 6 to 12 of the selection: the employee's record sets, the missing companion
// rows and the dependants recount. False when nothing is to be shown.
bool DaSalLoad::open(int32_t m) {
    const QString where = MonthRowWhere(m);
    const auto passOver = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("frmC_DaSal::DBtx_Marca_Validate"), e.numberAndDescription());
        }
    };
    passOver([&] {
        r_.rcsPerson = DBConn->Execute(QStringLiteral("SELECT Marca, Cod_Mese FROM pPerson WHERE Cod_Unit = ") +
                                     QString::number(CCod_Unit) + QStringLiteral(" and Marca = ") + QString::number(m));
    });
    passOver([&] { r_.rcsCorvalt = DBConn->Execute(QStringLiteral("SELECT * FROM ") + table("Corvalt") + where); });
    if (!hasRow(r_.rcsCorvalt)) return false;
    // The rows his month lacks beside his pay row are made through the month's door;
    // while another work holds the month they are shown as they would be made.
    passOver([&] { MakeMissingKeyRows(m, kCompanionRows); });
    try {
        r_.rcsExtensii = ReadRowOrDefaults(QStringLiteral("SELECT Marca") + extFields() + QStringLiteral(" FROM ") +
                                             table("Extensii") + where,
                                         m);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]").arg(e.number()) + e.description(),
                        QStringLiteral("frmC::DaSal.DBtx Marca Validate"));
        Host().messageBox(QStringLiteral("Eroare la obtinere angajati.") + kBreak + e.numberAndDescription(), kTitle,
                          kStopIcon);
        return false;
    }
    // The dependants recount is written only in the working month's table, never
    // while an archived month is consulted.
    passOver([&] { recountDependants(); });
    if (GCf_CuPontZi == 2 && person::asInt(GCf_ModCReal) == 252) {
        try {
            if (!corvalt::DailyTimesheet().PutInActLCrt(m)) return false;
            auto in = DBConn->Execute(QStringLiteral("SELECT InAct FROM ") + table("Corvalt") + where);
            if (hasRow(in)) r_.rcsCorvalt->Fields()->Item(QStringLiteral("InAct"))->setValue(in->Fields()->Item(0)->Value());
            auto dates = OthersUtils::GetRcsDateAngPlec(m);
            const Value unit = hasRow(dates) ? dates->Fields()->Item(0)->Value() : Value();
            const Value plec = hasRow(dates) && dates->Fields()->Count() > 1 ? dates->Fields()->Item(1)->Value() : Value();
            corvalt::DailyTimesheet().PutPontZiMarca(GCf_A_s, GCf_L_s, m, unit, plec);
        } catch (const corvalt::Error& e) {
            // Left open by the design: the employee is not shown and the failure is told.
            Host().logError(QStringLiteral("[%1]").arg(e.number()) + e.description(),
                            QStringLiteral("frm_DaSal::DBtx_Marca_Validate"));
            Host().messageBox(QStringLiteral("Eroare la adaugarea marcii : %1 ...").arg(m) + kBreak +
                                  e.numberAndDescription(),
                              kTitle, kStopIcon);
            return false;
        }
    }
    try {
        r_.rcsConcStat = ReadRowOrDefaults(QStringLiteral("SELECT * FROM ") + table("ConcStat") + where, m);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_DaSal:: DBtx_Marca_Validate [Eroare la preluarea Nr. de tabela din transele "
                                       "de concediu.]"));
        Host().logError(QStringLiteral("[%1] :: ").arg(e.number()) + e.description());
        Host().messageBox(QStringLiteral("Eroare la actualizarea angajatului ") + b_.text(QStringLiteral("DBtx_NuPre")) +
                              QLatin1Char(' ') + b_.text(QStringLiteral("DBtx_Ind")),
                          kTitle, kWarnIcon);
        Host().logError(QStringLiteral("[%1]").arg(e.number()) + e.description(),
                        QStringLiteral("frm_DaSal::DBtx_Marca_Validate"));
        Host().messageBox(QStringLiteral("Eroare la adaugarea marcii : %1 ...").arg(m) + kBreak + e.numberAndDescription(),
                          kTitle, kStopIcon);
        return false;
    }
    return true;
}

// The dependants counted for tax, written when they differ from the stored number.
void DaSalLoad::recountDependants() {
    if (!hasRow(r_.rcsCorvalt) || num0(field(r_.rcsCorvalt, QStringLiteral("DedDinPIn"))) <= 0) return;
    const int32_t m = int32_t(num0(field(r_.rcsCorvalt, QStringLiteral("Marca"))));
    int n = 0;
    if (num0(field(r_.rcsCorvalt, QStringLiteral("TipAnga"))) == 0) {
        try {
            n = myModSF::GetPersIn(MonthParams::Current(), m);
        } catch (const corvalt::Error&) {
            n = 0;
        }
    }
    if (num0(field(r_.rcsCorvalt, QStringLiteral("NrPrsIntr"))) == n) return;
    // An archived month is only consulted: its stored count stays as it was.
    // Nor while the month's door is shut: the next showing counts them again.
    if (InArh || !shell::MonthDoorRefusal().isEmpty()) return;
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET NrPrsIntr=%1").arg(n) + MonthRowWhere(m));
    r_.rcsCorvalt->Fields()->Item(QStringLiteral("NrPrsIntr"))->setValue(Value(int32_t(n)));
}

// The employee's pay row of the month, made with his companion rows when he has
// none yet and the clerk agrees (asked only when `askFirst`).
DaSalLoad::MonthRows DaSalLoad::ensureMonthRows(int32_t m, bool askFirst) {
    std::shared_ptr<stravon::DBRecordset> person;
    try {
        person = DBConn->Execute(QStringLiteral("SELECT Marca,Nume,Prenume,CNP,Sters,DataUnit,DataPlec FROM pPerson WHERE Cod_Unit=") +
                                 QString::number(CCod_Unit) + QStringLiteral(" AND Marca=") + QString::number(m));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]").arg(e.number()) + e.description(),
                        QStringLiteral("frmC::DaSal.InitStrictDaSal"));
        Host().messageBox(QStringLiteral("Eroare la obtinere angajati.") + kBreak + e.numberAndDescription(), kTitle,
                          kStopIcon);
        return MonthRows::Refused;
    }
    if (!hasRow(person)) return MonthRows::NotInPerson;
    const auto P = [&](const char* c) { return person::trimmedText(person->Fields()->Item(QLatin1String(c))->Value()); };
    const QString names = QStringLiteral("Nume : ") + P("Nume") + QLatin1Char(' ') + P("Prenume");
    if (num0(person->Fields()->Item(QStringLiteral("Sters"))->Value()) != 0) {
        Host().messageBox(QStringLiteral("Marca : %1 - CNP : %2 are DATE PERSONALE dar este STERS.").arg(m).arg(P("CNP")) +
                              kBreak + names + kBreak + QStringLiteral("poate fi recuperat de la DATE PERSONALE."),
                          kTitle, kInfoIcon);
        return MonthRows::Refused;
    }
    if (askFirst) {
        const int answer =
            Host().messageBox(QStringLiteral("Marca : %1 - CNP : %2 are DATE PERSONALE.").arg(m).arg(P("CNP")) + kBreak +
                                  QStringLiteral("Adaugati in SALARIZARE ?") + kBreak + names,
                              kTitle, kYesNoDefaultNo);
        if (answer != corvalt::host::IDYES) {
            Host().messageBox(QStringLiteral("Ati renuntat la introducerea in salarizare a marcii %1 ...").arg(m), kTitle,
                              kInfoIcon);
            return MonthRows::Refused;
        }
    }
    const QString numePren = P("Nume").left(30) + QLatin1Char(' ') + P("Prenume");
    if (!shell::BeginMonthSave(kTitle)) return MonthRows::Refused;
    try {
        ModSQLs::InsCorvaltGol(GCf_A_s, GCf_L_s, m, numePren);
        ModSQLs::InsExtensiiGol(GCf_A_s, GCf_L_s, m);
        ModSQLs::InsBazeCASGol(GCf_A_s, GCf_L_s, m);
        ModSQLs::InsConcStatGol(GCf_A_s, GCf_L_s, m);
        // He starts with the hours of his days in the unit, as the month's opening
        // gives everyone already in it.
        StartMonthHours(m, DateOf(person->Fields()->Item(QStringLiteral("DataUnit"))->Value()),
                        DateOf(person->Fields()->Item(QStringLiteral("DataPlec"))->Value()));
        StartLeaveDays(m, DateOf(person->Fields()->Item(QStringLiteral("DataUnit"))->Value()));
        DBConn->CommitTrans();
    } catch (const corvalt::Error& e) {
        try {
            DBConn->RollbackTrans();
        } catch (const corvalt::Error&) {
        }
        Host().logError(QStringLiteral("[%1]").arg(e.number()) + e.description(),
                        QStringLiteral("frm_DaSal::InitStrictDaSal"));
        Host().messageBox(QStringLiteral("Eroare la adaugarea marcii : %1 ...").arg(m) + kBreak + e.numberAndDescription(),
                          kTitle, kStopIcon);
        return MonthRows::Refused;
    }
    return MonthRows::Ready;
}

QString DaSalLoad::extFields() {
    QString s;
    for (int i = 0; i < kSlots; ++i) {
        if (sbz(kActivSBz, i) <= 0) continue;
        s += QStringLiteral(",SalBz%1").arg(i);
        if (sbz(kPrSBz, i) > 0) s += QStringLiteral(",Pr_SalBz%1").arg(i);
    }
    for (int i = 0; i < kSlots; ++i) {
        if (sp(kActivSp, i) <= 0) continue;
        s += QStringLiteral(",Neac_Sp%1").arg(i);
        if (sp(kPrSp, i) > 0) {
            s += QStringLiteral(",Pr_Sp%1").arg(i);
            if (sp(kSFLSp, i) > 0) s += QStringLiteral(",SFL_Sp%1").arg(i);
            if (sp(kPrSp, i) > 2 && sp(kPeOreSp, i) > 0) s += QStringLiteral(",Ore_Sp%1").arg(i);
        } else if (sp(kSFZSp, i) > 0) {
            s += QStringLiteral(",SFZ_Sp%1").arg(i);
        }
        s += QStringLiteral(",Sum_Sp%1").arg(i);
    }
    if (num0(GCf_CuRealiz) > 0) s += QStringLiteral(",CuReal");
    if (num0(GCf_CuExcGarda) > 0 && num0(GCf_CuOreGarda) > 0) s += QStringLiteral(",ExcGarda,BazaGarda");
    if (GCf_CuL285 != 0) s += QStringLiteral(", SalBaza_L118, SalBaza_S");
    s += QStringLiteral(",ModKConc,BzConc,MedZCo1");
    if (num0(GCf_CuAvans) > 0 && num0(GCf_CuAvansPlan) > 0) {
        s += QStringLiteral(",AvaPlan");
        if (num0(GCf_CuPrAvans) > 0) s += QStringLiteral(",PrAva");
    }
    s += QStringLiteral(", AlteDedEf,PrimaSanDedLCEf ");
    return s;
}

}  // namespace corvalt::staff
