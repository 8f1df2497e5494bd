/*
 * Runs the window that prints certificates for the employees of a unit in the working month. Init
 * reads the employees into rcsPers_, then InitWindow and InitControls set up the action bar,
 * signatures, type list, templates and defaults. Choosing a type goes through DBcb_AdevTip_Change,
 * which shows the boxes and periods that type takes. PrintAdev hands the typed employee, or each
 * ticked one, to mod_LsAdev::SelLsAdev. The ticks live in the Mark column of the recordset, and
 * savedRecNo_ remembers the row that ticking and the text picker work on.
 */
#include "lists/certificates/frmC_Adev.h"
#include "lists/TemplateFiles.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPointer>
#include <QVBoxLayout>

#include "codes/EmployeeAccess.h"
#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "controls/grid/GridSort.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/print/StravonSource.h"
#include "lists/certificates/AdevControls.h"
#include "lists/certificates/frmAdevText.h"
#include "lists/certificates/mod_LsAdev.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/host/HostData.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "setup/CfgControls.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists {

namespace EmployeeAccess = corvalt::codes::EmployeeAccess;

using corvalt::Value;
namespace cc = setup::controls;

}  // namespace corvalt::lists

namespace corvalt::lists {

// Ties a type number to its template file and to the name of the grid it is loaded into. The
// numbers have to agree with the ids in buildTypeList. Types without an entry, such as 0 or 2, are
// never reported as missing by templateMissing.
const AdevTemplate kAdevTemplates[9] = {
    {4, "AdeverintaSanatate2016", "Tabulor2"}, {5, "AdeverintaVechime", "Tabulor3"},
    {8, "AdeverintaSanatate2019", "Tabulor4"}, {9, "AdeverintaXXX", "Tabulor5"},
    {10, "AdeverintaSanatate2020", "Tabulor6"}, {11, "AnexaSomajTehnic", "Tabulor7"},
    {12, "AdevCovidNoapte", "Tabulor8"},       {13, "Declaratie_OUG16Din2022", "Tabulor9"},
    {14, "AdeverintaCoasigurat", "Tabulor10"},
};

QString AdevTemplateFolder() {
    return HostTemplateFolder();
}

// Copies the templates the folder lacks and returns how many were written. A file absent from the
// source is skipped, and an unusable folder gives 0. The source is joined to the file name as it
// stands, so it has to end with a separator.
int InstallAdevTemplates(const QString& folder, const QString& source) {
    int written = 0;
    if (!TemplateFolderUsable(folder) || !QDir().mkpath(folder)) return 0;
    for (const AdevTemplate& t : kAdevTemplates) {
        const QString file = QLatin1String(t.name) + QStringLiteral(".ogl");
        if (!QFile::exists(source + file)) continue;
        if (CopyMissingTemplate(source, folder, file) == TemplateCopy::Written) ++written;
    }
    return written;
}

namespace {

const QString kCaption = QStringLiteral(" Adeverinte");
// The right that keeps a user to the health-insurance certificates: a restriction,
// which the host's right to everything does not carry.
const QString kHealthOnly = QStringLiteral("idDoarAdevSan");
// Registers the restriction while the program starts, before a window can ask for it. The comma
// expression gives the variable a value; kHealthOnly has to stay above it, because variables of
// one source file are initialised in the order they are written.
[[maybe_unused]] const bool healthOnlyRestricts =
    (corvalt::host::HostData::AddRestriction(kHealthOnly), true);
const QString kFara567 = QStringLiteral("Fara 05, 06, 07, 09, 17, 51, 91, 92");
const QString kRestPlata = QStringLiteral("Cu difierenta rest plata");

using AdevControls::kBranches;
using AdevControls::kContractTags;
using AdevControls::kDecisionControls;
using AdevControls::kFlagBoxes;
using AdevControls::kPeriodControls;
using AdevControls::kTextTypes;
using AdevControls::TypeBranch;
using AdevControls::Captions;

QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")); }

// The highest Marca that employeeSql lets into the list; an unset setting counts as 0.
int vacantThreshold() {
    return GCf_Vacant.isNull() || GCf_Vacant.isEmpty() ? 0 : GCf_Vacant.toInt32();
}


// The typed number; 0 for an empty box or a text that is no number.
int32_t number(const QString& text) {
    bool ok = false;
    const int32_t n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

}  // namespace

frmC_Adev::frmC_Adev(QWidget* parent) : ListFormBase(parent) {
    setObjectName(QLatin1String(kAdevWindowName));
    setWindowTitle(kCaption);
    buildControls();
}

// The recordset is shared and can outlive the window, while its Move handler holds this window's
// pointer, so the handler is taken off first.
frmC_Adev::~frmC_Adev() {
    if (rcsPers_) rcsPers_->Events().Move = nullptr;
    if (ownConnection_) {
        try {
            ownConnection_->CloseConnection();
        } catch (const corvalt::Error&) {
        }
    }
    Host().logDebug(QStringLiteral("frm_Adev::Form_Terminate"), QString());
}

// Finds a control by type and name at any depth. It throws instead of returning null, so callers
// use the result unchecked; a renamed control shows up as an error naming it.
template <class T>
T* frmC_Adev::child(const QString& name) const {
    T* c = findChild<T*>(name);
    if (!c)
        throw corvalt::Error(WindowControls::kNoControl, QLatin1String(kAdevWindowName),
                             QStringLiteral("Control not found: ") + name);
    return c;
}

void frmC_Adev::buildControls() {
    AdevControls::LayoutParts parts;
    // The array has to be handed over before BuildLayout runs, since Tabulor[1] is connected
    // further down.
    parts.print = Tabulor;
    AdevControls::BuildLayout(this, parts);
    DBgr_Pers = parts.pers;
    xGridSemnaturi = parts.signatures;

    // These pointers are looked up by name, so they can be taken only once the layout has been
    // built.
    DBcb_AdevTip = child<fernholt::DBComboBox>(QStringLiteral("DBcb_AdevTip"));
    Tx_Serv = child<QLineEdit>(QStringLiteral("Tx_Serv"));
    lb_LunAn = child<QLabel>(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // LoadText reads this box as a whole number of months, so the point and the minus sign are
    // kept out.
    cc::RefuseChars(child<fernholt::DBTextBox>(QStringLiteral("DBtx_NrL")), QStringLiteral(".-"));

    // Errors are caught here because child() can throw and an exception must not travel out
    // through Qt's signal delivery.
    connect(DBcb_AdevTip, &fernholt::DBComboBox::Change, this, [this] {
        try {
            DBcb_AdevTip_Change();
        } catch (const corvalt::Error& err) {
            Host().logError(QStringLiteral("frmC_Adev::DBcb_AdevTip_Change"),
                            QString::number(err.number()) + QStringLiteral(" - ") + err.description());
            qWarning("%s", qPrintable(err.description()));
        }
    });
    // The three options stand in frames of their own: one group keeps them exclusive.
    periodGroup_ = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* option = child<QRadioButton>(WindowControls::ElementName(QStringLiteral("OptBut_Venituri"), i));
        periodGroup_->addButton(option, i);
        // A change of option sends two signals, one for the button switched off and one for the
        // button switched on. Reacting to the second alone runs the handler once.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) OptBut_Venituri_Click(i);
        });
    }
    connect(DBgr_Pers, &lattora::DBGrid::DblClick, this, [this] { persDoubleClick(); });
    // The tick of a row is also clicked as any tick box is, or toggled with Space.
    connect(DBgr_Pers, &lattora::DBGrid::Click, this, [this] {
        if (onMarkCell()) invertMark();
    });
    connect(DBgr_Pers, &lattora::DBGrid::KeyPress, this, [this](int16_t& ascii) {
        // A name being searched for takes its blank.
        if (ascii != 32 || (DBgr_Pers->searchBox() && DBgr_Pers->searchBox()->isVisible())) return;
        // Setting the code to 0 uses up the blank, so the grid does not also treat it as typed
        // text.
        ascii = 0;
        invertMark();
    });
    connect(DBgr_Pers, &lattora::DBGrid::HeaderDBLClick, this,
            [this](int16_t column, int16_t) { persHeaderDoubleClick(column); });
    connect(xGridSemnaturi, &corvalt::print::TabulorGrid::cellChanged, this,
            [this](int row, int col) { xGridSemnaturi_CellChanged(row, col); });
    connect(Tabulor[1], &corvalt::print::TabulorGrid::pagePrinting, this, [this](int, int, int) {
        Tabulor1_PagePrinting();
    });
    // The tick box passes its focus on to an inner widget, and the focus events arrive there;
    // without such a widget there is nothing to watch.
    if (QWidget* inner = child<fernholt::DBCheckBox>(QStringLiteral("ck_IncLC"))->focusProxy())
        inner->installEventFilter(this);
    Tx_Serv->installEventFilter(this);
}

// Builds the employee list of the unit for the working month, from the current tables or, with
// InArh, the archive ones (pPerson becomes pArhPerson). `markAll` sets the starting tick of each
// row. The month's row is joined from the left, so a person without one stays in the result unless
// a condition further down drops them.
QString frmC_Adev::employeeSql(bool initial, bool markAll) const {
    const QString arh = InArh ? QStringLiteral("Arh") : QString();
    const QString year = QString::number(GCf_A_s), month = QString::number(GCf_L_s);
    const QString digits = QStringLiteral("CAST(Pn.Marca AS VARCHAR(10))");
    // Mark is a constant column, so a new read gives every row the same tick and forgets the ticks
    // set by hand. The shown number is padded to five digits: for 37, '000037' is cut from
    // position 2 for 5 characters, giving '00037'; for 12345, '000012345' from position 5 gives
    // '12345'.
    QString sql = QStringLiteral("SELECT ") + (markAll ? QStringLiteral("1") : QStringLiteral("0")) +
                  QStringLiteral(" AS Mark, Ps.Cod_Unit, Ps.Anul, Ps.Luna, TRIM(COALESCE(Pn.Nume, '')) || ' ' || "
                                 "TRIM(COALESCE(Pn.Prenume, '')) || ' ' || COALESCE(Pn.Ind, '') AS Nume, Pn.Marca, "
                                 "SUBSTR('0000' || ") +
                  digits + QStringLiteral(", LENGTH(") + digits +
                  QStringLiteral("), 5) AS cMarca, LM.Den_LocM AS LocMunca, Pn.DataUnit, Pn.DataPlec, Pn.CNP, "
                                 "CASE WHEN Pn.DataPlec IS NULL THEN 0 ELSE 1 END AS Plecat");
    // The position in kContractTags is the TipContr value it stands for, so reordering the array
    // changes the labels. The column exists in the first read only; RefreshPers gets rows without
    // it.
    if (initial) {
        sql += QStringLiteral(", CASE Ps.TipContr");
        for (int i = 0; i < int(std::size(kContractTags)); ++i)
            sql += QStringLiteral(" WHEN %1 THEN '%2'").arg(i).arg(QLatin1String(kContractTags[i]));
        sql += QStringLiteral(" ELSE '' END AS TipCtr");
    }
    sql += QStringLiteral(" FROM p") + arh + QStringLiteral("Person Pn LEFT JOIN p") + arh +
           QStringLiteral("Corvalt Ps ON Ps.Cod_Unit = Pn.Cod_Unit AND Ps.Marca = Pn.Marca AND Ps.Anul = ") + year +
           QStringLiteral(" AND Ps.Luna = ") + month;
    // The archive person table is matched on year and month too; without that, a person's rows
    // from other months would be joined to this month's data.
    if (InArh) sql += QStringLiteral(" AND Ps.Anul = Pn.Anul AND Ps.Luna = Pn.Luna");
    sql += QStringLiteral(" LEFT JOIN p") + arh +
           QStringLiteral("LocMunca LM ON LM.Cod_Unit = Ps.Cod_Unit AND LM.Anul = Ps.Anul AND LM.Luna = Ps.Luna AND "
                          "LM.Cod_LocM = Ps.Cod_LocM WHERE Pn.Cod_Unit = ") +
           QString::number(CCod_Unit) + QStringLiteral(" AND Pn.Marca <= ") + QString::number(vacantThreshold());
    if (InArh) sql += QStringLiteral(" AND Pn.Anul = ") + year + QStringLiteral(" AND Pn.Luna = ") + month;
    // A person without a row for the month has a null VIP, which fails this test, so such people
    // disappear for a user who may not see VIP rows.
    if (EmployeeAccess::HidesVip()) sql += QStringLiteral(" AND Ps.VIP = 0");
    // Limits the list to the work places granted to the user's account. A missing work place is
    // compared as 0, so it shows only if 0 is among those granted.
    if (EmployeeAccess::LimitsWorkPlaces())
        sql += QStringLiteral(" AND COALESCE(Ps.Cod_LocM, 0) IN (SELECT Cod_LocM FROM ") +
               DBUtils::MonthTable(QStringLiteral("LMAcces")) + DBUtils::MonthWhere() + QStringLiteral(" AND CUser = '") +
               DBUtils::QuoteSql(wfZorvexInterface::GetUserName().Account) + QStringLiteral("')");
    // Drops the people without a row for the month. The first read always does so, because
    // hideDeparted_ gets its value in InitWindow, after that statement has been built.
    if (initial || hideDeparted_) sql += QStringLiteral(" AND COALESCE(Ps.Marca, 0) <> 0");
    sql += QStringLiteral(" ORDER BY Nume, Pn.Marca");
    return sql;
}

// Returns true at once when the window is already loaded. After a failed read loaded_ stays false,
// so a later call tries again.
bool frmC_Adev::Init() {
    if (loaded_) return true;
    try {
        const QString sql = employeeSql(true, false);
        wfZorvexInterface::Wrk().WriteEventLog(QStringLiteral("Corvalt"), 4, sql);
        Host().logDebug(sql, QStringLiteral("frmC_Adev::Init"));
        modApp::WriteExecLog(sql);
        rcsPers_ = DBConn->Execute(sql);
        // The marks live in the recordset only.
        rcsPers_->setCacheUpdate(true);
    } catch (const corvalt::Error& err) {
        const QString detail = QString::number(err.number()) + QStringLiteral(" - ") + err.description();
        Host().logError(QStringLiteral("Eroare la initializarea Ofrm_Adev::Init"), detail);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la initializarea Ofrm_Adev") + QStringLiteral("\r\r") + detail,
                           QString(), 16, QStringLiteral("Corvalt"));
        return false;
    }
    // The action bar has to exist before InitControls, because choosing the default type looks up
    // its Text action.
    InitWindow();
    InitControls();
    const bool client252 = mod_LsAdev::ClientEdition() == 252;
    xGridSemnaturi->setVisible(!client252);
    w(QStringLiteral("lbSemnaturi"))->setVisible(!client252);
    // The height is given in twips: at 15 twips to the pixel, 5640 makes 376 pixels, a shorter
    // window without the signature grid.
    if (client252) resize(width(), int(5640 / API::TwipsPerPixelY()));
    // The maker's skin has no counterpart here.
    loaded_ = true;
    completeLoad(QString());
    return true;
}

void frmC_Adev::InitWindow() {
    // Set while loading: the bar reaches the host once the window is shown.
    const ListBarAction bar[] = {{QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor")},
                                 {QStringLiteral("actCancel"), 121, QStringLiteral("Iesire")},
                                 {QStringLiteral("actTipar"), 120, QStringLiteral("Tipareste")},
                                 {QStringLiteral("actText"), 118, QStringLiteral("Text")},
                                 {QStringLiteral("actSiPersPlec"), 117, QStringLiteral("SiPersPlec")},
                                 {QStringLiteral("actSelTot"), 114, QStringLiteral("SelectTot")},
                                 {QStringLiteral("actDeSelTot"), 115, QStringLiteral("DeselectTot")}};
    setActionBar(bar);
    // Matches the first read, which left these people out, so the first use of the toggle brings
    // them in.
    hideDeparted_ = true;
    FillSignatures();
}

// Turns the five name and title pairs of the configuration row into up to five grid rows, one
// SELECT per pair. A pair with a blank name or title is left out. For k = 3 the statement reads
// NumeSemn3 and Semn3.
void frmC_Adev::FillSignatures() {
    const QString table = InArh ? QStringLiteral("ArhCFGCorvalt") : QStringLiteral("CFGCorvalt");
    QStringList selects;
    for (int k = 1; k <= 5; ++k)
        selects << QStringLiteral("SELECT %1 AS Slot, 0 AS ParteStg, NumeSemn%1, Semn%1, 0 AS ParteDr FROM %2 WHERE "
                                  "CodNod = %3 AND AnDeLucru = %4 AND LunaDeLucru = %5 AND "
                                  "TRIM(COALESCE(NumeSemn%1, '')) <> '' AND TRIM(COALESCE(Semn%1, '')) <> ''")
                       .arg(k)
                       .arg(table)
                       .arg(CCod_Unit)
                       .arg(GCf_A_s)
                       .arg(GCf_L_s);
    const QString source = QStringLiteral(" (") + selects.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") t");
    modApp::WriteExecLog(source);
    // Without a connection the signature grid stays unfilled and the window goes on loading; the
    // reset keeps the destructor from closing a connection that did not open.
    try {
        ownConnection_ = stravon::DBConnection::create();
        ownConnection_->OpenLike(*DBConn);
        xGridSemnaturi->SetWorkSpace(nullptr);
        xGridSemnaturi->SetConnection(corvalt::print::gridSourceFor(ownConnection_));
    } catch (const corvalt::Error& err) {
        Host().logError(QStringLiteral("frmC_Adev::FillSignatures"),
                        QString::number(err.number()) + QStringLiteral(" - ") + err.description());
        ownConnection_.reset();
        return;
    }
    // A union takes its column names from its first SELECT, so every row is found under NumeSemn1
    // and Semn1, whichever slot it came from.
    xGridSemnaturi->FillFromSql(QStringLiteral("_NO_CUSTOM_HEADER_;ParteStg;NumeSemn1;Semn1;ParteDr"), source,
                                QString());
    // The slot number orders the union only; the grid shows the four columns.
    xGridSemnaturi->SetColumnType(1, 11);
    xGridSemnaturi->SetColumnType(4, 11);
    const char* const headers[] = {"Partea stanga", "Numele celui care semneaza", "Calitatea celui care semneaza",
                                   "Partea dreapta"};
    const int widths[] = {50, 200, 180, 50};
    for (int c = 1; c <= 4; ++c) {
        xGridSemnaturi->SetCellValue(0, c, QLatin1String(headers[c - 1]));
        xGridSemnaturi->SetColWidth(c, widths[c - 1]);
    }
    // Name and title come from the configuration and are locked; the two side columns, 1 and 4,
    // stay open to the user.
    xGridSemnaturi->SetLocked(1, 0, 2, true);
    xGridSemnaturi->SetLocked(1, 0, 3, true);
    xGridSemnaturi->SetRowHeight(0, 40);
}

// Puts the controls into their starting state. The order matters: fields are described before the
// grid is bound, the type list is built before a type is chosen, and healthOnly_ is read before
// chooseDefaultType uses it.
void frmC_Adev::InitControls() {
    // ResetInputs.
    Tx_Serv->clear();
    Tx_Serv->setFrame(false);
    child<QRadioButton>(QStringLiteral("OptBut_Venituri(0)"))->setChecked(true);
    SetPersFields(true);
    const int32_t bgr = modGenerals::RowColor(-1);
    QPalette p = palette();
    // The colour number has red in its lowest byte and blue in its third, so it is taken apart
    // before Qt gets it: 0xCCFFFF gives red 255, green 255, blue 204.
    p.setColor(QPalette::Window, QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff));
    setPalette(p);
    setAutoFillBackground(true);

    buildTypeList();
    for (const char* d : {"TxDt_DataAdev", "TxDt_DataDecizie", "TxDt_DeLaDecizie", "TxDt_PanaLaDecizie"}) {
        auto* box = child<zenthor::TextDate>(QLatin1String(d));
        box->setEnabled(false);
        box->setCDateYMD(today());
        box->setEnabled(true);
    }
    loadTemplates();
    bindPers();
    resetOptions(true);
    healthOnly_ = wfZorvexInterface::HasAccess(kHealthOnly, 4);
    for (const char* n : {"DBtx_Marca", "DBtx_MarcaKillFocus"}) {
        w(QLatin1String(n))->setVisible(true);
        cc::SetEnabled(w(QLatin1String(n)), true);
    }
    chooseDefaultType();
    lb_LunAn->setText(QStringLiteral(" ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QStringLiteral(" ") + (InArh ? QStringLiteral("(A) ") : QString()));
    setWindowTitle(kCaption + QStringLiteral(" - ") + GCf_DenUnit.toText());
}

// Sets captions, widths and visibility on the recordset's fields. Both callers run it before
// bindPers, so the grid finds them in place when it is bound. Widths are in twips.
void frmC_Adev::SetPersFields(bool withContractTag) {
    if (!rcsPers_) return;
    auto field = [this](const char* name) { return rcsPers_->Fields()->Item(QLatin1String(name)); };
    auto width = [&](const char* name, int twips) {
        field(name)->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(twips)));
    };
    field("Mark")->setDataType(11);
    // Hidden fields stay readable: PrintAdev and LoadText take Marca from here, while the user
    // sees the padded cMarca under the caption "Marca".
    for (const char* hidden : {"Cod_Unit", "Anul", "Luna", "Marca"}) field(hidden)->setVisible(false);
    width("Nume", 3000);
    field("cMarca")->setCaption(QStringLiteral("Marca"));
    width("cMarca", 650);
    width("LocMunca", 2000);
    field("DataUnit")->setCaption(QStringLiteral("Data angajarii"));
    width("DataUnit", 1100);
    width("DataPlec", 1100);
    width("CNP", 1500);
    width("Plecat", 650);
    (void)withContractTag;
}

// Makes rcsPers_ the grid's source and listens to its moves. savedRecNo_ is taken right away, so
// ticking works before the user has moved to another row.
void frmC_Adev::bindPers() {
    DBgr_Pers->setDBDataSource(rcsPers_);
    modGenerals::FormatGridHeader(*DBgr_Pers, 2);
    if (rcsPers_) {
        rcsPers_->Events().Move = [this] { persMoved(); };
        savedRecNo_ = rcsPers_->RecNo();
    }
}

// Asks the grid rather than rcsPers_, because sorting can give the grid another recordset.
std::shared_ptr<stravon::DBRecordset> frmC_Adev::Employees() const { return DBgr_Pers->DBDataSource(); }

// Valid numbers are 1 to 10; any other gives null.
corvalt::print::TabulorGrid* frmC_Adev::printGrid(int index) const {
    return index >= 1 && index <= 10 ? Tabulor[index] : nullptr;
}

// Returns -1 when no type is chosen. An id that is no number reads as 0, which is also the id of
// "Salarizare".
int frmC_Adev::SelectedType() const {
    const Value id = DBcb_AdevTip->ID();
    if (id.isNull() || id.isEmpty()) return -1;
    return id.toText().trimmed().toInt();
}

// Builds the list as "id-caption" items separated by semicolons. The id selects the template, and
// the caption is compared with the texts in kBranches and in PeriodRefusal, so changing a caption
// here means changing it there too.
void frmC_Adev::buildTypeList() {
    auto exists = [](const char* name) {
        try {
            return stravon::Dialect::ObjectExists(*DBConn, QLatin1String(name));
        } catch (const corvalt::Error&) {
            // A check that fails counts as "not there", so the type is left out and the rest of
            // the list is still built.
            return false;
        }
    };
    QString items = QStringLiteral("0-Salarizare");
    if (GCf_L19 > 0) items += QStringLiteral(";10-Sanatate din 2020");
    items += QStringLiteral(";2-Lista Certificatelor Medicale;6-Baze CAsS");
    // Here the database supplies the item text itself. An empty answer adds nothing, and a failed
    // call is logged without losing the other types.
    if (exists("AdeverintaRetinere")) {
        try {
            const auto rs = DBConn->Execute(QStringLiteral("select AdeverintaRetinere (1)"));
            if (!rs->IsEmpty()) {
                const QString piece = rs->Fields()->Item(0)->Value().toText();
                if (!piece.isEmpty()) items += QStringLiteral(";") + piece;
            }
        } catch (const corvalt::Error& err) {
            Host().logError(QStringLiteral("frmC_Adev::buildTypeList"),
                            QString::number(err.number()) + QStringLiteral(" - ") + err.description());
        }
    }
    if (exists("AdeverintaSanatate2016")) items += QStringLiteral(";4-Sanatate din 2016");
    if (exists("AdeverintaVechime")) items += QStringLiteral(";5-Adeverinta vechime");
    if (exists("AdeverintaSporNoapte")) items += QStringLiteral(";7-Adeverinta spor noapte");
    if (exists("AdeverintaSanatate2019")) items += QStringLiteral(";8-Sanatate din 2019");
    // One database object opens two types, 9 and 12.
    if (exists("AdeverintaXXX")) items += QStringLiteral(";9-Adeverinta COVID-19;12-Adev COVID-19 noapte");
    if (GCf_L19 > 0) items += QStringLiteral(";11-Anexa Somaj Tehnic");
    if (GCf_2023 != 0) items += QStringLiteral(";13-Declaratie - Oug16/2022;14-Adeverinta coasigurat");
    DBcb_AdevTip->setListItems(items);
}

// Loads each template into its own grid and records the failures in missing_. Tabulor[1] is set up
// separately, as it has no entry in kAdevTemplates.
void frmC_Adev::loadTemplates() {
    Tabulor[1]->SetWorkSpace(nullptr);
    Tabulor[1]->SetLandscape(false);
    Tabulor[1]->SetPCenter(false, true);
    QString error;
    const QString folder = HostTemplateFolder(&error);
    // Copying comes before loading, so a template that was absent until now can be read in this
    // same run.
    if (!folder.isEmpty()) InstallAdevTemplates(folder);
    missing_.clear();
    for (const AdevTemplate& t : kAdevTemplates) {
        corvalt::print::TabulorGrid* grid = child<corvalt::print::TabulorGrid>(QLatin1String(t.grid));
        grid->SetOption(13, 0, QString());
        // Without the host's folder every template is missing, and the clerk is told why.
        if (folder.isEmpty()) {
            // The stored text is what templateMissing shows the user: here the reason there is no
            // folder, below the path of the file that failed.
            missing_.insert(t.type, error);
            continue;
        }
        const QString path = folder + QLatin1String(t.name) + QStringLiteral(".ogl");
        try {
            grid->LoadLayoutFile(path);
        } catch (const corvalt::Error& err) {
            // One unreadable template blocks its own type only; the loop goes on with the others.
            missing_.insert(t.type, path);
            Host().logError(QStringLiteral("frmC_Adev::loadTemplates ") + path,
                            QString::number(err.number()) + QStringLiteral(" - ") + err.description());
        }
    }
}

// Tells whether the type's template failed to load, showing a message if `tell` is set. Types that
// use no template from the table are never in missing_, so they pass.
bool frmC_Adev::templateMissing(int type, bool tell) {
    const auto it = missing_.constFind(type);
    if (it == missing_.constEnd()) return false;
    if (tell)
        wfCommon::MsgBoxEx(QStringLiteral("Macheta adeverintei lipseste sau nu poate fi citita:"), it.value(), 16,
                           QStringLiteral("Corvalt"));
    return true;
}

// Hides and disables the options that depend on the type, so that a type then shows just what it
// needs. With `forDefault` the month count and the text are left alone and chk_Fara567 is shown
// again under its salary caption.
void frmC_Adev::resetOptions(bool forDefault) {
    if (!forDefault) child<fernholt::DBTextBox>(QStringLiteral("DBtx_NrL"))->setText(QStringLiteral("12"));
    for (const char* box : kFlagBoxes) {
        if (QLatin1String(box) == QLatin1String("chk_FaraPremSpec")) continue;
        w(QLatin1String(box))->setVisible(false);
        cc::SetEnabled(w(QLatin1String(box)), false);
    }
    // This has to follow the loop above, which would otherwise hide the box again.
    auto* fara = child<fernholt::DBCheckBox>(QStringLiteral("chk_Fara567"));
    fara->setCaption(forDefault ? kRestPlata : kFara567);
    if (forDefault) {
        fara->setVisible(true);
        cc::SetEnabled(fara, true);
    }
    for (int i = 0; i < 3; ++i) {
        auto* option = child<QRadioButton>(WindowControls::ElementName(QStringLiteral("OptBut_Venituri"), i));
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for the moment. The signals sent carry "off", which the handler ignores.
        periodGroup_->setExclusive(false);
        option->setChecked(false);
        periodGroup_->setExclusive(true);
        option->setVisible(false);
        option->setEnabled(false);
        for (const char* n : kPeriodControls[i]) {
            w(QLatin1String(n))->setVisible(false);
            cc::SetEnabled(w(QLatin1String(n)), false);
        }
    }
    for (const char* n : kDecisionControls) {
        w(QLatin1String(n))->setVisible(false);
        cc::SetEnabled(w(QLatin1String(n)), false);
    }
    if (!forDefault) Tx_Serv->clear();
}

// Shows one of the three period options with its controls, worded for sick leave or for income,
// and selects it. When a type shows several periods, each call takes the selection over, so the
// last one in the list ends up selected.
void frmC_Adev::showPeriod(int index, bool sick, bool incomeOneMonth) {
    auto* option = child<QRadioButton>(WindowControls::ElementName(QStringLiteral("OptBut_Venituri"), index));
    if (index == 0) {
        option->setText(sick ? QStringLiteral("CM pe mai multe luni") : QStringLiteral("Venituri pe mai multe luni"));
        child<fernholt::DBTextBox>(QStringLiteral("DBtx_NrL"))
            ->setCaption(sick ? QStringLiteral("CM in ultimele") : QStringLiteral("Venituri in ultimele"));
    } else if (index == 1) {
        option->setText(sick ? QStringLiteral("CM pt o luna") : QStringLiteral("Venituri pt o luna"));
    }
    (void)incomeOneMonth;
    option->setVisible(true);
    option->setEnabled(true);
    for (const char* n : kPeriodControls[index]) w(QLatin1String(n))->setVisible(true);
    w(QLatin1String(kPeriodControls[index][0]))->setEnabled(true);
    // Checking a button that is already checked sends no signal, so the handler is then called
    // directly; otherwise its controls would keep the state resetOptions left them in.
    if (option->isChecked())
        OptBut_Venituri_Click(index);
    else
        option->setChecked(true);
}

// Adjusts the window to the chosen type: everything is reset first, then the rows of kBranches
// whose text equals the caption are applied. A caption that matches no row leaves the options
// hidden.
void frmC_Adev::DBcb_AdevTip_Change() {
    resetOptions(false);
    const QString text = DBcb_AdevTip->Value();
    auto f7 = Actions()->Item(QStringLiteral("actText"));
    for (const TypeBranch& b : kBranches) {
        if (text != QLatin1String(b.text)) continue;
        if (f7) f7->setEnabled(true);
        if (QLatin1String(b.text) == QLatin1String("Adeverinta spor noapte")) Tx_Serv->clear();
        for (const char* box : b.boxes) {
            w(QLatin1String(box))->setVisible(true);
            cc::SetEnabled(w(QLatin1String(box)), true);
        }
        if (QLatin1String(b.text) == QLatin1String("Salarizare")) {
            auto* fara = child<fernholt::DBCheckBox>(QStringLiteral("chk_Fara567"));
            fara->setCaption(kRestPlata);
            fara->setVisible(true);
            cc::SetEnabled(fara, true);
        }
        // Health certificates start with chk_Fara567 unticked. When GCf_L19 is above 0, the two
        // boxes below are shown and ticked; otherwise they are hidden and set to 0, since
        // PrintAdev reads hidden boxes as well.
        if (b.health) {
            const bool l19 = GCf_L19 > 0;
            for (const char* box : {"chk_CuCoasig", "chk_Fara567"}) {
                w(QLatin1String(box))->setVisible(true);
                cc::SetEnabled(w(QLatin1String(box)), true);
            }
            child<fernholt::DBCheckBox>(QStringLiteral("chk_Fara567"))->setValue(0);
            for (const char* box : {"chk_CuUltCM", "chk_CuDataAng"}) {
                auto* tick = child<fernholt::DBCheckBox>(QLatin1String(box));
                tick->setVisible(l19);
                cc::SetEnabled(tick, l19);
                tick->setValue(l19 ? 1 : 0);
            }
        }
        if (QLatin1String(b.text) == QLatin1String("Anexa Somaj Tehnic"))
            for (const char* n : kDecisionControls) {
                w(QLatin1String(n))->setVisible(true);
                cc::SetEnabled(w(QLatin1String(n)), true);
            }
        const bool salary = QLatin1String(b.text) == QLatin1String("Salarizare");
        for (int p : b.periods) {
            // The single-month income option is offered for the salary certificate alone; other
            // income types skip it even when their row lists it.
            if (p == 1 && b.captions == Captions::Income && !salary) continue;
            showPeriod(p, b.captions == Captions::Sick, salary);
        }
        // This type takes no purpose text, so the Text action is switched off and what was typed
        // is removed.
        if (QLatin1String(b.text) == QLatin1String("Lista Certificatelor Medicale")) {
            if (f7) f7->setEnabled(false);
            Tx_Serv->clear();
        }
    }
    // No message appears while Init is still choosing the first type; PrintAdev tests the template
    // again before drawing.
    if (loaded_ && templateMissing(SelectedType(), true)) {
        if (auto print = Actions()->Item(QStringLiteral("actTipar"))) print->setEnabled(true);
    }
}

// Ignores which button was clicked and reads the state of all three, so it can be called at any
// time to bring the boxes into line with the selection.
void frmC_Adev::OptBut_Venituri_Click(int) {
    auto selected = [this](int i) {
        return child<QRadioButton>(WindowControls::ElementName(QStringLiteral("OptBut_Venituri"), i))->isChecked();
    };
    const bool zero = selected(0), one = selected(1), two = selected(2);
    auto* months = child<fernholt::DBTextBox>(QStringLiteral("DBtx_NrL"));
    cc::SetEnabled(months, zero);
    cc::SetEnabled(w(QStringLiteral("ck_IncLC")), zero);
    // Selecting the first option puts the count back to 12 even if another number was typed
    // earlier; the others empty it.
    months->setText(zero ? QStringLiteral("12") : QString());
    for (const char* n : {"dbTxLuna", "dbTxAnul"}) {
        cc::SetEnabled(w(QLatin1String(n)), one);
        // Boxes of an option that is not selected are emptied, so a month typed there is gone when
        // the user comes back to it.
        if (!one) child<fernholt::DBTextBox>(QLatin1String(n))->setText(QString());
    }
    for (const char* n : {"dbTxLuna_dela", "dbTxAnul_dela", "dbTxLuna_panala", "dbTxAnul_panala"}) {
        cc::SetEnabled(w(QLatin1String(n)), two);
        if (!two) child<fernholt::DBTextBox>(QLatin1String(n))->setText(QString());
    }
    for (const char* n : {"lb_DeLa", "lb_PanaLa"}) cc::SetEnabled(w(QLatin1String(n)), two);
    const bool on[3] = {zero, one, two};
    for (int i = 0; i < 3; ++i) {
        auto* shape = child<QFrame>(QStringLiteral("Shape%1").arg(i));
        QPalette p = shape->palette();
        p.setColor(QPalette::WindowText, on[i] ? QColor(0, 0, 255) : palette().color(QPalette::Dark));
        shape->setPalette(p);
    }
}

// A user held to health certificates gets type 10 when GCf_L19 is above 0 and type 4 otherwise,
// with the list disabled so that no other type can be picked. Everyone else starts with type 0 and
// a free choice.
void frmC_Adev::chooseDefaultType() {
    if (healthOnly_) {
        const bool l19 = GCf_L19 > 0;
        DBcb_AdevTip->setID(Value(int32_t(l19 ? 10 : 4)));
        cc::SetEnabled(DBcb_AdevTip, false);
        if (auto f7 = Actions()->Item(QStringLiteral("actText"))) f7->setEnabled(true);
        for (const char* box : {"chk_CuCoasig", "chk_Fara567"}) {
            w(QLatin1String(box))->setVisible(true);
            cc::SetEnabled(w(QLatin1String(box)), true);
        }
        showPeriod(0, true, false);
    } else {
        DBcb_AdevTip->setID(Value(int32_t(0)));
        cc::SetEnabled(DBcb_AdevTip, true);
    }
}

// Remembers the current row for invertMark and LoadText. Past either end nothing is stored, so the
// last real row stays remembered. Reaching a row without a tick clears the purpose text.
void frmC_Adev::persMoved() {
    const auto rs = DBgr_Pers->DBDataSource();
    if (!rs || rs->Eof() || rs->Bof()) return;
    savedRecNo_ = rs->RecNo();
    try {
        if (rs->GetFldAsLong(QStringLiteral("Mark")) == 0) Tx_Serv->clear();
    } catch (const corvalt::Error&) {
    }
}

// True when the mouse was last over a data row and the active column is Mark. Both tests are
// needed: the position rules out header rows and empty space, the active column tells which field
// it is.
bool frmC_Adev::onMarkCell() const {
    corvalt::flexgrid::FlexGrid* fx = DBgr_Pers->hFlex();
    const QPoint at = fx->lastMousePos();
    int32_t row = -1, col = -1;
    fx->cellAt(at.x(), at.y(), row, col);
    if (row < fx->FixedRows() || col < fx->FixedCols()) return false;
    try {
        return DBgr_Pers->ActiveColumn()->DataField().compare(QLatin1String("Mark"), Qt::CaseInsensitive) ==
               0;
    } catch (const corvalt::Error&) {
        return false;
    }
}

void frmC_Adev::persDoubleClick() {
    // On the tick itself the first click of the two has turned it already.
    if (onMarkCell()) return;
    invertMark();
}

// Turns the tick of the remembered row and removes the purpose text when the tick goes.
void frmC_Adev::invertMark() {
    const auto rs = DBgr_Pers->DBDataSource();
    if (!rs || rs->IsEmpty()) return;
    try {
        // The recordset may stand elsewhere by now, so it is first brought back to the row the
        // user was on.
        rs->Move(savedRecNo_);
        const auto mark = rs->Fields()->Item(QStringLiteral("Mark"));
        // A null mark counts as unticked, so the first turn sets it to 1.
        const bool marked = mark->Value().isNull() ? false : mark->Value().toInt32() != 0;
        mark->setValue(Value(int32_t(marked ? 0 : 1)));
        if (rs->UpdatePending()) rs->Update();
        DBgr_Pers->Refresh();
        if (marked) Tx_Serv->clear();
    } catch (const corvalt::Error& err) {
        Host().logError(QStringLiteral("frmC_Adev::invertMark"),
                        QString::number(err.number()) + QStringLiteral(" - ") + err.description());
    }
}

void frmC_Adev::persHeaderDoubleClick(int16_t column) {
    try {
        lattora::SortGridByColumn(DBgr_Pers, column);
    } catch (const corvalt::Error& err) {
        Host().logError(QStringLiteral("frmC_Adev::DBgr_Pers_HeaderDBLClick"),
                        QString::number(err.number()) + QStringLiteral(" - ") + err.description());
        return;
    }
    // Sorting can leave the grid with a different recordset. The handler then moves from the old
    // one to the new one; otherwise moves in the sorted list would no longer update savedRecNo_.
    if (DBgr_Pers->DBDataSource() != rcsPers_) {
        if (rcsPers_) rcsPers_->Events().Move = nullptr;
        rcsPers_ = DBgr_Pers->DBDataSource();
        rcsPers_->Events().Move = [this] { persMoved(); };
    }
    modGenerals::FormatGridHeader(*DBgr_Pers, 2);
}

// Reads the list again, with the people without a month row toggled in or out on request, and with
// every tick set or cleared according to `markAll`. Ticks set by hand are lost either way.
void frmC_Adev::RefreshPers(bool toggleDeparted, bool markAll) {
    const bool wasHidden = hideDeparted_;
    if (toggleDeparted) hideDeparted_ = !hideDeparted_;
    try {
        // The new rows are read before the old recordset is let go, so a failing statement leaves
        // the old list in the grid.
        auto rs = DBConn->Execute(employeeSql(false, markAll));
        if (rcsPers_) rcsPers_->Events().Move = nullptr;
        rcsPers_ = rs;
        rcsPers_->setCacheUpdate(true);
        SetPersFields(false);
        bindPers();
        if (!wasHidden) modGenerals::FormatGridHeader(*DBgr_Pers, 2);
        if (!rcsPers_->IsEmpty()) rcsPers_->MoveFirst();
    } catch (const corvalt::Error& err) {
        Host().logError(QStringLiteral("frmC_Adev::RefreshPers"),
                        QString::number(err.number()) + QStringLiteral(" - ") + err.description());
    }
    if (toggleDeparted) setF6Caption();
}

// The caption names what the next press will do: while these people are hidden it offers to
// include them.
void frmC_Adev::setF6Caption() {
    if (auto f6 = Actions()->Item(QStringLiteral("actSiPersPlec"))) {
        f6->setCaption(hideDeparted_ ? QStringLiteral("SiPersPlec") : QStringLiteral("FaraPersPlec"));
        Actions()->show();
    }
}

// Returns the reason a salary certificate cannot be printed for the typed period, or an empty text
// when it can. `box`, if given, receives the name of the control to correct. Other types,
// certificates without salary and the "last months" option are not checked here.
QString frmC_Adev::PeriodRefusal(QString* box) const {
    if (DBcb_AdevTip->Value() != QLatin1String("Salarizare")) return QString();
    if (child<fernholt::DBCheckBox>(QStringLiteral("chk_FaraSalar"))->Value() != 0) return QString();
    const auto option = [this](int i) {
        return child<QRadioButton>(WindowControls::ElementName(QStringLiteral("OptBut_Venituri"), i))->isChecked();
    };
    // A month number (year x 12 + month) of two boxes; 0 when either is not a month.
    const auto month = [&](const char* m, const char* y, QString& missing) {
        const int32_t mm = number(child<fernholt::DBTextBox>(QLatin1String(m))->Text());
        const int32_t yy = number(child<fernholt::DBTextBox>(QLatin1String(y))->Text());
        if (mm < 1 || mm > 12) missing = QLatin1String(m);
        else if (yy < 1900 || yy > 9999) missing = QLatin1String(y);
        return missing.isEmpty() ? yy * 12 + mm : 0;
    };
    QString missing;
    const auto refuse = [&](const QString& text) {
        if (box) *box = missing;
        return text;
    };
    if (option(1)) {
        month("dbTxLuna", "dbTxAnul", missing);
        if (!missing.isEmpty())
            return refuse(QStringLiteral("Completati luna si anul veniturilor (luna 1-12, anul cu 4 cifre)."));
    } else if (option(2)) {
        const int32_t from = month("dbTxLuna_dela", "dbTxAnul_dela", missing);
        // The end is looked at only once the start is valid, so the focus goes to the first box
        // that needs correcting.
        if (missing.isEmpty()) {
            const int32_t to = month("dbTxLuna_panala", "dbTxAnul_panala", missing);
            // Equal months pass, which makes a period of a single month possible.
            if (missing.isEmpty() && to < from) {
                missing = QStringLiteral("dbTxLuna_panala");
                return refuse(QStringLiteral("Perioada veniturilor este incorecta: luna de sfarsit este inaintea "
                                             "lunii de inceput."));
            }
        }
        if (!missing.isEmpty())
            return refuse(QStringLiteral("Completati perioada veniturilor: luna si anul de la si pana la "
                                         "(luna 1-12, anul cu 4 cifre)."));
    }
    return QString();
}

// Prints for the employee number typed in DBtx_Marca if there is one, otherwise for each ticked
// row in list order. The period is checked before anything is disabled, so the early return leaves
// the actions usable.
void frmC_Adev::PrintAdev() {
    {
        // A certificate without its incomes is not printed by mistake.
        QString box;
        const QString refusal = PeriodRefusal(&box);
        if (!refusal.isEmpty()) {
            wfCommon::MsgBoxEx(refusal, QString(), 48, QStringLiteral("Corvalt"));
            if (QWidget* b = findChild<QWidget*>(box)) b->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Held while the certificates are drawn, so that printing cannot be started again or the
    // window closed halfway. Both catch blocks fall through to the lines that release them.
    const char* const held[] = {"actTipar", "actCancel", "actText"};
    for (const char* n : held)
        if (auto a = Actions()->Item(QLatin1String(n))) a->setEnabled(false);
    mod_LsAdev::AdevFlags flags;
    for (int i = 0; i < mod_LsAdev::kFlagCount; ++i) {
        const int16_t v = child<fernholt::DBCheckBox>(QLatin1String(kFlagBoxes[i]))->Value();
        // The position in kFlagBoxes is the position in the flags, so the two orders have to stay
        // the same. chk_CuZile counts only with the value exactly 1; for the others anything but 0
        // is a tick.
        flags.values[size_t(i)] = QLatin1String(kFlagBoxes[i]) == QLatin1String("chk_CuZile") ? v == 1 : v != 0;
    }
    const QString typed = child<fernholt::DBTextBox>(QStringLiteral("DBtx_Marca"))->Text().trimmed();
    const QString first = child<fernholt::DBTextBox>(QStringLiteral("DBtx_NrAdev"))->Text().trimmed();
    const auto rs = DBgr_Pers->DBDataSource();
    bool listening = true;
    try {
        // A typed "0" counts as nothing typed, so the ticked rows are printed.
        if (templateMissing(SelectedType(), true)) {
            // Nothing to draw into.
        } else if (!typed.isEmpty() && typed != QLatin1String("0")) {
            const int32_t marca = number(typed);
            // The builders read the employee from the grid: the typed one is made current.
            int32_t keep = -1;
            if (rs && !rs->IsEmpty()) {
                keep = rs->RecNo();
                // Listeners are silenced while the search runs through the rows; `listening`
                // remembers this, so they are switched on again at the end even after an error.
                rs->setEnableListener(false);
                listening = false;
                rs->MoveFirst();
                bool found = false;
                while (!rs->Eof()) {
                    if (rs->GetFldAsLong(QStringLiteral("Marca")) == marca) {
                        found = true;
                        break;
                    }
                    rs->MoveNext();
                }
                // If the number is not in the list, the former row becomes current again, and the
                // certificate is still requested for the typed number.
                if (!found && keep >= 0) rs->Move(keep);
            }
            mod_LsAdev::SelLsAdev(handOver(), marca, first.isEmpty() ? 0 : number(first), flags);
            if (rs && keep >= 0) rs->Move(keep);
        } else if (rs && !rs->IsEmpty()) {
            rs->setEnableListener(false);
            listening = false;
            rs->MoveFirst();
            int k = 0;
            while (!rs->Eof()) {
                if (rs->GetFldAsLong(QStringLiteral("Mark")) != 0) {
                    const int32_t marca = rs->GetFldAsLong(QStringLiteral("Marca"));
                    // Numbers run on from the typed one and count ticked rows only: starting at
                    // 100, three ticked employees get 100, 101 and 102. Without a first number
                    // each gets 0.
                    const int32_t nr = first.isEmpty() ? 0 : number(first) + k;
                    const int32_t at = rs->RecNo();
                    mod_LsAdev::SelLsAdev(handOver(), marca, nr, flags);
                    ++k;
                    // Drawing a certificate may move the shared recordset. Without this return,
                    // MoveNext would go on from the wrong row, and employees would be skipped or
                    // repeated.
                    if (rs->RecNo() != at) rs->Move(at);
                }
                rs->MoveNext();
            }
        }
    } catch (const corvalt::Error& err) {
        // An error ends the whole run, so ticked employees after the failing one get no
        // certificate. The busy flag and status text are cleared here because the interrupted call
        // may have left them set.
        const QString detail = QString::number(err.number()) + QStringLiteral(" - ") + err.description();
        Host().logError(QStringLiteral("frmC_Adev::PrintAdev"), detail);
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QString());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la tiparirea adeverintei"), detail, 16, QStringLiteral("Corvalt"));
    } catch (const std::exception& e) {
        wfZorvexInterface::SetBusy(false);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la tiparirea adeverintei"), QString::fromUtf8(e.what()), 16,
                           QStringLiteral("Corvalt"));
    }
    if (rs && !listening) rs->setEnableListener(true);
    if (auto a = Actions()->Item(QStringLiteral("actTipar"))) a->setEnabled(true);
    if (auto a = Actions()->Item(QStringLiteral("actCancel"))) a->setEnabled(true);
    // The Text action was switched off above and comes back only for the types listed in
    // kTextTypes.
    const QString text = DBcb_AdevTip->Value();
    bool f7 = false;
    for (const char* t : kTextTypes) f7 = f7 || text == QLatin1String(t);
    if (f7)
        if (auto a = Actions()->Item(QStringLiteral("actText"))) a->setEnabled(true);
}

// Opens the text picker for the remembered employee, after working out the period and the
// sick-leave days that fill its placeholders. Any error on the way is logged and no picker opens.
void frmC_Adev::LoadText() {
    Host().logDebug(QStringLiteral("frmC_Adev::LoadText"), QString());
    const auto rs = DBgr_Pers->DBDataSource();
    if (!rs || rs->IsEmpty()) return;
    int32_t days = 0;
    QDate start, end;
    bool marked = false;
    try {
        rs->Move(savedRecNo_);
        bool ok = false;
        const int n = child<fernholt::DBTextBox>(QStringLiteral("DBtx_NrL"))->Text().trimmed().toInt(&ok);
        // An empty or unreadable month count jumps to the catch below, so no period is worked out
        // from a wrong number.
        if (!ok)
            throw corvalt::Error(13, QStringLiteral("frmC_Adev::LoadText"), QStringLiteral("Type mismatch"));
        const bool including = child<fernholt::DBCheckBox>(QStringLiteral("ck_IncLC"))->Value() != 0;
        const int a = GCf_A_s * 12 + GCf_L_s;
        // For May 2024 and 12 months, a is 24293 and k is 24280, which gives 1 May 2023 as the
        // start and 30 April 2024 as the end. With the current month included, k is 24281 and the
        // period runs from 1 June 2023 to 31 May 2024.
        const int k = including ? a - n : a - n - 1;
        start = QDate(k / 12, k % 12 + 1, 1);
        const QDate monthStart(GCf_A_s, GCf_L_s, 1);
        end = including ? monthStart.addMonths(1).addDays(-1) : monthStart.addDays(-1);
        const Value hired = rs->Fields()->Item(QStringLiteral("DataUnit"))->Value();
        if (!hired.isNull() && !hired.isEmpty() && !hired.toText().isEmpty()) {
            int y = 0, m = 0, d = 0;
            hired.toDate().ymd(y, m, d);
            const QDate h(y, m, d);
            // Someone hired within the period gets the hiring date as its start.
            if (h > start) start = h;
        }
        const int last = including ? a : a - 1;
        const int32_t marca = rs->GetFldAsLong(QStringLiteral("Marca"));
        // The lower bound k is exclusive and `last` inclusive, which covers the same months as the
        // dates above: in the example without the current month, 24281 to 24292. Rows with
        // CodBoala 1 are not counted.
        const auto sum = DBConn->Execute(
            QStringLiteral("SELECT COALESCE(SUM(ZBCal), 0) FROM V_CorvaltPrinting_AllpFoiBoala WHERE Cod_Unit = %1 AND "
                           "Anul * 12 + Luna > %2 AND Anul * 12 + Luna <= %3 AND CodBoala <> 1 AND Marca = %4")
                .arg(CCod_Unit)
                .arg(k)
                .arg(last)
                .arg(marca));
        days = sum->IsEmpty() ? 0 : int32_t(std::lround(sum->Fields()->Item(0)->Value().toDouble()));
        marked = rs->GetFldAsLong(QStringLiteral("Mark")) != 0;
    } catch (const corvalt::Error& err) {
        Host().logError(QStringLiteral("Err.Description[") + err.description() + QStringLiteral("]"),
                        QStringLiteral("frmC_Adev::LoadText"));
        return;
    }
    // An employee without a tick gets no text, in keeping with persMoved, which clears the box on
    // such rows.
    if (!marked) return;
    // The guarded pointer turns null if the picker is destroyed while it is shown, so it is not
    // deleted twice.
    QPointer<frmAdevText> picker = new frmAdevText(this);
    if (!picker->Init(days, start, end, mod_LsAdev::KindOfType(SelectedType()))) {
        delete picker.data();
        return;
    }
    const bool chosen = picker->ShowPicker(this);
    if (picker) delete picker.data();
    // Cancelling keeps the text the box has.
    if (chosen) Tx_Serv->setText(mod_LsAdev::AdevServText);
    Tx_Serv->setFocus();
    corvalt::host::bxActivateWindow(this);
    TellHostActive();
}

// A signature stands on one side at most. The side set first wins: with 1 in column 4, a tick in
// column 1 is put back to 0, so the user has to clear the old side before choosing the other.
void frmC_Adev::xGridSemnaturi_CellChanged(int row, int col) {
    auto number = [](const QString& s) { return s.trimmed().toDouble(); };
    if (col == 1 && xGridSemnaturi->GetCellValue(row, 4) != QLatin1String("0") &&
        number(xGridSemnaturi->GetCellValue(row, 4)) != 0)
        xGridSemnaturi->SetCellValue(row, 1, QStringLiteral("0"));
    else if (col == 4 && number(xGridSemnaturi->GetCellValue(row, 1)) != 0)
        xGridSemnaturi->SetCellValue(row, 4, QStringLiteral("0"));
}

// Sets the header and footer of the first print grid as its pages are printed, by client edition.
// Texts are cleared as well as set, so that nothing from an earlier certificate of another type
// stays on the page.
void frmC_Adev::Tabulor1_PagePrinting() {
    corvalt::print::TabulorGrid* g = Tabulor[1];
    g->SetHeaderFooterLines(3, 3);
    const int ed = mod_LsAdev::ClientEdition();
    const mod_LsAdev::EditionTexts texts = mod_LsAdev::ReadEditionTexts(AdevTemplateFolder());
    if (ed == 252) {
        for (int part = 1; part <= 3; ++part) g->SetFooterText(1, part, QString(), 10, true);
        for (int line : {3, 4}) g->SetFooterText(line, 1, QString(), 10, false);
        for (int part = 1; part <= 3; ++part) g->SetFooterText(2, part, QString(), 10, true);
        for (int line : {3, 4}) g->SetFooterText(line, 3, QString(), 10, false);
        // Type 2 gets an emptied header without a picture; the other types get a ruled line of 89
        // underscores with the company and contact lines below it.
        if (SelectedType() != 2) {
            g->SetHeaderText(1, 1, QString(), 8, false);
            g->SetFooterText(1, 1, QString(89, QLatin1Char('_')), 10, true);
            g->SetFooterText(3, 2, texts.companyLine, 10, false);
            g->SetFooterText(4, 2, texts.contactLine, 10, false);
        } else {
            g->SetHeaderText(1, 2, QString(), 8, false);
            g->SetHeaderText(1, 3, QString(), 8, false);
            g->SetHeaderPicture(QString(), 0);
        }
    } else if (ed == 255) {
        g->SetFooterText(2, 3, QString(), 10, false);
        g->SetFooterText(1, 1, QString(), 10, false);
        // One continuous notice is spread over the middle part of three footer lines, with
        // sentences running from one line into the next, so a change of wording has to be made
        // across all three.
        g->SetFooterText(1, 2,
                         texts.legalName + QStringLiteral(" este operator de date cu caracter personal, potrivit "
                                                          "notificarii ") +
                             texts.notification + QStringLiteral(". Prin completarea documentelor sunteti"),
                         7, false);
        g->SetFooterText(2, 2,
                         QStringLiteral("de acord cu prelucrarea datelor dumneavoastra cu caracter personal. Datele "
                                        "sunt protejate conform legislatiei in vigoare pentru confidentialitatea si"),
                         7, false);
        g->SetFooterText(3, 2,
                         QStringLiteral("securitatea prelucrarii datelor si nu vor fi folosite in alte scopuri decat "
                                        "cele mentionate in continutul documentului."),
                         7, false);
    } else {
        for (int line = 1; line <= 3; ++line)
            for (int part = 1; part <= 3; ++part) g->SetFooterText(line, part, QString(), 10, false);
    }
}

// Closing and printing return early; after the other actions the window is brought to the front
// again.
void frmC_Adev::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actCancel")) {
        close();
        return;
    }
    if (name == QLatin1String("actTipar")) {
        PrintAdev();
        return;
    }
    if (name == QLatin1String("actHelp"))
        wfZorvexInterface::ShowHelp(HelpTopic());
    else if (name == QLatin1String("actText"))
        LoadText();
    else if (name == QLatin1String("actSiPersPlec"))
        RefreshPers(true, false);
    else if (name == QLatin1String("actSelTot"))
        RefreshPers(false, true);
    else if (name == QLatin1String("actDeSelTot"))
        RefreshPers(false, false);
    corvalt::host::bxActivateWindow(this);
}

void frmC_Adev::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    DBgr_Pers->setFocus();
}

bool frmC_Adev::QueryUnload() {
    wfZorvexInterface::HideHotKeys();
    return true;
}

// Shows where the focus is: the text box has a frame only while it is being edited, and the inner
// tick box gets a highlighted background. The event is always passed on, so the controls still
// handle it themselves.
bool frmC_Adev::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        if (watched == Tx_Serv) {
            Tx_Serv->setFrame(in);
        } else if (auto* inner = qobject_cast<QWidget*>(watched)) {
            QPalette p = inner->palette();
            p.setColor(QPalette::Window, in ? palette().color(QPalette::Highlight) : palette().color(QPalette::Window));
            inner->setPalette(p);
            inner->setAutoFillBackground(in);
        }
    }
    return ListFormBase::eventFilter(watched, event);
}

}  // namespace corvalt::lists
