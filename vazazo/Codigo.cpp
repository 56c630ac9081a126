#include "vazazo/Codigo.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "core/Directorios.h"
#include "core/LeerBDL.h"
#include "model/project/Ciudad.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "results/codes/inspector.h"

namespace {

// The installation files whose sum is the installation code, library folder.
constexpr const char* kFicherosLibreria[] = {
    "COF.lib",     "BDCatalogo.bdc", "defectos.inp", "Tablas(Dunar).dat", "FDEFAULT", "parEnt3.jpg",
    "solEnt1.jpg", "tecEnt1.jpg",    "den-den.jpg",  "den-fue.jpg",       "fue-den.jpg", "fue-fue.jpg",
    "VLogo.jpg",   "VLogo.bmp",      "Vertical.jpg", "Horizontal.jpg",    "METEOCOD"};
constexpr const char* kFicherosMurvane[] = {"control.txt", "bdTablasyEquipos.xml"};
constexpr const char* kFicherosChile[] = {
    "Alure.dat",   "CONDCL.lib",  "defectos.inp",       "userLib.dat",        "vChile.jpg",   "zivoviz.ico",
    "parEnt3.jpg", "solEnt1.jpg", "tecEnt1.jpg", "Tablas(Chile1).dat", "Tablas(Chile2).dat", "METEOCODCHILE"};

void avisarSalida(const std::string& linea) {
  std::printf("\n%s", linea.c_str());
  std::fflush(stdout);
}

std::string sinBlancos(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The main program's code line: "$CODE = " and 32 upper-case hexadecimal
// digits (a byte-sum code is a decimal number).
bool tieneCodigoDelPrograma(const std::string& ruta) {
  inspectorCTE programa;
  programa.fichero = ruta;
  if (!programa.leerCodigo() || programa.codigo.size() != 32) return false;
  for (char c : programa.codigo)
    if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'A' || c > 'F')) return false;
  return true;
}

} // namespace

Codigo::Codigo(const std::string& nombre) : ObjetoBase(nombre), carpetas(Directorios::dameInstancia()) {
  tieneClaves_ = ClavesCodigos::leer(claves_);
}

Codigo::~Codigo() { Directorios::destruirInstancia(); }

bool Codigo::leerComoTexto(const std::string& ruta, std::string& bytes) {
  std::string crudo;
  if (ruta.empty() || !plataforma::leerBytes(ruta, crudo)) return false;
  bytes.clear();
  bytes.reserve(crudo.size());
  for (char c : crudo) {
    if (c == 26) break;
    if (c != '\r') bytes += c;
  }
  return true;
}

double Codigo::sumarFichero(const std::string& ruta) {
  std::string bytes;
  if (!leerComoTexto(ruta, bytes)) {
    avisarSalida("No se puede abrir el fichero " + ruta + "\n");
    faltaFichero_ = true;
    return -1;
  }
  double s = 0;
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 255) continue;
    caracter = c;
    s += static_cast<signed char>(c);
  }
  return s;
}

double Codigo::sumarLista(const char* const* ficheros, std::size_t n) {
  double s = 0;
  for (std::size_t i = 0; i < n; ++i) s += sumarFichero(carpetas->dameRutaLibreria(ficheros[i]));
  return s;
}

double Codigo::sumarFicherosLibreria(unsigned char modo) {
  suma += sumarLista(kFicherosLibreria, std::size(kFicherosLibreria));
  if (modo == 4) suma += sumarLista(kFicherosMurvane, std::size(kFicherosMurvane));
  return suma;
}

double Codigo::sumarFicherosChile() {
  suma = sumarLista(kFicherosChile, std::size(kFicherosChile));
  return suma;
}

bool Codigo::sumarHastaMarca(const std::string& ruta, const std::string& tipo) {
  std::string bytes;
  if (!leerComoTexto(ruta, bytes)) {
    avisarSalida("El fichero NO SE PUDO ABRIR.\n");
    faltaFichero_ = true;
    return false;
  }
  const std::string marca = ClavesCodigos::kMarcaFinDatos;
  std::string ventana;
  for (char c : bytes) {
    caracter = c;
    ventana += c;
    if (ventana.size() > marca.size()) ventana.erase(0, 1);
    if (ventana == marca) break;
    suma += static_cast<signed char>(c);
  }
  return true;
}

std::string Codigo::ficheroLibreria(unsigned char modo) {
  switch (modo) {
    case 0: return "codVat.clc";
    case 2: return "codDun.clc";
    case 4: return "codMur.clc";
    default: return {};
  }
}

bool Codigo::guardarCodigoLibreria(unsigned char modo) {
  const std::string fichero = ficheroLibreria(modo);
  if (fichero.empty()) {
    avisarSalida("El fichero de Codigo NO SE PUDO ABRIR.\n");
    return false;
  }
  if (!tieneClaves_ || faltaFichero_) return false;
  return plataforma::escribirTexto(carpetas->dameRutaLibreria(fichero),
                                   "\nCODLIBCTE = " + textoCodigo(suma * claves_.escala, '.') + "\n");
}

bool Codigo::sellarFichero(const std::string& ruta, const std::string& tipo) {
  if (!tieneClaves_ || faltaFichero_ || ruta.empty() || !plataforma::existeFichero(ruta)) return false;
  if (tieneCodigoDelPrograma(ruta)) return false;
  std::string texto;
  {
    double factor = 0;
    if (tipo == "CTE" || tipo == "SORN") factor = claves_.factorCTE;
    else if (tipo == "TEMUDARO") factor = claves_.factorTemudaro;
    else if (tipo == "PLM") factor = claves_.factorPLM;
    if (factor != 0) texto = textoCodigo(suma * factor, '.');
  }
  return plataforma::anadirTexto(ruta, "\n$CODE = " + texto + "\n");
}

namespace {

// The stored value of the key, as the keyword reader finds it; empty when
// the file or the key is missing.
std::string leerClave(const std::string& ruta, const std::string& clave) {
  LeerBDL bdl(ruta);
  std::string valor;
  if (!bdl.tieneTexto() || bdl.leerTexto(clave, valor) != 0) return {};
  if (valor.size() >= 2 && valor.front() == '"' && valor.back() == '"') valor = valor.substr(1, valor.size() - 2);
  return valor;
}

} // namespace

void Codigo::leerCodigoLibreria(unsigned char modo) {
  const std::string fichero = ficheroLibreria(modo);
  if (fichero.empty()) {
    avisarSalida("El fichero de Codigo NO SE PUDO ABRIR.\n");
    return;
  }
  codigo = adaptarSeparador(leerClave(carpetas->dameRutaLibreria(fichero), "CODLIBCTE "),
                            plataforma::separadorDecimal());
}

void Codigo::leerCodigoFichero(const std::string& ruta) {
  if (ruta.empty()) return;
  codigo = adaptarSeparador(leerClave(ruta, "$CODE "), plataforma::separadorDecimal());
}

bool Codigo::coincide() const {
  if (!tieneClaves_ || faltaFichero_ || codigo.empty()) return false;
  return codigo == textoCodigo(suma * claves_.escala, plataforma::separadorDecimal());
}

bool Codigo::comprobarInforme(const std::string& informe) {
  const auto pdf = plataforma::buscarFichero(carpetas->dameRutaDocumentos(informe + ".PDF"));
  const auto clc = plataforma::buscarFichero(carpetas->dameRutaDocumentos(informe + ".CLC"));
  if (!pdf || !clc) return false;
  inspectorPDF codigoInforme;
  codigoInforme.calcularCodigo(pdf->string());
  return codigoInforme.esValido(clc->string());
}

std::string Codigo::listaMeteo(unsigned char idioma) {
  if (idioma == 0 || idioma == 1) return "METEOCOD";
  if (idioma == 2) return "METEOCODCHILE";
  return {};
}

std::string Codigo::textoMeteo(double s, char separador) const {
  const double v = (s * claves_.factorMeteo1 - claves_.desplazamientoMeteo) * claves_.factorMeteo2;
  std::string t = plataforma::formatoC("%.1f", v);
  if (separador != '.') {
    const std::size_t p = t.find('.');
    if (p != std::string::npos) t[p] = separador;
  }
  return t;
}

bool Codigo::crearListaMeteo(unsigned char idioma) {
  const std::string lista = listaMeteo(idioma);
  if (lista.empty() || !tieneClaves_) return false;
  std::vector<std::string> ficheros, nombres;
  Ciudad* ciudades = Ciudad::dameInstancia();
  ciudades->listarAtributo("Fichero", ficheros);
  ciudades->listarAtributo("Ciudad", nombres);
  Ciudad::liberar();
  std::string texto;
  for (std::size_t i = 0; i < nombres.size() && i < ficheros.size(); ++i) {
    faltaFichero_ = false;
    const double s = sumarFichero(carpetas->dameRutaMeteorologia(ficheros[i]));
    if (faltaFichero_) continue;  // no code: its check fails
    texto += "\n" + nombres[i] + " = " + textoMeteo(s, '.');
  }
  faltaFichero_ = false;
  texto += "\n";
  return plataforma::escribirTexto(carpetas->dameRutaLibreria(lista), texto);
}

bool Codigo::verificarMeteo(const std::string& localidad, const std::string& fichero, unsigned char idioma) {
  const std::string lista = listaMeteo(idioma);
  std::string texto;
  if (lista.empty() || !tieneClaves_ || localidad.empty() ||
      !plataforma::leerTexto(carpetas->dameRutaLibreria(lista), texto))
    return false;
  // The first line of the locality: its name, " = ", its code.
  std::istringstream lineas(texto);
  std::string linea, almacenado;
  bool encontrado = false;
  while (!encontrado && std::getline(lineas, linea)) {
    const std::size_t igual = linea.rfind(" = ");
    if (igual == std::string::npos || sinBlancos(linea.substr(0, igual)) != localidad) continue;
    almacenado = sinBlancos(linea.substr(igual + 3));
    encontrado = true;
  }
  double valor = 0;
  std::string conPunto = almacenado;
  for (char& c : conPunto) {
    if (c == ',') c = '.';
  }
  if (!encontrado || !plataforma::convertirDoubleC(conPunto, valor)) return false;
  const char separador = plataforma::separadorDecimal();
  faltaFichero_ = false;
  const double s = sumarFichero(carpetas->dameRutaMeteorologia(fichero));
  if (faltaFichero_ || fichero.empty()) return false;
  return adaptarSeparador(almacenado, separador) == textoMeteo(s, separador);
}

void Codigo::dameAtributo(const std::string& nombre, std::string& valor) {
  if (nombre == "Codigo") valor = codigo;
}

std::string Codigo::adaptarSeparador(std::string texto, char separador) {
  if (texto.find(separador) != std::string::npos) return texto;
  const char otro = separador == ',' ? '.' : separador == '.' ? ',' : '\0';
  if (otro == '\0') return texto;
  const std::size_t p = texto.find(otro);
  if (p != std::string::npos) texto[p] = separador;
  return texto;
}

std::string Codigo::textoCodigo(double valor, char separador) {
  if (!std::isfinite(valor)) return {};
  if (valor == 0) return "0";
  // The 15 significant digits and the decimal exponent.
  const std::string e = plataforma::formatoC("%.14e", valor);
  const bool negativo = e.front() == '-';
  const std::size_t marcaE = e.find('e');
  std::string digitos;
  for (std::size_t i = negativo ? 1 : 0; i < marcaE; ++i) {
    if (e[i] != '.') digitos += e[i];
  }
  const int exponente = std::stoi(e.substr(marcaE + 1));
  while (digitos.size() > 1 && digitos.back() == '0') digitos.pop_back();

  std::string t = negativo ? "-" : "";
  if (exponente >= 15 || std::fabs(valor) < 0.00001) {
    t += digitos.substr(0, 1);
    if (digitos.size() > 1) t += separador + digitos.substr(1);
    t += "E" + std::to_string(exponente);
    return t;
  }
  if (exponente < 0) {
    t += "0";
    t += separador;
    t += std::string(static_cast<std::size_t>(-exponente - 1), '0') + digitos;
    return t;
  }
  const std::size_t enteros = static_cast<std::size_t>(exponente) + 1;
  if (digitos.size() <= enteros) {
    t += digitos + std::string(enteros - digitos.size(), '0');
  } else {
    t += digitos.substr(0, enteros);
    t += separador;
    t += digitos.substr(enteros);
  }
  return t;
}
