#include "core/Cambios.h"

#include "core/ObjetosProyecto.h"

#include <ostream>

Cambios* Cambios::dameInstancia() {
  return ObjetosProyecto::actual().obtener<Cambios>([] { return new Cambios(); });
}

void Cambios::destruirInstancia() { ObjetosProyecto::actual().destruir<Cambios>(); }

Cambios::Cambios() : ObjetoBase("Cambios") {}

Cambios::~Cambios() = default;

void Cambios::inicializar() {
  cambios = calculado = cambiosMurvane = calculadoMurvane = false;
}

bool Cambios::dameEstado(const std::string& n) const {
  if (n == "Cambios") return cambios;
  if (n == "Calculado") return calculado;
  if (n == "Cambios Murvane") return cambiosMurvane;
  if (n == "Calculado Murvane") return calculadoMurvane;
  return false;
}

void Cambios::ponAtributoLogico(const std::string& n, bool valor) {
  if (n == "Cambios") {
    cambios = valor;
    if (valor) calculado = false;
  } else if (n == "Calculado") {
    calculado = valor;
  } else if (n == "Cambios Murvane") {
    cambiosMurvane = valor;
    if (valor) calculadoMurvane = false;
  } else if (n == "Calculado Murvane") {
    calculadoMurvane = valor;
  }
}

void Cambios::leerBDL(LeerBDL* lector) {
  // A project saved after a calculation and unchanged since reopens as
  // calculated, so that its results show without calculating again.
  std::string texto;
  std::int32_t estado = 0;
  leerTexto(lector, "CAMBIO ", texto, estado);
  if (texto == "SI") {
    cambios = true;
  } else {
    cambios = false;
    calculado = true;
  }
  texto.clear();
  leerTexto(lector, "CAMBIO-MURVANE", texto, estado);
  if (texto == "SI") {
    cambiosMurvane = true;
  } else {
    cambiosMurvane = false;
    calculadoMurvane = true;
  }
}

void Cambios::escribirBDL(std::ostream& fichero) {
  const bool alDia = !cambios && calculado;
  const bool alDiaMurvane = !cambiosMurvane && calculadoMurvane;
  fichero << "$\n"
          << "CAMBIO = " << (alDia ? "NO" : "SI") << "\n"
          << "CAMBIO-MURVANE = " << (alDiaMurvane ? "NO" : "SI") << "\n";
}
