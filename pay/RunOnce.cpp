#include "pay/RunOnce.h"

#include <QHash>

#include "data/DBStatement.h"
#include "data/ExecutionSeam.h"

namespace myModSF {

namespace {

struct Values {
    int depth = 0;
    QHash<QString, corvalt::Value> byKey;
};

Values& values() {
    static Values v;
    return v;
}

}  // namespace

RunOnce::RunOnce(const std::shared_ptr<stravon::DBConnection>& conn)
    : kept_(std::make_unique<stravon::KeptStatements>(conn)) {
    Values& v = values();
    if (v.depth++ == 0) {
        outermost_ = true;
        v.byKey.clear();
    }
}

RunOnce::~RunOnce() {
    Values& v = values();
    --v.depth;
    if (outermost_) v.byKey.clear();
}

corvalt::Value OncePerRun(const QString& key, const std::function<corvalt::Value()>& compute) {
    Values& v = values();
    if (v.depth == 0 || stravon::seam::Literal()) return compute();
    auto it = v.byKey.constFind(key);
    if (it != v.byKey.cend()) return *it;
    corvalt::Value value = compute();
    v.byKey.insert(key, value);
    return value;
}

}  // namespace myModSF
