#include "core/Directorios.h"

#include "core/CarpetasInstalacion.h"
#include "core/LeerBDL.h"
#include "core/RevisionTexto.h"
#include "core/Util.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>
#include <system_error>

namespace {

std::unique_ptr<Directorios> gInstancia;

std::string conBarras(std::string s) {
  for (char& c : s) {
    if (c == '\\') c = '/';
  }
  return s;
}

std::string conSeparadorFinal(std::string s) {
  if (!s.empty() && s.back() != '/') s += '/';
  return s;
}

} // namespace

Directorios* Directorios::dameInstancia() {
  if (!gInstancia) {
    gInstancia.reset(new Directorios(plataforma::carpetaEjecutable().string()));
  }
  return gInstancia.get();
}

Directorios* Directorios::dameInstanciaEn(const std::string& carpetaPrograma) {
  gInstancia.reset(new Directorios(carpetaPrograma));
  return gInstancia.get();
}

void Directorios::destruirInstancia() { gInstancia.reset(); }

Directorios::Directorios(const std::string& carpetaPrograma) {
  carpetaPrograma_ = conSeparadorFinal(conBarras(carpetaPrograma));
  // Writes below it follow no link that leads outside it.
  plataforma::ponCarpetaInstalacion(carpetaPrograma_);

  // Other parts open a few files relative to the program folder.
  std::error_code ec;
  std::filesystem::current_path(carpetaPrograma_, ec);

  const std::string ini = carpetaPrograma_ + "config.ini";
  if (!plataforma::buscarFichero(ini)) {
    cargado_ = false;
    return;
  }
  // A file that is no text (empty, binary, UTF-16) or names no folder
  // would leave every folder the program's own: it is no configuration,
  // and its message says why (the programs then stop as without one).
  std::string texto;
  if (!plataforma::leerTexto(ini, texto)) {
    cargado_ = false;
    return;
  }
  std::string problema = revision::comprobarTexto(ini, texto);
  LeerBDL bdl = LeerBDL::desdeTexto(texto);
  if (problema.empty() && !bdl.tieneTexto()) problema = "No se puede abrir el fichero: " + ini + ".";
  if (problema.empty()) {
    bool algunaCarpeta = false;
    for (const char* c : {"PER ", "MET ", "TMP ", "RES ", "LIB ", "EXE ", "DAT", "IMG", "FOT", "DOC", "BIN", "IMT",
                          "PLA"}) {
      std::string v;
      algunaCarpeta = algunaCarpeta || bdl.leerTexto(c, v) != LeerBDL::AUSENTE;
    }
    if (!algunaCarpeta) problema = "El fichero " + ini + " no nombra ninguna carpeta (LIB, TMP, RES ...).";
  }
  if (!problema.empty()) {
    plataforma::mostrarMensaje(problema, "Error", plataforma::Icono::Error);
    cargado_ = false;
    danado_ = true;
    return;
  }
  cargado_ = true;

  struct Clave {
    const char* texto;
    std::string* entrada;
  };
  const Clave claves[] = {{"PER ", &per_}, {"MET ", &met_}, {"TMP ", &tmp_}, {"RES ", &res_},
                          {"LIB ", &lib_}, {"EXE ", &exe_}, {"DAT", &dat_},  {"IMG", &img_},
                          {"FOT", &fot_},  {"DOC", &doc_},  {"BIN", &bin_},  {"IMT", &imt_},
                          {"PLA", &pla_},  {"MURVANE", &murvane_}};
  for (const Clave& c : claves) {
    bdl.leerTexto(c.texto, *c.entrada);
    Util::quitarComillas(*c.entrada);
  }

  // Every folder lies in the installation (the sibling program's is its own
  // installation's).
  std::vector<std::pair<std::string, std::string>> entradas;
  for (const Clave& c : claves)
    if (c.entrada != &murvane_) entradas.emplace_back(c.texto, *c.entrada);
  const std::string fuera = carpetas::fueraDeInstalacion(carpetaPrograma_, ini, texto, entradas);
  if (!fuera.empty()) {
    plataforma::mostrarMensaje(fuera, "Error", plataforma::Icono::Error);
    for (const Clave& c : claves) c.entrada->clear();
    cargado_ = false;
    danado_ = true;
    return;
  }

  // The sibling program's folder: absolute, or relative to ours.
  if (!murvane_.empty()) {
    std::string m = conSeparadorFinal(conBarras(murvane_));
    murvane_ = m.front() == '/' ? m : carpetaPrograma_ + m;
  }

  // The folders the programs write into exist from the start.
  for (const std::string* e : {&tmp_, &res_, &dat_}) {
    if (!e->empty()) std::filesystem::create_directories(ruta(*e, ""), ec);
  }
}

std::string Directorios::ruta(const std::string& entrada, const std::string& fichero) const {
  return carpetaPrograma_ + conBarras(entrada) + conBarras(fichero);
}

std::string Directorios::dameRutaEjecutables(const std::string& f) const { return ruta(exe_, f); }
std::string Directorios::dameRutaLibreria(const std::string& f) const { return ruta(lib_, f); }
std::string Directorios::dameRutaMeteorologia(const std::string& f) const { return ruta(met_, f); }
std::string Directorios::dameRutaResultados(const std::string& f) const { return ruta(res_, f); }
std::string Directorios::dameRutaTemporal(const std::string& f) const { return ruta(tmp_, f); }
std::string Directorios::dameRutaDatos(const std::string& f) const { return ruta(dat_, f); }
std::string Directorios::dameRutaImagenes(const std::string& f) const { return ruta(img_, f); }
std::string Directorios::dameRutaPlanos(const std::string& f) const { return ruta(pla_, f); }
std::string Directorios::dameRutaDocumentos(const std::string& f) const { return ruta(doc_, f); }
std::string Directorios::dameRutaMurvane(const std::string& f) const { return murvane_ + conBarras(f); }
