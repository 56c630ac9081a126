/*
 * Turns the building's demand into its systems results, and also holds the demand run for the
 * object building alone. The entry point, calcular, takes the installation lock, copies the
 * existing results aside, applies the systems to the spaces and lets pasos do the checks and
 * engine runs. Tertiary buildings take both demands from calcularDemanda and simulate the systems
 * of both buildings; the others go through demandaResidencial and simulate only the object
 * building's. A false from any step ends the sequence, and calcular then puts files and flag back.
 */
#include "app/CalculoMurvane.h"

#include <filesystem>
#include <system_error>

#include "app/CalculoDemanda.h"
#include "app/CopiaResultados.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "hvac/driver/ComprobarSistemas.h"
#include "hvac/driver/SimulacionSistemas.h"
#include "hvac/driver/SistemasCalculo.h"
#include "hvac/systems/AplicarSistemas.h"
#include "model/building/ContactosEdificio.h"
#include "model/building/Edificio.h"
#include "platform/Ficheros.h"
#include "project/FicheroProyecto.h"
#include "results/forms/compliance/VistaInformacion.h"

namespace fs = std::filesystem;

namespace {

Directorios& dirs() { return *Directorios::dameInstancia(); }

// Repeats the lookup until nothing matches, so several files answering to one path all go. The
// break on a failed removal keeps a file that cannot be deleted from looping forever.
void borrar(const std::string& ruta) {
  while (const auto r = plataforma::buscarFichero(ruta)) {
    std::error_code e;
    if (!fs::remove(*r, e)) break;
  }
}

}  // namespace

void EntornoCalculo::mostrarErroresSistemas(const std::vector<std::string>& lineas) {
  VistaInformacion vista;
  vista.ponTitulosErrores();
  vista.mostrarLista(lineas);
  vista.mostrar();
}

// --- The object building alone ------------------------------------------------------------

bool CalculoDemanda::calcularDemandaObjeto() {
  if (!reservar()) return false;
  // Must come before anything is written: the cancel branch below restores from this copy.
  guardarAnteriores();
  cancelado_ = false;
  const unsigned char modo = Version::dameInstancia()->dameVersion();
  ContactosEdificio::prepararEscritura(*Edificio::dameInstancia());
  // Both inputs are written before the validation log is judged: the
  // reference building's input reports its faults there too.
  const std::string objeto = dirs().dameRutaDatos("NewBDL.inp"), referencia = dirs().dameRutaDatos("NewBDL.inp2");
  if (!fichero_.escribirFicheroBDL(objeto, modo)) {
    Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, objeto);
    return false;
  }
  if (!fichero_.escribirFicheroReferencia(referencia, modo)) {
    Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, referencia);
    return false;
  }
  if (!FicheroLog::dameInstancia()->esCorrecto()) {
    Error::dameInstancia()->mostrarError(10, nombreProyecto());
    return false;
  }
  if (!prepararMotor()) return false;
  // The failure display is switched off here, so a positive exit code is reported further down,
  // after cancellation has been ruled out.
  const int codigo = ejecutar("ravix", palabrasObjeto(), false, 0);
  // The user may cancel just as the engine ends well, so the exit code alone is not enough;
  // entorno_ is asked too.
  if (codigo == kCancelado || entorno_.cancelado()) {
    cancelado_ = true;
    anteriores_.restaurar();
    return false;
  }
  // Negative codes other than kCancelado (-1 not started, -3 ended by a signal) were already shown
  // by ejecutar; a second message would repeat them.
  if (codigo < 0) return false;
  if (codigo != 0) {
    mostrarErrorCalculo();
    return false;
  }
  return copiar(dirs().dameRutaResultados(), "newbdl.res", nombreObjeto() + ".res") &&
         copiar(dirs().dameRutaTemporal(), "ResumenRCC.bin", "ResumenRCC_O.bin");
}

// --- The certification calculation --------------------------------------------------------

CalculoMurvane::CalculoMurvane(CalculoDemanda& demanda, EntornoCalculo& entorno)
    : demanda_(demanda), entorno_(entorno) {}

const std::vector<std::string>& CalculoMurvane::etapasSistemas() {
  static const std::vector<std::string> etapas{"Sistemas del edificio objeto", "Sistemas del edificio de referencia"};
  return etapas;
}

std::vector<std::string> CalculoMurvane::ficherosResultados() const {
  std::vector<std::string> r;
  for (const std::string& f : {demanda_.nombreProyecto() + "Obj.res", demanda_.nombreProyecto() + "Ref.res"})
    r.push_back(dirs().dameRutaResultados(f));
  for (const char* f : {"ResumenRCC.bin", "ResumenRCC_O.bin"}) r.push_back(dirs().dameRutaTemporal(f));
  return r;
}

bool CalculoMurvane::calcular() {
  if (!demanda_.reservar()) return false;
  CopiaResultados anteriores;
  // Has to precede the two borrar calls, or a failed run would have no earlier reports to bring
  // back.
  anteriores.guardar(ficherosResultados());
  // The reports about to be removed are no longer a calculation's.
  Cambios* cambios = Cambios::dameInstancia();
  // Read before the flag is cleared, so that a failure can restore the value that matches the
  // restored reports.
  const bool calculadoAntes = cambios->dameEstado(Cambios::Marca::CalculadoMurvane);
  cambios->ponEstado(Cambios::Marca::CalculadoMurvane, false);
  const std::string informeObjeto = dirs().dameRutaResultados(demanda_.nombreProyecto() + "Obj.res");
  const std::string informeReferencia = dirs().dameRutaResultados(demanda_.nombreProyecto() + "Ref.res");
  borrar(informeObjeto);
  borrar(informeReferencia);

  hvac::aplicarSistemasAEspacios();
  const bool hecho = pasos();
  if (hecho) {
    cambios->ponEstado(Cambios::Marca::Calculado, true);
    hvac::limpiarSistemasEspacios();
    cambios->ponEstado(Cambios::Marca::CalculadoMurvane, true);
  }
  hvac::limpiarSistemasEspacios();
  // Cancelled or failed at any stage, it leaves the demand results, the
  // systems reports and the flag as they were: a certification needs both
  // reports of one calculation, and those it found are one's.
  if (!hecho) {
    // The demand's files go back first, so the copy taken at the start of this method has the last
    // word on any file both sets hold.
    demanda_.restaurarResultados();
    anteriores.restaurar();
    cambios->ponEstado(Cambios::Marca::CalculadoMurvane, calculadoAntes);
  }
  return hecho;
}

// The cheap checks run first, so a faulty system definition is refused before any engine starts.
// The hot water check applies only to non-tertiary buildings.
bool CalculoMurvane::pasos() {
  const bool terciario = hvac::esTerciario();
  if (!terciario && !hvac::comprobarSistemaACS()) return false;
  if (!hvac::comprobarAmbitoSistemas()) return false;
  // What the engine's input would pass over must not go unseen.
  const std::vector<std::string> sueltos = hvac::comprobarSistemas();
  if (!sueltos.empty()) {
    entorno_.mostrarErroresSistemas(sueltos);
    return false;
  }
  // The systems engine is looked for before the long demand runs.
  if (!plataforma::buscarFichero(dirs().dameRutaEjecutables("morlo"))) {
    Error::dameInstancia()->mostrarError(56, "Morlo");
    return false;
  }
  if (!terciario) {
    if (!demandaResidencial()) return false;
    hvac::crearSistemasDefectoObjeto();
    return simular(false);
  }
  if (!demanda_.calcularDemanda() || !entorno_.cargarResultados()) return false;
  if (!simular(false)) return false;
  // Created only once the object building's systems have been simulated, just before the reference
  // run that uses them.
  hvac::crearSistemasDefectoReferencia();
  return simular(true);
}

bool CalculoMurvane::demandaResidencial() {
  // One progress for the object building and the reference building, whose
  // demands the rating divides by.
  ProgresoCalculo progreso(entorno_, CalculoDemanda::etapasDemanda());
  // The order matters: the reference run needs the element table that the object run leaves in the
  // results folder.
  if (!demanda_.calcularDemandaObjeto() || !entorno_.cargarResultadosProyecto()) return false;
  const bool referencia = Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno
                              ? demanda_.calcularReferenciaChile()
                              : demanda_.calcularReferencia();
  return referencia && entorno_.cargarResultadosReferencia();
}

// simular hands the exit codes of ejecutar unchanged to the hvac functions, so -2 and -3 must mean
// the same there.
static_assert(CalculoDemanda::kCancelado == hvac::kCancelado, "a cancelled child reads alike on both sides");
static_assert(CalculoDemanda::kTerminadoAnormal == hvac::kTerminadoAnormal,
              "a child ended by a signal reads alike on both sides");

bool CalculoMurvane::simular(bool referencia) {
  const int etapa = referencia ? 1 : 0;
  // The progress shows a single stage, so the child advances stage 0 in both cases. With
  // referencia true, etapa is 1 and picks the second name, yet that name stands at position 0 of
  // the list given here.
  ProgresoCalculo progreso(entorno_, {etapasSistemas()[static_cast<std::size_t>(etapa)]});
  // The program and display names passed in are ignored: whatever the hvac functions ask for,
  // "morlo" is run. Failures are not shown here; the code goes back to the caller.
  const auto ejecutar = [this](const std::string&, const std::vector<std::string>& argumentos, const std::string&) {
    return demanda_.ejecutar("morlo", argumentos, false, 0, "Morlo");
  };
  Edificio& edificio = *Edificio::dameInstancia();
  return referencia ? hvac::simularSistemasReferencia(demanda_.nombreProyecto(), edificio, ejecutar)
                    : hvac::simularSistemasObjeto(demanda_.nombreProyecto(), edificio, ejecutar);
}
