#pragma once
// The minimum-requirements window: when the engine stops on unmet minimum
// requirements, the messages of its run log ("<project>.log", temporary
// folder) grouped by category, shown modally (through mostrarModal).
#include <string>
#include <vector>

#include <QDialog>

#include "core/Vista.h"

class QPlainTextEdit;
class QPushButton;
class RegistroRequisitos;
class VistaRequerimientos;

class TforRequerimientos : public QDialog {
 public:
  explicit TforRequerimientos(QWidget* owner = nullptr, VistaRequerimientos* vista = nullptr);

  QPlainTextEdit* mmCondensaciones;
  QPushButton* btnAceptar;
  VistaRequerimientos* vista;
};

class VistaRequerimientos : public Vista {
 public:
  explicit VistaRequerimientos(const std::string& proyecto);
  ~VistaRequerimientos() override;

  // Fills the memo, then shows the window modally.
  int mostrar() override;
  void rellenar() override;
  // The Chilean caption for language code 2.
  void actualizarFormulario() override;

  // The memo of a run log (RegistroRequisitos::lineasMemo).
  static std::vector<std::string> lineasMemo(const RegistroRequisitos& registro, const std::string& proyecto);
  // The memo lines of the project's run log, and whether the requirements
  // are not known to be met (RegistroRequisitos::leerMemo).
  static bool leerLog(const std::string& proyecto, std::vector<std::string>& lineas);

  TforRequerimientos* formulario() const { return formulario_; }

 private:
  TforRequerimientos* formulario_;
  std::string proyecto_;
};

// Puts lines into a memo.
void ponerLineas(QPlainTextEdit& memo, const std::vector<std::string>& lineas);
// The dialog's "Aceptar" button, named, closing the dialog, at the right of
// the last row of the dialog's column of controls.
QPushButton* botonAceptar(QDialog& dialogo, const char* nombre, QWidget* contenido);
