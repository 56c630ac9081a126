#pragma once
// The controller of one database window: it owns the window (TforGestorBD)
// and the six tree views, builds the tree of its database, turns a selected
// node into the page of its item, applies a page's "Aceptar", opens and
// saves the database file, asks whether to save when the window closes,
// keeps a standard library read-only and adapts the window when Vatro
// started the program.
//
// Each window keeps its own change flag: what one window changes never
// makes another ask, and opening a file in one clears no other's.
#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Vista.h"

class GestorBD;
class ObjetoBase;
class TforLibreria;
class TforNombreGrupo;
class bdLibreria;
class QMdiArea;
class QMdiSubWindow;
class QTreeWidgetItem;
class TforGestorBD;
class VistabdCategoria;
class VistabdCerramientos;

class VistaGestorBD : public Vista {
 public:
  // The chosen name with the default extension when it has none; none for a
  // cancelled dialog or an empty name. The dialog asked about overwriting the
  // name typed, not the one with the extension added: an existing file of
  // that name is replaced only after the user's yes.
  static std::optional<std::string> conExtension(std::optional<std::string> ruta, const char* extension);

  // The node category of no library kind.
  static constexpr int kSinTipo = -1;

  // A window on the database (not owned) in the main window's area.
  VistaGestorBD(GestorBD* baseDatos, QMdiArea* area);
  ~VistaGestorBD() override;
  VistaGestorBD(const VistaGestorBD&) = delete;
  VistaGestorBD& operator=(const VistaGestorBD&) = delete;

  // Builds the tree and shows the window.
  int mostrar() override;
  void rellenar() override {}
  // Standard-library restrictions (message 64 for a standard one) and the
  // captions that depend on the language.
  void actualizarFormulario() override;

  // Loads a file: a ".bdc" (any case) is read, any other opens an empty
  // window; the caption and root take the file's name.  A ".bdc" that does
  // not read whole (GestorBD::leerFichero: its message names the file and
  // line) is refused: the window closes and false is the answer.
  bool abrir(const std::string& ruta);
  // Writes the change-flags record and the database to the path, beside it
  // first and then in its place, so that a failed write leaves the old file
  // whole (message 0 with the path; the change flag stays).  True when
  // written; the change flag is then cleared.
  bool guardar(const std::string& ruta);
  // "Guardar": to the window's file; a window without one (new, or opened
  // on a file that is not a database) asks for a name first and keeps it.
  // False when nothing was written (cancelled, refused, failed).
  bool guardarEnSuFichero();
  // "Guardar como ": to a chosen name; a window without a file keeps it as
  // its own.
  bool guardarComo();
  // Close request: the save prompt when there are changes (not for a
  // standard library); true when the window may close, which lets the
  // window and the tree views go.
  bool cerrar();
  bool estaCerrada() const { return cerrada_; }

  // "Fichero": the file path; other names leave the output untouched.
  void dameAtributo(const std::string& nombre, std::string& valor) const;
  bool esEstandar() const;
  // Every glazing has its solar factor.
  bool vidriosCompletos() const;
  // Shows the solar-factor message when some glazing lacks it.
  bool comprobarVidrios() const;
  bool hayCambios() const { return cambios_; }
  // The file "Guardar" writes to; empty while the window has none.
  const std::string& dameFicheroGuardado() const { return ficheroGuardado_; }

  // Started by Vatro: no thermal-bridge branch and no page for them, no
  // close, minimise or maximise box on the window.
  void modoExterno();
  bool esModoExterno() const { return externo_; }

  void vaciarArbol();
  // Category of a node: 13, 12, 10, 11, 16, 63 or kSinTipo.
  int dameTipoNodo(const QTreeWidgetItem* nodo) const;
  // Shows the page of the node's item (hidden pages for any other node).
  void seleccionarNodo(QTreeWidgetItem* nodo);
  // The view of a code's operation with the current item.
  void mostrarElemento(int tipo);
  void actualizarElemento(int tipo);
  // Applies the page of the code and marks the database changed.
  void aceptarPagina(int tipo);
  // A new item of the code in the selected group (changes the database).
  void crearElemento(int tipo);
  // Groups and items of the tree.  The context menu shows what fits the
  // node (a standard library then loses creating, deleting and loading).
  void adaptarMenuContextual(QTreeWidgetItem* nodo);
  // "Crear" of the main window: a new item in the selected group.
  void crearSegunSeleccion();
  // A group of the code made, or the selected one renamed, through the
  // group-name dialog; its "Aceptar" asks aceptarNombreGrupo, which says
  // whether the name is taken (a group is the items' "Grupo": an empty one
  // lives only in the tree).
  void crearGrupo(int tipo);
  void cambiarGrupo(int tipo);
  bool aceptarNombreGrupo();
  // The selected group (only when empty) or item (after the user's yes;
  // message 59 when the database keeps it).
  void eliminar();
  // The group-name dialog while it is shown; null otherwise.
  TforNombreGrupo* dialogoGrupo() const { return dialogoGrupo_; }

  // Exchange with a library file.  The library is a database of its own
  // lists (kind 2, "USUARIO"), loaded by cargarLibreria and kept until the
  // next load.  Items go both ways with what they depend on (a
  // construction its materials, a window type its frame and glazing),
  // found by name; one whose dependency its source lacks is not copied
  // (one message naming both).
  // False, and no library kept, for a file that does not read whole.
  bool cargarLibreria(const std::string& ruta);
  // "Cargar librería": a library file chosen in the library folder, loaded
  // and imported from.
  void abrirLibreria();
  // The picker over the library, then the chosen items of the selected
  // category (and what they need) into this database, with their nodes.
  void importarDeLibreria();
  // The picker over this database, then the chosen items into the library.
  void exportarALibreria();
  // "Guardar librería": a library file loaded (or started), the chosen items
  // copied into it and the file written.  A standard library (message 64)
  // or one with records that could not be read is not written.
  void guardarEnLibreria();
  // Writes the library ("TEMPLARY = USER"); message 0 with the path when it
  // cannot be written (the library in memory keeps what was copied).
  bool guardarLibreria(const std::string& ruta);
  GestorBD* libreria() const { return libreria_.get(); }

  // The element picker over a source database and the code of ponAtributo
  // ("Tipo").  mostrarSeleccion shows it and answers whether the user
  // accepted; only then do the chosen names count.
  void prepararSeleccion(GestorBD* origen);
  void ponAtributo(const std::string& nombre, std::uint8_t valor);
  bool mostrarSeleccion();
  void rellenarSeleccion();
  // The moves ">", ">>", "<", "<<" and the group filter of the picker.
  void agregar();
  void agregarTodo();
  void quitar();
  void quitarTodo();
  void filtrarPorGrupo(const std::string& grupo);
  const std::vector<std::string>& elegidos() const { return elegidos_; }
  // The picker while it is shown; null otherwise.
  TforLibreria* dialogoLibreria() const { return dialogoLibreria_; }

  // The named items of the code from the library into this database, each
  // with its node under the category node; names the database holds are
  // skipped.
  void importarElementos(const std::vector<std::string>& nombres, int tipo, QTreeWidgetItem* categoria);
  // The same between two databases, without nodes.
  void copiarElementos(const std::vector<std::string>& nombres, int tipo, GestorBD& origen, GestorBD& destino);
  // The node of an item under its group's node of the category (made when
  // missing).
  void anadirNodoElemento(int tipo, const std::string& grupo, const std::string& nombre,
                          QTreeWidgetItem* categoria);

  // The construction page's layer operations on the current construction
  // ("Añadir", "Cambiar" and "Eliminar" then show its U).
  void anadirCapa();
  void cambiarCapa();
  void eliminarCapa();
  void subirCapa();
  void bajarCapa();
  void calcularU();
  // A layer-grid row's material is one of the database: it is chosen.
  bool existeMaterial(const std::string& nombre);
  // "..." of the material (13) or bridge (63) page: a picture of the
  // images folder's "Materiales" or "Puentes", its path into the page.
  void elegirImagen(int tipo);
  // Selects the first item of the active page's category.
  void seleccionarPorPagina();
  void plegarNodo(QTreeWidgetItem* nodo);
  void desplegarNodo(QTreeWidgetItem* nodo);
  // The database as XML; message 0 with the path when it cannot be written.
  bool exportarXML(const std::string& ruta);

  // The window and its frame; null once the window closed.
  TforGestorBD* formulario() const;
  QMdiSubWindow* subventana() const;
  GestorBD* baseDatos() const { return baseDatos_; }
  ObjetoBase* elementoActual() const { return elemento_; }
  const std::string& dameNombre() const { return nombre_; }

 private:
  VistabdCategoria* vistaDe(int tipo) const;
  VistabdCerramientos* vistaCerramientos() const;
  std::optional<std::string> pedirNombre() const;
  void soltarVentana();
  bool esNodoGrupo(const QTreeWidgetItem* nodo) const;
  bool esNodoElemento(const QTreeWidgetItem* nodo) const;
  void mostrarDialogoGrupo(int tipo, bool renombrar);
  void copiarElemento(const std::string& nombre, int tipo, GestorBD& origen, GestorBD& destino,
                      QTreeWidgetItem* categoria);
  void refrescarSeleccion();
  bool esNodoCategoria(const QTreeWidgetItem* nodo) const;

  GestorBD* baseDatos_;
  std::string fichero_;
  std::string nombre_;
  std::string ficheroGuardado_;
  // The file as it was read or last saved (UTF-8, LF): its comment lines
  // go into every save of the window's database.
  std::string textoLeido_;
  ObjetoBase* elemento_ = nullptr;
  QPointer<TforGestorBD> formulario_;
  QPointer<QMdiSubWindow> subventana_;
  std::unique_ptr<VistabdCategoria> vistaMateriales_, vistaAcristalamientos_, vistaHuecos_, vistaMarcos_,
      vistaPuentes_;
  std::unique_ptr<VistabdCerramientos> vistaCerramientos_;
  bool mostrarPuentes_ = true;
  bool externo_ = false;
  bool cambios_ = false;
  bool cerrada_ = false;

  // The group-name dialog and what it works on.
  TforNombreGrupo* dialogoGrupo_ = nullptr;
  bool renombrarGrupo_ = false;
  std::vector<std::string> gruposExistentes_;
  std::vector<std::string> elementosGrupo_;
  std::string grupoAnterior_;
  bdLibreria* listaGrupo_ = nullptr;

  // The library and the picker's state.
  std::unique_ptr<GestorBD> libreria_;
  GestorBD* origenSeleccion_ = nullptr;
  TforLibreria* dialogoLibreria_ = nullptr;
  int tipoSeleccion_ = kSinTipo;
  std::vector<std::string> gruposSeleccion_, nombresOrigen_, nombresTomados_, disponibles_, elegidos_;
};
