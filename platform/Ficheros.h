#pragma once
// Files of the programs.  Stored paths may hold backslashes and file names
// are matched without regard to case, as on the system the files come from:
// every program file is found through buscarFichero and read or written
// through the text functions below, which convert at the file boundary.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plataforma {

namespace fs = std::filesystem;

// A stored path as a path of this system: backslashes become slashes.
fs::path rutaLocal(std::string_view ruta);

// The existing file or folder that the path names, each component matched
// without regard to case (exact matches first).  Empty when there is none.
std::optional<fs::path> buscarRuta(const fs::path& ruta);
inline std::optional<fs::path> buscarFichero(std::string_view ruta) { return buscarRuta(rutaLocal(ruta)); }

// The path to open for reading: the existing match, or the path itself.
fs::path rutaParaLeer(std::string_view ruta);
// The path to write to: an existing file of that name in any case is
// overwritten in place; otherwise the folder is matched and the name kept.
fs::path rutaParaEscribir(std::string_view ruta);

// Reads a regular file in blocks of the given size, handing each to
// `parte`; false when the path is no regular file (a FIFO, a device or a
// folder: it is opened without waiting for a writer and looked at before
// anything is read) or a read fails.
bool recorrerFichero(std::string_view ruta, const std::function<void(std::string_view)>& parte,
                     std::size_t bloque = std::size_t{1} << 16);

// A test hook of every program that reads and writes through these
// functions: started with VATRO_PRUEBA_MORIR = "leer:<name>" a process ends
// by SIGKILL as it comes to read a file of that name (matched without
// regard to case, the folder aside); with "escribir:<name>", halfway through
// writing one.  Tests give it to a child, never to themselves, to see what
// a child killed at that moment leaves.
//
// Whole regular files as bytes (false for anything else, as above).
bool leerBytes(std::string_view ruta, std::string& bytes);
bool escribirBytes(std::string_view ruta, std::string_view bytes);

// A program text file as UTF-8 with LF line ends (Windows-1252 or UTF-8,
// CR LF or LF on disk).
bool leerTexto(std::string_view ruta, std::string& texto);
// Writes a UTF-8 text as Windows-1252 with CR LF line ends.
bool escribirTexto(std::string_view ruta, std::string_view texto);
// Appends, with the same conversion.
bool anadirTexto(std::string_view ruta, std::string_view texto);

bool existeFichero(std::string_view ruta);

// The installation's folder.  Below it no write of these functions (nor of
// escribirEntero) follows a link, of the file or of a folder on its way,
// that leads outside it: such a write fails with ELOOP, its cause "es un
// enlace a un fichero fuera de la instalación", and nothing is written
// where the link leads.  Links inside the installation are followed.  The
// folders service names it as it reads "config.ini"; until then it is the
// running program's folder.
void ponCarpetaInstalacion(const fs::path& carpeta);
// Whether a write of that path would leave the installation by a link.
bool saleDeInstalacion(const fs::path& ruta);

// Why the last failed write of this thread failed (its errno; 0 when none
// failed since olvidarErrorEscritura).  Set by escribirBytes, escribirTexto,
// anadirTexto and escribirEntero.
int errorEscritura();
void olvidarErrorEscritura();
void anotarErrorEscritura(int error);
// A write's cause as a message gives it: "el disco está lleno" (ENOSPC,
// EDQUOT), "el fichero supera el tamaño máximo permitido" (EFBIG), "es un
// enlace a un fichero fuera de la instalación" (ELOOP), or the system's
// text.
std::string causaErrorEscritura(int error);
// Whether the cause is lack of room (a full disk, a quota, a size limit).
bool esFaltaDeEspacio(int error);

// The command line of a program: the words after its name joined by one
// blank (a path may hold blanks), a relative path taken from `carpeta`, the
// folder the program was started in (the programs work in their own folder
// afterwards); no words give an empty text.
std::string rutaLineaComandos(const std::vector<std::string>& argumentos, const fs::path& carpeta);

// Full path of the running executable and its folder.
fs::path rutaEjecutable();
fs::path carpetaEjecutable();

} // namespace plataforma
