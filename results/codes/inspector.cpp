#include "results/codes/inspector.h"

#include <cstdio>
#include <new>

#include "core/Directorios.h"
#include "core/ParteDatos.h"
#include "platform/Ficheros.h"
#include "platform/Resumen.h"

namespace {

constexpr const char* kLineaCodigo = "$CODE = ";
constexpr std::size_t kLongitudCodigo = 32;

} // namespace

const std::string* ResumenesFicheros::buscar(const std::string& ruta, bool datos) const {
  const auto r = resumenes_.find({ruta, datos});
  return r == resumenes_.end() ? nullptr : &r->second;
}

void ResumenesFicheros::guardar(const std::string& ruta, bool datos, const std::string& resumen) {
  if (!resumen.empty()) resumenes_[{ruta, datos}] = resumen;
}

inspector::inspector() {
  ClavesCodigos claves;
  if (ClavesCodigos::leer(claves)) {
    claves_ = true;
    caracteres.assign(claves.tabla.begin(), claves.tabla.end());
  }
}

std::string inspector::resumenTexto(std::string_view texto) const {
  try {
    return plataforma::resumenMD5(texto);
  } catch (const std::bad_alloc&) {
    return {};
  }
}

std::string inspector::resumenFichero(const std::string& ruta) const {
  if (resumenes_)
    if (const std::string* r = resumenes_->buscar(ruta, false)) return *r;
  std::string r;
  try {
    r = plataforma::resumenMD5Fichero(ruta);
  } catch (const std::bad_alloc&) {
    return {};
  }
  if (resumenes_) resumenes_->guardar(ruta, false, r);
  return r;
}

bool inspector::leerTextoDatos(const std::string& ruta, std::string& texto) {
  std::string bytes;
  if (!plataforma::leerBytes(ruta, bytes)) return false;
  texto.clear();
  texto.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    texto += bytes[i];
  }
  return true;
}

std::string_view inspector::parteDatos(std::string_view texto) {
  const ::parteDatos::Tramo t = ::parteDatos::buscar(texto);
  return texto.substr(t.inicio, t.longitud);
}

std::string inspector::resumenDatosFichero(const std::string& ruta) const {
  if (resumenes_)
    if (const std::string* r = resumenes_->buscar(ruta, true)) return *r;
  std::string r;
  try {
    std::string texto;
    if (!leerTextoDatos(ruta, texto)) return {};
    r = resumenTexto(parteDatos(texto));
  } catch (const std::bad_alloc&) {
    return {};
  }
  if (resumenes_) resumenes_->guardar(ruta, true, r);
  return r;
}

char inspector::dameCaracter(int indice) const {
  if (indice < 0 || static_cast<std::size_t>(indice) >= caracteres.size()) return '\0';
  return caracteres[static_cast<std::size_t>(indice)];
}

std::string inspector::codificar(std::string_view texto) const {
  if (!claves_ || texto.empty()) return {};
  std::string digitos;
  digitos.reserve(4 * texto.size());
  char cuatro[8];
  for (unsigned char c : texto) {
    std::snprintf(cuatro, sizeof cuatro, "%04d", static_cast<int>(c));
    digitos += cuatro;
  }
  std::string mezcla;
  mezcla.reserve(digitos.size() / 2);
  for (std::size_t i = 0; i + 1 < digitos.size(); i += 2)
    mezcla += dameCaracter((digitos[i] - '0') * 10 + (digitos[i + 1] - '0'));
  return resumenTexto(mezcla);
}

// --- inspectorCTE -----------------------------------------------------------

void inspectorCTE::calcularCodigo(const std::string& ruta) {
  fichero = ruta;
  resumenDatos = resumenDatosFichero(ruta);
  codigo = codificar(resumenDatos);
}

bool inspectorCTE::escribirCodigo() {
  if (codigo.size() != kLongitudCodigo || fichero.empty()) return false;
  return plataforma::anadirTexto(fichero, std::string("\n") + kLineaCodigo + codigo);
}

bool inspectorCTE::leerCodigo() {
  std::string texto;
  codigo.clear();
  if (!leerTextoDatos(fichero, texto)) return false;
  const std::size_t p = texto.find(kLineaCodigo);
  if (p != std::string::npos) codigo = texto.substr(p + 8, kLongitudCodigo);
  return true;
}

bool inspectorCTE::esValido() {
  if (!leerCodigo() || codigo.empty()) return false;
  const std::string actual = codificar(resumenDatosFichero(fichero));
  return !actual.empty() && actual == codigo;
}

// --- inspectorResultados ----------------------------------------------------

std::string inspectorResultados::resumenDelPar(const ParResultados& par, const std::string& rutaEntrada) const {
  const Directorios& dirs = *Directorios::dameInstancia();
  const std::string entrada = resumenDatosFichero(rutaEntrada);
  const std::string objeto = resumenFichero(dirs.dameRutaResultados(par.objeto + ".res"));
  const std::string referencia = resumenFichero(dirs.dameRutaResultados(par.referencia + ".res"));
  if (entrada.empty() || objeto.empty() || referencia.empty()) return {};
  return resumenTexto(entrada + objeto + referencia);
}

void inspectorResultados::calcularCodigo(const ParResultados& par, Rol rolResultado, const std::string& rutaEntrada,
                                         bool nuevo) {
  rol = rolResultado;
  nombre = rol == Rol::Objeto ? par.objeto : par.referencia;
  resumenResultados = resumenFichero(Directorios::dameInstancia()->dameRutaResultados(nombre + ".res"));
  std::string delPar;
  if (nuevo) {
    resumenPar = resumenDelPar(par, rutaEntrada);
    delPar = resumenPar;
  } else {
    leerCodigo();
    delPar = resumenParLeido;
  }
  // The role enters through the pair's digest taken with its letter.
  const std::string conRol = delPar.empty() ? std::string() : resumenTexto((rol == Rol::Objeto ? "O" : "R") + delPar);
  codigo = resumenResultados.empty() || conRol.empty() ? std::string() : codificar(resumenResultados + conRol);
}

bool inspectorResultados::escribirCodigo() {
  if (codigo.size() != kLongitudCodigo || resumenPar.size() != kLongitudCodigo) return false;
  return plataforma::escribirBytes(Directorios::dameInstancia()->dameRutaResultados(nombre + ".cl"),
                                   codigo + resumenPar);
}

bool inspectorResultados::leerCodigo() {
  std::string bytes;
  if (!plataforma::leerBytes(Directorios::dameInstancia()->dameRutaResultados(nombre + ".cl"), bytes))
    return false;
  codigoLeido = bytes.substr(0, kLongitudCodigo);
  resumenParLeido = bytes.size() > kLongitudCodigo ? bytes.substr(kLongitudCodigo, kLongitudCodigo) : std::string();
  return true;
}

bool inspectorResultados::esValido() const { return !codigoLeido.empty() && codigoLeido == codigo; }

std::vector<std::string> resultadosQueNoCoinciden(const ParResultados& par, const std::string& rutaEntrada) {
  ResumenesFicheros resumenes;
  return resultadosQueNoCoinciden(par, rutaEntrada, resumenes);
}

std::vector<std::string> resultadosQueNoCoinciden(const ParResultados& par, const std::string& rutaEntrada,
                                                  ResumenesFicheros& resumenes) {
  std::vector<std::string> fallan;
  // First each file against its own side file, which names the file that
  // was altered; then the pair as the input and both files make it now.
  for (const bool nuevo : {false, true}) {
    for (const auto rol : {inspectorResultados::Rol::Objeto, inspectorResultados::Rol::Referencia}) {
      inspectorResultados i;
      i.usarResumenes(&resumenes);
      i.calcularCodigo(par, rol, rutaEntrada, nuevo);
      i.leerCodigo();
      if (!i.esValido()) fallan.push_back(i.nombre + ".res");
    }
    if (!fallan.empty()) break;
  }
  return fallan;
}

// --- inspectorPDF -----------------------------------------------------------

void inspectorPDF::calcularCodigo(const std::string& ruta) {
  fichero = ruta;
  resumen = resumenFichero(ruta);
  codigo = codificar(resumen);
}

bool inspectorPDF::escribirCodigo(const std::string& destino) {
  if (codigo.size() != kLongitudCodigo) return false;
  return plataforma::escribirBytes(destino, codigo);
}

bool inspectorPDF::esValido(const std::string& rutaCodigo) const {
  std::string guardado;
  return codigo.size() == kLongitudCodigo && plataforma::leerBytes(rutaCodigo, guardado) && guardado == codigo;
}
