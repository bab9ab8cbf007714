#include "registers/RegisterFieldStore.h"

#include <cstring>

namespace gc {

RegisterFieldStore ZeroFieldStore() {
    RegisterFieldStore store;
    // The store is trivially copyable and holds only integers, floats and characters, for all of
    // which all-zero bytes mean zero.
    std::memset(static_cast<void*>(&store), 0, sizeof store);
    return store;
}

} // namespace gc
