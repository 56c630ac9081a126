#pragma once
// The error-list window: the elements the validity log found badly
// defined, the elements that block or are left out of an export to the
// sibling program, or the library items of a project that the catalogue no
// longer has.  The presenter sets the captions for the occasion, fills the
// read-only list and shows the window modally (through mostrarModal) only
// when there is a line to show.
#include <string>
#include <vector>

#include <QDialog>

#include "core/Vista.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class VistaInformacion;

class TforInformacion : public QDialog {
 public:
  explicit TforInformacion(QWidget* owner = nullptr, VistaInformacion* vista = nullptr);

  // The lines of the list, in order.
  std::vector<std::string> lineas() const;
  void ponerLineas(const std::vector<std::string>& lineas);

  QLabel* lbInformacion;
  QPlainTextEdit* ListaErrores;
  QPushButton* Aceptar;
  VistaInformacion* vista;
};

class VistaInformacion : public Vista {
 public:
  VistaInformacion();
  ~VistaInformacion() override;

  void ponTitulosErrores();
  void ponTitulosExportacion();
  void ponTitulosObsoletos();
  // Puts the lines in the list when there is one; shows nothing.
  void mostrarLista(const std::vector<std::string>& lista);
  // The errors, then the warnings, shown when there is at least one line.
  void mostrarListas(const std::vector<std::string>& errores, const std::vector<std::string>& avisos);
  // Shows the window modally; its result.
  int mostrar() override;
  void rellenar() override {}
  // The errors of the validity log ("RoreRoz.log", temporary folder), sorted
  // when `ordenar` (the log's order of lines otherwise), shown when there is
  // at least one.  Nothing when the log cannot be read.
  void escribirLog(bool ordenar);

  // The error lines of a validity log's text (LF line ends).
  static std::vector<std::string> erroresDelLog(const std::string& texto);

  TforInformacion* formulario() const { return formulario_; }

 private:
  TforInformacion* formulario_;
};
