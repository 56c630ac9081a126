#pragma once
// The check of a project before its export to the sibling program: what
// the sibling's input cannot take, as message texts in two lists.  Errors
// stop the export; warnings name elements the export leaves out.  Names
// are at most 32 characters (30 for the elements of a space), constructions
// at most 9 materials, polygons at most 30 vertices; windows need a size
// and a frame that is not the whole opening, interior walls a neighbour.
// Lengths count the characters of the names as the files hold them
// (Windows-1252), not UTF-8 bytes.  The model is not changed.
#include <string>
#include <vector>

class Contenedor;

class inspectorExportacion {
 public:
  // The lists it walks, in its order; a null list is skipped.
  struct Listas {
    Contenedor* materiales = nullptr;        // the project's materials
    Contenedor* sombrasEdificio = nullptr;   // building shades
    Contenedor* cerramientos = nullptr;      // the project's constructions
    Contenedor* acristalamientos = nullptr;  // the project's glazings
    Contenedor* poligonos = nullptr;
    Contenedor* sombras = nullptr;           // fixed shades
    Contenedor* edificio = nullptr;
  };
  // The lists of the open project.
  static Listas listasProyecto();

  inspectorExportacion() = default;

  // Runs every check once over the project's lists (or the given ones) and
  // appends the messages; running it again appends them again.
  void comprobar();
  void comprobar(const Listas& listas);

  const std::vector<std::string>& dameErrores() const { return errores; }
  const std::vector<std::string>& dameAvisos() const { return avisos; }

  // The length of a name in characters of the files.
  static std::size_t longitud(const std::string& nombre);

 private:
  std::vector<std::string> errores;
  std::vector<std::string> avisos;
};
