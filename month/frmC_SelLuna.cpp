#include "month/frmC_SelLuna.h"

#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <exception>

#include "controls/bound/DBComboBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "platform/host/ZorvexClient.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modInit.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::month {

namespace {

const QString kCrCr = QStringLiteral("\r\r");
const QString kEntryFailed = QStringLiteral("Eroare la intrarea in consultarea arhivelor");

QString failureText(const std::exception& e) {
    const auto* err = dynamic_cast<const corvalt::Error*>(&e);
    return err ? err->numberAndDescription() : QStringLiteral("0 - ") + QString::fromUtf8(e.what());
}

}  // namespace

frmC_SelLuna::frmC_SelLuna(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_SelLuna"));
    auto* layout = new QVBoxLayout(this);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight);
    layout->addWidget(lb_LunAn);
    fr_Sel = new QGroupBox(QStringLiteral(" Anul si luna din arhiva"), this);
    fr_Sel->setObjectName(QStringLiteral("fr_Sel"));
    auto* fields = new QFormLayout(fr_Sel);
    DBtx_Anul = new QLineEdit(fr_Sel);
    DBtx_Anul->setObjectName(QStringLiteral("DBtx_Anul"));
    // No "." nor "-": a year.
    DBtx_Anul->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), DBtx_Anul));
    DBtx_Anul->installEventFilter(this);
    DBcb_Luna = new fernholt::DBComboBox(fr_Sel);
    DBcb_Luna->setObjectName(QStringLiteral("DBcb_Luna"));
    DBcb_Luna->setSpeedSearch(true);
    DBcb_Luna->setMinimumHeight(DBcb_Luna->fontMetrics().height() + 8);
    DBcb_Luna->installEventFilter(this);
    fields->addRow(QStringLiteral("Anul"), DBtx_Anul);
    fields->addRow(QStringLiteral("Luna"), DBcb_Luna);
    layout->addWidget(fr_Sel);
}

frmC_SelLuna::~frmC_SelLuna() {
    Host().logDebug(QStringLiteral("frm_SelLuna-Form_Terminate"));
}

bool frmC_SelLuna::Init() {
    wfZorvexInterface::SetBusy(true);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta de selectie a lunii..."));
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actSelLuna"), 120, QStringLiteral("Selectez"), false, true, true);
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    lb_LunAn->setText(QStringLiteral(" ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QStringLiteral(" "));
    setWindowTitle(QStringLiteral(" Selectie perioada - ") + GCf_DenUnit.toText());
    // The current calendar year, or the archive's last year when it holds nothing of this one.
    int year = QDate::currentDate().year();
    if (ArchivedMonths(year).isEmpty()) {
        const int last = LatestArchivedYear();
        if (last > 0) year = last;
    }
    DBtx_Anul->setText(QString::number(year));
    FillMonths(year);
    connect(DBtx_Anul, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.trimmed().size() == 4) FillMonths(text.trimmed().toInt());
    });
    CommonObjPropHnd::CenterForm(this);
    FinishLoad(QStringLiteral("Incarcarea machetei de selectie a lunii finalizata..."));
    wfZorvexInterface::SetBusy(false);
    return true;
}

QList<int> frmC_SelLuna::ArchivedMonths(int year) const {
    QList<int> months;
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT DISTINCT LunaDeLucru FROM ArhCFGCorvalt WHERE CodNod=%1 AND "
                                                 "AnDeLucru=%2 ORDER BY LunaDeLucru")
                                      .arg(CCod_Unit)
                                      .arg(year));
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            const int m = int(rs->Fields()->Item(0)->Value().toInt32());
            if (m >= 1 && m <= 12) months << m;
        }
    } catch (const std::exception& e) {
        // The list then offers every month; the choice is checked against the archive.
        Host().logError(failureText(e), QStringLiteral("frm_SelLuna::ArchivedMonths"));
    }
    return months;
}

int frmC_SelLuna::LatestArchivedYear() const {
    try {
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT MAX(AnDeLucru) FROM ArhCFGCorvalt WHERE CodNod=%1").arg(CCod_Unit));
        if (rs && !rs->Eof() && !rs->Fields()->Item(0)->Value().isNull())
            return int(rs->Fields()->Item(0)->Value().toInt32());
    } catch (const std::exception& e) {
        Host().logError(failureText(e), QStringLiteral("frm_SelLuna::LatestArchivedYear"));
    }
    return 0;
}

void frmC_SelLuna::FillMonths(int year) {
    QList<int> months = ArchivedMonths(year);
    const bool archived = !months.isEmpty();
    if (!archived)
        for (int m = 1; m <= 12; ++m) months << m;
    // The item's key is the month less one: 0-Ianuarie .. 11-Decembrie. The year's last
    // archived month is chosen (the one a clerk consults most); of a year the archive
    // holds nothing of, none.
    QStringList items;
    for (int m : months)
        items << QString::number(m - 1) + QLatin1Char('-') +
                     modGenerals::GetMonthName(int16_t(m), false, 0, 10).trimmed();
    DBcb_Luna->setListItems(items.join(QLatin1Char(';')));
    if (archived) DBcb_Luna->setListIndex(int16_t(months.size() - 1));
}

bool frmC_SelLuna::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBtx_Anul && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(DBtx_Anul, &QLineEdit::selectAll, Qt::QueuedConnection);
    // Enter in the month list moves on to the next field, as in the year box.
    if (watched == DBcb_Luna && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !DBcb_Luna->IsDropDown()) {
            focusNextChild();
            return true;
        }
    }
    return wfForm::eventFilter(watched, event);
}

void frmC_SelLuna::ValidSelLunaArh() {
    WorkAnul = GCf_A_s;
    WorkLuna = GCf_L_s;
    const int year = DBtx_Anul->text().trimmed().toInt();
    const corvalt::Value id = DBcb_Luna->ID();
    const int chosen = id.isNull() ? -1 : id.toText().toInt();
    if (year < 1990 || year > 9999 || chosen < 0) {
        Host().messageBox(QStringLiteral("Perioada invalida ..."), kTitle, 48);
        return;
    }
    const int16_t month = int16_t(chosen + 1);
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT AnStart,LunaStart FROM ArhCFGCorvalt WHERE CodNod=%1 AND "
                                                 "AnDeLucru=%2 AND LunaDeLucru=%3")
                                      .arg(CCod_Unit)
                                      .arg(year)
                                      .arg(month));
        if (!rs || rs->Eof()) {
            Host().messageBox(QStringLiteral("Nu exista date pentru luna ") +
                                  modGenerals::LunAn(month, int16_t(year), QStringLiteral(".")) + kCrCr +
                                  QStringLiteral("Selectati o perioada existenta pentru unitate."),
                              kTitle, 64);
            return;
        }
    } catch (const std::exception& e) {
        // The month context is untouched and the window stays open.
        Host().logError(kEntryFailed + QStringLiteral(" - frm_SelLuna::ValidSelLunaArh"), failureText(e));
        Host().messageBox(kEntryFailed + QStringLiteral(" ...") + kCrCr + failureText(e), kTitle, 16);
        return;
    }
    GCf_A_s = int16_t(year);
    GCf_L_s = month;
    InArh = true;
    modInit::InitCodeZeroRows();
    if (modInit::InitConfig()) {
        modApp::EnableWriteMenus(false);
        wfZorvexInterface::Client().SetMenuCaption(ModuleCode, QStringLiteral("idConsArh"),
                                                   QStringLiteral("Perioada curenta"));
    } else {
        const QString detail = QStringLiteral("0 - modInit::InitConfig");
        Host().logError(kEntryFailed + QStringLiteral(" - frm_SelLuna::ValidSelLunaArh"), detail);
        Host().messageBox(kEntryFailed + QStringLiteral(" ...") + kCrCr + detail, kTitle, 16);
        GCf_A_s = WorkAnul;
        GCf_L_s = WorkLuna;
        InArh = false;
        modInit::InitConfig();
    }
    close();
}

void frmC_SelLuna::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actSelLuna")) {
        ValidSelLunaArh();
    } else if (name == QLatin1String("actCancel")) {
        close();
    } else if (name == QLatin1String("actHelp")) {
        wfZorvexInterface::ShowHelp(HelpTopic());
        bxActivateWindow(this);
    } else {
        wfForm::Actions_OnExecute(action);
    }
}

}  // namespace corvalt::month
