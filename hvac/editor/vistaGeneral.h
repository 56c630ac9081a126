#pragma once
// The controller of the HVAC systems editor, one per run (dameInstancia).
// It owns the editor window (TFormVentanaSistemas) and the controls that it
// builds into the window from a section of "control.txt": the panel of a
// system kind.
//
// Run-time controls.  Four index-aligned lists describe them, entry i of
// each the same control, in creation order (a container before what it
// holds):
//   nombres      the model attribute the control shows, "no" for none
//   condiciones  its enable condition, "no" for always
//   controles    its kind ("TLabel", "TEdit", "TBevel", "TImage",
//                "TChequeo", "TPageControl", "TTabSheet", "TComboBox",
//                "TGroupBox", "TRadio") and the control
//   limites      for an edit its format, limits, default and formula; null
//                for every other control
// A panel reads or writes the controls by walking i over `controles`,
// taking the kind from `tipo` and the attribute from `nombres[i]`
// (mostrarObjeto and guardarEnObjeto do it for every named edit and
// combo box).  Each control carries its tag as the property "Tag".
//
// Layout.  The file's x and y give order, not pixels: in each container the
// controls of one y share a row (rows top to bottom by y) and those of one
// left edge a column, so that labels and fields line up; a control reaches
// to the next control of its row, and the width given is its least width.
//
// Life of the controls: cargarSeccion builds a section only after
// borrarControles removed the previous one (ocultarPaneles does it); the
// computed fields and the conditions are re-evaluated after the section is
// built and after every click, choice and edit of a run-time control, and
// an edit out of its limits turns red at once.  The system panel's
// "Aceptar" range-checks (comprobarRangos) and refuses while an edit is
// out of range.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hvac/editor/FicheroControl.h"
#include "hvac/editor/PanelesObjeto.h"
#include "hvac/editor/ServiciosEditor.h"

class Contenedor;
class ObjetoBase;
class QComboBox;
class QAction;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class QTreeWidgetItem;
class TFormVentanaSistemas;

class vistaGeneral : public QObject {
  Q_OBJECT
 public:
  struct ListaDeControles {
    std::string tipo;
    QPointer<QWidget> control;
  };
  struct ValLimYDef {
    std::string formato;
    float minimo = 0;
    float maximo = 0;
    float defecto = 0;
    std::string formula = "no";
  };

  // The controller of the run, made on first call with the section
  // "Vacio".
  static vistaGeneral* dameInstancia();
  // Destroys it (with its window and controls); the next dameInstancia
  // makes a new one.
  static void destruirInstancia();

  // A controller with its window, which shows the section.  A section that
  // cannot be built is told (the window stays, empty).
  explicit vistaGeneral(const std::string& seccionInicial);
  ~vistaGeneral() override;

  TFormVentanaSistemas* dameVentana() const;
  void mostrar();
  void mostrarMaximizado();

  // --- Run-time controls -------------------------------------------------------------
  // Reads "control.txt" of the library folder and builds the section's
  // controls.  False, with the message shown, when the file cannot be read
  // or has no such section; the faults of the section's lines are told in
  // one box and the rest is built.
  bool leerSeccion(const std::string& nombre);
  // Builds the controls of a section from its model (no message).
  void construirSeccion(const controlTxt::Seccion& seccion);
  // Recomputes the computed edits, then enables each control by its
  // condition and colours each edit by its limits (black within, red out
  // or not a number).
  void actualizarControles();
  // Every numeric edit against its limits, in order: within, its text
  // becomes the value in its format; out of range or not a number, it turns
  // red and a box tells the limits.  True when every edit is within.  Text
  // fields ("%s") are not checked.
  bool comprobarRangos();
  // Removes every run-time control, children before their container (once;
  // a second call does nothing).
  void borrarControles();
  // Builds another section after borrarControles; false when nothing was
  // built (controls still shown, or the section failed).
  bool cargarSeccion(const std::string& nombre);

  // Every named edit shows the object's attribute of its name as text; every
  // named combo box selects the item equal to it (letter case ignored), or
  // none.  The texts shown are kept with the controls.
  void mostrarObjeto(ObjetoBase& objeto);
  // Every named edit and combo box sets the object's attribute from its
  // text, but those that still show what mostrarObjeto put there: an
  // unedited field leaves the stored value as it is (the getters' texts
  // keep fewer decimals than the value).
  void guardarEnObjeto(ObjetoBase& objeto);
  // The run-time control with that attribute name; null when none.
  QWidget* controlDeNombre(const std::string& nombre) const;

  // --- System panels ---------------------------------------------------------------------
  // The panel of a new system of the kind (type code 79 to 86): its
  // section built, its candidate lists filled and its list panels shown.
  void nuevoSistema(std::uint8_t tipo);
  void nuevoSistemaUnizona() { nuevoSistema(79); }
  void nuevoSistemaCalMultizonaAgua() { nuevoSistema(80); }
  void nuevoSistemaMultizonaED() { nuevoSistema(81); }
  void nuevoSistemaMultizonaCD() { nuevoSistema(82); }
  void nuevoSistemaMultizonaED2() { nuevoSistema(83); }
  void nuevoSistemaMultizonaCD2() { nuevoSistema(84); }
  void nuevoSistemaACS() { nuevoSistema(85); }
  void nuevoSistemaMixto() { nuevoSistema(86); }
  // The panel of a program system, filled from it: the run-time controls,
  // its terminal units with the zones they serve, its demands and its
  // equipment, each list's candidates the free items followed by the
  // system's own.  A name that no program system bears changes nothing.
  void mostrarSistema(const std::string& nombre);
  // The candidates of the list panels, which they show emptied: the program
  // terminal units of that kind caption that no system uses, with the
  // building's conditioned spaces floor after floor; the free hot-water
  // demands; the free boilers, then the free air-to-water heat pumps.
  void cargarTerminalesYZonas(const std::string& grupo);
  void cargarDemandasACS();
  void cargarEquiposSistema();
  // The panel's values as a new program system of the section's kind, and
  // into the program system of that name, in the kind's order of steps
  // (hvac::kPanelesSistema).  The zones of the terminal rows become the
  // system's zones, once each, sorted without regard to letter case (the
  // first spelling kept); the demand and equipment lists are taken in
  // their (alphabetical) order.
  // The system made or updated (null when there is none).
  ObjetoBase* crearSistema();
  ObjetoBase* modificarSistema(const std::string& nombre);
  // The name check (a new name, or a changed one, that a program system
  // bears is refused), then comprobarCamposSistema: every field filled
  // ("vVentilacion" may stay empty; blanks count as empty), a terminal
  // unit, a demand and an equipment for the kinds that list them.  One
  // message for the first failure.
  bool comprobarSistema();
  bool comprobarCamposSistema();
  // "Aceptar" of the system panel: the change flag set, the computed
  // fields, the range check (one box per edit out of range), the checks,
  // then the system created (new) or updated, the project tree rebuilt
  // and the panels hidden.  False when refused; the entries stay.
  bool aceptarSistema();
  // The project tree's click: the selected node's object in its panel (a
  // system), the panels hidden for any other node.
  void mostrarNodoProyecto();

  // --- Panels of equipment, terminal units and demands -------------------------------
  // A new-object command of a kind (hvac::kPanelesObjeto): its panel shows
  // a new object's own texts, the factor lists refilled, the name box
  // empty; a new demand the
  // building's daily consumption (0.90 l/m² a day in a single-family
  // residential building, 0.66 in any other), its area and the demand's
  // mains default, the three temperatures and the consumption locked in a
  // residential building.
  void nuevoObjeto(std::uint8_t tipo);
  // A program object in its kind's panel.
  void mostrarObjetoProyecto(ObjetoBase& objeto);
  // The factor lists of an equipment class's panel, emptied, each offering
  // the project's factors of the class (their group) and of its role; a
  // class without factors changes nothing.
  void cargarFactoresEquipo(const std::string& clase);
  // A factor's role: a curve's "tipoPropiedad", a table's "SubTipo"; empty
  // for anything else.
  static std::string damePropiedadFactor(ObjetoBase& factor);
  // A kind's "Aceptar": the required factors chosen ("Debe asignar todas
  // las tablas"), then a new object (esNuevo) under the typed name, the
  // kind's default name for none, a unique name for a taken one; or the
  // object the panel shows.  The fields whose text changed are stored; a
  // new name is refused when the list holds it or a system uses the
  // object (the kind's messages), an empty one keeps the name.  Done, the
  // tree is rebuilt and the panels hidden.  False when refused.
  bool aceptarObjeto(const hvac::PanelObjeto& panel, bool esNuevo, const std::string& nombreSeleccionado);
  void aceptarUTAguaCaliente(bool esNuevo, const std::string& n) { aceptarObjeto(*hvac::panelObjeto(87), esNuevo, n); }
  void aceptarUTImpulsionAire(bool esNuevo, const std::string& n) { aceptarObjeto(*hvac::panelObjeto(88), esNuevo, n); }
  void aceptarUTUnidadInterior(bool esNuevo, const std::string& n) { aceptarObjeto(*hvac::panelObjeto(89), esNuevo, n); }
  void aceptarAcumulador(bool esNuevo, const std::string& n) { aceptarObjeto(*hvac::panelObjeto(77), esNuevo, n); }
  void aceptarDemandaACS(bool esNuevo, const std::string& n) { aceptarObjeto(*hvac::panelObjeto(90), esNuevo, n); }
  void aceptarAireAireSF(bool esNuevo, const std::string& n) { aceptarObjeto(*hvac::panelObjeto(74), esNuevo, n); }
  void aceptarAireAireBDC(bool esNuevo, const std::string& n) { aceptarObjeto(*hvac::panelObjeto(72), esNuevo, n); }
  void aceptarAireAguaBDC(bool esNuevo, const std::string& n) { aceptarObjeto(*hvac::panelObjeto(73), esNuevo, n); }
  void aceptarCaldera(bool esNuevo, const std::string& n) { aceptarObjeto(*hvac::panelObjeto(71), esNuevo, n); }
  void aceptarCalefaccionElectrica(bool esNuevo, const std::string& n) { aceptarObjeto(*hvac::panelObjeto(76), esNuevo, n); }
  void aceptarRendimientoCte(bool esNuevo, const std::string& n) { aceptarObjeto(*hvac::panelObjeto(75), esNuevo, n); }
  void aceptarUnidadExterior(bool esNuevo, const std::string& n) { aceptarObjeto(*hvac::panelObjeto(78), esNuevo, n); }

  // --- The database and the import ---------------------------------------------------------
  // The database tree's click: an equipment or terminal unit of the
  // standard lists in its kind's panel (its own factors appended to their
  // lists and chosen, the boiler's energy as stored), the button
  // "Importar"; a root or group node hides the panels.
  void mostrarNodoBaseDatos();
  // "Importar" of a panel showing a database object: the database object
  // of the panel's kind named nombreSeleccionado, copied into the project
  // ("Error en la importación. Nombre no encontrado." when there is none);
  // the tree rebuilt and the panels hidden.
  void importarSeleccionado(const hvac::PanelObjeto& panel);
  // The project menu's import submenu of the root's category, rebuilt from
  // its standard list: a submenu per group, an entry per object (its name
  // kept in the entry's data).
  void rellenarMenuImportar(QTreeWidgetItem* raiz);
  // An entry of the import submenus: the database object it names copied
  // into the project; a factor or a terminal unit whose name the project
  // holds is copied under a new name, told.  The tree rebuilt.
  struct CategoriaImportar;
  void importarEquipo(QAction* entrada);
  void importarFactor(QAction* entrada);
  void importarUnidadTerminal(QAction* entrada);
  void importar(const CategoriaImportar& categoria, QAction* entrada);
  // A standard object copied into the program list of its kind (under its
  // name, or a unique one; always a new one with renombrar) with the
  // correction factors an equipment names; the copy's name.
  static std::string copiarAlProyecto(ObjetoBase& objeto, bool renombrar);

  // --- Correction factors (FactoresEditor.cpp) -----------------------------------------
  // A project or database factor in its panel: a table's name, kind, role,
  // variables and values, a curve's kind, role, variables, terms and
  // formula.  Filling is no edit: the window's modificado stays as it was.
  // A database factor's panel imports ("Importar"; a one-variable table
  // shows its equipment class as stored); a project factor's accepts.
  // Anything but a curve or a table changes nothing.
  void mostrarFactor(ObjetoBase& factor, bool baseDatos = false);
  // "Importar" of a factor's panel: the database factor named
  // nombreSeleccionado copied into the project (under a unique name when
  // the project holds its name; "Error en la importación. Nombre no
  // encontrado." when there is none), the tree rebuilt, the panels hidden.
  void importarFactorSeleccionado();
  // A table's "Aceptar": a new table (esNuevo) from the definition, or the
  // project table the panel shows, its values and variables stored and a
  // new name taken where the rules allow; "Modificado" set after an edit;
  // then the panels hidden and the project tree rebuilt.  One variable: a
  // new table takes the typed name ("TablaTip1" for none) made unique
  // silently, an existing one keeps its name when another factor has the
  // new one or an equipment uses it, and its values are stored whatever.
  // Two and three variables: a new table named "tabla" and the counter
  // takes the typed name when free (told when not); an existing one that
  // an equipment uses is not changed at all (told), and a new name taken
  // or used is refused.
  void aceptarTablaTip1();
  void aceptarTablaTip2();
  void aceptarTablaTip3();
  // The curve panel's "Aceptar": name, kind and role required ("Debe
  // Completar todos los campos"), then a new curve ("Curva" and the
  // counter) or the project curve of that name, its terms and variables
  // from the grids, a new name taken when no equipment uses the curve or
  // the name and no other factor has it (told otherwise); panels hidden,
  // tree rebuilt, "Modificado" set after an edit.
  void aceptarCurva(bool esNuevo, const std::string& nombreSeleccionado);
  // The formula box from the terms grid.
  void actualizarFormula();
  // "pruebaPDFSis.pdf" in the documents folder: every system, equipment,
  // terminal unit and correction factor of the project, each list under
  // its heading, opened with the desktop's viewer once written.
  void escribirResumenPDF();
  // Writes that document under the name given, true when it did (the
  // program gives report/'s escribirResumenSistemas; none: nothing is
  // written).
  std::function<bool(const std::string& base)> escribirResumen;

  // --- Deleting the selected project object -------------------------------------------
  // The object that the project tree's selected node names goes from its
  // list unless another project object uses it (one box then); the tree is
  // rebuilt and the panels hidden (a demand or equipment in use leaves the
  // panels, an equipment not found changes nothing).  A system goes without
  // a check; what it named stays.
  void borrarFactorCorreccion();
  void borrarUnidadTerminal();
  void borrarEquipo();
  void borrarDemandaACS();
  void borrarSistema();

  // --- Window services -----------------------------------------------------------------
  // Hides every object panel and removes the run-time controls.
  void ocultarPaneles();
  void cargarArbolBaseDatos();
  void cargarArbolProyecto();
  // Shows the list panel that the page control's active page names.
  void cambiarPagina(QTabWidget* pagina);
  // The two "2" system kinds are offered only for a tertiary building.
  void actualizarMenuSistemas();
  // The names of the standard energy types, in list order.
  static void llenarTiposEnergia(QComboBox* combo);
  // Every HVAC list destroyed (the main window, at its close).
  static void destruirListas();

  // The bookkeeping, read by the panels.
  const std::vector<std::string>& dameNombres() const { return nombres; }
  const std::vector<std::string>& dameCondiciones() const { return condiciones; }
  const std::vector<std::unique_ptr<ListaDeControles>>& dameControles() const { return controles; }
  const std::vector<std::unique_ptr<ValLimYDef>>& dameLimites() const { return limites; }
  const std::string& dameSeccion() const { return seccion; }
  bool estaVacio() const { return vacio; }

 private:
  // Builders, one per kind of line.
  void crearControl(const controlTxt::LineaControl& linea);
  void crearEtiqueta(const controlTxt::LineaControl& l);
  void crearEdicion(const controlTxt::LineaControl& l);
  void crearLinea(const controlTxt::LineaControl& l);
  void crearImagen(const controlTxt::LineaControl& l);
  void crearChequeo(const controlTxt::LineaControl& l, bool radio);
  void crearPagina(const controlTxt::LineaControl& l);
  void crearPestana(const controlTxt::LineaControl& l);
  void crearCombo(const controlTxt::LineaControl& l);
  void crearGrupo(const controlTxt::LineaControl& l);
  // Appends the control's entries to the four lists and its tag.
  void registrar(QWidget* control, const char* tipo, const std::string& nombre,
                 const std::string& condicion, int marca, std::unique_ptr<ValLimYDef> limite = {});
  // Places it in its container's rows, at (left edge, y).
  void situarControl(QWidget* control, const std::string& alineacion, int x, int y, int ancho);
  void colocar(QWidget* contenedor, QWidget* control, int x, int y);
  // The section's controls in a grid of each container.
  void disponer();
  void contarEnGrupo();
  void abrirGrupo();
  void borrarControl(std::size_t i);
  // The control of a tag (first in index order); null when none.
  QWidget* controlDeMarca(int marca) const;
  int dameValorMarca(int marca) const;
  // An edit's text against its limits: true when within (a text field always).
  bool dentroDeLimites(std::size_t i, double* valor) const;
  void colorearEdicion(QWidget* edicion, bool bien);
  void reaccionar();
  // A design-time field of the window, by name; an edit.
  QWidget* campo(const std::string& nombre) const;
  QLineEdit* edicion(const std::string& nombre) const;
  // A kind's panel filled from an object (a new one: the name box empty).
  // From the database: its own factors join their lists, the boiler's
  // energy list holds only its text, the button reads "Importar".
  void rellenarPanel(const hvac::PanelObjeto& panel, ObjetoBase& objeto, bool nuevo, bool baseDatos = false);
  // The demand's consumption and temperatures locked, or not.
  void reglaDemanda(bool bloqueada);
  // The list panels of a system kind, filled with their candidates.
  void prepararListas(const hvac::PanelSistema& panel);
  // One writing step of a system panel (A, B, C or D).
  void escribirPaso(char paso, ObjetoBase& sistema);
  // The two- and three-variable tables' acceptance.
  void aceptarTablaVarias(int variables);
  // The text of the project tree's selected node; empty for none.
  std::string nodoSeleccionado() const;
  // Removes the object of that name from the list unless enUso, then the
  // tree rebuilt and the panels hidden; in use, the message and, when
  // asked, the panels hidden.
  void borrarDeLista(Contenedor* lista, bool enUso, const char* mensaje, bool ocultarSiEnUso);

  QPointer<TFormVentanaSistemas> ventana;
  std::vector<std::string> nombres;
  std::vector<std::string> condiciones;
  QPointer<QWidget> padre;
  QPointer<QWidget> padreAnterior;
  QPointer<QTabWidget> paginaActual;
  QPointer<QWidget> pestanaActual;
  QPointer<QGroupBox> grupoActual;
  std::vector<std::unique_ptr<ListaDeControles>> controles;
  std::vector<std::unique_ptr<ValLimYDef>> limites;
  std::int32_t restantesGrupo = -1;
  bool vacio = true;
  std::string seccion;
  // Where each control of a section goes, by container, until the section
  // stands and disponer lays them out.
  struct Colocado {
    int x, y;
    QWidget* control;
  };
  std::map<QWidget*, std::vector<Colocado>> filas;
  bool actualizando = false;
  bool construyendo = false;
};
