// The CSV reader over any bytes: every cell the table says it has, and a few past its ends.
#include "fuzz/support/fuzz_harness.h"
#include "resources/GCCsvHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::writeResource("table.csv", data, size);
    GCCsvHelper table;
    table.openAndResolveFile("table.csv");
    for (int row = -1; row <= table.getRowLength(); ++row) {
        for (int col = -1; col <= table.getColLength(); ++col) {
            (void)table.getData(row, col);
            (void)table.getInt(row, col);
        }
    }
    return 0;
}
