#include "platform/Ficheros.h"

#include "platform/Codificacion.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include <cerrno>
#include <utility>
#include <vector>

#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plataforma {
namespace {

std::string minusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
  });
  return s;
}

// The entry of carpeta named nombre, compared without regard to case.
std::optional<fs::path> buscarEnCarpeta(const fs::path& carpeta, const fs::path& nombre) {
  std::error_code ec;
  const fs::path exacto = carpeta / nombre;
  if (fs::exists(exacto, ec)) return exacto;
  const std::string buscado = minusculas(nombre.string());
  const fs::path dir = carpeta.empty() ? fs::path(".") : carpeta;
  fs::directory_iterator it(dir, ec), fin;
  if (ec) return std::nullopt;
  for (; it != fin; it.increment(ec)) {
    if (ec) return std::nullopt;
    if (minusculas(it->path().filename().string()) == buscado) return carpeta / it->path().filename();
  }
  return std::nullopt;
}

} // namespace

fs::path rutaLocal(std::string_view ruta) {
  std::string s(ruta);
  std::replace(s.begin(), s.end(), '\\', '/');
  return fs::path(s);
}

std::optional<fs::path> buscarRuta(const fs::path& ruta) {
  std::error_code ec;
  if (ruta.empty()) return std::nullopt;
  if (fs::exists(ruta, ec)) return ruta;
  fs::path actual = ruta.has_root_path() ? ruta.root_path() : fs::path();
  for (const auto& parte : ruta.relative_path()) {
    if (parte.empty()) continue;
    if (parte == "." || parte == "..") {
      actual /= parte;
      continue;
    }
    auto hallado = buscarEnCarpeta(actual, parte);
    if (!hallado) return std::nullopt;
    actual = *hallado;
  }
  return actual;
}

fs::path rutaParaLeer(std::string_view ruta) {
  const fs::path local = rutaLocal(ruta);
  auto hallado = buscarRuta(local);
  return hallado ? *hallado : local;
}

fs::path rutaParaEscribir(std::string_view ruta) {
  const fs::path local = rutaLocal(ruta);
  if (auto hallado = buscarRuta(local)) return *hallado;
  if (local.has_parent_path()) {
    if (auto carpeta = buscarRuta(local.parent_path())) return *carpeta / local.filename();
  }
  return local;
}

namespace {

// The test hook of the programs' failures (see Ficheros.h): whether this
// process was asked to end at this read or write of that file.
bool pideMorir(std::string_view accion, const fs::path& ruta) {
  static const std::string pedido = [] {
    const char* v = std::getenv("VATRO_PRUEBA_MORIR");
    return std::string(v ? v : "");
  }();
  if (pedido.size() <= accion.size() || pedido.compare(0, accion.size(), accion) != 0 ||
      pedido[accion.size()] != ':')
    return false;
  return minusculas(ruta.filename().string()) == minusculas(pedido.substr(accion.size() + 1));
}

[[noreturn]] void morir() {
  ::raise(SIGKILL);
  std::abort();
}

} // namespace

bool recorrerFichero(std::string_view ruta, const std::function<void(std::string_view)>& parte,
                     std::size_t bloque) {
  if (ruta.empty() || bloque == 0) return false;
  if (pideMorir("leer", rutaLocal(ruta))) morir();
  const int fd = ::open(rutaParaLeer(ruta).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  std::vector<char> datos(bloque);
  bool bien = true;
  for (;;) {
    const ssize_t n = ::read(fd, datos.data(), bloque);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      bien = n == 0;
      break;
    }
    parte({datos.data(), static_cast<std::size_t>(n)});
  }
  ::close(fd);
  return bien;
}

bool leerBytes(std::string_view ruta, std::string& bytes) {
  std::string leido;
  if (!recorrerFichero(ruta, [&](std::string_view b) { leido.append(b); })) return false;
  bytes = std::move(leido);
  return true;
}

namespace {

thread_local int ultimoErrorEscritura = 0;

// The installation's folder as given and with its links resolved.
struct Instalacion {
  fs::path dada, real;
};

Instalacion& instalacion() {
  static Instalacion i = [] {
    Instalacion d;
    std::error_code ec;
    d.dada = fs::absolute(carpetaEjecutable(), ec).lexically_normal();
    d.real = fs::weakly_canonical(d.dada, ec);
    return d;
  }();
  return i;
}

// Whether `ruta` (normalised, absolute) lies in the folder `carpeta`.
bool dentroDe(const fs::path& ruta, const fs::path& carpeta) {
  if (carpeta.empty()) return false;
  auto r = ruta.begin();
  for (auto c = carpeta.begin(); c != carpeta.end(); ++c, ++r) {
    if (c->empty() && std::next(c) == carpeta.end()) break;  // the trailing separator
    if (r == ruta.end() || *r != *c) return false;
  }
  return true;
}

bool fallo() {
  ultimoErrorEscritura = errno != 0 ? errno : EIO;
  return false;
}

// Writes the bytes to the file, truncated or appended to; errno kept on a
// failure.  A file-size limit is a failed write (EFBIG), not a signal.
bool escribirEn(const fs::path& ruta, std::string_view bytes, bool anadir) {
  errno = 0;
  if (saleDeInstalacion(ruta)) {
    errno = ELOOP;
    return fallo();
  }
  const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (anadir ? O_APPEND : O_TRUNC), 0666);
  if (fd < 0) return fallo();
  // The test hook ends the process halfway through the file.
  const bool morirAMitad = pideMorir("escribir", ruta);
  std::size_t hecho = 0;
  while (hecho < bytes.size()) {
    const std::size_t hasta = morirAMitad ? std::max<std::size_t>(bytes.size() / 2, 1) : bytes.size();
    if (hecho >= hasta) morir();
    const ssize_t n = ::write(fd, bytes.data() + hecho, hasta - hecho);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      const int e = errno;
      ::close(fd);
      errno = e;
      return fallo();
    }
    hecho += static_cast<std::size_t>(n);
  }
  if (morirAMitad) morir();
  if (::close(fd) != 0) return fallo();
  return true;
}

} // namespace

void ponCarpetaInstalacion(const fs::path& carpeta) {
  std::error_code ec;
  Instalacion& i = instalacion();
  i.dada = fs::absolute(carpeta, ec).lexically_normal();
  i.real = fs::weakly_canonical(i.dada, ec);
}

bool saleDeInstalacion(const fs::path& ruta) {
  const Instalacion& i = instalacion();
  std::error_code ec;
  const fs::path absoluta = fs::absolute(ruta, ec).lexically_normal();
  if (ec || (!dentroDe(absoluta, i.dada) && !dentroDe(absoluta, i.real))) return false;
  const fs::path real = fs::weakly_canonical(absoluta, ec);
  return !ec && !dentroDe(real, i.real);
}

int errorEscritura() { return ultimoErrorEscritura; }
void olvidarErrorEscritura() { ultimoErrorEscritura = 0; }
void anotarErrorEscritura(int error) { ultimoErrorEscritura = error != 0 ? error : EIO; }

bool esFaltaDeEspacio(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

std::string causaErrorEscritura(int error) {
  if (error == ENOSPC || error == EDQUOT) return "el disco está lleno";
  if (error == EFBIG) return "el fichero supera el tamaño máximo permitido";
  if (error == ELOOP) return "es un enlace a un fichero fuera de la instalación";
  if (error == 0) return "error de escritura";
  return std::error_code(error, std::generic_category()).message();
}

bool escribirBytes(std::string_view ruta, std::string_view bytes) {
  return escribirEn(rutaParaEscribir(ruta), bytes, false);
}

bool leerTexto(std::string_view ruta, std::string& texto) {
  std::string bytes;
  if (!leerBytes(ruta, bytes)) return false;
  texto = finesDeLineaLF(aTextoInterno(bytes));
  return true;
}

bool escribirTexto(std::string_view ruta, std::string_view texto) {
  return escribirBytes(ruta, utf8ACp1252(finesDeLineaCRLF(finesDeLineaLF(texto))));
}

bool anadirTexto(std::string_view ruta, std::string_view texto) {
  return escribirEn(rutaParaEscribir(ruta), utf8ACp1252(finesDeLineaCRLF(finesDeLineaLF(texto))), true);
}

bool existeFichero(std::string_view ruta) { return buscarFichero(ruta).has_value(); }

std::string rutaLineaComandos(const std::vector<std::string>& argumentos, const fs::path& carpeta) {
  std::string texto;
  for (std::size_t i = 1; i < argumentos.size(); ++i) {
    if (i > 1) texto += ' ';
    texto += argumentos[i];
  }
  if (texto.empty() || carpeta.empty()) return texto;
  const fs::path ruta = rutaLocal(texto);
  return ruta.is_absolute() ? texto : (carpeta / ruta).lexically_normal().string();
}

fs::path rutaEjecutable() {
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : p;
}

fs::path carpetaEjecutable() { return rutaEjecutable().parent_path(); }

} // namespace plataforma
