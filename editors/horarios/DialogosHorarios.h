#pragma once
// The schedule dialogs of the user stores: loading a day profile
// ("HDiario.bin") with its bar preview, saving one, and loading an annual
// schedule ("HAnual.bin") into the project through its presenter.  Each is
// shown through formularios::mostrarModal, so tests answer it.
#include <array>
#include <memory>
#include <string>

#include <QDialog>

#include "core/Vista.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class bdHorariosAnuales;
class bdHorariosDiarios;
namespace QtCharts {
class QBarSet;
class QChartView;
class QValueAxis;
}  // namespace QtCharts

namespace horarios {

// The message of a store that could not be written.
std::string textoNoEscrito(const std::string& fichero);

// The bar chart of 24 hourly values the editor and the load dialog share:
// bars "1" to "24" in grey, a fixed value axis, no legend.
class GraficoHorario {
 public:
  explicit GraficoHorario(QWidget* padre);
  QtCharts::QChartView* vista() const { return vista_; }
  QtCharts::QBarSet* barras() const { return barras_; }
  QtCharts::QValueAxis* eje() const { return eje_; }
  // The axis from minimo to maximo with ticks every `paso` (none: two
  // ticks).
  void ponEje(float minimo, float maximo, float paso);
  void ponValor(int h, float v);
  float valor(int h) const;

 private:
  QtCharts::QChartView* vista_;
  QtCharts::QBarSet* barras_;
  QtCharts::QValueAxis* eje_;
};

// "Cargar Horario Diario": the stored day schedules of one type; a click
// previews one.  After it closes, `elegido` names the one to load (empty:
// none).
class TforVentanaCargarHD : public QDialog {
 public:
  TforVentanaCargarHD(QWidget* padre, const std::string& tipo);
  ~TforVentanaCargarHD() override;

  QListWidget* ListaHD;
  std::unique_ptr<GraficoHorario> grafico;
  QPushButton* Button1;  // "Aceptar"
  QPushButton* Button2;  // "Cancelar"

  void ListaHDClick();
  void Button1Click();
  void Button2Click();
  // The name selected, empty when none.
  std::string elegido() const;

 private:
  bdHorariosDiarios* listaUsuario_;
};

// "Guardar Horario Diario": the 24 values being edited stored under the
// name typed, with the type given, in "HDiario.bin".  The tree shows the
// stored ones by type.
class TforVentanaGuardarHD : public QDialog {
 public:
  TforVentanaGuardarHD(QWidget* padre, const std::string& nombre, const std::array<float, 24>& valores,
                       const std::string& tipo);
  ~TforVentanaGuardarHD() override;

  QLineEdit* edtNombre;
  QListWidget* Lista;  // hidden: the names stored
  QTreeWidget* Arbol;
  QPushButton* btnAceptar;
  QPushButton* Button1;  // "Cancelar"

  // Stores the day and closes; stays open on a refused name, a "No" to the
  // replacement or a store that cannot be written.
  void btnAceptarClick();
  std::string nombre() const;

 private:
  bdHorariosDiarios* listaUsuario_;
  std::array<float, 24> valores_;
  std::string tipo_;
};

class VistaCargarHA;

// "Cargar Horario Anual", driven by its presenter.
class TforCargarHA : public QDialog {
 public:
  TforCargarHA(QWidget* padre, VistaCargarHA* vista);

  QListWidget* ListaHA;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

  void ListaHAClick();
  void btnAceptarClick();
  void btnCancelarClick();

 private:
  VistaCargarHA* vista_;
};

// Loads a stored annual schedule of one type into the project's list under
// its own name.  A schedule the store gave no group takes `grupo` (the
// group it is loaded under).
class VistaCargarHA : public Vista {
 public:
  explicit VistaCargarHA(const std::string& tipo, const std::string& grupo = {});
  ~VistaCargarHA() override;

  int mostrar() override;
  // The stored schedules of the type, in store order (the store read
  // again).
  void rellenar() override;
  // True while the dialog must stay open: a name the project already holds
  // is refused with its message.
  bool aceptar() override;
  void actualizarFormulario() override {}
  // The name loaded; empty when none was.
  const std::string& dameNombre() const { return nombreElegido_; }
  TforCargarHA* formulario() const { return formulario_.get(); }

 private:
  std::string tipo_;
  std::string grupo_;
  std::unique_ptr<TforCargarHA> formulario_;
  bdHorariosAnuales* listaUsuario_ = nullptr;
  std::string nombreElegido_;
};

}  // namespace horarios
