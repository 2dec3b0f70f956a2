#pragma once
// The characters of IBM code page 437, in which GIF comments were written, as ISO 8859-1, the
// character set of PNG text. Characters without a counterpart become the nearest look-alike or a
// space: shading blocks 42, 37 and 35 ('*', '%', '#'), line drawing 43, 45, 61 or 124.

// The ISO 8859-1 character for the code page 437 character `byte`.
unsigned char c_437_l1(unsigned char byte);
