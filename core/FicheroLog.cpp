#include "core/FicheroLog.h"

#include "core/ObjetosProyecto.h"

#include <algorithm>
#include <cstdint>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "platform/Ficheros.h"


namespace {

// Keys of the file, in the order of the kinds and of the file, padded to ten characters.
constexpr const char* kClaves[] = {"EDIFICIO  ", "PLANTA    ", "ESPACIO   ", "MUROEXT   ",
                                   "MUROINT   ", "MUROCT    ", "MUROTR    ", "VENTANA   ",
                                   "HUECO     ", "CONDICION "};

constexpr const char* kCabecera = "**** LISTA DE ERRORES **** ";
constexpr const char* kCierre = "**************************";

// The code points of a UTF-8 text (a malformed byte stands for itself).
std::u32string puntosDeCodigo(std::string_view s) {
  std::u32string r;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
      r += char32_t(b);
      ++i;
      continue;
    }
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    bool bien = true;
    for (int k = 1; k < n; ++k) {
      const auto t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) bien = false;
      c = (c << 6) | (t & 0x3F);
    }
    if (!bien) {
      r += char32_t(b);
      ++i;
      continue;
    }
    r += c;
    i += n;
  }
  return r;
}

char32_t minuscula(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

// The primary weight of a lower-case character in Spanish order: accents
// do not count, and ñ is a letter of its own after n.
std::uint32_t peso(char32_t c) {
  auto letra = [](char b) { return std::uint32_t(b) * 2; };
  switch (c) {
    case U'á': case U'à': case U'â': case U'ä': case U'ã': case U'å': return letra('a');
    case U'é': case U'è': case U'ê': case U'ë': return letra('e');
    case U'í': case U'ì': case U'î': case U'ï': return letra('i');
    case U'ó': case U'ò': case U'ô': case U'ö': case U'õ': return letra('o');
    case U'ú': case U'ù': case U'û': case U'ü': return letra('u');
    case U'ç': return letra('c');
    case U'ý': case U'ÿ': return letra('y');
    case U'ñ': return letra('n') + 1;
    default: return std::uint32_t(c) * 2;
  }
}

bool antes(const std::string& a, const std::string& b) {
  std::u32string x = puntosDeCodigo(a), y = puntosDeCodigo(b);
  std::transform(x.begin(), x.end(), x.begin(), minuscula);
  std::transform(y.begin(), y.end(), y.begin(), minuscula);
  const bool primario = std::lexicographical_compare(
      x.begin(), x.end(), y.begin(), y.end(),
      [](char32_t p, char32_t q) { return peso(p) < peso(q); });
  if (primario) return true;
  const bool primarioInverso = std::lexicographical_compare(
      y.begin(), y.end(), x.begin(), x.end(),
      [](char32_t p, char32_t q) { return peso(p) < peso(q); });
  if (primarioInverso) return false;
  return x < y;
}

} // namespace

bool FicheroLog::antesEnLista(const std::string& a, const std::string& b) { return antes(a, b); }

namespace {

bool igualesSinMayusculas(const std::string& a, const std::string& b) {
  return !antes(a, b) && !antes(b, a);
}

} // namespace

FicheroLog* FicheroLog::dameInstancia() {
  return ObjetosProyecto::actual().obtener<FicheroLog>([] {
    Directorios::dameInstancia();
    Idioma::dameInstancia();
    Error::dameInstancia();
    auto* log = new FicheroLog();
    log->inicializar();
    return log;
  });
}

void FicheroLog::destruirInstancia() { ObjetosProyecto::actual().destruir<FicheroLog>(); }

int FicheroLog::claseDe(int tipo) {
  switch (tipo) {
    case 0: return EDIFICIO;
    case 1: return PLANTA;
    case 2: return ESPACIO;
    case 3: return MUROEXT;
    case 4: return VENTANA;
    case 5: return MUROINT;
    case 6: return MUROCT;
    case 8: return MUROEXT;
    case 16: return HUECO;
    case 36: return CONDICION;
    case 41: return MUROTR;
    default: return -1;
  }
}

void FicheroLog::inicializar() {
  nombreFichero_ = kNombreFichero;
  estados_.fill(kBien);
  examinados_.fill(false);
  errores_.clear();
  escribir();
}

std::string FicheroLog::texto() const {
  std::string t;
  for (int k = 0; k < kNumClases; ++k) t += std::string(kClaves[k]) + "=" + estados_[k] + "\n";
  t += "\n";
  t += kCabecera;
  t += "\n";
  for (const std::string& e : errores_) t += e + "\n";
  t += kCierre;
  return t;
}

void FicheroLog::escribir() {
  if (nombreFichero_.empty()) return;
  const std::string ruta = Directorios::dameInstancia()->dameRutaTemporal(nombreFichero_);
  if (!plataforma::escribirTexto(ruta, texto()))
    Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, nombreFichero_);
}

void FicheroLog::ponEstado(int tipo, std::string_view estado) {
  const int c = claseDe(tipo);
  if (c < 0) return;
  examinados_[c] = true;
  if (estado == kMal) estados_[c] = kMal;
}

void FicheroLog::anadirError(int tipo, std::string_view texto) {
  std::string prefijo;
  switch (tipo) {
    case 0: prefijo = "EDIFICIO: "; break;
    case 1: prefijo = "PLANTA: "; break;
    case 2: prefijo = "ESPACIO: "; break;
    case 3: prefijo = "MURO EXTERIOR: "; break;
    case 4: prefijo = "VENTANA: "; break;
    case 5: prefijo = "MURO INTERIOR: "; break;
    case 6: prefijo = "MURO CONT TER: "; break;
    case 7: prefijo = "SOMBRA: "; break;
    case 8: prefijo = "MURO EXTERIOR: "; break;
    case 10: prefijo = "VIDRIO: "; break;
    case 11: prefijo = "MARCO: "; break;
    case 12: prefijo = "CERRAMIENTO: "; break;
    case 13: prefijo = "MATERIAL: "; break;
    case 16:
      prefijo = Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno ? "VANO: " : "HUECO: ";
      break;
    case 36: prefijo = "CONDICIÓN OPERACIÓN: "; break;
    case 41: prefijo = "MURO TROMBE: "; break;
    default: break;
  }
  std::string linea = prefijo + std::string(texto);
  if (captura_) captura_->push_back(linea);
  const auto donde = std::lower_bound(errores_.begin(), errores_.end(), linea, antes);
  if (donde == errores_.end() || !igualesSinMayusculas(*donde, linea))
    errores_.insert(donde, std::move(linea));
  escribir();
}

FicheroLog::Captura::Captura() : anterior_(FicheroLog::dameInstancia()->captura_) {
  FicheroLog::dameInstancia()->captura_ = &lineas_;
}

FicheroLog::Captura::~Captura() { FicheroLog::dameInstancia()->captura_ = anterior_; }

void FicheroLog::leer() {
  LeerBDL lector(Directorios::dameInstancia()->dameRutaTemporal(nombreFichero_));
  for (int k = 0; k < kNumClases; ++k) {
    std::string clave = kClaves[k];
    clave = clave.substr(0, clave.find(' ') + 1);  // "EDIFICIO ", as the reader merges blanks
    std::string valor;
    if (lector.leerTexto(clave, valor) == 0) estados_[k] = valor;
  }
}

bool FicheroLog::esCorrecto() const {
  for (int k = 0; k < kNumClases; ++k) {
    if (examinados_[k] && estados_[k] == kMal) return false;
  }
  return true;
}

std::string FicheroLog::dameEstado(int tipo) const {
  const int c = claseDe(tipo);
  return c < 0 ? std::string() : estados_[c];
}
