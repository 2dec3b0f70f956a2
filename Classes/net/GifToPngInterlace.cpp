/*
 * Maps rows between display order and four-pass arrival order; both directions walk the same table
 * of first rows and steps.
 */
#include "net/GifToPngInterlace.h"

namespace {

struct Pass {
    int first;
    int step;
};
const Pass kPasses[4] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

// Rows of an image of `height` rows that pass `pass` takes.
int rowsInPass(int height, const Pass& pass) {
    return height > pass.first ? (height - pass.first + pass.step - 1) / pass.step : 0;
}

}  // namespace

int interlace_line(int height, int row) {
    if (row < 0 || row >= height) return -1;
    int before = 0;
    // With 10 rows the passes hold 2, 1, 2 and 5 rows, so display row 6 arrives at 3 + (6 - 2) / 4
    // = 4.
    for (const Pass& pass : kPasses) {
        if (row % pass.step == pass.first) return before + (row - pass.first) / pass.step;
        before += rowsInPass(height, pass);
    }
    return -1;
}

int inv_interlace_line(int height, int index) {
    if (index < 0 || index >= height) return -1;
    for (const Pass& pass : kPasses) {
        const int rows = rowsInPass(height, pass);
        if (index < rows) return pass.first + index * pass.step;
        index -= rows;
    }
    return -1;
}
