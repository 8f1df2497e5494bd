/*
 * Edits one permit of an employee and keeps the opener's timesheet in step with it. Init loads the
 * reasons, checks for a pay row, then builds the controls and fills them either with the current
 * moment or from the opener's current permit row. The actions arrive by name, and the validating
 * one runs ValExcep, which checks everything before it writes anything. A new permit goes through
 * the opener's own row save together with the reduced hours of its day, while a change is an
 * UPDATE in a month save. The opener's permits recordset is shared, and PutValuesInRcs touches it
 * only after the database write has succeeded.
 */
#include "time/edition252/frmC_Excep.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextTime.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/OthersUtils.h"
#include "shell/SavedRows.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "time/edition252/Edition252.h"
#include "time/edition252/ExtCells.h"
#include "time/edition252/mod_Brevik.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::time252 {

namespace {

// Icon values for the message flags. The argument order differs between the two calls used here:
// messageBox takes text, title, flags, while MsgBoxEx takes text, detail, flags, title.
constexpr int kStop = 16;
constexpr int kExclamation = 48;
constexpr int kInformation = 64;

// Null and empty both become an empty string, so callers can compare or slice the result without a
// test of their own.
QString textOf(const Value& v) {
    return (v.isNull() || v.isEmpty()) ? QString() : v.toText();
}

// " " for an empty value, as the permits list keeps it.
QString nzBlank(const QString& s) {
    return s.isEmpty() ? QStringLiteral(" ") : s;
}

}  // namespace

frmC_Excep::frmC_Excep(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_Excep"));
    // close() then only hides the window, so the object and Saved() can still be read afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

frmC_Excep::~frmC_Excep() {
    Host().logDebug(QStringLiteral("frm_Except::Form_Terminate"));
}

void frmC_Excep::message(const QString& text, int flags) {
    Host().messageBox(text + QStringLiteral("\r\rVa rugam sa verificati."), kTitle, flags);
}

// Null means the query failed and the user has been told; an empty recordset is a different case,
// which Init reports itself. The rows are sorted by the text that the combo shows, not by the
// code.
std::shared_ptr<stravon::DBRecordset> frmC_Excep::GetRcsCauze() {
    const QString sql = QStringLiteral("SELECT CodDiagrama,CodCorvalt,RoSemnificatie,TipCod,CodPrezentaAbsenta,ItSemnificatie") +
                        QStringLiteral(" FROM p_ExportAS400CoduriPrezAbs") + QStringLiteral(" WHERE CodDiagrama=") +
                        QString::number(CCod_Unit) + QStringLiteral(" AND CodCorvalt IN('PN') ") +
                        QStringLiteral(" ORDER BY RoSemnificatie");
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        const QString failure = QStringLiteral("Eroare la obtinerea codurilor de pontaj Ofrm_Excep::GetRcsCauze");
        Host().logError(failure, e.numberAndDescription());
        wfCommon::MsgBoxEx(failure, e.numberAndDescription(), kStop, kTitle);
        return nullptr;
    }
}

// The members are set first because FormInit and FillValues read owner_, tip_ and the period. Both
// refusals come before FormInit, so a refused Init has built no controls. Call it once per object:
// FormInit installs the window's layout and appends the actions.
bool frmC_Excep::Init(QWidget* aForm, int16_t aAnul, int16_t aLuna, int32_t aTipActiune) {
    try {
        owner_ = aForm;
        anul_ = aAnul;
        luna_ = aLuna;
        tip_ = aTipActiune;
        rcsCauze_ = GetRcsCauze();
        if (!rcsCauze_) return false;
        if (rcsCauze_->IsEmpty()) {
            wfCommon::MsgBoxEx(QStringLiteral("Nu exista inregistrari pentru tipuri de permise ..."), QString(),
                               kExclamation, kTitle);
            return false;
        }
        // Text that is not a number gives employee 0. The pay row is sought for GCf_A_s and
        // GCf_L_s, whereas aAnul and aLuna serve the date checks and the head row.
        const int32_t marca = int32_t(WindowControls(owner_).Text(QStringLiteral("DBtx_Marca")).trimmed().toLong());
        auto pay = mod_Brevik::GetRcsDateSal(GCf_A_s, GCf_L_s, marca);
        if (!pay) return false;
        if (pay->IsEmpty()) {
            wfCommon::MsgBoxEx(QStringLiteral("Nu exista inregistrari in salarizare ..."), QString(), kExclamation,
                               kTitle);
            return false;
        }
        FormInit();
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea Ofrm_Excep::Init"), e.numberAndDescription());
        return false;
    }
}

// Builds the controls in dependency order: head row, boxes, reason columns, combo binding, and the
// values last, since FillValues writes into all of these.
void frmC_Excep::FormInit() {
    Actions()->DisableEvents = true;
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, true, true);
    Actions()->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    Actions()->DisableEvents = false;

    auto* body = new QVBoxLayout(this);
    const HeadRow head = BuildHeadRow(this, body);
    // Kept because ValExcep and PutValuesInRcs take the employee number from this window's box,
    // not from the opener's.
    DBtx_Marca = head.marca;

    auto* form = new QFormLayout();
    // Index 0 is the exit and 1 the return; stamp(), the checks and the list fields D_In/T_In and
    // D_Sf/T_Sf rely on that order.
    for (int i = 0; i < 2; ++i) {
        TxDt_Exc[i] = new zenthor::TextDate(this);
        TxDt_Exc[i]->setObjectName(WindowControls::ElementName(QStringLiteral("TxDt_Exc"), i));
        TxDt_Exc[i]->setMark(QStringLiteral("/"));
        TxTm_Exc[i] = new zenthor::TextTime(this);
        TxTm_Exc[i]->setObjectName(WindowControls::ElementName(QStringLiteral("TxTm_Exc"), i));
        TxTm_Exc[i]->setMark(QStringLiteral(":"));
        auto* row = new QHBoxLayout();
        row->addWidget(new QLabel(QStringLiteral("Data :"), this));
        row->addWidget(TxDt_Exc[i]);
        row->addWidget(new QLabel(QStringLiteral("Ora :"), this));
        row->addWidget(TxTm_Exc[i]);
        row->addStretch(1);
        form->addRow(i == 0 ? QStringLiteral("Iesit :") : QStringLiteral("Revenit :"), row);
    }
    DBcb_Cauza = new fernholt::DBComboBox(this);
    DBcb_Cauza->setObjectName(QStringLiteral("DBcb_Cauza"));
    form->addRow(QStringLiteral("Cauza :"), DBcb_Cauza);
    DBtx_Expl = new fernholt::DBTextBox(this);
    DBtx_Expl->setObjectName(QStringLiteral("DBtx_Expl"));
    form->addRow(QStringLiteral("Explicatii :"), DBtx_Expl);
    ck_TipOp = new QCheckBox(this);
    ck_TipOp->setObjectName(QStringLiteral("ck_TipOp"));
    form->addRow(QStringLiteral("Se scade din orele pontate :"), ck_TipOp);
    ck_Verif = new QCheckBox(this);
    ck_Verif->setObjectName(QStringLiteral("ck_Verif"));
    form->addRow(QStringLiteral("Verificat :"), ck_Verif);
    body->addLayout(form);

    // The background tells the two actions apart: nearly white for a new permit, a warm tint for a
    // change. Qt paints a child widget's Window colour only with autoFillBackground on.
    QPalette p = palette();
    p.setColor(QPalette::Window, tip_ == 1 ? QColor(252, 252, 245) : QColor(255, 225, 205));
    setPalette(p);
    setAutoFillBackground(true);
    FillHeadRow(head, owner_, luna_, anul_);
    setWindowTitle(QStringLiteral(" Permise - ") + GCf_DenUnit.toText());

    struct Col {
        const char* name;
        const char* caption;
        int width;
    } cols[] = {{"CodCorvalt", "Cod", 500}, {"RoSemnificatie", "Semnificatie", 3500}, {"TipCod", "Cod", 500},
                {"CodPrezentaAbsenta", "CodA", 600}};
    // Captions, widths and hidden columns are set on the recordset's own fields, before the combo
    // is given the recordset as its source.
    rcsCauze_->Fields()->Item(QStringLiteral("CodDiagrama"))->setVisible(false);
    rcsCauze_->Fields()->Item(QStringLiteral("ItSemnificatie"))->setVisible(false);
    for (const Col& c : cols) {
        const auto& f = rcsCauze_->Fields()->Item(QLatin1String(c.name));
        f->setCaption(QLatin1String(c.caption));
        f->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(c.width)));
    }
    // The combo's ID is therefore CodCorvalt, the value stored as CodPon, while the user sees
    // RoSemnificatie. The binding precedes FillValues, which selects a reason by that ID.
    DBcb_Cauza->setDBIDField(QStringLiteral("CodCorvalt"));
    DBcb_Cauza->setDBField(QStringLiteral("RoSemnificatie"));
    DBcb_Cauza->setDBSource(rcsCauze_);
    FillValues();
    FinishLoad(QStringLiteral("Macheta de intretinere permise incarcata."));
}

// Raises when there is no opener or it has no grid named DBgr_Except. The result is the opener's
// recordset itself, not a copy: its current row is the permit being changed, so the opener must
// stay on that row while this window is open.
std::shared_ptr<stravon::DBRecordset> frmC_Excep::openerPermits() const {
    auto* grid = owner_ ? owner_->findChild<lattora::DBGrid*>(QStringLiteral("DBgr_Except")) : nullptr;
    if (!grid) throw corvalt::Error(5, QStringLiteral("frmC_Excep"), QStringLiteral("Lipseste DBgr_Except"));
    return grid->DBDataSource();
}

void frmC_Excep::FillValues() {
    if (tip_ == 1) {
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < 2; ++i) {
            TxDt_Exc[i]->setCDateYMD(now.date().toString(QStringLiteral("yyyy-MM-dd")));
            TxTm_Exc[i]->setCTimeHMS(now.time().toString(QStringLiteral("hh:mm")));
        }
        // No reason is preselected; VerifExcep refuses the permit until one is chosen.
        DBcb_Cauza->setID(Value::null());
        // A new permit is stored with TipOp 0 and Ver 1: the boxes show it.
        ck_TipOp->setChecked(false);
        ck_Verif->setChecked(true);
        // Locked, because the INSERT in ValExcep writes these two flags as constants and would
        // ignore a tick.
        ck_TipOp->setEnabled(false);
        ck_Verif->setEnabled(false);
    } else if (tip_ == 2) {
        auto rs = openerPermits();
        auto f = [&](const char* n) { return textOf(rs->Fields()->Item(QLatin1String(n))->Value()); };
        // The list keeps dates day first and the box takes them year first: "05/03/2024" gives
        // "2024", "03", "05" and so "2024-03-05". PutValuesInRcs has the reverse.
        auto ymd = [](const QString& dmy) { return dmy.mid(6, 4) + QLatin1Char('-') + dmy.mid(3, 2) + QLatin1Char('-') + dmy.left(2); };
        TxDt_Exc[0]->setCDateYMD(ymd(f("D_In")));
        TxTm_Exc[0]->setCTimeHMS(f("T_In"));
        TxDt_Exc[1]->setCDateYMD(ymd(f("D_Sf")));
        TxTm_Exc[1]->setCTimeHMS(f("T_Sf"));
        DBcb_Cauza->setID(Value(f("CodPon")));
        // Trimmed because an empty explanation is kept in the list as a single blank.
        DBtx_Expl->setText(f("Expl").trimmed());
        // The flags are not in the list: they are read from the stored permit.
        auto stored = DBConn->Execute(QStringLiteral("SELECT TipOp, Ver FROM ") + DBUtils::MonthTable(QStringLiteral("ExcPon")) +
                                      QStringLiteral(" WHERE Id_Perm=") + QString::number(rs->Fields()->Item(QStringLiteral("Id_Perm"))->Value().toInt32()));
        // When the stored permit is not found, both boxes keep the state they were created with.
        if (stored && !stored->IsEmpty()) {
            ck_TipOp->setChecked(stored->Fields()->Item(QStringLiteral("TipOp"))->Value().toInt32() != 0);
            ck_Verif->setChecked(stored->Fields()->Item(QStringLiteral("Ver"))->Value().toInt32() != 0);
        }
    } else {
        // The window still opens with unfilled boxes, but ValExcep refuses to store under any
        // action other than 1 or 2.
        wfCommon::MsgBoxEx(QStringLiteral("Tip actiune nedefinit ..."), QString(), kStop, kTitle);
    }
}

bool frmC_Excep::VerifExcep() {
    // A positive result is the number of the message to show; zero or less lets the permit through
    // to the reason check.
    const int check = cells::CheckPermit(TxDt_Exc[0]->CDateYMD(), TxTm_Exc[0]->CTimeHMS(), TxDt_Exc[1]->CDateYMD(),
                                         TxTm_Exc[1]->CTimeHMS(), anul_, luna_);
    if (check > 0) {
        message(cells::PermitCheckText(check), kInformation);
        return false;
    }
    const Value id = DBcb_Cauza->ID();
    if (id.isNull() || id.isEmpty()) {
        message(QStringLiteral("Nu ati selectat nici un motiv ..."), kExclamation);
        return false;
    }
    return true;
}

// The exit alone decides the day. Its time goes along with its date, since PermitDay may count the
// permit to a day of the month before. The date is cut by position, so "2024/03/05" and
// "2024-03-05" both give 2024, 3, 5.
int frmC_Excep::GetZiPontaj() const {
    const QString d = TxDt_Exc[0]->CDateYMD();
    return cells::PermitDay(QDate(d.left(4).toInt(), d.mid(5, 2).toInt(), d.mid(8, 2).toInt()), TxTm_Exc[0]->CTimeHMS(),
                            anul_, luna_);
}

// Walks rcsCauze_ from the start and so moves its cursor: it ends on the matching row, or past the
// last one, in which case the result is an empty string.
QString frmC_Excep::reasonField(const char* name) const {
    // The chosen reason is the list's row whose code the combo holds.
    const QString code = DBcb_Cauza->ID().toText();
    for (rcsCauze_->MoveFirst(); !rcsCauze_->Eof(); rcsCauze_->MoveNext())
        if (textOf(rcsCauze_->Fields()->Item(QStringLiteral("CodCorvalt"))->Value()) == code)
            return textOf(rcsCauze_->Fields()->Item(QLatin1String(name))->Value());
    return QString();
}

// Exit (0) or return (1) as the moment stored.
QString frmC_Excep::stamp(int i) const {
    // "2024/03/05" with "09:30" becomes "2024-03-05 09:30:00". ValExcep cuts this text at fixed
    // positions, so the date needs ten characters and the time five.
    return TxDt_Exc[i]->CDateYMD().replace(QLatin1Char('/'), QLatin1Char('-')) + QLatin1Char(' ') +
           TxTm_Exc[i]->CTimeHMS() + QStringLiteral(":00");
}

// False leaves the window open for correction; true means that the permit is stored and the caller
// may close. The checks run from the boxes to the day and then to the day's hours, because each
// needs the result of the one before.
bool frmC_Excep::ValExcep() {
    if (!VerifExcep()) {
        corvalt::host::bxActivateWindow(this);
        return false;
    }
    const int d = GetZiPontaj();
    // The box names below use d - 1 as index, so day 1 is element 0 and a day of zero or less
    // would have no box.
    if (d <= 0) {
        Host().messageBox(QStringLiteral("Data ce trebuie afectata incorecta ... Data = %1\r\r"
                                         "Apartine ultimei zi lucratoare a lunii anterioare.")
                              .arg(d),
                          kTitle, kInformation);
        return false;
    }
    const WindowControls opener(owner_);
    const QString hoursBox = WindowControls::ElementName(QStringLiteral("DBtx_Zo"), d - 1);
    const QString minutesBox = WindowControls::ElementName(QStringLiteral("DBtx_Zm"), d - 1);
    const QString hours = opener.Text(hoursBox).trimmed();
    const QString minutes = opener.Text(minutesBox).trimmed();
    // A day box can hold a code instead of hours, and nothing can be subtracted from a code. A
    // change skips this test and the next, as it leaves the day's hours alone.
    if (tip_ == 1 && (!cells::IsNumber(hours) || !cells::IsNumber(minutes))) {
        Host().messageBox(QStringLiteral("Nu exista valori orare in ziua %1 ...\r\rNu se pot actualiza valorile.").arg(d),
                          kTitle, kStop);
        return false;
    }
    const int length = cells::PermitLength(TxTm_Exc[0]->CTimeHMS(), TxTm_Exc[1]->CTimeHMS());
    // In minutes: 8 hours and 30 minutes give 510. A permit of 75 minutes leaves 435, shown as
    // 07:15; one of exactly 510 is still accepted and leaves 00:00.
    const int worked = 60 * cells::ValueOf(hours) + cells::ValueOf(minutes);
    if (tip_ == 1 && length > worked) {
        Host().messageBox(QStringLiteral("Durata permisului > timpul lucrat ...\r\rNu se face actualizarea."), kTitle,
                          kInformation);
        return false;
    }
    const int32_t marca = int32_t(DBtx_Marca->Text().trimmed().toLong());
    const QString user = wfZorvexInterface::GetUserName().Account;
    // Cuts the stamp into numbers, so the statements receive a date value and not text that the
    // database would have to interpret.
    auto moment = [this](int i) {
        const QString s = stamp(i);
        return Value(corvalt::Date::fromYmdHms(s.left(4).toInt(), s.mid(5, 2).toInt(), s.mid(8, 2).toInt(),
                                               s.mid(11, 2).toInt(), s.mid(14, 2).toInt(), 0));
    };
    const QString failure = QStringLiteral("Eroare la validare Ofrm_Excep::ValExcep");
    if (tip_ == 1) {
        // The permit and its day's lower time in one save of the opener's row, over
        // the row as the opener shows it.
        auto* sheet = dynamic_cast<PermitRowOwner*>(owner_);
        // The opener must implement PermitRowOwner to store a new permit. This is tested before
        // its boxes are altered, so a refusal here has nothing to undo.
        if (!sheet) {
            Host().messageBox(QStringLiteral("Tip actiune invalid ..."), kTitle, kStop);
            return false;
        }
        const QString remaining = cells::HhMm(worked - length);
        // The texts are kept untrimmed, so a failed save can put back exactly what was there. The
        // new values must be in the boxes before SaveRowWith, which saves the row as shown.
        const QString hoursWere = opener.Text(hoursBox);
        const QString minutesWere = opener.Text(minutesBox);
        opener.SetText(hoursBox, remaining.left(2));
        opener.SetText(minutesBox, remaining.mid(3, 2));
        Value id;
        // The INSERT runs inside the opener's save, so permit and hours are stored together. The
        // new identity is read straight after it, within the same callback, because PutValuesInRcs
        // needs it for the list row. TipOp 0 and Ver 1 are literals, which leaves ten parameters
        // for twelve columns.
        const bool written = sheet->SaveRowWith(failure, [&] {
            stravon::DBStatement(DBConn, QStringLiteral("INSERT INTO pExcPon (Cod_Unit,Anul,Luna,Marca,DT_In,DT_Sf,"
                                                        "CodPon,TipOp,CodAlt,Ver,Expl,Oper) VALUES "
                                                        "(?,?,?,?,?,?,?,0,?,1,?,?)"))
                .Execute({Value(int32_t(CCod_Unit)), Value(int32_t(GCf_A_s)), Value(int32_t(GCf_L_s)), Value(marca),
                          moment(0), moment(1), Value(DBcb_Cauza->ID().toText()),
                          Value(reasonField("CodPrezentaAbsenta")), Value(DBtx_Expl->Text()), Value(user)});
            id = OthersUtils::GetLastIdent(QStringLiteral("pExcPon"));
        });
        // The old hours return to the boxes, so the opener does not show a deduction that was not
        // stored. The permits list has not been touched yet.
        if (!written) {
            opener.SetText(hoursBox, hoursWere);
            opener.SetText(minutesBox, minutesWere);
            return false;
        }
        PutValuesInRcs(id);
    } else if (tip_ == 2) {
        try {
            // Through the month's door, its test and the statement in one transaction.
            shell::MonthSave save;
            // From here an error skips Commit and reaches the catch, which logs it, shows it and
            // keeps the window open.
            if (!save.Begin(kTitle)) return false;
            auto rs = openerPermits();
            const Value permit = rs->Fields()->Item(QStringLiteral("Id_Perm"))->Value();
            // A permit another clerk deleted meanwhile is not told saved.
            shell::ExpectWritten(
                stravon::DBStatement(DBConn, QStringLiteral("UPDATE pExcPon SET DT_In=?,DT_Sf=?,CodPon=?,TipOp=?,CodAlt=?,"
                                                            "Ver=?,Expl=?,Oper=? WHERE Id_Perm=?"))
                    .Execute({moment(0), moment(1), Value(DBcb_Cauza->ID().toText()),
                              Value(int32_t(ck_TipOp->isChecked() ? 1 : 0)), Value(reasonField("CodPrezentaAbsenta")),
                              Value(int32_t(ck_Verif->isChecked() ? 1 : 0)), Value(DBtx_Expl->Text()), Value(user),
                              permit}),
                QStringLiteral("Permisul %1").arg(permit.toInt32()), QStringLiteral("pExcPon"));
            save.Commit();
            // The list follows only after Commit. The empty id is not used, as a changed row keeps
            // its Id_Perm.
            PutValuesInRcs(Value());
        } catch (const corvalt::Error& e) {
            Host().logError(failure, e.numberAndDescription());
            Host().messageBox(failure + QStringLiteral("\r\r") + e.numberAndDescription(), kTitle, kStop);
            return false;
        }
    } else {
        Host().messageBox(QStringLiteral("Tip actiune invalid ..."), kTitle, kStop);
        return false;
    }
    saved_ = true;
    return true;
}

// Mirrors the stored permit in the opener's list, so the list need not be read again. Fields are
// set between AddNew or Edit and Update; the key fields are written only for a new row.
void frmC_Excep::PutValuesInRcs(const Value& id) {
    auto rs = openerPermits();
    if (!rs) return;
    auto set = [&](const char* n, const Value& v) { rs->Fields()->Item(QLatin1String(n))->setValue(v); };
    if (tip_ == 1) {
        rs->AddNew();
        set("Id_Perm", id);
        set("Cod_Unit", Value(int32_t(CCod_Unit)));
        set("Anul", Value(int32_t(GCf_A_s)));
        set("Luna", Value(int32_t(GCf_L_s)));
        set("Marca", Value(DBtx_Marca->Text()));
    } else {
        rs->Edit();
    }
    // Back to the list's day-first form: "2024-03-05" becomes "05/03/2024", which FillValues cuts
    // by position when the permit is next opened.
    auto dmy = [](const QString& ymd) { return ymd.mid(8, 2) + QLatin1Char('/') + ymd.mid(5, 2) + QLatin1Char('/') + ymd.left(4); };
    set("D_In", Value(dmy(TxDt_Exc[0]->CDateYMD())));
    set("T_In", Value(TxTm_Exc[0]->CTimeHMS()));
    set("D_Sf", Value(dmy(TxDt_Exc[1]->CDateYMD())));
    set("T_Sf", Value(TxTm_Exc[1]->CTimeHMS()));
    set("CodPon", Value(DBcb_Cauza->ID().toText()));
    set("CodAlt", Value(nzBlank(reasonField("CodPrezentaAbsenta"))));
    set("Expl", Value(nzBlank(DBtx_Expl->Text())));
    set("Oper", Value(nzBlank(wfZorvexInterface::GetUserName().Account)));
    rs->Update();
}

void frmC_Excep::OnAfterLoad() {
    corvalt::host::bxActivateWindow(this);
    TellHostActive();
    Actions()->show();
}

// Dispatches by action name; names not known here go to the base form.
void frmC_Excep::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actValid")) {
        // After a refusal the window stays open with the entered values, so the user can correct
        // them and validate again.
        if (ValExcep()) {
            // Events are turned off before close(), so that no further action is handled while the
            // window goes away.
            Actions()->DisableEvents = true;
            close();
        }
    } else if (name == QLatin1String("actRenunt")) {
        Actions()->DisableEvents = true;
        close();
    } else if (name == QLatin1String("actHelp")) {
        wfZorvexInterface::ShowHelp(HelpTopic());
        // Brings this window to the front again after the help call.
        corvalt::host::bxActivateWindow(this);
    } else {
        wfForm::Actions_OnExecute(action);
    }
}

}  // namespace corvalt::time::time252
