// Running sums of row heights (a Fenwick tree), so that the position of a row
// and the row at a position are found in logarithmic time however many rows
// the grid holds. Rows are appended and dropped at the end only, which is how
// the grid grows and shrinks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvalt::flexgrid {

class HeightIndex {
public:
    int32_t size() const { return int32_t(values_.size()); }
    int64_t total() const { return prefix(size()); }

    // Appends n rows of height h.
    void append(int32_t n, int64_t h);
    // Keeps the first n rows.
    void truncate(int32_t n);
    void clear();

    int64_t value(int32_t i) const { return values_[size_t(i)]; }
    void set(int32_t i, int64_t h);

    // The sum of the heights of rows 0 .. n-1.
    int64_t prefix(int32_t n) const;
    // The sum of the heights of rows from .. to-1.
    int64_t range(int32_t from, int32_t to) const { return prefix(to) - prefix(from); }
    // The smallest n with prefix(n) >= target (size() when none).
    int32_t lowerBound(int64_t target) const;

private:
    std::vector<int64_t> values_;
    std::vector<int64_t> tree_;  // 1-based; tree_[0] unused
};

}  // namespace corvalt::flexgrid
