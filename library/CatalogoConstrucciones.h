#pragma once
// The installation's standard catalogue ("BDCatalogo.bdc" in the library
// folder) as a project takes from it: a construction comes with the
// materials it names, a window type with its glazing and frame.  The
// construction or window type becomes the project's own item; the
// materials, glazings and frames it brings are marked catalogue items
// (LIBRARY = YES): the engine inputs leave them out and the engine and the
// reference generator take them from their copy of the catalogue, and the
// project reader checks them against it when the project is opened again.
//
// The catalogue tells the constructions' kinds apart by their group; a
// construction of a group the catalogue does not use (a user's own) may be
// any kind.
#include <string>
#include <vector>

class GestorBD;

class CatalogoConstrucciones {
 public:
  // Reads the catalogue of the installation (empty when there is none).
  CatalogoConstrucciones();
  ~CatalogoConstrucciones();
  CatalogoConstrucciones(const CatalogoConstrucciones&) = delete;
  CatalogoConstrucciones& operator=(const CatalogoConstrucciones&) = delete;

  // Brings the construction (library type code 12) or window type (16) of
  // that name, with what it names, into the database when the database
  // lacks it.  True when the database holds it afterwards.
  bool traer(GestorBD& destino, int tipo, const std::string& nombre);
  // The catalogue's constructions (12) or window types (16), in its order.
  std::vector<std::string> nombres(int tipo) const;
  bool tiene(int tipo, const std::string& nombre) const;
  // The group of the catalogue's item (empty when it lacks it).
  std::string grupo(int tipo, const std::string& nombre) const;

  // Whether a construction of the group suits the default of that key
  // ("PEConstruccionV", "ForjadosTerreno" ...): the groups the catalogue
  // gives that kind, or a group it does not use.
  static bool grupoDeClase(const std::string& clave, const std::string& grupo);

 private:
  GestorBD* catalogo_;
};
