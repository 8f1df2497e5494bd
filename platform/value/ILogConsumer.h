// Receiver of progress lines: the data access library's (open, close, attach,
// posted statements) and the host's logger's. Senders only call it and never read
// anything back.
#pragma once

#include <QString>

namespace stravon {

// Log levels of writeToLog.
enum LogLevels : int { LogDebug = 0, LogInfo = 1, LogWarn = 2, LogError = 3 };

class ILogConsumer {
public:
    virtual ~ILogConsumer() = default;
    // Every line starts with the Name of the connection or recordset, followed by a
    // text that begins with "]". `Context` names the routine ("DBConnection::OpenConnection").
    virtual void writeToLog(QString& logMsg, int& LogLevel, QString& Context) = 0;
};

}  // namespace stravon
