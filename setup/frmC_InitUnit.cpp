/*
 * Enters, edits or shows the identification data of one unit and, in edit mode, changes its daily
 * time-sheet setting. The constructor fixes mode_ first, because the title, the colour, the query,
 * the action bar and the save all depend on it. FormInit fills the boxes, input() copies them into
 * a UnitInput, and ValidUnit checks that copy, asks the clerk about doubtful codes and writes it
 * as a new or an updated unit. The special panel lies over the frames with its own action set:
 * CfgSpec opens it, SpConfirm commits it in a transaction, and closeCfgSpec gives the window back.
 */
#include "setup/frmC_InitUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>

#include "controls/text/TextDate.h"
#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "platform/host/Logger.h"
#include "platform/value/Error.h"
#include "platform/value/FiscalCode.h"
#include "schema/Tables.h"
#include "setup/CfgControls.h"
#include "shell/AccountBox.h"
#include "shell/WindowControls.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/PersonalCode.h"
#include "staff/modUpdCfg.h"

namespace corvalt::setup {

using corvalt::Value;
using corvalt::host::GlobalLogger;

}  // namespace corvalt::setup

namespace corvalt::setup {

namespace {

const char* const kDigits = "digits";
const char* const kUpper = "upper";

QColor modeColor(frmC_InitUnit::Mode mode) {
    switch (mode) {
        case frmC_InitUnit::ModeArchive:
            return QColor(235, 235, 235);
        case frmC_InitUnit::ModeNew:
            return QColor(252, 252, 245);
        default:
            return QColor(255, 225, 205);
    }
}

// Turns one column of the current row into box text, so rs must stand on a row. A null or empty
// value gives an empty text, or "0" when nullAsZero is set, which suits columns shown as numbers.
QString fieldText(const std::shared_ptr<stravon::DBRecordset>& rs, const char* column,
                  bool nullAsZero = false) {
    const Value v = rs->Fields()->Item(QLatin1String(column))->Value();
    if (v.isNull() || v.isEmpty()) return nullAsZero ? QStringLiteral("0") : QString();
    return v.isNumeric() ? v.toInvariantString() : v.toText();
}

}  // namespace

frmC_InitUnit::frmC_InitUnit(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_InitUnit"));
    // A unit that isn't loaded gives ModeNew whatever InArh says; InArh only separates archive
    // from edit for a loaded unit.
    mode_ = !UnitLoaded ? ModeNew : (InArh ? ModeArchive : ModeEdit);
    setWindowTitle(QStringLiteral("Initializare unitate") +
                   (mode_ == ModeArchive ? QStringLiteral(" (Arhiva)") : QString()));

    auto* grid = new QGridLayout(this);
    auto frame = [this](const char* name, const char* caption) {
        auto* f = new QGroupBox(QLatin1String(caption), this);
        f->setObjectName(QLatin1String(name));
        new QGridLayout(f);
        return f;
    };
    // Each logical column takes two grid columns, caption and control: c = 2 puts the caption in
    // column 4 and the control in column 5. Adding the control to the layout also makes the frame
    // its parent, so disabling a frame disables its controls.
    auto row = [](QGroupBox* f, const QString& caption, QWidget* w, int r, int c = 0) {
        auto* g = static_cast<QGridLayout*>(f->layout());
        auto* lb = new QLabel(caption, f);
        g->addWidget(lb, r, c * 2);
        g->addWidget(w, r, c * 2 + 1);
        return lb;
    };

    QGroupBox* fr_IniUni = frame("fr_IniUni", " Caracteristici de initializare");
    DBtx_CodNod = box(QStringLiteral("DBtx_CodNod"), 0, true, false);
    row(fr_IniUni, QStringLiteral("Cod nod :"), DBtx_CodNod, 0);
    DBtx_Start[0] = box(QStringLiteral("DBtx_Start(0)"), 4, true, false);
    DBtx_Start[1] = box(QStringLiteral("DBtx_Start(1)"), 2, true, false);
    lb_Start[0] = row(fr_IniUni, QStringLiteral("Anul de lucru :"), DBtx_Start[0], 1);
    lb_Start[1] = row(fr_IniUni, QStringLiteral("Luna de lucru :"), DBtx_Start[1], 2);

    QGroupBox* fr_IdUni = frame("fr_IdUni", " Date de identificare ");
    DBtx_CF = box(QStringLiteral("DBtx_CF"), 13, false, false);
    // The fiscal code of a VAT payer may start with "RO", and a blank may follow it (it
    // is left out when the unit is saved).
    connect(
        DBtx_CF, &fernholt::DBTextBox::KeyPress, this,
        [this](int16_t& ascii) {
            // Control characters such as Backspace pass untouched; only printable ones are judged.
            if (ascii < 32) return;
            const QString t = DBtx_CF->Text();
            const int at = DBtx_CF->SelStart();
            const QChar c = QChar(char16_t(ascii)).toUpper();
            // A letter is accepted by the caret's position and by what is already there: "R" at 0,
            // "O" at 1 after an R, a blank at 2 after "RO". Typing "ro 18" passes whole, while an
            // "O" typed into an empty box is dropped. Setting ascii to 0 drops the character,
            // which works because the direct connection runs this before the sender goes on.
            const bool letter = (c == QLatin1Char('R') && at == 0) ||
                                (c == QLatin1Char('O') && at == 1 && t.startsWith(QLatin1Char('R'), Qt::CaseInsensitive)) ||
                                (c == QLatin1Char(' ') && at == 2 && t.startsWith(QLatin1String("RO"), Qt::CaseInsensitive));
            if (!c.isDigit() && !letter) ascii = 0;
        },
        Qt::DirectConnection);
    row(fr_IdUni, QStringLiteral("Cod fiscal/CNP :"), DBtx_CF, 0);
    // The register number has three parts ("J40/1234/2020"): typed or pasted whole into
    // the first box, each part goes into its own box, and a "/" typed in the number's
    // box moves on to the year's. The first part's column is short; a longer one is
    // refused by the save with its message, never cut.
    DBtx_RC[0] = box(QStringLiteral("DBtx_RC(0)"), 20, false, true, true);
    DBtx_RC[1] = box(QStringLiteral("DBtx_RC(1)"), 5, true, false);
    DBtx_RC[2] = box(QStringLiteral("DBtx_RC(2)"), 4, true, false);
    connect(DBtx_RC[0], &fernholt::DBTextBox::Change, this, [this] { spreadRegister(); });
    connect(
        DBtx_RC[1], &fernholt::DBTextBox::KeyPress, this,
        [this](int16_t& ascii) {
            if (ascii != '/') return;
            // The slash itself is swallowed, so it never becomes part of the number.
            ascii = 0;
            controls::Focus(DBtx_RC[2]);
        },
        Qt::DirectConnection);
    row(fr_IdUni, QStringLiteral("NrRegCom:"), DBtx_RC[0], 1);
    row(fr_IdUni, QStringLiteral("/"), DBtx_RC[1], 1, 1);
    row(fr_IdUni, QStringLiteral("/"), DBtx_RC[2], 1, 2);
    DBtx_Den = box(QStringLiteral("DBtx_Den"), 50, false, true);
    row(fr_IdUni, QStringLiteral("Denumire : "), DBtx_Den, 2);

    QGroupBox* fr_Adr = frame("fr_Adr", " Adresa ");
    DBck_AtorPersFiz = controls::NewCheck(fr_Adr, QStringLiteral("DBck_AtorPersFiz"));
    row(fr_Adr, QStringLiteral("Pers. fiz.:"), DBck_AtorPersFiz, 0)
        ->setObjectName(QStringLiteral("lb_AtorPersFiz"));
    // The position in this list is the index of DBtx_Adr, and FormInit pairs the same index with a
    // column name in its own list of twelve. Reordering one without the other would show values
    // under wrong captions.
    static const struct {
        const char* caption;
        int length;
        bool digits;
        bool upper;
    } kAdr[12] = {
        {"Loc. :", 21, false, true},     {"Str. :", 21, false, true}, {"Nr. :", 7, false, true},
        {"Bl. :", 5, false, true},       {"Sc. :", 4, false, true},   {"Et. :", 2, false, true},
        {"Ap. :", 4, false, true},       {"Sect. :", 2, true, false}, {"Judet : ", 15, false, true},
        {"Telefon : ", 10, true, false}, {"Fax : ", 10, true, false}, {"e-mail : ", 45, false, false}};
    for (int i = 0; i < 12; ++i) {
        DBtx_Adr[size_t(i)] =
            box(WindowControls::ElementName(QStringLiteral("DBtx_Adr"), i), kAdr[i].length, kAdr[i].digits, kAdr[i].upper);
        // Three boxes to a row, below the check box in row 0: i = 7 lands in row 3, column 1, and
        // i = 11 in row 4, column 2, which leaves row 5 for the post code.
        row(fr_Adr, QLatin1String(kAdr[i].caption), DBtx_Adr[size_t(i)], 1 + i / 3, i % 3);
    }
    // The post code, six digits kept as typed (Bucharest's begin with 0): the
    // declarations' employer rows take it from here.
    DBtx_AdrCP = box(QStringLiteral("DBtx_AdrCP"), 6, false, false);
    connect(
        DBtx_AdrCP, &fernholt::DBTextBox::KeyPress, this,
        [](int16_t& ascii) {
            if (ascii >= 32 && !QChar(char16_t(ascii)).isDigit()) ascii = 0;
        },
        Qt::DirectConnection);
    row(fr_Adr, QStringLiteral("Cod postal : "), DBtx_AdrCP, 5, 0);

    QGroupBox* fr_DaCom = frame("fr_DaCom", " Date comerciale ");
    static const struct {
        const char* caption;
        int length;
    } kBanca[3] = {{"Banca :", 30}, {"Filiala :", 16}, {"Cont : ", 35}};
    for (int i = 0; i < 3; ++i) {
        DBtx_Banca[size_t(i)] = box(WindowControls::ElementName(QStringLiteral("DBtx_Banca"), i), kBanca[i].length, false, true);
        row(fr_DaCom, QLatin1String(kBanca[i].caption), DBtx_Banca[size_t(i)], 0, i);
    }
    DBtx_CapSoc = box(QStringLiteral("DBtx_CapSoc"), 17, true, false);
    row(fr_DaCom, QStringLiteral("Capital social : "), DBtx_CapSoc, 1);
    DBtx_BancaOP = box(QStringLiteral("DBtx_BancaOP"), 16, false, true);
    DBtx_FilialaOP = box(QStringLiteral("DBtx_FilialaOP"), 16, false, true);
    DBtx_ContOP = box(QStringLiteral("DBtx_ContOP"), 35, false, true);
    DBtx_CodBancaOP = box(QStringLiteral("DBtx_CodBancaOP"), 35, false, true);
    row(fr_DaCom, QStringLiteral("Banca :"), DBtx_BancaOP, 2, 0);
    row(fr_DaCom, QStringLiteral("Filiala :"), DBtx_FilialaOP, 2, 1);
    row(fr_DaCom, QStringLiteral("Cont : "), DBtx_ContOP, 2, 2);
    row(fr_DaCom, QStringLiteral("Cod banca: "), DBtx_CodBancaOP, 3, 0);
    DBtx_ContING = box(QStringLiteral("DBtx_ContING"), 35, false, true);
    DBtx_ContBCR = box(QStringLiteral("DBtx_ContBCR"), 35, false, true, true);
    DBtx_ContRaiff = box(QStringLiteral("DBtx_ContRaiff"), 35, false, true, true);
    DBtx_ContPatria = box(QStringLiteral("DBtx_ContPatria"), 35, false, true, true);
    row(fr_DaCom, QStringLiteral("Cont plata ING: "), DBtx_ContING, 3, 1);
    row(fr_DaCom, QStringLiteral("Cont plata BCR: "), DBtx_ContBCR, 3, 2);
    row(fr_DaCom, QStringLiteral("Cont plata Raiffeisen:"), DBtx_ContRaiff, 4, 0);
    row(fr_DaCom, QStringLiteral("Cont plata Patria Bank:"), DBtx_ContPatria, 4, 1);

    QGroupBox* fr_Antete = frame("fr_Antete", " Antete ");
    for (int i = 0; i < 4; ++i) {
        DBtx_Antet[size_t(i)] = box(WindowControls::ElementName(QStringLiteral("DBtx_Antet"), i), 70, false, false);
        row(fr_Antete, QStringLiteral("%1 :").arg(i + 1), DBtx_Antet[size_t(i)], i);
    }
    QGroupBox* fr_Semn = frame("fr_Semn", "Semnaturi - Calitate / Nume ");
    for (int i = 0; i < 5; ++i) {
        DBtx_Cal[size_t(i)] = box(WindowControls::ElementName(QStringLiteral("DBtx_Cal"), i), 200, false, false);
        DBtx_Semn[size_t(i)] = box(WindowControls::ElementName(QStringLiteral("DBtx_Semn"), i), 200, false, false);
        row(fr_Semn, QStringLiteral("%1 :").arg(i + 1), DBtx_Cal[size_t(i)], i, 0);
        row(fr_Semn, QStringLiteral("/ :"), DBtx_Semn[size_t(i)], i, 1);
    }
    // The order matters: CfgSpec takes the position of its panel from the first frame and its
    // lower edge from the sixth.
    frames_ = {fr_IniUni, fr_IdUni, fr_Adr, fr_DaCom, fr_Antete, fr_Semn};
    grid->addWidget(fr_IniUni, 0, 0);
    grid->addWidget(fr_IdUni, 0, 1);
    grid->addWidget(fr_Adr, 1, 0, 1, 2);
    grid->addWidget(fr_DaCom, 2, 0, 1, 2);
    grid->addWidget(fr_Antete, 3, 0);
    grid->addWidget(fr_Semn, 3, 1);

    // The tab order follows the frames' reading order.
    setTabOrder(DBtx_Start[1], DBtx_CF);

    // The special-configuration panel, shown over the data frames on demand.
    fr_CfgSpec = new QGroupBox(QStringLiteral(" Configurari speciale "), this);
    fr_CfgSpec->setObjectName(QStringLiteral("fr_CfgSpec"));
    auto* gs = new QGridLayout(fr_CfgSpec);
    ck_CuActi = new QCheckBox(fr_CfgSpec);
    ck_CuActi->setObjectName(QStringLiteral("ck_CuActi"));
    ck_CuSSec = new QCheckBox(fr_CfgSpec);
    ck_CuSSec->setObjectName(QStringLiteral("ck_CuSSec"));
    DBcb_CuPontZi = controls::NewCombo(fr_CfgSpec, QStringLiteral("DBcb_CuPontZi"));
    TxDt_CuPontZiDin = new zenthor::TextDate(fr_CfgSpec);
    TxDt_CuPontZiDin->setObjectName(QStringLiteral("TxDt_CuPontZiDin"));
    TxDt_CuPontZiDin->setMark(QStringLiteral("/"));
    TxDt_CuPontZiDin->setEnabled(false);
    auto specLabel = [this, gs](const char* name, const char* caption, QWidget* w, int r) {
        auto* lb = new QLabel(QLatin1String(caption), fr_CfgSpec);
        if (*name) lb->setObjectName(QLatin1String(name));
        gs->addWidget(lb, r, 0);
        gs->addWidget(w, r, 1, Qt::AlignLeft);
    };
    specLabel("lb_CuActi", "Cu activitati :", ck_CuActi, 0);
    specLabel("lb_CuSSec", "Cu subsectii :", ck_CuSSec, 1);
    specLabel("", "Cu pontaj zilnic :", DBcb_CuPontZi, 2);
    specLabel("lb_CuPontZiDin", "Din data :", TxDt_CuPontZiDin, 3);
    gs->setRowStretch(4, 1);
    fr_CfgSpec->hide();
    connect(DBcb_CuPontZi, &fernholt::DBComboBox::Change, this, [this] {
        const int code = controls::Code(DBcb_CuPontZi);
        // While CfgSpec fills the list, fillingSpec_ is set and the date must not be touched. A
        // negative code means that no entry is chosen.
        if (fillingSpec_ || code < 0) return;
        // A new mode starts, by default, with the working month.
        if (code != GCf_CuPontZi)
            TxDt_CuPontZiDin->setCDateYMD(
                QStringLiteral("%1-%2-01").arg(GCf_A_s).arg(GCf_L_s, 2, 10, QChar(u'0')));
    });

    mainSet();
    FormInit();
    FinishLoad();
}

// Creates a text box with its length limit and character rules. The digits flag wins over quotes:
// a digits box refuses "-" and ".", and its quotes argument is not looked at.
fernholt::DBTextBox* frmC_InitUnit::box(const QString& name, int maxLength, bool digits, bool upper,
                                        bool quotes) {
    fernholt::DBTextBox* b = controls::NewText(this, name, digits, maxLength);
    if (upper) b->setUpperCase(true);
    // Digits only; the other boxes refuse the apostrophe unless they take any character.
    if (digits)
        controls::RefuseChars(b, QStringLiteral("-."));
    else if (!quotes)
        controls::RefuseChars(b, QStringLiteral("'"));
    return b;
}

// Sets the colour and fills the boxes according to mode_. The unit code is never editable, and the
// start year and month are opened again only for a new unit.
void frmC_InitUnit::FormInit() {
    DBtx_Start[0]->setEnabled(false);
    DBtx_Start[1]->setEnabled(false);
    DBtx_CodNod->setEnabled(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, modeColor(mode_));
    setPalette(pal);
    setAutoFillBackground(true);
    DBtx_CodNod->setText(QString::number(CCod_Unit));

    if (mode_ == ModeNew) {
        const QDate today = QDate::currentDate();
        lb_Start[0]->setText(QStringLiteral("Anul de start :"));
        lb_Start[1]->setText(QStringLiteral("Luna de start :"));
        DBtx_Start[0]->setText(QString::number(today.year()));
        DBtx_Start[1]->setText(QString::number(today.month()));
        DBtx_Start[0]->setEnabled(true);
        DBtx_Start[1]->setEnabled(true);
        // The blanks are only a starting content: the focus-out branch of eventFilter empties a
        // register box that holds nothing but blanks.
        DBtx_RC[0]->setText(QStringLiteral("   "));
        return;
    }

    // The archive has its own table and is read by unit, year and month alone; edit mode also asks
    // for the current row through Curent>0.
    const QString sql =
        QStringLiteral("SELECT * FROM ") +
        (mode_ == ModeArchive ? QStringLiteral("ArhCFGCorvalt") : QStringLiteral("CFGCorvalt")) +
        QStringLiteral(" WHERE CodNod=%1 AND AnDeLucru=%2 AND LunaDeLucru=%3")
            .arg(CCod_Unit)
            .arg(GCf_A_s)
            .arg(GCf_L_s) +
        (mode_ == ModeEdit ? QStringLiteral(" AND Curent>0") : QString());
    if (mode_ == ModeEdit) Host().logDebug(sql + QStringLiteral(" - [frm_InitUnit::FormInit]"));
    try {
        auto rs = DBConn->Execute(sql);
        if (rs && !rs->Eof()) {
            // CfgSpec relies on this flag: without a row read here, the special settings can't be
            // opened.
            rowRead_ = true;
            DBtx_Start[0]->setText(fieldText(rs, "AnDeLucru"));
            DBtx_Start[1]->setText(fieldText(rs, "LunaDeLucru"));
            // The flag must be read first, since it decides which column fills the code box: CNPA
            // for a natural person, CodFiscal otherwise.
            const bool persFiz = fieldText(rs, "PersFiz", true) != QLatin1String("0");
            DBck_AtorPersFiz->setValue(persFiz ? 1 : 0);
            DBtx_CF->setText(fieldText(rs, persFiz ? "CNPA" : "CodFiscal"));
            // Taken back from the box rather than from the row, so fiscalCodeQuestion compares the
            // clerk's text with exactly what was on show.
            shownCode_ = DBtx_CF->Text();
            DBtx_RC[0]->setText(fieldText(rs, "RJ"));
            DBtx_RC[1]->setText(fieldText(rs, "RN"));
            DBtx_RC[2]->setText(fieldText(rs, "RA"));
            DBtx_Den->setText(fieldText(rs, "DenUnit"));
            static const char* const kAdr[12] = {"AdrLoc", "AdrStr",  "AdrNr",  "AdrBl",   "AdrSc", "AdrEt",
                                                 "AdrAp",  "AdrSect", "AdrJud", "Telefon", "Fax",   "eMail"};
            // Index 7 is AdrSect, the one address column whose null is shown as "0".
            for (int i = 0; i < 12; ++i)
                DBtx_Adr[size_t(i)]->setText(fieldText(rs, kAdr[i], i == 7));
            DBtx_AdrCP->setText(fieldText(rs, "AdrCP").trimmed());
            DBtx_Banca[0]->setText(fieldText(rs, "Banca"));
            DBtx_Banca[1]->setText(fieldText(rs, "Filiala"));
            DBtx_Banca[2]->setText(fieldText(rs, "ContBancar"));
            DBtx_CapSoc->setText(fieldText(rs, "CapitalSocial", true));
            DBtx_BancaOP->setText(fieldText(rs, "BancaOP"));
            DBtx_FilialaOP->setText(fieldText(rs, "FilialaOP"));
            DBtx_ContOP->setText(fieldText(rs, "ContBancarOP"));
            DBtx_CodBancaOP->setText(fieldText(rs, "CodBancaOP"));
            DBtx_ContING->setText(fieldText(rs, "ContPlataING"));
            DBtx_ContBCR->setText(fieldText(rs, "ContPlataBCR"));
            DBtx_ContRaiff->setText(fieldText(rs, "ContPlataRaiff"));
            DBtx_ContPatria->setText(fieldText(rs, "ContPlataPatria"));
            // Columns are numbered from 1 and boxes from 0. The temporary byte array holding the
            // column name lives until the call to fieldText ends, which is as long as it is
            // needed.
            for (int i = 0; i < 4; ++i)
                DBtx_Antet[size_t(i)]->setText(
                    fieldText(rs, QStringLiteral("AntetLinia%1").arg(i + 1).toLatin1()));
            for (int i = 0; i < 5; ++i) {
                DBtx_Cal[size_t(i)]->setText(fieldText(rs, QStringLiteral("Semn%1").arg(i + 1).toLatin1()));
                DBtx_Semn[size_t(i)]->setText(
                    fieldText(rs, QStringLiteral("NumeSemn%1").arg(i + 1).toLatin1()));
            }
        }
    } catch (const corvalt::Error& e) {
        GlobalLogger().logError(QStringLiteral("frm_InitUnit::FormInit"),
                                QString::number(e.number()) + QStringLiteral(" - ") + e.description());
    }
    // An archived month is for viewing only. findChildren also reaches the boxes inside the
    // frames; the check box is of another type and needs its own line.
    if (mode_ == ModeArchive)
        for (fernholt::DBTextBox* b : findChildren<fernholt::DBTextBox*>()) b->setEnabled(false);
    if (mode_ == ModeArchive) DBck_AtorPersFiz->setEnabled(false);
}

// Copies the controls as they stand, without trimming or checking. ValidUnit takes one such copy,
// so the check and the SQL work on the same values.
UnitInput frmC_InitUnit::input() const {
    UnitInput in;
    in.startYear = DBtx_Start[0]->Text();
    in.startMonth = DBtx_Start[1]->Text();
    in.cf = DBtx_CF->Text();
    in.persFiz = DBck_AtorPersFiz->Value() == 1;
    for (int i = 0; i < 3; ++i) in.rc[size_t(i)] = DBtx_RC[size_t(i)]->Text();
    in.den = DBtx_Den->Text();
    for (int i = 0; i < 12; ++i) in.adr[size_t(i)] = DBtx_Adr[size_t(i)]->Text();
    in.adrCP = DBtx_AdrCP->Text();
    for (int i = 0; i < 3; ++i) in.banca[size_t(i)] = DBtx_Banca[size_t(i)]->Text();
    in.capSoc = DBtx_CapSoc->Text();
    in.bancaOP = DBtx_BancaOP->Text();
    in.filialaOP = DBtx_FilialaOP->Text();
    in.contOP = DBtx_ContOP->Text();
    in.codBancaOP = DBtx_CodBancaOP->Text();
    in.contING = DBtx_ContING->Text();
    in.contBCR = DBtx_ContBCR->Text();
    in.contRaiff = DBtx_ContRaiff->Text();
    in.contPatria = DBtx_ContPatria->Text();
    for (int i = 0; i < 4; ++i) in.antet[size_t(i)] = DBtx_Antet[size_t(i)]->Text();
    for (int i = 0; i < 5; ++i) {
        in.cal[size_t(i)] = DBtx_Cal[size_t(i)]->Text();
        in.semn[size_t(i)] = DBtx_Semn[size_t(i)]->Text();
    }
    return in;
}

// Spreads a text with slashes over the three register boxes, all or nothing. "J40/1234/2020" gives
// three parts; "1234" fits 5 digits and "2020" fits 4, so each goes into its box. "J40/" gives
// "J40" and an empty second part, which moves the caret to the number's box. "J40/12a" is left as
// typed.
void frmC_InitUnit::spreadRegister() {
    const QString typed = DBtx_RC[0]->Text();
    if (!typed.contains(QLatin1Char('/'))) return;
    const QStringList parts = typed.split(QLatin1Char('/'));
    // The number and the year are numbers of at most as many digits as their boxes
    // take; anything else stays as typed, for the save to name.
    static const int kWidth[3] = {0, 5, 4};
    // More than three parts can't be placed; this test also keeps the index within kWidth and
    // DBtx_RC below.
    if (parts.size() > 3) return;
    for (int i = 1; i < int(parts.size()); ++i) {
        const QString part = parts[i].trimmed();
        if (part.size() > kWidth[i]) return;
        for (const QChar c : part)
            if (!c.isDigit()) return;
    }
    // The first box loses its slashes here, so if setting it runs this method again, the call ends
    // at the test for "/".
    for (int i = 0; i < int(parts.size()); ++i) DBtx_RC[size_t(i)]->setText(parts[i].trimmed());
    // The caret goes where the clerk goes on typing: after the last part given.
    fernholt::DBTextBox* next = DBtx_RC[size_t(parts.size()) - 1];
    // With two parts the index is 1, the number's box; with three it is 2, the year's. The caret
    // goes to the end with nothing selected, so the next key adds to the text instead of replacing
    // it.
    controls::Focus(next);
    next->setSelStart(int32_t(next->Text().size()));
    next->setSelLength(0);
}

// The shared list of account boxes: ValidUnit compacts them and accountQuestions asks about them
// in this order. An account box left out here would get neither.
std::vector<std::pair<fernholt::DBTextBox*, const char*>> frmC_InitUnit::accountBoxes() const {
    // Each box named so that the two "Cont :" of the frame are told apart.
    return {{DBtx_Banca[2], "Cont (banca unitatii)"}, {DBtx_ContOP, "Cont (ordine de plata)"},
            {DBtx_ContING, "Cont plata ING"},         {DBtx_ContBCR, "Cont plata BCR"},
            {DBtx_ContRaiff, "Cont plata Raiffeisen"}, {DBtx_ContPatria, "Cont plata Patria Bank"}};
}

bool frmC_InitUnit::accountQuestions() {
    // Stops at the first account that isn't accepted, so the later ones aren't asked about until
    // the next attempt to save.
    for (const auto& [account, caption] : accountBoxes())
        if (!corvalt::shell::AccountSaved(account, QLatin1String(caption))) return false;
    return true;
}

// Returns true when the save may go on. A natural person's code isn't checked here, and an empty
// answer from CheckEmployerCode means there is nothing to ask.
bool frmC_InitUnit::fiscalCodeQuestion() {
    if (DBck_AtorPersFiz->Value() == 1) return true;
    const QString code = DBtx_CF->Text();
    // A code left as the window showed it was the clerk's answer before.
    if (mode_ != ModeNew && corvalt::FiscalCodeCompact(code) == corvalt::FiscalCodeCompact(shownCode_)) return true;
    const QString failed = staff::myModSF::CheckEmployerCode(code, false).asked;
    if (failed.isEmpty()) return true;
    if (wfCommon::MsgBoxEx(failed + QStringLiteral(" Doriti sa salvati asa cum ati introdus?"), QString(), 292,
                           QStringLiteral("Corvalt")) == 6)
        return true;
    // Without the clerk's consent the save stops and the caret returns to the code.
    if (QWidget* editor = DBtx_CF->getTextBox()) editor->setFocus(Qt::OtherFocusReason);
    return false;
}

// Checks and saves the unit; true means that it was written and the window closed. The order
// counts: the codes are compacted first, then copied by input(), then checked, and only a valid
// input leads to the questions.
bool frmC_InitUnit::ValidUnit() {
    if (mode_ == ModeArchive) return false;
    // The accounts are saved as the check reads them.
    for (const auto& box : accountBoxes()) corvalt::shell::CompactAccount(box.first);
    // The fiscal code too: "RO 18547290" is kept as "RO18547290".
    if (DBck_AtorPersFiz->Value() != 1) {
        const QString code = corvalt::FiscalCodeCompact(DBtx_CF->Text());
        // The text is set only when it differs, which avoids a needless change of the box.
        if (code != DBtx_CF->Text()) DBtx_CF->setText(code);
    }
    const UnitInput in = input();
    const QString refused = CheckUnitInput(in, mode_ == ModeNew);
    if (!refused.isEmpty()) {
        wfCommon::MsgBoxEx(refused, QString(), 48, QStringLiteral("Corvalt"));
        return false;
    }
    // The accounts are asked about only once the fiscal code has been accepted.
    if (!fiscalCodeQuestion() || !accountQuestions()) return false;
    QString oper;
    try {
        oper = wfZorvexInterface::GetUserName().Account;
    } catch (const corvalt::Error&) {
        // If the user name can't be obtained, the account of CurrentUser is recorded instead, so
        // the save doesn't fail for that.
        oper = CurrentUser.Account;
    }
    // Taken once, so the logged statement and the written unit have the same time.
    const QString when = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QString error;
    if (mode_ == ModeNew) {
        // This text goes to the logs only; the unit itself is made by CreateUnit, after both
        // confirmations.
        const QString sql = InsertUnitSql(CCod_Unit, in, oper, when);
        modApp::WriteExecLog(sql);
        Host().logDebug(sql + QStringLiteral(" [frm_InitUnit::ValidUnit], Add"));
        const QString ym = QStringLiteral("anul : ") + in.startYear + QStringLiteral(", luna : ") +
                           in.startMonth + QStringLiteral(". Confirmati ?");
        const QString title = QStringLiteral("Corvalt - Initializare unitate");
        const QString warn = QStringLiteral("Atentie, anul si luna de start nu vor mai putea fi modificate");
        // Both questions must be accepted, because the start month can't be changed later. A
        // refusal of the first skips the second, and either refusal closes the window with no unit
        // created.
        if (wfCommon::MsgBoxEx(QStringLiteral("Se initializeaza pentru ") + ym, warn, 292, title) != 6 ||
            wfCommon::MsgBoxEx(QStringLiteral("Sigur initializati unitatea pentru ") + ym, warn, 292,
                               title) != 6) {
            wfCommon::MsgBoxEx(QStringLiteral("S-a renuntat la initializarea unitatii..."), QString(), 64,
                               QStringLiteral("Corvalt"));
            Actions()->DisableEvents = true;
            close();
            return false;
        }
        QString refusedNow;
        if (CreateUnit(*DBConn, CCod_Unit, in, oper, when, &error, &refusedNow)) {
            // The start month becomes the working month, and only after the unit exists. The texts
            // have passed CheckUnitInput by then.
            GCf_A_s = int16_t(in.startYear.trimmed().toInt());
            GCf_L_s = int16_t(in.startMonth.trimmed().toInt());
            Actions()->DisableEvents = true;
            close();
            UnitLoaded = true;
            return true;
        }
        // CreateUnit reports failure in two ways: a refusal has its own message and leaves the
        // window open for another try, while an error goes on to the common report at the end.
        if (!refusedNow.isEmpty()) {
            // Nothing written: the clerk is told who holds the unit or its month.
            GlobalLogger().logWarn(refusedNow, QStringLiteral("frm_InitUnit::ValidUnit"));
            wfCommon::MsgBoxEx(refusedNow, QString(), 48, QStringLiteral("Corvalt"));
            return false;
        }
    } else {
        const QString sql = UpdateUnitSql(CCod_Unit, in, oper, when);
        Host().logDebug(sql + QStringLiteral(" [frm_InitUnit::ValidUnit], Mod"));
        bool saved = false;
        try {
            stravon::DBSavepoint unit(*DBConn);
            DBConn->Execute(sql);
            // Reached only when the UPDATE didn't throw; on an error the savepoint goes out of
            // scope unreleased and saved stays false.
            unit.Release();
            saved = true;
        } catch (const corvalt::Error& e) {
            // Another program's work holds the unit's month: its words alone, the window
            // still open with what was typed.
            if (corvalt::shell::TellIfDoorRefused(e, QStringLiteral("Corvalt"))) return false;
            error = QString::number(e.number()) + QStringLiteral(" - ") + e.description();
        }
        if (saved) {
            // The name as stored reaches the workspace and the captions at once.
            try {
                auto rs = DBConn->Execute(QStringLiteral("SELECT DenUnit FROM CfgCorvalt WHERE CodNod=") +
                                          QString::number(CCod_Unit) + QStringLiteral(" AND Curent>0"));
                if (rs && !rs->Eof()) modApp::UnitNamed(rs->GetFldAsString(QStringLiteral("DenUnit")));
            } catch (const corvalt::Error& e) {
                // The unit is already saved, so a failure to read the name back is logged and
                // doesn't turn the save into an error.
                Host().logError(QStringLiteral("frm_InitUnit::ValidUnit, DenUnit"), e.numberAndDescription());
            }
            Actions()->DisableEvents = true;
            close();
            return true;
        }
    }
    // The error text has the form "number - description". Section 0 is the number and everything
    // from section 1 on is the description, so "7 - a - b" is logged as "[7] a - b", with the
    // later separators kept.
    GlobalLogger().logError(QStringLiteral("[") + error.section(QStringLiteral(" - "), 0, 0) +
                                QStringLiteral("] ") + error.section(QStringLiteral(" - "), 1),
                            QStringLiteral("frm_InitUnit::ValidUnit"));
    wfCommon::MsgBoxEx(
        mode_ == ModeNew
            ? QStringLiteral("Eroare la initializarea unitatii. Unitatea nu va fi initializata...")
            : QStringLiteral("Eroare la modificarea unitatii. Unitatea nu va fi modificata..."),
        QStringLiteral("[") + error.section(QStringLiteral(" - "), 0, 0) + QStringLiteral("] - ") +
            error.section(QStringLiteral(" - "), 1),
        0);
    return false;
}

// Replaces the whole action set for the current mode, with action events off while the set is
// incomplete. The archive gets no save action, and ValidUnit refuses that mode as well.
void frmC_InitUnit::mainSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    if (mode_ == ModeArchive) {
        acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    } else {
        acts->Append(QStringLiteral("actConfirm"), 120, QStringLiteral("Salvez"), false, true, true);
        acts->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    }
    acts->Append(QStringLiteral("actCfgSpec"), 117, QStringLiteral("CfgSpec"), true, true, mode_ == ModeEdit);
    acts->DisableEvents = false;
    acts->show();
}

// The panel's actions have the same numbers, 120 and 121, as those of the window but other names,
// and OnAction goes by the names. So a confirmation here reaches SpConfirm and not ValidUnit.
void frmC_InitUnit::specialSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actSpConfirm"), 120, QStringLiteral("Confirm"), false, true, true);
    acts->Append(QStringLiteral("actSpRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

bool frmC_InitUnit::specialOpen() const {
    return fr_CfgSpec->isVisible();
}

// An error is logged and shown here, and the caller gets an empty text, which CfgSpec displays as
// "0000-00-00".
QString frmC_InitUnit::GetCuPontZiDin() {
    try {
        return CuPontZiStart(*DBConn, CCod_Unit, GCf_A_s, GCf_L_s);
    } catch (const corvalt::Error& e) {
        const QString detail = QString::number(e.number()) + QStringLiteral(" - ") + e.description();
        Host().logError(
            QStringLiteral("Eroare la obtinerea datei de start a configurarii pontajului zilnic - "
                           "Ofrm_InitUnit::GetCuPontZiDin()"),
            detail);
        wfCommon::MsgBoxEx(
            QStringLiteral("Eroare la obtinerea datei de start a configurarii pontajului zilnic ..."), detail,
            16, QStringLiteral("Corvalt"));
        return QString();
    }
}

// Opens the panel, in edit mode only and not twice. All values are filled in before it is shown.
void frmC_InitUnit::CfgSpec() {
    if (mode_ != ModeEdit || specialOpen()) return;
    const QColor colour = modeColor(mode_);
    for (QWidget* w : std::initializer_list<QWidget*>{fr_CfgSpec, DBcb_CuPontZi, TxDt_CuPontZiDin}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, colour);
        p.setColor(QPalette::Base, colour);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    if (!rowRead_) {
        wfCommon::MsgBoxEx(QStringLiteral("Unitatea nu a fost inca initializata ..."),
                           QStringLiteral("Trebuie sa creati unitatea inainte de configurari speciale."), 64,
                           QStringLiteral("Corvalt"));
        return;
    }
    ck_CuActi->setChecked(GCf_CuActi != 0);
    ck_CuSSec->setChecked(GCf_CuSSec != 0);
    // Filling the list and choosing the stored code can raise Change, whose handler would put in
    // the working month; the flag holds it off, and the real start date is set afterwards.
    fillingSpec_ = true;
    controls::SetItems(DBcb_CuPontZi, GetLstCuPontZi(GCf_A_s, GCf_L_s));
    controls::SetCode(DBcb_CuPontZi, GCf_CuPontZi);
    fillingSpec_ = false;
    const QString from = GetCuPontZiDin();
    TxDt_CuPontZiDin->setCDateYMD(from.isEmpty() ? QStringLiteral("0000-00-00") : from);

    // Over the initialisation frame, down over the signatures.
    const QRect top = frames_[0]->geometry();
    const QRect bottom = frames_[5]->geometry();
    // The panel isn't part of the window's layout, so its place is set by hand each time. With the
    // first frame's top at 10 and the sixth's bottom at 600, its height is 590, and it is never
    // less than 120.
    fr_CfgSpec->setGeometry(top.left(), top.top(), top.width(), std::max(bottom.bottom() - top.top(), 120));
    fr_CfgSpec->show();
    fr_CfgSpec->raise();
    wfCommon::MsgBoxEx(QStringLiteral("ATENTIE - O configurare incorecta poate duce la pierderi de date") +
                           QLatin1Char('\r') +
                           QStringLiteral("sau la o funtionare incorecta a programului !!!"),
                       QStringLiteral("Daca nu sunteti sigur(a) de implicatii mai bine ne intrebati ..."), 16,
                       QStringLiteral("Corvalt"));
    // The frames stay partly visible around the panel; disabled, they can't be edited or reached
    // with Tab while it is open.
    for (QGroupBox* f : frames_) f->setEnabled(false);
    specialSet();
    DBcb_CuPontZi->setFocus();
}

// Ends the panel after a confirmation as well as after a cancel, and writes nothing itself. The
// frames are enabled before the focus is set, since a disabled box can't take it.
void frmC_InitUnit::closeCfgSpec() {
    for (QGroupBox* f : frames_) f->setEnabled(true);
    DBtx_CF->setFocus();
    fr_CfgSpec->hide();
    mainSet();
}

// Writes the time-sheet mode in one transaction. The flag began tells the handler whether there is
// still a transaction to roll back.
bool frmC_InitUnit::SpConfirm() {
    bool began = false;
    try {
        DBConn->BeginTrans();
        began = true;
        const QString current = GetCuPontZiDin();
        const int code = controls::Code(DBcb_CuPontZi);
        // With nothing chosen the stored mode is kept, and the transaction then commits without a
        // change.
        const int16_t mode = code >= 0 ? int16_t(code) : GCf_CuPontZi;
        if (mode != GCf_CuPontZi) {
            const corvalt::Date from = TxDt_CuPontZiDin->GetDate(true);
            // A date without a value is raised as an Error, so it takes the same path as a
            // database failure: rollback, log and message, with the panel left open for a
            // correction.
            if (from.serial() == 0)
                throw corvalt::Error(13, QStringLiteral("Ofrm_InitUnit::SpConfirm"),
                                     QStringLiteral("Data este incorecta ..."));
            ChangeCuPontZi(*DBConn, CCod_Unit, current, from.toIso(), mode);
        }
        DBConn->CommitTrans();
        // From here the change is committed, so an error raised later must not lead to a rollback.
        began = false;
        // Only a committed change reaches what the rest of the program reads.
        GCf_CuPontZi = mode;
        closeCfgSpec();
        return true;
    } catch (const corvalt::Error& e) {
        if (began) {
            try {
                DBConn->RollbackTrans();
            } catch (const corvalt::Error&) {
            }
        }
        const QString detail = QString::number(e.number()) + QStringLiteral(" - ") + e.description();
        Host().logError(
            QStringLiteral("Eroare la validarea configurarilor speciale - Ofrm_InitUnit::SpConfirm"), detail);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la validarea configurarilor speciale ..."), detail, 16,
                           QStringLiteral("Corvalt"));
        return false;
    }
}

// Sends an action to its method by name. Names not listed, such as actHelp, actCancel and
// actRenunt, do nothing here, and the results of ValidUnit and SpConfirm aren't used, since both
// tell the clerk themselves.
void frmC_InitUnit::OnAction(wfAction* action) {
    const QString& name = action->Name();
    if (name == QLatin1String("actConfirm"))
        ValidUnit();
    else if (name == QLatin1String("actCfgSpec"))
        CfgSpec();
    else if (name == QLatin1String("actSpConfirm"))
        SpConfirm();
    else if (name == QLatin1String("actSpRenunt"))
        closeCfgSpec();
}

// Marks the focused check box of the panel with the highlight colour and tidies the register boxes
// when they are left. The event is always passed on to wfForm, so nothing is held back from the
// controls.
bool frmC_InitUnit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == ck_CuActi || watched == ck_CuSSec) {
            auto* ck = static_cast<QWidget*>(watched);
            QPalette p = ck->palette();
            p.setColor(QPalette::Window, palette().color(QPalette::Highlight));
            ck->setPalette(p);
            ck->setAutoFillBackground(true);
        }
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == ck_CuActi || watched == ck_CuSSec) static_cast<QWidget*>(watched)->setPalette(palette());
        // The widget losing the focus is mapped to the control that owns it, and that control is
        // compared with the three register boxes; a box holding only blanks is emptied, so blanks
        // aren't taken for a typed part.
        QWidget* owner = controls::Owner(qobject_cast<QWidget*>(watched));
        for (fernholt::DBTextBox* rc : DBtx_RC)
            if (owner == rc && rc->Text().trimmed().isEmpty()) rc->setText(QString());
    }
    return wfForm::eventFilter(watched, event);
}

}  // namespace corvalt::setup
