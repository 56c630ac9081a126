#include "core/bdPlanos.h"

#include "core/ObjetosProyecto.h"

#include <memory>
#include <ostream>

bdPlanos::bdPlanos() : Contenedor("Planos") {}

bdPlanos::~bdPlanos() = default;

bdPlanos* bdPlanos::dameInstancia() {
  return ObjetosProyecto::actual().obtener<bdPlanos>([] { return new bdPlanos(); });
}

void bdPlanos::destruirInstancia() { ObjetosProyecto::actual().destruir<bdPlanos>(); }

void bdPlanos::vaciar() {
  std::vector<std::string> nombres;
  dameInstancia()->dameNombresHijos(nombres);
  for (const auto& n : nombres) {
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

std::unique_ptr<ObjetoBase> bdPlanos::soltarHijo(ObjetoBase* hijo) {
  if (hijo && hijo == primerPlano_) primerPlano_ = nullptr;
  return Contenedor::soltarHijo(hijo);
}

void bdPlanos::dameAtributoTexto(const std::string& n, std::string& valor) {
  if (n == "Nombre") valor = nombre;
}

void bdPlanos::escribirBDL(std::ostream& f) {
  f << "$ -----------------------------------\n"
    << "$              Planos\n"
    << "$ -----------------------------------\n"
    << "$\n";
  for (ObjetoBase* h : hijos) h->escribirBDL(f);
}
