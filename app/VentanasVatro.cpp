#include "app/VentanasVatro.h"

#include "editors/DialogosEditor.h"
#include "editors/conditions/TforVentanaAsignarPropiedades.h"
#include "editors/dialogos/DialogosElementos.h"
#include "editors/dialogos/DialogosPropiedades.h"
#include "editors/dialogos/UnionEspacios.h"
#include "editors/dialogos/VentanaCapas.h"
#include "editors/dialogos/VentanaCoordenadas.h"
#include "editors/escena3d/EspacioTrabajo.h"
#include "editors/horarios/VistaHorarios.h"
#include "editors/plan2d/TforVentanaPoligono.h"
#include "editors/planos/LeerDXF.h"
#include "editors/project/TforVentanaDescripcion.h"
#include "editors/project/TforVentanaOpciones.h"
#include "editors/project/VistaPuentesTermicos.h"
#include "editors/sunview/TforDialogo.h"
#include "editors/vista3d/TFormVisualizacion3D.h"
#include "editors/vista3d/Vista3D.h"
#include "model/project/Descripcion.h"
#include "project/Proyecto.h"

struct VentanasVatro::Datos {
  // The 3D view's work plane, one for the program: read and written with
  // every project, back to its initial values when a project is emptied.
  EspacioTrabajo espacioTrabajo;
  // The 3D editor's typed-points window, one for the run.
  TforVentanaCoordenadasPuntos coordenadas;
  // The join-spaces window, one for the run: the join command shows it
  // filled when it is hidden and hides it when it is shown.
  TforVentanaUnionEspacios unionEspacios;
  // The 3D view edits an element through its registered dialog.
  EdicionConDialogos edicionElementos;
  Vista3D vista3D{&espacioTrabajo, &edicionElementos};
  EntornoPropiedades propiedades;
  TforVentanaPrincipal::Servicios servicios;
  Editor2D editor2D;
  VistaDescripcion descripcion{[] { return &Proyecto::actual().descripcion(); }, &espacioTrabajo};
  horarios::VistaHorarios editorHorarios;
  Vista3DEnOpciones vista3DOpciones{&vista3D};
  VistaPuentesTermicos puentes{[] { return &Proyecto::actual().puentes(); }};
  VistaOpciones opciones{&espacioTrabajo, &vista3DOpciones, [this] { return &puentes; }};
  // Its "..." buttons bring forward the schedule editor the program has.
  VentanaAsignarCondiciones condiciones{[this] { return servicios.ventanas.horarios; }};
};

VentanasVatro::VentanasVatro() {
  registrarDialogosElementos(dialogosEditor());
  registrarSolYSombra();
  d_ = std::make_unique<Datos>();
  Datos& d = *d_;
  Proyecto::instalarEspacioTrabajo(&d.espacioTrabajo);
  dialogosEditor().puntos = &d.coordenadas;
  LeerDXF::instalarElegirCapas(elegirCapasDXF);
  dialogosEditor().abrirUnirEspacios = [&d](QWidget*) {
    if (d.unionEspacios.isVisible()) {
      d.unionEspacios.hide();
      return;
    }
    d.unionEspacios.rellenarArbol();
    d.unionEspacios.show();
  };
  d.propiedades.localidadDescripcion = [] {
    std::string localidad;
    Proyecto::actual().descripcion().dameAtributoTexto("Localidad", localidad);
    return localidad;
  };
  registrarDialogosPropiedades(dialogosEditor(), d.propiedades);
  d.servicios.ventanas.vista3D = &d.vista3D;
  d.servicios.ventanas.editor2D = &d.editor2D;
  d.servicios.ventanas.descripcion = &d.descripcion;
  d.servicios.ventanas.horarios = &d.editorHorarios;
  d.servicios.ventanas.opciones = &d.opciones;
  d.servicios.ventanas.condiciones = &d.condiciones;
  // Its "Aceptar" shows the operating-conditions window again.
  d.editorHorarios.ponAlAceptar([&d] { d.condiciones.abrirCondiciones(); });
}

VentanasVatro::~VentanasVatro() {
  Proyecto::instalarEspacioTrabajo(nullptr);
  dialogosEditor().abrirUnirEspacios = {};
  dialogosEditor().puntos = nullptr;
  LeerDXF::instalarElegirCapas({});
  d_.reset();
}

const TforVentanaPrincipal::Servicios& VentanasVatro::servicios() const { return d_->servicios; }

Vista3D& VentanasVatro::vista3D() { return d_->vista3D; }
