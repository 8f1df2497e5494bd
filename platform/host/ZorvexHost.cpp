/*
 * Runs the workspace session from start-up to the end of a module. The constructor loads the
 * settings and wires the window's signals, then start() opens the database connection, and the
 * data, the user and the unit list are built on it in that order. A module then registers its
 * objects; menu choices, keys and messages reach it as signals emitted on them, and its own calls
 * come back as methods that act on the window, the settings or the host tables. Database errors
 * are caught here and mostly end as event log lines, with the method returning an empty or zero
 * result.
 */
#include "platform/host/ZorvexHost.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QUrl>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include <pwd.h>
#include <unistd.h>

#include "platform/host/Ansi.h"
#include "platform/host/HostDatabase.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/Logger.h"
#include "platform/host/SignInDialog.h"
#include "platform/host/WorkspaceMenu.h"
#include "platform/host/WorkspaceWindow.h"
#include "platform/host/ZorvexClient.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "platform/widgets/FileDialogs.h"

namespace corvalt::host {

namespace {

// The most recently constructed host that is still alive. It is a plain pointer, so the destructor
// has to take it back before the object is gone.
ZorvexHost* gHost = nullptr;

const QString kSource = QStringLiteral("Zorvex");
constexpr int kUserRecordSize = 264;
constexpr int kUnitRecordSize = 128;

// Callers join file names straight onto the result, so the slash must be there. A folder given
// with or without one ends the same: "/data/host" and "/data/host/" both give "/data/host/".
QString withSlash(QString folder) {
    folder = QDir::fromNativeSeparators(folder);
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

// Fixed layout, zero-filled first so that unused bytes are defined: account at 8, first name at
// 136, last name at 200, each given 64 bytes. The last field ends at 200 + 64 = 264, exactly
// kUserRecordSize, so moving or widening a field means changing that constant too.
QByteArray recordOf(const HostUser& user) {
    QByteArray r(kUserRecordSize, '\0');
    PutRecordText(r, 8, 64, user.account);
    PutRecordText(r, 136, 64, user.firstName);
    PutRecordText(r, 200, 64, user.lastName);
    return r;
}

// Each password character is overwritten before the text is released.
void wipe(QString& secret) {
    secret.fill(QChar(0));
    secret.clear();
}

}  // namespace

QString SystemAccount() {
    // The effective user id decides, not the environment, which a caller can set freely; USER and
    // then LOGNAME are read only when the user database has no name for that id. The result of
    // getpwuid lives in static storage, so it is copied into a QString at once.
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    QString account = qEnvironmentVariable("USER");
    if (account.isEmpty()) account = qEnvironmentVariable("LOGNAME");
    return account;
}

QString SystemFullName() {
    // The gecos field is a comma-separated list whose first part is the full name: "First
    // Last,Room 4,," gives "First Last".
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_gecos)
        return QString::fromLocal8Bit(pw->pw_gecos).section(QLatin1Char(','), 0, 0).trimmed();
    return QString();
}

ZorvexHost::ZorvexHost(HostOptions options, QObject* parent) : QObject(parent), options_(std::move(options)) {
    // The folder is chosen in order: the one in the options, then the folder that holds the given
    // settings file, then the user's data folder. A given settings file keeps its own path even
    // when a different host folder is named.
    QString folder = options_.hostFolder;
    if (folder.isEmpty() && !options_.settingsFile.isEmpty())
        folder = QFileInfo(options_.settingsFile).absolutePath();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                 QStringLiteral("/corvalt");
    hostFolder_ = withSlash(folder);
    const QString settingsFile = options_.settingsFile.isEmpty()
                                     ? hostFolder_ + QStringLiteral("corvalt-host.ini")
                                     : options_.settingsFile;
    settings_ = std::make_unique<HostSettings>(settingsFile);
    // Qt's dialogs remember their choices beside the settings, not in ~/.config.
    corvalt::widgets::KeepQtDialogSettingsIn(hostFolder_);
    // The file dialogs start in the export folder of the workspace that runs now.
    corvalt::widgets::SetExportFolderSource([] {
        // The host is looked up at each call instead of being captured, because this function can
        // outlive the host that installed it and another host may be the running one by then.
        auto* host = ZorvexHost::instance();
        return host ? host->settings().exportFolder() : QString();
    });

    window_ = new WorkspaceWindow;
    // Closing only hides the window. The host keeps using window_ after a close and deletes it in
    // its own destructor, so Qt must not delete it first.
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    // The workspace opens at the size it had when it last closed, maximised when it was.
    if (const QSize kept = settings_->workspaceSize(); kept.isValid()) window_->resize(kept);
    if (settings_->workspaceMaximized()) window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
    connect(window_, &WorkspaceWindow::closing, this, &ZorvexHost::keepWorkspace);
    connect(window_, &WorkspaceWindow::menuItemChosen, this,
            [this](const QString& id) { sendMenuCommand(id); });
    connect(window_, &WorkspaceWindow::hotKeyClicked, this, [this](int fx) { sendHotKey(fx); });
    // A module's modal window (a declaration, a message box) would block the key bar
    // with every other window, yet the keys shown there are that window's own: the bar
    // is made a window of the modal one while it is up, so its keys can be clicked.
    if (QToolButton* key = window_->hotKeyButton(1)) {
        // The bar is the top-level window that holds key 1. The filter on it waits for
        // WindowBlocked, which Qt sends to a window when a modal one starts to block it.
        keyBar_ = key->window();
        keyBar_->installEventFilter(this);
    }
    connect(window_, &WorkspaceWindow::unitChosen, this, [this](int32_t code) { setCurrentUnit(code); });
    connect(window_, &WorkspaceWindow::controlKeyChanged, this, &ZorvexHost::forwardControlKey);
    connect(window_, &WorkspaceWindow::closeRequested, this, &ZorvexHost::requestClose);
    // The event log opens at the settings' level; the level the user chooses is kept.
    window_->setEventLogFilter(settings_->logLevel());
    // Connected after the stored level has been applied, so nothing the window emits while it is
    // being restored is written back as a choice of the user.
    connect(window_, &WorkspaceWindow::eventLogLevelChosen, this, [this](int level) {
        settings_->setLogLevel(level);
        settings_->sync();
    });

    // The program's second log is shown in the event log as well.
    struct SecondaryView : stravon::ILogConsumer {
        // The log holds the view through a shared pointer, so the view may live longer than the
        // host; the guarded pointer turns null then and the message is dropped.
        QPointer<ZorvexHost> host;
        void writeToLog(QString& msg, int& level, QString& context) override {
            // The two logs count levels in opposite directions, hence 4 - level: a 1 from the
            // second log is shown as 3, and a 3 as 1. The prefix is still taken from the original
            // level.
            if (host)
                host->writeEventLog(QStringLiteral("Corvalt.2"), 4 - level,
                                    Logger::LevelPrefix(level) + msg + QLatin1Char(' ') + context, context);
        }
    };
    auto view = std::make_shared<SecondaryView>();
    view->host = this;
    secondaryView_ = view;
    GlobalLogger().SecondaryLog().AddConsumer(view);

    TrackKeyState();
    // Hosts stack: the earlier one is remembered so that the destructor can put it back.
    previous_ = gHost;
    gHost = this;
}

// The log consumer goes first, so no message arrives at a window that is being torn down. The
// window goes last, because setBusy still uses it.
ZorvexHost::~ZorvexHost() {
    GlobalLogger().SecondaryLog().RemoveConsumer(secondaryView_);
    // Only the running host hands over. If an older host is destroyed while a newer one runs,
    // gHost stays as it is, and the newer one's previous_ becomes null by itself, so a dead host
    // is never restored.
    if (gHost == this) gHost = previous_;
    setBusy(false);
    wipe(password_);
    // The data object was built on the connection, so it is released before the host lets go of
    // the connection.
    data_.reset();
    connection_.reset();
    delete window_;
}

ZorvexHost* ZorvexHost::instance() {
    return gHost;
}

// Each step relies on the one before: the settings choose the mode, the mode chooses the account,
// and the connection carries the data that loadUser and refreshUnits read. On a false return
// started_ is still false, so start() can be called again for a new sign-in.
bool ZorvexHost::start() {
    if (started_) return true;
    // mkpath creates missing parents as well, so the host folder itself comes into being here on a
    // first run.
    QDir().mkpath(hostFolder_ + QStringLiteral("Log"));
    ConnectionParams params;
    const bool haveParams = settings_->connectionParams(QStringLiteral("CORV"), params);
    serverMode_ = haveParams && IsServerTemplate(params.connectionTemplate);

    // On the server option an account in the settings wins, and the system account is only the
    // first proposal. On the embedded database the system account is used whatever the settings
    // say.
    QString account =
        serverMode_ ? (params.account.isEmpty() ? SystemAccount() : params.account) : SystemAccount();
    if (!haveParams) {
        lastError_ = QStringLiteral("Lipsesc parametrii de conectare [CORV] din ") + settings_->path();
        writeEventLog(kSource, 1, lastError_);
    } else if (serverMode_) {
        QString error;
        bool signedIn = false;
        // At least one attempt is made even when the option is zero or negative. The account and
        // the error text live outside the loop, so the next prompt starts with the account last
        // entered and the reason it was refused.
        for (int attempt = 0; attempt < std::max(1, options_.signInAttempts) && !signedIn; ++attempt) {
            QString password;
            const bool given = options_.signIn ? options_.signIn(account, password, error)
                                               : SignInDialog::ask(account, password, error, window_);
            if (!given) {
                wipe(password);
                lastError_ = QStringLiteral("Autentificare abandonata");
                writeEventLog(kSource, 2, lastError_);
                return false;
            }
            std::shared_ptr<stravon::DBConnection> connection;
            QString detail;
            if (openConnection(account, password, error, detail, connection)) {
                signedIn = true;
                connection_ = std::move(connection);
                // QString shares its text between copies, but filling detaches first, so wiping
                // the local password below leaves password_ intact. connectionParams later hands
                // it to the module.
                password_ = password;
            } else {
                // The clerk reads what to check; the server's own words are for support.
                writeEventLog(kSource, 2,
                              QStringLiteral("Autentificare esuata pentru ") + account + QStringLiteral(": ") + error);
                if (!detail.isEmpty())
                    writeEventLog(kSource, 4, QStringLiteral("Raspunsul serverului la autentificare: ") + detail);
            }
            wipe(password);
        }
        if (!signedIn) {
            lastError_ = error;
            return false;
        }
    } else {
        QString error, detail;
        // On failure connection_ stays null and the start goes on without data. The engine's own
        // text is preferred for lastError_ here, since the readable wording speaks of a server.
        if (!openConnection(account, QString(), error, detail, connection_)) {
            lastError_ = detail.isEmpty() ? error : detail;
            writeEventLog(kSource, 1, QStringLiteral("Baza de date nu poate fi deschisa: ") + lastError_);
        }
    }
    // Only the tables need a connection. The next two calls run in any case and cope with a null
    // data_, which leaves a user with just an account and an empty unit list.
    if (connection_) openData();
    loadUser(account);
    refreshUnits();
    // The names appear in brackets only when there is one. With a first name alone the joining
    // space is trimmed, giving "(First)" and not "(First )".
    window_->setUserText(QStringLiteral("Utilizator: ") + user_.account +
                         (user_.firstName.isEmpty() && user_.lastName.isEmpty()
                              ? QString()
                              : QStringLiteral(" (") +
                                    (user_.firstName + QLatin1Char(' ') + user_.lastName).trimmed() +
                                    QLatin1Char(')')));
    writeEventLog(kSource, 3, QStringLiteral("Spatiul de lucru pornit; utilizator ") + user_.account);
    started_ = true;
    return true;
}

// The first matching group wins, and the tests are case-insensitive substrings of the engine's
// English text. "connection to server failed: Connection refused" matches no login, role or
// database test and so gives the text about the address and port. Anything unrecognised falls
// through to the general advice at the end.
QString ConnectionFailureText(const QString& account, const QString& engineText) {
    const auto has = [&engineText](const char* part) {
        return engineText.contains(QLatin1String(part), Qt::CaseInsensitive);
    };
    if (has("password authentication failed") || has("no password supplied") || has("authentication failed"))
        return QStringLiteral("Parola nu este corecta pentru utilizatorul %1. Scrieti parola contului sau de pe "
                              "serverul de baze de date.")
            .arg(account);
    if (has("role") && has("does not exist"))
        return QStringLiteral("Utilizatorul %1 nu exista pe serverul de baze de date. Scrieti un cont al "
                              "serverului.")
            .arg(account);
    if (has("database") && has("does not exist"))
        return QStringLiteral("Baza de date din setarile spatiului de lucru nu exista pe server. Verificati numele "
                              "bazei de date din setari.");
    if (has("could not connect") || has("connection refused") || has("timeout expired") ||
        has("could not translate host name") || has("no route to host") || has("network is unreachable"))
        return QStringLiteral("Serverul de baze de date nu raspunde la adresa din setarile spatiului de lucru. "
                              "Verificati adresa si portul din setari, sau porniti serverul.");
    return QStringLiteral("Conectarea la serverul de baze de date nu a reusit. Verificati adresa si portul "
                          "serverului din setarile spatiului de lucru, utilizatorul %1 si parola lui.")
        .arg(account);
}

// Changes no member: the caller decides what to do with the connection, which lets the sign-in
// loop try several accounts. When it returns false `out` is untouched, and `detail` is filled only
// if the engine itself gave a reason.
bool ZorvexHost::openConnection(const QString& account, const QString& password, QString& error,
                                QString& detail, std::shared_ptr<stravon::DBConnection>& out) const {
    ConnectionParams params;
    if (!settings_->connectionParams(QStringLiteral("CORV"), params)) {
        error = QStringLiteral("Lipsesc parametrii de conectare");
        return false;
    }
    // Set before the template is filled, so the account signing in replaces whatever account the
    // settings carry.
    params.account = account;
    try {
        out = TheHostDatabase().open(FillConnectionTemplate(params.connectionTemplate, params), account,
                                     password);
        return true;
    } catch (const corvalt::Error& e) {
        // Secrets are masked here already, because the detail can end up in lastError_ as well as
        // in the log.
        detail = QStringLiteral("[%1]").arg(e.number()) + MaskSecrets(e.description());
        error = ConnectionFailureText(account, e.description());
        return false;
    }
}

void ZorvexHost::openData() {
    try {
        // Kept in a local until EnsureTables succeeds, so a non-null data_ means that the host
        // tables are there. After a failure the connection stays open but the host behaves as one
        // without data.
        auto data = std::make_unique<HostData>(connection_);
        data->EnsureTables();
        data_ = std::move(data);
    } catch (const corvalt::Error& e) {
        lastError_ = QStringLiteral("[%1]").arg(e.number()) + e.description();
        writeEventLog(kSource, 1,
                      QStringLiteral("Tabelele spatiului de lucru nu pot fi create: ") + lastError_);
    }
}

void ZorvexHost::loadUser(const QString& account) {
    // This bare user, with no names and no role, is what remains when there is no data, the
    // account is not in the table or the read fails.
    user_ = HostUser{account, QString(), QString(), QString()};
    if (!data_) return;
    try {
        HostUser first = user_;
        // The system's full name belongs to the system account, so it is not used on the server
        // option, where a different account may have signed in.
        const QString fullName = serverMode_ ? QString() : SystemFullName();
        // The last word becomes the last name and all the words before it the first name: "First
        // Middle Last" splits into "First Middle" and "Last". A single word lands in the last
        // name, so the swap moves it to the first; with no full name at all the account stands in.
        first.firstName = fullName.section(QLatin1Char(' '), 0, -2);
        first.lastName = fullName.section(QLatin1Char(' '), -1);
        if (first.firstName.isEmpty()) std::swap(first.firstName, first.lastName);
        if (first.firstName.isEmpty()) first.firstName = account;
        first.role = QStringLiteral("Administrator");
        if (data_->SeedNewDatabase(first))
            writeEventLog(kSource, 3,
                          QStringLiteral("Baza de date noua: ") + account +
                              QStringLiteral(" primeste toate drepturile"));
        // Read back from the table even after seeding, so the role and names in use are the stored
        // ones and not the proposal built above.
        if (auto known = data_->User(account))
            user_ = *known;
        else
            writeEventLog(kSource, 2,
                          QStringLiteral("Utilizatorul ") + account + QStringLiteral(" nu este inregistrat"));
    } catch (const corvalt::Error& e) {
        writeEventLog(
            kSource, 1,
            QStringLiteral("Utilizatorul nu poate fi citit: [%1]").arg(e.number()) + e.description());
    }
}

void ZorvexHost::refreshUnits() {
    QList<HostUnit> units;
    if (data_) {
        try {
            units = data_->Units();
        } catch (const corvalt::Error& e) {
            writeEventLog(
                kSource, 1,
                QStringLiteral("Unitatile nu pot fi citite: [%1]").arg(e.number()) + e.description());
        }
    }
    const int32_t wanted = settings_->currentUnit();
    // Chosen afresh on each call: the unit from the settings if it is still in the list, otherwise
    // the first one. With 7 in the settings and units 3 and 5 in the list, 3 is taken and stored.
    // With an empty list, also after a failed read, the result is 0 and the 7 in the settings is
    // kept.
    currentUnit_ = 0;
    for (const HostUnit& u : units)
        if (u.code == wanted) currentUnit_ = u.code;
    if (currentUnit_ == 0 && !units.isEmpty()) currentUnit_ = units.first().code;
    // The unit the workspace shows is the one it opens on next time.
    if (currentUnit_ != 0 && currentUnit_ != wanted) {
        settings_->setCurrentUnit(currentUnit_);
        settings_->sync();
    }
    window_->setUnits(units, currentUnit_);
}

// ---- registration ----

bool ZorvexHost::registerWorkspace(ZorvexWorkSpace* workspace, const QString& name, qint64 processId) {
    if (!workspace) return false;
    // Workspace objects may be destroyed without telling the host; their guarded pointers have
    // turned null and are dropped here. Registering the same object again adds no second entry, so
    // it does not receive each key twice.
    workspaces_.removeAll(nullptr);
    if (!workspaces_.contains(workspace)) workspaces_.append(workspace);
    moduleName_ = name;
    writeEventLog(
        kSource, 4,
        QStringLiteral("Modul %1 inregistrat la spatiul de lucru (proces %2)").arg(name).arg(processId));
    return true;
}

bool ZorvexHost::registerClient(ZorvexClient* client, qint64 code, const QString& name, qint64 processId) {
    if (!client) return false;
    if (client_ && client_ != client)
        writeEventLog(kSource, 2, QStringLiteral("Un alt modul il inlocuieste pe cel inregistrat"));
    client_ = client;
    // Guarded pointers are already null when destroyed() is emitted, so client_ cannot tell whose
    // end is reported. This plain address is only compared, never followed; the end of a client
    // that has been replaced does not match it and is ignored.
    clientObject_ = client;
    moduleCode_ = code;
    moduleName_ = name;
    closePending_ = false;
    // While a module is registered the window may not close by itself; closing goes through
    // requestClose, and onClientGone lifts the ban.
    window_->setCloseAllowed(false);
    connect(client, &QObject::destroyed, this, [this](QObject* gone) {
        if (gone == clientObject_) onClientGone();
    });
    writeEventLog(kSource, 4,
                  QStringLiteral("Modul %1 cod %2 pornit (proces %3)").arg(name).arg(code).arg(processId));
    // The module hears of its database user once its handlers are connected. The
    // password is not repeated here: the module asks for it with the connection
    // parameters when it needs it.
    QPointer<ZorvexClient> target(client);
    // The account and level are copied now, and the client is held by a guarded pointer, because
    // the queued call runs later, when the client may already be gone.
    const QString account = user_.account;
    const int level = logLevel();
    QMetaObject::invokeMethod(
        this,
        [target, account, level] {
            if (target)
                emit target->axInitDBObject(account, QString(), QString(), QString(), QString(), level);
        },
        Qt::QueuedConnection);
    return true;
}

void ZorvexHost::keepWorkspace() {
    // A maximised window keeps the size it comes back to.
    const bool whole = window_->isMaximized() || window_->isFullScreen();
    // Full screen counts like maximised for the size but is not itself stored, so such a window
    // comes back at its normal size.
    settings_->setWorkspaceSize(whole ? window_->normalGeometry().size() : window_->size());
    settings_->setWorkspaceMaximized(window_->isMaximized());
    // Zero means that no unit was available, and writing it would lose the unit chosen in an
    // earlier run.
    if (currentUnit_ != 0) settings_->setCurrentUnit(currentUnit_);
    settings_->sync();
}

// Runs while the client is being destroyed and returns the workspace to its idle state. Whatever
// the module left behind, such as keys, progress or the busy state, is cleared before moduleEnded
// is emitted, so slots already see a free workspace.
void ZorvexHost::onClientGone() {
    keepWorkspace();
    clientObject_ = nullptr;
    moduleCode_ = 0;
    activeWindow_ = nullptr;
    for (int fx : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 22, 23}) window_->hideHotKey(fx);
    window_->hideProgress();
    window_->setBusy(false);
    window_->setCloseAllowed(true);
    writeEventLog(kSource, 3, QStringLiteral("Modulul %1 s-a inchis").arg(moduleName_));
    emit moduleEnded();
    // Looked at only after the signal: a slot that registers a new module at once resets the flag
    // in registerClient, and the window then stays open. The flag is cleared before close() so
    // that one request closes the window once.
    if (closePending_) {
        closePending_ = false;
        window_->close();
    }
}

// ---- services ----

void ZorvexHost::setStatusText(const QString& text) {
    window_->setStatusText(text);
}

QString ZorvexHost::statusText() const {
    return window_->statusText();
}

void ZorvexHost::showHotKeyCaption(int fx, const QString& caption) {
    // Numbers that are not hot keys are ignored without a log line, as in the two methods below.
    if (WorkspaceWindow::IsHotKey(fx)) window_->setHotKeyCaption(fx, caption);
}

void ZorvexHost::hideHotKey(int fx) {
    if (WorkspaceWindow::IsHotKey(fx)) window_->hideHotKey(fx);
}

void ZorvexHost::enableHotKey(int fx, bool enabled) {
    if (WorkspaceWindow::IsHotKey(fx)) window_->enableHotKey(fx, enabled);
}

void ZorvexHost::setActiveModuleWindow(QWidget* window) {
    activeWindow_ = window;
}

QByteArray ZorvexHost::userRecord() const {
    return recordOf(user_);
}

QList<QByteArray> ZorvexHost::userRecords() {
    QList<QByteArray> out;
    if (!data_) return out;
    try {
        for (const HostUser& u : data_->Users()) out.append(recordOf(u));
    } catch (const corvalt::Error& e) {
        writeEventLog(
            kSource, 1,
            QStringLiteral("Utilizatorii nu pot fi cititi: [%1]").arg(e.number()) + e.description());
    }
    return out;
}

void ZorvexHost::writeEventLog(const QString& source, int level, const QString& text,
                               const QString& context) {
    // Each event log line the host writes goes through here, so this is the one place where text
    // and context are masked. Do not append to the window's log directly.
    window_->appendEventLog(source, level, MaskSecrets(text), MaskSecrets(context));
}

void ZorvexHost::setBusy(bool busy) {
    if (window_) window_->setBusy(busy);
}

bool ZorvexHost::busy() const {
    return window_->busy();
}

void ZorvexHost::showHelpTopic(const QString& topic) {
    // The topic is kept as asked for, even when no such help file exists.
    lastHelpTopic_ = topic;
    // Only a file name inside the host's help folder: a topic never names another path.
    const QString name = QFileInfo(topic).fileName();
    const QString path = hostFolder_ + QStringLiteral("Help/") + name;
    // A topic that is empty or ends in "/" has no file name, and the path would then be the Help
    // folder itself.
    if (!name.isEmpty() && QFileInfo(path).isFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    else
        writeEventLog(kSource, 3,
                      QStringLiteral("Subiectul de ajutor ") + topic + QStringLiteral(" nu exista"));
}

int ZorvexHost::logLevel() const {
    return settings_->logLevel();
}

int ZorvexHost::isolationLevel() const {
    return settings_->isolationLevel();
}

void ZorvexHost::showProgress(int mode, int bar, int min, int max) {
    if (mode == 0)
        window_->hideProgress();
    else
        window_->showProgress(bar != 0, min, max);
}

void ZorvexHost::setProgressValue(int value) {
    window_->progress()->setValue(value);
}

void ZorvexHost::setProgressText(const QString& text) {
    window_->progress()->setText(text);
}

void ZorvexHost::hideProgress() {
    window_->hideProgress();
}

int32_t ZorvexHost::rights(const QString& actionId) {
    // Zero is also the answer when the read fails, so a database error takes rights away rather
    // than granting them.
    if (!data_ || user_.account.isEmpty()) return 0;
    try {
        return data_->Rights(user_.account, actionId);
    } catch (const corvalt::Error& e) {
        writeEventLog(kSource, 1,
                      QStringLiteral("Drepturile nu pot fi citite: [%1]").arg(e.number()) + e.description());
        return 0;
    }
}

void ZorvexHost::setItemState(int32_t itemCode, int state) {
    window_->setItemState(itemCode, state);
}

QByteArray ZorvexHost::unitRecord() {
    if (!data_ || currentUnit_ == 0) return QByteArray();
    std::optional<HostUnit> unit;
    try {
        unit = data_->Unit(currentUnit_);
    } catch (const corvalt::Error& e) {
        writeEventLog(kSource, 1,
                      QStringLiteral("Unitatea nu poate fi citita: [%1]").arg(e.number()) + e.description());
    }
    if (!unit) return QByteArray();
    QByteArray r(kUnitRecordSize, '\0');
    PutRecordText(r, 0, 64, unit->name);
    // The code is stored at bytes 68 to 71, lowest byte first, whatever the machine's own order:
    // 300 becomes 2C 01 00 00 in hexadecimal. The unsigned cast keeps the shifts well defined for
    // a negative code.
    for (int i = 0; i < 4; ++i) r[68 + i] = char((uint32_t(unit->code) >> (8 * i)) & 0xFF);
    return r;
}

int32_t ZorvexHost::currentUnit() {
    return currentUnit_;
}

void ZorvexHost::setCurrentUnit(int32_t code) {
    if (!data_) return;
    try {
        // An unknown code or a failed read leaves the current unit as it was, with nothing logged.
        if (!data_->Unit(code)) return;
    } catch (const corvalt::Error&) {
        return;
    }
    currentUnit_ = code;
    // Must be stored before refreshUnits, which takes its choice from the settings; the other way
    // round it would bring back the old unit.
    settings_->setCurrentUnit(code);
    settings_->sync();
    refreshUnits();
}

bool ZorvexHost::setUnitName(int32_t code, const QString& name) {
    if (!data_ || name.trimmed().isEmpty()) return false;
    try {
        // Looked up first, so that an unknown code gives false and nothing is saved.
        if (!data_->Unit(code)) return false;
        data_->SaveUnit(HostUnit{code, name});
    } catch (const corvalt::Error& e) {
        writeEventLog(kSource, 1,
                      QStringLiteral("Denumirea unitatii %1 nu poate fi salvata: [%2]").arg(code).arg(e.number()) +
                          e.description());
        return false;
    }
    refreshUnits();
    return true;
}

void ZorvexHost::setMenuCaption(const QString& menuId, const QString& caption) {
    window_->setMenuCaption(menuId, caption);
}

void ZorvexHost::enableMenuItem(const QString& menuId, bool enabled) {
    window_->setMenuEnabled(menuId, enabled);
}

void ZorvexHost::setMenuItemHidden(const QString& menuId, bool hidden) {
    window_->setMenuHidden(menuId, hidden);
}

bool ZorvexHost::connectionParams(const QString& key, ConnectionParams& params, QString& password) const {
    if (!settings_->connectionParams(key, params)) return false;
    // The settings may name another account than the one that signed in, and password_ belongs
    // only to the latter, so the two are replaced together.
    if (serverMode_ && !user_.account.isEmpty()) params.account = user_.account;
    password = serverMode_ ? password_ : QString();
    return true;
}

// ---- what the user does ----

bool ZorvexHost::sendMenuCommand(const QString& actionId) {
    const MenuEntry* entry = nullptr;
    for (const MenuEntry& e : WorkspaceMenu())
        if (e.id == actionId) entry = &e;
    // Groups only hold other entries and have no command to send.
    if (!entry || entry->group) return false;
    if (!client_) {
        setStatusText(QStringLiteral("Niciun modul nu este pornit"));
        return false;
    }
    // Starts as true, so a module that does not answer the question counts as running. The answer
    // has to be there when the signal returns, which means a directly connected slot.
    bool run = true;
    emit client_->TestRunModul(moduleCode_, run);
    // A slot may have destroyed the client while answering, so the pointer is tested again before
    // it is used.
    if (!run || !client_) {
        setStatusText(QStringLiteral("Modulul nu raspunde"));
        return false;
    }
    emit client_->axSendCommand(moduleCode_, entry->code, rights(actionId), entry->defaultRights, actionId,
                                window_->menuPath(actionId));
    return true;
}

// Only watches: the event goes on to the base class and is not consumed.
bool ZorvexHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == keyBar_ && event->type() == QEvent::WindowBlocked) keyBarFollowsModal();
    return QObject::eventFilter(watched, event);
}

void ZorvexHost::keyBarFollowsModal() {
    // There is no native window until the bar has first been shown, and then there is nothing to
    // move.
    QWindow* bar = keyBar_ ? keyBar_->windowHandle() : nullptr;
    if (!bar) return;
    QWindow* modal = QGuiApplication::modalWindow();
    // The bar must not become its own parent.
    if (modal == bar) modal = nullptr;
    QWindow* owner = modal ? modal : window_->windowHandle();
    if (bar->transientParent() == owner) return;
    bar->setTransientParent(owner);
    // The same modal window can be met more than once, and a unique connection keeps one link to
    // it. Qt supports that only for member functions, not for lambdas, which is why
    // onModalVisibility is a method.
    if (modal)
        connect(modal, &QWindow::visibleChanged, this, &ZorvexHost::onModalVisibility, Qt::UniqueConnection);
}

void ZorvexHost::onModalVisibility(bool visible) {
    // A closing modal window gives the bar to the one under it, or back to the workspace.
    // It is still the application's modal window while it says so: the bar follows after.
    if (!visible) QMetaObject::invokeMethod(this, [this] { keyBarFollowsModal(); }, Qt::QueuedConnection);
}

bool ZorvexHost::sendHotKey(int fx) {
    workspaces_.removeAll(nullptr);
    if (workspaces_.isEmpty() || !WorkspaceWindow::IsHotKey(fx)) return false;
    // The loop runs over a copy because a slot may register another workspace and change the list;
    // each entry is tested again since a slot may also destroy one. True means that the key was
    // sent, not that anything handled it.
    const auto targets = workspaces_;
    for (const auto& ws : targets)
        if (ws) emit ws->axSendCommandBT(moduleCode_, fx, activeWindow_.data(), fx);
    return true;
}

void ZorvexHost::sendClientMessage(int message, std::intptr_t wParam, std::intptr_t lParam) {
    if (client_) emit client_->axSendMessage(moduleCode_, message, wParam, lParam);
}

void ZorvexHost::sendWorkspaceMessage(int message, std::intptr_t wParam, std::intptr_t lParam) {
    workspaces_.removeAll(nullptr);
    const auto targets = workspaces_;
    for (const auto& ws : targets)
        if (ws) emit ws->axSendMessage(moduleCode_, message, wParam, lParam);
}

void ZorvexHost::requestClose() {
    if (client_) {
        // Set before the message goes out: the module may end inside that very call, and
        // onClientGone then needs the flag to close the window. If the module carries on, the flag
        // stays set and the window closes when it does end.
        closePending_ = true;
        sendClientMessage(16);
        return;
    }
    window_->setCloseAllowed(true);
    window_->close();
}

void ZorvexHost::forwardControlKey(bool held) {
    // The module's window republishes its keys on Ctrl: it hears the key as if the
    // user had pressed it there.
    if (!activeWindow_) return;
    // The event lives on the stack, so it is sent and handled at once; posting it would hand its
    // ownership to the event queue. On release the modifiers are empty, as Ctrl is no longer down.
    QKeyEvent event(held ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Control,
                    held ? Qt::ControlModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(activeWindow_, &event);
}

}  // namespace corvalt::host
