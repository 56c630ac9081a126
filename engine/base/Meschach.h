#pragma once
// Meschach, the matrix library of the engine's conduction and zonal models.
// It is C without linkage guards, and defines macros (catch, error, min,
// max ...) that clash with C++: include this header last, after which the
// macros are gone.
#include <csetjmp>
#include <cstring>
#include <mutex>

extern "C" {
#include <meschach/matrix.h>
#include <meschach/matrix2.h>
}
#undef catch
#undef catchall
#undef tracecatch
#undef error
#undef warning
#undef min
#undef max

namespace motor {

// The library keeps process-wide state: the jump of its error handler, the
// work vectors its routines keep from one call to the next, its allocation
// counts.  Two runs in one process use it one at a time: whoever allocates,
// calls or frees anything of it holds this lock for the whole use.
inline std::mutex& cerrojoMeschach() {
  static std::mutex cerrojo;
  return cerrojo;
}

// Runs f, a call of the library that holds nothing to destroy, and answers
// false when the library signals an error: its own error handler would end
// the process, so it is told to jump back here.  The caller holds
// cerrojoMeschach().
template <class F>
bool llamarMeschach(F&& f) {
  jmp_buf anterior;
  std::memcpy(&anterior, &restart, sizeof(jmp_buf));
  const int flagAnterior = set_err_flag(EF_SILENT);
  volatile bool bien = false;
  if (setjmp(restart) == 0) {
    f();
    bien = true;
  }
  set_err_flag(flagAnterior);
  std::memcpy(&restart, &anterior, sizeof(jmp_buf));
  return bien;
}

} // namespace motor
