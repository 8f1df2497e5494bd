/*
 * Writes each tab of the declaration to the month's row with a single UPDATE and, once that
 * succeeds, copies the values into the record in memory. Both public functions go through the same
 * stages: read and check the boxes, gather the column assignments in a RowUpdate, run it under a
 * savepoint, then set the record. An error from the statement is caught, told and turned into a
 * false return. A malformed number raises from BoxNumber ahead of that catch, so it reaches the
 * caller as an exception, with neither row nor record changed.
 */
#include "declarations/DecITMSave.h"

#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

#include "controls/bound/DBCheckBox.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "declarations/DecITMFields.h"
#include "declarations/DecITMValues.h"
#include "declarations/EmployerCodeBox.h"
#include "declarations/modDecITM.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/wfActions.h"

namespace corvalt::declarations::DecITMSave {

using corvalt::Value;
using DecITMValues::BoxNumber;
using DecITMValues::ComboCode;
using DecITMValues::OptionalText;

namespace {

// One UPDATE of the month's row: numbers as checked literals, texts bound.
struct RowUpdate {
    // The SET list built so far, for example CF=0,CNPA=123,Den=?
    QString sets;
    // One value for each question mark in sets, in the same order, because the marks are filled by
    // position.
    std::vector<Value> values;
    // The literal enters the SQL as it stands, so callers pass only checked box numbers,
    // QString::number output, 0, 1 or NULL.
    void number(const char* column, const QString& literal) { add(column, literal); }
    // Adds the mark and its value together, which keeps both sequences in step. An apostrophe in a
    // name needs no escaping, since the text never becomes part of the statement.
    void text(const char* column, const QString& t) {
        add(column, QStringLiteral("?"));
        values.push_back(Value(t));
    }
    void add(const char* column, const QString& v) {
        if (!sets.isEmpty()) sets += QLatin1Char(',');
        sets += QLatin1String(column) + QLatin1Char('=') + v;
    }
    // Needs at least one column added beforehand, or the SET clause would be empty. If Execute
    // throws, Release is skipped and the error goes on to the caller's catch.
    void run() {
        stravon::DBSavepoint transaction(*DBConn);
        stravon::DBStatement st(DBConn, QStringLiteral("UPDATE ") + modDecITM::ItmTable() + QStringLiteral(" SET ") +
                                            sets + modDecITM::MonthCondition());
        st.Execute(values);
        transaction.Release();
    }
};

}  // namespace

bool MainTab(const DecITMFields& f) {
    const bool natural = GCf_PersFiz.isNumeric() && GCf_PersFiz.toDouble() != 0;
    // Every number first: a text that is not one stops the save before any statement.
    const QString cf = EmployerCodeNumber(f.text(QStringLiteral("DBtx_CF")), natural);
    RowUpdate u;
    // Writing 0 to the other column also clears a code left there by a former kind of unit. Code
    // 123 gives CF=0,CNPA=123 when natural is true and CF=123,CNPA=0 when it is false.
    u.number("CF", natural ? QStringLiteral("0") : cf);
    u.number("CNPA", natural ? cf : QStringLiteral("0"));
    const int32_t pref = ComboCode(f.control(QStringLiteral("DBcb_TipUnit")));
    const int32_t suf = ComboCode(f.control(QStringLiteral("DBcb_SufUnit")));
    const int32_t jud = ComboCode(f.control(QStringLiteral("DBcb_JudUnit")));
    // ComboCode gives -1 when nothing is chosen; these three columns take 0 instead.
    u.number("Pref", QString::number(std::max(pref, 0)));
    u.number("Suf", QString::number(std::max(suf, 0)));
    u.number("CodJud", QString::number(std::max(jud, 0)));
    u.number("Sect", BoxNumber(f.text(QStringLiteral("DBtx_SectUnit")), QStringLiteral("DBtx_SectUnit")));
    // Not raised to 0 like the codes above: 0 is a real choice here (the take-over reads it as
    // 0.75), so -1 has to stay distinct as no choice.
    u.number("CodProc", QString::number(ComboCode(f.control(QStringLiteral("DBcb_PrITM")))));
    u.number("Rectif",
             qobject_cast<fernholt::DBCheckBox*>(f.control(QStringLiteral("DBck_Rectif")))->Value() == 1
                 ? QStringLiteral("1")
                 : QStringLiteral("0"));
    // These pairs serve both the statement and the record update further down, so a column added
    // here reaches both.
    const std::pair<const char*, const char*> numbers[] = {{"NrAng", "DBtx_NrAng"},         {"FS", "DBtx_FLS"},
                                                           {"ComDat", "DBtx_ComDat"},       {"ComAch", "DBtx_ComAch"},
                                                           {"ComDatIni", "DBtx_ComDatIni"}, {"ComAchIni", "DBtx_ComAchIni"}};
    for (const auto& [column, box] : numbers) u.number(column, BoxNumber(f.text(QLatin1String(box)), QLatin1String(box)));
    const std::pair<const char*, const char*> texts[] = {
        {"Den", "DBtx_DenUnit"}, {"Loc", "DBtx_LocUnit"},    {"Str", "DBtx_StrUnit"},     {"Nr", "DBtx_NrUnit"},
        {"Bl", "DBtx_BlUnit"},   {"Sc", "DBtx_ScUnit"},      {"Ap", "DBtx_ApUnit"},       {"CP", "DBtx_CPUnit"},
        {"Tel", "DBtx_TelUnit"}, {"Banca", "DBtx_BancaUnit"}, {"IBAN", "DBtx_IBANUnit"},  {"eMail", "DBtx_eMailUnit"},
        {"NRep", "DBtx_NRep"},   {"PRep", "DBtx_PRep"},      {"FRep", "DBtx_FRep"}};
    for (const auto& [column, box] : texts) u.text(column, f.text(QLatin1String(box)));
    try {
        u.run();
    } catch (const corvalt::Error& e) {
        // A refusal by the month's door has already been told to the clerk at this point, so it is
        // neither logged nor shown a second time.
        if (shell::TellIfDoorRefused(e, kTitle)) return false;
        const QString m = QStringLiteral("Eroare la actualizarea datelor principale Ofrm_DeclITM::UpdDeclITM");
        Host().logError(m, e.numberAndDescription());
        wfCommon::MsgBoxEx(m + QStringLiteral("\n\n") + e.numberAndDescription(), QString(), 16, kTitle, 0);
        return false;
    }
    // The record takes what was written; the optional texts one blank when empty.
    f.setRecordNumber(QStringLiteral("CF"), natural ? QStringLiteral("0") : cf);
    f.setRecordNumber(QStringLiteral("CNPA"), natural ? cf : QStringLiteral("0"));
    f.setRecordValue(QStringLiteral("Pref"), Value(std::max(pref, 0)));
    f.setRecordValue(QStringLiteral("Suf"), Value(std::max(suf, 0)));
    f.setRecordValue(QStringLiteral("CodJud"), Value(std::max(jud, 0)));
    // The same text passed this check before the statement ran, so parsing it again does not raise
    // and the field name can stay empty.
    f.setRecordNumber(QStringLiteral("Sect"), BoxNumber(f.text(QStringLiteral("DBtx_SectUnit")), QString()));
    f.setRecordValue(QStringLiteral("CodProc"), Value(ComboCode(f.control(QStringLiteral("DBcb_PrITM")))));
    f.setRecordValue(QStringLiteral("Rectif"),
                   Value(int32_t(qobject_cast<fernholt::DBCheckBox*>(f.control(QStringLiteral("DBck_Rectif")))->Value())));
    for (const auto& [column, box] : numbers)
        f.setRecordNumber(QLatin1String(column), BoxNumber(f.text(QLatin1String(box)), QString()));
    for (const auto& [column, box] : texts) {
        QString t = f.text(QLatin1String(box));
        // The test goes by column name, not box name: an empty Bl becomes one blank in the record,
        // while an empty Den stays empty.
        if (OptionalText(QLatin1String(column)) && t.isEmpty()) t = QStringLiteral(" ");
        f.setRecordValue(QLatin1String(column), Value(t));
    }
    return true;
}

// Reads the liquidator's boxes only when the tick is on. Otherwise the defaults below are written,
// so text still standing in the boxes reaches neither the row nor the record.
bool LiquidatorTab(const DecITMFields& f) {
    const bool ticked = qobject_cast<fernholt::DBCheckBox*>(f.control(QStringLiteral("DBck_Falim")))->Value() == 1;
    const std::pair<const char*, const char*> texts[] = {
        {"DenL", "DBtx_DenLich"}, {"LocL", "DBtx_LocLich"}, {"StrL", "DBtx_StrLich"}, {"NrL", "DBtx_NrLich"},
        {"BlL", "DBtx_BlLich"},   {"ScL", "DBtx_ScLich"},   {"ApL", "DBtx_ApLich"},   {"CPL", "DBtx_CPLich"},
        {"TelL", "DBtx_TelLich"}, {"eMailL", "DBtx_eMailLich"}};
    RowUpdate u;
    QString cfl = QStringLiteral("0"), sect = QStringLiteral("0"), date;
    int32_t county = 0;
    if (ticked) {
        cfl = BoxNumber(f.text(QStringLiteral("DBtx_CFLich")), QStringLiteral("DBtx_CFLich"));
        sect = BoxNumber(f.text(QStringLiteral("DBtx_SectLich")), QStringLiteral("DBtx_SectLich"));
        county = std::max(ComboCode(f.control(QStringLiteral("DBcb_JudLich"))), 0);
        date = qobject_cast<zenthor::TextDate*>(f.control(QStringLiteral("TxFm_DataInLich")))->GetCDateYMD();
        // A date made only of blanks and hyphens counts as none. The stripping works on a
        // temporary copy, so a filled date keeps its hyphens.
        if (date.trimmed().remove(QLatin1Char('-')).isEmpty()) date.clear();
    }
    u.number("Falim", ticked ? QStringLiteral("1") : QStringLiteral("0"));
    u.number("CFL", cfl);
    u.number("CodJudL", QString::number(county));
    u.number("SectL", sect);
    for (const auto& [column, box] : texts) u.text(column, ticked ? f.text(QLatin1String(box)) : QString());
    // NULL has to go in as a literal, because text() would bind it as a string.
    if (date.isEmpty())
        u.number("DataIncL", QStringLiteral("NULL"));
    else
        u.text("DataIncL", date);
    try {
        u.run();
    } catch (const corvalt::Error& e) {
        if (shell::TellIfDoorRefused(e, kTitle)) return false;
        const QString m = QStringLiteral("Eroare la actualizarea datelor lichidatorului Ofrm_DeclITM::UpdLichITM");
        Host().logError(m, e.numberAndDescription());
        wfCommon::MsgBoxEx(m + QStringLiteral("\n\n") + e.numberAndDescription(), QString(), 16, kTitle, 0);
        return false;
    }
    f.setRecordValue(QStringLiteral("Falim"), Value(int32_t(ticked ? 1 : 0)));
    f.setRecordNumber(QStringLiteral("CFL"), cfl);
    f.setRecordValue(QStringLiteral("CodJudL"), Value(county));
    f.setRecordNumber(QStringLiteral("SectL"), sect);
    for (const auto& [column, box] : texts) {
        const QString c = QLatin1String(column);
        QString t = ticked ? f.text(QLatin1String(box)) : QString();
        const bool always = c == QLatin1String("DenL") || c == QLatin1String("LocL") || c == QLatin1String("StrL") ||
                            c == QLatin1String("NrL");
        // Ticked, an empty BlL becomes one blank but an empty DenL stays empty. Unticked, all ten
        // texts become one blank.
        if (t.isEmpty() && (OptionalText(c) || (always && !ticked))) t = QStringLiteral(" ");
        f.setRecordValue(c, Value(t));
    }
    f.setRecordValue(QStringLiteral("DataIncL"), date.isEmpty() ? Value::null() : Value(date));
    return true;
}

}  // namespace corvalt::declarations::DecITMSave
