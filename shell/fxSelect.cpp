#include "shell/fxSelect.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "shell/DBPersistEx.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/cxSelectList.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

using corvalt::Value;

namespace {
int toPixelsX(double twips) {
    return int(twips / API::TwipsPerPixelX());
}
int toPixelsY(double twips) {
    return int(twips / API::TwipsPerPixelY());
}
}  // namespace

// ---- SelectGrid ----

SelectGrid::SelectGrid(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("dGrid"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int, int) { emit RowChosen(); });
}

void SelectGrid::setDBDataSource(const std::shared_ptr<stravon::DBRecordset>& rs) {
    rs_ = rs;
    clear();
    columnFields_.clear();
    setRowCount(0);
    setColumnCount(0);
    if (!rs) return;
    auto fields = rs->Fields();
    QStringList captions;
    std::vector<int> widths;
    for (int i = 0; i < fields->Count(); ++i) {
        const auto& f = fields->Item(i);
        if (!f->Visible()) continue;
        columnFields_.push_back(i);
        captions << f->Caption();
        int width = 0;
        if (f->hasProperties())
            width =
                DBUtils::GetPropValue(f->Properties(), QStringLiteral("DisplayWidth"), Value(0)).toInt32();
        widths.push_back(width);
    }
    setColumnCount(int(columnFields_.size()));
    setHorizontalHeaderLabels(captions);
    for (size_t c = 0; c < widths.size(); ++c)
        if (widths[c] > 0) setColumnWidth(int(c), toPixelsX(widths[c]));
    if (rs->IsEmpty()) return;
    int row = 0;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext(), ++row) {
        setRowCount(row + 1);
        for (size_t c = 0; c < columnFields_.size(); ++c)
            setItem(row, int(c), new QTableWidgetItem(fields->Item(columnFields_[c])->Value().toText()));
    }
    if (row > 0) setCurrentCell(0, 0);
}

int SelectGrid::columnWidthTwips(int column) const {
    return int(columnWidth(column) * API::TwipsPerPixelX());
}

bool SelectGrid::MoveToCurrent() {
    if (!rs_ || rowCount() == 0 || rs_->IsEmpty()) return false;
    const int row = std::max(0, currentRow());
    rs_->MoveFirst();
    for (int i = 0; i < row && !rs_->Eof(); ++i) rs_->MoveNext();
    return !rs_->Eof();
}

void SelectGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit RowChosen();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// ---- fxSelect ----

fxSelect::fxSelect(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("fxSelect"));
    setWindowTitle(QStringLiteral("Selectie rezumat "));
    txtFiltru = new fernholt::DBTextBox(this);
    txtFiltru->setObjectName(QStringLiteral("txtFiltru"));
    txtFiltru->setShowButton(true);
    txtFiltru->setGeometry(toPixelsX(120), toPixelsY(60), 300, toPixelsY(300));
    spHeader = new QFrame(this);
    spHeader->setObjectName(QStringLiteral("spHeader"));
    spHeader->setFrameShape(QFrame::HLine);
    spGridBorder = new QFrame(this);
    spGridBorder->setObjectName(QStringLiteral("spGridBorder"));
    spGridBorder->setFrameShape(QFrame::Box);
    dGrid = new SelectGrid(this);
    connect(dGrid, &SelectGrid::RowChosen, this, [this] {
        if (Actions()->Contains(QStringLiteral("actSave")) &&
            Actions()->Item(QStringLiteral("actSave"))->Enabled())
            ChooseRow();
    });
    connect(txtFiltru, &fernholt::DBTextBox::ButtonClick, this, [this] {
        wfZorvexInterface::SetBusy(true);
        RefreshGrid();
        wfZorvexInterface::SetBusy(false);
    });
}

fxSelect::~fxSelect() = default;

std::function<int(const QString&, int)>& fxSelect::ConfirmSave() {
    static std::function<int(const QString&, int)> confirm = [](const QString& text, int flags) {
        return int(wfCommon::MsgBoxEx(text, QString(), flags));
    };
    return confirm;
}

bool fxSelect::Init(cxSelectItem* aSelItem) {
    item_ = aSelItem;
    baseSql_ = DBPersistEx::GetSQLStatement(item_->m_strResCache);
    Actions()->AddStandardAction(QStringLiteral("Select"));
    Actions()->Append(QStringLiteral("actFiltru"), 113, QStringLiteral("Filtru"), false, true, true);
    Actions()->Append(QStringLiteral("actCfg"), 114, QStringLiteral("Config"), true, true, true);
    txtFiltru->setText(item_->Value());
    RefreshGrid();
    FinishLoad();
    bxActivateWindow(this);
    TellHostActive();
    Actions()->show();
    loaded_ = true;
    return true;
}

void fxSelect::RefreshGrid() {
    dGrid->setUpdatesEnabled(false);
    QStringList conditions;
    if (!item_->UsrWhere.isEmpty()) conditions << item_->UsrWhere;
    const QString filter = txtFiltru->Text();
    const QString valueField = item_->ValueFldName.toText();
    if (!filter.isEmpty()) {
        if (item_->ValueIsNumeric()) {
            // A text that is no number matches nothing and never enters the statement.
            QString number = QStringLiteral("NULL");
            try {
                number = QString::number(Value(filter.trimmed()).toDouble(), 'g', 15);
            } catch (...) {
            }
            conditions << valueField + QStringLiteral(" = ") + number;
        } else {
            conditions << valueField + QStringLiteral(" LIKE '") + DBUtils::QuoteSql(filter) +
                              QStringLiteral("%'");
        }
    }
    QString definition = item_->m_strResCache;
    if (!conditions.isEmpty())
        definition = DBPersistEx::SetSQLStatement(definition, QStringLiteral("SELECT  * FROM (") + baseSql_ +
                                                                  QStringLiteral(") t WHERE  ") +
                                                                  conditions.join(QStringLiteral(" AND ")));
    auto rs = DBPersistEx::DBRstCreate(definition, DBConn);
    dGrid->setDBDataSource(rs);
    bool upper = false;
    QString caption;
    if (rs) {
        try {
            upper = DBUtils::GetPropValue(rs->Properties(), QStringLiteral("UpperCaseFilter"), Value(0))
                        .toDouble() != 0;
        } catch (...) {
        }
        if (auto* f = rs->Fields()->find(valueField)) caption = f->Caption();
    }
    txtFiltru->setUpperCase(upper);
    txtFiltru->setCaption(caption);
    if (Actions()->Contains(QStringLiteral("actSave")))
        Actions()->Item(QStringLiteral("actSave"))->setEnabled(rs && !rs->IsEmpty());
    dGrid->setUpdatesEnabled(true);
    resize(width(), height() + 1);
    resize(width(), height() - 1);
}

void fxSelect::ChooseRow() {
    if (!dGrid->MoveToCurrent()) return;
    auto rs = dGrid->DBDataSource();
    for (const auto& f : *rs->Fields()) item_->PairAdd(f->Name())->Value = f->Value();
    const float tx = API::TwipsPerPixelX(), ty = API::TwipsPerPixelY();
    item_->frmLeft = float(x()) * tx;
    item_->frmTop = float(y()) * ty;
    item_->frmHeight = float(height()) * ty;
    item_->frmWidth = float(width()) * tx;
    IsSelected = true;
    Actions()->DisableEvents = true;
    close();
}

void fxSelect::SaveConfig() {
    if (ConfirmSave()(QStringLiteral("Salvam configurarea actuala ?"), 292) != 6) return;
    auto rs = DBPersistEx::DBRstCreate(item_->m_strResOrig, nullptr);
    rs->AddProperty(QStringLiteral("frmHeight"), Value(float(height()) * API::TwipsPerPixelY()));
    rs->AddProperty(QStringLiteral("frmWidth"), Value(float(width()) * API::TwipsPerPixelX()));
    for (int c = 0; c < dGrid->columnCount(); ++c) {
        const int position = dGrid->idxField(c);
        if (position >= rs->Fields()->Count()) continue;  // the definition declares no field there
        rs->Fields()->Item(position)->AddProperty(QStringLiteral("DisplayWidth"),
                                                  Value(int32_t(dGrid->columnWidthTwips(c))));
    }
    const QString text = DBPersistEx::Rst2Res(rs, 1);
    DBConn->Execute(QStringLiteral("UPDATE resParam SET CData = '") + DBUtils::QuoteSql(text) +
                    QStringLiteral("' WHERE ID=") + item_->mIDOnTable.toInvariantString());
}

void fxSelect::OnAction(wfAction* action) {
    const QString& name = action->Name();
    if (name == QLatin1String("actSave")) {
        ChooseRow();
        return;
    }
    if (name == QLatin1String("actFiltru")) {
        wfZorvexInterface::SetBusy(true);
        RefreshGrid();
        wfZorvexInterface::SetBusy(false);
    } else if (name == QLatin1String("actCfg")) {
        SaveConfig();
    }
    bxActivateWindow(this);
}

void fxSelect::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
    if (!loaded_) return;
    const int w = width(), h = height();
    txtFiltru->resize(std::max(10, w - txtFiltru->x() - toPixelsX(100)), txtFiltru->height());
    const int top = txtFiltru->geometry().bottom() + toPixelsY(60);
    spHeader->setGeometry(0, top - toPixelsY(30), w, 2);
    spGridBorder->setGeometry(toPixelsX(30), top, std::max(10, w - toPixelsX(60)),
                              std::max(10, h - top - toPixelsY(30)));
    const QRect b = spGridBorder->geometry();
    dGrid->setGeometry(toPixelsX(45), b.top() + toPixelsY(15), std::max(10, b.width() - toPixelsX(30)),
                       std::max(10, b.height() - toPixelsY(30)));
}

void fxSelect::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    if (event->isAccepted()) {
        dGrid->setDBDataSource(nullptr);
        item_ = nullptr;
    }
}

bool SelectGrid::isEnterInGrid(QObject* watched, QEvent* event) const {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    return watched == this || watched == viewport() || hasFocus();
}

bool fxSelect::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the grid chooses the row (while Select is enabled) instead of moving on.
    if (dGrid && dGrid->isEnterInGrid(watched, event)) {
        emit dGrid->RowChosen();
        return true;
    }
    return wfForm::eventFilter(watched, event);
}
