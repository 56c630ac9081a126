#pragma once
// The about boxes: one for the demand and sibling-export editions and the
// peak-load edition (their contents by edition), one for the Chilean
// edition, and the peak-load edition's presenter.
#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class VistaAcercaDe;

class TforAcercaDe : public QDialog {
  Q_OBJECT
 public:
  // The box of the current edition (0 or 4).
  explicit TforAcercaDe(QWidget* propietario);
  // The peak-load edition's box, opened by its presenter.
  TforAcercaDe(QWidget* propietario, VistaAcercaDe* vista);

  void btnAceptarClick();
  void lbPaginaClick();
  void btnAccesoCTEClick();
  void btnAccesoZEDClick();
  void btnAccesoForoClick();

  QLabel* lbNombreProducto;
  QLabel* lbD1;
  QLabel* lbD2;
  QLabel* lbVersion;
  QLabel* imgVatro;
  QFrame* pnPelmar;
  QLabel* imgPelmar;
  QPlainTextEdit* mmPelmar;
  QPlainTextEdit* mmVatro;
  QLabel* lbPagina;
  QPushButton* btnAccesoCTE;
  QPushButton* btnAccesoZED;
  QPushButton* btnAccesoForo;
  QPushButton* btnAceptar;
  // The icon's file as loaded (empty: none).
  std::string icono;

 private:
  void construir();
  void llenar(unsigned char edicion);
  VistaAcercaDe* vista_ = nullptr;
  unsigned char edicion_ = 0;
};

class TforAcercadeChile : public QDialog {
  Q_OBJECT
 public:
  explicit TforAcercadeChile(QWidget* propietario);
  void OKButtonClick() { accept(); }

  QLabel* ProductName;
  QLabel* Titulo;
  QLabel* Version;
  QLabel* Fecha;
  QLabel* ProgramIcon;
  QPlainTextEdit* Comments;
  QPushButton* OKButton;
  std::string icono;
};

// The peak-load edition's about box.
class VistaAcercaDe {
 public:
  explicit VistaAcercaDe(QWidget* propietario = nullptr);
  ~VistaAcercaDe();
  // Shows the box modally (through `mostrarModal` when set).
  void mostrar(const std::function<void(QDialog&)>& mostrarModal = {});
  // Opens an address with the desktop.
  void abrirPagina(const std::string& direccion);
  TforAcercaDe& formulario() { return *formulario_; }

 private:
  std::unique_ptr<TforAcercaDe> formulario_;
};
