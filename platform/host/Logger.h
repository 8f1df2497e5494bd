// The host's logger: four levels (0 debug, 1 info, 2 warn, 3 error), lines below
// the logger's level are dropped, every other line goes to each consumer added
// with AddConsumer. SecondaryLog is a second logger of the same kind with its own
// level and consumers. One process-wide instance, GlobalLogger().
#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/value/ILogConsumer.h"

namespace corvalt::host {

class Logger {
public:
    enum Level : int { Debug = 0, Info = 1, Warn = 2, Error = 3 };

    Logger();
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    void logDebug(const QString& message, const QString& context = QString()) {
        log(Debug, message, context);
    }
    void logInfo(const QString& message, const QString& context = QString()) { log(Info, message, context); }
    void logWarn(const QString& message, const QString& context = QString()) { log(Warn, message, context); }
    void logError(const QString& message, const QString& context = QString()) {
        log(Error, message, context);
    }
    // Drops the line when `level` is below LogLevel, else hands it to every consumer,
    // in the order they were added, with any password value masked.
    void log(int level, const QString& message, const QString& context);

    // Whether a line of `level` would reach anyone: callers test it before composing
    // a costly line.
    bool Logs(int level) const { return level >= level_ && !consumers_.empty(); }

    // 0 debug to 3 error; values outside are brought into that range.
    int LogLevel() const { return level_; }
    void setLogLevel(int level);

    // Every line passed from now on reaches `consumer`. A consumer added twice gets
    // each line once. Null is ignored.
    void AddConsumer(std::shared_ptr<stravon::ILogConsumer> consumer);
    void RemoveConsumer(const std::shared_ptr<stravon::ILogConsumer>& consumer);
    int ConsumerCount() const { return int(consumers_.size()); }

    Logger& SecondaryLog();

    // The prefix of a level as the event log shows it: "d} ", "i} ", "w} ", "e} ".
    static QString LevelPrefix(int level);
    // The text of a log line without its level prefix, as the event log shows it
    // beside the level's name.
    static QString WithoutLevelPrefix(const QString& text);
    // The level a line is kept at. The clerk's levels (info, warn) hold sentences: an
    // SQL statement, the dispatcher's "RunAction [...]" tag, a routine's trace name
    // ("frmX::Form_Terminate"), a window's load ("Show frm_X FORM", "Form load. X")
    // or a table's archive copy ("pX -> pArhX - OK") passed at one of them is a debug
    // line. Errors keep their level whatever they say.
    static int ClerkLevel(int level, const QString& message);
    // Whether a context names a routine only ("PayRun::Run", "[ModApp::OnInitApp]",
    // "InitPer"), with no value of the case in it ("ValDaPer::CNPcheck-Marca:5 - CNP:...").
    static bool IsRoutineName(const QString& context);

private:
    explicit Logger(bool secondary);

    int level_ = Debug;
    std::vector<std::shared_ptr<stravon::ILogConsumer>> consumers_;
    std::unique_ptr<Logger> secondary_;
    bool isSecondary_ = false;
};

// The process-wide logger.
Logger& GlobalLogger();

// The text with every secret value replaced by asterisks (corvalt::MaskSecrets: the
// values of "password=" / "pwd=" keys in any letter case, quoted values whole, the
// password of a URI's user information). A safety net for log lines: no caller
// should pass a password, but a connection string that slips through is masked.
QString MaskSecrets(const QString& text);

}  // namespace corvalt::host
