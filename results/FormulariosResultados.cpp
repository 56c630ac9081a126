#include "results/FormulariosResultados.h"

#include <utility>

namespace {

FormulariosResultados* instalados = nullptr;

}  // namespace

FormulariosResultados* formulariosResultados() { return instalados; }

FormulariosResultados* instalarFormulariosResultados(FormulariosResultados* f) { return std::exchange(instalados, f); }
