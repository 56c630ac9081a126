#pragma once
// The typed-points window of the 3D editor ("Coordenadas"): a small window
// kept above the program's window (never above other programs'), one for
// the run, in which the user types a plan
// point in metres, absolute or relative to the last point given (clicked in
// the view or typed).  "Añadir" hands the point to the 3D editor in
// millimetres, rounded to the nearest one, and marks the project changed;
// an entry that is no number is reported and nothing is sent.  Closing the
// window tells the 3D editor, which releases its coordinates button.
#include <functional>
#include <optional>
#include <string>

#include <QDialog>

#include "editors/DialogosEditor.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Metres to the nearest millimetre.
long milimetros(float metros);

// The point "Añadir" sends from the texts typed (an empty one is 0) and the
// reference point: absolute, or the reference plus the offsets in relative
// mode.  None when a text is no number (its message is shown).
struct PuntoTecleado {
  float x = 0, y = 0, z = 0;
};
std::optional<PuntoTecleado> leerPuntoTecleado(const std::string& x, const std::string& y, const std::string& z,
                                               bool relativas, const PuntoTecleado& referencia);

class TforVentanaCoordenadasPuntos : public QDialog, public VentanaPuntos {
 public:
  explicit TforVentanaCoordenadasPuntos(QWidget* propietario = nullptr);

  QLineEdit* edtX;
  QLineEdit* edtY;
  QLineEdit* edtZ;
  QCheckBox* chkRelativas;
  QLineEdit* edtXR;
  QLineEdit* edtYR;
  QLineEdit* edtZR;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

  void mostrar(std::function<void(long x, long y)> anadir, std::function<void()> cerrada) override;
  void ocultar() override;
  bool visible() const override { return isVisible(); }
  void ponPunto(float x, float y) override;

  void chkRelativasClick();
  void btnAceptarClick();

 protected:
  void showEvent(QShowEvent* evento) override;
  // Closed by the user (its close box, Escape, "Cancelar").
  void reject() override;

 private:
  std::function<void(long, long)> anadir_;
  std::function<void()> cerrada_;
};
