#include "platform/flexgrid/HeightIndex.h"

#include <algorithm>

namespace corvalt::flexgrid {

namespace {
inline int32_t lowbit(int32_t i) {
    return i & -i;
}
}  // namespace

void HeightIndex::append(int32_t n, int64_t h) {
    if (n <= 0) return;
    if (tree_.empty()) tree_.push_back(0);
    // Room grows geometrically, so that a grid fetching its rows a batch at a time
    // copies each row a bounded number of times however many batches come.
    const size_t want = values_.size() + size_t(n);
    if (want > values_.capacity()) {
        const size_t room = std::max(want, values_.capacity() * 2);
        values_.reserve(room);
        tree_.reserve(room + 1);
    }
    for (int32_t k = 0; k < n; ++k) {
        values_.push_back(h);
        const int32_t i = int32_t(values_.size());  // 1-based position of the new row
        // The node covers rows (i - lowbit(i), i]: this row plus the sum of the rows before it in its range.
        tree_.push_back(h + prefix(i - 1) - prefix(i - lowbit(i)));
    }
}

void HeightIndex::truncate(int32_t n) {
    if (n < 0) n = 0;
    if (n >= size()) return;
    values_.resize(size_t(n));
    tree_.resize(size_t(n) + 1);
}

void HeightIndex::clear() {
    values_.clear();
    tree_.clear();
}

void HeightIndex::set(int32_t i, int64_t h) {
    const int64_t delta = h - values_[size_t(i)];
    if (delta == 0) return;
    values_[size_t(i)] = h;
    for (int32_t k = i + 1; k <= size(); k += lowbit(k)) tree_[size_t(k)] += delta;
}

int64_t HeightIndex::prefix(int32_t n) const {
    if (n > size()) n = size();
    int64_t sum = 0;
    for (int32_t k = n; k > 0; k -= lowbit(k)) sum += tree_[size_t(k)];
    return sum;
}

int32_t HeightIndex::lowerBound(int64_t target) const {
    if (target <= 0) return 0;
    // Descend the tree: pos ends as the largest n with prefix(n) < target.
    int32_t pos = 0;
    int32_t step = 1;
    while (step * 2 <= size()) step *= 2;
    int64_t remaining = target;
    for (; step > 0; step /= 2) {
        const int32_t next = pos + step;
        if (next <= size() && tree_[size_t(next)] < remaining) {
            pos = next;
            remaining -= tree_[size_t(next)];
        }
    }
    return pos + 1 > size() ? size() : pos + 1;
}

}  // namespace corvalt::flexgrid
