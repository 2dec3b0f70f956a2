// Scene files: a tree made from any text, searched by name, then dropped.
#include "engine/scenefile/scene_file_loader.h"
#include "fuzz/support/fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::harness();
    // Nested scene files name this one: "file": "fuzz.csb".
    fuzzing::writeResource("fuzz.csb", data, size);
    engine::Node* root = engine::SceneFileLoader::createNodeFromText(fuzzing::text(data, size), "fuzz.csb");
    if (root) (void)engine::SceneFileLoader::seekByName(root, "missing name");
    // A frame empties the autorelease pool.
    fuzzing::harness().frame();
    return 0;
}
