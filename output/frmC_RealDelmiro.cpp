/*
 * Shows the working month's settlements in one grid at two depths and lets a single amount, the
 * Decontat of a work place, be changed. The current item of ls_SeleReal picks the path: both
 * choices open the work places, and the employees' choice can go one step further, to the people
 * of the current work place. nivelLista_ holds the depth (0 list, 1 work places, 2 employees),
 * modEditare_ the edit state and inForce_ the action set in use. A step that changes the set calls
 * publish, which copies it into the window's own actions. Init must run before any step, because
 * it builds those sets.
 */
#include "output/frmC_RealDelmiro.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "output/OutputBoxes.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/BoxTexts.h"
#include "shell/DBPersistEx.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::output {

namespace {

namespace zi = wfZorvexInterface;

const QString kNoRights = QStringLiteral("Nu aveti drepturi de acces la acest meniu...");
// After escaping, the text is x07, two backslashes and a semicolon: the same separator that the
// raw strings of the definitions below write unescaped.
const QString kPrefix = QStringLiteral("x07\\\\;");

QString num(int64_t v) {
    return QString::number(v);
}

// Reads the current record, so the callers test for a null recordset and for Eof before they ask
// for a field.
corvalt::Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    return rs->Fields()->Item(QLatin1String(name))->Value();
}

// A settled amount as typed: a decimal number with "." or "," and nothing else.
bool parseAmount(const QString& text, double& out) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    try {
        // parse throws on text that is not an amount, and the catch turns that into false. The
        // assignment comes after the parse, so out keeps the caller's value when the text is
        // refused.
        out = corvalt::Currency::parse(t).toDouble();
        return true;
    } catch (const corvalt::Error&) {
        return false;
    }
}

}  // namespace

// Builds the widgets and leaves the grid, the amount box and the level labels hidden until a step
// needs them. The action sets do not exist yet; the click handler below relies on Init having
// created them.
frmC_RealDelmiro::frmC_RealDelmiro(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_RealDelmiro"));
    setWindowTitle(QStringLiteral("Intretinere decontari Delmiro"));
    setAutoFillBackground(true);
    auto* main = new QVBoxLayout(this);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    ls_SeleReal = new QListWidget(this);
    ls_SeleReal->setObjectName(QStringLiteral("ls_SeleReal"));
    // The order matters: visibilityRule recognises the work places' level by row 1, while the
    // other methods compare the item's text with kAngajati and kLocuri.
    ls_SeleReal->addItem(QLatin1String(kAngajati));
    ls_SeleReal->addItem(QLatin1String(kLocuri));
    // Sizes are given in twips and divided down to pixels: at 15 twips per pixel the list becomes
    // 231 by 124 pixels.
    ls_SeleReal->setFixedSize(int(3465 / API::TwipsPerPixelX()), int(1860 / API::TwipsPerPixelY()));
    for (int i = 0; i < 2; ++i) {
        lb_Level[i] = new QLabel(this);
        lb_Level[i]->setObjectName(QStringLiteral("lb_Level(%1)").arg(i));
        lb_Level[i]->hide();
    }
    DBgr_Datas0 = new lattora::DBGrid(this);
    DBgr_Datas0->setObjectName(QStringLiteral("DBgr_Datas(0)"));
    DBgr_Datas0->setHighLightCurrentRow(true);
    DBgr_Datas0->setDirectEdit(false);
    DBgr_Datas0->setMinimumSize(int(6000 / API::TwipsPerPixelX()), int(4000 / API::TwipsPerPixelY()));
    DBgr_Datas0->hide();
    DBtx_DecoLM = new fernholt::DBTextBox(this);
    DBtx_DecoLM->setObjectName(QStringLiteral("DBtx_DecoLM"));
    DBtx_DecoLM->setMaximumWidth(int(1550 / API::TwipsPerPixelX()));
    DBtx_DecoLM->hide();
    // Never added to the layout, so the position that Init gives it stays. RealValid uses it as a
    // place to send the focus.
    ck_ForFocus = new QCheckBox(QStringLiteral("ForFocus"), this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    main->addWidget(lb_LunAn);
    main->addWidget(ls_SeleReal);
    main->addWidget(lb_Level[0]);
    main->addWidget(lb_Level[1]);
    main->addWidget(DBgr_Datas0, 1);
    main->addWidget(DBtx_DecoLM, 0, Qt::AlignLeft);
    // A click only offers actSel, if the user has the right; the list is read when the action
    // runs. The flag goes into the stored set, so publish is needed just when that set is the one
    // on display.
    connect(ls_SeleReal, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
        zi::SetTextLCD(QStringLiteral("Selectati tipul dorit..."));
        setVisible(actListe_, "actSel", zi::HasAccess(aId(), 4));
        if (inForce_ == actListe_) publish();
    });
    ls_SeleReal->installEventFilter(this);
}

frmC_RealDelmiro::~frmC_RealDelmiro() {
    Host().logDebug(QStringLiteral("frm_Real::Terminate"), QString());
}

bool frmC_RealDelmiro::Init() {
    zi::SetBusy(true);
    // A role that cannot be read counts as not being a foreman, and the window still opens.
    try {
        foreman_ = zi::GetUserName().Role == QLatin1String("idMaistru");
    } catch (const corvalt::Error&) {
        foreman_ = false;
    }
    buildActions();
    // Set before applyColors, which picks the window's colour from this value.
    modEditare_ = -1;
    applyColors();
    // With a host the box is moved up by its own height, just above the top edge: out of sight,
    // yet still able to take the focus.
    ck_ForFocus->move(0, NoHost ? 0 : -ck_ForFocus->sizeHint().height());
    lb_LunAn->setText(QStringLiteral("Luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      (InArh ? QStringLiteral("(A)") : QString()));
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + GCf_DenUnit.toText());
    fit();
    nivelLista_ = 0;
    zi::SetBusy(false);
    FinishLoad();
    return true;
}

void frmC_RealDelmiro::buildActions() {
    const auto make = [this](std::initializer_list<std::tuple<const char*, int, const char*, bool>> items) {
        auto* set = new wfActions(this);
        // These three sets are stores of names, captions and flags. Their events stay off, because
        // the user works with the copies that publish puts into Actions().
        set->DisableEvents = true;
        // Each entry gives name, key code, caption and the starting visibility. The fixed false
        // and true are the ctrl and enabled flags, in the argument order publish uses too.
        for (const auto& [name, key, caption, visible] : items)
            set->Append(QLatin1String(name), key, QLatin1String(caption), false, true, visible);
        return set;
    };
    actListe_ = make({{"actHelp", 112, "Ajutor", true}, {"actSel", 120, "Selectez", false},
                      {"actCancel", 121, "Iesire", true}});
    actGrila_ = make({{"actHelp", 112, "Ajutor", true},
                      {"actDel", 116, "Sterg", false},
                      {"actMod", 117, "Modific", false},
                      {"actAdd", 119, "Adaug", false},
                      {"actSel", 120, "Selectez", false},
                      {"actTerm", 121, "Termin", true}});
    actEditare_ = make({{"actHelp", 112, "Ajutor", true},
                        {"actRezSel", 118, "RezSel", false},
                        {"actValid", 120, "Validez", true},
                        {"actRenunt", 121, "Renunt", true}});
    inForce_ = actListe_;
    publish();
}

// Replaces the window's actions with copies of the set in force. Since they are copies, a change
// made by setVisible or a new inForce_ shows up only after the next call of this method.
void frmC_RealDelmiro::publish() {
    wfActions* shown = Actions();
    // Events are held back while the set is emptied and refilled, and are let through again once
    // it is complete.
    shown->DisableEvents = true;
    shown->Clear();
    for (const auto& a : inForce_->NewEnum())
        shown->Append(a->Name(), a->KeyCode(), a->Caption(), a->ctrl(), a->Enabled(), a->Visible());
    shown->DisableEvents = false;
    shown->show();
}

void frmC_RealDelmiro::setVisible(wfActions* set, const char* name, bool visible) {
    set->Item(QLatin1String(name))->setVisible(visible);
}

// Contains is asked first, so Item is called just for a name the set has.
bool frmC_RealDelmiro::visibleIn(wfActions* set, const char* name) const {
    return set->Contains(QLatin1String(name)) && set->Item(QLatin1String(name))->Visible();
}

void frmC_RealDelmiro::applyColors() {
    QPalette p = palette();
    p.setColor(QPalette::Window, modGenerals::RowQColor(modEditare_));
    setPalette(p);
}

void frmC_RealDelmiro::fit() {
    if (isMinimized()) return;
    adjustSize();
}

// The item stays current while the list is hidden, so this still tells at depths 1 and 2 which
// path was chosen. Without a current item the text is empty and matches neither path.
QString frmC_RealDelmiro::levelText() const {
    const QListWidgetItem* item = ls_SeleReal->currentItem();
    return item ? item->text() : QString();
}

void frmC_RealDelmiro::Actions_OnExecute(wfAction* action) {
    // The handlers below may call publish, which clears the shown set, so neither the name nor the
    // action is read after the chain.
    const QString& name = action->Name();
    if (name == QLatin1String("actCancel")) {
        // Leaving returns at once, so the window is not activated again after the base class has
        // handled the action.
        wfForm::Actions_OnExecute(action);
        return;
    }
    if (name == QLatin1String("actHelp"))
        wfForm::Actions_OnExecute(action);
    else if (name == QLatin1String("actSel"))
        ExecSel();
    else if (name == QLatin1String("actMod"))
        ExecMod();
    else if (name == QLatin1String("actValid"))
        RealValid();
    else if (name == QLatin1String("actRenunt"))
        RealRenunt();
    else if (name == QLatin1String("actTerm"))
        ExecTerm();
    corvalt::host::bxActivateWindow(this);
}

bool frmC_RealDelmiro::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ls_SeleReal && event->type() == QEvent::FocusIn) {
        zi::SetTextLCD(QStringLiteral("Selectati tipul dorit ..."));
        Host().logDebug(QStringLiteral("Ls_SeleReal"), QString());
    }
    return wfForm::eventFilter(watched, event);
}

QString frmC_RealDelmiro::DecoLmDefinition() {
    const QString fmt = GCf_InRon == 0 ? QStringLiteral("###########0.00") : QStringLiteral("#########0.0000");
    const QString sql = QStringLiteral("SELECT Cod_Unit,Anul,Luna,Cod_LocM,Den_LocM,LeiEfLuc,Decontat,Proc_F FROM ") +
                        DBUtils::MonthTable(QStringLiteral("LocMunca")) + QStringLiteral(" WHERE Cod_Unit=") +
                        num(CCod_Unit) + QStringLiteral(" AND Anul=") + num(GCf_A_s) + QStringLiteral(" AND Luna=") +
                        num(GCf_L_s) + QStringLiteral(" ORDER BY Cod_LocM");
    // arg works on this literal alone, not on the SQL before it. It puts the format into both %1
    // places, LeiEfLuc and Decontat; the lone percent sign in the caption of Proc_F is no place
    // marker and stays.
    return kPrefix + sql +
           QStringLiteral(R"(\\;\\;\\;Fld.Cod_Unit.Visible=False\;Fld.Anul.Visible=False\;Fld.Luna.Visible=False\;Fld.Cod_LocM.Caption=Cod\;Fld.Cod_LocM.AddProperty DisplayWidth,600\;Fld.Den_LocM.Caption=Denumire\;Fld.Den_LocM.AddProperty DisplayWidth,2500\;Fld.LeiEfLuc.FormatString=%1\;Fld.LeiEfLuc.AddProperty DisplayWidth,1550\;Fld.Decontat.FormatString=%1\;Fld.Decontat.AddProperty DisplayWidth,1550\;Fld.Proc_F.Caption=%\;Fld.Proc_F.AddProperty DisplayWidth,650\;Fld.Proc_F.Formatstring=###0.00\;\\;CacheUpdate=True)")
               .arg(fmt);
}

// The settlements of one work place always come from the current month's tables.
QString frmC_RealDelmiro::EmployeesDefinition(int32_t codLocM) {
    // Marca is read twice: as a number, which is hidden, and as text, which is shown. The join
    // takes the name from pCorvalt for the same unit, year and month, so a settlement without such
    // a row there is left out of the list.
    const QString sql =
        QStringLiteral("SELECT DC.Marca,CAST(DC.Marca AS VARCHAR(5)) AS cMarca,DC.Anul,DC.Luna,Ps.Nume_Pren") +
        QStringLiteral(",DC.Cod_LocM,DC.LeiEfLuc,DC.Decontat FROM pDecont DC,pCorvalt Ps WHERE DC.Cod_Unit=") +
        num(CCod_Unit) + QStringLiteral(" AND DC.Anul=") + num(GCf_A_s) + QStringLiteral(" AND DC.Luna=") +
        num(GCf_L_s) + QStringLiteral(" AND DC.Cod_LocM=") + num(codLocM) +
        QStringLiteral(" AND Ps.Cod_Unit=DC.Cod_Unit AND Ps.Anul=DC.Anul AND Ps.Luna=DC.Luna AND Ps.Marca=DC.Marca "
                       "ORDER BY DC.Marca");
    return kPrefix + sql +
           QStringLiteral(R"(\\;\\;\\;Fld.Marca.Visible=False\;Fld.Anul.Visible=False\;Fld.Luna.Visible=False\;Fld.cMarca.Caption=Marca\;Fld.cMarca.AddProperty DisplayWidth,700\;Fld.cMarca.AddProperty Alignment,7\;Fld.Nume_Pren.Caption=Nume si prenume\;Fld.Nume_Pren.AddProperty DisplayWidth,4000\;Fld.Cod_LocM.Caption=LocM\;Fld.LeiEfLuc.FormatString=#########0.0000\;Fld.Decontat.FormatString=#########0.0000\;\\;)");
}

// A failure is logged and shown here, so a caller that gets null just stops without a second
// message.
std::shared_ptr<stravon::DBRecordset> frmC_RealDelmiro::GetRcsDecoLm() {
    try {
        return DBPersistEx::DBRstCreate(DecoLmDefinition(), DBConn);
    } catch (const corvalt::Error& e) {
        const QString msg = QStringLiteral("Eroare la obtinerea recordset-ului DecoLM - Ofrm_RealDelmiro::GetRcsDecoLm");
        const QString descr = e.description() + QStringLiteral(" - ") + num(e.number());
        Host().logError(msg, descr);
        MsgBox(msg, descr, 16, kTitle);
        return nullptr;
    }
}

// shown_ and the grid get the same recordset, so the record that ExecMod and RealValid read is the
// current one of the recordset on display.
void frmC_RealDelmiro::bind(const std::shared_ptr<stravon::DBRecordset>& rs) {
    shown_ = rs;
    DBgr_Datas0->setDBDataSource(rs);
}

// Let E = no rows, A = an archived month, F = a foreman on the work places' level.
// The employees of a work place offer no adding and no deleting: nothing defines
// what either would change.
void frmC_RealDelmiro::visibilityRule(bool change, bool select) {
    // No recordset and a recordset standing at Eof both count as no rows.
    const bool empty = !shown_ || shown_->Eof();
    const bool foremanHere = foreman_ && ls_SeleReal->currentRow() == 1;
    if (levelText() == QLatin1String(kLocuri)) {
        // With rows, in the current month and for a user who is not a foreman, change decides
        // alone. With InArh set the action is hidden whatever change says.
        setVisible(actGrila_, "actMod", !(empty || InArh || foremanHere) && change);
        return;
    }
    setVisible(actGrila_, "actDel", false);
    setVisible(actGrila_, "actAdd", false);
    // On the employees' path depth 1 offers the step down to the people and no modifying; depth 2
    // turns this round.
    if (nivelLista_ <= 1) {
        setVisible(actGrila_, "actMod", false);
        setVisible(actGrila_, "actSel", !(empty || foremanHere) && select);
    } else {
        setVisible(actGrila_, "actMod", !(empty || InArh || foremanHere) && change);
        setVisible(actGrila_, "actSel", false);
    }
}

// Goes one level deeper. From depth 0 both choices load the work places; from depth 1 only the
// employees' choice continues. The right is checked on each call, under a different name for each
// choice.
void frmC_RealDelmiro::ExecSel() {
    const QString level = levelText();
    const bool angajati = level == QLatin1String(kAngajati);
    if (!angajati && level != QLatin1String(kLocuri)) return;
    if (!zi::HasAccess(angajati ? QStringLiteral("idAcoAng") : QStringLiteral("idEProd"), 6)) {
        zi::SetTextLCD(kNoRights);
        return;
    }
    if (nivelLista_ == 0) {
        zi::SetTextLCD(QStringLiteral("Asteptati, se afiseaza decontarile pe locuri de munca ..."));
        lb_Level[0]->setText(level);
        lb_Level[0]->show();
        lb_Level[1]->hide();
        auto rs = GetRcsDecoLm();
        // Depth, grid and actions are still unchanged here, so after a failed read the level list
        // stays in use and the action can be tried again.
        if (!rs) return;
        // Kept apart from shown_, so that toWorkPlaces can bring the work places back after shown_
        // has moved on to the employees.
        rcsLocuri_ = rs;
        ls_SeleReal->hide();
        nivelLista_ = 1;
        bind(rs);
        DBgr_Datas0->show();
        fit();
        visibilityRule(true, true);
        inForce_ = actGrila_;
        publish();
        zi::SetTextLCD(QStringLiteral("Decontarile pe locuri de munca afisate..."));
        CommonObjPropHnd::CenterForm(this);
        return;
    }
    if (nivelLista_ != 1 || !angajati || !rcsLocuri_ || rcsLocuri_->Eof()) return;
    zi::SetBusy(true);
    zi::SetTextLCD(QStringLiteral("Asteptati, se afiseaza angajatii pentru deconturi ..."));
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        rs = DBPersistEx::DBRstCreate(EmployeesDefinition(field(rcsLocuri_, "Cod_LocM").toInt32()), DBConn);
    } catch (const corvalt::Error& e) {
        // The busy state is ended on this path as well. Depth and binding have not been touched,
        // so the work places stay on display.
        zi::SetBusy(false);
        Host().logError(e.numberAndDescription(), QStringLiteral("Ofrm_RealDelmiro::ExecSel"));
        MsgBox(e.numberAndDescription(), QString(), 16, kTitle);
        return;
    }
    lb_Level[1]->setText(QStringLiteral("Loc munca : ") + field(rcsLocuri_, "Cod_LocM").toText() +
                         QStringLiteral(" - ") + field(rcsLocuri_, "Den_LocM").toText());
    lb_Level[1]->show();
    nivelLista_ = 2;
    bind(rs);
    fit();
    visibilityRule(true, false);
    inForce_ = actGrila_;
    publish();
    zi::SetTextLCD(QStringLiteral("Selectati angajatul pentru intretinerea realizarilor din bucati si faze ..."));
    zi::SetBusy(false);
    CommonObjPropHnd::CenterForm(this);
}

// Opens the amount box for the current work place. On the employees' level no box is opened: a
// foreman gets a notice, and for others nothing happens.
void frmC_RealDelmiro::ExecMod() {
    const QString level = levelText();
    if (level == QLatin1String(kLocuri) && nivelLista_ == 1) {
        if (!shown_ || shown_->Eof()) return;
        modEditare_ = 2;
        applyColors();
        // With the grid disabled the user cannot move to another row while the box is open;
        // RealValid takes Cod_LocM from the current record.
        DBgr_Datas0->setEnabled(false);
        DBtx_DecoLM->setText(field(shown_, "Decontat").toText());
        DBtx_DecoLM->show();
        DBtx_DecoLM->setEnabled(true);
        DBtx_DecoLM->setFocus();
        fit();
        inForce_ = actEditare_;
        publish();
    } else if (level == QLatin1String(kAngajati) && nivelLista_ == 2 && foreman_) {
        MsgBox(QStringLiteral("Nu mai aveti acces la aceasta inregistrare..."),
               QStringLiteral("Apelati la SERVICIUL SALARIZARE"), 64, QString());
    }
}

void frmC_RealDelmiro::RealValid() {
    // Moving the focus away first lets the amount box finish its own leaving work before its text
    // is read below.
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    if (levelText() != QLatin1String(kLocuri) || modEditare_ != 2 || !shown_ || shown_->Eof()) {
        ck_ForFocus->setEnabled(false);
        return;
    }
    const QString typed = DBtx_DecoLM->Text();
    try {
        double amount = 0;
        // Unreadable text is raised as an Error, so it ends in the same catch as a database
        // failure, with the message "[13] - ..." and the box still open.
        if (!parseAmount(typed, amount))
            throw corvalt::Error(13, QStringLiteral("Ofrm_RealDelmiro::RealValid"),
                                 QStringLiteral("Suma decontata nu este un numar: ") + typed.trimmed());
        // The database is written first and the shown record after it, so a failed update leaves
        // the old amount in the grid. The table is always that of the current month;
        // visibilityRule hides actMod while an archived month is shown.
        stravon::DBStatement st(DBConn, QStringLiteral("UPDATE pLocMunca SET Decontat=? WHERE Cod_Unit=? AND Anul=? AND "
                                                       "Luna=? AND Cod_LocM=?"));
        const int32_t changed = st.Execute({corvalt::Value(amount), corvalt::Value(CCod_Unit), corvalt::Value(GCf_A_s),
                                            corvalt::Value(GCf_L_s), field(shown_, "Cod_LocM")});
        // No row changed means the work place is not found in the month. The throw skips the
        // change in memory below.
        if (changed < 1)
            throw corvalt::Error(3021, QStringLiteral("Ofrm_RealDelmiro::RealValid"),
                                 QStringLiteral("Locul de munca nu mai exista in luna de lucru"));
        // In memory only: the list is not read again.
        shown_->Edit();
        shown_->Fields()->Item(QStringLiteral("Decontat"))->setValue(corvalt::Value(amount));
        shown_->Update();
    } catch (const corvalt::Error& e) {
        ck_ForFocus->setEnabled(false);
        MsgBox(QStringLiteral("Eroare la actualizare... RealValid"),
               QStringLiteral("[") + num(e.number()) + QStringLiteral("] - ") + e.description(), 0, QString());
        // modEditare_ is still 2 and the typed text still in the box, so the user can correct it
        // or give up with actRenunt.
        DBtx_DecoLM->setFocus();
        return;
    }
    modEditare_ = 0;
    applyColors();
    DBtx_DecoLM->hide();
    DBtx_DecoLM->setEnabled(false);
    DBgr_Datas0->setEnabled(true);
    DBgr_Datas0->Refresh();
    DBgr_Datas0->setFocus();
    ck_ForFocus->setEnabled(false);
    fit();
    visibilityRule(true, true);
    inForce_ = actGrila_;
    publish();
}

// Gives up without touching the record: the typed text was never written to shown_, so the grid
// keeps the old amount.
void frmC_RealDelmiro::RealRenunt() {
    const QString level = levelText();
    if (level == QLatin1String(kLocuri)) {
        modEditare_ = 0;
        applyColors();
        DBtx_DecoLM->hide();
        DBgr_Datas0->setEnabled(true);
        DBgr_Datas0->setFocus();
        fit();
        inForce_ = actGrila_;
        publish();
    } else if (level != QLatin1String(kAngajati)) {
        MsgBox(QStringLiteral("Caz netratat ..."), QStringLiteral("Ofrm_RealDelmiro::RealRenunt"), 48, kTitle);
    }
}

// Returns to the state Init left: depth 0, modEditare_ -1 and the list's actions. Both recordsets
// are released, so the next selection reads the work places again.
void frmC_RealDelmiro::toLevelList() {
    DBgr_Datas0->hide();
    lb_Level[0]->hide();
    lb_Level[1]->hide();
    ls_SeleReal->show();
    ls_SeleReal->setFocus();
    shown_.reset();
    rcsLocuri_.reset();
    DBgr_Datas0->setDBDataSource(nullptr);
    nivelLista_ = 0;
    fit();
    modEditare_ = -1;
    applyColors();
    inForce_ = actListe_;
    publish();
}

void frmC_RealDelmiro::toWorkPlaces() {
    lb_Level[1]->hide();
    nivelLista_ = 1;
    // The recordset kept by ExecSel is bound again without a new query.
    bind(rcsLocuri_);
    fit();
    visibilityRule(true, true);
    inForce_ = actGrila_;
    publish();
}

// One level back at every depth: the employees to the work places, the work
// places to the level list.
void frmC_RealDelmiro::ExecTerm() {
    zi::SetTextLCD(QString());
    if (nivelLista_ == 2)
        toWorkPlaces();
    else if (nivelLista_ == 1)
        toLevelList();
}

}  // namespace corvalt::output
