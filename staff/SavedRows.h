// A save over an employee's month rows that the payroll run also writes: the watched
// save of shell/SavedRows.h, by the names the employees' windows use.
#pragma once

#include "shell/SavedRows.h"

namespace corvalt::staff {

using shell::BeginWatchedSave;
using shell::ChangedColumns;
using shell::ChangedSinceRead;
using shell::CommitWatchedSave;
using shell::EndWatchedSave;
using shell::ExpectWritten;
using shell::ImageOf;
using shell::KeepOthers;
using shell::kNothingSaved;
using shell::kSaveAnywayButtons;
using shell::LockRow;
using shell::MonthRow;
using shell::MonthRowWhere;
using shell::NothingSavedText;
using shell::ReadRow;
using shell::ReadWatched;
using shell::RowImage;
using shell::SameValue;
using shell::SaveStart;
using shell::WatchedRow;

}  // namespace corvalt::staff
