// The main window's export of the project to the sibling program: the pair
// "<N>.PD2" and "<N>.INP" in a folder of its project area.
#include <filesystem>
#include <string>
#include <system_error>

#include "app/VentanaPrincipal.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Version.h"
#include "model/building/ContactosEdificio.h"
#include "model/building/Edificio.h"
#include "platform/Avisos.h"
#include "platform/Dialogos.h"
#include "platform/Ficheros.h"
#include "project/FicheroProyecto.h"
#include "project/Proyecto.h"
#include "results/compliance/inspectorExportacion.h"
#include "results/forms/compliance/VistaInformacion.h"

namespace {

namespace fs = std::filesystem;

void error(const std::string& texto) { plataforma::mostrarMensaje(texto, "Error", plataforma::Icono::Error); }

// The last component of a chosen path, whichever separator it was chosen
// with.
std::string ultimoComponente(const std::string& ruta) {
  std::string r = ruta;
  while (!r.empty() && (r.back() == '/' || r.back() == '\\')) r.pop_back();
  const std::size_t barra = r.find_last_of("/\\");
  return barra == std::string::npos ? r : r.substr(barra + 1);
}

}  // namespace

void TforVentanaPrincipal::btnExportarClick() { exportarMurvane(); }

void TforVentanaPrincipal::exportarMurvane() {
  levantarBotones();
  inspectorExportacion inspector;
  inspector.comprobar();
  if (!inspector.dameErrores().empty() || !inspector.dameAvisos().empty()) {
    VistaInformacion vista;
    vista.ponTitulosExportacion();
    vista.mostrarListas(inspector.dameErrores(), inspector.dameAvisos());
    if (!inspector.dameErrores().empty()) return;
  }
  ponPulsado("btnBaseDatos", false);
  // The sibling's project area when it is installed; else where the project
  // is (a new one: the data folder), never the folder the program runs in.
  const Directorios* dir = Directorios::dameInstancia();
  std::string inicial = dir->dameRutaMurvane().empty() ? std::string() : dir->dameRutaMurvane("Proyectos");
  if (inicial.empty() || !plataforma::buscarFichero(inicial)) inicial = Proyecto::actual().carpeta();
  if (inicial.empty()) inicial = dir->dameRutaDatos();
  const auto elegido = plataforma::dialogos().guardarFichero("Guardar Fichero CTE", "Proyectos|*.", inicial, "");
  if (!elegido || elegido->empty()) return;
  const std::string nombre = ultimoComponente(*elegido);
  if (nombre.empty() || nombre == "." || nombre == "..") return;
  const fs::path carpeta = plataforma::rutaParaEscribir(*elegido);
  std::error_code e;
  fs::create_directories(carpeta, e);

  const std::string pd2 = (carpeta / (nombre + ".PD2")).string();
  switch (FicheroProyecto::escribirPD2(Directorios::dameInstancia()->dameRutaLibreria("PD2.PD2"), pd2, nombre)) {
    case FicheroProyecto::ResultadoPD2::SinPlantilla:
      error("No se encuentra el archivo de librería pd2.pd2");
      return;
    case FicheroProyecto::ResultadoPD2::NoSeEscribe:
      error("No se puede crear el archivo a exportar");
      return;
    case FicheroProyecto::ResultadoPD2::Escrito:
      break;
  }
  const std::string inp = (carpeta / (nombre + ".INP")).string();
  ContactosEdificio::prepararEscritura(*Edificio::dameInstancia());
  if (!ficheroProyecto().escribirFicheroMurvane(inp, Version::dameInstancia()->dameVersion())) {
    // The pair goes together: no project file without its keyword file.
    fs::remove(pd2, e);
    Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, inp);
    return;
  }
  ponPulsado("btnExportar", false);
  ponPulsado("btnExportarVatro", false);
  VistaInformacion log;
  log.ponTitulosExportacion();
  log.escribirLog(false);
}
