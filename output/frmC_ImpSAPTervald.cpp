/*
 * Checks a date and a folder, then loads that day's two text files into pRealizat, keeping either
 * the whole import or none of its changes. ImportSAP drives it: date, folder, files, re-import
 * question and empty-file questions come first and change no data, then the month's door opens the
 * transaction in which the old rows are deleted and both files are read. Rejected lines go to a
 * hidden grid that is previewed after the rollback. The line checker lives on ImportSAP's stack
 * and is lent through checker_ for the length of the run.
 */
#include "output/frmC_ImpSAPTervald.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "output/OutputBoxes.h"
#include "output/SapOutputFiles.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/InputFile.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "platform/widgets/FileDialogs.h"
#include "shell/cCommonDialog.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::output {

namespace {

namespace zi = wfZorvexInterface;
using corvalt::print::Member;

constexpr int32_t kInfo = 64, kStop = 16, kExclamation = 48, kQuestion = 292, kYes = 6;
// Counted with the closing slash that ChooseFolder adds before the test: 159 characters plus the
// slash pass, 160 plus the slash are refused.
constexpr int kMaxFolder = 160;

const QString kContinue = QStringLiteral("Continuati ?");
const QString kFmTitle = QStringLiteral("Erori in fisierul de realizari pe faze");
const QString kTmTitle = QStringLiteral("Erori in fisierul de tarife");

QString numberAndDescription(const corvalt::Error& e) {
    return QString::number(e.number()) + QStringLiteral(" - ") + e.description();
}

// The zero padding lets these dates be compared as plain strings. Year 2024 and month 3 give
// "2024-03-01"; without the padding "2024-3-01" would sort after "2024-12-01".
QString firstOfMonth(int year, int month) {
    return QStringLiteral("%1-%2-01").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

}  // namespace

// Builds the controls and their connections. The date, the captions and the actions are filled in
// by Init, which has to follow.
frmC_ImpSAPTervald::frmC_ImpSAPTervald(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_ImpSAPTervald"));
    setWindowTitle(QStringLiteral(" Import realizari SAP"));
    setAutoFillBackground(true);
    auto* main = new QVBoxLayout(this);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    main->addWidget(lb_LunAn, 0, Qt::AlignRight);
    auto* form = new QGridLayout;
    lb_Calea = new QLabel(QStringLiteral("Calea din care se culeg fisierele de import :"), this);
    lb_Calea->setObjectName(QStringLiteral("lb_Calea"));
    DBtx_PathImp = new fernholt::DBTextBox(this);
    DBtx_PathImp->setObjectName(QStringLiteral("DBtx_PathImp"));
    DBtx_PathImp->setShowButton(true);
    // Widths are given in twips and turned into pixels: at 15 twips per pixel, 6000 become 400.
    DBtx_PathImp->setMinimumWidth(int(6000 / API::TwipsPerPixelX()));
    lb_DataImp = new QLabel(QStringLiteral("Data pentru care se face importul realizarilor :"), this);
    lb_DataImp->setObjectName(QStringLiteral("lb_DataImp"));
    TxDt_DataImp = new zenthor::TextDate(this);
    TxDt_DataImp->setObjectName(QStringLiteral("TxDt_DataImp"));
    form->addWidget(lb_Calea, 0, 0);
    form->addWidget(DBtx_PathImp, 0, 1);
    form->addWidget(lb_DataImp, 1, 0);
    form->addWidget(TxDt_DataImp, 1, 1, Qt::AlignLeft);
    main->addLayout(form);
    main->addStretch(1);
    // Left out of the layouts on purpose, so that Init can move it by hand to a place where it is
    // not seen.
    ck_ForFocus = new QCheckBox(QStringLiteral("ForFocus"), this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    // The error list is drawn only in its preview.
    xSgr_Err = new corvalt::print::TabulorGrid(this);
    xSgr_Err->setObjectName(QStringLiteral("xSgr_Err"));
    xSgr_Err->hide();
    connect(DBtx_PathImp, &fernholt::DBTextBox::ButtonClick, this, [this] { ChooseFolder(); });
    connect(xSgr_Err, &corvalt::print::TabulorGrid::pagePrinting, this, [this](int, int, int) { pageFooter(); });
    // focusChanged is raised for the whole application, so the test picks out the moment the focus
    // leaves the date control. Moving between parts inside the control does not count; losing the
    // focus to nothing (now is null) does. Passing this as the context ends the connection with
    // the window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old && TxDt_DataImp->isAncestorOf(old) && !(now && TxDt_DataImp->isAncestorOf(now))) dateLeft();
    });
    ck_ForFocus->installEventFilter(this);
}

frmC_ImpSAPTervald::~frmC_ImpSAPTervald() {
    Host().logDebug(QStringLiteral("frm_ImpSAPTervald::Form_Terminate"), QString());
}

// The arguments are not used: the working year and month are read from GCf_A_s and GCf_L_s
// wherever they are needed.
bool frmC_ImpSAPTervald::Init(int16_t, int16_t) {
    return Init();
}

// Expects to run once for a window: it appends the actions and adds the unit's name to the title
// that the constructor set.
bool frmC_ImpSAPTervald::Init() {
    wfActions* a = Actions();
    a->DisableEvents = true;
    a->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    a->Append(QStringLiteral("actImport"), 120, QStringLiteral("Import"), false, true, true);
    a->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Renunt"), false, true, true);
    a->DisableEvents = false;
    QPalette pal = palette();
    const int32_t bgr = modGenerals::RowColor(-1);
    // The colour number holds red in its lowest byte, then green, then blue, so 0x0000FF is pure
    // red. QColor takes the three parts in the order red, green, blue.
    pal.setColor(QPalette::Window, QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
    setPalette(pal);
    // Kept out of sight: it takes the focus for a moment only.
    ck_ForFocus->move(0, NoHost ? 0 : -ck_ForFocus->sizeHint().height() - 100);
    // The Today hook replaces the system date when it is set; CheckDataImp reads the day in the
    // same way, so the two agree.
    const QString today = Today ? Today() : corvalt::Date::today().toIso();
    TxDt_DataImp->setCDateYMD(today);
    lb_LunAn->setText(QStringLiteral(" ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QStringLiteral(" ") + (InArh ? QStringLiteral("(A) ") : QString()));
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + GCf_DenUnit.toText());
    grid(int(Member::SetWorkSpace), {QVariant()});
    grid(int(Member::SetPCenter), {0, 1});
    grid(int(Member::SetOption), {6, 1, QString()});
    grid(int(Member::HideCols), {0, 0, -1});
    grid(int(Member::HideRows), {0, 0, -1});
    modLsUtils::EnableGridCommands(xSgr_Err, false);
    FinishLoad();
    return true;
}

// The hidden box takes the focus only to bring the window forward.
bool frmC_ImpSAPTervald::eventFilter(QObject* watched, QEvent* event) {
    // Works once: after the first focus the box is disabled and cannot take the focus again. The
    // event still goes on to wfForm.
    if (watched == ck_ForFocus && event->type() == QEvent::FocusIn) {
        activateWindow();
        TellHostActive();
        ck_ForFocus->setEnabled(false);
    }
    return wfForm::eventFilter(watched, event);
}

// The import is the one action handled here; the other names pass through this method without
// effect.
void frmC_ImpSAPTervald::OnAction(wfAction* action) {
    if (action->Name() == QLatin1String("actImport")) ImportSAP();
}

int16_t frmC_ImpSAPTervald::box(const QString& msg, const QString& descr, int32_t buttons, const QString& title) {
    return MsgBox(msg, descr, buttons, title);
}

// The single way to the grid. Members are called by number and their arguments by position, so the
// order inside each list matters.
QVariant frmC_ImpSAPTervald::grid(int member, QVariantList args) {
    return xSgr_Err->invoke(member, args);
}

// An unreadable date does not throw to the callers. They get the blank mask, which dateLeft
// recognises by its trimmed form "-  -" and CheckDataImp rejects because it holds no digits.
QString frmC_ImpSAPTervald::ImportDate() const {
    try {
        return TxDt_DataImp->GetCDateYMD();
    } catch (const corvalt::Error&) {
        return QStringLiteral("    -  -  ");
    }
}

QString frmC_ImpSAPTervald::dateText() const {
    const QString d = ImportDate();
    // Cuts the parts out by position, so "2024-03-07" becomes "07/03/2024". It is meant for
    // messages; queries and file names use ImportDate.
    return d.mid(8, 2) + QLatin1Char('/') + d.mid(5, 2) + QLatin1Char('/') + d.left(4);
}

QString frmC_ImpSAPTervald::folder() const {
    return DBtx_PathImp->Text();
}

// The file of the folder by its name compared without regard to case; the name as
// written when the folder holds none.
QString frmC_ImpSAPTervald::filePath(bool pieceWork) const {
    const QString name = SapOutputFiles::FileName(pieceWork, ImportDate());
    const QString found = SapOutputFiles::FindFile(folder(), name);
    // Giving back the expected path even when nothing was found lets a later failure to open it
    // name the file that was looked for.
    return found.isEmpty() ? QDir(folder()).filePath(name) : found;
}

void frmC_ImpSAPTervald::dateLeft() {
    const QString d = ImportDate();
    if (d.trimmed() == QLatin1String("-  -")) {
        box(QStringLiteral("Data invalida ..."), QStringLiteral("Va rugam sa corectati."), kInfo);
        // The focus is still changing while this handler runs, so taking it back waits for the
        // next turn of the event loop. The timer is tied to the date control and lapses if that is
        // destroyed first.
        QTimer::singleShot(0, TxDt_DataImp, [this] { TxDt_DataImp->setFocus(); });
        return;
    }
    TxDt_DataImp->setCDateYMD(d);
}

// The user picks a file, but what is kept is its folder. Either of the day's two files will do;
// CheckFilesExist looks for both when the import starts. The name is compared with the date now in
// the window, so the date has to be right before the choice.
void frmC_ImpSAPTervald::ChooseFolder() {
    QString path;
    bool chosen;
    if (ChooseFile) {
        chosen = ChooseFile(path);
    } else {
        cCommonDialog dlg(corvalt::widgets::FileKind::Imports);
        QString title, filter = QStringLiteral("Text (*.txt)|*.txt"), initDir,
                       dlgTitle = QStringLiteral("Import fisiere realizari"), ext = QStringLiteral(".TXT");
        // The pattern fits names such as FM_20240307.txt: two characters, an underscore and eight
        // more. The same variable brings back the chosen path.
        path = QStringLiteral("??_????????.txt");
        bool mustExist = false, multi = false, readOnly = false, hideReadOnly = false;
        int32_t index = 1, owner = -1, flags = 2622466;
        chosen = dlg.GetOpenFileName(path, title, mustExist, multi, readOnly, hideReadOnly, filter, index, initDir,
                                     dlgTitle, ext, owner, flags);
    }
    // Cancelling also clears a folder chosen earlier, so the import cannot run on it unnoticed.
    if (!chosen) {
        DBtx_PathImp->setText(QString());
        box(QStringLiteral("Ati renuntat la selectia fisierului de import ..."), QString(), kInfo);
        return;
    }
    const QFileInfo fi(path);
    QString dir = fi.path();
    // QFileInfo gives a folder without the closing slash, except for a root, which already has it;
    // the test avoids doubling it there.
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    if (dir.size() > kMaxFolder) {
        DBtx_PathImp->setText(QString());
        box(QStringLiteral("Calea catre fisierele de import prea lunga ..."), QStringLiteral("Permis maxim 160 caractere"),
            kStop);
        return;
    }
    DBtx_PathImp->setText(dir);
    // Both sides are put in capitals, so fm_20240307.TXT is accepted too. A name that does not
    // match clears the folder that was set just above.
    const QString name = fi.fileName().toUpper();
    const QString date = ImportDate();
    if (name != SapOutputFiles::FileName(true, date).toUpper() && name != SapOutputFiles::FileName(false, date).toUpper()) {
        DBtx_PathImp->setText(QString());
        box(QStringLiteral("Numele fisierului de import nu corespunde ..."),
            QStringLiteral("Format asteptat: FM_AAAALLZZ.txt / TM_AAAALLZZ.txt"), kInfo);
    } else {
        box(QStringLiteral("Fisierul de import realizari selectat ..."), QString(), kInfo);
    }
}

// Stops at the first rule that fails, after its own message. The form is tested first because the
// limits below compare the dates as strings, which holds only for the full yyyy-mm-dd form.
bool frmC_ImpSAPTervald::CheckDataImp() {
    const QString d = ImportDate();
    const QString invalid = QStringLiteral("Data invalida ...");
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!iso.match(d).hasMatch()) {
        box(invalid, QStringLiteral("Va rugam sa corectati."), kStop);
        return false;
    }
    if (d < firstOfMonth(GCf_A_s, GCf_L_s)) {
        box(invalid, QStringLiteral("Data nu poate fi anterioara lunii de lucru ..."), kStop);
        return false;
    }
    // The upper limit is the first day that is no longer allowed. For November 2024 it is
    // 2025-01-01, so all of December passes; for December it is 2025-02-01; for October it is
    // 2024-12-01, still in the same year.
    const int y2 = GCf_L_s >= 11 ? GCf_A_s + 1 : GCf_A_s;
    const int m2 = (GCf_L_s + 1) % 12 + 1;  // the month after the next one
    if (d >= firstOfMonth(y2, m2)) {
        box(invalid, QStringLiteral("Data nu poate fi ulterioara lunii urmatoare celei de lucru ..."), kStop);
        return false;
    }
    const QString today = Today ? Today() : corvalt::Date::today().toIso();
    // Today itself passes. This limit is often the stricter one, since the month rule alone would
    // let in days still to come.
    if (d > today) {
        box(invalid, QStringLiteral("Data nu poate fi ulterioara zilei curente ..."), kStop);
        return false;
    }
    return true;
}

// Both files have to be there, even if one of them holds nothing; an empty file is a separate
// question in ImportSAP. The message names the missing file, or both.
bool frmC_ImpSAPTervald::CheckFilesExist() {
    const QString date = ImportDate();
    const QString fm = SapOutputFiles::FileName(true, date), tm = SapOutputFiles::FileName(false, date);
    const bool hasFm = !SapOutputFiles::FindFile(folder(), fm).isEmpty();
    const bool hasTm = !SapOutputFiles::FindFile(folder(), tm).isEmpty();
    if (hasFm && hasTm) return true;
    const QString missing = QStringLiteral("\nnu exista in calea specificata ...");
    QString msg;
    if (!hasFm && !hasTm)
        msg = QStringLiteral("Fisierele ") + fm + QStringLiteral(" si ") + tm + missing;
    else if (!hasTm)
        msg = QStringLiteral("Fisierul de tarife ") + tm + missing;
    else
        msg = QStringLiteral("Fisierul de realizari pe faze ") + fm + missing;
    box(msg, QStringLiteral("Importul nu se va face."), kInfo, QString());
    return false;
}

// Uses the same filter as DelRealImp, so the question comes up when there are rows the deletion
// would remove. Rows whose Imp is not above zero are neither asked about nor deleted. The year and
// month are the working ones, even when the date itself falls in the next month.
bool frmC_ImpSAPTervald::ConfirmReimport() {
    const QString sql = QStringLiteral("SELECT Data FROM pRealizat WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND "
                                       "Data='%4' AND Imp>0 LIMIT 1")
                            .arg(CCod_Unit)
                            .arg(GCf_A_s)
                            .arg(GCf_L_s)
                            .arg(DBUtils::QuoteSql(ImportDate()));
    if (DBConn->Execute(sql)->Eof()) return true;
    const QString descr = QStringLiteral("Datele existente vor fi inlocuite. Continuati ?");
    const QString date = dateText();
    // Two separate confirmations are needed, the second asked only after a yes to the first. Any
    // other answer ends in the message below and returns false.
    if (box(QStringLiteral("Atentie, s-au mai preluat realizarile pentru data : ") + date + QStringLiteral(" !"),
            descr, kQuestion) == kYes &&
        box(QStringLiteral("Sigur repreluati realizarile pentru data : ") + date + QStringLiteral(" ?"), descr,
            kQuestion) == kYes)
        return true;
    box(QStringLiteral("Ati renuntat la preluarea realizarilor pentru data : ") + date + QStringLiteral(" ..."),
        QString(), kInfo);
    return false;
}

// True means two things: the file has no bytes, or it could not be read. openFailed_ tells them
// apart and is reset on each call, so the caller must look at it before the next one.
bool frmC_ImpSAPTervald::IsFileEmpty(const QString& path) {
    openFailed_ = false;
    QByteArray bytes;
    QString unread;
    if (!corvalt::ReadInputFile(path, bytes, &unread)) {
        openFailed_ = true;
        box(QStringLiteral("Eroare la deschiderea fisierului : \n") + path, QStringLiteral("53 - ") + unread, kStop);
        return true;
    }
    return bytes.isEmpty();
}

// Reports success by returning true and failure by throwing, after its own log entry and message.
// It runs inside ImportSAP's transaction, so the old rows come back if a later line is rejected.
bool frmC_ImpSAPTervald::DelRealImp() {
    const QString date = ImportDate();
    try {
        DBConn->Execute(QStringLiteral("DELETE FROM pRealizat WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND "
                                       "Data='%4' AND Imp>0")
                            .arg(CCod_Unit)
                            .arg(GCf_A_s)
                            .arg(GCf_L_s)
                            .arg(DBUtils::QuoteSql(date)));
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la stergerea inregistrarilor importate data: ") + date,
                                QStringLiteral("Ofrm_ImpSAPTervald::DelRealImp ") + numberAndDescription(e));
        box(QStringLiteral("Eroare la stergerea realizarilor importate anterior pt. ") + dateText(),
            numberAndDescription(e), kStop);
        // ImportSAP compares this source text to avoid a second message for the same failure; the
        // two strings must stay identical.
        throw corvalt::Error(e.number(), QStringLiteral("Ofrm_ImpSAPTervald::DelRealImp"), e.description());
    }
}

// Lays out the list before any line is read, so that errorRow has just to append below the column
// titles in row 1.
void frmC_ImpSAPTervald::prepareErrorList() {
    grid(int(Member::SetRepaint), {0});
    grid(int(Member::SetAutoRefresh), {0});
    grid(int(Member::SetBatchDraw), {-1});
    grid(int(Member::HideCols), {0, 0, -1});
    grid(int(Member::HideRows), {0, 0, -1});
    // The engine starts the body at the top margin: room for the seven header lines.
    grid(int(Member::SetMargins), {38, 200, 38, 38});
    grid(int(Member::SetHeaderText), {6, 2, QStringLiteral("Lista de erori la importul fisierelor de realizari"), 10, -1});
    grid(int(Member::SetHeaderText), {7, 2, QStringLiteral("pentru data : ") + dateText(), 10, -1});
    int rows = grid(int(Member::GetRowCount), {}).toInt();
    grid(int(Member::InsertCols), {rows + 1, 3});
    rows = grid(int(Member::GetRowCount), {}).toInt();
    grid(int(Member::InsertRows), {rows + 1, 1});
    grid(int(Member::SetBordersWidth), {1, 1, 1, 3, 0, 1});
    for (int c : {1, 2}) {
        grid(int(Member::SetCellValue), {1, c, c == 1 ? QStringLiteral("NrCrt") : QStringLiteral("Linia")});
        grid(int(Member::SetColWidth), {c, 60});
        grid(int(Member::SetCellAlignment), {1, 0, c, c, 2});
    }
    grid(int(Member::SetCellValue), {1, 3, QStringLiteral("Descriere eroare")});
    grid(int(Member::SetColWidth), {3, 400});
    grid(int(Member::SetFrozenRows), {1, 1});
}

// r and titled belong to importFile and carry over from one call to the next. The file's title row
// is added with its first rejected line, so a file without errors leaves no trace. With one row in
// the grid, the title goes to row 2 and the first error to row 3; the second file starts again
// from the row count, below the first one's errors.
void frmC_ImpSAPTervald::errorRow(int& r, bool& titled, bool pieceWork, int ordinal, int lineNo,
                                  const QString& message) {
    if (!titled) {
        titled = true;
        r = grid(int(Member::GetRowCount), {}).toInt() + 1;
        grid(int(Member::InsertRows), {grid(int(Member::GetRowCount), {}).toInt() + 1, 1});
        grid(int(Member::SetCoveredCellsRowCol), {r, 1, r, 3});
        grid(int(Member::SetCellValue), {r, 1, pieceWork ? kFmTitle : kTmTitle});
        grid(int(Member::SetBordersWidth), {r, 1, r, 3, 4, 1});
        grid(int(Member::SetCellAlignment), {0, 0, r, 1, 1});
    }
    r = r + 1;
    grid(int(Member::InsertRows), {grid(int(Member::GetRowCount), {}).toInt() + 1, 1});
    grid(int(Member::SetCellValue), {r, 1, QString::number(ordinal)});
    grid(int(Member::SetCellValue), {r, 2, QString::number(lineNo)});
    grid(int(Member::SetCellValue), {r, 3, message});
    grid(int(Member::SetBordersWidth), {r, 1, r, 3, 4, 1});
}

void frmC_ImpSAPTervald::pageFooter() {
    grid(int(Member::SetHeaderFooterLines), {3, 3});
    // Empties the nine footer places, three lines by three alignments, for each page printed.
    for (int line = 1; line <= 3; ++line)
        for (int align = 1; align <= 3; ++align) grid(int(Member::SetFooterText), {line, align, QString(), 10, 0});
}

// Reads one file line by line, true for piece work (FM) and false for rates (TM). An empty message
// from the checker means the line passed, and its record is written at once. Reading goes on after
// a rejected line so that one run lists all the errors; the records already written are then
// removed by the caller's rollback. A file without lines passes.
bool frmC_ImpSAPTervald::importFile(bool pieceWork) {
    const QString date = ImportDate();
    zi::Wrk().SetProgressText(
        (pieceWork ? QStringLiteral("Va rugam sa asteptati. Se verifica realizarile pe faze pentru : ")
                   : QStringLiteral("Va rugam sa asteptati. Se verifica realizarile din tarife pentru : ")) +
        dateText() + QStringLiteral(" ..."));
    const QString name = SapOutputFiles::FileName(pieceWork, date);
    bool ok = true;
    int r = 0, ordinal = 0;
    bool titled = false;
    try {
        const QStringList lines = SapOutputFiles::ReadLines(filePath(pieceWork));
        for (int i = 0; i < lines.size(); ++i) {
            QString message;
            if (pieceWork) {
                SapFmRecord rec;
                message = checker_->CheckFmLine(lines.at(i), rec);
                if (message.isEmpty()) checker_->InsertFm(rec);
            } else {
                SapTmRecord rec;
                message = checker_->CheckTmLine(lines.at(i), rec);
                if (message.isEmpty()) checker_->InsertTm(rec);
            }
            if (!message.isEmpty()) {
                ok = false;
                errorRow(r, titled, pieceWork, ++ordinal, i + 1, message);
            }
        }
    } catch (const corvalt::Error& e) {
        // An error ends this file alone. The caller still runs the other file and then rolls back,
        // because false was returned.
        zi::Wrk().HideProgress();
        box(QStringLiteral("Eroare la importul fisierului : ") + name, numberAndDescription(e), kStop);
        return false;
    }
    return ok;
}

// Needs checker_ to be set and a transaction to be open, so it is called from within ImportSAP;
// the same holds for ImportTM.
bool frmC_ImpSAPTervald::ImportFM() {
    return importFile(true);
}

bool frmC_ImpSAPTervald::ImportTM() {
    return importFile(false);
}

// Each step runs only while ok still holds, so the user sees one reason at a time. The flags begun
// and progress record what the error handler has to undo.
void frmC_ImpSAPTervald::ImportSAP() {
    bool ok = CheckDataImp();
    DBtx_PathImp->setText(folder().trimmed());
    if (ok && folder().isEmpty()) {
        box(QStringLiteral("Calea spre fisierele de import nu poate fi goala ..."),
            QStringLiteral("Va rugam sa corectati."), kExclamation);
        ok = false;
    }
    bool begun = false, progress = false;
    try {
        if (ok) ok = CheckFilesExist();
        if (ok) ok = ConfirmReimport();
        const QString ymd = QString(ImportDate()).remove(QLatin1Char('-'));
        if (ok && IsFileEmpty(filePath(true))) {
            // A file that cannot be opened stops here, after its message.
            ok = !openFailed_ && box(QStringLiteral("Fisierul de realizari pe faze FM_") + ymd +
                                         QStringLiteral(".txt este gol ..."),
                                     kContinue, kQuestion) == kYes;
        }
        if (ok && IsFileEmpty(filePath(false))) {
            ok = !openFailed_ && box(QStringLiteral("Fisierul de realizari din tarife TM_") + ymd +
                                         QStringLiteral(".txt este gol ..."),
                                     kContinue, kQuestion) == kYes;
        }
        // Nothing has been started up to here, so a plain return is enough.
        if (!ok) return;
        prepareErrorList();
        zi::Wrk().ShowProgress(0, 0, 0, 100);
        progress = true;
        SapOutputFiles checker(DBConn, SapContext::Current(ImportDate()));
        checker_ = &checker;
        // The day's output in the month's rows: through the month's door, its test and
        // the import in one transaction (refused while a closing holds the month).
        if (const QString refused = shell::BeginThroughMonthDoor(); !refused.isEmpty()) {
            // The checker is a local object, so the pointer is cleared on each way out of the run.
            // A refusal leaves no transaction to end, just the progress display to hide.
            checker_ = nullptr;
            zi::Wrk().HideProgress();
            shell::TellDoorRefusal(refused, QStringLiteral("Corvalt"));
            return;
        }
        begun = true;
        if (DelRealImp()) {
            // Two separate calls, not one joined by &&, so that the second file is read even if
            // the first had errors and the list covers both.
            const bool fm = ImportFM();
            const bool tm = ImportTM();
            ok = fm && tm;
        } else {
            ok = false;
        }
        checker_ = nullptr;
        const QString date = dateText();
        if (ok) {
            DBConn->CommitTrans();
            // Cleared after the commit: if the commit itself throws, the handler still rolls back,
            // and an error after it no longer does.
            begun = false;
            zi::Wrk().HideProgress();
            box(QStringLiteral("Import finalizat pentru data: ") + date + QStringLiteral(" ..."), QString(), kInfo);
            close();
            return;
        }
        // Rolled back before the message and the preview, so the transaction is not held open
        // while the user reads.
        DBConn->RollbackTrans();
        begun = false;
        zi::Wrk().HideProgress();
        box(QStringLiteral("Importul nu se poate realiza pentru data: ") + date + QStringLiteral(" ..."),
            QStringLiteral("Consultati lista de erori."), kStop);
        grid(int(Member::PrintPreview), {0, 2, QString(), QString(), QStringLiteral("Corvalt")});
        // Empties the list for another attempt, as the window stays open after a failed import.
        modLsUtils::ClearListGrid(xSgr_Err);
    } catch (const corvalt::Error& e) {
        checker_ = nullptr;
        // An error in the rollback is swallowed, so that the first error, the real cause, is the
        // one reported.
        if (begun) {
            try {
                DBConn->RollbackTrans();
            } catch (const corvalt::Error&) {
            }
        }
        if (progress) zi::Wrk().HideProgress();
        activateWindow();
        Host().logError(
            QStringLiteral("Eroare la importul fisierelor de realizari Ofrm_mpSAPTervald::ImportSAP ..."),
            numberAndDescription(e));
        // The run stopped: said in a box, so that it cannot pass for a run that changed nothing
        // (the deletion has given its own).
        if (e.source() != QLatin1String("Ofrm_ImpSAPTervald::DelRealImp"))
            box(QStringLiteral("Eroare la importul fisierelor de realizari ..."), numberAndDescription(e), kStop);
    }
}

}  // namespace corvalt::output
