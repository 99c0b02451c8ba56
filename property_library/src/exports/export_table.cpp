// The export table by which the gateway binds the library: index = ordinal.
// Entries are filled in as the library's frame is built.
using Tulkvr6Entry = void (*)();
extern "C" {
__attribute__((visibility("default"))) extern const Tulkvr6Entry TULKVR6_EXPORTS[443];
const Tulkvr6Entry TULKVR6_EXPORTS[443] = {};
}
