/*
 * Exports the health-insurance annexes of the current month, one DBF file for each ticked box that
 * has an entry in a fixed table. OpenExDeclAsS creates the window, then Init keeps the fund code
 * and Form_Load fills in the texts and default ticks before it is shown. Exp_Anexe first runs the
 * checks on undefined health funds, then walks the table and hands each ticked entry to exportOne.
 * Annex a is the one that asks for a folder; the others write into exportFolder_ as it was last
 * set. The month, through modDeclAsS::Period, decides the version code, a label and whether two of
 * the boxes exclude each other.
 */
#include "declarations/frmC_ExDeclAsS.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/bound/DBCheckBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/AsSRowWindow.h"
#include "declarations/WindowShades.h"
#include "declarations/modDeclAsS.h"
#include "declarations/mod_ExpDecAsS.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/Logger.h"
#include "platform/value/Error.h"
#include "platform/widgets/FileDialogs.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/modApp.h"
#include "shell/modDBF.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using corvalt::Value;

namespace {

// Periods count months as year * 12 + month, so 2006 * 12 + 1 = 24073 is January 2006 and 2007 *
// 12 + 8 = 24092 is August 2007. Consecutive months differ by one, which lets the code compare
// them with a plain >=.
constexpr int k2006L01 = 24073;
constexpr int k2007L08 = 24092;
constexpr int k2007L10 = 24094;

// Holds the replacement for the save dialog, shared by all windows of this class. It starts empty,
// and while it is empty the real dialog is used.
frmC_ExDeclAsS::SaveChooser& saveChooser() {
    static frmC_ExDeclAsS::SaveChooser c;
    return c;
}

// Returns the chosen path, or an empty string when the user gives up. A chooser that has been set
// is asked instead of the dialog, with the same declarations folder as its starting point.
QString chooseSavePath(const QString& title, const QString& proposed) {
    namespace fd = corvalt::widgets;
    if (saveChooser()) {
        const QString path = saveChooser()(title, fd::StartFolder(fd::FileKind::Declarations), proposed);
        fd::RememberFolder(fd::FileKind::Declarations, path);
        return path;
    }
    return fd::ChooseSaveFile(nullptr, fd::FileKind::Declarations, title, proposed, QString(), nullptr,
                              QStringLiteral("DBF"));
}

// The index is the box number. Box 8 has no entry because it carries its own caption.
const char* const kLabels[8] = {
    "Anexa a - asigurati",
    "Anexa b - coasigurati",
    "Anexa c - angajator",
    "Declaratia CM A1 - angajator",
    "Declaratia CM A2 - asigurati",
    "Anexa d - miscari asigurati (numai pt. Maramures)",
    "Anexa CM - asigurati (numai pt. Maramures)",
    "Anexa stagiu - asigurati (numai pt. Maramures)",
};

}  // namespace

// The file of one box: its routine's name and tag, the name's prefix (the version code
// first for annexes a to c), the confirmation, and its rows and layout.
struct ExportFile {
    // Index into DBck_Fis, not the position in the table: the numbers skip 5, so entries have to
    // be found by this field.
    int box;
    const char* routine;
    const char* tag;
    const char* prefix;
    // Puts the version code before the prefix in the file name, and into the confirmation and the
    // error text.
    bool versioned;
    const char* confirmation;  // "%1" the version code, in a versioned annex's
    // Each entry takes the arguments it needs and ignores the others. id is the identity number
    // also used in the file name.
    std::function<std::shared_ptr<stravon::DBRecordset>(int16_t fund, int16_t extended, int64_t id)> rows;
    std::function<modDBF::DBFLayout(int16_t extended)> layout;
};

namespace {

// The order of the entries is the order of writing. Annex a must stay first, since its dialog sets
// the folder for those after it. Entries 4 and 6 share the prefix A2_, so in the same month and
// folder they produce the same file name.
const std::vector<ExportFile>& exportFiles() {
    using namespace mod_ExpDecAsS;
    static const std::vector<ExportFile> files = {
        {0, "Exp_A3a", "A3a", "A_", true, "Anexa %1a - asigurati a fost generata.",
         [](int16_t f, int16_t x, int64_t) { return GetRcsExp_AsS3a(f, x); }, [](int16_t x) { return GetStruExpDBF_AsS3a(x); }},
        {1, "Exp_A3b", "A3b", "B_", true, "Anexa %1b - coasigurati a fost generata.",
         [](int16_t f, int16_t, int64_t) { return GetRcsExp_AsS3b(f); }, [](int16_t) { return GetStruExpDBF_AsS3b(); }},
        {2, "Exp_A3c", "A3c", "C_", true, "Anexa %1c - angajator a fost generata.",
         [](int16_t f, int16_t, int64_t) { return GetRcsExp_AsS3c(f); }, [](int16_t) { return GetStruExpDBF_AsS3c(); }},
        {3, "Exp_CMA1", "CMA1", "A1_", false, "Anexa CM1 - angajator a fost generata.",
         [](int16_t f, int16_t, int64_t) { return GetRcsExp_CMA1(f); }, [](int16_t) { return GetStruExpDBF_CMA1(); }},
        {4, "Exp_CMA2", "CMA2", "A2_", false, "Anexa CM2 - asigurati a fost generata.",
         [](int16_t f, int16_t, int64_t) { return GetRcsExp_CMA2(f); }, [](int16_t) { return GetStruExpDBF_CMA2(); }},
        {6, "Exp_CM", "C.M.", "A2_", false, "Anexa CMAx - asigurati a fost generata.",
         [](int16_t f, int16_t, int64_t) { return GetRcsExp_CMAx(f); }, [](int16_t) { return GetStruExpDBF_CMAx(); }},
        {7, "Exp_CMStag", "Stagiu", "ST_", false, "Anexa Stagiu - asigurati a fost generata.",
         [](int16_t f, int16_t, int64_t id) { return GetRcsExp_CMStag(f, id); }, [](int16_t) { return GetStruExpDBF_Stag(); }},
    };
    return files;
}

}  // namespace

// Affects every window of this class from now on; an empty function brings the real dialog back.
void frmC_ExDeclAsS::SetSaveChooser(SaveChooser chooser) {
    saveChooser() = std::move(chooser);
}

// All controls are created here, so Form_Load can set texts and ticks without checking for null.
frmC_ExDeclAsS::frmC_ExDeclAsS(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_ExDeclAsS"));
    setWindowTitle(QStringLiteral("Export declaratii AsS"));
    auto* outer = new QVBoxLayout(this);
    fr_Sele = new QGroupBox(QStringLiteral(" &Selectati "), this);
    fr_Sele->setObjectName(QStringLiteral("fr_Sele"));
    auto* grid = new QGridLayout(fr_Sele);
    lb_LunAn = new QLabel(QStringLiteral(" "), fr_Sele);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    grid->addWidget(lb_LunAn, 0, 2, Qt::AlignRight);
    for (int i = 0; i < 9; ++i) {
        auto* ck = new fernholt::DBCheckBox(fr_Sele);
        ck->setObjectName(QStringLiteral("DBck_Fis(%1)").arg(i));
        DBck_Fis[i] = ck;
        // Boxes 0 to 7 stand for annexes and have a separate label, because Form_Load may reword
        // one of them. Box 8 is an option of annex a and sits in its row.
        if (i < 8) {
            ck->setCaption(QString());
            lb_fis[i] = new QLabel(QLatin1String(kLabels[i]), fr_Sele);
            lb_fis[i]->setObjectName(QStringLiteral("lb_fis(%1)").arg(i));
            grid->addWidget(ck, i + 1, 0);
            grid->addWidget(lb_fis[i], i + 1, 1);
        } else {
            ck->setCaption(QStringLiteral("Extinsa (numai pt. Maramures)"));
            grid->addWidget(ck, 1, 2);  // beside annex a
        }
        connect(ck, &fernholt::DBCheckBox::Click, this, [this, i] { boxClicked(i); });
        ck->installEventFilter(this);
    }
    // The export table has no entry for this box, so it must stay off: exportOne relies on finding
    // the box it is given.
    DBck_Fis[5]->setEnabled(false);
    outer->addWidget(fr_Sele);
    // Out of sight; its access key still runs the export.
    bt_Export = new QPushButton(QStringLiteral("&Export"), this);
    bt_Export->setObjectName(QStringLiteral("bt_Export"));
    // The button is in no layout, so it keeps this size and its place above the top edge. It is
    // not hidden, because a hidden button would lose its access key.
    bt_Export->setFixedSize(1, 1);
    bt_Export->move(0, -10);
    connect(bt_Export, &QPushButton::clicked, this, [this] { Exp_Anexe(fund_); });
}

frmC_ExDeclAsS::~frmC_ExDeclAsS() = default;

// Only keeps the fund code. It has to come before Form_Load and the showing of the window, as the
// export uses fund_.
bool frmC_ExDeclAsS::Init(int16_t aCod_CAsS) {
    fund_ = aCod_CAsS;
    return true;
}

// Returns false when an error interrupted the loading. The error is caught and logged here, so the
// closing text and the release of the busy state run in both cases, while FinishLoad runs only
// after a success.
bool frmC_ExDeclAsS::Form_Load() {
    wfZorvexInterface::SetBusy(true);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta de export a declaratiilor CM..."));
    bool loaded = false;
    try {
        wfActions* acts = Actions();
        acts->DisableEvents = true;
        // Empties the list first, so that a repeated load does not append the same actions twice.
        acts->Clear();
        acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
        acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
        acts->Append(QStringLiteral("actExport"), 124, QStringLiteral("&Export"), false, true, true);
        acts->DisableEvents = false;
        lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                          QLatin1Char(' ') + (InArh ? QStringLiteral("(A) ") : QString()));
        const Value unit = GCf_DenUnit;
        setWindowTitle(QStringLiteral("Export declaratii AsS - ") +
                       (unit.isNull() || unit.isEmpty() ? QString() : unit.toText().trimmed()));
        acts->show();
        modDeclaratii::SetBkColor(this, -1);
        // InitCkFis
        for (int i = 0; i <= 4; ++i) DBck_Fis[i]->setValue(1);
        // Box 6 changes its label with the month: the extended A2 text from 2007-08, the CM text
        // from 2006-01. For earlier months the label given by the constructor stays.
        const int period = modDeclAsS::Period();
        if (period >= k2007L08)
            lb_fis[6]->setText(QStringLiteral("Declaratia CM A2 asigurati extinsa (numai pt. Maramures)"));
        else if (period >= k2006L01)
            lb_fis[6]->setText(QStringLiteral("Anexa CM - asigurati (numai pt. Maramures)"));
        CommonObjPropHnd::CenterForm(this);
        loaded = true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frm_ExDeclAsS::FormLoad"), e.numberAndDescription());
    }
    wfZorvexInterface::SetTextLCD(loaded
                                      ? QStringLiteral("Incarcarea machetei de export a declaratiilor AsS / CM finalizata...")
                                      : QStringLiteral("Eroare la incarcarea machetei de export a declaratiilor AsS / CM ..."));
    wfZorvexInterface::SetBusy(false);
    if (loaded) FinishLoad();
    return loaded;
}

void frmC_ExDeclAsS::boxClicked(int i) {
    // From 2007-08 both write the A2 file: one excludes the other.
    if (modDeclAsS::Period() < k2007L08) return;
    // Ticking box 4 clears box 6, and the next line does the reverse. Should clearing a box raise
    // its own click, that call finds the value 0 and changes nothing, so the two cannot chase each
    // other.
    if (i == 4 && DBck_Fis[4]->Value() == 1) DBck_Fis[6]->setValue(0);
    if (i == 6 && DBck_Fis[6]->Value() == 1) DBck_Fis[4]->setValue(0);
}

bool frmC_ExDeclAsS::eventFilter(QObject* watched, QEvent* event) {
    for (auto* ck : DBck_Fis)
        if (watched == ck) ShadeFocus(*this, *ck, *event);
    return wfForm::eventFilter(watched, event);
}

void frmC_ExDeclAsS::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    // Help and exit return before the activation below, so the window does not come back over the
    // help or after an exit.
    if (name == QLatin1String("actHelp") || name == QLatin1String("actCancel")) {
        wfForm::Actions_OnExecute(action);
        return;
    }
    if (name == QLatin1String("actExport")) Exp_Anexe(fund_);
    bxActivateWindow(this);
}

// The latest limit is tested first, since a month past it also passes the earlier one. September
// 2007 (24093) gives "3", October 2007 (24094) gives "1", and a month before 2006 gives an empty
// code.
QString frmC_ExDeclAsS::GetCodVersiune() {
    const int period = modDeclAsS::Period();
    if (period >= k2007L10) return QStringLiteral("1");
    if (period >= k2006L01) return QStringLiteral("3");
    return QString();
}

// Builds prefix, two digits of the month, two of the year, then the identity number. With prefix
// "3A_", a period text of "03.2007", cf 1234567 and no cnpa, the name is 3A_0307_1234567.DBF. A
// cnpa other than 0 takes the place of cf.
QString frmC_ExDeclAsS::FileName(const QString& prefix, int64_t cf, int64_t cnpa) {
    const QString lunAn = modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
    const QString id = modGenerals::TrimStr(Value(cnpa != 0 ? cnpa : cf)).toText();
    return prefix + lunAn.left(2) + lunAn.right(2) + QLatin1Char('_') + id + QStringLiteral(".DBF");
}

// True lets the export go on: no such person was found, the user answered yes, or the query
// failed. A failure is only logged, so an error in the check does not block the declaration.
bool frmC_ExDeclAsS::FundsDefined(int16_t aCod_CAsS) {
    // The insured persons whose health fund is the undefined one ("XX"): the declaration
    // would go out with them assigned to no fund.
    QStringList marci;
    try {
        const QString infix = modDeclAsS::Infix();
        QString sql = QStringLiteral("SELECT X3A.Marca FROM p%1XAs3a X3A INNER JOIN p%1CaseAsS CAsS ON "
                                     "CAsS.Cod_Unit=X3A.Cod_Unit AND CAsS.Anul=X3A.An AND CAsS.Luna=X3A.Ln AND "
                                     "CAsS.Cod_CAsS=X3A.Cod_CAsS")
                          .arg(infix) +
                      modDeclAsS::MonthCondition(QStringLiteral("X3A")) +
                      QStringLiteral(" AND UPPER(TRIM(CAsS.Codif))='XX'");
        // 255 stands for all funds here and adds no condition; any other code narrows the check to
        // that fund, like the export itself.
        if (aCod_CAsS != 255) sql += QStringLiteral(" AND X3A.Cod_CAsS=%1").arg(aCod_CAsS);
        auto rs = DBConn->Execute(sql + QStringLiteral(" ORDER BY X3A.Marca"));
        for (; rs && !rs->Eof(); rs->MoveNext()) marci << rs->Fields()->Item(0)->Value().toText().trimmed();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la verificarea caselor de sanatate - Ofrm_ExDecAsS::FundsDefined"),
                        e.numberAndDescription());
        return true;
    }
    if (marci.isEmpty()) return true;
    // Keeps the question readable: with 12 persons the first ten are listed, followed by " ...".
    const QString shown = marci.size() > 10 ? marci.mid(0, 10).join(QStringLiteral(", ")) + QStringLiteral(" ...")
                                            : marci.join(QStringLiteral(", "));
    return Host().messageBox(QStringLiteral("Asiguratii cu marcile %1 nu au casa de sanatate definita (XX).").arg(shown) +
                                 QStringLiteral("\r\rAlegeti casa de sanatate a fiecaruia in Declaratii AsS (F6 "
                                                "-Modific, F7 -Rezumat) sau, pentru un angajat, in Date personale, "
                                                "F3 - Date suplimentare.\r\rExportati totusi declaratia ?"),
                             kTitle, 308) == corvalt::host::IDYES;
}

// Unlike FundsDefined, this check leaves the user no choice: a missing or unknown code stops the
// whole export. A month without a CMA1 row, or a query that fails, lets it pass.
bool frmC_ExDeclAsS::EmployerFundDefined() {
    QString code;
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT Adr_Jud FROM p%1XAsCMA1").arg(modDeclAsS::Infix()) +
                                  modDeclAsS::MonthCondition());
        if (!rs || rs->Eof()) return true;
        const Value v = rs->Fields()->Item(0)->Value();
        // A null becomes an empty code, which is refused below with the wording for a field not
        // filled in.
        code = v.isNull() ? QString() : v.toText().trimmed().toUpper();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la verificarea casei de sanatate a angajatorului - "
                                       "Ofrm_ExDecAsS::EmployerFundDefined"),
                        e.numberAndDescription());
        return true;
    }
    // A county's code, or one of the national funds'; "XX" is the undefined one.
    QString known = code;
    // The lookup works on a copy, so the message further down still shows the code as it was read.
    // An unknown code is recognised by the placeholder names compared in the next line.
    const QString name = OthersUtils::GetJudetByCod2(known);
    if (!code.isEmpty() && name != QLatin1String("XXXXXXXXXX") && name != QLatin1String("-NEDEFINIT")) return true;
    const QString shown = code.isEmpty() ? QStringLiteral("nu este completat") : QStringLiteral("este \"%1\"").arg(code);
    Host().messageBox(QStringLiteral("Declaratia nu a fost exportata: lipseste casa de sanatate a angajatorului "
                                     "(codul ei in anexa CM1 %1).\r\rCompletati \"Cod casa san. : \" (codul "
                                     "judetului unitatii) in Declaratii AsS - angajator, cu \"Declaratie "
                                     "totalizatoare\" bifata, la pagina \"3. Date suplimentare\", salvati, apoi "
                                     "exportati din nou. Lunile urmatoare il iau din judetul unitatii: \"Judet : \" "
                                     "in Initializare unitate, la Adresa.")
                          .arg(shown),
                      kTitle, 48);
    return false;
}

// The employer's code is looked at only when box 3 is ticked and the month has a CM format, since
// it concerns that annex.
void frmC_ExDeclAsS::Exp_Anexe(int16_t aCod_CAsS) {
    // What the authority would refuse is told before anything is asked or written.
    if (DBck_Fis[3]->Value() > 0 && mod_ExpDecAsS::CMFormatOfMonth() != mod_ExpDecAsS::CMFormat::None &&
        !EmployerFundDefined())
        return;
    // Asked whichever boxes are ticked. A refusal ends the export before the save dialog opens.
    if (!FundsDefined(aCod_CAsS)) return;
    // The results are not looked at, so an annex that fails or is given up does not stop the ones
    // after it. Only box 0 gets the dialog.
    for (const ExportFile& f : exportFiles())
        if (DBck_Fis[f.box]->Value() > 0) exportOne(f.box, aCod_CAsS, f.box == 0);
}

// Returns 0 when the file is written, 1 when the user gives up, 2 when reading the rows or writing
// fails, and 3 when the unit's identity cannot be read. The box must have an entry in the table,
// because the search result is used without a test for a miss.
int16_t frmC_ExDeclAsS::exportOne(int box, int16_t fund, bool dialog) {
    const auto& files = exportFiles();
    const auto it = std::find_if(files.begin(), files.end(), [box](const ExportFile& f) { return f.box == box; });
    const ExportFile& file = *it;
    const QString version = GetCodVersiune();
    // Follows the progress, so the catch block can return and log how far the export got: 3 until
    // the identity is read, 2 from then on.
    int16_t result = 3;
    try {
        const auto identity = modDeclAsS::GetDateUnitAsS(fund);
        // Without an identity row there is no number for the file name, so this case is sent down
        // the same path as a database error and ends with 3.
        if (!identity || identity->Eof() || identity->Bof())
            throw corvalt::Error(4004, QStringLiteral("Stravon"), QStringLiteral("Inregistrare invalida"));
        // Null and empty both become 0, the value that FileName and the row query take to mean
        // that there is no such number.
        const auto whole = [&](const char* n) {
            const Value v = identity->Fields()->Item(QLatin1String(n))->Value();
            return v.isNull() || v.isEmpty() ? int64_t(0) : v.toInt64();
        };
        const int64_t cf = whole("CF");
        const int64_t cnpa = whole("CNPA");
        result = 2;
        const QString proposed = FileName((file.versioned ? version : QString()) + QLatin1String(file.prefix), cf, cnpa);
        // Giving up returns before exportFolder_ is touched, so the annexes that follow use the
        // folder from an earlier choice.
        if (dialog) {
            const QString path = chooseSavePath(QStringLiteral("Salvare anexa ") + version + QLatin1Char('a'), proposed);
            if (path.isEmpty()) {
                wfCommon::MsgBoxEx(QStringLiteral("Ati renuntat la exportul anexei ") + version + QStringLiteral("a ..."),
                                   QString(), 64, kTitle, 0);
                return 1;
            }
            // The folder of the chosen path; the file keeps the proposed name.
            const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
            // Either kind of separator is accepted and the last one is kept: C:\decl\x.dbf gives
            // C:\decl\. The rest of the code joins folder and name without adding a separator.
            exportFolder_ = slash >= 0 ? path.left(slash + 1) : QString();
        }
        // Box 8 names no file of its own. Its value is read once for both rows and layout, so that
        // they agree on the extended form; of the table's entries, only annex a uses it.
        const int16_t extended = DBck_Fis[8]->Value();
        const auto rows = file.rows ? file.rows(fund, extended, cnpa != 0 ? cnpa : cf) : nullptr;
        const modDBF::DBFLayout layout = file.layout ? file.layout(extended) : modDBF::DBFLayout();
        // A false from the writer returns 2 without a message from here, unlike the errors caught
        // below.
        if (!modDBF::CreaDBF(layout, rows, exportFolder_, proposed)) return 2;
        // Only the confirmations of the versioned annexes name the version.
        const QString confirmation = file.versioned ? QString(QLatin1String(file.confirmation)).arg(version)
                                                    : QString(QLatin1String(file.confirmation));
        Host().messageBox(confirmation + QStringLiteral("\r\nCalea : ") + exportFolder_,
                          QString(), 64);
        return 0;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la exportul anexei %1 - Ofrm_ExDecAsS::%2 %3")
                            .arg(QLatin1String(file.tag), QLatin1String(file.routine))
                            .arg(result),
                        e.numberAndDescription());
        // Versioned annexes are named by code and letter, such as "3a" from version "3" and prefix
        // "A_"; the others by their tag, such as "CMA1".
        const QString text = QStringLiteral("Eroare la exportul anexei ") +
                             (file.versioned ? version + QString(QLatin1String(file.prefix)).left(1).toLower()
                                             : QString(QLatin1String(file.tag))) +
                             QStringLiteral(" ...");
        // Annex a shows the error's own details in its box; for the others they go to the log
        // alone.
        if (box == 0)
            wfCommon::MsgBoxEx(text, e.numberAndDescription(), 0, QString(), 0);
        else
            Host().messageBox(text, QString(), 16);
        return result;
    }
}

// This and the six wrappers below export a single annex and skip the fund checks of Exp_Anexe.
// Only this one asks for a folder; the others rely on exportFolder_ being set already.
int16_t frmC_ExDeclAsS::Exp_A3a(int16_t f) {
    return exportOne(0, f, true);
}
int16_t frmC_ExDeclAsS::Exp_A3b(int16_t f) {
    return exportOne(1, f, false);
}
int16_t frmC_ExDeclAsS::Exp_A3c(int16_t f) {
    return exportOne(2, f, false);
}
int16_t frmC_ExDeclAsS::Exp_CMA1(int16_t f) {
    return exportOne(3, f, false);
}
int16_t frmC_ExDeclAsS::Exp_CMA2(int16_t f) {
    return exportOne(4, f, false);
}
int16_t frmC_ExDeclAsS::Exp_CM(int16_t f) {
    return exportOne(6, f, false);
}
int16_t frmC_ExDeclAsS::Exp_CMStag(int16_t f) {
    return exportOne(7, f, false);
}


Value frmC_ExDeclAsS::GetValue(const QString& VarName) {
    return AsSHostVar(VarName);
}

// Blocks until the window is closed. The QPointer turns null if the window is destroyed while it
// is shown, and deleting null does nothing, so it cannot be freed twice. A failed load skips the
// showing but still frees the window.
void OpenExDeclAsS(int16_t aCod_CAsS, QWidget* owner) {
    QPointer<frmC_ExDeclAsS> window = new frmC_ExDeclAsS();
    if (window->Init(aCod_CAsS) && window->Form_Load()) window->ShowModal(owner);
    delete window.data();
}

}  // namespace corvalt::declarations
