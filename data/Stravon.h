// The data access library in one include: connections, recordsets and their
// fields, properties, commands and parameters, errors and the listener interfaces.
#pragma once

#include "data/DBCommand.h"
#include "data/DBCommon.h"
#include "data/DBConnection.h"
#include "data/DBError.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBParameters.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "data/ILogConsumer.h"
#include "data/IRecordsetListener.h"
#include "data/IRecordsetSupport.h"
