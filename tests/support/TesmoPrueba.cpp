// A database manager for the tests of the library hand-off.  It is started
// like the real one, with the library file's path as its one argument, and
// does to that file what "tesmo.modo" beside the program says in its first
// line:
//   "NO"    leaves the file as it is (closed without changes);
//   "SI"    saves it changed: "CAMBIO = NO" becomes "CAMBIO = SI" and the
//           lines after the first of "tesmo.modo" are added at its end;
//   "ROTO"  leaves the file cut in the middle of its first record;
//   "BORRA" removes the file.
// Exit code 0, or 2 when it cannot do what it is told.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

bool leer(const fs::path& ruta, std::string& texto) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return false;
  texto.assign(std::istreambuf_iterator<char>(f), {});
  return true;
}

bool escribir(const fs::path& ruta, const std::string& texto) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f << texto;
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const fs::path fichero = argv[1];
  std::string orden;
  if (!leer(fs::path(argv[0]).parent_path() / "tesmo.modo", orden)) return 2;
  const std::size_t fin = orden.find('\n');
  std::string modo = orden.substr(0, fin);
  if (!modo.empty() && modo.back() == '\r') modo.pop_back();
  const std::string anadido = fin == std::string::npos ? std::string() : orden.substr(fin + 1);

  std::string texto;
  if (modo == "BORRA") return fs::remove(fichero) ? 0 : 2;
  if (!leer(fichero, texto)) return 2;
  if (modo == "NO") return 0;
  if (modo == "SI") {
    const std::size_t p = texto.find("CAMBIO = NO");
    if (p == std::string::npos) return 2;
    texto.replace(p, 11, "CAMBIO = SI");
    return escribir(fichero, texto + anadido) ? 0 : 2;
  }
  if (modo == "ROTO") {
    // Up to the first record's second line: a record without its end.
    const std::size_t r = texto.find("\" = ");
    const std::size_t corte = r == std::string::npos ? std::string::npos : texto.find('\n', texto.find('\n', r) + 1);
    if (corte == std::string::npos) return 2;
    return escribir(fichero, texto.substr(0, corte + 1)) ? 0 : 2;
  }
  return 2;
}
