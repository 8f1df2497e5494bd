/*
 * Keeps process-wide tallies and two settings in atomics, with no mutex. The data layer adds to
 * the tallies through the Count functions, while a test calls Reset, runs its work and then calls
 * Read. Relaxed ordering is enough for exact totals, but it orders no other memory, so a count
 * must not be used as a signal that other data is ready.
 */
#include "data/ExecutionSeam.h"

#include <atomic>

namespace stravon::seam {

namespace {

std::atomic<int64_t> probes{0}, textStatements{0}, composedTexts{0}, prepares{0}, executions{0}, analyses{0}, waits{0},
    readAheadFull{0};
std::atomic<bool> literal{false};
std::atomic<int64_t> forwardMemoryLimit{kForwardMemoryLimit};

}  // namespace

// Eight separate loads, not one joint snapshot: work counted on another thread meanwhile may show
// in one field and not in another.
Counts Read() {
    Counts c;
    c.probes = probes.load(std::memory_order_relaxed);
    c.textStatements = textStatements.load(std::memory_order_relaxed);
    c.composedTexts = composedTexts.load(std::memory_order_relaxed);
    c.prepares = prepares.load(std::memory_order_relaxed);
    c.executions = executions.load(std::memory_order_relaxed);
    c.analyses = analyses.load(std::memory_order_relaxed);
    c.waits = waits.load(std::memory_order_relaxed);
    c.readAheadFull = readAheadFull.load(std::memory_order_relaxed);
    return c;
}

// Zeroes the tallies alone; literal mode and the memory limit keep their values, so a test that
// changed them must set them back itself.
void Reset() {
    for (auto* c : {&probes, &textStatements, &composedTexts, &prepares, &executions, &analyses, &waits, &readAheadFull})
        c->store(0, std::memory_order_relaxed);
}

bool Literal() {
    return literal.load(std::memory_order_relaxed);
}

void SetLiteral(bool on) {
    literal.store(on, std::memory_order_relaxed);
}

int64_t ForwardMemoryLimit() {
    return forwardMemoryLimit.load(std::memory_order_relaxed);
}

void SetForwardMemoryLimit(int64_t bytes) {
    forwardMemoryLimit.store(bytes, std::memory_order_relaxed);
}

void CountProbe() {
    probes.fetch_add(1, std::memory_order_relaxed);
}
void CountTextStatement() {
    textStatements.fetch_add(1, std::memory_order_relaxed);
}
void CountComposedText() {
    composedTexts.fetch_add(1, std::memory_order_relaxed);
}
void CountPrepare() {
    prepares.fetch_add(1, std::memory_order_relaxed);
}
void CountExecution() {
    executions.fetch_add(1, std::memory_order_relaxed);
}
void CountAnalysis() {
    analyses.fetch_add(1, std::memory_order_relaxed);
}
void CountWait() {
    waits.fetch_add(1, std::memory_order_relaxed);
}

void CountReadAheadFull() {
    readAheadFull.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace stravon::seam
