#pragma once
// Tesmo's main window: the frame of the database windows (one per open
// database, each with a database of its own), its menus and the open, new,
// save, save-as, export and exit commands.  Every command that acts on "the
// database" acts on the active database window; with none, saving and
// export are disabled.  The commands are methods that tests call without a
// click.
#include <QMainWindow>

#include <memory>
#include <string>
#include <vector>

class GestorBD;
class QAction;
class QMdiArea;
class QMenu;
class VistaGestorBD;

class TforPrincipal : public QMainWindow {
  Q_OBJECT
 public:
  explicit TforPrincipal(QWidget* owner = nullptr);
  ~TforPrincipal() override;

  // A new database window on a new database of its own (the title is not
  // used: a window's caption comes from its file).
  VistaGestorBD* nuevaVentana(const std::string& titulo);
  // The start from the command line: an empty line opens nothing; a path
  // (blanks included) opens that file, in the mode of the hand-off when
  // Vatro started the program (`entrega`), else as "Abrir" opens it.
  void abrirLineaComandos(const std::string& linea, bool entrega);
  // Started by Vatro: no new, open or save-as, and "Salir" reads
  // "Volver a VATRO".
  void modoExterno();
  // After a file was opened: the window's standard-library rule.
  void trasAbrir();

  // The commands of the menus.
  void mnuNuevoClick();
  void mnuAbrirClick();
  void mnuGuardarClick();
  void mnuGuardarcomoClick();
  void mnuXMLClick();
  void mnuSalirClick();
  void mnuCascadaClick();
  void mnuHorizontalClick();
  void mnuVerticalClick();
  void mnuMinimizarClick();
  void Acercade1Click();

  // The controller of the active database window; null with none open.
  VistaGestorBD* controladorActivo() const;
  // Every controller made in this run, in creation order.
  std::vector<VistaGestorBD*> controladores() const;
  // Enables the commands for the active window.
  void actualizarMenus();

  QMdiArea* mdiArea;
  QMenu* mnuArchivo;
  QAction* mnuNuevo;
  QAction* mnuAbrir;
  QAction* mnuGuardar;
  QAction* mnuGuardarcomo;
  QMenu* mnuExportar;
  QAction* mnuXML;
  QAction* mnuSalir;
  QMenu* mnuEdicion;
  QAction* mnuCrear;
  QAction* mnuEliminar;
  QMenu* mnuVentana;
  QAction* mnuCascada;
  QAction* mnuHorizontal;
  QAction* mnuVertical;
  QAction* mnuMinimizar;
  QAction* mnuOrganizar;
  QMenu* mnuAyuda;
  QAction* Acercade1;

 protected:
  // Every database window is asked to close, the last made first; the
  // first that stays open keeps the main window open.
  void closeEvent(QCloseEvent* evento) override;

 private:
  void crearMenus();
  void listarVentanas();
  void mosaico(bool horizontal);

  bool externo_ = false;
  // Databases before controllers: a controller goes before its database.
  std::vector<std::unique_ptr<GestorBD>> basesDatos_;
  std::vector<std::unique_ptr<VistaGestorBD>> controladores_;
  std::vector<QAction*> accionesVentanas_;
};
