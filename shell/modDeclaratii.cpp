/*
 * Reads the unit's and the month's figures from the database, reports errors and progress, dresses
 * forms and grids, and fills SQL templates for the working month. A template travels in three
 * steps: TemplateForMonth or TemplateAnyRow fetches its text, MonthReplacements pairs the
 * placeholders with their values through PlaceholderValue, and Substitute puts the values in. The
 * queries depend on the program's globals for the connection, the unit, the year, the month and
 * the archive switch, so these must be set first. Work done in a savepoint can end in
 * ReleaseInWorkingMonth, which confirms that the configured month is still the one in the globals,
 * or in RollbackAfterFailure when an error came up.
 */
#include "shell/modDeclaratii.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QWidget>

#include <cmath>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/CellEditor.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/OthersUtils.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::shell {

using corvalt::Value;

namespace modDeclaratii {

std::shared_ptr<stravon::DBRecordset> RstDateUnit;
// The last norm that GetZiNorm obtained; a failed call leaves the earlier value in place.
int16_t DeclZiNorm = 0;
int32_t DeclValidSet = 0;
int16_t GridEditing = 0;

namespace {

const QString kModule = QStringLiteral("modDeclaratii");

// The error as Execute raises it, or the failure of a routine of ours.
corvalt::Error unknownError(const char* what) {
    return corvalt::Error(5, kModule, QString::fromUtf8(what));
}

// A field's property value, empty when the field has none of that name.
QString propertyText(stravon::DBField& f, const char* name) {
    if (!f.hasProperties()) return QString();
    try {
        const auto p = f.Properties()->Item(Value(QString::fromLatin1(name)));
        return p ? p->Value().toText() : QString();
    } catch (const corvalt::Error&) {
        return QString();
    }
}

bool readsAsNumber(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok && !text.trimmed().isEmpty();
}

// A month parameter as an SQL number ("1234.5"), 0 when it is not set.
QString numberLiteral(const Value& v) {
    if (v.isNull() || v.isEmpty()) return QStringLiteral("0");
    if (v.isNumeric()) return stravon::SqlLiteral(Value(v.toDouble()));
    bool ok = false;
    const double d = v.toText().trimmed().toDouble(&ok);
    if (!ok) throw corvalt::Error(13, kModule, QStringLiteral("Valoare nenumerica: ") + v.toText());
    return stravon::SqlLiteral(Value(d));
}

}  // namespace

// showBox = -1 logs the error and shows it; any other value only logs it. The box has the caller's
// message as its text and the error number, description and routine as its detail.
void ShowErr(const corvalt::Error& error, const QString& message, const QString& module, const QString& routine,
             int16_t showBox, int32_t style) {
    // A write the month's door refused: its text alone, once.
    if (showBox == -1 && TellIfDoorRefused(error, kTitle)) return;
    Host().logError(QStringLiteral("Eroare : ") + QString::number(error.number()) + QStringLiteral(" - ") +
                    error.description() + QStringLiteral(" [") + error.source() + QStringLiteral("] o-> ") + module +
                    QStringLiteral("::") + routine + QStringLiteral("]"));
    if (showBox == -1)
        wfCommon::MsgBoxEx(message,
                           QString::number(error.number()) + QStringLiteral(" - ") + error.description() +
                               QLatin1Char('\r') + module + QStringLiteral("::") + routine,
                           style, kTitle, 0);
}

// Sets the busy state, the display text and the progress bar together; HideWaitMsg undoes all
// three, so a caller must reach it on its failure paths too.
void ShowWaitMsg(const QString& text) {
    wfZorvexInterface::SetBusy(true);
    wfZorvexInterface::SetTextLCD(text);
    wfZorvexInterface::Wrk().ShowProgress(0, 0, 0, 0);
    wfZorvexInterface::Wrk().SetProgressText(text);
}

void HideWaitMsg() {
    wfZorvexInterface::SetTextLCD(QString());
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::Wrk().HideProgress();
}

// Returns the recordset placed on its first row, or null. The two null cases differ for the user:
// a failed query is only logged, while a month without a row for the unit is announced in a box.
// The archive switch selects the table, and CodFiscal and CNPA read as '0' when they are Null.
std::shared_ptr<stravon::DBRecordset> GetRstDateUnit() {
    Host().logDebug(QStringLiteral("-> modDeclaratii::GetRstDateUnit()"));
    const QString sql =
        QStringLiteral("SELECT DenUnit,COALESCE(CodFiscal,'0') AS CodFiscal,PersFiz,COALESCE(CNPA,'0') AS CNPA,Rj,Rn,Ra,"
                       "AdrLoc,AdrStr,AdrNr,AdrBL,AdrSc,AdrEt,AdrAp,AdrSect,AdrCP,adrJud,COALESCE(CodJud,'') AS CodJud,"
                       "Telefon,fax,Email,Banca,Filiala,ContBancar FROM ") +
        (InArh ? QStringLiteral("ArhCFGCorvalt") : QStringLiteral("CFGCorvalt")) + QStringLiteral(" WHERE CodNod='") +
        QString::number(CCod_Unit) + QStringLiteral("' AND Sters=0 AND AnDeLucru=") + QString::number(GCf_A_s) +
        QStringLiteral(" AND LunaDeLucru=") + QString::number(GCf_L_s);
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        if (!DBConn) throw unknownError("Conexiunea nu este deschisa");
        rs = DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        ShowErr(e, QStringLiteral("Eroare la obtinerea datelor angajatorului ..."), kModule,
                QStringLiteral("GetRstDateUnit()"), 0, 64);
        return nullptr;
    }
    if (!rs || rs->IsEmpty()) {
        wfCommon::MsgBoxEx(QStringLiteral("Datele angajatorului (CF,RC,Adresa...) nu sunt initializate pentru luna ") +
                               QString::number(GCf_L_s) + QStringLiteral(" anul ") + QString::number(GCf_A_s) +
                               QStringLiteral("!"),
                           QString(), 64, kTitle, 0);
        return nullptr;
    }
    rs->MoveFirst();
    Host().logDebug(QStringLiteral("<- modDeclaratii::GetRstDateUnit()"));
    return rs;
}

QString UnitCountyCode() {
    const auto rs = DBConn->Execute(
        QStringLiteral("SELECT AdrJud FROM ") + (InArh ? QStringLiteral("ArhCFGCorvalt") : QStringLiteral("CFGCorvalt")) +
        QStringLiteral(" WHERE CodNod='") + QString::number(CCod_Unit) + QStringLiteral("' AND Sters=0 AND AnDeLucru=") +
        QString::number(GCf_A_s) + QStringLiteral(" AND LunaDeLucru=") + QString::number(GCf_L_s));
    if (!rs || rs->Eof()) return QString();
    const Value typed = rs->Fields()->Item(0)->Value();
    QString county = typed.isNull() || typed.isEmpty() ? QString() : typed.toText();
    if (county.trimmed().isEmpty()) return QString();
    const QString code = OthersUtils::GetJudetCod2(county);
    return code == QLatin1String("XX") || code == QLatin1String("??") ? QString() : code;
}

int16_t CalendarZiNorm() {
    // The working days the month's calendar gave its parameters (the calendar window
    // keeps them there on its confirmation, the month's opening from the calendar it writes).
    auto rs = DBConn->Execute(QStringLiteral("SELECT ZiNorm FROM ") + DBUtils::MonthTable(QStringLiteral("CfgLuna")) +
                              DBUtils::MonthWhere());
    if (rs && !rs->IsEmpty()) {
        rs->MoveFirst();
        const Value v = rs->Fields()->Item(QStringLiteral("ZiNorm"))->Value();
        // Only a value above 0 counts as set, and a fraction is rounded: 20.5 gives 21. Otherwise
        // the norm held in the globals is the answer.
        if (!v.isNull() && !v.isEmpty() && v.toDouble() > 0) return int16_t(std::lround(v.toDouble()));
    }
    return int16_t(GCf_ZiNorm);
}

// A row in pZileLuna for the unit and month takes precedence; without one CalendarZiNorm decides.
// The result is returned and also kept in DeclZiNorm. An error is logged without a box and gives
// 0, so 0 can mean that the norm could not be read.
int16_t GetZiNorm() {
    Host().logDebug(QStringLiteral("modDeclaratii::GetZiNorm()"));
    try {
        if (!DBConn) throw unknownError("Conexiunea nu este deschisa");
        auto rs = DBConn->Execute(QStringLiteral("SELECT ZiNorm FROM pZileLuna WHERE Cod_Unit=") +
                                  QString::number(CCod_Unit) + QStringLiteral(" AND AN=") + QString::number(GCf_A_s) +
                                  QStringLiteral(" AND LN=") + QString::number(GCf_L_s));
        int16_t norm = 0;
        if (rs && !rs->IsEmpty()) {
            rs->MoveFirst();
            norm = int16_t(rs->GetFldAsLong(QStringLiteral("ZiNorm")));
        } else {
            norm = CalendarZiNorm();
        }
        DeclZiNorm = norm;
        return norm;
    } catch (const corvalt::Error& e) {
        ShowErr(e, QStringLiteral("Eroare in obtinerea zilelor lucratoare in luna ..."), kModule,
                QStringLiteral("GetZiNorm()"), 0, 64);
        return 0;
    }
}

// Colours the form and its descendants at any depth. A DBTextBox takes its colour through its own
// property, labels, buttons and frames through the palette, and other widgets are left as they
// are.
void SetBkColor(QWidget* form, int32_t index) {
    if (!form) return;
    Host().logDebug(form->objectName() + QStringLiteral("::SetBkColor(") + form->objectName() + QLatin1Char(',') +
                    QString::number(index) + QLatin1Char(')'));
    const QColor colour = modGenerals::RowQColor(index);
    auto paint = [&colour](QWidget* w) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, colour);
        w->setPalette(p);
    };
    paint(form);
    // A plain widget does not paint its palette's background unless this is switched on.
    form->setAutoFillBackground(true);
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (auto* box = qobject_cast<fernholt::DBTextBox*>(w)) {
            box->setBackColor(corvalt::widgets::OleColor(modGenerals::RowColor(index)));
        } else if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || w->inherits("QFrame")) {
            paint(w);
        }
    }
}

void SetNumericOnly(QWidget* box, int16_t flag) {
    if (auto* bound = qobject_cast<fernholt::DBTextBox*>(box)) {
        bound->setNumberOnly(flag != 0);
        return;
    }
    auto* edit = qobject_cast<QLineEdit*>(box);
    if (!edit) return;
    if (flag != 0) {
        // The pattern accepts digits and the empty text, but no sign, point or blank. The box
        // becomes the validator's parent, so the validator goes with it.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    } else {
        const QValidator* v = edit->validator();
        // QLineEdit does not delete a validator that is taken off. It is detached first and
        // deleted afterwards, so the box never points to a destroyed object.
        edit->setValidator(nullptr);
        delete v;
    }
}

void SelAllText(QWidget* control) {
    auto* box = qobject_cast<fernholt::DBTextBox*>(control);
    if (!box) return;
    box->setSelStart(0);
    box->setSelLength(int32_t(box->Text().length()));
}

int16_t UpperKey(int16_t code) {
    // The cast through uint16_t keeps codes above 32767, which are negative in an int16_t, on
    // their own character.
    const QChar c{char16_t(uint16_t(code))};
    const QChar upper = c.toUpper();
    return int16_t(upper.unicode());
}

// Runs the column's validation for a cell still being edited. It does nothing unless the grid has
// a State other than 0, an active column and a visible editor.
void ValidateGridEdit(lattora::DBGrid* grid) {
    if (!grid || grid->State() == 0) return;
    const auto column = grid->ActiveColumn();
    if (!column) return;
    lattora::CellEditor* editor = column->EditControl();
    if (!editor || !editor->control() || !editor->control()->isVisible()) return;
    bool cancel = true;
    column->mEditControl_Validate(cancel);
}

// Pads to the width but never cuts: a longer text comes back whole. "12" in width 5 becomes three
// blanks and "12", or "12" and three blanks when leftAlign is not 0.
QString alignBuf(const QString& text, int32_t width, int16_t leftAlign) {
    const QString blanks(std::max<qsizetype>(0, width - text.length()), QLatin1Char(' '));
    return leftAlign != 0 ? text + blanks : blanks + text;
}

QString GridNumber(double value) {
    const double whole = std::round(value);
    QString digits = QString::number(std::fabs(whole), 'f', 0);
    // Works from the right, so an insertion does not shift the places still to come: 1234567
    // becomes "1234.567" and then "1.234.567". The sign is added afterwards and so never gets a
    // point behind it.
    for (qsizetype i = digits.length() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char('.'));
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}

// Row 0 takes the captions, and the data starts at row 1 and column 1 whatever the grid already
// holds, so it is meant for a grid without data of its own. Hidden fields get no column.
void SetDBRstToGrid(corvalt::print::TabulorGrid* grid, const std::shared_ptr<stravon::DBRecordset>& rs) {
    if (!grid || !rs) return;
    std::vector<std::shared_ptr<stravon::DBField>> visible;
    for (const auto& f : *rs->Fields())
        if (f->Visible()) visible.push_back(f);
    grid->InsertCols(grid->GetColCount() + 1, int(visible.size()));
    int32_t count = 0;
    if (!rs->IsEmpty()) {
        rs->MoveLast();
        rs->MoveFirst();
        count = std::max(0, rs->RecCount());
    }
    if (count > 0 && !grid->InsertRows(grid->GetRowCount() + 1, count))
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la alocare de randuri ..."),
                           QStringLiteral("modDeclaratii::SetDBRstToGrid"), 48, kTitle, 0);
    for (size_t k = 0; k < visible.size(); ++k) {
        const QString caption = visible[k]->Caption().isEmpty() ? visible[k]->Name() : visible[k]->Caption();
        grid->SetCellValue(0, int(k) + 1, caption);
    }
    for (int32_t j = 1; j <= count; ++j) {
        for (size_t k = 0; k < visible.size(); ++k) {
            const int col = int(k) + 1;
            try {
                stravon::DBField& f = *visible[k];
                // Grid rows count from 1 and matrix rows from 0. The field is addressed by its own
                // index and not by k, because hidden fields make the two differ: if the first
                // field is hidden, column 1 shows field 1.
                const Value v = rs->MatrixValue(j - 1, f.index32());
                QString text = v.isNull() || v.isEmpty() ? QString() : v.toText();
                bool numeric = v.isNumeric() || readsAsNumber(text);
                // The mere presence of a text in isNumeric switches the grouping on; its content
                // is not looked at. GridNumber rounds to whole units, so 1234.5 is shown as
                // "1.235". Without the property a number keeps its text and only its alignment
                // changes.
                if (!propertyText(f, "isNumeric").isEmpty()) {
                    if (v.isNumeric()) {
                        text = GridNumber(v.toDouble());
                    } else if (readsAsNumber(text)) {
                        text = GridNumber(text.trimmed().toDouble());
                    }
                }
                const QString width = propertyText(f, "WidthInTabulor");
                if (!width.isEmpty()) grid->SetColWidth(col, int(int16_t(width.toInt())));
                grid->SetCellValue(j, col, text);
                if (numeric && !text.isEmpty()) grid->SetCellAlignment(0, 0, j, col, 2);
            } catch (const corvalt::Error&) {
                // a cell that cannot be read is left empty
            }
        }
    }
}

// Keeps the ASCII digits and drops leading zeros: "RO 00123" gives "123". A text of zeros keeps
// one, and a text without digits gives "0", so the result is never empty.
QString FiscalCodeDigits(const QString& code) {
    QString digits;
    for (const QChar c : code)
        if (c.isDigit() && c.unicode() < 128) digits += c;
    while (digits.length() > 1 && digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

// ---------------------------------------------------------------- templates

QString MonthDate() {
    return QStringLiteral("%1-%2-01").arg(GCf_A_s, 4, 10, QLatin1Char('0')).arg(GCf_L_s, 2, 10, QLatin1Char('0'));
}

namespace {
// An empty optional means that no row matched, which callers can tell from a row whose text is
// empty. If several rows match, the first one delivered is used, as the queries set no order.
std::optional<QString> firstCData(const QString& sql) {
    auto rs = DBConn->Execute(sql);
    if (!rs || rs->IsEmpty()) return std::nullopt;
    rs->MoveFirst();
    return rs->GetFldAsString(QStringLiteral("CData"));
}
}  // namespace

// The start date belongs to the validity and the end date does not. A row ending on 2024-03-01 no
// longer serves March 2024, while one starting that day does, so adjoining rows never overlap. A
// Null start counts as the lower bound given by `bound`, a Null end as 9999-12-31.
std::optional<QString> TemplateForMonth(const QString& key, TemplateBound bound) {
    const QString date = QLatin1Char('\'') + MonthDate() + QLatin1Char('\'');
    const QString lower =
        bound == TemplateBound::Pension ? QStringLiteral("'1900-01-01'") : QStringLiteral("'2000-01-01'");
    // ISO dates: SQLite compares the texts it keeps, PostgreSQL takes the literals as dates.
    return firstCData(QStringLiteral("SELECT CData FROM resParam WHERE ResID='") + DBUtils::QuoteSql(key) +
                      QStringLiteral("' AND ") + date + QStringLiteral(" >= COALESCE(StartDate,") + lower +
                      QStringLiteral(") AND ") + date + QStringLiteral(" < COALESCE(EndDate,'9999-12-31')"));
}

std::optional<QString> TemplateAnyRow(const QString& key) {
    return firstCData(QStringLiteral("SELECT CData FROM resParam WHERE ResID='") + DBUtils::QuoteSql(key) +
                      QLatin1Char('\''));
}

// Replaces in the order of the list, and each step works on the result of the one before. A
// placeholder that begins with another must therefore come first: with "@pXA1" ahead of "@pXA11",
// the longer one would become the table name followed by a stray "1".
QString Substitute(QString text, const Replacements& replacements) {
    for (const auto& [placeholder, value] : replacements) text.replace(placeholder, value, Qt::CaseSensitive);
    return text;
}

// Values are returned as bare SQL text, without quotes. The match is exact and case-sensitive,
// which is why "@CASin" and "@CASIn" are both listed. An unknown name raises 5, so a misspelt
// placeholder stops the work here.
QString PlaceholderValue(const QString& p) {
    auto table = [](const char* name) { return DBUtils::MonthTable(QLatin1String(name)); };
    if (p == QLatin1String("@CodUnit")) return QString::number(CCod_Unit);
    if (p == QLatin1String("@AN")) return QString::number(GCf_A_s);
    if (p == QLatin1String("@LN")) return QString::number(GCf_L_s);
    if (p == QLatin1String("@InArh")) return InArh ? QStringLiteral("1") : QStringLiteral("0");
    if (p == QLatin1String("@pXA11")) return table("XA11");
    if (p == QLatin1String("@pXA1")) return table("XA1");
    if (p == QLatin1String("@pXA2")) return table("XA2");
    if (p == QLatin1String("@pCorvalt")) return table("Corvalt");
    if (p == QLatin1String("@pExtensii")) return table("Extensii");
    if (p == QLatin1String("@pCfgLuna")) return table("CfgLuna");
    if (p == QLatin1String("@CfgCorvalt")) return DBUtils::UnitTable();
    // This one queries the database through GetZiNorm, which also updates DeclZiNorm;
    // "@GCf_ZiNorm" below takes the global without a query.
    if (p == QLatin1String("@ZiNorm")) return QString::number(GetZiNorm());
    if (p == QLatin1String("@ZiCalendar")) return QString::number(modGenerals::GetZileLuna(GCf_A_s, GCf_L_s));
    if (p == QLatin1String("@GCf_ZiNorm")) return QString::number(GCf_ZiNorm);
    if (p == QLatin1String("@GCf_SalMin")) {
        const double v = GCf_SalMin.isNull() || GCf_SalMin.isEmpty() ? 0.0 : GCf_SalMin.toDouble();
        return QString::number(v, 'f', 2);  // "#######0.00", always with a point
    }
    if (p == QLatin1String("@NrSMed")) return numberLiteral(GCf_NrSMed);
    if (p == QLatin1String("@SalMed")) return numberLiteral(GCf_SalMed);
    if (p == QLatin1String("@CASin") || p == QLatin1String("@CASIn")) return numberLiteral(GCf_C_CASin);
    if (p == QLatin1String("@Vacant")) return numberLiteral(GCf_Vacant);
    if (p == QLatin1String("@CuDetFB")) return QString::number(GCf_CuDetFB);
    throw corvalt::Error(5, QStringLiteral("modDeclaratii::PlaceholderValue"),
                         QStringLiteral("Parametru necunoscut: ") + p);
}

Replacements MonthReplacements(const QStringList& placeholders) {
    Replacements out;
    for (const QString& p : placeholders) {
        // The switch of the sick-leave details is a placeholder only from January 2006.
        if (p == QLatin1String("@CuDetFB") && GCf_A_s * 12 + GCf_L_s < 24073) continue;
        out.append({p, PlaceholderValue(p)});
    }
    return out;
}

namespace {

// Compares the configured month, read again, with the one in the globals, both as year * 12 +
// month. That gives each month its own number: March 2024 is 24291.
bool workingMonthInUse() {
    return modGenerals::GetAnXLnCFG(CCod_Unit) == int32_t(GCf_A_s) * 12 + GCf_L_s;
}

void tellWorkingMonthChanged() {
    wfCommon::MsgBoxEx(QStringLiteral("S-a schimbat anul / luna de lucru ..."),
                       QStringLiteral("Iesiti din program si reintrati pt. actualizarea parametrilor."), 64,
                       QStringLiteral("Corvalt"), 0);
}

}  // namespace

// True means that the month has moved and the user has already been told, so the caller has only
// to stop.
bool WorkingMonthChanged() {
    if (workingMonthInUse()) return false;
    tellWorkingMonthChanged();
    return true;
}

// Ends the savepoint one way or the other. Archived work skips both the callback and the month
// check and is released at once. Errors are not caught here; the caller can pass the savepoint to
// RollbackAfterFailure.
void ReleaseInWorkingMonth(stravon::DBSavepoint& transaction, bool archived,
                           const std::function<void()>& beforeRecheck) {
    if (!archived) {
        // Runs while the savepoint is still open and before the month is read again, so whatever
        // it writes is undone too if the month has changed.
        if (beforeRecheck) beforeRecheck();
        if (!workingMonthInUse()) {
            // The rollback comes before the message, so the savepoint is not kept open while the
            // box waits for an answer.
            transaction.Rollback();
            tellWorkingMonthChanged();
            return;
        }
    }
    transaction.Release();
}

// Can be called from any failure path: a null savepoint or one already closed is passed over.
void RollbackAfterFailure(stravon::DBSavepoint* transaction) {
    if (!transaction || !transaction->IsOpen()) return;
    try {
        transaction->Rollback();
    } catch (const corvalt::Error&) {
        // the failure reported is the first one
    }
}

}  // namespace modDeclaratii

}  // namespace corvalt::shell
