#pragma once

#include <climits>

#include "engine/core/list.h"

namespace orvenfold {

/// A checked array of two dimensions, [row, column], or of three, [row, column, layer].
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int rows, int columns, int layers = 1) : rows_(rows), columns_(columns), layers_(layers) {
        if (rows < 0 || columns < 0 || layers < 0 || static_cast<double>(rows) * columns * layers > INT_MAX) {
            throw ArgumentError("a grid cannot have this size");
        }
        cells_.Resize(rows * columns * layers);
    }

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int layers() const { return layers_; }
    bool empty() const { return cells_.empty(); }

    T& operator()(int row, int column, int layer = 0) { return cells_.items()[Offset(row, column, layer)]; }
    const T& operator()(int row, int column, int layer = 0) const { return cells_.items()[Offset(row, column, layer)]; }

    void Fill(const T& value) { cells_.Fill(value); }
    /// Row after row, the layers of a cell side by side.
    const List<T>& cells() const { return cells_; }

    bool operator==(const Grid&) const = default;

private:
    int Offset(int row, int column, int layer) const {
        CheckIndex(row, rows_);
        CheckIndex(column, columns_);
        CheckIndex(layer, layers_);
        return (row * columns_ + column) * layers_ + layer;
    }

    int rows_ = 0, columns_ = 0, layers_ = 1;
    List<T> cells_;
};

}  // namespace orvenfold
