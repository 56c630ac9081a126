// Vatro: the main program of the suite.
#include <filesystem>
#include <string>
#include <vector>

#include "app/Entrada.h"
#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "editors/escena3d/EspacioTrabajo.h"
#include "editors/DialogosEditor.h"
#include "editors/VentanasPendientes.h"
#include "editors/conditions/TforVentanaAsignarPropiedades.h"
#include "editors/dialogos/DialogosElementos.h"
#include "editors/dialogos/DialogosPropiedades.h"
#include "editors/dialogos/VentanaCapas.h"
#include "editors/dialogos/UnionEspacios.h"
#include "editors/dialogos/VentanaCoordenadas.h"
#include "editors/planos/LeerDXF.h"
#include "editors/horarios/VistaHorarios.h"
#include "editors/plan2d/TforVentanaPoligono.h"
#include "editors/planos/Plano.h"
#include "editors/project/TforVentanaDescripcion.h"
#include "editors/project/TforVentanaOpciones.h"
#include "editors/project/VistaPuentesTermicos.h"
#include "editors/sunview/TforDialogo.h"
#include "editors/vista3d/TFormVisualizacion3D.h"
#include "editors/vista3d/TforVentanaArbol.h"
#include "editors/vista3d/Vista3D.h"
#include "hvac/Climatizacion.h"
#include "library/Libreria.h"
#include "model/Modelo.h"
#include "model/project/Descripcion.h"
#include "platform/Ficheros.h"
#include "platform/qt/AvisosQt.h"
#include "project/Proyecto.h"
#include "results/Resultados.h"
#include "results/compliance/ResultadosVatro.h"

int main(int argc, char** argv) {
  // Taken before the program moves to its own folder.
  std::error_code ec;
  const std::filesystem::path carpetaInicial = std::filesystem::current_path(ec);
  BCBvtkRenderWindow::prepararFormato();
  AplicacionVatro aplicacion(argc, argv);
  plataforma::AvisosQt avisos;
  plataforma::DialogosQt dialogos;
  plataforma::ProcesosQt procesos;
  plataforma::instalarAvisos(&avisos);
  plataforma::instalarDialogos(&dialogos);
  plataforma::instalarProcesos(&procesos);
  Libreria::registrar();
  Modelo::registrar();
  Climatizacion::registrar();
  Resultados::registrar();
  ResultadosVatro::registrar();
  Plano::registrar();
  registrarDialogosElementos(dialogosEditor());
  registrarSolYSombra();

  // The 3D view's work plane, one for the program: read and written with
  // every project, back to its initial values when a project is emptied.
  EspacioTrabajo espacioTrabajo;
  Proyecto::instalarEspacioTrabajo(&espacioTrabajo);

  // The 3D editor's typed-points window, one for the run, and the layer
  // choice of the DXF plans it reads.
  TforVentanaCoordenadasPuntos coordenadas;
  dialogosEditor().puntos = &coordenadas;
  LeerDXF::instalarElegirCapas(elegirCapasDXF);
  // The join-spaces window, one for the run: the join command shows it
  // filled when it is hidden and hides it when it is shown.
  TforVentanaUnionEspacios unionEspacios;
  dialogosEditor().abrirUnirEspacios = [&unionEspacios](QWidget*) {
    if (unionEspacios.isVisible()) {
      unionEspacios.hide();
      return;
    }
    unionEspacios.rellenarArbol();
    unionEspacios.show();
  };

  // The editors' windows: each not built yet is its placeholder.
  VentanasPendientes pendientes;
  // The 3D view edits an element through its registered dialog.
  EdicionConDialogos edicionElementos;
  Vista3D vista3D(&espacioTrabajo, &edicionElementos);
  EntornoPropiedades propiedades;
  propiedades.localidadDescripcion = [] {
    std::string localidad;
    Proyecto::actual().descripcion().dameAtributoTexto("Localidad", localidad);
    return localidad;
  };
  propiedades.rellenarArbol3D = [&vista3D] {
    TFormVisualizacion3D* f = vista3D.formulario();
    if (f && f->arbol() && vista3D.arbolAbierto()) f->arbol()->llenarArbol();
  };
  registrarDialogosPropiedades(dialogosEditor(), propiedades);
  TforVentanaPrincipal::Servicios servicios;
  servicios.ventanas = pendientes.todas();
  servicios.ventanas.vista3D = &vista3D;
  Editor2D editor2D;
  servicios.ventanas.editor2D = &editor2D;
  VistaDescripcion descripcion([] { return &Proyecto::actual().descripcion(); }, &espacioTrabajo);
  servicios.ventanas.descripcion = &descripcion;
  horarios::VistaHorarios editorHorarios;
  servicios.ventanas.horarios = &editorHorarios;
  Vista3DEnOpciones vista3DOpciones(&vista3D);
  VistaPuentesTermicos puentes([] { return &Proyecto::actual().puentes(); });
  VistaOpciones opciones(&espacioTrabajo, &vista3DOpciones, [&puentes] { return &puentes; });
  servicios.ventanas.opciones = &opciones;
  // Its "..." buttons bring forward the schedule editor the program has.
  VentanaAsignarCondiciones condiciones([&servicios] { return servicios.ventanas.horarios; });
  servicios.ventanas.condiciones = &condiciones;
  // Its "Aceptar" shows the operating-conditions window again.
  editorHorarios.ponAlAceptar([&condiciones] { condiciones.abrirCondiciones(); });

  std::vector<std::string> argumentos{argv[0]};
  if (argc > 1)
    argumentos.push_back(plataforma::rutaLineaComandos(std::vector<std::string>(argv, argv + argc), carpetaInicial));
  const int codigo = entrada::ejecutar(aplicacion, argumentos, servicios);

  Proyecto::instalarEspacioTrabajo(nullptr);
  dialogosEditor().abrirUnirEspacios = {};
  dialogosEditor().puntos = nullptr;
  LeerDXF::instalarElegirCapas({});
  plataforma::instalarProcesos(nullptr);
  plataforma::instalarDialogos(nullptr);
  plataforma::instalarAvisos(nullptr);
  return codigo;
}
