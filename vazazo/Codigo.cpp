#include "vazazo/Codigo.h"

#include <sys/stat.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "core/Directorios.h"
#include "core/LeerBDL.h"
#include "model/project/Ciudad.h"
#include "platform/Codificacion.h"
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
// The Chilean edition's own files: its use profiles, defaults, limit table,
// pictures and weather list.
constexpr const char* kFicherosChile[] = {"CONDCL.lib",  "defectos.inp", "vChile.jpg",        "zivoviz.ico",
                                          "parEnt3.jpg", "solEnt1.jpg",  "tecEnt1.jpg",       "Tablas(Chile).dat",
                                          "METEOCODCHILE"};

void avisarSalida(const std::string& linea) {
  std::printf("\n%s", linea.c_str());
  std::fflush(stdout);
}

std::string sinBlancos(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The main program's code line: "$CODE = " and 32 upper-case hexadecimal
// digits (a byte-sum code is a decimal number), found as the program finds
// it, at the first "$CODE = " of the file; read in blocks, a regular file
// only.
bool tieneCodigoDelPrograma(const std::string& ruta) {
  constexpr std::string_view linea = "$CODE = ";
  constexpr std::size_t kLongitud = 32;
  std::string ventana, codigo;
  bool hallada = false;
  Codigo::recorrerFichero(ruta, [&](std::string_view bytes) {
    for (char c : bytes) {
      if (hallada) {
        if (codigo.size() < kLongitud) codigo += c;
        continue;
      }
      ventana += c;
      if (ventana.size() > linea.size()) ventana.erase(0, 1);
      hallada = ventana == linea;
    }
  });
  if (codigo.size() != kLongitud) return false;
  for (char c : codigo)
    if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'A' || c > 'F')) return false;
  return true;
}

} // namespace

Codigo::Codigo(const std::string& nombre) : ObjetoBase(nombre), carpetas(Directorios::dameInstancia()) {
  tieneClaves_ = ClavesCodigos::leer(claves_);
}

Codigo::~Codigo() { Directorios::destruirInstancia(); }

bool Codigo::recorrerFichero(const std::string& ruta, const std::function<void(std::string_view)>& parte) {
  // Only a regular file: a FIFO or a device would never end (or never
  // open), a folder has no bytes.  In blocks, whatever the file's size.
  return plataforma::recorrerFichero(ruta, parte);
}

bool Codigo::esFicheroRegular(const std::string& ruta) {
  struct stat st {};
  return !ruta.empty() && ::stat(plataforma::rutaParaLeer(ruta).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Codigo::recorrerComoTexto(const std::string& ruta, const std::function<void(std::string_view)>& parte) {
  // Carriage returns dropped, a byte 26 ends the text.
  std::string texto;
  bool fin = false;
  return recorrerFichero(ruta, [&](std::string_view bytes) {
    if (fin) return;
    texto.clear();
    for (char c : bytes) {
      if (c == 26) {
        fin = true;
        break;
      }
      if (c != '\r') texto += c;
    }
    parte(texto);
  });
}

double Codigo::sumarFichero(const std::string& ruta) {
  double s = 0;
  const bool leido = recorrerComoTexto(ruta, [&](std::string_view bytes) {
    for (char c : bytes) {
      const auto b = static_cast<unsigned char>(c);
      if (b == 255) continue;
      caracter = c;
      s += static_cast<signed char>(c);
    }
  });
  if (!leido) {
    avisarSalida("No se puede abrir el fichero " + ruta + "\n");
    faltaFichero_ = true;
    return -1;
  }
  return s;
}

std::vector<std::string> Codigo::ficherosInstalacion(unsigned char modo) {
  std::vector<std::string> lista;
  if (modo == 2) {
    lista.assign(std::begin(kFicherosChile), std::end(kFicherosChile));
    return lista;
  }
  lista.assign(std::begin(kFicherosLibreria), std::end(kFicherosLibreria));
  if (modo == 4) lista.insert(lista.end(), std::begin(kFicherosMurvane), std::end(kFicherosMurvane));
  return lista;
}

double Codigo::sumarLista(const std::vector<std::string>& ficheros) {
  double s = 0;
  for (const std::string& f : ficheros) s += sumarFichero(carpetas->dameRutaLibreria(f));
  return s;
}

double Codigo::sumarFicherosLibreria(unsigned char modo) {
  suma += sumarLista(ficherosInstalacion(modo == 2 ? 0 : modo));
  return suma;
}

double Codigo::sumarFicherosChile() {
  suma = sumarLista(ficherosInstalacion(2));
  return suma;
}

bool Codigo::sumarHastaMarca(const std::string& ruta, const std::string& tipo) {
  const std::string marca = ClavesCodigos::kMarcaFinDatos;
  std::string ventana;
  bool enMarca = false;
  const bool leido = recorrerComoTexto(ruta, [&](std::string_view bytes) {
    for (char c : bytes) {
      if (enMarca) return;
      caracter = c;
      ventana += c;
      if (ventana.size() > marca.size()) ventana.erase(0, 1);
      if (ventana == marca) {
        enMarca = true;
        return;
      }
      suma += static_cast<signed char>(c);
    }
  });
  if (!leido) {
    avisarSalida("El fichero NO SE PUDO ABRIR.\n");
    faltaFichero_ = true;
    return false;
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
  if (!Codigo::esFicheroRegular(ruta)) return {};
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

namespace {

// The stamp's value as the keyword reader finds the key "$CODE " in the
// whole file read as text, taken byte by byte so that a file of any size
// is read in the same memory.  The text as the reader sees it: a leading
// byte-order mark dropped, every line end a "\n", runs of spaces one space
// and each line end " \n ".  The key is its first occurrence not preceded
// by a keyword character and followed by blanks and "="; after up to 100
// spaces the value is a quoted text (to its closing quote, or with no
// closing quote to its line's end) or a word up to a space or line end.  A
// file that is no valid UTF-8 is Windows-1252, as the reader converts it.
class LectorSello {
 public:
  void anadir(std::string_view bytes) {
    validar(bytes);
    for (char c : bytes) {
      if (inicio_.size() < 3 && !inicioVisto_) {
        inicio_ += c;
        if (inicio_.size() == 3) soltarInicio();
        continue;
      }
      byte(c);
    }
  }

  std::string valor() {
    soltarInicio();
    if (!resto_.empty()) utf8_ = false;  // a sequence cut by the file's end
    std::string v;
    switch (fase_) {
      case Fase::palabra:
      case Fase::hecho:
      case Fase::cerrada:  // a quoted text comes without its quotes
        if (valorCortado_) return {};
        v = valor_;
        break;
      case Fase::comillas: {  // no closing quote: the value ends with its line, its quote kept
        if (lineaCortada_) return {};
        v = "\"" + linea_;
        const std::size_t a = v.find_first_not_of(" \n\t\r"), b = v.find_last_not_of(" \n\t\r");
        v = v.substr(a, b - a + 1);
        break;
      }
      default:
        break;
    }
    // A zero byte is no character of a code: a stamped file padded with
    // zeros, or a value cut at its length, has no code that can be read.
    if (v.find('\0') != std::string::npos) return {};
    return utf8_ ? v : plataforma::cp1252AUtf8(v);
  }

 private:
  enum class Fase { buscar, trasClave, igual, palabra, comillas, cerrada, hecho };
  static constexpr std::string_view kClave = "$CODE ";
  static constexpr std::size_t kLargo = 1 << 16;  // a code is a few digits: a longer value is none

  static bool esCaracterClave(char c) {
    return !(c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '"' || c == '=' || c == '(' || c == ')' ||
             c == ',' || c == '\0');
  }

  void soltarInicio() {
    if (inicioVisto_) return;
    inicioVisto_ = true;
    if (inicio_ == "\xEF\xBB\xBF") return;
    for (char c : inicio_) byte(c);
  }

  // Whether the file so far is valid UTF-8: each block with the sequence
  // the last one left unfinished.
  void validar(std::string_view bytes) {
    if (!utf8_) return;
    trozo_.assign(resto_);
    trozo_.append(bytes);
    std::size_t corte = trozo_.size();
    for (std::size_t k = 1; k <= 3 && k <= trozo_.size(); ++k) {
      const auto b = static_cast<unsigned char>(trozo_[trozo_.size() - k]);
      if (b < 0x80) break;
      if (b < 0xC0) continue;
      const std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
      if (n > k) corte = trozo_.size() - k;
      break;
    }
    resto_.assign(trozo_, corte);
    trozo_.resize(corte);
    utf8_ = plataforma::esUtf8Valido(trozo_);
  }

  // One byte of the file: line ends as text reading gives them.
  void byte(char c) {
    if (c == '\r') {
      normalizado('\n');
      trasCR_ = true;
      return;
    }
    if (c == '\n' && trasCR_) {
      trasCR_ = false;
      return;
    }
    trasCR_ = false;
    normalizado(c);
  }

  void normalizado(char c) {
    if (c == '\n') {
      caracter(' ');
      caracter('\n');
      caracter(' ');
    } else if (c != ' ' || ultimo_ != ' ') {
      caracter(c);
    }
  }

  // One character of the text the reader searches.
  void caracter(char c) {
    ultimo_ = c;
    ventana_ += c;
    if (ventana_.size() > kClave.size() + 1) ventana_.erase(0, 1);
    switch (fase_) {
      case Fase::buscar:
        if (ventana_.size() >= kClave.size() && ventana_.compare(ventana_.size() - kClave.size(), kClave.size(), kClave) == 0 &&
            (ventana_.size() == kClave.size() || !esCaracterClave(ventana_.front())))
          fase_ = Fase::trasClave;
        break;
      case Fase::trasClave:
        if (c == '=') fase_ = Fase::igual;
        else if (c != ' ' && c != '\t') fase_ = Fase::buscar;
        break;
      case Fase::igual:
        if (c == ' ' && espacios_ < 100) {
          ++espacios_;
          break;
        }
        if (c == '"') {
          fase_ = Fase::comillas;
          break;
        }
        fase_ = Fase::palabra;
        [[fallthrough]];
      case Fase::palabra:
        if (c == ' ' || c == '\n') fase_ = Fase::hecho;
        else anadirHasta(valor_, c, valorCortado_);
        break;
      case Fase::comillas:
        if (c == '"') {
          fase_ = Fase::cerrada;
          break;
        }
        anadirHasta(valor_, c, valorCortado_);
        if (c == '\n') lineaCerrada_ = true;
        else if (!lineaCerrada_) anadirHasta(linea_, c, lineaCortada_);
        break;
      case Fase::cerrada:
      case Fase::hecho:
        break;
    }
  }

  // One more character of a value, which beyond its length is cut.
  static void anadirHasta(std::string& s, char c, bool& cortado) {
    if (s.size() < kLargo) s += c;
    else cortado = true;
  }

  Fase fase_ = Fase::buscar;
  std::string inicio_, ventana_, valor_, linea_, resto_, trozo_;
  bool inicioVisto_ = false, trasCR_ = false, lineaCerrada_ = false, utf8_ = true;
  bool valorCortado_ = false, lineaCortada_ = false;
  char ultimo_ = '\0';
  int espacios_ = 0;
};

} // namespace

std::string Codigo::leerSello(const std::string& ruta) {
  LectorSello lector;
  if (!recorrerFichero(ruta, [&](std::string_view bytes) { lector.anadir(bytes); })) return {};
  return lector.valor();
}

void Codigo::leerCodigoFichero(const std::string& ruta) {
  if (ruta.empty()) return;
  codigo = adaptarSeparador(leerSello(ruta), plataforma::separadorDecimal());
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
  if (lista.empty() || !tieneClaves_ || localidad.empty() || !esFicheroRegular(carpetas->dameRutaLibreria(lista)) ||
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
