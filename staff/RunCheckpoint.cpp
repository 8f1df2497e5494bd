/*
 * Keeps one process-wide hook, built on first use, so it can be set even during another file's
 * static initialisation.
 */
#include "staff/RunCheckpoint.h"

#include <utility>

namespace corvalt::staff {

namespace {

RunCheckpointHook& hook() {
    static RunCheckpointHook h;
    return h;
}

}  // namespace

void SetRunCheckpoint(RunCheckpointHook h) {
    hook() = std::move(h);
}

void RunCheckpoint(const char* point) {
    if (const RunCheckpointHook& h = hook()) h(point);
}

}  // namespace corvalt::staff
