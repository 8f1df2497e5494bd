// Receiver of the library's progress lines (open, close, attach, posted
// statements). The library only calls it and never reads anything back.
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
