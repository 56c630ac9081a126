#include "app/CalculoDemanda.h"

#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>

#include "app/CodigosInstalacion.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "model/building/ContactosEdificio.h"
#include "model/project/Ciudad.h"
#include "model/building/Edificio.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Procesos.h"
#include "project/FicheroProyecto.h"
#include "results/codes/inspector.h"
#include "results/forms/compliance/VistaInformacion.h"
#include "results/forms/compliance/VistaRequerimientos.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrograma = "CÁLCULO";
constexpr const char* kRavix = "ravix";
constexpr const char* kBastel = "bastel";

Directorios& dirs() { return *Directorios::dameInstancia(); }
unsigned char idioma() { return Idioma::dameInstancia()->dameIdioma(); }

std::string textoEdificio(const std::string& atributo) {
  std::string v;
  Edificio::dameInstancia()->dameAtributoTexto(atributo, v);
  return v;
}

bool sinMeteorologia(const std::string& fichero) { return fichero.empty() || fichero == "Ninguna"; }

// Removes a program file whatever the case of its name.
void borrar(const std::string& ruta) {
  if (auto r = plataforma::buscarFichero(ruta)) {
    std::error_code e;
    fs::remove(*r, e);
  }
}

std::vector<std::string> palabras(const std::string& linea) {
  std::istringstream s(linea);
  std::vector<std::string> v;
  for (std::string w; s >> w;) v.push_back(w);
  return v;
}

}  // namespace

void EntornoCalculo::mostrarErrores() {
  VistaInformacion vista;
  vista.ponTitulosErrores();
  vista.escribirLog(true);
}

void EntornoCalculo::mostrarRequerimientos(const std::string& proyecto) {
  VistaRequerimientos vista(proyecto);
  vista.mostrar();
}

CalculoDemanda::CalculoDemanda(FicheroProyecto& fichero, CodigosInstalacion& codigos, EntornoCalculo& entorno)
    : fichero_(fichero), codigos_(codigos), entorno_(entorno) {}

namespace {
// The stages of the demand calculation, in the order they run.
enum Etapa { kObjeto, kGeneracionReferencia, kReferencia };
}  // namespace

const std::vector<std::string>& CalculoDemanda::etapasDemanda() {
  static const std::vector<std::string> etapas{"Edificio objeto", "Generación del edificio de referencia",
                                               "Edificio de referencia"};
  return etapas;
}

std::vector<std::string> CalculoDemanda::ficherosResultados() const {
  std::vector<std::string> r;
  for (const std::string& f : {nombreObjeto + ".res", nombreObjeto + ".cl", nombreReferencia + ".res",
                               nombreReferencia + ".cl", nombreReferencia + ".tbl", std::string("newbdl.res"),
                               std::string("NewBDL.tbl"), std::string("NewBDLO.tbl")})
    r.push_back(dirs().dameRutaResultados(f));
  r.push_back(dirs().dameRutaTemporal(nombreProyecto + ".log"));
  return r;
}

void CalculoDemanda::borrarResultadosAnteriores() {
  if (anteriores_.vacia()) anteriores_.guardar(ficherosResultados());
  borrar(dirs().dameRutaResultados(nombreObjeto + ".res"));
  borrar(dirs().dameRutaResultados(nombreReferencia + ".res"));
  borrar(dirs().dameRutaTemporal(nombreProyecto + ".log"));
  borrar(dirs().dameRutaResultados("newbdl.res"));
  // The temporary folder goes only when it is empty; the validation log and
  // the engine write into it, so it is made again.
  const std::string temporal = dirs().dameRutaTemporal();
  std::error_code e;
  const fs::path carpeta = plataforma::buscarFichero(temporal).value_or(plataforma::rutaLocal(temporal));
  fs::remove(carpeta, e);
  fs::create_directories(carpeta, e);
}

bool CalculoDemanda::existePrograma(const std::string& programa) {
  if (plataforma::buscarFichero(dirs().dameRutaEjecutables(programa))) return true;
  Error::dameInstancia()->mostrarError(56, kPrograma);
  return false;
}

int CalculoDemanda::ejecutar(const std::string& programa, const std::string& linea, bool mostrarFallo, int etapa) {
  return ejecutar(programa, palabras(linea), mostrarFallo, etapa, kPrograma);
}

int CalculoDemanda::ejecutar(const std::string& programa, const std::vector<std::string>& argumentos,
                             bool mostrarFallo, int etapa, const std::string& nombre) {
  if (entorno_.cancelado()) return kCancelado;
  // What an earlier child left in the error log must not be shown as this
  // child's failure.
  borrar(dirs().dameRutaTemporal(Error::kFicheroErrorMotor));
  erroresHijo_.clear();
  const auto ruta = plataforma::buscarFichero(dirs().dameRutaEjecutables(programa));
  const std::string carpeta = dirs().dameRutaEjecutables();
  const auto hijo = plataforma::procesos().arrancarConAvance(
      ruta ? ruta->string() : dirs().dameRutaEjecutables(programa), argumentos, carpeta.empty() ? "." : carpeta);
  if (!hijo) {
    Error::dameInstancia()->mostrarError(56, nombre);
    return -1;
  }
  // The child's reports advance its stage as they come; the window answers
  // between them.
  const auto avanzar = [&](int posicion) {
    if (etapa >= 0) entorno_.avanzar(etapa, posicion, hijo->texto);
  };
  avanzar(0);
  while (hijo->atender()) {
    avanzar(hijo->posicion);
    if (entorno_.cancelado()) {
      hijo->detener();
      return kCancelado;
    }
    plataforma::esperarHijos({hijo.get()}, 100);
  }
  const plataforma::ResultadoProceso& r = hijo->resultado;
  avanzar(r.codigo == 0 ? 100 : hijo->posicion);
  if (entorno_.cancelado()) return kCancelado;
  erroresHijo_ = r.errores;
  if (r.codigo != 0 && mostrarFallo) mostrarErrorCalculo();
  return r.codigo;
}

void CalculoDemanda::mostrarErrorCalculo() {
  const std::string log = dirs().dameRutaTemporal(Error::kFicheroErrorMotor);
  if (!plataforma::buscarFichero(log) && !erroresHijo_.empty()) {
    plataforma::avisos().mensaje(erroresHijo_, "Error de cálculo", plataforma::Icono::Error);
    return;
  }
  Error::dameInstancia()->mostrarErrorCalculo(log);
}

bool CalculoDemanda::copiar(const std::string& carpeta, const std::string& de, const std::string& a) {
  const auto origen = plataforma::buscarFichero(carpeta + de);
  std::error_code e;
  if (!origen || !fs::copy_file(*origen, plataforma::rutaParaEscribir(carpeta + a),
                                fs::copy_options::overwrite_existing, e)) {
    Error::dameInstancia()->mostrarError(0, de);
    return false;
  }
  return true;
}

bool CalculoDemanda::escribirCodigo(const std::string& resultado) {
  inspectorResultados codigo;
  codigo.calcularCodigo({nombreObjeto, nombreReferencia},
                        resultado == nombreObjeto ? inspectorResultados::Rol::Objeto
                                                  : inspectorResultados::Rol::Referencia,
                        plataforma::rutaParaLeer(dirs().dameRutaDatos("newbdl.inp")).string(), true);
  if (codigo.escribirCodigo()) return true;
  Error::dameInstancia()->mostrarError(0, resultado + ".cl");
  return false;
}

bool CalculoDemanda::calcularDemanda() {
  // The files as they were before this calculation (borrarResultadosAnteriores
  // may have kept them already).
  if (anteriores_.vacia()) anteriores_.guardar(ficherosResultados());
  cancelado_ = false;
  const bool hecho = calcularObjetoYReferencia();
  if (entorno_.cancelado()) {
    cancelado_ = true;
    anteriores_.restaurar();
    return false;
  }
  return hecho;
}

bool CalculoDemanda::calcularObjetoYReferencia() {
  const unsigned char modo = Version::dameInstancia()->dameVersion();
  ContactosEdificio::prepararEscritura(*Edificio::dameInstancia());
  if (!fichero_.escribirFicheroBDL(dirs().dameRutaDatos("NewBDL.inp"), modo)) {
    Error::dameInstancia()->mostrarError(0, dirs().dameRutaDatos("NewBDL.inp"));
    return false;
  }
  if (!FicheroLog::dameInstancia()->esCorrecto()) {
    entorno_.mostrarErrores();
    return false;
  }
  if (!fichero_.escribirFicheroReferencia(dirs().dameRutaDatos("NewBDL.inp2"), modo)) {
    Error::dameInstancia()->mostrarError(0, dirs().dameRutaDatos("NewBDL.inp2"));
    return false;
  }

  if (!prepararMotor()) return false;

  const bool chile = idioma() == Idioma::kChileno;
  ProgresoCalculo progreso(entorno_, etapasDemanda());
  const int codigo = ejecutar(kRavix, palabrasObjeto(), false, kObjeto);
  if (codigo < 0) return false;
  if (codigo == 2) {
    // The engine stopped on unmet minimum requirements: their log.
    if (copiar(dirs().dameRutaTemporal(), "newbdl.log", nombreProyecto + ".log"))
      entorno_.mostrarRequerimientos(nombreProyecto);
    return false;
  }
  if (codigo != 0) {
    mostrarErrorCalculo();
    return false;
  }

  if (!copiar(dirs().dameRutaResultados(), "newbdl.res", nombreObjeto + ".res")) return false;
  bool referencia;
  if (chile) {
    referencia = calcularReferenciaChile();
  } else {
    if (modo == 4 && !copiar(dirs().dameRutaTemporal(), "ResumenRCC.bin", "ResumenRCC_O.bin")) return false;
    referencia = calcularReferencia();
  }
  // Each code binds its result to the other one, so both follow the two
  // runs; the Chilean reference has none.
  if (!referencia || !escribirCodigo(nombreObjeto) || (!chile && !escribirCodigo(nombreReferencia))) return false;
  if (!copiar(dirs().dameRutaTemporal(), "newbdl.log", nombreProyecto + ".log")) return false;
  entorno_.habilitarResultados(true);
  return true;
}

bool CalculoDemanda::prepararMotor() {
  const std::string meteo = textoEdificio("Meteorologico");
  const std::string localidad = textoEdificio("Localidad");
  if (sinMeteorologia(meteo)) {
    Error::dameInstancia()->mostrarError(5);
    return false;
  }
  entorno_.habilitarResultados(false);
  if (!Ciudad::hayFicheroMeteorologico(meteo)) return false;
  if (idioma() == Idioma::kEspanol && !codigos_.verificarCodigoMeteo(localidad, meteo, 0)) {
    Error::dameInstancia()->mostrarError(57, localidad);
    return false;
  }
  return existePrograma(kRavix);
}

std::string CalculoDemanda::palabrasObjeto() const {
  const bool chile = idioma() == Idioma::kChileno;
  return "newBDL.inp " + textoEdificio("Meteorologico") + " " + textoEdificio(chile ? "Cod Zona" : "Zona") + " rr " +
         (chile ? "Tablas(Chile).dat" : "Tablas(Dunar).dat");
}

bool CalculoDemanda::calcularReferencia() {
  if (!copiar(dirs().dameRutaResultados(), "NewBDL.tbl", "NewBDLO.tbl")) return false;
  const std::string meteo = textoEdificio("Meteorologico");
  const std::string zona = textoEdificio("Zona");
  if (sinMeteorologia(meteo)) {
    Error::dameInstancia()->mostrarError(5);
    return false;
  }
  if (!existePrograma(kBastel)) return false;
  if (ejecutar(kBastel, "newBDL.inp2 NewBDLO.tbl newBDL.REF " + zona + " Tablas(Dunar).dat", true,
               kGeneracionReferencia) != 0)
    return false;
  if (ejecutar(kRavix, "newBDL.ref " + meteo + " " + zona + " rr Tablas(Dunar).dat", true, kReferencia) != 0)
    return false;
  return copiar(dirs().dameRutaResultados(), "newbdl.res", nombreReferencia + ".res");
}

bool CalculoDemanda::calcularReferenciaChile() {
  if (!copiar(dirs().dameRutaResultados(), "NewBDL.tbl", "NewBDLO.tbl")) return false;
  const std::string meteo = textoEdificio("Meteorologico");
  std::string zona;
  Ciudad::dameInstancia()->dameAtributoTexto("Cod Zona", zona);
  if (sinMeteorologia(meteo)) {
    Error::dameInstancia()->mostrarError(5);
    return false;
  }
  if (!existePrograma(kBastel)) return false;
  if (ejecutar(kBastel, "newbdl.inp2 NewBDLO.tbl newBDL.REF " + zona + " Tablas(Chile).dat", true,
               kGeneracionReferencia) != 0)
    return false;
  if (ejecutar(kRavix, "newBDL.ref " + meteo + " " + zona + " rr Tablas(Chile).dat", true, kReferencia) != 0)
    return false;
  return copiar(dirs().dameRutaResultados(), "NewBDL.tbl", nombreReferencia + ".tbl") &&
         copiar(dirs().dameRutaResultados(), "newBDL.res", nombreReferencia + ".res");
}
