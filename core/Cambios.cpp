/*
 * Keeps two independent pairs of flags for the open project, each pair telling whether something
 * changed and whether the results are current. Access by Marca and access by name both end in
 * dameEstado and ponEstado, so the rule that a change voids the results holds either way. The
 * project file carries a single word per pair, which escribirBDL derives from both flags and
 * leerBDL spreads over them again.
 */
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

bool Cambios::dameEstado(Marca m) const {
  switch (m) {
    case Marca::Cambios: return cambios;
    case Marca::Calculado: return calculado;
    case Marca::CambiosMurvane: return cambiosMurvane;
    case Marca::CalculadoMurvane: return calculadoMurvane;
  }
  // Reached only by a value outside the four enumerators.
  return false;
}

void Cambios::ponEstado(Marca m, bool valor) {
  switch (m) {
    case Marca::Cambios:
      cambios = valor;
      // The link runs one way: clearing the change later does not bring calculado back, and
      // setting calculado leaves cambios as it was.
      if (valor) calculado = false;
      break;
    case Marca::Calculado: calculado = valor; break;
    case Marca::CambiosMurvane:
      cambiosMurvane = valor;
      if (valor) calculadoMurvane = false;
      break;
    case Marca::CalculadoMurvane: calculadoMurvane = valor; break;
  }
}

namespace {

// A flag by name, read and set through the typed operations so that a
// change clears its calculated flag here too.
template <Cambios::Marca M>
campos::Campo marca(const char* nombre) {
  // The flag is a template parameter so that the lambdas capture nothing and convert to the plain
  // function pointers that Campo stores.
  campos::Campo c = campos::propio(nombre, campos::Tipo::Logico);
  c.alDarLogico([](ObjetoBase& o, bool& v) { v = static_cast<Cambios&>(o).dameEstado(M); });
  c.alPonerLogico([](ObjetoBase& o, bool v) { static_cast<Cambios&>(o).ponEstado(M, v); });
  return c;
}

}  // namespace

const campos::Tabla Cambios::kCampos{"Cambios",
                                     {marca<Marca::Cambios>("Cambios"), marca<Marca::Calculado>("Calculado"),
                                      marca<Marca::CambiosMurvane>("Cambios Murvane"),
                                      marca<Marca::CalculadoMurvane>("Calculado Murvane")}};

void Cambios::leerBDL(LeerBDL* lector) {
  // A project saved after a calculation and unchanged since reopens as
  // calculated, so that its results show without calculating again.
  std::string texto;
  std::int32_t estado = 0;
  leerTexto(lector, "CAMBIO ", texto, estado);
  if (texto == "SI") {
    // calculado keeps its earlier value here, so the flags should have been cleared with
    // inicializar before reading.
    cambios = true;
  } else {
    cambios = false;
    // Every text other than "SI" lands here and counts as unchanged and calculated.
    calculado = true;
  }
  // Emptied so that the first answer cannot pass for the second.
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
  // "NO" is read back as calculated, so it is written only when the project is both unchanged and
  // calculated. An unchanged project that was never calculated writes "SI" and reopens as changed.
  const bool alDia = !cambios && calculado;
  const bool alDiaMurvane = !cambiosMurvane && calculadoMurvane;
  fichero << "$\n"
          << "CAMBIO = " << (alDia ? "NO" : "SI") << "\n"
          << "CAMBIO-MURVANE = " << (alDiaMurvane ? "NO" : "SI") << "\n";
}
