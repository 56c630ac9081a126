#pragma once
// The main window of Vatro: an MDI frame whose toolbar holds the program's
// commands, whose left panel holds the results trees and which owns the
// project state.  Its commands are methods a test can call without a click;
// the editors' windows, the project life cycle and the verification-code
// library are reached through narrow interfaces (editors/Ventanas.h,
// CicloProyecto, CodigosInstalacion).
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editors/Ventanas.h"

class QAction;
class QDialog;
class QMdiSubWindow;
class QStandardItem;
class QMdiArea;
class QMenu;
class QSplitter;
class QStandardItemModel;
class QToolBar;
class QToolButton;
class QTreeView;
class Agrupaciones;
class CalculoCargas;
class CalculoDemanda;
class CicloProyecto;
class CodigosInstalacion;
class DocumentoPDF;
class EntornoCiclo;
class InformesPelmar;
class EntornoCalculo;
class FicheroProyecto;
class GestorBD;
class Resultados;
class ResultadosVatro;
class VistaResultadosVM;
class VistaResultadosVatro;
class TforVentanaBlanca;
class TforVentanaCalculo;
class VentanasResultados;

// What the main window is given, not owned: every one of the editors'
// windows (none null); a null life cycle or installation-code service is
// the window's own (CicloVatro over the project
// file, CodigosInstalacion over the verification-code library).
struct ServiciosPrincipal {
  VentanasEditores ventanas;
  CicloProyecto* ciclo = nullptr;
  CodigosInstalacion* codigos = nullptr;
};

class TforVentanaPrincipal : public QMainWindow {
  Q_OBJECT
 public:
  using Servicios = ServiciosPrincipal;

  // The constructor: singletons, defaults and the building (no file read).
  explicit TforVentanaPrincipal(Servicios servicios = {}, QWidget* padre = nullptr);
  ~TforVentanaPrincipal() override;

  // The window's creation: installation checks, libraries, verification
  // codes, edition.  False when the program must not go on (the message
  // has been shown): no "config.ini", or a failed installation check in the
  // sibling-export edition.
  bool FormCreate();

  // --- Services every command uses -----------------------------------------
  // Opens the command line's project (nothing for an empty text).
  void abrirLineaComandos(const std::string& texto);
  // The busy cursor on or off (nested calls need one off).
  void ponCursorEspera(bool espera);
  // Releases every toolbar button.
  void levantarBotones();
  // 0 hides the results panel; 1 shows it with the edition's tree; 2 shows
  // it without a tree.
  void mostrarPanelResultados(int modo);
  // The results panel widened, when it is narrower, to show every name of
  // the tree (at most a third of the window).
  void abrirPanelAlAnchoDe(const QTreeView& arbol);
  // Applies the edition table's row of the mode.
  void configurarEdicion(unsigned char modo);
  // The commands of an open project become available.
  void habilitarProyecto();

  // --- Commands ------------------------------------------------------------
  void btnAyudaClick();
  // The about command.
  void btnSalirClick();
  // The start-up control file: true when the attempt ran to its end (with
  // or without a file); sets mostrarForo.
  bool comprobarControl();
  // The update check of the start (after a completed control download).
  void comprobarActualizaciones();
  // The start-up picture of editions 0 and 4, shown for esperaImagenInicio
  // milliseconds; a beep when the picture is missing.
  void mostrarImagenInicio();
  void btnCambiarClick();
  void btnMurvaneClick();
  // The save command; true only when the project was written.
  bool btnGuardarClick();
  void cargarProyecto(const std::string& ruta);
  // The new-project and open commands.
  void btnNuevoClick();
  void btnAbrirClick();
  // The calculate command of the edition: in the main edition (not in
  // English) the demand runs of the object and reference buildings, then
  // their results shown; in the peak-load edition the demand and peak-load
  // runs (calcularCargas); in the other editions nothing.
  void btnCalcularClick();
  // The demand run alone; "Calculado" is set when it succeeded.
  void mnuCalculoClick();
  bool calcularDemanda();
  bool calcularReferencia();
  bool calcularReferenciaChile();
  // --- The sibling edition's calculation (VentanaPrincipalMurvane.cpp) -------
  // The certification calculation (CalculoMurvane) and the object
  // building's demand run alone.
  bool calcularMurvane();
  // A new certification results presenter over the last calculation's
  // demands and the systems engine's reports, by the building's type; its
  // verdict sets "Calculado Murvane" and the results and report commands.
  // Without its reports the presenter is dropped.
  bool cargarResultadosCertificacion();
  VistaResultadosVM* vistaResultadosVM() const { return vistaResultadosVM_.get(); }
  bool calcularDemandaObjeto();
  // The compliance results of one building, read without a code test: the
  // object building's ("<project>O.res", the previous results let go) and
  // then the reference building's ("<project>R.res", beside them).
  bool cargarResultadosProyecto();
  bool cargarResultadosReferencia();
  // After a partial load: the requirements messages, the results commands
  // and flags by whether it read.
  bool aceptarResultadosParciales(bool leido);
  // --- Library hand-off and views (VentanaPrincipalVistas.cpp) --------------
  // The command "BD": the project library to the database manager and back.
  void btnBaseDatosClick();
  // Reads the library file `nombre` of the temporary folder back into the
  // project library, which it replaces only when the whole file read; sets
  // "Cambios" when the manager says the library changed.  False when the
  // file cannot be read (the library stays as it was).
  bool recargarLibreria(const std::string& nombre);
  // The project library's used marks become those of the building.
  void marcarUtilizados();
  // The geometry of the building recomputed and the 2D editor shown (the
  // options dialog runs it too).
  void ToolButtonGeometriaClick();
  // The geometry recomputed and the 3D view shown.
  void btn3DClick();
  // The project description, the options and the operating conditions.
  void btnCompararClick();
  void btnOpcionesClick();
  void btnCOFClick();

  // The project's results go: the result forms are hidden, both results
  // trees emptied, the peak-load and compliance results deleted (a closed
  // project's).
  void liberarResultadosProyecto();
  // The peak-load results are about to be replaced or deleted: the forms
  // showing them are hidden and the compare forms let go of them.
  void soltarFormulariosResultados();

  // The project's HVAC systems file: the project file's folder, the
  // project's name and ".xml".
  std::string rutaSistemas() const;
  // Written from the project's HVAC lists (message 0 with its path when it
  // cannot be).  A systems file that was refused when read is never
  // written over (a message says so).
  void escribirSistemasXML();
  // The project's HVAC lists emptied and read from its systems file (none:
  // they stay empty), and the equipment database read when it is not yet.
  // A file that is there and does not read gives its reader's message.
  void leerSistemas();

  // --- The systems editor (VentanaPrincipalSistemas.cpp) ---------------------
  // "Sistema": the buttons released, "Sistema" pressed, the editor shown.
  void btnSistemaClick();
  // The editor's controller (made on first use, its window a child of the
  // work area), both trees refilled from the standard and the project
  // lists, shown maximised, the system menu fitted to the building type.
  void mostrarEditorSistemas();
  // The editor's window as a child of the work area; null before the first
  // "Sistema" and after the close.
  QMdiSubWindow* marcoEditorSistemas() const;

  // --- The peak-load edition's calculation (VentanaPrincipalCargas.cpp) ------
  // The calculate command of the peak-load edition: the demand run, then
  // the peak-load runs; "Calculado" and the results when both succeeded
  // (true).  Cancelled or failed, the files and results as they were.
  bool calcularCargas();
  bool calcularDemandaCargas();
  bool calcularPuntas();
  // The inputs "Demanda.inp" (hours -1) and "Punta.inp"; false when the
  // file could not be written.
  bool escribirEntradaCargas(int horas);
  bool escribirDiaExtremo(const std::string& localidad, float invierno, float verano, float longitud,
                          float longitudReferencia, float latitud);
  // The project's file (the window's own when the life cycle has none).
  FicheroProyecto& ficheroProyecto();
  // The peak-load edition's reports: the demand and the peak-load report
  // as the project defaults' switches ask (message 58 when the building
  // changed since its calculation).
  void generarInformesPelmar();
  void generarInformeDemanda();
  void generarInformePunta();
  // The building and library description of those reports.
  void escribirEdificioPDF(DocumentoPDF& documento);
  void escribirLibreriaPDF(DocumentoPDF& documento);
  // "Exportar": the project as the sibling program's pair "<N>.PD2" and
  // "<N>.INP" in a folder N of its project area, after the export check.
  void btnExportarClick();
  void exportarMurvane();
  // The project saved as a main-edition project file ("Guardar").
  void btnExportarVatroClick();
  void exportarVatro();
  // The peak-load results (null before the first calculation).
  Resultados* resultados() const { return resultados_.get(); }

  // The results command and the report commands (the report alone).
  void habilitarResultados(bool habilitado);
  // "PDF" as given; "GD" only when the project's report and its code file
  // are in the documents folder (there is nothing to copy before).
  void habilitarInforme(bool habilitado);
  bool hayInformeConCodigo() const;

  // --- Results, reports and the report copy (VentanaResultados.cpp) ---------
  // Reads the project's compliance results ("<project>O.res", "R.res") and,
  // in Spain, checks them as a pair against the engine input just written;
  // true when they were read.  Results that do not match are let go and the
  // files that do not match are said; a missing file is said right after a
  // calculation (`trasCalculo`) only, as a project never calculated has
  // none.
  bool cargarResultados(bool trasCalculo = false);
  // The first of the project's two result files that is not there ("<name>.res"),
  // or nothing when both are.
  static std::string resultadoQueFalta();
  // After a project was opened (main edition): when it has results, its
  // engine input is written again to check them against, and they are
  // loaded and shown in the tree.
  void mostrarResultadosProyecto();
  // The command "Resultados": the results tree and the building's results.
  void btnResultadosClick();
  // The command "PDF" of the edition.
  void btnPDFClick();
  // The compliance report "<project>.pdf" of the documents folder with its
  // code file, opened when written.
  void generarInformeCumplimiento();
  // The sibling edition's report "<project>MUR.pdf" with the project's
  // systems and the certification chart, opened when written (message 58
  // when the building changed since its calculation).
  void generarInformeMurvane();
  // The command "GD": the report copy window.
  void btnGrabarDiscosClick();
  void activarGrabarDiscos(bool activar);
  // A node of the peak-load results tree was selected: its results.
  void tvResultadosChange(QStandardItem* nodo);
  // The pop-up menu of the peak-load results tree: before it opens its
  // group commands follow the selected node.
  void popupResultadosPopup();
  void VisualizarImgenes1Click();
  void CompararEspacios1Click();
  void Comparar1Click();
  void VerPlanta1Click();
  void btnCrearAgrupacionClick();
  void btnEditarAgrupacionClick();
  void btnEliminarAgrupacionClick();
  QMenu* popupResultados = nullptr;
  // Events of the compliance tree.
  void tvResultadosVatroChange(QStandardItem* nodo);
  void tvResultadosVatroCollapsed(QStandardItem* nodo);
  void tvResultadosVatroExpanded(QStandardItem* nodo);

  ResultadosVatro* resultadosVatro() const { return resultadosVatro_.get(); }
  VistaResultadosVatro* vistaResultadosVatro() const { return vistaResultadosVatro_.get(); }

  // Whether the program may close: the save or exit question, with a save
  // that must succeed.  Asked by the close event.
  bool puedeCerrar();

  // --- Controls ------------------------------------------------------------
  // A toolbar button or separator by its name (null when none).
  QToolButton* boton(const std::string& nombre) const;
  QAction* accion(const std::string& nombre) const;
  bool esVisible(const std::string& nombre) const;
  int imagen(const std::string& nombre) const;
  void ponVisible(const std::string& nombre, bool visible);
  void ponHabilitado(const std::string& nombre, bool habilitado);
  void ponPulsado(const std::string& nombre, bool pulsado);
  void ponCaption(const std::string& nombre, const std::string& caption);
  void ponImagen(const std::string& nombre, int imagen);

  QToolBar* ToolBar1 = nullptr;
  QWidget* Panel1 = nullptr;
  QSplitter* divisor = nullptr;  // Panel1, Splitter1 (its handle) and the work area
  QTreeView* tvResultados = nullptr;
  QTreeView* tvResultadosVatro = nullptr;
  QStandardItemModel* arbolResultados = nullptr;
  QStandardItemModel* arbolResultadosVatro = nullptr;
  QMdiArea* areaMdi = nullptr;
  TforVentanaBlanca* forVentanaBlanca = nullptr;

  // --- Project state (its file and names are the project's, Proyecto) -------
  bool resultadosCargados = false;
  bool mostrarForo = false;
  // The window icon's file as loaded (empty: none).
  std::string iconoVentana;
  std::string iconoAplicacion;
  // The start-up picture as shown (empty: none) and how long it stays.
  std::string imagenInicio;
  int esperaImagenInicio = 3000;
  // Shows a modal box (the about boxes, the update history); exec() unless
  // set (tests record the boxes instead).
  std::function<void(QDialog&)> mostrarModal;
  // Called each time the window of a calculation in progress changes
  // (tests read its bars and press its "Cancelar").
  std::function<void(TforVentanaCalculo&)> alAvanzarCalculo;
  // The update check's presenter runs at start (tests turn it off).
  bool comprobarAlCrear = true;

  // The editors' windows (none null).
  const VentanasEditores& ventanas() const { return ventanas_; }
  // What a life cycle over the project file asks of the window.
  EntornoCiclo& entornoCiclo();
  // The open project's library database.
  GestorBD& libreriaProyecto();
  // The open project's groups of spaces as group results (peak-load
  // edition).
  Agrupaciones& agrupaciones();
  // The long-lived result forms, made when first asked for (here, or by a
  // result shown).
  VentanasResultados* formulariosResultados();

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  // "Calcular" has just read the results it made: the results command that
  // follows shows them without reading them again.
  bool resultadosRecienLeidos_ = false;
  void crearBarra();
  void crearPanel();
  void anadirBoton(const std::string& nombre, const std::string& caption, int imagen,
                   const std::string& ayuda = {});
  void anadirSeparador(const std::string& nombre);
  void ajustarAnchura(const std::string& nombre);
  void cargarIconoVentana(const std::string& fichero, bool tambienAplicacion);
  void cargarPuentesEstandar();
  void crearFormulariosResultados();
  // A form in a child window of the work area, hidden.
  QMdiSubWindow* alojar(QWidget* formulario);
  // The demand run over the project's file and the project's names.
  CalculoDemanda calculo();
  // What follows a successful open: the project's commands, the 3D view's
  // floors, the engine input and results (main edition) or the systems
  // and results (sibling-export edition), then the 3D view.
  void trasAbrirProyecto();
  // The peak-load edition's calculation over the project's file.
  CalculoCargas calculoCargas();
  // The peak-load edition's reports over the project and its results.
  InformesPelmar informesPelmar();
  // Releases what the program holds, in the order of its close.
  void cerrarAplicacion();
  // After the HVAC lists were replaced: an open editor hides its panel and
  // shows the new lists.
  void refrescarEditorSistemas();
  // The editor hidden (an edition without it).
  void ocultarEditorSistemas();
  // The editor's controller deleted with its window (nothing when none was
  // made).
  void destruirEditorSistemas();

  VentanasEditores ventanas_;
  CicloProyecto* ciclo_;
  CodigosInstalacion* codigos_;
  // What the window's own life cycle asks of it.
  class EntornoCicloVentana;
  std::unique_ptr<EntornoCicloVentana> entornoCiclo_;
  // The window follows the open project's notices: the results it shows
  // let go of a project being emptied; its title names the project.
  class OyenteProyectoVentana;
  std::unique_ptr<OyenteProyectoVentana> oyenteProyecto_;
  std::unique_ptr<CicloProyecto> cicloPropio_;
  std::unique_ptr<CodigosInstalacion> codigosPropios_;

  std::map<std::string, QAction*> acciones_;
  std::vector<std::string> orden_;
  std::unique_ptr<VentanasResultados> ventanasResultados_;
  std::unique_ptr<FicheroProyecto> ficheroPropio_;
  // The systems file refused by the last read (empty: none).
  std::string sistemasIlegibles_;
  std::unique_ptr<Agrupaciones> agrupaciones_;
  std::unique_ptr<EntornoCalculo> entornoCalculo_;
  std::unique_ptr<VistaResultadosVM> vistaResultadosVM_;
  bool cerrada_ = false;

  void conectarResultados();
  void crearMenuResultados();
  // The selected node of the peak-load results tree (null when none).
  QStandardItem* nodoSeleccionado() const;
  void liberarResultados();
  std::unique_ptr<Resultados> resultados_;
  std::unique_ptr<ResultadosVatro> resultadosVatro_;
  std::unique_ptr<VistaResultadosVatro> vistaResultadosVatro_;
  QMdiSubWindow* ventanaCumplimiento_ = nullptr;
  // The systems editor's child window, and the child window last activated
  // (the editor hides its open panel only when the user comes back to it
  // from another child, not when the program itself regains the focus).
  QPointer<QMdiSubWindow> marcoSistemas_;
  QPointer<QMdiSubWindow> ultimaActivada_;
  // A view drawn by OpenGL draws itself again at every resize of the work
  // area, covered or not: while the results panel shows, the shown ones
  // rest hidden under the results (reposarVistasOpenGL), and once the
  // panel is left they come back where they were (despertarVistasOpenGL).
  void reposarVistasOpenGL();
  void despertarVistasOpenGL();
  struct VistaEnReposo {
    QPointer<QMdiSubWindow> ventana;
    QPointer<QMdiSubWindow> debajo;  // the shown window it lay on
  };
  std::vector<VistaEnReposo> vistasEnReposo_;
};
