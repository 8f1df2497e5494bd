// What an SQL trace holds, read back from its files (the file and those its bound
// rotated out, shell::modApp::TraceFiles): its records and the statements among them.
#pragma once

#include <QString>

#include <cstdint>

namespace corvalt::payrun::testing {

struct TraceCount {
    int64_t records = 0;     // each begun by its "/*y-m-d h:m:s */" line
    int64_t statements = 0;  // the records that are a SELECT, UPDATE, INSERT or DELETE
    int files = 0;
    int64_t bytes = 0;
};

TraceCount CountTrace(const QString& file);

}  // namespace corvalt::payrun::testing
