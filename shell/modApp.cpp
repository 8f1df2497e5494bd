/*
 * Starts the payroll module inside its host workspace and turns menu identifiers into windows.
 * OnInitApp opens the database, finds the unit, loads its parameters and sets the globals that the
 * rest reads; near its end it marks the main window with "1", without which RunAction does
 * nothing. RunAction looks an identifier up in kTable, has the right tested and goes on to
 * openWindow or to an opener that a subsystem registered. Window factories, openers and open
 * windows are kept in maps by name, so this code needs no knowledge of the window classes.
 * ReleaseApp gives the menus and the connection back.
 */
#include "shell/modApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "platform/host/HostSettings.h"
#include "platform/host/Logger.h"
#include "platform/host/WorkspaceMenu.h"
#include "platform/host/WorkspaceWindow.h"
#include "platform/host/ZorvexClient.h"
#include "platform/host/ZorvexHost.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "schema/Schema.h"
#include "shell/BoxTexts.h"
#include "shell/FormDispatch.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/frmC_InitUnit.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/modInit.h"
#include "shell/wfForm.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::shell {

using namespace corvalt::host;
namespace zi = wfZorvexInterface;

namespace modApp {

// Takes the place of the host's template when a DBconn.str file lies in the program folder. It has
// a mark for the database name alone, so the address and the account are not put into it.
const char* const kBuiltInTemplate = "Provider=SQLite;Data Source={DB_NAME};";

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kNoAccess = QStringLiteral("Nu aveti acces la acest meniu...");

// Empty means the folder of the executable, which ProgramFolder works out at each call.
QString gProgramFolder;
// This map and the two after it are statics inside functions, so they are built at first use. A
// registration made during the static initialisation of another source therefore finds them ready.
QHash<QString, WindowFactory>& factories() {
    static QHash<QString, WindowFactory> f;
    return f;
}
QHash<QString, ActionOpener>& openers() {
    static QHash<QString, ActionOpener> o;
    return o;
}
// The pointers turn null by themselves when a window is destroyed. Entries are not removed, so a
// name found here may still lead to null, and readers have to test for it.
QHash<QString, QPointer<wfForm>>& instances() {
    static QHash<QString, QPointer<wfForm>> i;
    return i;
}

// The one instance of a window the openers show again: not one that has closed and
// waits to be deleted (a window closed while a nested loop runs, a message box's or a
// modal window's, is deleted only when that loop ends), which would be shown without
// its keys and go a moment later.
wfForm* openInstance(const QString& windowName) {
    wfForm* w = instances().value(windowName).data();
    return w && !w->IsClosed() ? w : nullptr;
}

// Read from the globals at each call: a text made after the working month has changed names the
// new month. Callers that need the old name must take it beforehand.
QString monthText() {
    return modGenerals::LunAn(GCf_L_s, GCf_A_s);
}

// A database file others may read is left as it is (its owner chose so), but said once.
void warnIfOpenToOthers(const QString& file) {
    // Kept for the whole run, so a second start of the module on the same file does not repeat the
    // warning.
    static QStringList warned;
    if (warned.contains(file) || !corvalt::host::OpenToOthers(file)) return;
    warned << file;
    GlobalLogger().logWarn(QStringLiteral("Fisierul bazei de date poate fi citit si de alte conturi: ") + file,
                           QStringLiteral("modApp::OnInitApp"));
}

// The file of the folder whose name matches without regard to case.
QString findMarker(const QString& folder, const QString& name) {
    // Going through the folder's listing makes DF.TST and df.tst equal on a case-sensitive file
    // system too. If two names differ by case alone, the first in the listing is taken. The result
    // is empty when nothing matches or the folder does not exist.
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return QString();
}

void progressText(const QString& text) {
    zi::Wrk().SetProgressText(text);
}

void closeProgress() {
    zi::Wrk().HideProgress();
}

// While the schema of a new database is built, or an older one's upgraded, the wait
// window counts its steps, and the workspace and the wait window are drawn between
// two steps: what the clerk clicks or types meanwhile waits for the start to end.
void showSchemaProgress(int done, int total) {
    // The call with done at 0 sets the bar up; later ones just move it. A total equal to the full
    // list of schema steps is taken for a new database. With 40 steps known and 3 to run, the text
    // speaks of an upgrade.
    if (done == 0) {
        const bool created = size_t(total) == corvalt::schema::Steps().size();
        zi::Wrk().ShowProgress(1, 1, 0, total);
        const QString text = created ? QStringLiteral("Se creeaza baza de date ...")
                                     : QStringLiteral("Se actualizeaza baza de date ...");
        progressText(text);
        zi::SetTextLCD(text);
    }
    zi::Wrk().SetProgressValue(done);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void box(const QString& text, const QString& title, int flags) {
    Host().messageBox(text, title, flags);
}

// The first unit window left without a unit: what the unit needs, and whether to go
// back to it (Yes, the default) or to leave the program.
bool askBackToNewUnit() {
    const QString text =
        QStringLiteral("Unitatea cu codul ") + QString::number(CCod_Unit) +
        QStringLiteral(" nu a fost initializata: fara ea programul nu are pe ce lucra.") + kCr + kCr +
        QStringLiteral("Completati denumirea si codul fiscal (CNP-ul, pentru o persoana fizica), alegeti anul si "
                       "luna de start si salvati cu F9 - Salvez, confirmand de doua ori.") +
        kCr + kCr + QStringLiteral("Reveniti la initializarea unitatii ?");
    // Answer 6 is Yes and goes back to the unit window; any other result counts as leaving the
    // program.
    return Host().messageBox(text, kTitle, 36) == 6;
}

}  // namespace

void SetProgramFolder(const QString& folder) {
    gProgramFolder = folder;
}

// The result ends in a slash, because callers append a file name directly: with /opt/app set,
// QueryPath + "TestMode" must become /opt/app/TestMode.
QString ProgramFolder() {
    QString f = gProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : gProgramFolder;
    if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
    return f;
}

// A second registration under the same name replaces the first, and the same holds for openers.
// The order of registration therefore decides which one serves.
void RegisterWindow(const QString& windowName, WindowFactory factory) {
    factories().insert(windowName, std::move(factory));
}

void RegisterOpener(const QString& aId, ActionOpener opener) {
    openers().insert(aId, std::move(opener));
}

void RegisterInstance(const QString& windowName, wfForm* window) {
    instances().insert(windowName, window);
}

// Besides remembering the window, this sees to its end. A window without WA_DeleteOnClose is
// merely hidden by close(), so its closed signal is tied to deleteLater; otherwise each opening
// would leave one more window in memory. With the attribute set, Qt deletes the window itself.
void RegisterMenuWindow(const QString& windowName, wfForm* window) {
    instances().insert(windowName, window);
    if (window && !window->testAttribute(Qt::WA_DeleteOnClose))
        QObject::connect(window, &wfForm::closed, window, &QObject::deleteLater);
}

// Names the action whose window is being built. Factories and Init take no argument, and one
// window name can serve two actions: frmC_ImpEx stands for both idExporturi and idImport.
// openWindow sets it before the factory runs and does not clear it afterwards, so it is to be
// trusted during construction and Init, not later.
QString& openingAction() {
    static QString id;
    return id;
}

QString OpeningAction() {
    return openingAction();
}

WindowFactory WindowFactoryOf(const QString& windowName) {
    return factories().value(windowName);
}

// Unlike openInstance, this also gives back a window that has closed and still waits to be
// deleted. Null means an unknown name or a destroyed window.
wfForm* WindowInstance(const QString& windowName) {
    return instances().value(windowName).data();
}

// Keeps bits 4 and 2 of the rights asked for, so the 14 passed at the start is tested as 6.
// HasAccessLM lets bit 8 through as well, and there 14 stays 14.
bool HasAccessVIP(const QString& id, int32_t rights) {
    return zi::HasAccess(id, rights & 6);
}

bool HasAccessLM(const QString& id, int32_t rights) {
    return zi::HasAccess(id, rights & 14);
}


void OnZorvexMessage(int source, int32_t message, std::intptr_t wParam, std::intptr_t lParam) {
    // The level is asked first, so the text is not put together when debug logging is off. The
    // message box follows in either case.
    if (GlobalLogger().Logs(Logger::Debug))
        GlobalLogger().logDebug(QStringLiteral("OnZorvexMessage"),
                                QStringLiteral("Source=%1, Msg=%2, wParam=%3, lParam=%4")
                                    .arg(source)
                                    .arg(message)
                                    .arg(qlonglong(wParam))
                                    .arg(qlonglong(lParam)));
    Host().messageBox(QStringLiteral("ZorvexObject::OnMessage") + kCr + kCr + QStringLiteral("msg=") +
                          QString::number(message) + kCr + kCr + QStringLiteral("source = ") +
                          QString::number(source),
                      QStringLiteral("ZorvexWorkSpace / ZorvexClient"), 64);
}

// ---- menus ----

void EnableMenus(bool enabled) {
    // Two things happen here. The three main groups follow the argument, while the three optional
    // items follow the unit's settings whatever the argument is. While UnitLoaded is false all
    // three are hidden, so this has to be called again once a unit's parameters have been read.
    ZorvexClient& c = zi::Client();
    for (const char* id : {"idOperatii", "idListe", "idSpecial"})
        c.EnableMenuItem(ModuleCode, QString::fromLatin1(id), enabled);
    const bool acti = UnitLoaded && GCf_CuActi > 0;
    const bool ssec = UnitLoaded && GCf_CuSSec > 0;
    const bool pontZi = UnitLoaded && GCf_CuPontZi > 0;
    c.SetMenuItemHidden(ModuleCode, QStringLiteral("idActivit"), acti ? 0 : 1);
    c.SetMenuItemHidden(ModuleCode, QStringLiteral("idSubSectii"), ssec ? 0 : 1);
    c.SetMenuItemHidden(ModuleCode, QStringLiteral("idPontZil"), pontZi ? 0 : 1);
    c.SetMenuCaption(ModuleCode, QStringLiteral("idConsArh"), QStringLiteral("Consultare Arhiva"));
    c.SetMenuCaption(ModuleCode, QStringLiteral("idArhLuna"), QStringLiteral("Inchidere perioada"));
}

// A blank name is ignored, so it cannot wipe out a known one. The parameter value changes in any
// case, but HostUnitName changes only when the host has taken the name, so that it goes on
// matching what the host shows.
void UnitNamed(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return;
    GCf_DenUnit = corvalt::Value(trimmed);
    if (zi::SetHostUnitName(CCod_Unit, trimmed)) HostUnitName = trimmed;
}

// Kept apart from EnableMenus because these items depend on the period in view: RunAction turns
// them on again when the clerk leaves the archive for the working month.
void EnableWriteMenus(bool enabled) {
    for (const char* id :
         {"idDatorii", "idRealiz", "idStructuri", "idPontEl", "idContrSuspendate", "idRecaSal", "idInitLuna",
          "idArhLuna", "idCompIndx", "idArhLuna", "idAlteUti", "idExporturi", "idImport", "idImpSAP"})
        zi::Client().EnableMenuItem(ModuleCode, QString::fromLatin1(id), enabled);
}

// After the connection is dropped, code that uses DBConn has to wait until OnInitApp creates a new
// one. The menus are therefore put back first and the connection goes near the end.
void ReleaseApp() {
    FlushExecLog();
    zi::Client().SetMenuCaption(ModuleCode, QStringLiteral("idConsArh"), QStringLiteral("Arhiva"));
    EnableMenus(true);
    EnableWriteMenus(true);
    zi::SetTextLCD(QStringLiteral("Terminat..."));
    DBConn.reset();
    zi::SetBusy(false);
}

// ---- initialisation ----

bool OnInitApp() {
    const ExecLogScope flushTrace;
    QString label;
    // Does no work of its own: it notes how far the start has come. The outer handler puts the
    // label before the error, so a failure while the unit is opened reads "Init 5 > Deschidere
    // unitate [number]", followed by the description. A new stage needs its own call, or its
    // errors carry the label of the stage before.
    auto step = [&label](int n, const char* text) {
        label = QStringLiteral("Init %1 > ").arg(n) + QString::fromLatin1(text);
    };
    try {
        zi::SetBusy(true);
        step(1, "Dezactivare meniuri");
        EnableMenus(false);
        // Comes after EnableMenus, which gives this item the longer caption; in the other order
        // the short one would be overwritten at once.
        zi::Client().SetMenuCaption(ModuleCode, QStringLiteral("idConsArh"), QStringLiteral("Arhiva"));

        step(2, "Creare conexiune");
        DBConn = stravon::DBConnection::create();
        zi::Wrk().ShowProgress(1, 0, 0, 0);
        progressText(QStringLiteral("Initializare acces la baza de date"));
        zi::SetTextLCD(QStringLiteral("Initializare acces la baza de date..."));
        bool ok = false;
        QString database, address, account, password, connTemplate;
        zi::Client().GetConnectionParams(ok, 1, ModuleCode, QStringLiteral("CORV"), database, address,
                                         account, password, connTemplate);

        step(3, "Initializare acces la baza de date");
        if (!ok) {
            const QString text = QStringLiteral("Eroare la obtinerea parametrilor de conectare...");
            GlobalLogger().logError(text, QStringLiteral("[Corvalt]"));
            zi::SetTextLCD(text);
            // The host is left idle: a refused start-up must not keep it busy.
            closeProgress();
            zi::SetBusy(false);
            box(QStringLiteral("Eroare la obtinerea parametrilor de conectare !") + kCr + kCr +
                    QStringLiteral("Eroare : 0 - "),
                kTitle, 16);
            DBConn.reset();
            return false;
        }

        // The presence of DBconn.str is what counts here, and its content is not read. With it and
        // the database /data/a.db, the string becomes "Provider=SQLite;Data Source=/data/a.db;".
        // Without it, the host's template is filled in with the same marks.
        QString cs = findMarker(ProgramFolder(), QStringLiteral("DBconn.str")).isEmpty()
                         ? connTemplate
                         : QString::fromLatin1(kBuiltInTemplate);
        cs.replace(QStringLiteral("{DB_NAME}"), database, Qt::CaseInsensitive);
        cs.replace(QStringLiteral("{DB_ADDR}"), address, Qt::CaseInsensitive);
        cs.replace(QStringLiteral("{DB_CONT}"), account, Qt::CaseInsensitive);
        // The password goes to the engine beside the string, never into a log line.
        // The database's place is a developer's matter: at the debug level only.
        if (password.isEmpty())
            GlobalLogger().logDebug(QStringLiteral("ConnectionString=") + cs, QString());
        else
            GlobalLogger().logDebug(
                QStringLiteral("ConnectionString=") + cs + QStringLiteral(";Password=*******"), QString());
        DBConn->setConnectionString(cs);
        // The check is for SQLite alone, where the database name is a file; with a server it is no
        // path.
        if (cs.contains(QLatin1String("Provider=SQLite"), Qt::CaseInsensitive)) warnIfOpenToOthers(database);

        try {
            // The workspace's session on the same database serves the module too, so that
            // the database is opened and its schema read once.
            auto* workspace = corvalt::host::ZorvexHost::instance();
            const auto shared = workspace ? workspace->connection() : nullptr;
            // The session is shared only while it is open and its string equals this one to the
            // letter. Any difference, even in spelling, makes the module open a connection of its
            // own.
            if (shared && shared->State() != 0 && shared->ConnectionString() == cs) {
                DBConn->AttachDBHandle(shared);
            } else {
                // Set before the opening it is meant for.
                DBConn->setConnectionTimeout(600);
                DBConn->OpenConnection(QString(), account, password);
            }
            progressText(QStringLiteral("Se deschide conexiunea ..."));
            // Has to run before the module's first query, the one on CfgCorvalt further down, so
            // that this query finds the tables in their present form. The callback draws the
            // progress between steps.
            const QStringList notices = corvalt::schema::PrepareDatabase(*DBConn, showSchemaProgress).notices;
            for (const QString& notice : notices) GlobalLogger().logWarn(notice, QStringLiteral("modApp::OnInitApp"));
            // What the upgrade set and kept (a law step's values of a working month) is
            // the clerk's to see at this start, not only in the event log.
            if (!notices.isEmpty()) {
                closeProgress();
                box(QStringLiteral("Actualizarea programului a adus valori noi ale legii. In luna de lucru:") + kCr +
                        kCr + notices.join(kCr) + kCr + kCr +
                        QStringLiteral("O luna calculata inainte de actualizare trebuie calculata din nou."),
                    kTitle, 64);
            }
        } catch (const corvalt::Error& e) {
            // A database that cannot be opened or prepared is handled here, apart from the later
            // stages, with a title of its own. The description goes through MaskSecrets because an
            // engine's message may quote the connection data. DBConn is dropped, so a
            // half-prepared connection does not stay behind for other code.
            LastErrText = QStringLiteral("[%1]").arg(e.number()) + MaskSecrets(e.description());
            GlobalLogger().logError(QStringLiteral("OpenDB->") + LastErrText,
                                    QStringLiteral("modApp::OnInitApp"));
            closeProgress();
            zi::SetBusy(false);
            box(QStringLiteral("Eroare initializare access date.") + kCr + kCr + LastErrText + kCrLf + kCrLf +
                    QStringLiteral("Contactati administratorul."),
                QStringLiteral("Eroare initializare Corvalt"), 16);
            DBConn.reset();
            return false;
        }
        // clear() alone would release the buffer with its characters still in it, so they are
        // overwritten first. This concerns the variable's own buffer, not copies held elsewhere.
        password.fill(QChar(0));
        password.clear();

        step(4, "S-a deschis conexiunea");
        zi::Wrk().ShowProgress(1, 0, 0, 0);  // the steps' bar, if any, has done its work
        progressText(QStringLiteral("S-a deschis conexiunea ..."));
        GlobalLogger().SecondaryLog().setLogLevel(0);
        GlobalLogger().setLogLevel(0);

        // No trace without the host's folder (never one in the working folder).
        TraceFile = wfZorvexInterface::HostPath(QStringLiteral("Log/exec_corv.log"));
        GCf_CuPontZi = 0;
        QueryPath = ProgramFolder();
        {
            // Test mode is on when a file of this name can be opened; what it contains does not
            // matter. The name goes straight to the file system, so its case may count, unlike
            // that of the markers looked up through findMarker.
            QFile f(QueryPath + QStringLiteral("TestMode"));
            TestMode = f.open(QIODevice::ReadOnly);
        }

        // The unit comes from DF.TST or from the host. The first line of DF.TST must be a number:
        // 12 selects unit 12 and the host is not asked, while 0 or less leaves the choice to the
        // host. Any other text, an empty line or an unreadable file ends the start with the type
        // mismatch error.
        bool hostDecides = true;
        const QString dfTst = findMarker(QueryPath, QStringLiteral("DF.TST"));
        if (!dfTst.isEmpty()) {
            QFile f(dfTst);
            QString line;
            if (f.open(QIODevice::ReadOnly | QIODevice::Text))
                line = QString::fromLocal8Bit(f.readLine()).trimmed();
            bool isNumber = false;
            const double v = line.toDouble(&isNumber);
            if (!isNumber)
                throw corvalt::Error(13, QStringLiteral("modApp::OnInitApp"),
                                     QStringLiteral("Type mismatch"));
            if (v > 0) {
                CCod_Unit = int32_t(v);
                hostDecides = false;
            }
        }
        if (hostDecides) {
            // Without the marker, a host that cannot name its unit is tolerated, and CCod_Unit
            // keeps the value it had. With the marker present, the same error goes on to the outer
            // handler and ends the start.
            if (dfTst.isEmpty()) {
                try {
                    CCod_Unit = zi::GetHostCurrentUnit(1).toInt32();
                } catch (const corvalt::Error&) {
                }
            } else {
                CCod_Unit = zi::GetHostCurrentUnit(1).toInt32();
            }
        }
        progressText(QStringLiteral("Initializare acces la baza de date realizat ..."));
        zi::SetTextLCD(QStringLiteral("Initializare acces la baza de date realizat ..."));

        // The function may run again in the same process, so what an earlier start left in the
        // trace depth and the archive flag is wiped before the unit is opened.
        TraceDepth = 0;
        InArh = false;
        step(5, "Deschidere unitate");
        progressText(QStringLiteral("Deschidere unitate ..."));
        DBConn->setCommandTimeout(180);
        if (fMain) DBConn->setLogConsumer(fMain->LogConsumer());
        // Stays false until InitCfgUnit has accepted the unit's row. The tests below and
        // EnableMenus go by it.
        UnitLoaded = false;
        progressText(QStringLiteral("Culegere parametri unitate ..."));
        // A row counts only with Curent above 0. Finding none is no error: it means a unit not yet
        // initialised and leads to the window for new units.
        auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM CfgCorvalt WHERE CodNod=") +
                                  QString::number(CCod_Unit) + QStringLiteral(" AND Curent>0"));
        step(6, "Culegere parametri unitate");
        HostUnitName = zi::GetHostUnitRecord(1);
        // Tells a clerk who chose to leave from a unit with bad parameters. Both end with
        // UnitLoaded false, but the first is logged as information and shows no error box.
        bool newUnitRenounced = false;
        if (!rs || rs->Eof()) {
            // The workspace names a new unit "Unitatea 1": the word is not said twice.
            const QString unit = HostUnitName.startsWith(QStringLiteral("Unitatea "), Qt::CaseInsensitive)
                                     ? HostUnitName
                                     : QStringLiteral("Unitatea ") + HostUnitName;
            progressText(unit + QStringLiteral(" nu este initializata ..."));
            zi::SetTextLCD(unit + QStringLiteral(" nu este initializata"));
            OthersUtils::TraceIn(QStringLiteral("Show frm_InitUnit FORM"));
            // The employer configuration registers the full window; the shell's own least
            // one serves when it is not linked in.
            const WindowFactory initUnit = factories().value(QStringLiteral("frmC_InitUnit"));
            GlobalLogger().logDebug(QStringLiteral("RunAction [ Initializare unitate cod ] ") +
                                        QString::number(CCod_Unit) + QStringLiteral(" - ") + HostUnitName,
                                    QStringLiteral("[ModApp::OnInitApp]"));
            closeProgress();
            // Leaving the window without a unit brings it back, unless the clerk says to
            // leave the program: without a unit there is nothing to work on.
            for (;;) {
                // A new window is built for each round, so a closed one is not shown again. Its
                // only answer is UnitLoaded, which it has to set itself; the value was false
                // before the loop.
                wfForm* w = initUnit ? initUnit() : new frmC_InitUnitBasic();
                w->ShowModal(fMain.data());
                if (UnitLoaded) break;
                if (!askBackToNewUnit()) {
                    newUnitRenounced = true;
                    break;
                }
            }
            OthersUtils::TraceOut(QStringLiteral("Show frm_InitUnit FORM"));
            // The new unit's parameters are read as at a later start, its name shown at once.
            if (UnitLoaded) {
                auto created = DBConn->Execute(QStringLiteral("SELECT * FROM CfgCorvalt WHERE CodNod=") +
                                               QString::number(CCod_Unit) + QStringLiteral(" AND Curent>0"));
                // UnitLoaded is judged afresh from the table and no longer from the window's word.
                // If the window reported success but left no current row, or one that InitCfgUnit
                // refuses, the start ends with the error about wrong parameters.
                UnitLoaded = created && !created->Eof() && modInit::InitCfgUnit(created);
                if (UnitLoaded) UnitNamed(GCf_DenUnit.toText());
            }
        } else if (modInit::InitCfgUnit(rs)) {
            UnitLoaded = true;
            GlobalLogger().logDebug(QStringLiteral("Cod=") + QString::number(CCod_Unit) +
                                       QStringLiteral(" - ") + HostUnitName + QStringLiteral(" Luna=") +
                                       monthText(),
                                   QStringLiteral("[ModApp::OnInitApp]"));
        }
        rs.reset();

        if (!UnitLoaded && newUnitRenounced) {
            GlobalLogger().logInfo(QStringLiteral("S-a renuntat la initializarea unitatii ") + HostUnitName +
                                       QStringLiteral(": programul se inchide."),
                                   QStringLiteral("[ModApp::OnInitApp]"));
            // The progress window was closed before the loop, so only the busy state is left to
            // lift.
            zi::SetBusy(false);
            return false;
        }
        if (!UnitLoaded) {
            GlobalLogger().logError(
                QStringLiteral("Parametri incorecti sau inexistenti pentru aceasta unitate->Cod=") +
                    QString::number(CCod_Unit) + QStringLiteral(" Luna=") + monthText(),
                QStringLiteral("[ModApp::OnInitApp]"));
            closeProgress();
            zi::SetBusy(false);
            box(QStringLiteral("Parametri incorecti sau inexistenti pentru aceasta unitate..."), kTitle, 16);
            return false;
        }
        if (!modInit::InitCodeZeroRows()) {
            // Taken back because other code reads this flag as leave to work: a unit whose code
            // zero rows could not be prepared must not pass for a loaded one.
            UnitLoaded = false;
            closeProgress();
            zi::SetBusy(false);
            return false;
        }
        progressText(QStringLiteral("Initializare parametri de lucru ..."));
        step(7, "Initializare parametri de lucru");
        ListaProcBz = QString::fromLatin1(kListaProcBz);
        const bool result = modInit::InitConfig();
        step(8, "Activare meniuri");
        step(9, "Initializare terminata");
        if (result) {
            GlobalLogger().logInfo(QStringLiteral("Initializare reusita [Corvalt]"), QString());
            EnableMenus(true);
            EnableWriteMenus(true);
            zi::SetTextLCD(QStringLiteral("Initializare unitate reusita ..."));
        } else {
            GlobalLogger().logError(QStringLiteral("Initializare esuata [Corvalt]"), QString());
            zi::SetTextLCD(QStringLiteral("Initializare unitate esuata ..."));
        }
        AccesVIP = HasAccessVIP(QStringLiteral("IdAccesVIP"), 14);
        // The right is asked for only where the configuration limits access (GCf_AccLimLM other
        // than 0); without that limit AccesLM is true for everybody.
        AccesLM = GCf_AccLimLM != 0 ? HasAccessLM(QStringLiteral("idAccesLM"), 14) : true;
        // The sign RunAction waits for. It comes after the globals and the two rights have been
        // set, so a menu click that arrives earlier opens nothing.
        if (fMain) fMain->Tag = QStringLiteral("1");
        closeProgress();
        zi::SetBusy(false);
        return result;
    } catch (const corvalt::Error& e) {
        LastErrText = label + QStringLiteral(" [%1]").arg(e.number()) + kCrLf + MaskSecrets(e.description());
        GlobalLogger().logError(LastErrText, QStringLiteral("[Corvalt]"));
        zi::SetTextLCD(QStringLiteral("Eroare initializare modul !"));
        closeProgress();
        box(QStringLiteral("Eroare initializare modul !") + kCr + kCr + LastErrText, kTitle, 16);
        zi::SetBusy(false);
        return false;
    }
}

// ---- dispatcher ----

namespace {

// Decides the path in RunAction. Standard has the right tested and opens the table's window.
// Delegated prefers a registered opener, which tests the right itself. Special goes on to a branch
// for that identifier, where configuration or state is looked at as well.
enum class Kind { Standard, Delegated, Special };

// One menu command. The texts may be empty but not null, because openWindow reads the first
// character of loading and turns the others into strings.
struct Entry {
    const char* id;
    Kind kind;
    // A key of the factory map, not a class. It is empty for idInitLuna and idArhLuna, which an
    // opener alone can serve.
    const char* window;
    // The bits asked of the access test: 6 is 4 and 2, 10 is 8 and 2. Zero marks an entry whose
    // opener makes the test.
    int32_t mask;
    // Shown on the status line while the window is built; an empty text leaves the line as it was.
    const char* loading;
    // Label of the trace pair around the opening. Empty means that neither TraceIn nor TraceOut is
    // called.
    const char* trace;
    bool debugLog;
};

// In the order of comparison. Delegated identifiers are opened by the openers of
// their own subsystems; they test their own rights.
const Entry kTable[] = {
    {"idPontaj", Kind::Standard, "frmC_Pontaj", 6, "Se incarca macheta datelor de pontaj ...",
     "Show frm_Pontaj FORM", false},
    {"idFoiBoala", Kind::Standard, "frmC_FB", 6, "Se incarca macheta pentru foi boala ...",
     "Show frm_FB FORM", false},
    {"idAvaPrem", Kind::Standard, "frmC_Avans", 6, "Se incarca macheta datelor de avansuri ...",
     "Show frm_Avans FORM", false},
    {"idAlteSume", Kind::Standard, "frmC_AlteSum", 6, "Se incarca macheta datelor cu alte sume ...",
     "Show frm_AlteSum FORM", false},
    {"idConced", Kind::Standard, "frmC_Conced", 6, "Se incarca macheta pentru concedii ...",
     "Show frm_Conced FORM", false},
    {"idRealiz", Kind::Special, "frmC_Real", 6,
     "Se incarca macheta pentru intretinerea realizarilor la angajati ...", "Show frm_Real FORM", false},
    {"idRealSF", Kind::Special, "frmC_RealSF", 6, "Se incarca macheta de intretinere pe activitati ...",
     "Show frm_RealSF FORM", false},
    {"idDatoAnga", Kind::Standard, "frmC_DatoAnga", 6,
     "Se incarca macheta datoriilor si retinerilor la angajati ...", "Show frm_DatoAnga FORM", false},
    {"idCodDat", Kind::Delegated, "frmC_NCodD", 0, "", "", false},
    {"idBenDat", Kind::Delegated, "frmC_NBenD", 0, "", "", false},
    {"idDaSal", Kind::Standard, "frmC_DaSal", 6, "Se incarca macheta datelor de salarizare ...",
     "Show frm_DaSal FORM", false},
    {"idDaPers", Kind::Standard, "frmC_DaPers", 6, "Se incarca macheta datelor personale ...",
     "Show frm_DaPers FORM", false},
    {"idFisaSal", Kind::Standard, "frmC_FisaSal", 6, "Se incarca macheta fisei de salarizare ...",
     "Show frm_FisaSal FORM", false},
    {"idDeclCAS", Kind::Delegated, "frmC_DeclCAS1", 0, "", "", false},
    {"idDeclSom", Kind::Delegated, "frmC_DeclSom1", 0, "", "", false},
    {"idDeclAss", Kind::Delegated, "frmC_DeclAsS1", 0, "", "", false},
    {"idDeclITM", Kind::Delegated, "frmC_DecITM", 0, "", "", false},
    {"idCasSoTeh", Kind::Delegated, "frmC_DecCas1ST", 0, "", "", false},
    {"idLocMunca", Kind::Delegated, "frmC_NLocM", 0, "", "", false},
    {"idFunctii", Kind::Delegated, "frmC_NFunc", 0, "", "", false},
    {"idMeserii", Kind::Delegated, "frmC_NMese", 0, "", "", false},
    {"idSpecialitati", Kind::Delegated, "frmC_NSpec", 0, "", "", false},
    {"idLocFunc", Kind::Delegated, "frmC_NLocF", 0, "", "", false},
    {"idFuncCond", Kind::Delegated, "frmC_NFCon", 0, "", "", false},
    {"idActivit", Kind::Delegated, "frmC_NActi", 0, "", "", false},
    {"idSubSectii", Kind::Delegated, "frmC_NSSec", 0, "", "", false},
    {"idCaseAsS", Kind::Delegated, "frmC_NCAsS", 0, "", "", false},
    {"idComisiiPlata", Kind::Delegated, "frmC_NCoSF", 0, "", "", false},
    {"idCodPont", Kind::Delegated, "frmC_StruCodPon", 0, "", "", false},
    {"idPontZil", Kind::Special, "frmC_PontZi", 6, "Se incarca macheta de pontaj zilnic ...",
     "Show frm_PontZi FORM", false},
    {"idPontEl", Kind::Special, "frmC_PontEl", 6, "Se incarca macheta de pontaj electronic ...",
     "Show frm_PontEl FORM", false},
    {"idContrSuspendate", Kind::Special, "frmContracteSusp", 6, "", "", false},
    {"idRute", Kind::Special, "frmRuteTransport", 6, "", "", false},
    {"idLsSal", Kind::Standard, "frmC_CfgLst1", 10, "Se incarca macheta pentru liste de salarizare ...",
     "Show frm_CfgLst1 FORM", false},
    {"idLsPontaj", Kind::Standard, "frmC_CfgLstPon", 10, "Se incarca macheta pentru liste de pontaj ...",
     "Show frm_CfgLstPon FORM", false},
    {"idLsPers", Kind::Standard, "frmC_CfgLstPers", 10, "Se incarca macheta pentru liste de personal ...",
     "Show frm_CfgLstPers FORM", false},
    {"idLsDato", Kind::Standard, "frmC_CfgLstDato", 10,
     "Se incarca macheta pentru liste de datorii/retineri ...", "Show frm_CfgLstDato FORM", false},
    {"idLsPart", Kind::Standard, "frmC_CfgLstPart", 10, "Se incarca macheta pentru liste particulare ...",
     "Show frm_CfgLstPart FORM", false},
    {"idLsStruct", Kind::Standard, "frmC_CfgLstStru", 10, "Se incarca macheta pentru liste de structuri ...",
     "Show frm_CfgLstStru FORM", false},
    {"idLsStatis", Kind::Standard, "frmC_CfgLstStatis", 10, "Se incarca macheta pentru liste statistice ...",
     "Show frm_CfgLstStatis FORM", false},
    {"idLsDive", Kind::Standard, "frmC_CfgLstDive", 10, "Se incarca macheta pentru liste diverse ...",
     "Show frm_CfgLstDive FORM", false},
    {"idAdev", Kind::Special, "frmC_Adev", 6, "Se incarca macheta de listare adeverinte ...", "", false},
    {"idRecaSal", Kind::Standard, "frmC_ProgBar", 6, "Se incarca macheta de recalcul salarii ...",
     "Show frm_ProgBar FORM", false},
    {"idInitLuna", Kind::Special, "", 10, "", "", false},
    {"idTranse", Kind::Standard, "frmC_Transe", 6, "Se incarca macheta de intretinere a transelor ...",
     "Show frm_Transe FORM", true},
    {"idCfgSBz", Kind::Standard, "frmC_CfgSBz", 6,
     "Se incarca macheta de configurare a salariilor de baza ...", "Show frm_CfgSBz FORM", true},
    {"idCfgSp", Kind::Standard, "frmC_CfgSp", 6, "Se incarca macheta de configurare a sporurilor ...",
     "Show frm_CfgSp FORM", true},
    {"idCfgPL", Kind::Special, "frmC_CfgPL", 6, "Se incarca macheta de configurare a parametrilor lunii ...",
     "Show frm_CfgPL FORM", true},
    {"idCfgPG", Kind::Standard, "frmC_CfgPG", 6,
     "Se incarca macheta de configurare a parametrilor generali ...", "Show frm_CfgPG FORM", true},
    {"idAngajator", Kind::Standard, "frmC_InitUnit", 6, "Se incarca macheta datelor despre angajator ...",
     "Show frm_InitUnit FORM", false},
    {"idArhLuna", Kind::Special, "", 10, "", "", false},
    {"idConsArh", Kind::Special, "frmC_SelLuna", 10, "Se incarca macheta pentru selectia arhivei ...", "",
     false},
    {"idCompIndx", Kind::Standard, "frmC_CompIndx", 6, "Se incarca macheta de compensare-indexare ...",
     "Show frm_CompIndx FORM", false},
    {"idAlteUti", Kind::Standard, "frmC_AlteUtil", 6, "Se incarca macheta pentru alte utilitati ...",
     "Show frm_AlteUtil FORM", false},
    {"idExporturi", Kind::Standard, "frmC_ImpEx", 6, "Se incarca macheta de Export ...", "", false},
    {"idImport", Kind::Standard, "frmC_ImpEx", 6, "Se incarca macheta de Import ...", "", false},
    {"idImpSAP", Kind::Special, "frmC_ImpSAPTervald", 6, "Se incarca macheta de import realizari SAP ...", "",
     false},
};

// The comparison is exact, case included. The pointer leads into the constant table and stays
// valid; null means an unknown identifier, and callers have to test for it.
const Entry* find(const QString& id) {
    for (const Entry& e : kTable)
        if (id == QLatin1String(e.id)) return &e;
    return nullptr;
}

// The recalculation the month calendar asked for, after the month parameters window
// closed; the request is dropped once the recalculation window has run.
void runRequestedRecalculation() {
    zi::SetTextLCD(QStringLiteral("Se incarca macheta de recalcul salarii ..."));
    QPointer<wfForm> w = openInstance(QStringLiteral("frmC_ProgBar"));
    if (!w) {
        const WindowFactory factory = factories().value(QStringLiteral("frmC_ProgBar"));
        if (!factory) {
            NotAvailable(QStringLiteral("idRecaSal"), QString());
            return;
        }
        w = factory();
        if (!w || !w->Init()) {
            if (w) w->deleteLater();
            return;
        }
        RegisterMenuWindow(QStringLiteral("frmC_ProgBar"), w);
    }
    w->ShowModal(fMain.data());
    // Reached once the window has run. When no factory exists or Init fails, the returns above
    // leave the request standing, so the next closing of the month parameters tries again.
    RecalculSalariiCerut = false;
}

// The right of the identifier's kind; the command's own claim does not narrow it.
// Before a month closing: two certificates of one sick-leave episode (an initial one
// and its continuation) with different percentages make the clerk confirm; false
// when the clerk declines.
bool sickLeaveEpisodesAgree() {
    const QString unit = QString::number(CCod_Unit);
    const QString y = QString::number(GCf_A_s), m = QString::number(GCf_L_s);
    // Starts with a dot, so the first alias is written in front of it and %1 takes the second. For
    // May 2024 and fb1 the result is "fb1.Anul=2024 AND fb1.Luna=5".
    const QString inMonth = QStringLiteral(".Anul=") + y + QStringLiteral(" AND %1.Luna=") + m;
    // One of the four queries. fb1 is the certificate listed, and fb2 is another one of the same
    // employee, dated in the working month, with a different percentage. With initial true, fb1 is
    // the first certificate and fb2 refers to its series and number; with false, fb1 is the
    // continuation. bothInMonth says whether fb1 lies in the working month too or outside it.
    auto part = [&](bool initial, bool bothInMonth) {
        const QString tip = initial ? QStringLiteral("'CM initial '") : QStringLiteral("'CM continuare '");
        const QString link = initial ? QStringLiteral("fb2.Se_CCMi = fb1.Se_CCM AND fb2.Nr_CCMi = fb1.Nr_CCM")
                                     : QStringLiteral("fb2.Se_CCM = fb1.Se_CCMi AND fb2.Nr_CCM = fb1.Nr_CCMi");
        const QString fb1Month = bothInMonth ? QStringLiteral(" AND fb1") + inMonth.arg(QStringLiteral("fb1"))
                                             : QStringLiteral(" AND NOT (fb1") + inMonth.arg(QStringLiteral("fb1")) +
                                                   QLatin1Char(')');
        return QStringLiteral("SELECT ") + tip +
               QStringLiteral(" || CAST(fb1.Luna AS VARCHAR(2)) || '.' || CAST(fb1.Anul AS VARCHAR(4)) AS TipCM, "
                              "fb1.Marca, fb1.Se_CCM, fb1.Nr_CCM, fb1.Se_CCMi, fb1.Nr_CCMi, fb1.prclcfb AS Procent, "
                              "fb1.ZBCalTotale FROM V_CorvaltPrinting_AllpFoiBoala fb1 WHERE fb1.Cod_Unit = ") +
               unit + QStringLiteral(" AND fb1.CodIAS = '01'") + fb1Month +
               QStringLiteral(" AND exists (SELECT 1 FROM V_CorvaltPrinting_AllpFoiBoala fb2 WHERE fb2.Cod_Unit = ") +
               unit + QStringLiteral(" AND fb2.CodIAS = '01' AND fb2") + inMonth.arg(QStringLiteral("fb2")) +
               QStringLiteral(" AND fb2.Marca = fb1.Marca AND fb2.id_fb <> fb1.id_fb AND fb2.prclcfb <> fb1.prclcfb AND ") +
               link + QLatin1Char(')');
    };
    // The four parts take both directions of the link, with the listed certificate inside and
    // outside the month. Closing May, an initial certificate of April at 75 whose continuation in
    // May has 100 is found by the third part. Looking inside the month alone would miss it.
    const QString sql = part(true, true) + QStringLiteral(" union all ") + part(false, true) +
                        QStringLiteral(" union all ") + part(true, false) + QStringLiteral(" union all ") +
                        part(false, false);
    WriteExecLog(sql);
    auto rs = DBConn->Execute(sql);
    // No rows means no disagreement, and the closing goes on without a question.
    if (!rs || rs->Eof()) return true;
    if (Host().messageBox(QStringLiteral("Exista CM de tip 01 din acelasi episod de boala, pentru care difera "
                                         "procentul!\r\nContinuati arhivarea?"),
                          kTitle, 292) == 6)
        return true;
    Host().messageBox(QStringLiteral("Ati renuntat la arhivarea lunii : ") + monthText() + QStringLiteral("..."), kTitle,
                      64);
    return false;
}

// A mask of 0 passes without a test. That is right only where the opener tests for itself, so
// RunAction raises it before it opens such a window on its own. Callers simply return on false and
// add no message.
bool granted(const Entry& e, const QString& aId) {
    return e.mask == 0 || zi::HasAccessOrSay(aId, e.mask);
}

// The configured edition. A value that is not numeric counts as 0, which matches none of the
// editions tested for (252 to 255), so options bound to an edition stay closed.
int32_t modCReal() {
    return GCf_ModCReal.isNumeric() ? GCf_ModCReal.toInt32() : 0;
}

// Steps 2 to 6 of the standard opener; the right has been tested.
void openWindow(const Entry& e, const corvalt::Value& aCod, const QString& aId, const QString& aPath,
                int32_t aTipAccess, int32_t aDefaAccess, bool modal = false) {
    // Once TraceIn has been called, each way out of this function calls TraceOut with the same
    // label. A return added later must do so too, or the trace pairs no longer match.
    const QString name = QString::fromLatin1(e.window);
    const QString trace = QString::fromLatin1(e.trace);
    if (*e.loading) zi::SetTextLCD(QString::fromLatin1(e.loading));
    if (!trace.isEmpty()) OthersUtils::TraceIn(trace);
    // The import of the ERP files opens a new window at every request.
    QPointer<wfForm> w = aId == QLatin1String("idImpSAP") ? nullptr : openInstance(name);
    if (w && aId == QLatin1String("idConced")) {
        // A second request closes the window, unless it is editing: then it comes forward.
        if (w->property("editing").toBool()) {
            w->raise();
            w->activateWindow();
        } else {
            w->close();
        }
        if (!trace.isEmpty()) OthersUtils::TraceOut(trace, QString(), 0);
        return;
    }
    if (!w) {
        const WindowFactory factory = factories().value(name);
        if (!factory) {
            if (!trace.isEmpty()) OthersUtils::TraceOut(trace, QString(), 0);
            NotAvailable(aId, aPath);
            return;
        }
        // Must be set before the factory runs, because the constructor and Init may ask
        // OpeningAction() which command they serve.
        openingAction() = aId;
        w = factory();
        if (!w || !w->Init()) {
            if (w) w->deleteLater();
            if (!trace.isEmpty()) OthersUtils::TraceOut(trace, QString(), 0);
            return;
        }
        // Reached only with a window whose Init succeeded, so a failed one is neither found by the
        // next request nor marked in the menu. An open window that is shown again skips this block
        // and keeps the menu identity of its first opening.
        RegisterMenuWindow(name, w);
        w->SetIDMeniu(aCod, aId, aPath, aTipAccess, aDefaAccess);
        if (aId != QLatin1String("idFisaSal")) zi::SetItemState(aCod, 1);
        // The action's identifier tells a developer which window opened, not the clerk.
        GlobalLogger().logDebug(QStringLiteral("RunAction [") + aCod.toText() + QStringLiteral("] ") + aId, QString());
    }
    // A modal window holds this function until it closes, so the trace pair spans its whole life;
    // for a modeless one the pair covers just the opening.
    if (modal)
        w->ShowModal(fMain.data());
    else
        w->ShowModeless(fMain.data());
    if (!trace.isEmpty()) OthersUtils::TraceOut(trace, QString(), 0);
}

// The external daily timesheet browser of edition 252: no loading text or trace; a
// new window and an open one are initialised again before they are shown.
void openExternalTimesheet(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                           int32_t aDefaAccess) {
    const QString name = QStringLiteral("frmC_PonDetXR");
    QPointer<wfForm> w = openInstance(name);
    if (w) {
        // An open window that fails Init stays as it is and is not brought forward. It is not
        // deleted either, unlike a new one that fails below.
        if (!w->Init()) return;
    } else {
        const WindowFactory factory = factories().value(name);
        if (!factory) {
            NotAvailable(aId, aPath);
            return;
        }
        w = factory();
        if (!w || !w->Init()) {
            if (w) w->deleteLater();
            return;
        }
        RegisterMenuWindow(name, w);
        w->SetIDMeniu(aCod, aId, aPath, aTipAccess, aDefaAccess);
        zi::SetItemState(aCod, 1);
        GlobalLogger().logDebug(QStringLiteral("RunAction [") + aCod.toText() + QStringLiteral("] ") + aId, QString());
    }
    w->ShowModeless(fMain.data());
}

}  // namespace

// Gives the absolute path, or an empty string with the reason in error. error may be null; on
// success it is cleared, so an old text does not pass for a new one. The file itself need not
// exist, and a relative path is taken from the working folder.
QString EmbeddedDatabasePath(const QString& value, QString* error) {
    // A scheme ("postgresql:", "file:") or key=value pairs name no file of ours.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    const QString v = value.trimmed();
    // The pattern needs at least two characters before the colon, so "file:a.db" is refused while
    // a drive letter such as "C:" still passes as a path. An equals sign anywhere refuses the
    // value, even inside a file name.
    if (v.isEmpty() || scheme.match(v).hasMatch() || v.contains(QLatin1Char('='))) {
        if (error)
            *error = QStringLiteral("CORVALT_DB = \"") + value +
                     QStringLiteral("\" nu este calea unui fisier de baza de date SQLite.\n"
                                    "CORVALT_DB numeste doar fisierul bazei incorporate "
                                    "(de exemplu ~/corvalt/firma.db); un server PostgreSQL se alege "
                                    "in fisierul de setari (vezi README, \"Server PostgreSQL\").");
        return QString();
    }
    if (error) error->clear();
    return QFileInfo(v).absoluteFilePath();
}

QStringList ActionIdentifiers() {
    QStringList ids;
    for (const Entry& e : kTable) ids << QString::fromLatin1(e.id);
    return ids;
}

// Minus one means an unknown identifier. Zero is a known one whose opener tests the right, so
// callers must not treat the two alike.
int32_t RightMaskOf(const QString& aId) {
    const Entry* e = find(aId);
    return e ? e->mask : -1;
}

// The window named in the table, which for idRealiz and idPontZil need not be the one RunAction
// opens, since the configuration can put another in its place. Empty for an unknown identifier and
// for the month reset and closing.
QString ActionWindow(const QString& aId) {
    const Entry* e = find(aId);
    return e ? QString::fromLatin1(e->window) : QString();
}

// Tries the live menu, the last part of the path, the built-in menu and at last the identifier
// itself, so the clerk gets a caption wherever one can be found. The path "Liste/Pontaj" gives
// "Pontaj"; a path without a slash is taken whole.
QString MenuCaptionOf(const QString& aId, const QString& aPath) {
    // The item as the workspace shows it now (the archive's item changes its caption).
    if (const ZorvexHost* host = ZorvexHost::instance())
        if (const WorkspaceWindow* window = host->window()) {
            const QString shown = window->menuCaption(aId);
            if (!shown.isEmpty()) return shown;
        }
    // The host's path of captions ends with the item's own.
    const QString last = aPath.section(QLatin1Char('/'), -1).trimmed();
    if (!last.isEmpty()) return last;
    for (const MenuEntry& e : WorkspaceMenu())
        if (e.id == aId) return e.caption;
    return aId;
}

// Says it on the status line and opens no box, so callers can return right after it.
void NotAvailable(const QString& aId, const QString& aPath) {
    zi::SetTextLCD(QStringLiteral("Optiunea ") + MenuCaptionOf(aId, aPath) +
                   QStringLiteral(" nu este inca disponibila ..."));
}

// Standard and Delegated entries are finished inside the switch; Special ones leave it for the
// chain of identifiers below. An identifier that is not in the table is ignored without a message.
void RunAction(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
               int32_t aDefaAccess) {
    if (!fMain || fMain->Tag != QLatin1String("1")) return;
    const ExecLogScope flushTrace;
    try {
        GlobalLogger().logDebug(aId, QString());
        if (aId == QLatin1String("initializare_plati")) return;
        const Entry* e = find(aId);
        if (!e) return;
        switch (e->kind) {
            case Kind::Standard:
                if (granted(*e, aId)) openWindow(*e, aCod, aId, aPath, aTipAccess, aDefaAccess);
                return;
            case Kind::Delegated:
                // The openers of the code-table and declaration subsystems make their own
                // access test; without one registered the window opens as a standard one.
                if (const ActionOpener opener = openers().value(aId)) {
                    opener(aCod, aId, aPath, aTipAccess, aDefaAccess);
                } else {
                    // Never the mask 0 that always passes: a window that is opened is read.
                    Entry standard = *e;
                    // Changed in a copy, since the table is constant. idCodDat, for example, has 0
                    // in the table and is tested here with 6 when no opener is registered for it.
                    if (standard.mask == 0) standard.mask = 6;
                    if (granted(standard, aId))
                        openWindow(standard, aCod, aId, aPath, aTipAccess, aDefaAccess);
                }
                return;
            case Kind::Special:
                break;
        }
        if (aId == QLatin1String("idRealiz")) {
            // The edition decides the window: 255 keeps the table's, 254 and 253 have their own,
            // and 253 has its own loading text as well. Any other value is refused before the
            // right is tested, so the clerk hears about the configuration first.
            const int32_t m = modCReal();
            if (m != 255 && m != 254 && m != 253) {
                Host().messageBox(QStringLiteral("Nu aveti realizari pe faze prin configurare ..."), kTitle,
                                  64);
                return;
            }
            if (!granted(*e, aId)) return;
            // One window for the three editions: an open one is shown again.
            Entry edition = *e;
            if (m == 254) edition.window = "frmC_RealQuervana";
            if (m == 253) {
                edition.window = "frmC_RealDelmiro";
                edition.loading = "Se incarca macheta pentru intretinerea deconturilor la angajati ...";
            }
            // Runs after the edition has been chosen, so an open window of another edition takes
            // precedence over the configured one. With several open, the last name in this list
            // would win.
            for (const char* name : {"frmC_Real", "frmC_RealQuervana", "frmC_RealDelmiro"})
                if (openInstance(QLatin1String(name))) edition.window = name;
            openWindow(edition, aCod, aId, aPath, aTipAccess, aDefaAccess);
        } else if (aId == QLatin1String("idRealSF")) {
            // The per-activity window is shown modally; it reports itself closed.
            if (granted(*e, aId)) openWindow(*e, aCod, aId, aPath, aTipAccess, aDefaAccess, true);
        } else if (aId == QLatin1String("idPontZil")) {
            if (!granted(*e, aId)) return;
            // The order of these tests matters: setting 2 with edition 252 must be caught before
            // the plain 2, or the external browser would not be reached. Setting 1 opens the
            // table's window, a plain 2 the detailed one, and 0 gives the message; other values
            // open nothing.
            if (GCf_CuPontZi == 0) {
                Host().messageBox(QStringLiteral("Nu aveti pontaj zilnic prin configurare ..."), kTitle, 64);
            } else if (GCf_CuPontZi == 2 && modCReal() == 252) {
                openExternalTimesheet(aCod, aId, aPath, aTipAccess, aDefaAccess);
            } else if (GCf_CuPontZi == 1) {
                openWindow(*e, aCod, aId, aPath, aTipAccess, aDefaAccess);
            } else if (GCf_CuPontZi == 2) {
                Entry detailed = *e;
                detailed.window = "frmC_DPontZi";
                detailed.trace = "Show frm_DPontZi FORM";
                openWindow(detailed, aCod, aId, aPath, aTipAccess, aDefaAccess);
            }
        } else if (aId == QLatin1String("idPontEl")) {
            // Tested before the right, so a unit without the electronic timesheet is told about
            // its configuration and not about a missing right.
            if (modCReal() != 255) {
                Host().messageBox(QStringLiteral("Nu aveti pontaj electronic prin configurare ..."), kTitle,
                                  64);
                return;
            }
            if (granted(*e, aId)) openWindow(*e, aCod, aId, aPath, aTipAccess, aDefaAccess);
        } else if (aId == QLatin1String("idContrSuspendate") || aId == QLatin1String("idRute")) {
            if (!granted(*e, aId)) return;
            // A registered opener has precedence. Without one the table's window is opened,
            // modally for idRute and modeless for idContrSuspendate.
            if (const ActionOpener opener = openers().value(aId))
                opener(aCod, aId, aPath, aTipAccess, aDefaAccess);
            else
                openWindow(*e, aCod, aId, aPath, aTipAccess, aDefaAccess, aId == QLatin1String("idRute"));
        } else if (aId == QLatin1String("idCfgPL")) {
            if (!granted(*e, aId)) return;
            // A second request while the month parameters are open unloads them instead.
            if (QPointer<wfForm> open = openInstance(QString::fromLatin1(e->window))) {
                const QString trace = QString::fromLatin1(e->trace);
                zi::SetTextLCD(QString::fromLatin1(e->loading));
                OthersUtils::TraceIn(trace);
                open->close();
                OthersUtils::TraceOut(trace, QString(), 0);
                return;
            }
            openWindow(*e, aCod, aId, aPath, aTipAccess, aDefaAccess, true);
            // The month parameters were opened modally, so this runs after they have closed and
            // can see a request made in them.
            if (RecalculSalariiCerut) runRequestedRecalculation();
        } else if (aId == QLatin1String("idConsArh")) {
            // The text is made once, before anything changes. Leaving the archive alters the
            // month, and calling monthText() again at the end would give TraceOut another label
            // than TraceIn had.
            const QString trace = InArh ? QStringLiteral("Iesire din arhiva lunii ") + monthText()
                                        : QStringLiteral("Intrare in arhiva");
            OthersUtils::TraceIn(trace);
            if (granted(*e, aId)) {
                if (InArh) {
                    if (Host().messageBox(QStringLiteral("Doriti revenirea in perioada curenta ?"), kTitle,
                                          36) == 6) {
                        // The period must be back at WorkAnul and WorkLuna before InitConfig runs,
                        // so that what it sets up belongs to the working month. The write menus
                        // are enabled last, when the month they act on is in place again.
                        InArh = false;
                        GCf_A_s = WorkAnul;
                        GCf_L_s = WorkLuna;
                        modInit::InitConfig();
                        zi::Client().SetMenuCaption(ModuleCode, QStringLiteral("idConsArh"),
                                                    QStringLiteral("Consultare Arhiva"));
                        EnableWriteMenus(true);
                    }
                } else {
                    openWindow(*e, aCod, aId, aPath, aTipAccess, aDefaAccess);
                }
            }
            OthersUtils::TraceOut(trace);
        } else if (aId == QLatin1String("idInitLuna") || aId == QLatin1String("idArhLuna")) {
            // The month reset and the month closing; the closing is kept behind the
            // right of mask 10 as well.
            if (!granted(*e, aId)) return;
            // The table names no window for these two, so without an opener there is nothing to
            // fall back on.
            const ActionOpener opener = openers().value(aId);
            if (!opener) return NotAvailable(aId, aPath);
            const bool closing = aId == QLatin1String("idArhLuna");
            if (closing && !sickLeaveEpisodesAgree()) return;
            const QString what = closing ? QStringLiteral("Arhivare luna ") : QStringLiteral("Resetare luna ");
            // Kept because a completed closing moves GCf_A_s and GCf_L_s on while the opener runs;
            // comparing them afterwards shows whether it took place.
            const int16_t year = GCf_A_s, month = GCf_L_s;
            OthersUtils::TraceIn(what + monthText());
            zi::SetItemState(aCod, 1);
            opener(aCod, aId, aPath, aTipAccess, aDefaAccess);
            zi::SetItemState(aCod, 2);
            // A closed month: the context has moved on, the trace names the month closed.
            const bool moved = closing && (GCf_A_s != year || GCf_L_s != month);
            // The month closed is the one before the present one: a context now at January 2025
            // gives December 2024, and one at June 2024 gives May 2024. A closing given up has not
            // moved the context, so the current month is named, as it is for a reset.
            OthersUtils::TraceOut(what + (moved ? modGenerals::LunAn(GCf_L_s == 1 ? 12 : int16_t(GCf_L_s - 1),
                                                                     GCf_L_s == 1 ? int16_t(GCf_A_s - 1) : GCf_A_s)
                                                : monthText()));
        } else if (aId == QLatin1String("idAdev") || aId == QLatin1String("idImpSAP")) {
            // Bound to edition 255. The refusal goes to the status line, without a box, and comes
            // before the right is tested.
            if (aId == QLatin1String("idImpSAP") && modCReal() != 255) {
                zi::SetTextLCD(kNoAccess);
                return;
            }
            if (!granted(*e, aId)) return;
            if (aId == QLatin1String("idImpSAP"))
                GlobalLogger().logDebug(QStringLiteral("Show frm_ImpSAPTervald FORM"), QString());
            openWindow(*e, aCod, aId, aPath, aTipAccess, aDefaAccess);
            // The end of the certificates' loading; an action whose window is not built keeps its answer.
            if (aId == QLatin1String("idAdev") && factories().value(QString::fromLatin1(e->window)))
                modDeclaratii::HideWaitMsg();
        }
    } catch (const corvalt::Error& err) {
        TraceDepth = int16_t(TraceDepth - 1);
        // The error ends here, in the log with its number and text. It is not thrown on, so a
        // window that fails to open does not disturb the caller of the dispatcher.
        GlobalLogger().logError(QStringLiteral("<--o") + QString::number(TraceDepth) +
                                    QStringLiteral(" [%1]").arg(err.number()) + err.description(),
                                QStringLiteral("App::RunAction"));
    }
}

}  // namespace modApp

namespace {

// The windows hand the dispatcher what they were sent (shell/FormDispatch.h); it
// takes it from the moment the shell's library is loaded.
const bool kDispatcherRegistered = [] {
    // The two assignments are the purpose; the constant merely makes the function run during
    // static initialisation and its value is not read. Without them a message or command handed to
    // FormDispatch would not reach this code.
    FormDispatch::OnMessage() = &modApp::OnZorvexMessage;
    FormDispatch::OnAction() = &modApp::RunAction;
    return true;
}();

}  // namespace

}  // namespace corvalt::shell
