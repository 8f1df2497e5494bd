#include "platform/host/Logger.h"

#include <QRegularExpression>

#include <algorithm>

#include "platform/value/Secrets.h"

namespace corvalt::host {

Logger::Logger() : Logger(false) {}

Logger::Logger(bool secondary) : isSecondary_(secondary) {}

Logger::~Logger() = default;

void Logger::log(int level, const QString& message, const QString& context) {
    // Below the level, or with nobody to read it, the line is not composed at all.
    if (!Logs(level)) return;
    level = ClerkLevel(std::clamp(level, int(Debug), int(Error)), message);
    if (level < level_) return;
    const QString masked = MaskSecrets(message);
    const QString maskedContext = MaskSecrets(context);
    // A consumer may add or remove consumers while it runs: walk a copy. Each one
    // gets its own copy of the line, which it may change.
    const auto consumers = consumers_;
    for (const auto& consumer : consumers) {
        QString msg = masked;
        QString ctx = maskedContext;
        int lvl = level;
        consumer->writeToLog(msg, lvl, ctx);
    }
}

void Logger::setLogLevel(int level) {
    level_ = std::clamp(level, int(Debug), int(Error));
}

void Logger::AddConsumer(std::shared_ptr<stravon::ILogConsumer> consumer) {
    if (!consumer) return;
    if (std::find(consumers_.begin(), consumers_.end(), consumer) != consumers_.end()) return;
    consumers_.push_back(std::move(consumer));
}

void Logger::RemoveConsumer(const std::shared_ptr<stravon::ILogConsumer>& consumer) {
    consumers_.erase(std::remove(consumers_.begin(), consumers_.end(), consumer), consumers_.end());
}

Logger& Logger::SecondaryLog() {
    // The secondary log of the secondary log is itself: there are two logs, not a chain.
    if (isSecondary_) return *this;
    if (!secondary_) secondary_.reset(new Logger(true));
    return *secondary_;
}

QString Logger::LevelPrefix(int level) {
    static const QString prefixes[] = {QStringLiteral("d} "), QStringLiteral("i} "), QStringLiteral("w} "),
                                       QStringLiteral("e} ")};
    return prefixes[std::clamp(level, int(Debug), int(Error))];
}

QString Logger::WithoutLevelPrefix(const QString& text) {
    for (int level = Debug; level <= Error; ++level)
        if (text.startsWith(LevelPrefix(level))) return text.mid(LevelPrefix(level).size());
    return text;
}

int Logger::ClerkLevel(int level, const QString& message) {
    if (level != Info && level != Warn) return level;
    static const QRegularExpression statement(
        QStringLiteral("^\\s*\\(?\\s*(SELECT|INSERT|UPDATE|DELETE|CREATE|DROP|ALTER|WITH|EXEC|EXECUTE|TRUNCATE|MERGE|"
                       "BEGIN|COMMIT|ROLLBACK|SAVEPOINT|RELEASE|PRAGMA|VACUUM)\\s"),
        QRegularExpression::CaseInsensitiveOption);
    // "RunAction [1035] id", "sqlStmt[...]", and a routine's name in the forms the
    // windows trace it: "frmX::Init", "frm_X:Form_Load", "frm_X-Form_Terminate",
    // "frmX~~~ Terminate()".
    static const QRegularExpression tag(
        QStringLiteral("^\\s*(RunAction \\[|sqlStmt\\[|[A-Za-z_]\\w*(::\\w|:Form_|-Form_|~+\\s*Terminate))"));
    // A window's load ("Show frm_XA11 FORM", "Form load. frmC_Tabulor") and a table
    // copied to its archive ("pPontElCent -> pArhPontElCent - OK"): nothing a clerk
    // acts on.
    static const QRegularExpression windowOrTable(
        QStringLiteral("^\\s*(Show \\w+ FORM\\s*$|Form load\\. |\\w+ -> \\w+ - (OK|Error)\\s*$)"));
    return statement.match(message).hasMatch() || tag.match(message).hasMatch() ||
                   windowOrTable.match(message).hasMatch()
               ? int(Debug)
               : level;
}

bool Logger::IsRoutineName(const QString& context) {
    static const QRegularExpression routine(
        QStringLiteral("^\\s*\\[?\\s*[A-Za-z_]\\w*((::|:|\\.)[A-Za-z_]\\w*)*(\\(\\))?\\s*\\]?\\s*$"));
    return routine.match(context).hasMatch();
}

Logger& GlobalLogger() {
    static Logger logger;
    return logger;
}

QString MaskSecrets(const QString& text) {
    return corvalt::MaskSecrets(text, QStringLiteral("*******"));
}

}  // namespace corvalt::host
