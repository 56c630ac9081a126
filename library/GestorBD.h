#pragma once
// The library database: the lists of one kind (materials, constructions,
// glazings, frames, window types, thermal bridges) moved as a whole.  It
// reads and writes the construction-library file ".bdc", writes the library
// block of the engine input and the library sections of the project report,
// clears the used marks and exports the database as XML (database manager).
//
// The lists are the process-wide lists of the database's kind, shared with
// every other holder of that kind.  The database keeps no pointer to them:
// each access asks the list class for the list of its kind (creating it under
// the database's name when it does not exist), so a list that somebody
// destroyed is never reached through a database.  The lists of a kind are
// destroyed when the last database of that kind goes.
//
// Each list class registers its section here (registrarSeccion) when the
// program starts (Libreria::registrar); a section nobody registered is left
// out of every operation.  Adding a list kind: register it under its
// Seccion; the orders of reading and writing are fixed below.
#include "core/ObjetoBase.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

class bdLibreria;
class bdMateriales;
class bdCerramientos;
class bdPuentesTermicos;
class Error;

namespace plataforma {
class InformePDF;
}

class GestorBD : public ObjetoBase {
 public:
  enum Seccion { kMateriales, kCerramientos, kAcristalamientos, kMarcos, kHuecos,
                 kPuentesTermicos, kNumSecciones };

  // How the database reaches a list class: `obtener` gives the list of a
  // kind, made under the given name when it does not exist yet (linked to
  // the other lists of its kind as it needs); `existente` gives it only when
  // it exists.
  struct Lista {
    bdLibreria* (*obtener)(const std::string& nombre, std::uint8_t tipo) = nullptr;
    bdLibreria* (*existente)(std::uint8_t tipo) = nullptr;
  };
  static void registrarSeccion(Seccion seccion, Lista lista);
  // Forgets every section (tests that register only some).
  static void olvidarSecciones();

  // Takes the message catalogue and the lists of the kind, by name, in the
  // order materials, constructions, glazings, frames, window types, bridges.
  GestorBD(const std::string& nombre, std::uint8_t tipo);
  // The last database of its kind destroys the lists of that kind.
  ~GestorBD() override;

  // Reads a ".bdc" file: nothing when there is no file at the path; message
  // 0 with the path when it cannot be read.  Adds to the lists.
  void leerFichero(const std::string& ruta);
  // The same from a reader over a whole file; null reads nothing.
  void leerBDL(LeerBDL* lector) override;

  // The ".bdc" file.
  void escribirBDL(std::ostream& fichero) override;
  // The same with each construction followed by its inverted copy.
  void escribirBDLLibreria(std::ostream& fichero) override;
  // The library block of an engine input: materials, constructions and
  // glazings marked used.
  void escribirCalculo(std::ostream& fichero) override;

  void vaciar();
  // Clears the used marks of every list but the bridges'.
  void limpiarUtilizados() override;

  std::uint8_t dameTipoLista() const { return tipoLista_; }
  bool esEstandar() const { return estandar; }

  // The lists (never dangling; null only for a section nobody registered).
  bdLibreria* dameLista(Seccion seccion);
  bdMateriales* dameMateriales();
  bdCerramientos* dameCerramientos();
  bdLibreria* dameAcristalamientos();
  bdLibreria* dameMarcos();
  bdLibreria* dameHuecos();
  bdPuentesTermicos* damePuentesTermicos();

  // Library sections of the project report.
  void escribirCerramientosPDF(plataforma::InformePDF& documento, bool cabeceraEscrita);
  void escribirMaterialesPDF(plataforma::InformePDF& documento);
  void escribirMarcosPDF(plataforma::InformePDF& documento);
  void escribirAcristalamientosPDF(plataforma::InformePDF& documento);
  // Every window type's justification rows, in list order (the used ones
  // write them).
  void escribirJustificacionHuecos(plataforma::InformePDF& documento);

  // False while some glazing has no solar factor (the database manager
  // does not save such a database).
  bool comprobar();

  // The database as one XML file; false when it cannot be written.
  bool exportarXML(const std::string& ruta);

 private:
  void escribirCabecera(std::ostream& fichero, bool conTemplary) const;
  static void escribirPie(std::ostream& fichero);
  // Heading + one summary row per item (items not marked used add none).
  void escribirResumenPDF(plataforma::InformePDF& documento, Seccion seccion,
                          const std::string& titulo);
  static std::array<Lista, kNumSecciones>& secciones();
  static std::array<int, 4>& poseedores();

  Error* error = nullptr;
  std::uint8_t tipoLista_;
  bool estandar = false;
};
