// The PFIR coefficient and address generator block of one channel (image page channel*0x20 + 0x12):
// coefficient addressing, the seven address generators and the two strobe masks. The values
// depend only on the PFIR decimation, the pass count, complex or real input and the symmetry of
// the loaded filter.
#pragma once

#include "registers/RegisterFieldStore.h"

namespace gc {

struct AddressGeneratorInputs {
    int d = 1;  // PFIR decimation of the source channel
    int N = 1;  // passes of 16 taps of the source channel's filter
    int cm = 1; // 1 when the PFIR runs complex ("Full rate"), 0 in the split modes
    int sy = 0; // 1 when the filter is mirror-symmetric
    int ev = 0; // 1 when the file's tap count is even
};

// Writes the block into one channel record. d is clamped into 1..8 and N to at most 16; cm, sy
// and ev count as 1 when non-zero. The generators cannot address fewer passes than the
// decimation, so with d > N (N = 0 when no filter is loaded) the whole block keeps its previous
// values. Likewise bewagen_soff and bewagen_sdepd keep their previous values for the symmetric
// cases that have no known setting (for example d = 3 real input with N = 4, or d = 2 with an odd
// N).
void SetAddressGenerators(ChannelRecord& rec, const AddressGeneratorInputs& in);

} // namespace gc
