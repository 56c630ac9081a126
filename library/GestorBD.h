#pragma once
// The library database: the lists of one kind (materials, constructions,
// glazings, frames, window types, thermal bridges) moved as a whole.  It
// reads and writes the construction-library file ".bdc", writes the library
// block of the engine input and the library sections of the project report,
// clears the used marks and exports the database as XML (database manager).
//
// Each database owns its six lists, made with it under its name and deleted
// with it, so that two databases of one kind hold different lists side by
// side (the database manager keeps one a window).  The lists of kind 3 that
// the model asks for (bdMateriales::dameInstancia(3) and the like) are those
// of the open project's database, delProyecto(); the standard and user
// lists of the other kinds that the model asks for are the library's own,
// one per kind for the whole process, and belong to no database.
//
// Each list class registers its section here (registrarSeccion) when the
// program starts (Libreria::registrar); a section nobody registered is left
// out of every operation.  Adding a list kind: register it under its
// Seccion; the orders of reading and writing are fixed below.
#include "core/ObjetoBase.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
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

  // How a database makes the list of a section: a new list of the kind
  // under the given name, linked as it needs to the database's lists made
  // before it (in the order of Seccion).
  struct Lista {
    std::unique_ptr<bdLibreria> (*crear)(const std::string& nombre, std::uint8_t tipo,
                                         GestorBD& gestor) = nullptr;
  };
  static void registrarSeccion(Seccion seccion, Lista lista);
  // The maker of a list class made by its (name, kind) constructor.
  template <class L>
  static std::unique_ptr<bdLibreria> crearLista(const std::string& nombre, std::uint8_t tipo, GestorBD&) {
    return std::make_unique<L>(nombre, tipo);
  }
  // Forgets every section (tests that register only some).
  static void olvidarSecciones();

  // Takes the message catalogue and makes its lists, by name, in the order
  // materials, constructions, glazings, frames, window types, bridges.
  GestorBD(const std::string& nombre, std::uint8_t tipo);
  // Deletes its lists.
  ~GestorBD() override;

  // The open project's library database ("Programa", kind 3), made with
  // the project on first use; `existenteDelProyecto` makes none.
  static GestorBD& delProyecto();
  static GestorBD* existenteDelProyecto();
  // Its list of the section (null without the database, for
  // existenteDelProyecto, or without the section).
  static bdLibreria* listaDelProyecto(Seccion seccion);
  static bdLibreria* listaExistenteDelProyecto(Seccion seccion);

  // Reads a ".bdc" file into the lists (adding to them): true when it was
  // read whole, or when there is no file at the path (nothing read).  A file
  // that is no database's text (empty, binary, UTF-16, without "TEMPLARY"
  // or any record), one cut short inside its last record, one with a record
  // that could not be read or a value its field refused is not the file's
  // whole content: one message names the file and line, and the answer is
  // false (what was read of it may be in the lists: it must never be
  // written over the file).  Message 0 when it cannot be opened.
  bool leerFichero(const std::string& ruta);
  // The same from a reader over a whole file; null reads nothing.
  void leerBDL(LeerBDL* lector) override;

  // The ".bdc" file.
  void escribirBDL(std::ostream& fichero) override;
  // The database manager's ".bdc" file: escribirBDL with the library items
  // (LIBRARY = YES) too, so that a database saved and opened again holds
  // what it held.
  void escribirBaseDatos(std::ostream& fichero);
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

  // The database's own lists (null only for a section nobody registered
  // when it was made).
  bdLibreria* dameLista(Seccion seccion);
  bdMateriales* dameMateriales();
  bdCerramientos* dameCerramientos();
  bdLibreria* dameAcristalamientos();
  bdLibreria* dameMarcos();
  bdLibreria* dameHuecos();
  bdPuentesTermicos* damePuentesTermicos();
  // The item of that name in the list of a library type code (13 material,
  // 12 construction, 10 glazing, 11 frame, 16 window type, 63 thermal
  // bridge); null for another code or a name the list does not hold.
  ObjetoBase* dameElemento(int tipo, const std::string& nombre);
  // The list of a library type code; null for another code.
  bdLibreria* dameListaDeTipo(int tipo);
  // Removes and frees the item of that code and name.  False, and nothing
  // changes, for a material a construction uses, a glazing or frame a
  // window type uses (the user's utilizaElemento tells), a library item, a
  // name the list does not hold or another code.
  bool eliminarElemento(int tipo, const std::string& nombre);

  // Library sections of the project report.
  void escribirCerramientosPDF(plataforma::InformePDF& documento, bool cabeceraEscrita);
  void escribirMaterialesPDF(plataforma::InformePDF& documento);
  void escribirMarcosPDF(plataforma::InformePDF& documento);
  void escribirAcristalamientosPDF(plataforma::InformePDF& documento);
  // Every window type's justification rows, in list order (the used ones
  // write them).
  void escribirJustificacionHuecos(plataforma::InformePDF& documento);

  // An item of the code renamed: what names it in the database takes the
  // new name (constructions their materials' names, window types their
  // glazing's and frame's), so that no reference is left dangling.
  void renombrarReferencias(int tipo, const std::string& antes, const std::string& ahora);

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

  Error* error = nullptr;
  std::uint8_t tipoLista_;
  bool estandar = false;
  std::array<std::unique_ptr<bdLibreria>, kNumSecciones> listas_;
};
