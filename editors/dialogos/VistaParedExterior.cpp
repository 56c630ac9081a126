/*
 * Builds the exterior-wall dialog on the shared openings form and presenter. The presenter's
 * constructor creates the form, which keeps a pointer back to it and hides the controls the
 * running edition does not use. On accept the base writes its values first, then the stored
 * construction is marked used and the tilt is written. For the preview, this presenter adds the
 * surrounding outlines and the axes, and supplies the normal used to frame the wall.
 */
#include "editors/dialogos/VistaParedExterior.h"

#include <QLabel>
#include <QPushButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <vtkActor.h>
#include <vtkFollower.h>
#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "core/Idioma.h"
#include "core/Version.h"
#include "editors/dialogos/ControlesElemento.h"
#include "editors/dialogos/VistaParedInterior.h"
#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "editors/escena3d/Vedificio.h"
#include "model/envelope/MuroCubierta.h"

TforVentanaParedExterior::TforVentanaParedExterior(QWidget* propietario, VistaPared* v)
    : TforVentanaPared(propietario, v, "forVentanaParedExterior", false) {
  setWindowTitle(QString::fromStdString(Idioma::dameInstancia()->traducirParedExterior("Nombre")));
  // Hiding is cumulative: kTemudaro loses the construction and falls through to lose the tilt as
  // well, while the next three editions lose only the tilt. A hidden tilt box is still read by
  // escribirValores.
  switch (Version::dameInstancia()->dameVersion()) {
    case Version::kTemudaro:
      cbCerramiento->hide();
      lbCerramiento->hide();
      [[fallthrough]];
    case Version::kVatro:
    case Version::kPelmar:
    case Version::kMurvaneRux:
      Label1->hide();
      Label2->hide();
      edtInclinacion->hide();
      break;
    default:
      break;
  }
}

void TforVentanaParedExterior::FormShow() {
  TforVentanaPared::FormShow();
  if (!vista) return;
  VentanaRep->GetRenderWindow()->Render();
  VentanaRep->update();
  // A factor of 1.0001 is too small to see, but it does change the camera, so the second render
  // starts from a modified view.
  VentanaRep->GetRenderer()->GetActiveCamera()->Zoom(1.0001);
  VentanaRep->GetRenderWindow()->Render();
  VentanaRep->update();
}

VistaParedExterior::VistaParedExterior(ParedExterior& pared, QWidget* propietario) : VistaPared(pared) {
  formulario_ = new TforVentanaParedExterior(propietario, this);
  // Must follow the form's creation, because the form's constructor sets the plain translated
  // title.
  controles::titularConNombre(*formulario_, pared.dameNombre());
}

void VistaParedExterior::actualizarFormulario() {
  TforVentanaPared& f = *formulario_;
  // The construction and tilt controls are left out, so whatever the constructor hid for the
  // edition stays hidden.
  for (QWidget* w : std::initializer_list<QWidget*>{f.sgHuecos, f.cbHuecos, f.edX, f.edY, f.edAlto, f.edAncho,
                                                    f.btnHueco, f.btnAnadir, f.btnCambiar, f.btnEliminar})
    w->show();
  if (!esTecho(elemento_.dameNombre()))
    f.lbHuecos->setText(QString::fromStdString(Idioma::dameInstancia()->traducirParedExterior("Huecos")));
}

void VistaParedExterior::escribirValores() {
  VistaPared::escribirValores();
  // The name is read back from the element, so the base call has to come first; otherwise the
  // previous construction would be marked.
  marcarConstruccion(controles::texto(elemento_, "Construcción"));
  elemento_.ponAtributoTexto("Inclinación", controles::escrito(*formulario_->edtInclinacion));
}

void VistaParedExterior::anadirContexto(BCBvtkRenderWindow& panel, Vedificio& escena) {
  // The edited wall's own record is not excluded, so its outline is drawn along with the others.
  for (const auto& p : escena.registros())
    if (p->tipo == ParedExterior::TIPO || p->tipo == MuroCubierta::TIPO)
      panel.GetRenderer()->AddActor(escena.actorDe(*p, Parte::Contorno));
  for (int i = 0; i < 4; ++i) anadirCopia(panel, escena.etiquetaEje(i));
  anadirCopia(panel, escena.actorEjes());
}

std::optional<EncuadrePared> VistaParedExterior::encuadre(const std::vector<Punto3d>& puntos, Vedificio* escena) {
  // Stays empty without a scene or without a polygon under the wall's unique code; the framing
  // then has only the outline points to work from.
  std::optional<Punto3d> mostrada;
  if (const poligono* p = escena ? escena->buscarPoligono(elemento_.dameCodigoUnico()) : nullptr) {
    const std::array<double, 3> n = Vedificio::calcularNormal(*p);
    // A record with no area shows no plane: the outline's normal serves.
    if (n[0] != 0 || n[1] != 0 || n[2] != 0) mostrada = Punto3d{n[0], n[1], n[2]};
  }
  return encuadreParedExterior(puntos, mostrada);
}
