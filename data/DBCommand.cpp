/*
 * Supplies the bodies of a command that runs no statement: create() builds it under a shared_ptr,
 * and the other bodies return null without reading their arguments or writing to the reference
 * ones.
 */
#include "data/DBCommand.h"

#include "data/DBConnection.h"
#include "data/DBParameters.h"

namespace stravon {

std::shared_ptr<DBCommand> DBCommand::create() {
    return std::shared_ptr<DBCommand>(new DBCommand());
}

std::shared_ptr<DBParameter> DBCommand::CreateParameter(const QString&, DBFieldTypeConstans, int32_t, int32_t,
                                                        const corvalt::Value&) {
    return nullptr;
}

std::shared_ptr<DBRecordset> DBCommand::Execute() {
    return nullptr;
}

std::shared_ptr<DBRecordset> DBCommand::Execute(int32_t&) {
    return nullptr;
}

std::shared_ptr<DBRecordset> DBCommand::Execute(int32_t&, corvalt::Value&, int32_t) {
    return nullptr;
}

}  // namespace stravon
