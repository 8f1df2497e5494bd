#include "declarations/frmC_DeclValidari.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/DBPersistEx.h"
#include "shell/Globals.h"
#include "shell/modDeclaratii.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using corvalt::Value;


int32_t DeclValidMode = 0;

namespace {

const QString kName = QStringLiteral("frmC_DeclValidari");

// The mark of a rule that found something: 9 x 16 pixels.
const QPixmap& errorMark() {
    static const QPixmap mark = [] {
        QPixmap p(9, 16);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(200, 0, 0));
        g.drawRect(3, 1, 3, 10);
        g.drawRect(3, 12, 3, 3);
        return p;
    }();
    return mark;
}

bool truthy(const Value& v) {
    if (v.isNull() || v.isEmpty()) return false;
    if (v.type() == Value::Type::Boolean) return v.toBool();
    if (v.isNumeric()) return v.toDouble() != 0;
    return v.toText().trimmed().toDouble() != 0;
}

}  // namespace

frmC_DeclValidari::frmC_DeclValidari(QWidget* parent) : wfForm(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Validari de consistenta a datelor"));
    setAttribute(Qt::WA_DeleteOnClose, false);
}

frmC_DeclValidari::~frmC_DeclValidari() {
    Host().logDebug(QStringLiteral("Ofrm_DeclValidari::Form_Terminate()"));
}

bool frmC_DeclValidari::Init() {
    Host().logDebug(objectName() + QStringLiteral("::Form_Load()"));
    try {
        LoadForm();
        DeclValidMode = 0;
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la interogare ..."), objectName(),
                               QStringLiteral("LoadForm()"), -1, 16);
        modDeclaratii::HideWaitMsg();
        return false;
    }
    modDeclaratii::HideWaitMsg();
    return true;
}

void frmC_DeclValidari::LoadForm() {
    Host().logDebug(objectName() + QStringLiteral("::LoadForm()"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(8, 8, 8, 8);
    lbCaption = new QLabel(this);
    lbCaption->setObjectName(QStringLiteral("lbCaption"));
    ShDBGrid = new QFrame(this);
    ShDBGrid->setObjectName(QStringLiteral("ShDBGrid"));
    ShDBGrid->setFrameShape(QFrame::Box);
    auto* inner = new QVBoxLayout(ShDBGrid);
    inner->setContentsMargins(4, 4, 4, 4);
    DBGrid = new lattora::DBGrid(ShDBGrid);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    inner->addWidget(DBGrid);
    xPrint = new corvalt::print::TabulorGrid(this);
    xPrint->setObjectName(QStringLiteral("xPrint"));
    xPrint->hide();
    main->addWidget(lbCaption);
    main->addWidget(ShDBGrid, 1);
    resize(640, 420);
    CommonObjPropHnd::CenterForm(this);
    wfZorvexInterface::SetTextLCD(QString());
    Actions()->DisableEvents = true;
    Actions()->Append(QStringLiteral("MainF1"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("MainF3"), 114, QStringLiteral("Check"), false, true, true);
    Actions()->Append(QStringLiteral("MainM2"), 125, QStringLiteral("UnCheck All"), false, true, true);
    Actions()->Append(QStringLiteral("MainM3"), 126, QStringLiteral("Initializare"), false, true, true);
    Actions()->Append(QStringLiteral("MainF9"), 120, QStringLiteral("Generare"), false, true, true);
    Actions()->Append(QStringLiteral("MainF10"), 121, QStringLiteral("Renunt"), false, true, true);
    Actions()->DisableEvents = false;
    lbCaption->setText(QStringLiteral("Validari posibile (perioada %1.%2)").arg(GCf_L_s).arg(GCf_A_s));
    modDeclaratii::SetBkColor(this, 0);
    connect(DBGrid, &lattora::DBGrid::DblClick, this, [this] { GridDoubleClick(); });
    Requery_DBGrid(modDeclaratii::DeclValidSet);
    FinishLoad();
}

QString frmC_DeclValidari::SubstituteRule(const QString& text) {
    return modDeclaratii::Substitute(
        text, modDeclaratii::MonthReplacements({QStringLiteral("@pXA11"), QStringLiteral("@pXA1"),
                                                QStringLiteral("@pXA2"), QStringLiteral("@CodUnit"),
                                                QStringLiteral("@AN"), QStringLiteral("@LN"),
                                                QStringLiteral("@ZiNorm"), QStringLiteral("@InArh"),
                                                QStringLiteral("@ZiCalendar")}));
}

void frmC_DeclValidari::Requery_DBGrid(int32_t kind) {
    Host().logDebug(objectName() + QStringLiteral("::Requery_DBGrid()"));
    wfZorvexInterface::SetTextLCD(QString());
    wfZorvexInterface::SetBusy(false);
    try {
        definitions_.clear();
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT PValue Descriere, 1 Validez, '' isErr,CData,0 nrErr FROM resParam WHERE ResID='") +
            (kind == 1 ? QStringLiteral("Corvalt.DeclCASValid") : QStringLiteral("Corvalt.DeclSomajValid")) +
            // The rules in the order they were added, on either engine (the server keeps
            // no order of its own for rows a statement does not sort).
            QStringLiteral("' ORDER BY ID"));
        if (!rs) throw corvalt::Error(5, objectName(), QStringLiteral("Lista regulilor nu s-a putut citi"));
        rs->setCacheUpdate(true);
        rs->Fields()->Item(Value(QStringLiteral("Validez")))->setDataType(stravon::adBoolean);
        rs->Fields()->Item(Value(QStringLiteral("CData")))->setVisible(false);
        rs->Fields()->Item(Value(QStringLiteral("nrErr")))->setVisible(false);
        auto descriere = rs->Fields()->Item(Value(QStringLiteral("Descriere")));
        if (!rs->IsEmpty()) {
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
                descriere->setValue(Value(SubstituteRule(descriere->Value().toText())));
            rs->MoveFirst();
        }
        rules_ = rs;
        position_ = 0;
        rs->Events().Move = [this] { followMove(); };
        DBGrid->setRedraw(false);
        DBGrid->setDBDataSource(rules_);
        DBGrid->setAutoSizeColumn(0);
        corvalt::flexgrid::FlexGrid* flex = DBGrid->hFlex();
        for (int32_t r = flex->FixedRows(); r < flex->Rows(); ++r) flex->setRowHeight(r, 480);
        DBGrid->setRedraw(true);
        followMove();
    } catch (const corvalt::Error& e) {
        rules_.reset();
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare interogare ..."), objectName(),
                               QStringLiteral("Requery_DBGrid(%1)").arg(kind), -1, 16);
        throw;
    }
}

bool frmC_DeclValidari::ticked() const {
    return rules_ && !rules_->Eof() && !rules_->Bof() && truthy(rules_->GetFldAsDecimal(QStringLiteral("Validez")));
}

void frmC_DeclValidari::followMove() {
    if (!rules_ || rules_->IsEmpty() || rules_->Eof() || rules_->Bof()) return;
    position_ = rules_->RecNo();
    try {
        if (auto a = Actions()->Item(QStringLiteral("MainF3")))
            a->setCaption(ticked() ? QStringLiteral("Uncheck") : QStringLiteral("Check"));
    } catch (const corvalt::Error&) {
        // the caption stays as it was
    }
}

void frmC_DeclValidari::MainF3() {
    if (DeclValidMode == 1 || !rules_ || rules_->IsEmpty()) return;
    auto action = Actions()->Item(QStringLiteral("MainF3"));
    const bool check = action->Caption() == QLatin1String("Check");
    rules_->Move(position_);
    rules_->Fields()->Item(Value(QStringLiteral("Validez")))->setValue(Value(check));
    DBGrid->Refresh();
    action->setCaption(check ? QStringLiteral("Uncheck") : QStringLiteral("Check"));
}

void frmC_DeclValidari::MainM2() {
    if (DeclValidMode == 1 || !rules_) return;
    auto action = Actions()->Item(QStringLiteral("MainM2"));
    const bool check = action->Caption() == QLatin1String("Check All");
    if (!rules_->IsEmpty()) {
        rules_->setEnableListener(false);
        auto validez = rules_->Fields()->Item(Value(QStringLiteral("Validez")));
        for (rules_->MoveFirst(); !rules_->Eof(); rules_->MoveNext()) validez->setValue(Value(check));
        rules_->Move(position_);
        rules_->setEnableListener(true);
        DBGrid->Refresh();
    }
    action->setCaption(check ? QStringLiteral("Uncheck All") : QStringLiteral("Check All"));
}

void frmC_DeclValidari::MainM3() {
    Host().logDebug(objectName() + QStringLiteral("::MainM3()"));
    if (DeclValidMode != 1) return;
    try {
        Requery_DBGrid(modDeclaratii::DeclValidSet);
    } catch (const corvalt::Error&) {
        // reported; the list stays empty
        DBGrid->setDBDataSource(nullptr);
    }
    if (auto a = Actions()->Item(QStringLiteral("MainM2"))) a->setCaption(QStringLiteral("UnCheck All"));
    DeclValidMode = 0;
}

void frmC_DeclValidari::MainF9() {
    if (DeclValidMode == 1 || !rules_) return;
    if (!rules_->IsEmpty()) {
        auto validez = rules_->Fields()->Item(Value(QStringLiteral("Validez")));
        auto cdata = rules_->Fields()->Item(Value(QStringLiteral("CData")));
        auto nrErr = rules_->Fields()->Item(Value(QStringLiteral("nrErr")));
        int32_t number = 0;
        for (rules_->MoveFirst(); !rules_->Eof(); rules_->MoveNext()) {
            ++number;
            if (!truthy(validez->Value())) continue;
            const QString definition = SubstituteRule(cdata->Value().toText());
            definitions_[number] = definition;
            int32_t found = 0;
            try {
                auto rs = DBPersistEx::DBRstCreate(definition, DBConn);
                if (!rs) throw corvalt::Error(5, objectName(), QStringLiteral("Definitie nevalida"));
                found = rs->IsEmpty() ? 0 : rs->RecCount();
                rs->CloseRecordset();
            } catch (const corvalt::Error& e) {
                // A rule that cannot run is told, and the others still run.
                modDeclaratii::ShowErr(e,
                                       QStringLiteral("Regula nu poate fi verificata: ") +
                                           rules_->GetFldAsString(QStringLiteral("Descriere")),
                                       objectName(), QStringLiteral("MainF9()"), -1, 48);
            }
            nrErr->setValue(Value(found));
            Host().logDebug(QStringLiteral("rst.Fields('nrErr').Value=%1").arg(found));
        }
        rules_->MoveLast();
        DBGrid->Refresh();
        drawMarks();
    }
    DeclValidMode = 1;
}

void frmC_DeclValidari::drawMarks() {
    if (!rules_ || rules_->IsEmpty()) return;
    const auto column = DBGrid->GetColumnForField(QStringLiteral("isErr"));
    if (!column) return;
    corvalt::flexgrid::FlexGrid* flex = DBGrid->hFlex();
    const int32_t oldRow = flex->Row(), oldCol = flex->Col();
    const int32_t count = rules_->RecCount();
    const int32_t nrErr = rules_->Fields()->Item(Value(QStringLiteral("nrErr")))->index32();
    for (int32_t r = 0; r < count; ++r) {
        const int32_t gridRow = flex->FixedRows() + r;
        if (gridRow >= flex->Rows()) break;
        flex->setRow(gridRow);
        flex->setCol(column->FlexCol());
        flex->setCellPictureAlignment(4);
        flex->setCellPicture(rules_->MatrixValue(r, nrErr).toDouble() != 0 ? errorMark() : QPixmap());
    }
    flex->setRow(oldRow);
    flex->setCol(oldCol);
}

bool frmC_DeclValidari::marked(int32_t row) const {
    const auto column = DBGrid->GetColumnForField(QStringLiteral("isErr"));
    if (!column) return false;
    corvalt::flexgrid::FlexGrid* flex = DBGrid->hFlex();
    const int32_t oldRow = flex->Row(), oldCol = flex->Col();
    flex->setRow(flex->FixedRows() + row);
    flex->setCol(column->FlexCol());
    const bool on = !flex->CellPicture().isNull();
    flex->setRow(oldRow);
    flex->setCol(oldCol);
    return on;
}

void frmC_DeclValidari::GridDoubleClick() {
    if (!rules_ || rules_->IsEmpty()) return;
    rules_->Move(position_);
    if (DeclValidMode == 0) {
        MainF3();
        return;
    }
    if (rules_->GetFldAsDouble(QStringLiteral("nrErr")) == 0) return;
    const auto kept = definitions_.find(position_ + 1);
    if (kept == definitions_.end()) return;
    const QString description = rules_->GetFldAsString(QStringLiteral("Descriere"));
    try {
        if (detail_) detail_->CloseRecordset();
        detail_ = DBPersistEx::DBRstCreate(kept->second, DBConn);
        if (!detail_) return;
        xPrint->Clear(3);
        xPrint->SetWorkSpace(nullptr);
        xPrint->SetMargins(25, 150, 0, 150);
        xPrint->HideCols(0, 0, true);
        xPrint->SetRowHeight(0, 100);
        modDeclaratii::SetDBRstToGrid(xPrint, detail_);
        xPrint->SetCellAlignment(2, 0, 1, 1, 1);
        xPrint->SetCellAlignment(2, 1, 1, 1, 4);
        xPrint->SetHeaderText(1, 2, description, 8, false);
        xPrint->PrintPreview(1, QString());  // ShowPrintPreview(0, 1, "", "", "")
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la afisarea erorilor gasite ..."), objectName(),
                               QStringLiteral("DBGrid_DblClick()"), -1, 48);
    }
}

void frmC_DeclValidari::Actions_OnExecute(wfAction* action) {
    const QString& name = action->Name();
    if (name == QLatin1String("MainF10")) {
        Actions()->DisableEvents = true;
        close();
        return;
    }
    if (name == QLatin1String("MainF1"))
        wfZorvexInterface::ShowHelp(HelpTopic());
    else if (name == QLatin1String("MainF3"))
        MainF3();
    else if (name == QLatin1String("MainM2"))
        MainM2();
    else if (name == QLatin1String("MainM3"))
        MainM3();
    else if (name == QLatin1String("MainF9"))
        MainF9();
    raise();
    activateWindow();
}

bool frmC_DeclValidari::QueryUnload() {
    Host().logDebug(objectName() + QStringLiteral("::Form_QueryUnload()"));
    modDeclaratii::ShowWaitMsg(QStringLiteral("Asteptati... se inchide macheta!"));
    return true;
}

void frmC_DeclValidari::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    if (!event->isAccepted()) return;
    Host().logDebug(objectName() + QStringLiteral("::Form_Unload(..."));
    UnloadForm();
}

void frmC_DeclValidari::UnloadForm() {
    Host().logDebug(objectName() + QStringLiteral("::UnloadForm()"));
    if (DBGrid) DBGrid->setDBDataSource(nullptr);
    if (rules_) {
        rules_->Events().Move = nullptr;
        rules_->CloseRecordset();
        rules_.reset();
    }
    if (detail_) {
        detail_->CloseRecordset();
        detail_.reset();
    }
    // The wait of the closing ends here, its window too.
    modDeclaratii::HideWaitMsg();
}

}  // namespace corvalt::declarations
