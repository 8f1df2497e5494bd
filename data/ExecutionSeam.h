// What the data layer sends and composes, counted, and the literal mode of the
// tests. The counts let a test see that a loop sends no catalogue probe and
// composes no statement text once its statements are kept; the literal mode makes
// every bound statement run as its composed text and every catalogue answer come
// from a probe of the server, as a program without kept statements and catalogue
// snapshot would, so that the two ways can be compared row for row.
#pragma once

#include <cstdint>

namespace stravon::seam {

struct Counts {
    int64_t probes = 0;          // catalogue probes sent to the engine
    int64_t textStatements = 0;  // statements sent as text (DBConnection::Execute)
    int64_t composedTexts = 0;   // bound statements written out with their values
    int64_t prepares = 0;        // statements prepared
    int64_t executions = 0;      // bound statements run
    int64_t analyses = 0;        // statistics gathered again (RefreshStatistics)
    int64_t waits = 0;           // waits for the server's answers (a command run, or what was sent read)
    int64_t readAheadFull = 0;   // times a reading aside waited for its caller to take the rows read ahead
};

Counts Read();
void Reset();

// Off unless a test turns it on.
bool Literal();
void SetLiteral(bool on);

// The most a forward reading on SQLite holds in memory, in bytes (128 MiB unless a
// test lowers it); a larger result is read through a temporary table of the session.
constexpr int64_t kForwardMemoryLimit = int64_t(128) << 20;
int64_t ForwardMemoryLimit();
void SetForwardMemoryLimit(int64_t bytes);

// For the data layer.
void CountProbe();
void CountTextStatement();
void CountComposedText();
void CountPrepare();
void CountExecution();
void CountAnalysis();
void CountWait();
void CountReadAheadFull();

}  // namespace stravon::seam
