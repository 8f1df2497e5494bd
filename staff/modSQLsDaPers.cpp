// The personal-data window's statements: the new employee's row, the shown
// employee's row, and his name and index in the working month's pay table.
#include <functional>
#include <optional>

#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modDeclaratii.h"
#include "shell/modApp.h"
#include "staff/ModSQLs.h"
#include "staff/ModSQLsCommon.h"

namespace corvalt::staff {

namespace ModSQLs {

using namespace internal;

namespace {

// Composes, as text, the SQL that stores the personal-data window: the new pPerson row, the update
// of an existing one, the health fund found from the unit's county code, and the name and index in
// the working month's pCorvalt row. The statements are returned to the caller, not run; only the
// fund lookup queries the database. Insert and update share one list of column and value pairs, so
// a column added there reaches both. Unit, year and month come from the globals, so these must be
// set before a builder is called. InsDaPer and UpdDaPer answer a reported failure with an empty
// string, which is not a statement to execute.
const QString kWindow = QStringLiteral("frmC_DaPers");

enum class Empty { Null, Epoch };

// A date box as a literal 'yyyy-mm-dd'; an empty box as NULL, or as 1900-01-01 for
// the birth date, which every employee has (the age of the deductions reads it). A box
// that holds no date raises (the checks refuse it before any statement is made).
QString dateOf(const Form& f, const QString& control, Empty empty) {
    auto* box = qobject_cast<zenthor::TextDate*>(f.controls().Control(control));
    // The control is found by name, so a null cast means that the name does not lead to a date
    // box. Raising here stops the statement before the pointer is used.
    if (!box) raiseMismatch(control + QStringLiteral(" nu este o caseta de data"));
    // An empty box reads as 0000/00/00, which is no calendar date, so it is settled before GetDate
    // is asked. With Empty::Null the column gets NULL, with Empty::Epoch '1900-01-01'.
    if (box->CDateYMD() == QLatin1String("0000/00/00"))
        return empty == Empty::Null ? QStringLiteral("NULL") : text(QStringLiteral("1900-01-01"));
    return dateLiteral(box->GetDate(false));
}

// The columns and values both statements write, in the order of the insertion; the
// modification writes the issuer after the document's dates. The index typed at a
// hire is kept with the rest of the row (the month's pay row takes it from there).
std::vector<std::pair<QString, QString>> personValues(const Form& f, bool update) {
    // Each second member is already a finished SQL fragment (quoted text, number or NULL), because
    // the callers join it into the statement as it stands. A raw box text put here would break the
    // syntax.
    std::vector<std::pair<QString, QString>> v;
    const auto put = [&v](const char* column, const QString& value) { v.emplace_back(QLatin1String(column), value); };
    const auto str = [&f](const char* control) { return f.str(QLatin1String(control)); };
    const auto trimmed = [&f](const char* control) { return text(f.trimmed(QLatin1String(control))); };
    const auto flag = [&f](const char* control) { return f.flag(QLatin1String(control)); };
    const auto code = [&f](const char* control) { return f.code(QLatin1String(control)); };
    const auto lead = [&f](const char* control) { return f.lead(QLatin1String(control)); };
    const auto date = [&f](const char* control, Empty e) { return dateOf(f, QLatin1String(control), e); };
    put("Nume", trimmed("DBtx_Nume(0)"));
    put("Prenume", trimmed("DBtx_Nume(1)"));
    put("Ind", trimmed("DBtx_Ind"));
    put("Anterior", trimmed("DBtx_Nume(2)"));
    put("CNP", str("DBtx_CNP"));
    put("DN_Ok", flag("DBck_AcceptDaNast"));
    // The one date here that asks for Epoch; the other date columns become NULL when their box is
    // empty.
    put("DataNast", date("txDt_DaNast", Empty::Epoch));
    put("Sex", code("DBcb_Sex"));
    put("CPA", str("DBtx_CPA"));
    put("LN_Tara", str("DBtx_LNTara"));
    put("LN_Judet", str("DBtx_LNJud"));
    put("LN_Loc", str("DBtx_LNLoc"));
    put("LN_ESat", flag("DBck_LNSat"));
    put("LN_Sat", str("DBtx_LNSat"));
    // One combo feeds both AI_Tip and AI_DocStrain, so the two columns receive the same code on
    // every save.
    put("AI_Tip", code("DBcb_TipActId"));
    put("AI_DocStrain", code("DBcb_TipActId"));
    put("AI_Ser", str("DBtx_AI(0)"));
    put("AI_Nr", str("DBtx_AI(1)"));
    // AI_Elib is written once on either path: here for the insert, after the two dates for the
    // update. Apart from this, the update flag only changes how the access card is read.
    if (!update) put("AI_Elib", str("DBtx_AI(2)"));
    // An issue date left empty is no date: stored as 1900-01-01 it came back as one.
    put("AI_DatEl", date("txDt_AiDatElib", Empty::Null));
    put("AI_DatEx", date("txDt_AIDatExp", Empty::Null));
    if (update) put("AI_Elib", str("DBtx_AI(2)"));
    put("Adr_Tara", str("DBtx_AdrTara"));
    put("Adr_Jud", str("DBtx_AdrJud"));
    put("Adr_Loc", str("DBtx_AdrLoc"));
    put("Adr_ESat", flag("DBck_AdrSat"));
    put("Adr_Sat", str("DBtx_AdrSat"));
    put("Adr_Sec", lead("DBtx_AdrSec"));
    put("Adr_Str", str("DBtx_AdrStr"));
    // A post code is text: "010101" keeps its 0; none is NULL, as a number 0 was.
    const QString cp = f.trimmed(QStringLiteral("DBtx_Adresa(0)"));
    put("Adr_CP", cp.isEmpty() ? QStringLiteral("NULL") : text(cp));
    const char* const address[] = {"Adr_Nr", "Adr_Bloc", "Adr_Sc", "Adr_Et", "Adr_Ap", "Adr_Tel", "Adr_Mob"};
    // The array index runs one ahead of the column list, since element 0 of DBtx_Adresa is the
    // post code handled above. So i=0 fills Adr_Nr from element 1, and i=6 fills Adr_Mob from
    // element 7.
    for (int i = 0; i < 7; ++i) v.emplace_back(QLatin1String(address[i]), f.str(el("DBtx_Adresa", i + 1)));
    put("Adr_eMail", str("DBtx_eMail"));
    put("Siruta", str("DBtx_Siruta"));
    put("DataPrAnga", date("txDt_PrimAnga", Empty::Null));
    put("DataVen", date("TxDt_DataVen", Empty::Null));
    put("CFven", str("DBtx_CFven"));
    put("DataUnit", date("TxDt_DataUnit", Empty::Null));
    put("CuPrZiLuc", flag("DBck_CuPrZiLuc"));
    put("TipPerAnga", code("DBcb_perAnga"));
    put("DataDurDet", date("TxDt_DataDurDet", Empty::Null));
    put("LuniIntrer", lead("DBtx_LuniIntrer"));
    put("DataDemisie", date("TxDt_DataDemisie", Empty::Null));
    put("Plecat", flag("DBck_Plecat"));
    put("DataPlec", date("txDt_DataPlec", Empty::Null));
    put("ArtPlec", str("DBtx_Plecat(0)"));
    put("LitPlec", str("DBtx_Plecat(1)"));
    put("AliPlec", str("DBtx_Plecat(2)"));
    put("CFplec", str("DBtx_CFplec"));
    put("ObsPlec", str("DBtx_Plecat(3)"));
    // The card number goes into two columns, Marca_alternativa and CodCardAcces, and is read once
    // so that they cannot differ. The modification takes it trimmed, the insertion through str.
    const QString card = update ? trimmed("DBtx_CardAcc") : str("DBtx_CardAcc");
    put("Marca_alternativa", card);
    put("CodCardAcces", card);
    put("DataConfirmare", date("TxDt_DataConfirm", Empty::Null));
    return v;
}

// Common failure path of InsDaPer and UpdDaPer, called from their catch blocks. The error is
// logged first and the dump closed before the message box is shown. The form is empty when opening
// the window itself raised; a null pointer then goes to employeeLine in place of the form. The
// returned empty string is the caller's sign that there is no statement.
QString failed(const char* logText, const std::optional<Form>& form, const corvalt::Error& e,
               Dump& dump) {
    Host().logError(QLatin1String(logText), e.numberAndDescription());
    dump.close();
    Host().messageBox(employeeLine(form ? &*form : nullptr, QStringLiteral("Marca:"), "DBtx_Nume(0)") + kBoxBreak +
                          e.numberAndDescription(),
                      kTitle, 16);
    return QString();
}

// "UPDATE pCorvalt SET <column>='<value>'" of the employee's working-month row.
QString corvaltRow(const char* builder, const char* file, const QString& column,
                   const std::function<QString(const Form&)>& value) {
    // The value callback runs inside the try, so an error raised while it reads the window is
    // reported under the builder's name like any other. It must return a complete SQL literal, as
    // it is placed straight after the equals sign.
    Dump dump(file, builder);
    try {
        const Form f = Form::Of(kWindow);
        // The row is keyed by unit, year, month and employee; dropping the year or the month would
        // spread the change over the employee's other months.
        const QString sql = QStringLiteral("UPDATE pCorvalt SET ") + column + QLatin1Char('=') + value(f) +
                            QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) +
                            QStringLiteral(" AND Anul=") + QString::number(GCf_A_s) +
                            QStringLiteral(" AND Luna=") + QString::number(GCf_L_s) +
                            QStringLiteral(" AND Marca=") + QString::number(f.marca());
        dump.write(QLatin1String(builder) + QLatin1Char('='), sql);
        return sql;
    } catch (const corvalt::Error& e) {
        return failText(QLatin1String(builder), QString(), e, QStringLiteral("Marca:"));
    }
}

}  // namespace

QString InsDaPer() {
    Dump dump("InsDaPer.txt", "InsDaPer");
    // Declared outside the try so that the catch block can still name the employee when the
    // failure comes after the window was opened.
    std::optional<Form> form;
    try {
        form.emplace(Form::Of(kWindow));
        const Form& f = *form;
        QStringList columns{QStringLiteral("Cod_Unit"), QStringLiteral("Marca")};
        QStringList values{QString::number(CCod_Unit), QString::number(f.marca())};
        // Columns and values grow in step, one of each per pair, after Cod_Unit and Marca. The
        // insert matches them by position, so an addition to one list needs its partner in the
        // other.
        for (const auto& [c, v] : personValues(f, false)) {
            columns << c;
            values << v;
        }
        const QString sql = QStringLiteral("INSERT INTO pPerson (") + columns.join(QLatin1Char(',')) +
                            QStringLiteral(") VALUES (") + values.join(QLatin1Char(',')) + QLatin1Char(')');
        dump.write(QStringLiteral("InsDaPer="), sql);
        return sql;
    } catch (const corvalt::Error& e) {
        return failed("[EROARE] ModSQL::InsDaPer generarea sirului de insert date personale- ", form, e,
                      dump);
    }
}

// Gives an empty string when there is nothing to set: no county code for the unit, or no fund of
// the month carrying it. It has no handler, so a database error goes on to the caller.
QString UpdDaPerUnitHealthFund(int32_t marca) {
    const QString code = modDeclaratii::UnitCountyCode();
    if (code.isEmpty()) return QString();
    // MIN settles the case of several funds with the same code: with 7 and 12 matching, 7 is
    // taken. The code is filled in last, so a percent sign in it cannot be mistaken for one of the
    // numbered places.
    const auto fund = DBConn->Execute(
        QStringLiteral("SELECT MIN(Cod_CAsS) FROM pCaseAsS WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Cod_CAsS<>0 "
                       "AND UPPER(TRIM(Codif))='%4'")
            .arg(CCod_Unit)
            .arg(GCf_A_s)
            .arg(GCf_L_s)
            .arg(DBUtils::QuoteSql(code)));
    if (!fund || fund->Eof()) return QString();
    const corvalt::Value found = fund->Fields()->Item(0)->Value();
    // An aggregate without GROUP BY returns a row even when nothing matches, with NULL in it. The
    // end-of-set test above therefore does not catch a missing fund; this one does.
    if (found.isNull() || found.isEmpty()) return QString();
    return QStringLiteral("UPDATE pPerson SET CodCasaSan=") + QString::number(found.toInt32()) +
           QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND Marca=") +
           QString::number(marca);
}

QString UpdDaPer() {
    Dump dump("UpdDaPer.txt", "UpdDaPer");
    std::optional<Form> form;
    try {
        form.emplace(Form::Of(kWindow));
        const Form& f = *form;
        Update u(QStringLiteral("pPerson"));
        for (const auto& [c, v] : personValues(f, true)) u.set(c, v);
        // The pPerson row is keyed by unit and employee alone, with no year or month, so the
        // change holds for whichever month is being worked.
        const QString sql = u.finish(QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) +
                                     QStringLiteral(" AND Marca=") + QString::number(f.marca()));
        Host().logDebug(sql);
        dump.write(QStringLiteral("UpdDaPer="), sql);
        return sql;
    } catch (const corvalt::Error& e) {
        return failed("[EROARE] ModSQL::UpdDaPer la generarea sirului de insert date personale", form, e,
                      dump);
    }
}

QString UpdCorvaltNumePren() {
    return corvaltRow("UpdCorvaltNumePren", "UpdCorvaltNumePren.txt", QStringLiteral("Nume_Pren"), [](const Form& f) {
        // The joined name is cut to 30 characters before it is quoted, so the cut cannot remove
        // the closing quote. A 20-letter surname and the space leave room for 9 letters of the
        // first name.
        return text((f.trimmed(QStringLiteral("DBtx_Nume(0)")) + QLatin1Char(' ') +
                     f.trimmed(QStringLiteral("DBtx_Nume(1)")))
                        .left(30));
    });
}

QString UpdCorvaltInd() {
    // Reads the same box that personValues stores in pPerson.Ind, which keeps the index of the
    // month row in line with the personal one.
    return corvaltRow("UpdCorvaltInd", "UpdCorvaltInd.txt", QStringLiteral("Ind"),
                      [](const Form& f) { return text(f.trimmed(QStringLiteral("DBtx_Ind"))); });
}

}  // namespace ModSQLs

}  // namespace corvalt::staff
