#include "core/bdPoligonos.h"

#include "core/ObjetosProyecto.h"

#include <memory>
#include <ostream>

// The project's two lists, kept in its set.
struct bdPoligonos::Listas {
  std::unique_ptr<bdPoligonos> proyecto, programa;
};

namespace {

std::unique_ptr<bdPoligonos>& entrada(std::uint8_t tipoLista) {
  auto* listas = ObjetosProyecto::actual().obtener<bdPoligonos::Listas>([] { return new bdPoligonos::Listas(); });
  return tipoLista == bdPoligonos::LISTA_PROYECTO ? listas->proyecto : listas->programa;
}

} // namespace

bdPoligonos::bdPoligonos(const std::string& n, std::uint8_t t) : Contenedor(n), tipoLista_(t) {}

bdPoligonos::~bdPoligonos() = default;

bdPoligonos* bdPoligonos::dameInstancia() { return dameLista(LISTA_PROYECTO); }

bdPoligonos* bdPoligonos::dameLista(std::uint8_t t) {
  if (t != LISTA_PROYECTO && t != LISTA_PROGRAMA) return nullptr;
  auto& e = entrada(t);
  if (!e) e.reset(new bdPoligonos(t == LISTA_PROYECTO ? "ListaPoligonos" : "ListaPrograma", t));
  return e.get();
}

void bdPoligonos::vaciar() {
  std::vector<std::string> nombres;
  dameLista(tipoLista_)->dameNombresHijos(nombres);
  for (const auto& n : nombres) {
    // Among the children only: a polygon bearing the list's own name must not
    // find the list itself.
    ObjetoBase* hijo = nullptr;
    for (ObjetoBase* h : hijos)
      if (h->esNombre(n)) {
        hijo = h;
        break;
      }
    if (!hijo) continue;
    eliminarHijo(hijo);
  }
}

void bdPoligonos::liberar() {
  vaciar();
  auto& e = entrada(tipoLista_);
  if (e.get() == this) e.reset();
}

void bdPoligonos::dameAtributoTexto(const std::string& n, std::string& valor) {
  if (n == "Nombre") valor = nombre;
}

void bdPoligonos::escribirBDL(std::ostream& f) {
  f << "\n$ -----------------------------------"
    << "\n$             POLIGONOS"
    << "\n$ -----------------------------------"
    << "\n$\n";
  for (ObjetoBase* h : hijos) h->escribirBDL(f);
}
