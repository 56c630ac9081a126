#include "editors/dialogos/VistaMuroCubierta.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <vtkRenderWindow.h>

#include "core/Idioma.h"
#include "core/Version.h"
#include "editors/dialogos/ControlesElemento.h"
#include "editors/escena3d/BCBvtkRenderWindow.h"

TforVentanaMuroCubierta::TforVentanaMuroCubierta(QWidget* propietario, VistaPared* v)
    : TforVentanaPared(propietario, v, "forVentanaMuroCubierta", true) {
  // The roof's caption is the same in every language.
  setWindowTitle("Cubierta");
  vaciarSinTipo_ = true;
  if (Version::dameInstancia()->dameVersion() == Version::kTemudaro) {
    lbCerramiento->hide();
    cbCerramiento->hide();
  }
}

VistaMuroCubierta::VistaMuroCubierta(MuroCubierta& cubierta, QWidget* propietario) : VistaPared(cubierta) {
  formulario_ = new TforVentanaMuroCubierta(propietario, this);
  controles::titularConNombre(*formulario_, cubierta.dameNombre());
}

void VistaMuroCubierta::actualizarFormulario() {
  TforVentanaPared& f = *formulario_;
  const bool techo = esTecho(elemento_.dameNombre());
  for (QWidget* w : std::initializer_list<QWidget*>{f.sgHuecos, f.cbHuecos, f.edX, f.edY, f.edAlto, f.edAncho,
                                                    f.btnHueco, f.btnAnadir, f.btnCambiar, f.btnEliminar})
    w->setVisible(!techo);
  if (!techo) f.lbHuecos->setText(QString::fromStdString(Idioma::dameInstancia()->traducirParedExterior("Huecos")));
}

std::optional<EncuadrePared> VistaMuroCubierta::encuadre(const std::vector<Punto3d>& puntos, Vedificio*) {
  return encuadreMuroCubierta(puntos);
}
