#pragma once
// The row order of an interlaced GIF image: four passes, taking rows 0, 8, 16, ..., then 4, 12,
// ..., then 2, 6, ..., then 1, 3, .... Both functions give -1 for a row outside the image.

// The position, in the order of arrival, of display row `row` of an image of `height` rows.
int interlace_line(int height, int row);
// The display row of the row that arrives at position `index`.
int inv_interlace_line(int height, int index);
