#pragma once
// The heap keeps the pages of freed blocks for later allocations; where a
// run lets go of a large part of its data and then allocates blocks of other
// sizes, those pages would stay with the process.

namespace motor {

// Gives the whole free pages of the heap back to the system.
void devolverMemoriaLibre();

} // namespace motor
