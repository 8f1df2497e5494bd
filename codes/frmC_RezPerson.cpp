/*
 * Shows the employees a template statement returns for one of two declaration types and writes the
 * chosen one into that declaration's table. Requery_DBGrid is the entry: it builds the window on
 * its first call, expands the template through TemplateText, binds the result to the grid and
 * remembers the type in tipDecl_. A double click or F9 runs MainF9 on the current row, which
 * updates or inserts and then closes the window. A header sort stores order_ and runs
 * Requery_DBGrid again. The outcome is left in the global DeclTakeOverDone and in isNewAsig.
 */
#include "codes/frmC_RezPerson.h"

#include <QCloseEvent>

#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cmath>

#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBPersistEx.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::codes {

using corvalt::Value;

}  // namespace corvalt::codes

namespace corvalt::codes {

// In this window MainF9 and the MainF10 action set it; closeEvent and a MainF9 call without a
// current row leave it as it was.
bool DeclTakeOverDone = false;

namespace {

// A number as an SQL literal: a point for the decimals, no grouping, no exponent.
QString number(double d) {
    // Whole numbers below 1e15 go through qint64, so a 13-digit code is written with all its
    // digits and no exponent.
    if (std::floor(d) == d && std::fabs(d) < 1e15) return QString::number(qint64(d));
    // Other values are rounded to six decimals and lose their trailing zeros: 12.5 gives
    // "12.500000" and then "12.5".
    QString t = QString::number(d, 'f', 6);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    // A value that rounds to a whole number still ends in the point: 3.0000001 gives "3.000000",
    // then "3.", then "3".
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t;
}

QString text(const QString& s) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(s) + QLatin1Char('\'');
}

// A value of the unit's identification: a number when it reads as one, else text.
QString unitValue(const Value& v) {
    // A missing value becomes the bare word NULL, not an empty text.
    if (v.isNull() || v.isEmpty()) return QStringLiteral("NULL");
    if (v.isNumeric()) return number(v.toDouble());
    bool ok = false;
    // The text is read with a decimal point whatever the locale: " 12 " is written as 12, while
    // "12A" and "12,5" do not read as numbers and are written as quoted text.
    const double d = v.toText().trimmed().toDouble(&ok);
    return ok ? number(d) : text(v.toText());
}

// A column of the employer's data of the month (modDeclaratii::RstDateUnit); null
// while no declaration window has read them.
Value unitField(const char* name) {
    // The recordset is shared with the declaration windows, so it is read at its current row and
    // never moved here.
    const auto& unit = modDeclaratii::RstDateUnit;
    if (!unit || unit->IsEmpty() || unit->Eof() || unit->Bof()) return Value::null();
    return unit->Fields()->Item(Value(QString::fromLatin1(name)))->Value();
}

}  // namespace

frmC_RezPerson::frmC_RezPerson(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_RezPerson"));
    setWindowTitle(QStringLiteral("Selectati ..."));
    // The object must outlive its closing: MainF9 still runs after close(), and the opener can
    // read isNewAsig afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

frmC_RezPerson::~frmC_RezPerson() {
    Host().logDebug(QStringLiteral("frm_RezPerson::Form_Terminate()"));
}

void frmC_RezPerson::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    // The base class may refuse the closing; the log entry and the waiting state belong to an
    // accepted one only.
    if (!event->isAccepted()) return;
    Host().logDebug(objectName() + QStringLiteral("::Form_Unload()"));
    Host().statusText(QStringLiteral("Asteptati...Se inchide macheta cu rezumatul angajatilor!"));
    wfZorvexInterface::SetBusy(true);
}

void frmC_RezPerson::LoadForm() {
    // Requery_DBGrid calls this on every run, sorts included. The flag keeps the widgets, actions
    // and connections from being created twice, which would also run each handler twice.
    if (loaded_) return;
    loaded_ = true;
    Host().logDebug(QStringLiteral("frmC_RezPerson::LoadForm()"));
    auto* main = new QVBoxLayout(this);
    lbCaption = new QLabel(this);
    lbCaption->setObjectName(QStringLiteral("lbCaption"));
    DBGrid = new lattora::DBGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->setHeaderHeight(240);
    DBGrid->setRecordSelector(true);
    DBGrid->setSpeedSearch(true);
    DBGrid->setHighLightCurrentRow(false);
    DBGrid->setMultiSelect(false);
    DBGrid->setDirectEdit(false);
    sbMain = new QStatusBar(this);
    sbMain->setObjectName(QStringLiteral("sbMain"));
    sbPanel1 = new QLabel(sbMain);
    sbPanel1->setObjectName(QStringLiteral("sbMain_Panel1"));
    sbMain->addWidget(sbPanel1, 1);
    main->addWidget(lbCaption);
    main->addWidget(DBGrid, 1);
    main->addWidget(sbMain);
    lbCaption->setText(QStringLiteral("Rezumatul angajatilor ") + unitField("denUnit").toText());
    modDeclaratii::SetBkColor(this, 0);
    Actions()->DisableEvents = true;
    // The names given here are the ones Actions_OnExecute compares with, so both places must
    // change together.
    Actions()->Append(QStringLiteral("MainF1"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("MainF9"), 120, QStringLiteral("Select"), false, true, true);
    Actions()->Append(QStringLiteral("MainF10"), 121, QStringLiteral("Renunt"), false, true, true);
    Actions()->DisableEvents = false;
    // tipDecl_ is read at the time of the click, so the handler follows the type of the list last
    // shown.
    connect(DBGrid, &lattora::DBGrid::DblClick, this, [this] { MainF9(tipDecl_); });
    connect(DBGrid, &lattora::DBGrid::HeaderDBLClick, this, [this](int16_t column, int16_t) {
        if (!rs_ || rs_->IsEmpty()) return;
        QMenu popGridSort(this);
        popGridSort.setObjectName(QStringLiteral("popGridSort"));
        QAction* up = popGridSort.addAction(QStringLiteral("Sortare crescatoare"));
        QAction* down = popGridSort.addAction(QStringLiteral("Sortare descrescatoare"));
        // The menu runs until it is closed; dismissed without a choice it returns null, which
        // matches neither item, and the order stays.
        QAction* chosen = popGridSort.exec(QCursor::pos());
        if (chosen == up) mnuGridSort_Click(0, column);
        if (chosen == down) mnuGridSort_Click(1, column);
    });
    CommonObjPropHnd::CenterForm(this);
    wfZorvexInterface::SetTextLCD(QString());
    FinishLoad();
}

// Pass only the two DeclType values: here anything but Unemployment takes the CAS template, while
// MainF9 takes anything but Pension for the unemployment table.
QString frmC_RezPerson::TemplateText(int32_t xTipDecl) const {
    std::optional<QString> found;
    QString where;
    modDeclaratii::Replacements first;
    if (xTipDecl == Unemployment) {
        found = modDeclaratii::TemplateForMonth(QStringLiteral("Corvalt.DeclSomAsigPreia"),
                                                modDeclaratii::TemplateBound::Unemployment);
        where = QStringLiteral(" WHERE pPerson.cod_unit=%1").arg(CCod_Unit);
    } else {
        found = modDeclaratii::TemplateAnyRow(QStringLiteral("Corvalt.DeclCASAsigPreia"));
        where =
            QStringLiteral(" WHERE cod_unit=%1 AND AD=%2 AND LD=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
        // These three placeholders are replaced for the CAS template only; the ones appended
        // further down serve both types.
        first = modDeclaratii::MonthReplacements(
            {QStringLiteral("@NrSMed"), QStringLiteral("@SalMed"), QStringLiteral("@CASIn")});
    }
    // The error is raised inside the try block of Requery_DBGrid, which reports it and closes the
    // window.
    if (!found)
        throw corvalt::Error(1000, QStringLiteral("frmC_RezPerson::Requery_DBGrid"),
                             QStringLiteral("Nu exista sablonul de interogare"));
    first.append({QStringLiteral("{WHERE}"), where});
    first.append(modDeclaratii::MonthReplacements({QStringLiteral("@pCorvalt"), QStringLiteral("@pCfgLuna"),
                                                   QStringLiteral("@AN"), QStringLiteral("@LN"),
                                                   QStringLiteral("@InArh"), QStringLiteral("@CodUnit")}));
    // order_ is empty until a header sort is chosen and brings its own ORDER BY words, so the
    // template must hold {ORDER} where a whole clause can stand or be absent.
    first.append({QStringLiteral("{ORDER}"), order_});
    return modDeclaratii::Substitute(*found, first);
}

std::shared_ptr<stravon::DBRecordset> frmC_RezPerson::Requery_DBGrid(int32_t xTipDecl) {
    Host().logDebug(QStringLiteral("frmC_RezPerson::Requery_DBGrid(%1)").arg(xTipDecl));
    // This has to come first: the grid and the status panel used below exist only after it.
    LoadForm();
    wfZorvexInterface::SetTextLCD(
        QStringLiteral("Se incarca macheta cu angajatii pt. preluarea individuala a datelor ..."));
    wfZorvexInterface::SetBusy(true);
    try {
        auto rs = DBPersistEx::DBRstCreate(TemplateText(xTipDecl), DBConn);
        if (!rs) throw corvalt::Error(1000, QStringLiteral("frmC_RezPerson::Requery_DBGrid"), QString());
        // Both columns are marked as text before the grid is bound. They are searched for by name
        // in the whole field list, without regard to case, so a template that lacks one causes no
        // error.
        for (const char* n : {"MarcaStr", "CNPStr"})
            for (const auto& f : *rs->Fields())
                if (f->Name().compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
                    f->setDataType(stravon::adVarChar);
        if (!rs->IsEmpty()) {
            rs->MoveLast();
            rs->MoveFirst();
        }
        rs->setCacheUpdate(true);
        // rs_ is replaced only once the statement has succeeded. It shares ownership with the
        // caller, who receives the same recordset.
        rs_ = rs;
        DBGrid->setRedraw(false);
        DBGrid->setDBDataSource(rs_);
        // This replaces the header height set in LoadForm, on every run.
        DBGrid->setHeaderHeight(800);
        DBGrid->setAutoSizeColumn(2);
        // The type is stored only after the binding, and F9, the double click and the sort all use
        // it from here on.
        tipDecl_ = xTipDecl;
        DBGrid->setRedraw(true);
        int32_t rows = 0;
        // The rows are counted by walking through them, which ends past the last one. The move
        // back to the first makes it the current row, without which MainF9 would find Eof and do
        // nothing.
        if (!rs_->IsEmpty()) {
            for (rs_->MoveFirst(); !rs_->Eof(); rs_->MoveNext()) ++rows;
            rs_->MoveFirst();
        }
        sbPanel1->setText(QString::number(rows) +
                          QStringLiteral(" angajati la care le difera datele fata de cele inregistrate."));
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare reinterogare rezumat persoane ..."), objectName(),
                               QStringLiteral("Requery_DBGrid(%1)").arg(xTipDecl), 0, 64);
        wfZorvexInterface::SetTextLCD(QString());
        wfZorvexInterface::SetBusy(false);
        // A failed run closes the window, and that includes a run started by a header sort.
        close();
        return nullptr;
    }
    wfZorvexInterface::SetTextLCD(QString());
    wfZorvexInterface::SetBusy(false);
    return rs_;
}

bool frmC_RezPerson::MainF9(int32_t xTipDecl) {
    Host().logDebug(QStringLiteral("frmC_RezPerson::MainF9(%1)").arg(xTipDecl));
    // Without a current row nothing is written and DeclTakeOverDone keeps its value.
    if (!rs_ || rs_->IsEmpty() || rs_->Eof() || rs_->Bof()) return false;
    const bool cas = xTipDecl == Pension;
    const QString table = DBUtils::MonthTable(cas ? QStringLiteral("XA11") : QStringLiteral("XA1"));
    // The three helpers return finished SQL literals, asText with its quotes, so their results are
    // joined into the statements as they are.
    auto asLong = [this](const char* n) { return QString::number(rs_->GetFldAsLong(QLatin1String(n))); };
    auto asDouble = [this](const char* n) { return number(rs_->GetFldAsDouble(QLatin1String(n))); };
    auto asText = [this](const char* n) { return text(rs_->GetFldAsString(QLatin1String(n))); };
    const QString marca = asLong("marca");
    // The code is read as a double because 13 digits exceed 32 bits, while a double holds them
    // exactly.
    const QString cnp = asDouble("CNP");
    // The employee's row of this declaration: the unit, the month and his number and code.
    const QString month = cas ? QStringLiteral(" AND AN=%1 AND LN=%2").arg(GCf_A_s).arg(GCf_L_s)
                              : QStringLiteral(" AND AD=%1 AND LD=%2").arg(GCf_A_s).arg(GCf_L_s);
    // The same condition serves the count and the UPDATE, so the row replaced is the one whose
    // presence was tested.
    const QString row = QStringLiteral(" WHERE cod_unit=%1").arg(CCod_Unit) + month +
                        QStringLiteral(" AND marca=") + marca + QStringLiteral(" AND CNP=") + cnp;
    // July 2004 gives 200407 and is still true, August 2004 gives 200408 and is false. The flag
    // chooses between the columns CIV and NZS in both unemployment statements.
    const bool before2004 = GCf_A_s * 100 + GCf_L_s < 200408;
    try {
        auto exists = DBConn->Execute(QStringLiteral("SELECT count(*) AS N FROM ") + table + row);
        const bool present = exists && !exists->IsEmpty() && exists->GetFldAsLong(QStringLiteral("N")) > 0;
        QString sql;
        if (present) {
            const QString question =
                (cas ? QStringLiteral(
                           "Datele angajatului din Declaratia de CAS a asiguratilor vor fi inlocuite ")
                     : QStringLiteral(
                           "Datele angajatului din Declaratia de Somaj a asiguratilor vor fi inlocuite ")) +
                QStringLiteral("\r\nConfirmati?");
            // A refusal writes nothing and returns with the window still open, so another employee
            // can be chosen.
            if (Host().messageBox(question, kTitle, 36) != corvalt::host::IDYES) {
                DeclTakeOverDone = false;
                return false;
            }
            // It is set before the statement runs, so it tells something about the take-over only
            // when DeclTakeOverDone is true.
            isNewAsig = false;
            if (cas) {
                sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET nume=") + asText("nume");
                // Each name serves both as the column of the declaration and as the field of the
                // list, so the template must deliver fields under these names.
                for (const char* n : {"Norma", "CM", "CV", "PE", "SOM", "TT", "NN", "DD", "SS", "PP"})
                    sql += QStringLiteral(",%1=").arg(QLatin1String(n)) + asLong(n);
                for (const char* n : {"TV", "TVN", "TVD", "TVS", "CASAT", "CASTOT", "BASS"})
                    sql += QStringLiteral(",%1=").arg(QLatin1String(n)) + asDouble(n);
            } else {
                sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET NUME=") + asText("nume") +
                      QStringLiteral(",TC=") + asText("TC") + QStringLiteral(",NON=") + asLong("NON") +
                      QStringLiteral(",NZN=") + asLong("NZN") + QStringLiteral(",BC=") + asDouble("BC") +
                      QStringLiteral(",CID=") + asDouble("CID") +
                      (before2004 ? QStringLiteral(",CIV=") + asDouble("CIV")
                                  : QStringLiteral(",NZS=") + asLong("NZS"));
            }
            sql += row;
        } else {
            // A new row also needs the employer's codes, which an UPDATE leaves as they are
            // stored.
            isNewAsig = true;
            // The employer's codes are numbers in the declaration: their digits.
            const QString cf = modDeclaratii::FiscalCodeDigits(unitField("CodFiscal").toText());
            const QString cnpa = modDeclaratii::FiscalCodeDigits(unitField("CNPA").toText());
            if (cas) {
                sql = QStringLiteral("INSERT INTO ") + table +
                      QStringLiteral(
                          "(cod_unit,CF,CNPA,RJ,RN,RA,cnp,marca,nume,AN,LN,Norma,CM,CV,PE,SOM,TT,NN,DD,SS,"
                          "PP,TV,TVN,TVD,TVS,CASAT,CASTOT,BASS,TIPD,TIPR)  VALUES (") +
                      QString::number(CCod_Unit) + QLatin1Char(',') + cf + QLatin1Char(',') + cnpa +
                      QLatin1Char(',') + text(unitField("Rj").toText()) + QLatin1Char(',') +
                      unitValue(unitField("Rn")) + QLatin1Char(',') + unitValue(unitField("Ra")) +
                      QLatin1Char(',') + cnp + QLatin1Char(',') + marca + QLatin1Char(',') + asText("nume") +
                      QStringLiteral(",%1,%2").arg(GCf_A_s).arg(GCf_L_s);
                // This loop and the next one supply values by position: their names must keep the
                // order of the column list above, from Norma to BASS.
                for (const char* n : {"Norma", "CM", "CV", "PE", "SOM", "TT", "NN", "DD", "SS", "PP"})
                    sql += QLatin1Char(',') + asLong(n);
                for (const char* n : {"TV", "TVN", "TVD", "TVS", "CASAT", "CASTOT", "BASS"})
                    sql += QLatin1Char(',') + asDouble(n);
                // These close the list with 0 for TIPD and an empty text for TIPR.
                sql += QStringLiteral(",0,'')");
            } else {
                // The two column lists differ in order, not just in one name: CIV comes last,
                // while NZS stands before BC. The values below branch on the same flag and must
                // follow the same order.
                sql = QStringLiteral("INSERT INTO ") + table +
                      (before2004
                           ? QStringLiteral(
                                 " (cod_Unit,marca,ld,ad,cf,cnpa,nume,cnp,tc,non,nzn,bc,cid,civ) VALUES (")
                           : QStringLiteral(
                                 " (cod_Unit,marca,ld,ad,cf,cnpa,nume,cnp,tc,non,nzn,nzs,bc,cid) VALUES (")) +
                      QString::number(CCod_Unit) + QLatin1Char(',') + marca +
                      QStringLiteral(",%1,%2,").arg(GCf_L_s).arg(GCf_A_s) + cf + QLatin1Char(',') + cnpa +
                      QLatin1Char(',') + asText("nume") + QLatin1Char(',') + cnp + QLatin1Char(',') +
                      asText("TC") + QLatin1Char(',') + asLong("NON") + QLatin1Char(',') + asLong("NZN") +
                      (before2004 ? QLatin1Char(',') + asDouble("BC") + QLatin1Char(',') + asDouble("CID") +
                                        QLatin1Char(',') + asDouble("CIV")
                                  : QLatin1Char(',') + asLong("NZS") + QLatin1Char(',') + asDouble("BC") +
                                        QLatin1Char(',') + asDouble("CID")) +
                      QLatin1Char(')');
            }
        }
        // The UPDATE and the INSERT both end here, inside the try block, so a failure of either
        // leaves the window open and reports false.
        DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Nu se poate prelua aceasta inregistrare!"), objectName(),
                               QStringLiteral("MainF9(%1)").arg(xTipDecl), 0, 16);
        Host().messageBox(QStringLiteral("Nu se poate prelua aceasta inregistrare!"), kTitle, 16);
        DeclTakeOverDone = false;
        return false;
    }
    // The result is set before close(), so that it is already there for whatever reacts to the
    // closing.
    DeclTakeOverDone = true;
    Actions()->DisableEvents = true;
    close();
    return true;
}

void frmC_RezPerson::mnuGridSort_Click(int16_t index, int16_t column) {
    const auto col = DBGrid->Columns() ? DBGrid->Columns()->Item(column) : nullptr;
    const QString field = col ? col->DataField() : QString();
    // The grid shows number and code as text, and text would sort "10" before "9"; the sort
    // therefore uses the columns Marca and CNP behind them. Item 1 on CNPStr gives "ORDER BY CNP
    // DESC".
    if (field.compare(QLatin1String("MarcaStr"), Qt::CaseInsensitive) == 0)
        order_ = QStringLiteral("ORDER BY Marca");
    else if (field.compare(QLatin1String("CNPStr"), Qt::CaseInsensitive) == 0)
        order_ = QStringLiteral("ORDER BY CNP");
    else
        order_ = QStringLiteral(" ORDER BY ") + field;
    order_ += index == 0 ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    // order_ is kept, so later runs of the list use the same sort until another one is chosen.
    Requery_DBGrid(tipDecl_);
}

void frmC_RezPerson::Actions_OnExecute(wfAction* action) {
    const QString& name = action->Name();
    if (name == QLatin1String("MainF1")) {
        wfZorvexInterface::ShowHelp(HelpTopic());
    } else if (name == QLatin1String("MainF9")) {
        // The result is not needed here: MainF9 closes the window itself on success and leaves it
        // open otherwise.
        MainF9(tipDecl_);
    } else if (name == QLatin1String("MainF10")) {
        // Giving up counts as no take-over, so the flag is cleared before the window closes.
        DeclTakeOverDone = false;
        Actions()->DisableEvents = true;
        close();
    }
}

}  // namespace corvalt::codes
