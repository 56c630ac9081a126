// The main window's commands that open other windows or programs without
// calculating: the project library handed to the database manager and read
// back, the geometry refresh with the 2D editor, the 3D view, the project
// description, the options and the operating conditions; and what follows a
// successful open.
#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QStandardItemModel>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CicloProyecto.h"
#include "app/VentanaBlanca.h"
#include "app/VentanaPrincipal.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/EntregaLibreria.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/Notificaciones.h"
#include "core/Version.h"
#include "hvac/driver/ComprobarSistemas.h"
#include "hvac/driver/FicherosHVAC.h"
#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTablas.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/library/bdUnidadesTerminales.h"
#include "hvac/driver/SistemasCalculo.h"
#include "library/bdLibreria.h"
#include "library/GestorBD.h"
#include "model/building/ContactosEdificio.h"
#include "model/project/Defectos.h"
#include "model/project/Descripcion.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "model/envelope/Muro.h"
#include "model/envelope/MuroCubierta.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"
#include "model/envelope/ParedTrombe.h"
#include "model/building/Planta.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Procesos.h"
#include "project/FicheroProyecto.h"
#include "project/Proyecto.h"
#include "results/Resultados.h"
#include "results/forms/TforResEdificio.h"
#include "results/forms/compliance/VistaInformacion.h"
#include "results/forms/TforResEspacio.h"
#include "results/forms/TforVentanaComparar.h"
#include "results/forms/TforVentanaCompararEspacios.h"
#include "results/forms/TforVentanaVisualizarFotos.h"
#include "results/forms/VentanasResultados.h"

namespace {

unsigned char edicion() { return Version::dameInstancia()->dameVersion(); }

constexpr const char* kInformacion = "Información";
// The database manager in the executables folder.
constexpr const char* kTesmo = "tesmo";

void informar(const std::string& texto) {
  plataforma::mostrarMensaje(texto, kInformacion, plataforma::Icono::Informacion);
}

// How the geometry of one kind of wall is recomputed.
enum class Recalculo { Nada, SinVentanas, ConVentanas };

// The geometry refresh and the 3D command recompute the floors, the spaces
// and the walls of the kinds the rule gives.
template <class Regla>
void recalcularGeometria(Edificio& edificio, Regla regla, const std::string& plantaEditor, float& cota) {
  // The scene redraws each element once, with its last outline.
  notificaciones::Retener retener;
  bool primera = true;
  for (int i = 0; i < edificio.dameNumeroHijos(); ++i) {
    auto* planta = dynamic_cast<Planta*>(edificio.dameHijo(i));
    if (!planta) continue;
    if (primera || planta->dameNombre() == plantaEditor) planta->dameAtributoReal("Z", cota);
    primera = false;
    planta->calcularGeometria();
    for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
      auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(j));
      if (!espacio) continue;
      espacio->calcularGeometria();
      for (int k = 0; k < espacio->dameNumeroHijos(); ++k) {
        auto* muro = dynamic_cast<Muro*>(espacio->dameHijo(k));
        if (!muro) continue;
        switch (regla(muro->dameTipo())) {
          case Recalculo::ConVentanas: muro->calcularGeometriaConVentanas(); break;
          case Recalculo::SinVentanas: muro->calcularGeometria(); break;
          case Recalculo::Nada: break;
        }
      }
    }
  }
}

}  // namespace

// --- Library hand-off --------------------------------------------------------------

void TforVentanaPrincipal::marcarUtilizados() {
  libreriaProyecto().limpiarUtilizados();
  Edificio::dameInstancia()->marcarUtilizados();
}

void TforVentanaPrincipal::btnBaseDatosClick() {
  if (ventanas_.vista3D->arbolAbierto()) ventanas_.vista3D->cerrarArbol();
  const Directorios* dir = Directorios::dameInstancia();
  const auto programa = plataforma::buscarFichero(dir->dameRutaEjecutables(kTesmo));
  if (!programa) {
    Error::dameInstancia()->mostrarError(56, kTesmo);
    ponPulsado("btnBaseDatos", false);
    return;
  }
  const std::string nombre = Proyecto::actual().nombre() + ".bdc";
  const std::string ruta = dir->dameRutaTemporal(nombre);
  marcarUtilizados();
  FicheroProyecto* fichero = ciclo_->ficheroProyecto();
  if (!fichero || !fichero->escribirFicheroBDC(nombre)) {
    Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, ruta);
    ponPulsado("btnBaseDatos", false);
    return;
  }
  const std::string carpeta = dir->dameRutaEjecutables();
  // Tesmo opens the file in the mode of the hand-off only when started so.
  const plataforma::ResultadoProceso r = plataforma::procesos().ejecutarConVariables(
      programa->string(), {ruta}, carpeta.empty() ? "." : carpeta, {std::string(entregaLibreria::kVariable) + "=1"});
  if (!r.arrancado) Error::dameInstancia()->mostrarError(56, kTesmo);
  else recargarLibreria(nombre);
  ponPulsado("btnBaseDatos", false);
  mostrarPanelResultados(0);
  forVentanaBlanca->mostrar();
}

bool TforVentanaPrincipal::recargarLibreria(const std::string& nombre) {
  const std::string ruta = Directorios::dameInstancia()->dameRutaTemporal(nombre);
  LeerBDL lector(ruta);
  if (!lector.tieneTexto()) {
    informar("No se puede abrir la libreria.\n");
    return false;
  }
  // The file is read into a database of its own first: the project's
  // library is replaced only by a file that reads whole (it says whether
  // it changed, and every record it holds is taken out), so a file the
  // manager left broken loses nothing.
  std::string cambio;
  const bool conCambio = lector.leerTexto("CAMBIO ", cambio) != LeerBDL::AUSENTE;
  FicheroLog* log = FicheroLog::dameInstancia();
  const std::vector<std::string> erroresAntes = log->dameErrores();
  {
    GestorBD prueba("Lectura", bdLibreria::kUsuario);
    prueba.leerBDL(&lector);
  }
  if (!conCambio || log->dameErrores() != erroresAntes) {
    Error::dameInstancia()->mostrarError(Error::kFicheroCorrupto, nombre);
    return false;
  }
  GestorBD& libreria = libreriaProyecto();
  libreria.vaciar();
  if (cambio == "SI") Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
  libreria.leerBDL(&lector);
  return true;
}

// --- Views -----------------------------------------------------------------------

void TforVentanaPrincipal::ToolButtonGeometriaClick() {
  mostrarPanelResultados(0);
  for (const char* b : {"btnNuevo", "btnAbrir", "btnGuardar", "btnComparar", "btnOpciones", "btn3D",
                        "btnBaseDatos"})
    ponPulsado(b, false);
  Edificio* edificio = Edificio::existente();
  if (!edificio) return;
  float cota = 0;
  recalcularGeometria(
      *edificio,
      [](std::uint8_t tipo) {
        if (tipo == ParedExterior::TIPO || tipo == MuroCubierta::TIPO) return Recalculo::ConVentanas;
        if (tipo == ParedContactoTerreno::TIPO) return Recalculo::SinVentanas;
        return Recalculo::Nada;
      },
      ventanas_.editor2D->plantaEditor(), cota);
  ventanas_.editor2D->mostrarEditor(cota, Defectos::dameInstancia()->TamCuad);
}

void TforVentanaPrincipal::btn3DClick() {
  mostrarPanelResultados(0);
  levantarBotones();
  ponPulsado("btn3D", true);
  Edificio* edificio = Edificio::dameInstancia();
  if (edificio->dameGiro() != 0.0f) ventanas_.vista3D->redibujarEdificio();
  float cota = 0;
  recalcularGeometria(
      *edificio,
      [](std::uint8_t tipo) {
        if (tipo == ParedExterior::TIPO || tipo == MuroCubierta::TIPO) return Recalculo::ConVentanas;
        if (tipo == ParedContactoTerreno::TIPO || tipo == ParedInterior::TIPO || tipo == ParedTrombe::TIPO)
          return Recalculo::SinVentanas;
        return Recalculo::Nada;
      },
      {}, cota);
  ventanas_.vista3D->mostrar3D();
}

namespace {
// While singular elements are made in the 3D view, the commands that
// would leave it refuse.
bool creandoSingulares(TforVentanaPrincipal& v, const char* boton) {
  if (!v.ventanas().vista3D->creandoCubiertas()) return false;
  plataforma::mostrarMensaje(
      "Debe terminar la creación de Elementos Singulares,\n antes de salir de la visualización 3D", kInformacion,
      plataforma::Icono::Informacion);
  v.ponPulsado(boton, false);
  return true;
}
}  // namespace

void TforVentanaPrincipal::btnCompararClick() {
  if (creandoSingulares(*this, "btnComparar")) return;
  if (ventanas_.vista3D->arbolAbierto()) ventanas_.vista3D->cerrarArbol();
  levantarBotones();
  mostrarPanelResultados(0);
  ponPulsado("btnComparar", true);
  ventanas_.descripcion->mostrarDescripcion(true);
}

void TforVentanaPrincipal::btnOpcionesClick() {
  if (creandoSingulares(*this, "btnOpciones")) return;
  mostrarPanelResultados(0);
  levantarBotones();
  ponPulsado("btnOpciones", true);
  if (ventanas_.vista3D->arbolAbierto()) ventanas_.vista3D->cerrarArbol();
  ventanas_.opciones->mostrarOpciones();
}

void TforVentanaPrincipal::btnCOFClick() {
  if (creandoSingulares(*this, "btnCOF")) return;
  if (ventanas_.vista3D->arbolAbierto()) ventanas_.vista3D->cerrarArbol();
  mostrarPanelResultados(0);
  const Descripcion& descripcion = Proyecto::actual().descripcion();
  const int niveles = 1 + (descripcion.nivel2 ? 1 : 0) + (descripcion.nivel3 ? 1 : 0);
  ventanas_.condiciones->mostrarCondiciones(niveles);
}

// --- Results of a closed project --------------------------------------------------

void TforVentanaPrincipal::liberarResultadosProyecto() {
  soltarFormulariosResultados();
  if (QWidget* fotos = ventanasResultados_ ? ventanasResultados_->forVentanaVisualizarFotos : nullptr)
    if (auto* marco = qobject_cast<QMdiSubWindow*>(fotos->parentWidget())) marco->hide();
  // The peak-load results first: they let go of the groups' members.
  arbolResultados->clear();
  resultados_.reset();
  liberarResultados();
  resultadosCargados = false;
}

// --- HVAC systems file ------------------------------------------------------------------

std::string TforVentanaPrincipal::rutaSistemas() const {
  const std::filesystem::path carpeta = plataforma::rutaLocal(Proyecto::actual().ruta()).parent_path();
  return (carpeta / (Proyecto::actual().nombre() + ".xml")).string();
}

void TforVentanaPrincipal::escribirSistemasXML() {
  const std::string ruta = rutaSistemas();
  if (ruta == sistemasIlegibles_) {
    plataforma::mostrarMensaje("El fichero de sistemas " + ruta + " no se pudo leer: no se escribe en él.",
                               "Información", plataforma::Icono::Informacion);
    return;
  }
  if (!hvac::escribirFicheroSistemas(ruta, Proyecto::actual().nombre()))
    Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, ruta);
}

namespace {

template <class Lista>
bool conItems(std::uint8_t tipo) {
  Lista* l = Lista::existente(tipo);
  return l && l->dameNumeroHijos() > 0;
}

// The equipment database is read once: its lists are never released while
// the program runs, and a second reading would add its items again.
bool baseEquiposLeida() {
  const std::uint8_t e = bdLibreria::kEstandar;
  return conItems<bdTablas>(e) || conItems<bdEquipos>(e) || conItems<bdSistemaBase>(e) ||
         conItems<bdUnidadesTerminales>(e) || conItems<bdTipoEnergia>(e) || conItems<bddemandaACS>(e);
}

}  // namespace

void TforVentanaPrincipal::leerSistemas() {
  hvac::liberarListas();
  sistemasIlegibles_.clear();
  if (!baseEquiposLeida()) {
    const hvac::LecturaHVAC base =
        hvac::leerFicheroHVAC(Directorios::dameInstancia()->dameRutaLibreria("BDTablasyEquipos.xml"),
                              bdLibreria::kEstandar);
    if (!base.leido && !base.falta) plataforma::mostrarMensaje(base.error, "Error", plataforma::Icono::Error);
    const std::string ruta = Directorios::dameInstancia()->dameRutaLibreria("BDTablasyEquipos.xml");
    for (const std::string& aviso : {hvac::avisoOmitidos(base, ruta), hvac::avisoInusuales(base, ruta)})
      if (!aviso.empty()) plataforma::mostrarMensaje(aviso, "Aviso", plataforma::Icono::Aviso);
  }
  // A project not yet saved has no systems file.  What the opened file
  // leaves dangling is listed, as the calculation would refuse it.
  if (Proyecto::actual().ruta() == "Defecto") {
    refrescarEditorSistemas();
    return;
  }
  const hvac::LecturaHVAC sistemas = hvac::leerFicheroHVAC(rutaSistemas(), bdLibreria::kPrograma);
  if (!sistemas.leido && !sistemas.falta) {
    sistemasIlegibles_ = rutaSistemas();
    plataforma::mostrarMensaje(sistemas.error + "\nNo se escribirá en él.", "Error", plataforma::Icono::Error);
  }
  // What the read passed over is not in the lists, so the next save of the
  // project leaves it out of the file: the user is told both.
  if (const std::string omitidos = hvac::avisoOmitidos(sistemas, rutaSistemas()); !omitidos.empty())
    plataforma::mostrarMensaje(omitidos + "\nAl guardar el proyecto, esto no se escribirá en el fichero.", "Aviso",
                               plataforma::Icono::Aviso);
  if (const std::string inusuales = hvac::avisoInusuales(sistemas, rutaSistemas()); !inusuales.empty())
    plataforma::mostrarMensaje(inusuales, "Aviso", plataforma::Icono::Aviso);
  if (sistemas.leido) {
    const std::vector<std::string> sueltos = hvac::comprobarSistemas();
    if (!sueltos.empty()) {
      VistaInformacion vista;
      vista.ponTitulosErrores();
      vista.mostrarLista(sueltos);
      vista.mostrar();
    }
  }
  refrescarEditorSistemas();
}

// --- After an open -------------------------------------------------------------------

void TforVentanaPrincipal::trasAbrirProyecto() {
  ponHabilitado("btnCalcular", true);
  ponPulsado("btnCalcular", false);
  ponPulsado("btnResultados", false);
  if (edicion() == Version::kPelmar) {
    ponHabilitado("btnCOF", true);
    ponPulsado("btnCOF", false);
  }
  habilitarProyecto();
  Edificio* edificio = Edificio::dameInstancia();
  ventanas_.vista3D->mostrarTodo();
  if (edificio->dameGiro() != 0.0f) ventanas_.vista3D->redibujarEdificio();
  QApplication::processEvents();
  switch (edicion()) {
    case Version::kVatro:
    case Version::kEdicion2:
      mostrarResultadosProyecto();
      forVentanaBlanca->mostrar();
      if (Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno) ponVisible("btnExportar", false);
      break;
    case Version::kMurvaneRux:
      leerSistemas();
      cargarResultados();
      forVentanaBlanca->mostrar();
      break;
    default:
      break;
  }
  ContactosEdificio::calcularMurosCoincidentes(*edificio);
  btn3DClick();
}
