#include "engine/input/Directorios.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/CarpetasInstalacion.h"
#include "platform/Ficheros.h"

#include "engine/base/ContextoEjecucion.h"
#include "engine/base/ParadaMotor.h"
#include "engine/input/LeerBDL.h"

namespace motor {

namespace fs = std::filesystem;

const Directorios& Directorios::de(const ContextoEjecucion& contexto) {
  if (!contexto.directorios) parar(3, "La ejecución no tiene carpetas (config.ini)");
  return *contexto.directorios;
}

Directorios::Directorios(const fs::path& carpetaPrograma) {
  carpetaPrograma_ = carpetaPrograma.string();
  if (carpetaPrograma_.empty() || carpetaPrograma_.back() != '/') carpetaPrograma_ += '/';

  const LeerBDL config(carpetaPrograma_ + "config.ini");
  // The key texts are searched exactly as written: "PER " and "EXE " only
  // where a blank follows them.
  const std::pair<const char*, std::string*> claves[] = {
      {"PER ", &per_}, {"IMG", &img_}, {"DAT", &dat_}, {"LIB", &lib_}, {"RES", &res_}, {"MET", &met_},
      {"TMP", &tmp_},  {"EXE ", &exe_}, {"FOT", &fot_}, {"DOC", &doc_}, {"BIN", &bin_}, {"IMT", &imt_}};
  for (const auto& [clave, carpeta] : claves) {
    std::string valor;
    if (config.leerCadena(clave, valor) != 0) continue;
    quitarComillas(valor);
    std::replace(valor.begin(), valor.end(), '\\', '/');
    *carpeta = valor;
  }
  // Every folder lies in the installation, whose writes follow no link out.
  plataforma::ponCarpetaInstalacion(carpetaPrograma_);
  std::string texto;
  plataforma::leerTexto(carpetaPrograma_ + "config.ini", texto);
  std::vector<std::pair<std::string, std::string>> entradas;
  for (const auto& [clave, carpeta] : claves) entradas.emplace_back(clave, *carpeta);
  fuera_ = carpetas::fueraDeInstalacion(carpetaPrograma_, carpetaPrograma_ + "config.ini", texto, entradas);
}

const std::string& Directorios::carpeta(const std::string& clave) const {
  static const std::string vacia;
  if (clave == "PER") return per_;
  if (clave == "IMG") return img_;
  if (clave == "DAT") return dat_;
  if (clave == "LIB") return lib_;
  if (clave == "RES") return res_;
  if (clave == "MET") return met_;
  if (clave == "TMP") return tmp_;
  if (clave == "EXE") return exe_;
  if (clave == "FOT") return fot_;
  if (clave == "DOC") return doc_;
  if (clave == "BIN") return bin_;
  if (clave == "IMT") return imt_;
  return vacia;
}

void Directorios::quitarComillas(std::string& texto) {
  if (texto.empty() || texto.front() != '"') return;
  const std::size_t cierre = texto.find('"', 1);
  texto = texto.substr(1, cierre == std::string::npos ? std::string::npos : cierre - 1);
}

std::string Directorios::unir(const std::string& carpeta, const std::string& nombre) const {
  return carpetaPrograma_ + carpeta + nombre;
}

void Directorios::ponCarpetasPropias(const std::string& temporal, const std::string& resultados,
                                     const std::string& auxiliar) {
  const auto carpeta = [](std::string c) {
    if (!c.empty() && c.back() != '/') c += '/';
    return c;
  };
  temporalPropia_ = carpeta(temporal);
  resultadosPropia_ = carpeta(resultados);
  auxiliarPropia_ = carpeta(auxiliar);
}

std::string Directorios::enTemporal(const std::string& nombre) const {
  return temporalPropia_.empty() ? unir(tmp_, nombre) : temporalPropia_ + nombre;
}

std::string Directorios::enResultados(const std::string& nombre) const {
  return resultadosPropia_.empty() ? unir(res_, nombre) : resultadosPropia_ + nombre;
}

std::string& Directorios::dameFicheroDatos(const std::string& nombre, std::string& destino) const {
  return destino = unir(dat_, nombre);
}
std::string& Directorios::dameFicheroLibreria(const std::string& nombre, std::string& destino) const {
  return destino = unir(lib_, nombre);
}
std::string& Directorios::dameFicheroMeteo(const std::string& nombre, std::string& destino) const {
  return destino = unir(met_, nombre);
}
std::string& Directorios::dameFicheroTemporal(const std::string& nombre, std::string& destino) const {
  return destino = enTemporal(nombre);
}
std::string& Directorios::dameFicheroResultados(const std::string& nombre, std::string& destino) const {
  return destino = enResultados(nombre);
}
std::string& Directorios::dameFicheroAuxiliar(const std::string& nombre, std::string& destino) const {
  return destino = auxiliarPropia_.empty() ? unir(carpetaAuxiliar_, nombre) : auxiliarPropia_ + nombre;
}

} // namespace motor
