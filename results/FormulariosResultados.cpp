#include "results/FormulariosResultados.h"

#include <utility>

namespace {

FormulariosResultados* instalados = nullptr;
std::function<void()> creador;

}  // namespace

FormulariosResultados* formulariosResultados() {
  // Taken out first: the maker installs the forms and asks for them.
  if (!instalados && creador) std::exchange(creador, {})();
  return instalados;
}

FormulariosResultados* formulariosResultadosHechos() { return instalados; }

FormulariosResultados* instalarFormulariosResultados(FormulariosResultados* f) { return std::exchange(instalados, f); }

void instalarCreadorFormularios(std::function<void()> crear) { creador = std::move(crear); }
